#include "skin/data/Skindata_Check.h"

#include <memory>

#include "classlib/runtime/FileUtils.h"
#include "classlib/runtime/SysUtils.h"
#include "skin/data/Skindata_Kinds.h"
#include "skin/data/Skindata_SkinData.h"

AnsiString MissingSkinSection(TCustomIniFile* ini) {
  for (const char* section : {"VERSION", "PICTURES", "FORMINFO", "SKINOBJECTS", "SKINCONTROLS"}) {
    if (!ini->SectionExists(section)) return section;
  }
  return AnsiString();
}

namespace {

// The first look of the list `list` that the loader would make (its word is known) but
// whose section is missing, as LookListProblem says it.
template <class Look>
AnsiString ListedLookProblem(TCustomIniFile* ini, const char* list, Look* (*create)(const AnsiString&, const AnsiString&)) {
  const int count = ini->ReadInteger(list, "count", 0);
  for (int i = 0; i < count; ++i) {
    const AnsiString entry = ini->ReadString(list, IntToStr(i), AnsiString());
    if (entry.IsEmpty())
      return "[" + AnsiString(list) + "] counts " + IntToStr(count) + " looks but has no look " + IntToStr(i);
    AnsiString name;
    AnsiString word;
    GetObjectTypeName(entry, name, word);
    if (std::unique_ptr<Look>(create(word, name)) == nullptr || ini->SectionExists(name)) continue;
    return "it lists the look \"" + name + "\" but has no [" + name + "] section";
  }
  return AnsiString();
}

}  // namespace

AnsiString LookListProblem(TCustomIniFile* ini) {
  if (AnsiString problem = ListedLookProblem(ini, "SKINOBJECTS", &CreateObjectLook); !problem.IsEmpty()) return problem;
  return ListedLookProblem(ini, "SKINCONTROLS", &CreateControlLook);
}

AnsiString SkinDescriptionProblem(const AnsiString& fileName) {
  if (!FileExists(fileName)) return "does not exist";
  TMemIniFile ini(fileName);
  if (const AnsiString section = MissingSkinSection(&ini); !section.IsEmpty())
    return "is not a skin description: it has no [" + section + "] section";
  if (const AnsiString problem = LookListProblem(&ini); !problem.IsEmpty()) return "is incomplete: " + problem;
  return AnsiString();
}
