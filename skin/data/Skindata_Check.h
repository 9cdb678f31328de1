#pragma once
#include "classlib/runtime/AnsiString.h"
#include "classlib/runtime/IniFiles.h"

// What keeps a file from being a skin description, for the callers that tell the user:
// TspSkinData::LoadFromFile passes over such a file without a word.

// The first of the sections VERSION, PICTURES, FORMINFO, SKINOBJECTS and SKINCONTROLS
// that holds no key; empty when the description has them all.
AnsiString MissingSkinSection(TCustomIniFile* ini);

// What is wrong with the first look of [SKINOBJECTS] or [SKINCONTROLS] that is not all
// there (a file cut short loses the last ones): an entry the count promises is missing, or
// a look of a known kind has no section of its own. Empty when every look is there.
AnsiString LookListProblem(TCustomIniFile* ini);

// Why `fileName` is no usable skin description: it does not exist, it lacks a section
// every description has, or a look it lists (each named); empty for a skin description.
AnsiString SkinDescriptionProblem(const AnsiString& fileName);
