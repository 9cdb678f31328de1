#pragma once
#include "classlib/runtime/AnsiString.h"

class TCustomIniFile;
class TspSkinData;

// Loads a skin description held in memory into `skin`, its pictures and cursors read from
// `folder` (ending with "\"), as TspSkinData::LoadFromFile loads a description file: a
// text that is not a skin description changes nothing; a failure raises an Exception
// naming `name` and keeps the skin held before.
void LoadSkinDescription(TspSkinData* skin, TCustomIniFile* ini, const AnsiString& folder, const AnsiString& name);
