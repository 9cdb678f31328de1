// Times the shell file list reading a folder of many files (Populate, the rows sorted in
// the shell's order) and sorting them by size (a click on the size column), against a
// bare walk over the same folder: the shell's enumeration with one attribute question per
// item. Prints the times, the ratio and whether it is within the aim of 2; nothing fails.
// An argument gives the file count (the quick run uses few).
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "classlib/graphics/Graphics.h"
#include "classlib/windowing/Application.h"
#include "classlib/windowing/Forms.h"
#include "skin/shell/Spskinshellctrls.h"
#include "skin/shell/Spskinshellctrls_List.h"

namespace {

int kFiles = 5000;  // or the first argument
constexpr double kAim = 2.0;
constexpr int kRounds = 3;

using TClock = std::chrono::steady_clock;

double Milliseconds(TClock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// A fresh folder of `count` files of different sizes in the temporary folder.
std::string MakeFolder(int count) {
  char temp[MAX_PATH];
  GetTempPathA(MAX_PATH, temp);
  const std::string folder = std::string(temp) + "shell-list-bench-" + std::to_string(count);
  CreateDirectoryA(folder.c_str(), nullptr);
  for (int i = 0; i < count; ++i) {
    const std::string path = folder + "\\file" + std::to_string(i) + ".dat";
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) continue;
    const std::string data(static_cast<size_t>((i * 7919) % 997), 'x');
    DWORD written = 0;
    WriteFile(file, data.data(), static_cast<DWORD>(data.size()), &written, nullptr);
    CloseHandle(file);
  }
  return folder;
}

void RemoveFolder(const std::string& folder, int count) {
  for (int i = 0; i < count; ++i) DeleteFileA((folder + "\\file" + std::to_string(i) + ".dat").c_str());
  RemoveDirectoryA(folder.c_str());
}

// The bare walk: every item of the folder and its folder attribute.
int BareWalk(IShellFolder* folder) {
  TspComRef<IEnumIDList> items;
  if (folder->EnumObjects(nullptr, SHCONTF_FOLDERS | SHCONTF_NONFOLDERS, items.Put()) != S_OK) return 0;
  int count = 0;
  for (;;) {
    TspItemIDList item;
    ULONG fetched = 0;
    if (items->Next(1, item.Put(), &fetched) != S_OK || fetched != 1) break;
    LPCITEMIDLIST list = item.Get();
    ULONG attributes = SFGAO_FOLDER;
    folder->GetAttributesOf(1, &list, &attributes);
    ++count;
  }
  return count;
}

// Opens the column click for the timing.
class TBenchList : public TspSkinFileListView {
 public:
  using TspSkinFileListView::ColClick;
  using TspSkinFileListView::TspSkinFileListView;
};

// The best of a few rounds, in milliseconds.
template <class F>
double Best(F run) {
  double best = 1e30;
  for (int round = 0; round < kRounds; ++round) {
    const auto start = TClock::now();
    run();
    best = std::min(best, Milliseconds(TClock::now() - start));
  }
  return best;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1) kFiles = std::max(10, std::atoi(argv[1]));
  InitializeGraphics();
  InitializeShellControls();
  const std::string folder = MakeFolder(kFiles);
  auto* form = new TForm(nullptr);
  form->SetBounds(50, 50, 500, 400);
  form->Show();
  Application->ProcessMessages();

  auto* list = new TBenchList(form);
  list->SetViewStyle(vsReport);
  list->SetRoot(folder.c_str());
  list->SetBounds(0, 0, 480, 380);
  list->SetParent(form);
  list->HandleNeeded();
  Application->ProcessMessages();

  int walked = 0;
  const double bare = Best([&] { walked = BareWalk(list->CurrentFolder()->ShellFolder()); });
  const double populate = Best([&] { list->Populate(); });
  // Each click sorts the whole list (ascending and descending in turn).
  const double sort = Best([&] { list->ColClick(list->Columns()->Items(1)); });
  std::printf("%d files (%d walked, %d listed), %d columns\n", kFiles, walked, list->FolderCount(),
              list->Columns()->Count());
  std::printf("bare walk %.1f ms, Populate %.1f ms, size sort %.1f ms\n", bare, populate, sort);
  const double ratio = (populate + sort) / std::max(bare, 1e-6);
  std::printf("ratio (Populate + size sort) / bare walk: %.2f (%s the aim of %.1f)\n", ratio,
              ratio <= kAim ? "within" : "misses", kAim);
  delete form;
  FinalizeShellControls();
  RemoveFolder(folder, kFiles);
  return 0;
}
