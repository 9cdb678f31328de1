#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "AppFixture.h"
#include "app/Lastsettings.h"
#include "app/Playerdrive.h"
#include "app/Playervideo.h"
#include "app/Pspvideotransferfrm.h"
#include "app/Resourcefrm.h"
#include "app/Transferfile.h"
#include "classlib/graphics/Bitmap.h"
#include "classlib/graphics/JPEGImage.h"
#include "classlib/runtime/DateUtils.h"
#include "classlib/runtime/FileUtils.h"
#include "classlib/stdctrls/FolderBrowser.h"
#include "engine/Quorinvccommon.h"
#include "engine/Quorinvcenvloader.h"
#include "window_support.h"

using namespace testsupport;

namespace {

using F = TPSPVideoTransferForm;
using Lines = std::vector<std::vector<std::string>>;

std::string Str(const AnsiString& text) { return text.c_str(); }

AnsiString MediaFile(const std::string& name) { return ExecutableFolder() + "test-media-device\\" + name.c_str(); }

std::string FileBytes(const AnsiString& path) {
  std::ifstream in(path.c_str(), std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void WriteBytes(const AnsiString& path, const std::string& bytes) {
  std::ofstream out(path.c_str(), std::ios::binary);
  out << bytes;
}

// The names of the files of a folder matching `pattern`, in the system's order.
std::vector<std::string> FileNames(const AnsiString& folder, const char* pattern = "*") {
  std::vector<std::string> names;
  WIN32_FIND_DATAA data;
  HANDLE search = FindFirstFileA((IncludeTrailingPathDelimiter(folder) + pattern).c_str(), &data);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    if ((data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) names.push_back(data.cFileName);
  } while (FindNextFileA(search, &data));
  FindClose(search);
  return names;
}

// Removes a folder with everything in it.
void RemoveTree(const AnsiString& folder) {
  WIN32_FIND_DATAA data;
  HANDLE search = FindFirstFileA((IncludeTrailingPathDelimiter(folder) + "*").c_str(), &data);
  if (search != INVALID_HANDLE_VALUE) {
    do {
      const std::string name = data.cFileName;
      if (name == "." || name == "..") continue;
      const AnsiString path = IncludeTrailingPathDelimiter(folder) + name.c_str();
      if ((data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        RemoveTree(path);
      } else {
        SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileA(path.c_str());
      }
    } while (FindNextFileA(search, &data));
    FindClose(search);
  }
  RemoveDirectoryA(folder.c_str());
}

// A cell's text as the system list view shows it (asked through its window).
std::string CellText(TCustomListView* list, int row, int column) {
  char text[260] = {};
  LVITEMA item{};
  item.iSubItem = column;
  item.pszText = text;
  item.cchTextMax = sizeof text;
  SendMessageA(list->Handle(), LVM_GETITEMTEXTA, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
  return text;
}

// The file's modification time as the lists show it: local, in two-second steps.
std::string ModifiedText(const AnsiString& path) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data);
  FILETIME local;
  FileTimeToLocalFileTime(&data.ftLastWriteTime, &local);
  SYSTEMTIME t;
  FileTimeToSystemTime(&local, &t);
  return FormatDateTime("c", EncodeDate(t.wYear, t.wMonth, t.wDay) + EncodeTime(t.wHour, t.wMinute, t.wSecond & ~1, 0))
      .c_str();
}

// A picture's pixel as blue, green, red.
struct TBgr {
  int B, G, R;
};

TBgr BitmapPixel(TBitmap* bitmap, int x, int y) {
  const auto* row = static_cast<const unsigned char*>(bitmap->ScanLine(y));
  const int bytes = TBitmap::BitsPerPixel(bitmap->PixelFormat()) / 8;
  return {row[x * bytes], row[x * bytes + 1], row[x * bytes + 2]};
}

// The native ffmpeg's first frame of a thumbnail clip at 160 x 120, 4 bytes a pixel.
TBgr ReferencePixel(const std::string& frame, int x, int y) {
  const size_t at = (static_cast<size_t>(y) * kThumbnailWidth + static_cast<size_t>(x)) * 4;
  return {static_cast<unsigned char>(frame[at]), static_cast<unsigned char>(frame[at + 1]),
          static_cast<unsigned char>(frame[at + 2])};
}

// The picture matches the clip's first frame at the centre of each coloured quarter (the
// quarters differ, so a picture upside down or of a later, grey frame cannot pass).
void ExpectFirstFrameOf(const std::string& clip, TJPEGImage& picture) {
  ASSERT_FALSE(picture.Empty()) << clip;
  ASSERT_EQ(kThumbnailWidth, picture.Width()) << clip;
  ASSERT_EQ(kThumbnailHeight, picture.Height()) << clip;
  const std::string reference = FileBytes(MediaFile(clip + ".bgra"));
  ASSERT_EQ(static_cast<size_t>(kThumbnailWidth * kThumbnailHeight * 4), reference.size());
  constexpr int kTolerance = 40;
  for (const auto& [x, y] : {std::pair{40, 30}, std::pair{120, 30}, std::pair{40, 90}, std::pair{120, 90}}) {
    const TBgr want = ReferencePixel(reference, x, y);
    const TBgr got = BitmapPixel(picture.Bitmap(), x, y);
    EXPECT_NEAR(want.B, got.B, kTolerance) << clip << " at " << x << "," << y;
    EXPECT_NEAR(want.G, got.G, kTolerance) << clip << " at " << x << "," << y;
    EXPECT_NEAR(want.R, got.R, kTolerance) << clip << " at " << x << "," << y;
  }
}

// The copy opener for a case: the system's files, with a hook run before every write of
// the n-th target opened (counting from 1) and an error it may answer instead.
struct TTargetWatch {
  int TargetToWatch = 0;
  std::function<DWORD(int block)> BeforeWrite;
  int TargetsOpened = 0;
};

class TWatchedFile : public TTransferFile {
 public:
  TWatchedFile(std::unique_ptr<TTransferFile> file, std::function<DWORD(int)> beforeWrite)
      : file_(std::move(file)), beforeWrite_(std::move(beforeWrite)) {}
  DWORD Read(void* buffer, int count, int& done) override { return file_->Read(buffer, count, done); }
  DWORD Write(const void* buffer, int count) override {
    if (beforeWrite_) {
      if (const DWORD error = beforeWrite_(++blocks_)) return error;
    }
    return file_->Write(buffer, count);
  }
  DWORD Close() override { return file_->Close(); }

 private:
  std::unique_ptr<TTransferFile> file_;
  std::function<DWORD(int)> beforeWrite_;
  int blocks_ = 0;
};

// The dialog over a resource holder, the test drive's player (its "MP_ROOT" made fresh),
// a fresh computer folder, a player of 4096 MB with 1536 MB free, and boxes recorded.
class DeviceTransfer : public AppFixture {
 protected:
  static void TearDownTestSuite() { holder_.reset(); }

  void SetUp() override {
    AppFixture::SetUp();
    if (holder_ == nullptr) holder_.reset(NewForm<TResourceForm>(Application));
    ResourceForm = holder_.get();
    EnvLoader.ConfigFile = "DeviceTransferTest.ini";
    DeleteFileA(LastSettingsFile().c_str());
    drive_ = EnvironmentValue("DEVICE_TEST_DRIVE");
    stick_ = EnvironmentValue("DEVICE_TEST_STICK");
    ASSERT_EQ(1u, drive_.size()) << "the test drive's letter (DEVICE_TEST_DRIVE)";
    ASSERT_FALSE(stick_.empty()) << "the test drive's folder (DEVICE_TEST_STICK)";
    ASSERT_FALSE(DirectoryExists("Z:\\MP_ROOT")) << "the host's root must hold no player folder";
    RemoveTree(StickOnHost() + "\\MP_ROOT.away");
    RemoveTree(PlayerRoot() + "MP_ROOT");
    RemoveTree(PlayerRoot() + "Video");
    ASSERT_TRUE(CreateDir(PlayerRoot() + "MP_ROOT"));
    pcFolder_ = FreshTempFolder("device-transfer-pc").c_str();
    pcFolder_ = IncludeTrailingPathDelimiter(pcFolder_);
    savedOutputFolder_ = CurrentOutputFolder;
    CurrentOutputFolder = pcFolder_;
    SetSpace(4096, 1536);
    savedOpener_ = SetTransferFileOpener([this](const AnsiString& path, TTransferOpen mode, DWORD& error) {
      std::unique_ptr<TTransferFile> file = OpenSystemTransferFile(path, mode, error);
      if (file == nullptr || mode != TTransferOpen::Create) return file;
      if (++watch_.TargetsOpened != watch_.TargetToWatch) return file;
      return std::unique_ptr<TTransferFile>(std::make_unique<TWatchedFile>(std::move(file), watch_.BeforeWrite));
    });
  }

  void TearDown() override {
    dialog_.reset();
    recorded_.reset();
    SetTransferFileOpener(savedOpener_);
    SetDiskSpaceQuery(nullptr);
    CurrentOutputFolder = savedOutputFolder_;
    RemoveTree(StickOnHost() + "\\MP_ROOT.away");
    DeleteFileA(LastSettingsFile().c_str());
    AppFixture::TearDown();
  }

  AnsiString PlayerRoot() const { return AnsiString(drive_.c_str()) + ":\\"; }
  AnsiString Mpeg4Folder() const { return PlayerRoot() + "MP_ROOT\\100MNV01\\"; }
  // The test drive's folder seen through Z:, the host's root.
  AnsiString StickOnHost() const {
    std::string path = "Z:" + stick_;
    for (char& c : path) {
      if (c == '/') c = '\\';
    }
    return path.c_str();
  }

  // The player's size in megabytes (4096-byte clusters).
  static void SetSpace(DWORD totalMB, DWORD freeMB) {
    SetDiskSpaceQuery([totalMB, freeMB](const AnsiString&, TDiskSpace& space) {
      space = {8, 512, freeMB * 256, totalMB * 256};
      return true;
    });
  }

  // Copies fixture clips into the computer folder (as `names`, when given).
  void PutOnComputer(const std::vector<std::string>& clips, const std::vector<std::string>& names = {}) {
    for (size_t i = 0; i < clips.size(); ++i) {
      const AnsiString target = pcFolder_ + (names.empty() ? clips[i] + ".mp4" : names[i]).c_str();
      ASSERT_TRUE(CopyFileA(MediaFile(clips[i] + ".mp4").c_str(), target.c_str(), FALSE)) << target.c_str();
    }
  }
  static void PutFile(const AnsiString& path, const std::string& bytes) {
    ForceDirectories(ExtractFileDir(path));
    WriteBytes(path, bytes);
  }

  F* Show() {
    dialog_.reset(NewForm<F>(Application));
    dialog_->Show();
    ServeApplication(30);
    return dialog_.get();
  }

  static std::vector<std::string> Rows(const std::vector<MovieInfo>& movies) {
    std::vector<std::string> names;
    for (const MovieInfo& movie : movies) names.push_back(movie.DisplayName.c_str());
    return names;
  }
  // Selects the computer rows of these names only.
  static void SelectPC(F* dialog, const std::vector<std::string>& names) {
    dialog->lvFileListPC->ClearSelection();
    for (size_t i = 0; i < dialog->PcMovies.size(); ++i) {
      for (const std::string& name : names) {
        if (name == dialog->PcMovies[i].DisplayName.c_str()) dialog->lvFileListPC->SetSelected(static_cast<int>(i), true);
      }
    }
    ASSERT_EQ(static_cast<int>(names.size()), dialog->lvFileListPC->SelCount());
  }
  static void ExpectIdle(F* dialog) {
    EXPECT_FALSE(dialog->Copying);
    EXPECT_TRUE(dialog->FrSplitter->Enabled());
    EXPECT_FALSE(dialog->CopyGauge->Visible());
    EXPECT_FALSE(dialog->btnCancelCopy->Visible());
    EXPECT_TRUE(dialog->CloseQuery());
  }
  static std::string Setting(const char* key) {
    char value[64] = {};
    GetPrivateProfileStringA("LastSettings", key, "<missing>", value, sizeof value, LastSettingsFile().c_str());
    return value;
  }

  static std::unique_ptr<TResourceForm> holder_;
  std::string drive_;
  std::string stick_;
  AnsiString pcFolder_;
  AnsiString savedOutputFolder_;
  TTransferFileOpener savedOpener_;
  TTargetWatch watch_;
  std::unique_ptr<TRecordedActions> recorded_ = std::make_unique<TRecordedActions>();
  std::unique_ptr<F> dialog_;
};

std::unique_ptr<TResourceForm> DeviceTransfer::holder_;

// ---- the player video check

TEST_F(DeviceTransfer, ThePlayerVideoCheckKnowsTheKindsThePlayerPlays) {
  const AnsiString text = pcFolder_ + "notes.mp4";
  WriteBytes(text, "not a video at all\r\n");
  const struct {
    const char* Clip;
    int Kind;
  } cases[] = {
      {"mpeg4_320x240_2997", pvfMpeg4},      {"mpeg4_320x240_14985", pvfMpeg4},
      {"mpeg4_320x240_25", pvfInvalid},      {"mpeg4_640x480_2997", pvfInvalid},
      {"h264_368x208_2997_48k", pvfAvc},     {"h264_320x240_2997_44k", pvfInvalid},
      {"h264_480x272_25_44k", pvfHighAvc},   {"thumb_720x480", pvfHighAvc},
      {"mpeg4_two_audio", pvfInvalid},       {"mpeg4_mp3_audio", pvfInvalid},
      {"mpeg4_no_audio", pvfInvalid},
  };
  for (const auto& c : cases) EXPECT_EQ(c.Kind, CheckPlayerVideo(MediaFile(std::string(c.Clip) + ".mp4"))) << c.Clip;
  EXPECT_EQ(pvfInvalid, CheckPlayerVideo(text));
  EXPECT_EQ(pvfInvalid, CheckPlayerVideo(pcFolder_ + "missing.mp4"));
}

TEST_F(DeviceTransfer, ThumbnailsAreTheUprightFirstFrameAt160By120) {
  for (const char* clip : {"thumb_320x240", "thumb_720x480"}) {
    TJPEGImage picture;
    MakeThumbnail(MediaFile(std::string(clip) + ".mp4"), &picture);
    ExpectFirstFrameOf(clip, picture);
  }
  TJPEGImage untouched;
  MakeThumbnail(pcFolder_ + "missing.mp4", &untouched);
  EXPECT_TRUE(untouched.Empty());
}

// ---- detection

TEST_F(DeviceTransfer, ThePlayerIsFoundByItsFolderWithItsSpace) {
  F* dialog = Show();
  EXPECT_TRUE(dialog->PlayerPresent);
  EXPECT_EQ(Str(PlayerRoot()), Str(dialog->PlayerRoot));
  EXPECT_EQ("PSP detected", Str(dialog->lblDetectInfo->Caption()));
  EXPECT_EQ(drive_[0] - 'A', dialog->cbPSPMovieFolder->ItemIndex());
  EXPECT_EQ(Str(Mpeg4Folder()), Str(dialog->cbPSPMovieFolder->Text()));
  EXPECT_EQ(26, dialog->cbPSPMovieFolder->Items()->Count());
  EXPECT_EQ("4096 MB", Str(dialog->lblTotalSizeInfo->Caption()));
  EXPECT_EQ("1536 MB", Str(dialog->lblFreeSizeInfo->Caption()));
  EXPECT_EQ(4096, dialog->Gauge->MaxValue());
  EXPECT_EQ(2560, dialog->Gauge->Value());
  // Each format lists its own folder on every drive.
  const struct {
    int Format;
    const char* Folder;
  } formats[] = {{1, ":\\MP_ROOT\\100ANV01\\"}, {2, ":\\Video\\"}, {0, ":\\MP_ROOT\\100MNV01\\"}};
  for (const auto& f : formats) {
    dialog->cbPSPVideoFormat->SetItemIndex(f.Format);
    EXPECT_EQ(std::string("A") + f.Folder, Str(dialog->cbPSPMovieFolder->Items()->Strings(0)));
    EXPECT_EQ(drive_ + f.Folder, Str(dialog->cbPSPMovieFolder->Text()));
    EXPECT_TRUE(dialog->PlayerPresent);
  }
}

TEST_F(DeviceTransfer, WithoutThePlayerFolderNothingIsDetectedListedOrTransferred) {
  PutOnComputer({"mpeg4_320x240_2997"});
  PutFile(Mpeg4Folder() + "M4V10001.mp4", std::string(3000, 'v'));
  F* dialog = Show();
  ASSERT_EQ(1u, dialog->PlayerMovies.size());
  SelectPC(dialog, {"mpeg4_320x240_2997.mp4"});
  dialog->lvFileListPSP->SetSelected(0, true);
  const std::function<void()> loseThePlayer[] = {
      // The folder renamed, then detected again.
      [&] {
        ASSERT_TRUE(MoveFileA((PlayerRoot() + "MP_ROOT").c_str(), (PlayerRoot() + "MP_ROOT.gone").c_str()));
        dialog->btnDetectPSP->ButtonClick();
      },
      // A drive without it picked in the list.
      [&] { dialog->cbPSPMovieFolder->SetItemIndex(2); },
  };
  for (size_t i = 0; i < std::size(loseThePlayer); ++i) {
    SCOPED_TRACE(i);
    dialog->btnDetectPSP->ButtonClick();
    loseThePlayer[i]();
    EXPECT_FALSE(dialog->PlayerPresent);
    EXPECT_EQ("PSP not detected", Str(dialog->lblDetectInfo->Caption()));
    EXPECT_EQ("n/a", Str(dialog->lblTotalSizeInfo->Caption()));
    EXPECT_EQ("n/a", Str(dialog->lblFreeSizeInfo->Caption()));
    EXPECT_EQ(100, dialog->Gauge->MaxValue());
    EXPECT_EQ(0, dialog->Gauge->Value());
    EXPECT_TRUE(dialog->PlayerMovies.empty());
    EXPECT_EQ(0, dialog->lvFileListPSP->Items()->Count());
    recorded_.reset();  // the recorder before goes first: it puts back the handlers it found
    recorded_ = std::make_unique<TRecordedActions>();
    SelectPC(dialog, {"mpeg4_320x240_2997.mp4"});
    dialog->btnTransferToPSP->ButtonClick();
    dialog->btnTransferToPC->ButtonClick();
    EXPECT_TRUE(recorded_->Lines().empty());
    EXPECT_EQ(std::vector<std::string>{"mpeg4_320x240_2997.mp4"}, FileNames(pcFolder_));
    EXPECT_FALSE(DirectoryExists("C:\\MP_ROOT"));
    MoveFileA((PlayerRoot() + "MP_ROOT.gone").c_str(), (PlayerRoot() + "MP_ROOT").c_str());
  }
  EXPECT_EQ(std::vector<std::string>{"M4V10001.mp4"}, FileNames(Mpeg4Folder()));
  EXPECT_EQ("C:\\MP_ROOT\\100MNV01\\", Str(dialog->cbPSPMovieFolder->Text())) << "a picked drive stays picked";
}


// ---- the lists

TEST_F(DeviceTransfer, TheListsShowPlayableComputerVideosAndThePlayersOwn) {
  PutOnComputer({"mpeg4_320x240_2997", "h264_368x208_2997_48k", "h264_480x272_25_44k", "mpeg4_320x240_25",
                 "mpeg4_two_audio", "thumb_320x240"},
                {"mpeg4.mp4", "avc.mp4", "havc.mp4", "mpeg4_25fps.mp4", "two_audio.mp4", "hidden.mp4"});
  SetFileAttributesA((pcFolder_ + "hidden.mp4").c_str(), FILE_ATTRIBUTE_HIDDEN);
  WriteBytes(pcFolder_ + "notes.mp4", "not a video");
  PutFile(Mpeg4Folder() + "M4V00001.mp4", std::string(500, 'x'));
  PutFile(Mpeg4Folder() + "M4V00002.mp4", std::string(5000, 'x'));
  PutFile(Mpeg4Folder() + "M4V00003.mp4", std::string(2048, 'x'));
  PutFile(Mpeg4Folder() + "M4V00004.mp4", std::string(2048, 'x'));
  PutFile(Mpeg4Folder() + "MAQ00001.mp4", std::string(2048, 'x'));
  SetFileAttributesA((Mpeg4Folder() + "M4V00002.mp4").c_str(), FILE_ATTRIBUTE_NORMAL);  // 0x80 alone
  SetFileAttributesA((Mpeg4Folder() + "M4V00003.mp4").c_str(), FILE_ATTRIBUTE_READONLY);
  SetFileAttributesA((Mpeg4Folder() + "M4V00004.mp4").c_str(), FILE_ATTRIBUTE_HIDDEN);
  F* dialog = Show();

  const struct {
    const char* Name;
    const char* Format;
  } playable[] = {{"avc.mp4", "AVC(H.264) Video"}, {"havc.mp4", "H-AVC(H.264) Video"}, {"mpeg4.mp4", "MPEG4 Video"}};
  std::vector<std::string> rows = Rows(dialog->PcMovies);
  std::sort(rows.begin(), rows.end());
  ASSERT_EQ((std::vector<std::string>{"avc.mp4", "havc.mp4", "mpeg4.mp4"}), rows);
  ASSERT_EQ(3, dialog->lvFileListPC->Items()->Count());
  for (int row = 0; row < 3; ++row) {
    const std::string name = CellText(dialog->lvFileListPC, row, 0);
    const AnsiString path = pcFolder_ + name.c_str();
    SCOPED_TRACE(name);
    EXPECT_EQ(std::to_string(FileSizeOf(path) / 1024) + " KB", CellText(dialog->lvFileListPC, row, 1));
    EXPECT_EQ(ModifiedText(path), CellText(dialog->lvFileListPC, row, 2));
    for (const auto& p : playable) {
      if (name == p.Name) EXPECT_EQ(p.Format, CellText(dialog->lvFileListPC, row, 3));
    }
  }
  EXPECT_EQ(1, dialog->lvFileListPC->SelCount());
  EXPECT_TRUE(dialog->lvFileListPC->IsSelected(0));

  std::vector<std::string> playerRows = Rows(dialog->PlayerMovies);
  std::sort(playerRows.begin(), playerRows.end());
  EXPECT_EQ((std::vector<std::string>{"M4V00001.mp4", "M4V00002.mp4", "M4V00003.mp4"}), playerRows);
  for (int row = 0; row < dialog->lvFileListPSP->Items()->Count(); ++row) {
    if (CellText(dialog->lvFileListPSP, row, 0) == "M4V00001.mp4") {
      EXPECT_EQ("0 KB", CellText(dialog->lvFileListPSP, row, 1));
    }
  }
  SetFileAttributesA((Mpeg4Folder() + "M4V00003.mp4").c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST_F(DeviceTransfer, BrowsingForAFolderListsItsVideos) {
  const AnsiString other = IncludeTrailingPathDelimiter(FreshTempFolder("device-transfer-other").c_str());
  ASSERT_TRUE(CopyFileA(MediaFile("mpeg4_320x240_2997.mp4").c_str(), (other + "x.mp4").c_str(), FALSE));
  F* dialog = Show();
  EXPECT_EQ(Str(pcFolder_), Str(dialog->edtVideoFolder->Text()));
  EXPECT_TRUE(dialog->PcMovies.empty());
  std::string caption;
  TFolderDialogHandler previous = SetFolderDialogHandler([&](BROWSEINFOA& request, AnsiString& folder) {
    caption = request.lpszTitle != nullptr ? request.lpszTitle : "";
    folder = ExcludeTrailingPathDelimiter(other);
    return true;
  });
  dialog->btnBrowse->ButtonClick();
  SetFolderDialogHandler(previous);
  EXPECT_EQ("Select Video Folder", caption);
  EXPECT_EQ(Str(other), Str(dialog->edtVideoFolder->Text()));
  EXPECT_EQ(Str(other), Str(dialog->edtVideoFolder->Hint()));
  EXPECT_EQ(std::vector<std::string>{"x.mp4"}, Rows(dialog->PcMovies));
}

// ---- thumbnails in the window

TEST_F(DeviceTransfer, OneSelectedRowShowsItsThumbnailAndTwoHideIt) {
  PutOnComputer({"thumb_320x240", "mpeg4_320x240_2997"});
  PutFile(Mpeg4Folder() + "M4V10001.mp4", "video");
  PutFile(Mpeg4Folder() + "M4V10002.mp4", "video");
  PutFile(Mpeg4Folder() + "M4V10003.mp4", "video");
  ASSERT_TRUE(CopyFileA(MediaFile("thumb_320x240.mp4").c_str(), (Mpeg4Folder() + "M4V10001.THM").c_str(), FALSE))
      << "no JPEG: cannot be shown";
  TJPEGImage thumbnail;
  MakeThumbnail(MediaFile("thumb_720x480.mp4"), &thumbnail);
  thumbnail.SaveToFile(Mpeg4Folder() + "M4V10002.THM");
  F* dialog = Show();

  SelectPC(dialog, {"thumb_320x240.mp4"});
  ASSERT_TRUE(dialog->imgThumbnailPC->Visible());
  auto* shown = dynamic_cast<TJPEGImage*>(dialog->imgThumbnailPC->Picture()->Graphic());
  ASSERT_NE(nullptr, shown);
  ExpectFirstFrameOf("thumb_320x240", *shown);
  SelectPC(dialog, {"thumb_320x240.mp4", "mpeg4_320x240_2997.mp4"});
  EXPECT_FALSE(dialog->imgThumbnailPC->Visible());

  const struct {
    const char* Name;
    bool Shown;
  } player[] = {{"M4V10002.mp4", true}, {"M4V10001.mp4", false}, {"M4V10003.mp4", false}};
  for (const auto& p : player) {
    dialog->lvFileListPSP->ClearSelection();
    for (size_t i = 0; i < dialog->PlayerMovies.size(); ++i) {
      if (Str(dialog->PlayerMovies[i].DisplayName) == p.Name) dialog->lvFileListPSP->SetSelected(static_cast<int>(i), true);
    }
    EXPECT_EQ(p.Shown, dialog->imgThumbnailPSP->Visible()) << p.Name;
  }
  dialog->lvFileListPSP->SelectAll();
  EXPECT_FALSE(dialog->imgThumbnailPSP->Visible());
}

// ---- copies to the player

TEST_F(DeviceTransfer, ACopyTakesTheNextFreeNumberAndGetsItsThumbnail) {
  PutOnComputer({"thumb_320x240"});
  PutFile(Mpeg4Folder() + "M4V10001.mp4", "taken");
  F* dialog = Show();
  EXPECT_EQ(10001, static_cast<int>(dialog->edtPSPOutputIndex->Value()));
  SelectPC(dialog, {"thumb_320x240.mp4"});
  dialog->btnTransferToPSP->ButtonClick();
  EXPECT_EQ(FileBytes(pcFolder_ + "thumb_320x240.mp4"), FileBytes(Mpeg4Folder() + "M4V10002.mp4"));
  EXPECT_EQ("taken", FileBytes(Mpeg4Folder() + "M4V10001.mp4"));
  TJPEGImage written;
  written.LoadFromFile(Mpeg4Folder() + "M4V10002.THM");
  ExpectFirstFrameOf("thumb_320x240", written);
  std::vector<std::string> files = FileNames(Mpeg4Folder());
  std::sort(files.begin(), files.end());
  EXPECT_EQ((std::vector<std::string>{"M4V10001.mp4", "M4V10002.THM", "M4V10002.mp4"}), files);
  EXPECT_EQ(10003, static_cast<int>(dialog->edtPSPOutputIndex->Value()));
  EXPECT_EQ("Transfer completed!", Str(dialog->CopyInfoPanel->Caption()));
  EXPECT_EQ(2u, dialog->PlayerMovies.size());
  ExpectIdle(dialog);
  EXPECT_TRUE(recorded_->Lines().empty());
  dialog->Close();
  EXPECT_EQ("10003", Setting("PSPOutputIndex"));
}

TEST_F(DeviceTransfer, EachFormatNamesItsCopiesAsThePlayerExpects) {
  PutOnComputer({"h264_368x208_2997_48k", "h264_480x272_25_44k"});
  PutFile(PlayerRoot() + "Video\\h264_480x272_25_44k.mp4", "an older copy");
  F* dialog = Show();
  dialog->chkSaveThumbnail->SetChecked(false);
  dialog->cbPSPVideoFormat->SetItemIndex(1);
  SelectPC(dialog, {"h264_368x208_2997_48k.mp4"});
  dialog->btnTransferToPSP->ButtonClick();
  EXPECT_EQ(FileBytes(pcFolder_ + "h264_368x208_2997_48k.mp4"),
            FileBytes(PlayerRoot() + "MP_ROOT\\100ANV01\\MAQ10001.mp4"));
  EXPECT_EQ(std::vector<std::string>{"MAQ10001.mp4"}, FileNames(PlayerRoot() + "MP_ROOT\\100ANV01"))
      << "no thumbnail unless asked for";
  EXPECT_EQ(10002, static_cast<int>(dialog->edtPSPOutputIndex->Value()));

  dialog->chkSaveThumbnail->SetChecked(true);
  dialog->cbPSPVideoFormat->SetItemIndex(2);
  SelectPC(dialog, {"h264_480x272_25_44k.mp4"});
  dialog->btnTransferToPSP->ButtonClick();
  EXPECT_EQ(FileBytes(pcFolder_ + "h264_480x272_25_44k.mp4"),
            FileBytes(PlayerRoot() + "Video\\h264_480x272_25_44k.mp4"));
  std::vector<std::string> files = FileNames(PlayerRoot() + "Video");
  std::sort(files.begin(), files.end());
  EXPECT_EQ((std::vector<std::string>{"h264_480x272_25_44k.THM", "h264_480x272_25_44k.mp4"}), files);
  EXPECT_EQ(10002, static_cast<int>(dialog->edtPSPOutputIndex->Value())) << "H-AVC copies take no number";
  EXPECT_EQ(std::vector<std::string>{"h264_480x272_25_44k.mp4"}, Rows(dialog->PlayerMovies));
}

TEST_F(DeviceTransfer, CancelInTheSecondOfThreeKeepsTheFirstAndLeavesNothingOfTheOthers) {
  PutOnComputer({"mpeg4_large", "mpeg4_large", "mpeg4_large"}, {"a.mp4", "b.mp4", "c.mp4"});
  F* dialog = Show();
  SelectPC(dialog, {"a.mp4", "b.mp4", "c.mp4"});
  bool busy = false;
  watch_.TargetToWatch = 2;
  watch_.BeforeWrite = [&](int block) -> DWORD {
    if (block != 2) return ERROR_SUCCESS;
    busy = dialog->Copying && !dialog->FrSplitter->Enabled() && dialog->CopyGauge->Visible() &&
           dialog->btnCancelCopy->Visible() && !dialog->CloseQuery();
    EXPECT_GT(dialog->CopyGauge->Value(), 0);
    EXPECT_EQ(Str(Format("%d KB / %d KB", dialog->CopyGauge->Value(), dialog->CopyGauge->MaxValue())),
              Str(dialog->CopyGauge->ProgressText()));
    Click(dialog->btnCancelCopy, dialog->btnCancelCopy->Width() / 2, dialog->btnCancelCopy->Height() / 2);
    return ERROR_SUCCESS;
  };
  dialog->btnTransferToPSP->ButtonClick();
  EXPECT_TRUE(busy) << "copying: the panes disabled, progress and Cancel shown, closing refused";
  std::vector<std::string> files = FileNames(Mpeg4Folder());
  std::sort(files.begin(), files.end());
  EXPECT_EQ((std::vector<std::string>{"M4V10001.THM", "M4V10001.mp4"}), files);
  EXPECT_EQ(FileBytes(pcFolder_ + "a.mp4"), FileBytes(Mpeg4Folder() + "M4V10001.mp4"));
  EXPECT_EQ("Transfer completed!", Str(dialog->CopyInfoPanel->Caption()));
  EXPECT_TRUE(recorded_->Lines().empty());
  ExpectIdle(dialog);
}

// ---- copies to the computer and deleting

TEST_F(DeviceTransfer, CopiesBackToTheComputerAreIdenticalAndReplaceTheirNamesakes) {
  const std::string video = FileBytes(MediaFile("mpeg4_320x240_2997.mp4"));
  PutFile(Mpeg4Folder() + "M4V12345.mp4", video);
  PutFile(Mpeg4Folder() + "M4V12345.THM", "thumbnail");
  WriteBytes(pcFolder_ + "M4V12345.mp4", "an older file");
  F* dialog = Show();
  dialog->lvFileListPSP->ClearSelection();
  dialog->lvFileListPSP->SetSelected(0, true);
  dialog->btnTransferToPC->ButtonClick();
  EXPECT_EQ(video, FileBytes(pcFolder_ + "M4V12345.mp4"));
  EXPECT_EQ(std::vector<std::string>{"M4V12345.mp4"}, FileNames(pcFolder_));
  EXPECT_EQ(std::vector<std::string>{"M4V12345.mp4"}, Rows(dialog->PcMovies));
  EXPECT_EQ("Transfer completed!", Str(dialog->CopyInfoPanel->Caption()));
  ExpectIdle(dialog);
}

TEST_F(DeviceTransfer, DeleteAsksAndOnYesRemovesTheVideosWithTheirThumbnails) {
  PutFile(Mpeg4Folder() + "M4V10001.mp4", "one");
  PutFile(Mpeg4Folder() + "M4V10001.THM", "thumbnail");
  PutFile(Mpeg4Folder() + "M4V10002.mp4", "two");
  PutOnComputer({"mpeg4_320x240_2997"});
  WriteBytes(pcFolder_ + "mpeg4_320x240_2997.THM", "thumbnail");
  F* dialog = Show();
  recorded_.reset();
  recorded_ = std::make_unique<TRecordedActions>(std::vector<int>{IDNO, IDYES, IDYES});
  auto selectPlayerRow = [&](const char* name) {
    dialog->lvFileListPSP->ClearSelection();
    for (size_t i = 0; i < dialog->PlayerMovies.size(); ++i) {
      if (Str(dialog->PlayerMovies[i].DisplayName) == name) dialog->lvFileListPSP->SetSelected(static_cast<int>(i), true);
    }
  };
  selectPlayerRow("M4V10001.mp4");
  dialog->btnDeletePSP->ButtonClick();
  EXPECT_EQ(3u, FileNames(Mpeg4Folder()).size()) << "No deletes nothing";
  selectPlayerRow("M4V10001.mp4");
  dialog->btnDeletePSP->ButtonClick();
  EXPECT_EQ(std::vector<std::string>{"M4V10002.mp4"}, FileNames(Mpeg4Folder()));
  EXPECT_EQ(std::vector<std::string>{"M4V10002.mp4"}, Rows(dialog->PlayerMovies));
  // Del on the focused computer list.
  dialog->lvFileListPC->SetFocus();
  ASSERT_TRUE(dialog->lvFileListPC->Focused());
  dialog->actDelete->Execute();
  EXPECT_TRUE(FileNames(pcFolder_).empty());
  EXPECT_TRUE(dialog->PcMovies.empty());
  const std::vector<std::string> question{"box", "Selected video will delete, Are you sure?", "Delete", "68"};
  Lines expected;
  for (const char* answer : {"7", "6", "6"}) {
    expected.push_back(question);
    expected.back().push_back(answer);
  }
  EXPECT_EQ(expected, recorded_->Lines());
}

// ---- what goes wrong

TEST_F(DeviceTransfer, TooLittleRoomOnThePlayerCopiesNothing) {
  PutOnComputer({"mpeg4_large"});
  const int64_t neededMB = FileSizeOf(pcFolder_ + "mpeg4_large.mp4") / 1024 / 1024;
  F* dialog = Show();
  SelectPC(dialog, {"mpeg4_large.mp4"});
  SetSpace(4096, static_cast<DWORD>(neededMB + 1));
  dialog->btnTransferToPSP->ButtonClick();
  EXPECT_TRUE(FileNames(Mpeg4Folder()).empty());
  ASSERT_EQ(1u, recorded_->Lines().size());
  EXPECT_EQ("Not enough disk space", recorded_->Lines()[0].at(1));
  EXPECT_EQ("64", recorded_->Lines()[0].at(3));
  SetSpace(4096, static_cast<DWORD>(neededMB + 2));
  dialog->btnTransferToPSP->ButtonClick();
  EXPECT_EQ(std::vector<std::string>{"M4V10001.mp4"}, FileNames(Mpeg4Folder(), "*.mp4"));
  EXPECT_EQ(1u, recorded_->Lines().size());
}

// The one box after a transfer that left files behind: its text and flags.
void ExpectNotCopiedBox(const Lines& lines, const std::vector<std::string>& names, const std::string& reasonPart) {
  ASSERT_EQ(1u, lines.size());
  ASSERT_EQ(5u, lines[0].size());
  EXPECT_EQ("box", lines[0][0]);
  EXPECT_EQ("16", lines[0][3]);
  const std::string& text = lines[0][1];
  EXPECT_EQ(0u, text.find("These videos were not copied:")) << text;
  for (const std::string& name : names) EXPECT_NE(std::string::npos, text.find("\n" + name + ": ")) << text;
  EXPECT_NE(std::string::npos, text.find(reasonPart)) << text;
}

TEST_F(DeviceTransfer, WithTheLastNumberTakenTheTransferStopsAndOverwritesNothing) {
  WriteBytes(LastSettingsFile(), "[LastSettings]\r\nPSPOutputIndex=99999\r\n");
  PutFile(Mpeg4Folder() + "M4V99999.mp4", "the last one");
  PutOnComputer({"mpeg4_320x240_2997"});
  F* dialog = Show();
  ASSERT_EQ(99999, static_cast<int>(dialog->edtPSPOutputIndex->Value()));
  SelectPC(dialog, {"mpeg4_320x240_2997.mp4"});
  dialog->btnTransferToPSP->ButtonClick();
  EXPECT_EQ(std::vector<std::string>{"M4V99999.mp4"}, FileNames(Mpeg4Folder()));
  EXPECT_EQ("the last one", FileBytes(Mpeg4Folder() + "M4V99999.mp4"));
  ExpectNotCopiedBox(recorded_->Lines(), {"mpeg4_320x240_2997.mp4"}, "no video file number is left");
  EXPECT_EQ("Transfer not completed!", Str(dialog->CopyInfoPanel->Caption()));
  ExpectIdle(dialog);
}

TEST_F(DeviceTransfer, ASourceGoneAfterListingIsSkippedAndTheOthersArrive) {
  PutOnComputer({"mpeg4_320x240_2997", "mpeg4_320x240_14985", "h264_368x208_2997_48k"}, {"a.mp4", "b.mp4", "c.mp4"});
  F* dialog = Show();
  SelectPC(dialog, {"a.mp4", "b.mp4", "c.mp4"});
  const std::string a = FileBytes(pcFolder_ + "a.mp4");
  const std::string c = FileBytes(pcFolder_ + "c.mp4");
  ASSERT_TRUE(DeleteFileA(pcFolder_ + "b.mp4"));
  dialog->btnTransferToPSP->ButtonClick();
  const std::vector<std::string> arrived{FileBytes(Mpeg4Folder() + "M4V10001.mp4"),
                                         FileBytes(Mpeg4Folder() + "M4V10002.mp4")};
  EXPECT_TRUE((arrived == std::vector<std::string>{a, c}) || (arrived == std::vector<std::string>{c, a}));
  EXPECT_EQ(4u, FileNames(Mpeg4Folder()).size()) << "two videos with their thumbnails, nothing else";
  ExpectNotCopiedBox(recorded_->Lines(), {"b.mp4"}, "b.mp4");
  EXPECT_TRUE(dialog->PlayerPresent);
  ExpectIdle(dialog);
}

TEST_F(DeviceTransfer, AStickPulledOutMidCopyKeepsTheFirstCopyAndLeavesNoPartialSecond) {
  PutOnComputer({"mpeg4_large", "mpeg4_large", "mpeg4_large"}, {"a.mp4", "b.mp4", "c.mp4"});
  F* dialog = Show();
  SelectPC(dialog, {"a.mp4", "b.mp4", "c.mp4"});
  const std::vector<std::string> order = Rows(dialog->PcMovies);
  const AnsiString away = StickOnHost() + "\\MP_ROOT.away";
  bool moved = false;
  watch_.TargetToWatch = 2;
  watch_.BeforeWrite = [&](int block) -> DWORD {
    if (block != 3) return ERROR_SUCCESS;
    moved = MoveFileA((StickOnHost() + "\\MP_ROOT").c_str(), away.c_str()) != FALSE;
    return ERROR_DEVICE_NOT_CONNECTED;
  };
  dialog->btnTransferToPSP->ButtonClick();
  ASSERT_TRUE(moved);
  const AnsiString folder = away + "\\100MNV01\\";
  EXPECT_EQ(std::vector<std::string>{"M4V10001.mp4"}, FileNames(folder, "*.mp4")) << "no second video under its name";
  EXPECT_EQ(FileBytes(pcFolder_ + order[0].c_str()), FileBytes(folder + "M4V10001.mp4"));
  ExpectNotCopiedBox(recorded_->Lines(), {order[1], order[2]}, "the transfer stopped before it");
  EXPECT_EQ("PSP not detected", Str(dialog->lblDetectInfo->Caption()));
  EXPECT_FALSE(dialog->PlayerPresent);
  ExpectIdle(dialog);
}

}  // namespace
