#include "app/Pspvideotransferfrm.h"

#include <cmath>
#include <memory>

#include "app/Detachedevent.h"
#include "app/Dropshadow.h"
#include "app/Lastsettings.h"
#include "app/Playerdrive.h"
#include "app/Playervideo.h"
#include "app/Transferfile.h"
#include "classlib/formres/FormResource.h"
#include "classlib/formres/PropertyBinders.h"
#include "classlib/graphics/Bitmap.h"
#include "classlib/graphics/Cursors.h"
#include "classlib/graphics/JPEGImage.h"
#include "classlib/runtime/DateUtils.h"
#include "classlib/runtime/Exceptions.h"
#include "classlib/runtime/FileUtils.h"
#include "classlib/runtime/SysUtils.h"
#include "classlib/stdctrls/FolderBrowser.h"
#include "classlib/windowing/Application.h"
#include "engine/Quorinvccommon.h"

namespace {

constexpr char kPlayerFolder[] = "MP_ROOT";
constexpr char kDetected[] = "PSP detected";
constexpr char kNotDetected[] = "PSP not detected";
constexpr char kUnknownSize[] = "n/a";
constexpr char kTransferCompleted[] = "Transfer completed!";
constexpr char kTransferNotCompleted[] = "Transfer not completed!";
constexpr char kNotEnoughSpace[] = "Not enough disk space";
constexpr char kDeleteQuestion[] = "Selected video will delete, Are you sure?";
constexpr char kNotCopiedTitle[] = "These videos were not copied:";
constexpr char kNoNumberLeft[] = "no video file number is left (99999 is taken)";
constexpr char kTransferStopped[] = "the transfer stopped before it";
constexpr char kThumbnailExtension[] = ".THM";
constexpr char kPartExtension[] = ".part";
constexpr int kLastNumber = 99999;
// Blocks are a multiple of the gauge's kilobyte, so the gauge ends where whole-kilobyte
// blocks would leave it; Cancel is seen within one serving interval and one block.
constexpr int kCopyBlockSize = 64 * 1024;
constexpr ULONGLONG kServeIntervalMs = 40;

// The player's folder, name pattern and copy-name prefix per video format (item of the
// format list); H-AVC copies keep their source's name.
struct TPlayerFolder {
  const char* Folder;
  const char* Pattern;
  const char* Prefix;
};
constexpr TPlayerFolder kPlayerFolders[] = {
    {":\\MP_ROOT\\100MNV01\\", "M4V*.mp4", "M4V"},
    {":\\MP_ROOT\\100ANV01\\", "MAQ*.mp4", "MAQ"},
    {":\\Video\\", "*.mp4", nullptr},
};

// The attributes a listed file may have; any other of the six search attributes keeps
// it out (bits beyond them, such as "normal", do not count).
constexpr int kListedAttributes = faReadOnly | faSysFile | faArchive;

AnsiString DriveRoot(char letter) { return AnsiString(std::string(1, letter).c_str()) + ":\\"; }

AnsiString ModifiedTextOf(int fileDate) {
  try {
    return FormatDateTime("c", FileDateToDateTime(fileDate));
  } catch (const EConvertError&) {
    return AnsiString();
  }
}

AnsiString ErrorText(DWORD error) { return Trim(SysErrorMessage(error)); }

int64_t SumKB(const std::vector<MovieInfo>& movies) {
  int64_t sum = 0;
  for (const MovieInfo& movie : movies) sum += movie.SizeKB;
  return sum;
}

}  // namespace

TPSPVideoTransferForm::TPSPVideoTransferForm(TComponent* owner) : TForm(owner) {
  ReadFormResource(this, StaticClass());
  AddMovieGlyph();
  LoadSettings();
}

TPSPVideoTransferForm::~TPSPVideoTransferForm() = default;

void TPSPVideoTransferForm::CreateParams(TCreateParams& params) {
  TForm::CreateParams(params);
  AddDropShadow(params);
}

// The picture every row shows: a small film frame.
void TPSPVideoTransferForm::AddMovieGlyph() {
  TBitmap glyph;
  glyph.SetSize(MovieImages->Width(), MovieImages->Height());
  TCanvas* canvas = glyph.Canvas();
  const int w = glyph.Width();
  const int h = glyph.Height();
  canvas->Brush()->SetColor(clWhite);
  canvas->FillRect(TRect{0, 0, w, h});
  canvas->Brush()->SetColor(clGray);
  canvas->FillRect(TRect{1, 2, w - 1, h - 2});
  canvas->Brush()->SetColor(clSkyBlue);
  canvas->FillRect(TRect{4, 4, w - 4, h - 4});
  canvas->Brush()->SetColor(clWhite);
  for (int x = 2; x + 1 < w - 1; x += 3) {
    canvas->FillRect(TRect{x, 2, x + 1, 3});
    canvas->FillRect(TRect{x, h - 3, x + 1, h - 2});
  }
  MovieImages->AddMasked(&glyph, clWhite);
}

void TPSPVideoTransferForm::LoadSettings() {
  {
    TDetachedEvent<TNotifyEvent> detached(cbPSPVideoFormat->OnChange);
    cbPSPVideoFormat->SetItemIndex(0);
  }
  SetVideoFolder(CurrentOutputFolder);
  edtPSPOutputIndex->SetValue(ReadSetting(lastsettings::PSPOutputIndex));
  BuildFolderList();
}

void TPSPVideoTransferForm::FormCreate(TObject*) { RefreshPCList(); }

void TPSPVideoTransferForm::FormClose(TObject*, TCloseAction&) {
  WriteSetting(lastsettings::PSPOutputIndex, static_cast<int>(std::trunc(edtPSPOutputIndex->Value())));
}

void TPSPVideoTransferForm::FormCloseQuery(TObject*, bool& canClose) {
  if (Copying) canClose = false;
}

void TPSPVideoTransferForm::FormKeyPress(TObject*, char& key) {
  if (key == VK_ESCAPE && !Copying) SetModalResult(mrCancel);
}

// ---- the player

int TPSPVideoTransferForm::VideoFormat() const {
  const int index = cbPSPVideoFormat->ItemIndex();
  return index >= 0 && index < static_cast<int>(std::size(kPlayerFolders)) ? index : 0;
}

void TPSPVideoTransferForm::BuildFolderList() {
  {
    TDetachedEvent<TNotifyEvent> detached(cbPSPMovieFolder->OnChange);
    TStrings* items = cbPSPMovieFolder->Items();
    items->Clear();
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
      items->Add(AnsiString(std::string(1, letter).c_str()) + kPlayerFolders[VideoFormat()].Folder);
    }
  }
  DetectPlayer();
}

void TPSPVideoTransferForm::SelectDrive(int index) {
  TDetachedEvent<TNotifyEvent> detached(cbPSPMovieFolder->OnChange);
  cbPSPMovieFolder->SetItemIndex(index);
  if (index < 0) cbPSPMovieFolder->SetText(AnsiString());
}

void TPSPVideoTransferForm::ShowPlayerAt(const AnsiString& root) {
  PlayerRoot = root;
  lblDetectInfo->SetCaption(kDetected);
  int64_t total = 0;
  int64_t free = 0;
  ShowFreeSpace(PlayerRoot, total, free);
  PlayerPresent = true;
}

void TPSPVideoTransferForm::ShowNoPlayer(bool clearDrive) {
  lblDetectInfo->SetCaption(kNotDetected);
  PlayerRoot = AnsiString();
  if (clearDrive) SelectDrive(-1);
  lblTotalSizeInfo->SetCaption(kUnknownSize);
  lblFreeSizeInfo->SetCaption(kUnknownSize);
  Gauge->SetMaxValue(100);
  Gauge->SetValue(0);
  PlayerPresent = false;
}

void TPSPVideoTransferForm::DetectPlayer() {
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    if (!FolderAnswers(DriveRoot(letter) + kPlayerFolder)) continue;
    SelectDrive(letter - 'A');
    ShowPlayerAt(DriveRoot(letter));
    RefreshPlayerList();
    return;
  }
  ShowNoPlayer(true);
  RefreshPlayerList();
}

void TPSPVideoTransferForm::btnDetectPSPClick(TObject*) { DetectPlayer(); }

void TPSPVideoTransferForm::cbPSPMovieFolderChange(TObject*) {
  const AnsiString text = cbPSPMovieFolder->Text();
  if (text.IsEmpty()) return;
  const AnsiString root = ExtractFileDrive(text) + "\\";
  if (FolderAnswers(root + kPlayerFolder)) {
    ShowPlayerAt(root);
  } else {
    ShowNoPlayer(false);
  }
  RefreshPlayerList();
}

void TPSPVideoTransferForm::cbPSPVideoFormatChange(TObject*) { BuildFolderList(); }

void TPSPVideoTransferForm::ShowFreeSpace(const AnsiString& root, int64_t& totalMB, int64_t& freeMB) {
  totalMB = 0;
  freeMB = 0;
  Gauge->SetMaxValue(100);
  Gauge->SetValue(0);
  if (root.IsEmpty()) {
    lblTotalSizeInfo->SetCaption("0 MB");
    lblFreeSizeInfo->SetCaption("0 MB");
    return;
  }
  TDiskSpace space;
  if (!QueryDiskSpace(root, space)) {
    lblTotalSizeInfo->SetCaption(kUnknownSize);
    lblFreeSizeInfo->SetCaption(kUnknownSize);
    return;
  }
  totalMB = space.TotalMegabytes();
  freeMB = space.FreeMegabytes();
  lblTotalSizeInfo->SetCaption(Format("%d MB", totalMB));
  lblFreeSizeInfo->SetCaption(Format("%d MB", freeMB));
  Gauge->SetMaxValue(static_cast<int>(totalMB));
  Gauge->SetValue(static_cast<int>(totalMB - freeMB));
}

bool TPSPVideoTransferForm::PlayerAnswers() const {
  return !PlayerRoot.IsEmpty() && FolderAnswers(PlayerRoot + kPlayerFolder);
}

// ---- the lists

void TPSPVideoTransferForm::ListMovies(const AnsiString& pattern, bool checkVideo, std::vector<MovieInfo>& movies) {
  const AnsiString folder = ExtractFilePath(pattern);
  TSearchRec rec;
  for (int found = FindFirst(pattern, kListedAttributes, rec); found == 0; found = FindNext(rec)) {
    if ((rec.Attr & faAnyFile & ~kListedAttributes) != 0) continue;
    MovieInfo movie;
    movie.FullPath = folder + rec.Name;
    if (checkVideo) {
      movie.FormatCode = CheckPlayerVideo(movie.FullPath);
      if (movie.FormatCode == pvfInvalid) continue;
    }
    movie.DisplayName = rec.Name;
    movie.SizeKB = static_cast<int>(rec.Size / 1024);
    movie.ModifiedText = ModifiedTextOf(rec.Time);
    movies.push_back(movie);
  }
  FindClose(rec);
}

// New rows: the first is selected (which shows its thumbnail); without rows no thumbnail
// is left from before.
void TPSPVideoTransferForm::ShowRows(TspSkinListView* list, TImage* thumbnail, size_t count) {
  list->ClearSelection();
  list->Items()->SetCount(static_cast<int>(count));
  list->Invalidate();
  if (count == 0) {
    thumbnail->SetVisible(false);
    return;
  }
  list->SetItemIndex(0);
}

void TPSPVideoTransferForm::RefreshPCList() {
  MyCursor hourglass(crHourGlass);
  PcMovies.clear();
  ListMovies(IncludeTrailingPathDelimiter(edtVideoFolder->Text()) + "*.mp4", true, PcMovies);
  ShowRows(lvFileListPC, imgThumbnailPC, PcMovies.size());
}

void TPSPVideoTransferForm::RefreshPlayerList() {
  MyCursor hourglass(crHourGlass);
  PlayerMovies.clear();
  if (PlayerPresent) {
    ListMovies(IncludeTrailingPathDelimiter(cbPSPMovieFolder->Text()) + kPlayerFolders[VideoFormat()].Pattern, false,
               PlayerMovies);
  }
  ShowRows(lvFileListPSP, imgThumbnailPSP, PlayerMovies.size());
  // Without a player the labels keep their "n/a".
  if (!PlayerPresent) return;
  int64_t total = 0;
  int64_t free = 0;
  ShowFreeSpace(PlayerRoot, total, free);
}

void TPSPVideoTransferForm::FillRow(const std::vector<MovieInfo>& movies, TListItem* item, bool withFormat) {
  if (item->Index() < 0 || item->Index() >= static_cast<int>(movies.size())) return;
  const MovieInfo& movie = movies[static_cast<size_t>(item->Index())];
  item->SetCaption(movie.DisplayName);
  item->SetImageIndex(0);
  item->SubItems()->Add(Format("%d KB", movie.SizeKB));
  item->SubItems()->Add(movie.ModifiedText);
  if (withFormat) item->SubItems()->Add(PlayerVideoFormatText(movie.FormatCode));
}

void TPSPVideoTransferForm::lvFileListPCData(TObject*, TListItem* item) { FillRow(PcMovies, item, true); }

void TPSPVideoTransferForm::lvFileListPSPData(TObject*, TListItem* item) { FillRow(PlayerMovies, item, false); }

void TPSPVideoTransferForm::lvFileListPCSelectItem(TObject*, TListItem* item, bool selected) {
  if (selected && item != nullptr && lvFileListPC->SelCount() == 1 && item->Index() >= 0 &&
      item->Index() < static_cast<int>(PcMovies.size())) {
    try {
      TJPEGImage thumbnail;
      MakeThumbnail(PcMovies[static_cast<size_t>(item->Index())].FullPath, &thumbnail);
      if (!thumbnail.Empty()) {
        imgThumbnailPC->Picture()->Assign(&thumbnail);
        imgThumbnailPC->SetVisible(true);
        return;
      }
    } catch (const Exception&) {
      // No picture for this one.
    }
  }
  imgThumbnailPC->SetVisible(false);
}

void TPSPVideoTransferForm::lvFileListPSPSelectItem(TObject*, TListItem* item, bool selected) {
  if (selected && item != nullptr && lvFileListPSP->SelCount() == 1 && item->Index() >= 0 &&
      item->Index() < static_cast<int>(PlayerMovies.size())) {
    const AnsiString thumbnail = ChangeFileExt(PlayerMovies[static_cast<size_t>(item->Index())].FullPath,
                                               kThumbnailExtension);
    try {
      if (FileExists(thumbnail)) {
        TJPEGImage picture;
        picture.LoadFromFile(thumbnail);
        imgThumbnailPSP->Picture()->Assign(&picture);
        imgThumbnailPSP->SetVisible(true);
        return;
      }
    } catch (const Exception&) {
      // A thumbnail that cannot be read shows nothing.
    }
  }
  imgThumbnailPSP->SetVisible(false);
}

void TPSPVideoTransferForm::btnRefreshPCClick(TObject*) { RefreshPCList(); }

void TPSPVideoTransferForm::btnRefreshPSPClick(TObject*) { RefreshPlayerList(); }

void TPSPVideoTransferForm::actRefreshExecute(TObject*) {
  RefreshPCList();
  RefreshPlayerList();
}

void TPSPVideoTransferForm::edtVideoFolderChange(TObject*) { edtVideoFolder->SetHint(edtVideoFolder->Text()); }

// The skinned edit does not report a text set from code, so the hint is set with it.
void TPSPVideoTransferForm::SetVideoFolder(const AnsiString& folder) {
  edtVideoFolder->SetText(folder);
  edtVideoFolderChange(edtVideoFolder);
}

void TPSPVideoTransferForm::btnBrowseClick(TObject*) {
  AnsiString folder = edtVideoFolder->Text();
  if (!SelectDirectory("Select Video Folder", folder)) return;
  SetVideoFolder(IncludeTrailingPathDelimiter(folder));
  RefreshPCList();
}

std::vector<MovieInfo> TPSPVideoTransferForm::SelectedMovies(TspSkinListView* list,
                                                              const std::vector<MovieInfo>& movies) {
  std::vector<MovieInfo> selected;
  for (size_t i = 0; i < movies.size(); ++i) {
    if (list->IsSelected(static_cast<int>(i))) selected.push_back(movies[i]);
  }
  return selected;
}

// ---- deleting

void TPSPVideoTransferForm::DeleteSelected(TspSkinListView* list, const std::vector<MovieInfo>& movies) {
  if (ShowMessageBox(kDeleteQuestion, "Delete", MB_YESNO | MB_ICONINFORMATION) != IDYES) return;
  for (const MovieInfo& movie : SelectedMovies(list, movies)) {
    DeleteFileA(movie.FullPath);
    const AnsiString thumbnail = ChangeFileExt(movie.FullPath, kThumbnailExtension);
    if (FileExists(thumbnail)) DeleteFileA(thumbnail);
  }
}

void TPSPVideoTransferForm::btnDeletePCClick(TObject*) {
  DeleteSelected(lvFileListPC, PcMovies);
  RefreshPCList();
}

void TPSPVideoTransferForm::btnDeletePSPClick(TObject*) {
  DeleteSelected(lvFileListPSP, PlayerMovies);
  RefreshPlayerList();
}

void TPSPVideoTransferForm::actDeleteExecute(TObject*) {
  if (lvFileListPC->Focused()) {
    btnDeletePCClick(lvFileListPC);
  } else if (lvFileListPSP->Focused()) {
    btnDeletePSPClick(lvFileListPSP);
  }
}

// ---- naming the copies

bool TPSPVideoTransferForm::MakePlayerFileName(const AnsiString& source, AnsiString& name) {
  const AnsiString folder = IncludeTrailingPathDelimiter(cbPSPMovieFolder->Text());
  const char* prefix = kPlayerFolders[VideoFormat()].Prefix;
  if (prefix == nullptr) {
    name = folder + ExtractFileName(source);
    return true;
  }
  for (;;) {
    const int number = static_cast<int>(std::trunc(edtPSPOutputIndex->Value()));
    name = folder + prefix + Format("%05u", static_cast<unsigned>(number)) + ".mp4";
    if (number < kLastNumber) edtPSPOutputIndex->SetValue(number + 1);
    if (!FileExists(name)) return true;
    // The last number is taken: there is no name left to give.
    if (number >= kLastNumber) return false;
  }
}

// ---- copying

void TPSPVideoTransferForm::btnCancelCopyClick(TObject*) { btnCancelCopy->SetTag(1); }

void TPSPVideoTransferForm::EnterBusy(int64_t totalKB) {
  FrSplitter->SetEnabled(false);
  CopyGauge->SetMinValue(0);
  CopyGauge->SetMaxValue(static_cast<int>(totalKB));
  CopyGauge->SetValue(0);
  CopyGauge->SetProgressText(AnsiString());
  btnCancelCopy->SetTag(0);
  btnCancelCopy->SetVisible(true);
  CopyGauge->SetVisible(true);
  Copying = true;
}

void TPSPVideoTransferForm::LeaveBusy() {
  FrSplitter->SetEnabled(true);
  CopyGauge->SetVisible(false);
  btnCancelCopy->SetVisible(false);
  btnCancelCopy->SetTag(0);
  Copying = false;
}

void TPSPVideoTransferForm::ShowCopyProgress(int copiedKB) {
  CopyGauge->SetValue(copiedKB);
  CopyGauge->SetProgressText(Format("%d KB / %d KB", CopyGauge->Value(), CopyGauge->MaxValue()));
}

// The gauge (which repaints at once) and the window's messages are served a few times a
// second, not after every block: both cost far more than copying one block.
TPSPVideoTransferForm::TCopyResult TPSPVideoTransferForm::CopyBlocks(TTransferFile& source, TTransferFile& target,
                                                                     AnsiString& reason) {
  std::unique_ptr<char[]> buffer(new char[kCopyBlockSize]);
  int copiedKB = CopyGauge->Value();
  ULONGLONG lastServed = 0;
  TCopyResult result = TCopyResult::Copied;
  for (;;) {
    int done = 0;
    if (const DWORD error = source.Read(buffer.get(), kCopyBlockSize, done)) {
      reason = ErrorText(error);
      result = TCopyResult::SourceFailed;
      break;
    }
    if (done == 0) break;
    if (const DWORD error = target.Write(buffer.get(), done)) {
      reason = ErrorText(error);
      result = TCopyResult::TargetFailed;
      break;
    }
    copiedKB += done / 1024;
    if (GetTickCount64() - lastServed >= kServeIntervalMs) {
      ShowCopyProgress(copiedKB);
      Application->ProcessMessages();
      lastServed = GetTickCount64();
    }
    if (btnCancelCopy->Tag() == 1) {
      result = TCopyResult::Cancelled;
      break;
    }
  }
  ShowCopyProgress(copiedKB);
  return result;
}

// The video has arrived by now: a thumbnail that cannot be made or written is left out.
void TPSPVideoTransferForm::SaveThumbnail(const AnsiString& source, const AnsiString& target) {
  try {
    TJPEGImage thumbnail;
    MakeThumbnail(source, &thumbnail);
    if (!thumbnail.Empty()) thumbnail.SaveToFile(target);
  } catch (const Exception&) {
    DeleteFileA(target);
  }
}

TPSPVideoTransferForm::TCopyResult TPSPVideoTransferForm::CopyMovie(const MovieInfo& movie, bool toPlayer,
                                                                    AnsiString& reason) {
  DWORD error = ERROR_SUCCESS;
  std::unique_ptr<TTransferFile> source = OpenTransferFile(movie.FullPath, TTransferOpen::Read, error);
  if (source == nullptr) {
    reason = ErrorText(error);
    return TCopyResult::SourceFailed;
  }
  AnsiString target;
  if (toPlayer) {
    if (!MakePlayerFileName(movie.FullPath, target)) {
      reason = kNoNumberLeft;
      return TCopyResult::TargetFailed;
    }
    ForceDirectories(ExtractFileDir(target));
  } else {
    target = IncludeTrailingPathDelimiter(edtVideoFolder->Text()) + movie.DisplayName;
  }
  const AnsiString part = target + kPartExtension;
  std::unique_ptr<TTransferFile> output = OpenTransferFile(part, TTransferOpen::Create, error);
  if (output == nullptr) {
    reason = ErrorText(error);
    return TCopyResult::TargetFailed;
  }
  CopyInfoPanel->SetCaption(AnsiString("Transfering ") + movie.DisplayName + (toPlayer ? " to PSP(" : " to PC(") +
                            target + ")");
  TCopyResult result = CopyBlocks(*source, *output, reason);
  source->Close();
  error = output->Close();
  if (result == TCopyResult::Copied && error != ERROR_SUCCESS) {
    result = TCopyResult::TargetFailed;
    reason = ErrorText(error);
  }
  if (result == TCopyResult::Copied && !MoveFileExA(part.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING)) {
    result = TCopyResult::TargetFailed;
    reason = ErrorText(GetLastError());
  }
  if (result != TCopyResult::Copied) {
    DeleteFileA(part);
    return result;
  }
  if (toPlayer && chkSaveThumbnail->Checked()) SaveThumbnail(movie.FullPath, ChangeFileExt(target, kThumbnailExtension));
  return result;
}

bool TPSPVideoTransferForm::RunTransfer(const std::vector<MovieInfo>& movies, bool toPlayer) {
  std::vector<TCopyFailure> failures;
  EnterBusy(SumKB(movies));
  bool stopped = false;
  for (const MovieInfo& movie : movies) {
    if (stopped) {
      failures.push_back({movie.DisplayName, kTransferStopped});
      continue;
    }
    AnsiString reason;
    TCopyResult result = TCopyResult::TargetFailed;
    try {
      result = CopyMovie(movie, toPlayer, reason);
    } catch (const Exception& e) {
      reason = e.Message();
    }
    if (result == TCopyResult::Cancelled) break;
    if (result == TCopyResult::Copied) continue;
    failures.push_back({movie.DisplayName, reason});
    // A source that cannot be read costs only its own file, unless the player went away.
    stopped = result == TCopyResult::TargetFailed || !PlayerAnswers();
  }
  LeaveBusy();
  CopyInfoPanel->SetCaption(failures.empty() ? kTransferCompleted : kTransferNotCompleted);
  if (failures.empty()) return true;
  AnsiString text = kNotCopiedTitle;
  for (const TCopyFailure& failure : failures) text += AnsiString("\n") + failure.Name + ": " + failure.Reason;
  ShowMessageBox(text, Application->Title(), MB_ICONSTOP);
  return false;
}

void TPSPVideoTransferForm::TransferToPlayer() {
  if (!PlayerPresent) return;
  const std::vector<MovieInfo> movies = SelectedMovies(lvFileListPC, PcMovies);
  int64_t total = 0;
  int64_t free = 0;
  ShowFreeSpace(PlayerRoot, total, free);
  if (free < SumKB(movies) / 1024 + 2) {
    ShowMessageBox(kNotEnoughSpace, Application->Title(), MB_ICONINFORMATION);
    return;
  }
  if (RunTransfer(movies, true)) {
    RefreshPlayerList();
  } else {
    DetectPlayer();
  }
}

void TPSPVideoTransferForm::TransferToPC() {
  if (!PlayerPresent) return;
  const bool complete = RunTransfer(SelectedMovies(lvFileListPSP, PlayerMovies), false);
  RefreshPCList();
  if (!complete) DetectPlayer();
}

void TPSPVideoTransferForm::btnTransferToPSPClick(TObject*) { TransferToPlayer(); }

void TPSPVideoTransferForm::btnTransferToPCClick(TObject*) { TransferToPC(); }

void RegisterPSPVideoTransferForm() {
  using F = TPSPVideoTransferForm;
  RegisterFormClass(
      F::StaticClass(),
      {Handler("FormCreate", &F::FormCreate), Handler("FormClose", &F::FormClose),
       Handler("FormCloseQuery", &F::FormCloseQuery), Handler("FormKeyPress", &F::FormKeyPress),
       Handler("btnBrowseClick", &F::btnBrowseClick), Handler("btnDetectPSPClick", &F::btnDetectPSPClick),
       Handler("cbPSPMovieFolderChange", &F::cbPSPMovieFolderChange),
       Handler("cbPSPVideoFormatChange", &F::cbPSPVideoFormatChange),
       Handler("lvFileListPCData", &F::lvFileListPCData), Handler("lvFileListPSPData", &F::lvFileListPSPData),
       Handler("lvFileListPCSelectItem", &F::lvFileListPCSelectItem),
       Handler("lvFileListPSPSelectItem", &F::lvFileListPSPSelectItem),
       Handler("btnRefreshPCClick", &F::btnRefreshPCClick), Handler("btnRefreshPSPClick", &F::btnRefreshPSPClick),
       Handler("btnDeletePCClick", &F::btnDeletePCClick), Handler("btnDeletePSPClick", &F::btnDeletePSPClick),
       Handler("btnTransferToPSPClick", &F::btnTransferToPSPClick),
       Handler("btnTransferToPCClick", &F::btnTransferToPCClick), Handler("actDeleteExecute", &F::actDeleteExecute),
       Handler("actRefreshExecute", &F::actRefreshExecute), Handler("edtVideoFolderChange", &F::edtVideoFolderChange),
       Handler("btnCancelCopyClick", &F::btnCancelCopyClick)},
      {Field("FormSkinner", &F::FormSkinner), Field("MovieImages", &F::MovieImages),
       Field("ActionList", &F::ActionList), Field("actDelete", &F::actDelete), Field("actRefresh", &F::actRefresh),
       Field("FrSplitter", &F::FrSplitter), Field("PCPanel", &F::PCPanel), Field("PCToolPanel", &F::PCToolPanel), Field("lblVideoFolder", &F::lblVideoFolder),
       Field("edtVideoFolder", &F::edtVideoFolder), Field("btnBrowse", &F::btnBrowse),
       Field("lblPSPOutputIndex", &F::lblPSPOutputIndex), Field("edtPSPOutputIndex", &F::edtPSPOutputIndex),
       Field("chkSaveThumbnail", &F::chkSaveThumbnail), Field("btnDeletePC", &F::btnDeletePC),
       Field("btnRefreshPC", &F::btnRefreshPC), Field("btnTransferToPSP", &F::btnTransferToPSP),
       Field("imgThumbnailPC", &F::imgThumbnailPC), Field("PCListPanel", &F::PCListPanel),
       Field("lvFileListPCVScrollBar", &F::lvFileListPCVScrollBar),
       Field("lvFileListPCHScrollBar", &F::lvFileListPCHScrollBar), Field("lvFileListPC", &F::lvFileListPC),
       Field("PSPPanel", &F::PSPPanel), Field("PSPToolPanel", &F::PSPToolPanel), Field("lblTotalSize", &F::lblTotalSize),
       Field("lblTotalSizeInfo", &F::lblTotalSizeInfo), Field("lblFreeSize", &F::lblFreeSize),
       Field("lblFreeSizeInfo", &F::lblFreeSizeInfo), Field("Gauge", &F::Gauge),
       Field("lblPSPMovieFolder", &F::lblPSPMovieFolder), Field("cbPSPMovieFolder", &F::cbPSPMovieFolder),
       Field("lblDetectInfo", &F::lblDetectInfo), Field("lblVideoFormat", &F::lblVideoFormat),
       Field("cbPSPVideoFormat", &F::cbPSPVideoFormat), Field("btnDetectPSP", &F::btnDetectPSP),
       Field("btnDeletePSP", &F::btnDeletePSP), Field("btnRefreshPSP", &F::btnRefreshPSP),
       Field("btnTransferToPC", &F::btnTransferToPC), Field("imgThumbnailPSP", &F::imgThumbnailPSP),
       Field("PSPListPanel", &F::PSPListPanel), Field("lvFileListPSPVScrollBar", &F::lvFileListPSPVScrollBar),
       Field("lvFileListPSPHScrollBar", &F::lvFileListPSPHScrollBar), Field("lvFileListPSP", &F::lvFileListPSP),
       Field("StatusBar", &F::StatusBar), Field("CopyInfoPanel", &F::CopyInfoPanel), Field("CopyGauge", &F::CopyGauge),
       Field("btnCancelCopy", &F::btnCancelCopy)});
}
