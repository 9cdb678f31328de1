#include "skin/shell/Spskindialogs_FileNames.h"

#include "classlib/runtime/FileUtils.h"
#include "classlib/runtime/SysUtils.h"

AnsiString FilterExtension(const AnsiString& mask) {
  if (mask.Pos(".*") > 0) return "";
  const int separator = mask.Pos(";");
  return ExtractFileExt(separator > 0 ? mask.SubString(1, separator - 1) : mask);
}

AnsiString CompleteSaveName(const AnsiString& name, const AnsiString& mask, const AnsiString& defaultExt) {
  AnsiString completed = name;
  if (ExtractFileExt(completed).IsEmpty()) completed += FilterExtension(mask);
  if (ExtractFileExt(completed).IsEmpty() && !defaultExt.IsEmpty()) completed += "." + defaultExt;
  return completed;
}

AnsiString NumberedFolderName(const AnsiString& base, int count) {
  return count > 1 ? base + "(" + IntToStr(count) + ")" : base;
}
