#pragma once
#include "classlib/runtime/AnsiString.h"
#include "classlib/runtime/IniFiles.h"

// What keeps a file from being a skin description, for the callers that tell the user:
// TspSkinData::LoadFromFile passes over such a file without a word.

// The first of the sections VERSION, PICTURES, FORMINFO, SKINOBJECTS and SKINCONTROLS
// that holds no key; empty when the description has them all.
AnsiString MissingSkinSection(TCustomIniFile* ini);

// Why `fileName` is no skin description: it does not exist, or it lacks a section every
// description has (named); empty for a skin description.
AnsiString SkinDescriptionProblem(const AnsiString& fileName);
