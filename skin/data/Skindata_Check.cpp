#include "skin/data/Skindata_Check.h"

#include "classlib/runtime/FileUtils.h"

AnsiString MissingSkinSection(TCustomIniFile* ini) {
  for (const char* section : {"VERSION", "PICTURES", "FORMINFO", "SKINOBJECTS", "SKINCONTROLS"}) {
    if (!ini->SectionExists(section)) return section;
  }
  return AnsiString();
}

AnsiString SkinDescriptionProblem(const AnsiString& fileName) {
  if (!FileExists(fileName)) return "does not exist";
  TMemIniFile ini(fileName);
  const AnsiString section = MissingSkinSection(&ini);
  if (section.IsEmpty()) return AnsiString();
  return "is not a skin description: it has no [" + section + "] section";
}
