// Times the device transfer's copy to the player against the system's CopyFileA of the
// same file onto the same drive: a file of 200 MB (or the size given) copied by the
// dialog's TransferToPlayer, beside CopyFileA, each the best of nine runs taken in turns (so
// that other work on a shared machine weighs on both alike).
//
//   device_transfer_bench <drive letter with MP_ROOT> [megabytes]
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/Pspvideotransferfrm.h"
#include "app/Resourcefrm.h"
#include "app/Startup.h"
#include "classlib/runtime/FileUtils.h"
#include "classlib/windowing/Application.h"
#include "engine/Quorinvccommon.h"
#include "engine/Quorinvcenvloader.h"

namespace {

constexpr int kRuns = 9;

void Initialize() {
  Application->Initialize();
  InitializeLibraries();
}

bool WriteSource(const AnsiString& path, int megabytes) {
  HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  std::vector<char> block(1 << 20);
  for (size_t i = 0; i < block.size(); ++i) block[i] = static_cast<char>(i * 7 + i / 4096);
  bool ok = true;
  for (int i = 0; i < megabytes && ok; ++i) {
    DWORD written = 0;
    ok = WriteFile(file, block.data(), static_cast<DWORD>(block.size()), &written, nullptr) && written == block.size();
  }
  CloseHandle(file);
  return ok;
}

// Runs `run` once and keeps the shorter of its time and `best`.
template <class Fn>
void KeepBest(double& best, Fn run) {
  const auto start = std::chrono::steady_clock::now();
  run();
  best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || std::strlen(argv[1]) != 1) {
    std::fprintf(stderr, "usage: device_transfer_bench <drive letter> [megabytes]\n");
    return 2;
  }
  const int megabytes = argc > 2 ? std::atoi(argv[2]) : 200;
  Initialize();
  if (!EnvLoader.LoadFromFile(ExecutableFolder() + "ZediruVeze.EDF")) {
    std::fprintf(stderr, "the environment file could not be read\n");
    return 1;
  }
  ResourceForm = NewForm<TResourceForm>(Application);
  const AnsiString folder = GetTempFolder() + "device-transfer-bench\\";
  ForceDirectories(folder);
  const AnsiString source = folder + "source.mp4";
  if (!WriteSource(source, megabytes)) {
    std::fprintf(stderr, "the source file could not be written\n");
    return 1;
  }
  const AnsiString root = AnsiString(argv[1]) + ":\\";
  const AnsiString playerFolder = root + "MP_ROOT\\100MNV01\\";
  CurrentOutputFolder = folder;
  std::unique_ptr<TPSPVideoTransferForm> dialog(NewForm<TPSPVideoTransferForm>(Application));
  dialog->Show();
  Application->ProcessMessages();
  if (!dialog->PlayerPresent || dialog->PlayerRoot != root) {
    std::fprintf(stderr, "no player on %s\n", root.c_str());
    return 1;
  }
  dialog->chkSaveThumbnail->SetChecked(false);
  // The source is no video, so the list would not show it: the row is put in directly.
  MovieInfo movie;
  movie.FullPath = source;
  movie.DisplayName = "source.mp4";
  movie.SizeKB = megabytes * 1024;
  movie.FormatCode = 0;
  dialog->PcMovies = {movie};
  dialog->lvFileListPC->Items()->SetCount(1);
  const AnsiString copy = playerFolder + "copy.mp4";
  double transfer = 1e9;
  double system = 1e9;
  for (int i = 0; i < kRuns; ++i) {
    KeepBest(transfer, [&] {
      dialog->edtPSPOutputIndex->SetValue(10001);
      DeleteFileA((playerFolder + "M4V10001.mp4").c_str());
      dialog->lvFileListPC->SetSelected(0, true);
      dialog->TransferToPlayer();
    });
    KeepBest(system, [&] {
      DeleteFileA(copy.c_str());
      CopyFileA(source.c_str(), copy.c_str(), FALSE);
    });
  }
  const bool same = FileSizeOf(copy) == FileSizeOf(playerFolder + "M4V10001.mp4");
  DeleteFileA(copy.c_str());
  DeleteFileA((playerFolder + "M4V10001.mp4").c_str());
  DeleteFileA(source.c_str());
  dialog.reset();
  std::printf("device transfer of %d MB: TransferToPlayer %.3f s, CopyFileA %.3f s, ratio %.2f%s\n", megabytes,
              transfer, system, transfer / system, same ? "" : " (the copies differ in size!)");
  return same ? 0 : 1;
}
