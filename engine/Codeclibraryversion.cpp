#include "engine/Codeclibraryversion.h"

#include "media/contracts/CodecLibrary.h"

namespace {

constexpr const wchar_t* kCodecLibraryName = L"mccodec.dll";

std::wstring ModulePath(HMODULE module) {
  std::wstring path(MAX_PATH, L'\0');
  DWORD length = 0;
  while ((length = GetModuleFileNameW(module, path.data(), static_cast<DWORD>(path.size()))) >= path.size())
    path.resize(path.size() * 2);
  path.resize(length);
  return path.empty() ? std::wstring(kCodecLibraryName) : path;
}

}  // namespace

std::wstring CodecLibraryProblem(HMODULE library) {
  const std::wstring named = L"The codec library " + ModulePath(library);
  const std::wstring needed = L"this program needs version " + std::to_wstring(kCodecInterfaceVersion) +
                              L": install the program's own " + kCodecLibraryName + L" beside it";
  using TVersionEntry = std::int32_t(MC_CALL*)();
  const auto entry = reinterpret_cast<TVersionEntry>(
      reinterpret_cast<void*>(GetProcAddress(library, "CodecInterfaceVersion")));
  if (entry == nullptr) return named + L" has no interface version (it was built before it had one); " + needed;
  const std::int32_t version = entry();
  if (version == kCodecInterfaceVersion) return std::wstring();
  return named + L" answers interface version " + std::to_wstring(version) + L"; " + needed;
}

std::wstring LoadedCodecLibraryProblem() {
  const HMODULE library = GetModuleHandleW(kCodecLibraryName);
  if (library == nullptr) return L"The codec library " + std::wstring(kCodecLibraryName) + L" is not loaded";
  return CodecLibraryProblem(library);
}
