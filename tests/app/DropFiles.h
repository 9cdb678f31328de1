#pragma once
// A drop of files as the shell hands it over, for the tests that drop files on a window.
#include <windows.h>
#include <shlobj.h>

#include <algorithm>
#include <string>
#include <vector>

// A DROPFILES block of ANSI names, or of wide names (as the system's shell gives them).
template <class Char>
HGLOBAL DropBlock(const std::vector<std::basic_string<Char>>& files) {
  size_t size = sizeof(DROPFILES) + sizeof(Char);
  for (const std::basic_string<Char>& file : files) size += (file.size() + 1) * sizeof(Char);
  HGLOBAL memory = GlobalAlloc(GHND, size);
  auto* drop = static_cast<DROPFILES*>(GlobalLock(memory));
  drop->pFiles = sizeof(DROPFILES);
  drop->fWide = sizeof(Char) > 1;
  auto* names = reinterpret_cast<Char*>(drop + 1);
  for (const std::basic_string<Char>& file : files) {
    std::copy(file.begin(), file.end(), names);
    names += file.size() + 1;
  }
  GlobalUnlock(memory);
  return memory;
}
