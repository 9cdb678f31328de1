// How jobs come into the main window's list: the file dialog, files dropped on the list
// and the all-profiles test aid; and where their outputs go (the output folder).
#include "app/Addfolderfrm.h"
#include "app/Analysisvideoinfofrm.h"
#include "app/Detachedevent.h"
#include "app/Joblog.h"
#include "app/Lastsettings.h"
#include "app/Mainfrm.h"
#include "app/Outputfolder.h"
#include "app/Outputsettingsfrm.h"
#include "app/Resourcefrm.h"
#include "app/Sourcefault.h"
#include "classlib/runtime/AnsiCodePage.h"
#include "classlib/runtime/Exceptions.h"
#include "classlib/runtime/FileUtils.h"
#include "classlib/runtime/SysUtils.h"
#include "classlib/stdctrls/FolderBrowser.h"
#include "classlib/windowing/Application.h"
#include "engine/Pathnames.h"
#include "engine/Quorinvccommon.h"
#include "engine/Profilemanager.h"

#include <commctrl.h>
#include <shellapi.h>
#include <windowsx.h>

#include <algorithm>
#include <cctype>

namespace {

constexpr const char* kVideoFileFilter =
    "All Supported Video Files|*.avi;*.wmv;*.asf;*.mpg;*.mpeg;*.mov;*.qt;*.vob;*.rmvb;*.rm;*.mp4;*.mkv;*.ogm;*.flv"
    "|AVI Files(*.avi)|*.avi"
    "|Windows Media Files(*.wmv, *.asf)|*.wmv;*.asf"
    "|MPEG1/2 Files(*.mpg, *.mpeg)|*.mpg;*.mpeg"
    "|Quick Time Files(*.mov, *.qt)|*.mov;*.qt"
    "|DVD Files(*.vob)|*.vob"
    "|VCD Files(*.dat)|*.dat"
    "|Real Video(*.rmvb, *.rm)|*.rmvb;*.rm"
    "|MPEG4 Files(*.mp4)|*.mp4"
    "|Matroska Files(*.mkv)|*.mkv"
    "|OGM Files(*.ogm)|*.ogm"
    "|Flash Video Files(*.flv)|*.flv"
    "|All Files(*.*)|*.*";
constexpr const char* kNothingFound = "Has not found Video Files!";
// The most left-out files and folders one notice names.
constexpr size_t kMostLeftOutShown = 10;

using TJobs = std::vector<std::unique_ptr<TConvertJob>>;

void FocusIfPossible(TWinControl* control) {
  if (control->CanFocus()) control->SetFocus();
}

// The first of `items` a notice names, one a line after `heading`, each followed by
// `end`; a longer list closes with how many more there were. The items are in full: a name
// outside the code page shows as it is.
std::wstring ListedNotice(const AnsiString& heading, const std::vector<std::wstring>& items, const wchar_t* end) {
  const TAnsiCodePage& page = TAnsiCodePage::Current();
  std::wstring text = page.ToWide(heading.view());
  const size_t shown = std::min(items.size(), kMostLeftOutShown);
  for (size_t i = 0; i < shown; ++i) text += L"\n" + items[i] + end;
  if (shown < items.size())
    text += page.ToWide(("\n... and " + IntToStr(static_cast<std::int64_t>(items.size() - shown)) + " more").view());
  return text;
}

// One line of a notice naming a source that cannot be added and why.
std::wstring RefusalLine(const std::wstring& path, const AnsiString& problem) {
  return path + TAnsiCodePage::Current().ToWide((": its path " + problem).view());
}

// Jobs of the sources named in full (a drop, the file dialog): a name the code page holds makes a job; one
// it cannot hold goes into `refused` by its real name, with why (the code page's form of
// it has "?" in its place, which PathProblem names).
TJobs JobsOfNames(const std::vector<std::wstring>& sources, std::vector<std::wstring>& refused) {
  TJobs jobs;
  for (const std::wstring& source : sources) {
    bool lost = false;
    const AnsiString path(TAnsiCodePage::Current().FromWide(source, &lost));
    if (lost) {
      refused.push_back(RefusalLine(source, PathProblem(path)));
    } else {
      jobs.push_back(std::make_unique<TConvertJob>(path));
    }
  }
  return jobs;
}

// A notice in the program's own box, which draws the code page's characters; one that names
// what the code page lacks goes to the system's box, which shows the whole text.
int ShowFullNotice(const std::wstring& text, unsigned flags) {
  bool lost = false;
  const AnsiString ansi(TAnsiCodePage::Current().FromWide(text, &lost));
  if (lost) return ShowMessageBoxWide(text, EnvLoader.ApplicationName, flags);
  return ResourceForm->ShowNotice(ansi, flags);
}

}  // namespace

void TMainForm::PrepareFileList() {
  fileListWindowProc_ = lvFileList->WindowProc;
  lvFileList->WindowProc = TWndMethod(this, &TMainForm::FileListWindowProc);
  lvFileList->SetShowHint(true);  // a failed row's reason (ShowRowHint)
  lvFileList->OnDrawHeaderSection = TspDrawHeaderSectionEvent(this, &TMainForm::lvFileListDrawHeaderSection);
  DragAcceptFiles(lvFileList->Handle(), TRUE);
  AddRowGlyphs();
  OpenDialog->SetFilter(kVideoFileFilter);
  OpenDialog->SetFilterIndex(1);
}

AnsiString TMainForm::OutputExtension(const TConvertJob& job) { return job.OutputExtension(); }

AnsiString TMainForm::MakeOutputPath(const TConvertJob& job) const {
  AnsiString name = ExtractFileName(job.Reader.GetFileName());
  const int dot = name.LastDelimiter(".");
  if (dot > 0) name = name.SubString(1, dot - 1);
  return CurrentOutputFolder + name + OutputExtension(job);
}

void TMainForm::ApplyOutputSettings(TOutputSettingsForm& dialog, TConvertJob& job) {
  job.State = jsQueued;
  if (const TVideoProfile* profile = dialog.GetSelectedProfile()) {
    job.SetAudioScheme(nullptr);
    job.SetProfile(profile->Clone());
    job.DisableAudio = dialog.chkDisableAudio->Checked();
  } else {
    job.SetProfile(nullptr);
    job.SetAudioScheme(dialog.GetSelectedAudioScheme());
    job.DisableAudio = false;
  }
  job.FixAspectRatio = dialog.chkFixAspectRatio->Checked();
}

// Sources whose path the system cannot open (characters outside its code page, which the
// system's names give as "?", too long, or a file name the system keeps for a device) are taken out of `jobs` and told in one notice
// after those already `refused`: the analysis would call them files of a format it does
// not know.
void TMainForm::RefuseUnusableSources(TJobs& jobs, std::vector<std::wstring> refused) {
  const auto unusable = [&refused](const std::unique_ptr<TConvertJob>& job) {
    const AnsiString path = job->Reader.GetFileName();
    AnsiString problem = PathProblem(path);
    if (const AnsiString device = DeviceOfFileName(path); problem.IsEmpty() && !device.IsEmpty())
      problem = "names the device " + device + ", whose name the system keeps in every folder";
    if (!problem.IsEmpty()) refused.push_back(RefusalLine(TAnsiCodePage::Current().ToWide(path.view()), problem));
    return !problem.IsEmpty();
  };
  jobs.erase(std::remove_if(jobs.begin(), jobs.end(), unusable), jobs.end());
  if (refused.empty()) return;
  const AnsiString heading = refused.size() == 1 ? AnsiString("This file cannot be added:")
                                                 : IntToStr(static_cast<std::int64_t>(refused.size())) +
                                                       " files cannot be added:";
  ShowFullNotice(ListedNotice(heading, refused, L"."), MB_ICONSTOP);
}

void TMainForm::AddJobs(TJobs jobs, std::vector<std::wstring> refused) {
  RefuseUnusableSources(jobs, std::move(refused));
  // Nothing is left when every source was refused: the notice has told why.
  if (jobs.empty()) return;
  {
    std::unique_ptr<TAnalysisVideoInfoForm> analysis(NewForm<TAnalysisVideoInfoForm>(this, jobs));
    analysis->ShowModal();
  }
  // The analysis has told why each file it left out cannot be added: its one notice.
  if (jobs.empty()) return;
  std::unique_ptr<TOutputSettingsForm> settings(NewForm<TOutputSettingsForm>(this));
  if (settings->ShowModal() != mrOk) return;
  const int first = JobCount();
  {
    MyCursor busy(crHourGlass);
    for (std::unique_ptr<TConvertJob>& job : jobs) {
      ApplyOutputSettings(*settings, *job);
      job->GivenPath = MakeOutputPath(*job);
      jobs_.push_back(std::move(job));
    }
  }
  settings.reset();
  RefreshJobList();
  ChooseJob(first);
}

void TMainForm::actAddFilesExecute(TObject*) {
  if (!BatchIdle()) return;
  StopPreview();
  if (!OpenDialog->Execute()) {
    // A name too long for the system: the dialog closed without it, and it is refused here.
    const AnsiString refused = OpenDialog->RefusedPath();
    if (!refused.IsEmpty())
      ResourceForm->ShowNotice("The file " + refused + " cannot be added: its path " + PathProblem(refused) + ".",
                               MB_ICONSTOP);
    return;
  }
  std::vector<std::wstring> refused;
  TJobs added = JobsOfNames(OpenDialog->WideFiles(), refused);
  AddJobs(std::move(added), std::move(refused));
  FocusIfPossible(lvFileList);
  UpdateControls();
}

void TMainForm::actAddFolderExecute(TObject*) {
  if (!BatchIdle()) return;
  StopPreview();
  std::vector<AnsiString> found;
  std::vector<std::wstring> leftOut;
  {
    std::unique_ptr<TAddFolderForm> dialog(NewForm<TAddFolderForm>(this));
    dialog->ShowModal();
    if (!dialog->IsSearchStarted()) return;
    found = dialog->GetFoundFiles();
    leftOut = dialog->GetLeftOut();
  }
  TellLeftOut(leftOut);
  if (found.empty()) {
    ShowMessageBox(kNothingFound, EnvLoader.ApplicationName, MB_ICONINFORMATION);
    return;
  }
  TJobs added;
  for (const AnsiString& path : found) added.push_back(std::make_unique<TConvertJob>(path));
  AddJobs(std::move(added));
  UpdateControls();
}

// One notice after the search names what it could not take and why; a long list ends
// with how many more there were.
void TMainForm::TellLeftOut(const std::vector<std::wstring>& leftOut) {
  if (leftOut.empty()) return;
  const AnsiString heading = "The search left out " + IntToStr(static_cast<std::int64_t>(leftOut.size())) +
                             (leftOut.size() == 1 ? " file or folder:" : " files or folders:");
  ShowMessageBoxWide(ListedNotice(heading, leftOut, L""), EnvLoader.ApplicationName, MB_ICONINFORMATION);
}

void TMainForm::FileListWindowProc(TMessage& message) {
  if (message.Msg == WM_DROPFILES) {
    DropFiles(message);
    return;
  }
  if (message.Msg == WM_MOUSEMOVE) ShowRowHint(GET_X_LPARAM(message.LParam), GET_Y_LPARAM(message.LParam));
  fileListWindowProc_(message);
}

// The row under the pointer gives the list its hint: the job's source whole (its column may
// show it cut) with a failed job's reason or a completed job's note, which is also read in
// the message line however often the line has told other things since.
void TMainForm::ShowRowHint(int x, int y) {
  LVHITTESTINFO hit{};
  hit.pt = POINT{x, y};
  const int row = static_cast<int>(SendMessageA(lvFileList->Handle(), LVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)));
  AnsiString hint;
  if (row >= 0 && row < JobCount()) {
    const TConvertJob& job = *Job(row);
    const AnsiString report = JobReportText(job);
    hint = job.Reader.GetFileName() + (report.IsEmpty() ? AnsiString() : ": " + report) + "|" + report;
  }
  if (hint == lvFileList->Hint()) return;
  lvFileList->SetHint(hint);
  Application->HintChanged(lvFileList);
}

void TMainForm::DropFiles(TMessage& message) {
  const auto drop = reinterpret_cast<HDROP>(message.WParam);
  message.Result = 0;
  // Files dropped during a batch are let go: probing them would need a decoder beside the
  // conversion's. So are files dropped while a dialog is up over the window: the jobs it
  // works on stay as they are, and the window stays disabled under it.
  if (!BatchIdle() || !IsWindowEnabled(Handle())) {
    DragFinish(drop);
    return;
  }
  SetEnabled(false);
  try {
    MyCursor busy(crHourGlass);
    // The names in full: the code page's form of a name it cannot hold has "?" in it.
    std::vector<std::wstring> names;
    const UINT count = DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0);
    for (UINT i = 0; i < count; ++i) {
      std::wstring name(DragQueryFileW(drop, i, nullptr, 0), L'\0');
      DragQueryFileW(drop, i, name.data(), static_cast<UINT>(name.size() + 1));
      names.push_back(std::move(name));
    }
    std::vector<std::wstring> refused;
    TJobs dropped = JobsOfNames(names, refused);
    AddJobs(std::move(dropped), std::move(refused));
    UpdateControls();
  } catch (...) {
    // Whatever went wrong is reported over a usable window; the drop is released below.
    SetEnabled(true);
    Application->HandleException(this);
  }
  DragFinish(drop);
  SetEnabled(true);
  FocusIfPossible(lvFileList);
}

// A change of the box moves every job into the folder it gives, keeping each job's file
// name, typed or made. During a batch nothing that reaches the box (a paste, an undo, a text
// another program sets) reaches the batch: the box gets the batch's folder back once the
// change is through (a text set from outside is still being set here).
void TMainForm::edtOutputFolderChange(TObject*) {
  if (!BatchIdle()) {
    PostMessageA(Handle(), kShowBatchFolderMessage, 0, 0);
    return;
  }
  MoveJobsToFolder(OutputFolderOfText(edtOutputFolder->Text()));
}

void TMainForm::ShowBatchFolder() {
  if (edtOutputFolder->Text() == batchFolderText_) return;
  TDetachedEvent<TNotifyEvent> quiet(edtOutputFolder->OnChange);
  edtOutputFolder->SetText(batchFolderText_);
}

void TMainForm::MoveJobsToFolder(const AnsiString& folder) {
  CurrentOutputFolder = folder;
  RememberOutputFolder();
  for (std::unique_ptr<TConvertJob>& job : jobs_) {
    const AnsiString name = ExtractFileName(job->GivenPath);
    job->GivenPath = name.IsEmpty() ? MakeOutputPath(*job) : folder + name;
  }
  lvFileList->Invalidate();
}

// The folder is remembered as it changes, so that a program ended by force keeps it too.
void TMainForm::RememberOutputFolder() { WriteSetting(lastsettings::OutputFolder, CurrentOutputFolder); }

void TMainForm::actBrowseExecute(TObject*) {
  if (!BatchIdle()) return;
  StopPreview();
  // The browser opens at the folder in the box.
  AnsiString folder = edtOutputFolder->Text();
  if (!SelectDirectory("Select Directory", folder)) return;
  folder = IncludeTrailingPathDelimiter(folder);
  {
    // The jobs move below, once, to the folder as chosen.
    TDetachedEvent<TNotifyEvent> quiet(edtOutputFolder->OnChange);
    edtOutputFolder->SetText(folder);
  }
  ForceDirectories(folder);
  MoveJobsToFolder(folder);
}

void TMainForm::actAllProfileExecute(TObject*) { QueueForEveryProfile(true); }
void TMainForm::Button1Click(TObject*) { QueueForEveryProfile(false); }

void TMainForm::QueueForEveryProfile(bool askForStreams) {
  if (!BatchIdle()) return;
  if (!OpenDialog->Execute() || OpenDialog->Files()->Count() == 0) return;
  const AnsiString source = OpenDialog->Files()->Strings(0);
  TProfileManager* manager = ResourceForm != nullptr ? ResourceForm->ProfileManager() : nullptr;
  const int profiles = manager != nullptr ? manager->GetCount() : 0;
  if (profiles == 0) return;
  // The first job is probed; the others take its probe and its streams. A source that
  // cannot be read adds nothing, and the notice says why, as the analysis of added files
  // does.
  auto probed = std::make_unique<TConvertJob>(source);
  AnsiString fault = SourceNameProblem(source);
  if (!fault.IsEmpty()) fault = "its path " + fault;
  if (fault.IsEmpty()) fault = SourceOpenFault(source).Why;
  if (fault.IsEmpty()) {
    if (askForStreams) {
      probed->Probe();
    } else {
      probed->Reader.Probe();
    }
    if (!probed->Reader.IsValid()) fault = SourceContentFault(source).Why;
  }
  if (!fault.IsEmpty()) {
    fault[1] = static_cast<char>(std::tolower(static_cast<unsigned char>(fault[1])));
    ResourceForm->ShowNotice("The file " + source + " cannot be added: " + fault + ".", MB_ICONSTOP);
    return;
  }
  for (int i = 0; i < profiles; ++i) {
    auto job = std::make_unique<TConvertJob>(source);
    job->State = jsQueued;
    job->SetProfile(manager->GetProfile(i)->Clone());
    job->DisableAudio = false;
    job->FixAspectRatio = true;
    job->Reader = probed->Reader;
    job->VideoStream = probed->VideoStream;
    job->AudioStream = probed->AudioStream;
    job->Probed = true;
    job->GivenPath = MakeOutputPath(*job);
    jobs_.push_back(std::move(job));
  }
  FocusIfPossible(lvFileList);
  RefreshJobList();
  UpdateControls();
}
