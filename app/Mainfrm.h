#pragma once
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "app/Framehandoff.h"
#include "app/Namedtext.h"
#include "classlib/graphics/ImageList.h"
#include "classlib/graphics/Types.h"
#include "classlib/stdctrls/FileDialogs.h"
#include "classlib/stdctrls/Image.h"
#include "classlib/stdctrls/Panel.h"
#include "classlib/stdctrls/Shape.h"
#include "classlib/windowing/Action.h"
#include "classlib/windowing/Button.h"
#include "classlib/windowing/Forms.h"
#include "classlib/windowing/Menus.h"
#include "classlib/windowing/Timer.h"
#include "engine/Convertjob.h"
#include "engine/Decderwarpper.h"
#include "engine/Quorinvcenvloader.h"
#include "framed/FrLabel.h"
#include "framed/FrPanel.h"
#include "imaging/Bitmap32_Image.h"
#include "media/contracts/ColourConversionLibrary.h"
#include "media/contracts/CodecLibrary.h"
#include "skin/boxes/Skinboxes_ComboBoxEx.h"
#include "skin/controls/Skinctrls_CheckRadio.h"
#include "skin/controls/Skinctrls_Gauge.h"
#include "skin/controls/Skinctrls_StdLabel.h"
#include "skin/controls/Skinctrls_Panel.h"
#include "skin/controls/Skinctrls_ListView.h"
#include "skin/controls/Skinctrls_SkinEdit.h"
#include "skin/controls/Skinctrls_TrackBar.h"
#include "skin/controls/Skinhint.h"
#include "skin/controls/Skinmenus_Popup.h"
#include "skin/data/Sppngimagelist.h"
#include "skin/form/Formskinner.h"

class TAdvanceForm;
class TAudioEncoderScheme;
class TOutputSettingsForm;
class PresetBase;
class TVideoProfile;

// What one entry of the output profile box stands for: a video profile (a clone owned by
// the entry) or an audio preset (a scheme owned by the entry).
struct TOutputProfileEntry {
  enum TKind { Video = 0, Audio = 1 };
  TKind Kind = Video;
  AnsiString Caption;
  TOutputCategory Category{};  // the output settings dialog's category it is listed under
  int ImageIndex = -1;
  std::unique_ptr<TVideoProfile> Profile;
  std::unique_ptr<TAudioEncoderScheme> Scheme;
  ~TOutputProfileEntry();
};

// The main window: a borderless form drawn by its form skinner from the main skin, whose
// skin objects act as buttons. It owns the job list, the output profile box's entries
// and the actions, menus and timers that the converter's commands hang on; its controls
// are enabled after the current state (idle, previewing or converting).
class TMainForm : public TForm {
  CLASSLIB_CLASS(TMainForm, TForm)
 public:
  explicit TMainForm(TComponent* owner);
  ~TMainForm() override;

  void FormCreate(TObject* sender);
  void FormDestroy(TObject* sender);
  void FormShortCut(MSG& message, bool& handled);

  // Captions, pictures and layout from the environment, then the profile box.
  void InitFromEnvironment();
  // The enabled and visible state of every control after the current state.
  void UpdateControls();
  void DSFChangeSkinData(TObject* sender);
  // Places the conversion panel's values after their captions.
  void LayOutConvertInfo();
  void DSFMouseUpEvent(const AnsiString& idName, int x, int y, const TRect& objectRect, TMouseButton button);
  // The hint of the control under the pointer takes the message line while the pointer
  // rests there; without one the line tells its notice again.
  void ApplicationHint(TObject* sender);
  // The one-line message under the output folder tells its notice (a batch's progress or
  // end, a profile's fault): at once, and again whenever the pointer leaves a control whose
  // hint took the line. A text too long for its place ends with "..." there, and the
  // line's hint holds it whole, read where the pointer rests.
  void ShowMessageLine(const AnsiString& text);
  // A notice that names a file: where the line is too short, the name gives way first.
  void ShowMessageLine(const TNamedText& text);

  // The job list (in list order, owned); row i of lvFileList shows job i.
  // One job put on the list as it is, its row and the commands brought in step. The
  // program adds jobs only through AddJobs; this stays for the window tests, which put
  // jobs they made themselves (a given clip, profile or state) on the list without the
  // analysis and the output settings dialog, and could not reach the form's private
  // list from where they live.
  void AddJob(std::unique_ptr<TConvertJob> job);
  // The common path of new jobs: sources the system cannot open are refused by name, the
  // analysis probes the others (the unreadable ones go), the output settings dialog gives
  // them their output, and they join the list with the first of them selected. Jobs that
  // do not join the list are deleted. `refused` names sources already left out, each with
  // why (by their real names), for the same notice.
  void AddJobs(std::vector<std::unique_ptr<TConvertJob>> jobs, std::vector<std::wstring> refused = {});
  // The output folder, the source's name without its last extension and the output's
  // extension.
  AnsiString MakeOutputPath(const TConvertJob& job) const;
  // Row count := job count; the rows are drawn again.
  void RefreshJobList();
  // The job at `row` becomes the one chosen row, the list's focus (what Up, Down and the
  // job commands start from) and in view.
  void ChooseJob(int row);
  // Closes or opens the job-only columns, and fits the columns when the number of jobs
  // changed (UpdateControls does it).
  void LayOutJobColumns();
  // Sizes the job list's columns for their texts (Mainfrm_JobList.cpp).
  void FitJobColumns();
  // Whole seconds as "hh:mm:ss " (hours not limited to two digits).
  static AnsiString FormatTime(unsigned seconds);
  // A length as FormatTime gives its whole seconds; one under a second (but more than none)
  // in hundredths, rounded up ("00:00:00.50 "), so that it never reads as none. A length of
  // none is one the source's container does not tell (a Matroska file written to a pipe,
  // a raw H.264 stream): kUnknownLength.
  static AnsiString FormatDuration(double seconds);
  static constexpr const char* kUnknownLength = "Unknown";
  // The texts of a job's row, one per column: a source without video gives its audio's
  // sample rate and channels in place of a frame size.
  std::vector<AnsiString> JobRowTexts(const TConvertJob& job) const;
  // The state a job's row shows: the job the batch is in reads as converting until its run
  // has given the output its name, for "Completed" promises the file.
  std::uint8_t ShownState(const TConvertJob& job) const;
  // The progress the window shows of a job, 0..1: a completed job has let its decoder go,
  // and shows its clip's end reached.
  static double ShownProgress(TConvertJob& job);
  // The index in ImageList of the picture at the start of a job's row: 0, a sheet of film,
  // or 1, a note for a source without video.
  static int JobRowImage(const TConvertJob& job);
  // Paints a progress cell: a green bar over `progress` (0..1) of a framed white box, and
  // beside it, in the canvas's font, the percentage.
  void DrawProgressCell(TCanvas* canvas, const TRect& cell, double progress);
  int JobCount() const { return static_cast<int>(jobs_.size()); }
  TConvertJob* Job(int index) const { return jobs_.at(static_cast<size_t>(index)).get(); }
  void ClearJobs();
  // Jobs of the selected rows, in list order.
  std::vector<TConvertJob*> SelectedJobs();

  // The batch run sets this while it converts.
  bool Converting() const { return converting_; }
  void SetConverting(bool value) { converting_ = value; }
  // The preview's decoder (owned) or null.
  DecoderBase* PreviewDecoder() const { return previewDecoder_.get(); }
  void SetPreviewDecoder(std::unique_ptr<DecoderBase> decoder) { previewDecoder_ = std::move(decoder); }

  // ---- Advanced job settings of the selected job (Mainfrm_Advance.cpp) ----
  // Opens the advanced dialog over the preview of the one selected job, then stops the
  // preview; its frames go to the dialog while it is open.
  void actAdvanceExecute(TObject* sender);
  // Run while the window waits (and before each opening): once there is a job and nothing
  // else is under way, the dialog of the next opening is made and waits hidden, so that a
  // double click has only the job to hand it.
  void actAdvanceUpdate(TObject* sender);
  // The open advanced dialog, or null.
  TAdvanceForm* AdvanceForm() const { return advanceForm_; }
  // The advanced dialog made for the next opening, or null.
  TAdvanceForm* ReadyAdvanceForm() const { return readyAdvanceForm_.get(); }

  // ---- Preview of the selected job, with its clip marks (Mainfrm_Preview.cpp) ----
  // Goes on with a paused or ended preview (from 0 when it stands at its end), or starts
  // one for the selected job. A job that cannot be previewed keeps its state and leaves
  // no decoder.
  void StartPreview();
  // The two steps of starting one: the decoder for the selected job, made but not opened
  // (false when there is none to make, or a preview is there already), then its playing
  // (false when it cannot start, and then nothing of the preview is left).
  bool PreparePreview();
  bool PlayPreview();
  // Stops and frees the decoder, then the frame it delivered; the job gets back the state
  // it had before the preview.
  void StopPreview();
  // Pauses a running preview; asked before its first picture, it pauses on that picture.
  void PausePreview();
  // The job being previewed (not owned) or null.
  TConvertJob* PreviewJob() const { return previewJob_; }
  void actPreviewExecute(TObject* sender);
  void actStopPreviewExecute(TObject* sender);
  void actPausePreviewExecute(TObject* sender);
  void PreviewTimerTimer(TObject* sender);
  void tbPreviewChange(TObject* sender);
  void PreviewImageResize(TObject* sender);
  void actSetStartTimeExecute(TObject* sender);
  void actSetEndTimeExecute(TObject* sender);
  // The frame's part inside the job's crop, stretched over `display` (sized as the job's
  // video) or, with "Fix Aspect Ratio", fitted between black bars; PreviewImage then
  // shows `display`. A crop that leaves nothing of the frame draws nothing.
  void DrawPreviewFrame(const TConvertJob& job, imaging::TBitmap32& frame, imaging::TBitmap32& display);
  // Shows both marks at the job's clip (probing it first when needed) or hides them.
  void ShowClipMarks(TConvertJob& job);
  void UpdateClipShape();
  void UpdateClipHint();
  // The preview decoder's callbacks (on its thread), forwarded to the previewing window.
  static Bool8 MC_CALL OnPreviewFormat(const StreamFormatInfo* info);
  static Bool8 MC_CALL OnPreviewFrame(double start, double end, const void* pixels, std::int32_t reserved);
  static Bool8 MC_CALL OnPreviewEnd();

  int StartMarkLeft() const { return startMarkLeft_; }
  int EndMarkLeft() const { return endMarkLeft_; }

  // The output profile box.
  void FillOutputProfiles();
  void ClearOutputProfiles();
  void ApplyOutputProfile(TObject* sender);
  void cbOutputProfileChange(TObject* sender);
  void ShowJobProfile(TConvertJob* job, bool selected);
  const std::vector<std::unique_ptr<TOutputProfileEntry>>& ProfileEntries() const { return profileEntries_; }

  // Opens a popup menu at a screen point; replaceable where no menu may open.
  std::function<void(TPopupMenu* menu, int x, int y)> PopupMenuAt;

  // Simple actions (the other actions' handlers come with their commands).
  void actHelpExecute(TObject* sender);
  void actWebExecute(TObject* sender);
  void actSupportExecute(TObject* sender);
  void actAboutExecute(TObject* sender);
  void actTransferExecute(TObject* sender);
  void actSelectAllExecute(TObject* sender);
  void Button2Click(TObject* sender);
  void PreviewImageDblClick(TObject* sender);
  void lvFileListDblClick(TObject* sender);
  void lvFileListSelectItem(TObject* sender, TListItem* item, bool selected);
  void lvFileListKeyDown(TObject* sender, WORD& key, TShiftState shift);

  // The job list's view and commands.
  void FileListWindowProc(TMessage& message);
  // Files dropped on the list (the drop handle in WParam) become new jobs.
  void DropFiles(TMessage& message);
  // The list's hint after the row at the list's client point (x, y).
  void ShowRowHint(int x, int y);
  void lvFileListData(TObject* sender, TListItem* item);
  void lvFileListDrawItem(TCustomListView* sender, TListItem* item, TRect rect, TOwnerDrawState state);
  void lvFileListDrawHeaderSection(TCanvas* canvas, TListColumn* column, bool pressed, TRect rect);
  void edtOutputFolderChange(TObject* sender);
  // Every job's output into `folder` (with its separator), keeping its file name; the folder
  // becomes the current one and is remembered.
  void MoveJobsToFolder(const AnsiString& folder);
  // Posted while a batch runs, when something changed the output folder box.
  static constexpr UINT kShowBatchFolderMessage = WM_APP + 42;
  // The box shows the running batch's folder again (its handler is left out).
  void ShowBatchFolder();
  void actAddFilesExecute(TObject* sender);
  // Adding a folder: every file the add-folder dialog finds becomes a job.
  void actAddFolderExecute(TObject* sender);
  void actClearTasksExecute(TObject* sender);
  void actBrowseExecute(TObject* sender);
  void actSettingExecute(TObject* sender);
  void actDeleteExecute(TObject* sender);
  void actUpExecute(TObject* sender);
  void actDownExecute(TObject* sender);
  void actDirectShowModeExecute(TObject* sender);
  void actBuiltInDecoderModeExecute(TObject* sender);
  void actEditTitleInfoExecute(TObject* sender);
  // A test aid: one chosen file queued once for every video profile.
  void actAllProfileExecute(TObject* sender);
  void Button1Click(TObject* sender);

  // The profile editor and the options dialog (Mainfrm_Options.cpp).
  void actEditProfileExecute(TObject* sender);
  void actOptionExecute(TObject* sender);

  // Parts of the window (from the form resource).
  TspFormSkinner* DSF = nullptr;
  TspSkinHint* spSkinHint = nullptr;
  TspPNGImageList* IconImageList = nullptr;
  TImageList* ImageList = nullptr;
  TspSkinPanel* SkinPanelFileList = nullptr;
  TspSkinListView* lvFileList = nullptr;
  TPanel* FileListBackgroundPanel = nullptr;
  TImage* FileListBackgroundImage = nullptr;
  TspSkinEdit* edtOutputFolder = nullptr;
  TFrLabel* lblHintMessage = nullptr;
  TspSkinTrackBar* tbPreview = nullptr;
  TImage* imgStartTime = nullptr;
  TImage* imgEndTime = nullptr;
  TShape* StartEndTimeShape = nullptr;
  TFrPanel* PreviewPanel = nullptr;
  imaging::TImage32* PreviewImage = nullptr;
  TPanel* ConvertInfoPanel = nullptr;
  TspSkinCheckRadioBox* chkPreviewMovie = nullptr;
  TspSkinCheckRadioBox* chkAutoShutdown = nullptr;
  TspSkinComboBoxEx* cbOutputProfile = nullptr;
  TActionList* ActionList = nullptr;
  TAction* actHelp = nullptr;
  TAction* actWeb = nullptr;
  TAction* actSupport = nullptr;
  TAction* actAbout = nullptr;
  TAction* actAddFiles = nullptr;
  TAction* actAddFolder = nullptr;
  TAction* actClearTasks = nullptr;
  TAction* actBrowse = nullptr;
  TAction* actSetting = nullptr;
  TAction* actDelete = nullptr;
  TAction* actSetStartTime = nullptr;
  TAction* actSetEndTime = nullptr;
  TAction* actUp = nullptr;
  TAction* actDown = nullptr;
  TAction* actAdvance = nullptr;
  TAction* actGo = nullptr;
  TAction* actStop = nullptr;
  TAction* actSelectAll = nullptr;
  TAction* actEditTitleInfo = nullptr;
  TAction* actEditProfile = nullptr;
  TAction* actPreview = nullptr;
  TAction* actPausePreview = nullptr;
  TAction* actStopPreview = nullptr;
  TAction* actDirectShowMode = nullptr;
  TAction* actBuiltInDecoderMode = nullptr;
  TAction* actAllProfile = nullptr;
  TAction* actOption = nullptr;
  TAction* actTransfer = nullptr;
  TspSkinPopupMenu* HelpPopupMenu = nullptr;
  TspSkinPopupMenu* FileListPopupMenu = nullptr;
  TspSkinPopupMenu* iPodMenuPopupMenu = nullptr;
  TMenuItem* mnuWeb = nullptr;
  TMenuItem* mnuAbout = nullptr;
  TMenuItem* mnuDecoderMode = nullptr;
  TTimer* PreviewTimer = nullptr;
  TTimer* ConvertInfoTimer = nullptr;
  TTimer* DisplayTimer = nullptr;
  TOpenDialog* OpenDialog = nullptr;
  TSaveDialog* SaveDialog = nullptr;
  TButton* Button1 = nullptr;
  TButton* Button2 = nullptr;

 protected:
  void CreateParams(TCreateParams& params) override;
  // Takes the running job's news (its start, its first progress) posted to the window.
  void WndProc(TMessage& message) override;

 private:
  void PlaceClipMarks();
  void ReadLastSettings();
  void UpdateConvertingControls();
  void UpdateIdleControls();
  void UpdatePreviewControls();
  void SetSkinObjectsEnabled(std::initializer_list<const char*> names, bool enabled);
  void SetSkinObjectEnabled(const char* name, bool enabled);
  void DrawSwitchedSkinObjects();
  // The output folder box refuses every edit by its control's own state (keys, paste, cut,
  // undo), not only by the skin's filtering of keys.
  void LockOutputFolder(bool locked);
  // The message line's caption, `text` cut to its room, and its hint, `text` whole.
  void PutOnMessageLine(const TNamedText& text);
  // A job chosen alone tells its report as the line's notice until the choice moves on
  // to one with nothing to tell (an empty `report`): the notice it replaced comes back.
  void ShowChosenJobReport(const TNamedText& report);
  void SetListHandlers(bool attached);
  void HideClipMarks();
  void OpenLink(const AnsiString& target, int show);
  // The job list's parts.
  void PrepareFileList();
  void AddRowGlyphs();
  std::vector<int> SelectedRows();
  void SetSelectHandler(bool attached);
  void ApplyOutputSettings(TOutputSettingsForm& dialog, TConvertJob& job);
  // Names what the folder search left out and why, in one notice; nothing when nothing.
  void TellLeftOut(const std::vector<std::wstring>& leftOut);
  // Takes the jobs whose source path the system cannot open out of `jobs`, naming each
  // and why in one notice after the lines of `refused`.
  void RefuseUnusableSources(std::vector<std::unique_ptr<TConvertJob>>& jobs, std::vector<std::wstring> refused);
  // The output extension of the job's profile or audio scheme, with its dot.
  static AnsiString OutputExtension(const TConvertJob& job);
  void MoveSelectedJob(int step);
  void ReprobeSelectedJob(int decoderKind);
  void QueueForEveryProfile(bool askForStreams);
  // The profile box's parts.
  int AddFormatIcon(TOutputCategory category);
  void AddProfileItems(TOutputCategory category, int formatCode, int iconIndex);
  void AddPresetItems(TOutputCategory category, const PresetBase& preset, int iconIndex);
  void AddProfileEntry(std::unique_ptr<TOutputProfileEntry> entry);
  void ApplyEntry(const TOutputProfileEntry& entry, TConvertJob& job);
  // The entry the profile box shows, or null.
  const TOutputProfileEntry* ChosenEntry() const;
  int EntryIndexOf(const TConvertJob& job) const;
  // The first entry of that caption, or -1.
  int EntryIndexNamed(const AnsiString& caption) const;
  // The entry of the output settings dialog's last category and its last profile, or -1.
  int RememberedEntryIndex() const;
  void SetProfileIndexQuietly(int index);
  // The preview's parts (Mainfrm_Preview.cpp).
  // Stops and frees the decoder, then the converter and the frame; touches no control.
  void ReleasePreview();
  // The decoder of the job's preview (not started yet) and the bar; false for a source
  // the probe could not read or that is gone.
  bool OpenPreview(TConvertJob& job);
  void ResumePreview();
  void PreviewFormatArrived(const StreamFormatInfo& info);
  void PreviewFrameArrived(const void* pixels);
  void PreviewEnded();
  void CloseColourConverter();
  void ShowPreviewFrame(imaging::TBitmap32& frame);
  void PauseIfAskedBeforeAPicture();
  void SetPreviewBar(int maximum, int value);
  // The skin object of that name; null when the skin lacks it.
  TspActiveSkinObject* SkinObject(const char* name) const;
  bool SkinObjectEnabled(const char* name) const;
  // The left of a mark at part / whole of the way between the marks' ends; `fallback`
  // without a whole.
  int MarkLeft(double part, double whole, int fallback) const;
  void ShowBothMarks();

  std::vector<std::unique_ptr<TConvertJob>> jobs_;
  TWndMethod fileListWindowProc_;
  std::vector<std::unique_ptr<TOutputProfileEntry>> profileEntries_;
  std::unique_ptr<DecoderBase> previewDecoder_;
  TConvertJob* previewJob_ = nullptr;
  // The state the previewed job had before its preview, which it gets back afterwards.
  std::uint8_t previewJobState_ = jsQueued;
  int currentJobIndex_ = 0;
  bool converting_ = false;
  int startMarkLeft_ = 541;
  int endMarkLeft_ = 711;
  // The preview's frames: the converter and the buffer are used by the decoding thread
  // and freed only once the decoder has stopped; the hand-off carries the frame over.
  std::unique_ptr<TFrameHandoff> previewFrames_;
  // The advanced dialog while it is open (Mainfrm_Advance.cpp).
  TAdvanceForm* advanceForm_ = nullptr;
  // The advanced dialog made for the next opening, hidden until then (Mainfrm_Advance.cpp).
  struct TAdvanceFormDeleter {
    void operator()(TAdvanceForm* dialog) const;
  };
  std::unique_ptr<TAdvanceForm, TAdvanceFormDeleter> readyAdvanceForm_;
  std::unique_ptr<TAdvanceForm> TakeReadyAdvanceForm();
  // `playWhenShown`: the prepared preview starts once the dialog is painted.
  void ShowAdvanceForm(TConvertJob& job, bool playWhenShown);
  std::unique_ptr<imaging::TBitmap32> previewDisplay_;
  std::atomic<ColourConversionHandle> previewColour_{0};
  std::vector<std::uint8_t> previewBuffer_;
  int previewWidth_ = 0;
  int previewHeight_ = 0;
  std::atomic<int> previewPixelFormat_{0};  // 0: no frame to show
  // A pause asked for before the first picture: the preview pauses on that picture.
  bool previewPausePending_ = false;
  bool fillingProfiles_ = false;
  // What the message line tells when no hint takes it, and the notice a chosen job's report
  // replaced while that job stays chosen.
  TNamedText messageNotice_;
  std::optional<TNamedText> noticeBeforeChoice_;

  // --- Batch run: the queued jobs converted one after another, the progress panel, the
  // stop prompt, the end step and one conversion frame a progress tick.
 public:
  // Converts every queued job in list order; returns when the batch has ended.
  void actGoExecute(TObject* sender);
  // Pauses the running job and asks whether to stop the batch.
  void actStopExecute(TObject* sender);
  // One progress tick of the running job.
  void ConvertInfoTimerTimer(TObject* sender);
  // Empties the progress panel's texts, the gauge and the message line.
  void ClearProgressTexts();
  void chkPreviewMovieClick(TObject* sender);
  // The running job's frame hook (on the decoding thread; user data: the window).
  static bool ConvertPreviewHook(void* userData, const void* pixels, std::int32_t width, std::int32_t height,
                                 std::int32_t pixelFormat);
  // Hands one frame to the window thread (which converts it); disarms the hook until the
  // next tick. Runs on the decoding thread.
  void ShowConvertFrame(const void* pixels, int width, int height, int pixelFormat);
  // Whether a conversion frame converter is held.
  bool HasConvertFrameConverter();
  // Closing the window during a batch stops it first.
  bool CloseQuery() override;

  TspSkinGauge* Gauge = nullptr;
  TspSkinStdLabel* lblTargetFile = nullptr;
  TspSkinStdLabel* lblTotalTime = nullptr;
  TspSkinStdLabel* lblRemainTime = nullptr;
  TspSkinStdLabel* lblFPS = nullptr;
  TspSkinStdLabel* lblProgressCaption = nullptr;
  TspSkinStdLabel* lblTargetFileCaption = nullptr;
  TspSkinStdLabel* lblTotalTimeCaption = nullptr;
  TspSkinStdLabel* lblRemainTimeCaption = nullptr;
  TspSkinStdLabel* lblFPSCaption = nullptr;

 private:
  struct TColourConverterRelease {
    void operator()(ColourConverter* converter) const { ReleaseColourConverter(converter); }
  };
  using TClock = std::chrono::steady_clock;
  void ConvertJobAt(int index);
  // Every way out of a batch, an exception's too: the window back to its idle state.
  void LeaveBatch(const TNotifyEvent& previewBarChange);
  // The running job's progress hook (on the decoding thread; user data: the window): its
  // first progress of a run asks the window thread for a tick.
  static void JobProgressHook(void* userData, double delivered);
  // A tick for the job of that serial, when it is still the one converting.
  void TakeJobNews(WPARAM serial);
  // Seconds the running job has converted, its stop prompts left out (while one is open the
  // count holds).
  double JobSeconds() const;
  // Seconds the running batch has taken, its stop prompts left out (0 outside a batch).
  double BatchSeconds() const;
  // One run of the job's Convert; what it has to tell is told.
  void RunJob(TConvertJob& job);
  // A failed job's reason or a completed job's note: kept for the batch's end and written
  // to the program's log.
  void TellReport(const TConvertJob& job);
  // Tells in the message line how the batch ended: `completed` jobs of it completed, it was
  // `stopped` or ran to its end, in `secondsUsed`.
  void ShowBatchEnd(int completed, bool stopped, unsigned secondsUsed);
  void UseDefaultFrame();
  bool OutputFolderUsable();
  // Writes the output folder to the settings file.
  void RememberOutputFolder();
  // Pauses the running job and asks with the stop prompt: YES stops the batch (true), NO
  // lets the job go on (false). False when no batch runs.
  bool AskToStopBatch();
  // Outside a batch: true when no job waits to be converted, else whether the person
  // answers YES to dropping them with the window.
  bool AskToDropWaitingJobs();
  // The answer "YES" of the stop prompt: the batch ends, a paused job is queued again.
  void StopBatch();
  // Pauses the running job, then stops the batch as "YES" does.
  void StopRunningBatch();
  // Opens the output folder, or counts down to a shutdown.
  void EndBatch();
  // The session's question (logoff, shutdown): whether the program lets it end.
  bool QueryEndSession();
  // The session goes on after a query was answered (another program refused).
  void SessionGoesOn();
  // The session ends (logoff, shutdown): the running job is stopped and the settings written.
  void EndSession();
  void ArmConvertFrames(TConvertJob& job);
  // Frees the converter and its buffer; the next frame may set them up again.
  void FreeConvertFrameConverter();
  // On the window thread: the frame into the buffer as bottom-up BGRA, setting up the
  // converter for the first frame; null when it cannot be converted (no more frames of the
  // job are then taken).
  const std::uint8_t* ConvertFrameToBgra(const TFrameHandoff::TRawFrame& raw);
  TFrameHandoff& ConvertFrames();
  void ShowConvertedFrame(imaging::TBitmap32& frame);
  // Whether the jobs, their settings or the batch may change now: not while converting, nor
  // while a stopped batch's job is still inside its run (settling its output).
  bool BatchIdle() const { return !converting_ && !jobInRun_; }

  // What failed in this batch ("file: Failed: reason", or "Failed, kept as output name:
  // reason") and what its completed jobs noted ("Completed as output name: note"), in the
  // order of the jobs.
  std::vector<TNamedText> batchFailures_;
  std::vector<TNamedText> batchNotes_;
  // When the running batch started, moved on by the time its stop prompts were open; set
  // from the batch's start until it leaves its converting state (a batch is under way).
  std::optional<TClock::time_point> batchStart_;
  // The running job: when it started (moved on by the time its stop prompts were open),
  // when the open stop prompt paused it (none while it runs), its serial in the posted
  // news, whether its progress was reported, and whether its run has begun (its output's
  // name is then the one it writes).
  TClock::time_point jobStart_{};
  std::optional<TClock::time_point> jobPausedAt_;
  std::atomic<WPARAM> jobSerial_{0};
  std::atomic<bool> jobProgressTold_{false};
  bool jobRunBegun_ = false;
  // Whether a job's Convert is on the stack.
  bool jobInRun_ = false;
  std::uint32_t lastFrameCount_ = 0;
  bool closingDuringBatch_ = false;
  // The session went on while the batch stopped for it was still unwinding: the batch
  // clears closingDuringBatch_ once it has ended.
  bool sessionGoesOn_ = false;
  // A close came while the stop prompt was open: YES to it closes the window.
  bool closeAwaitsAnswer_ = false;
  // The output folder box's text as the running batch started: the box shows it until the
  // batch ends, whatever reaches the box meanwhile.
  AnsiString batchFolderText_;
  int fittedJobCount_ = -1;
  std::unique_ptr<TFrameHandoff> convertFrames_;
  // The converter and its buffer: used on the window thread only.
  std::unique_ptr<ColourConverter, TColourConverterRelease> convertFrameConverter_;
  std::vector<std::uint8_t> convertFrameBuffer_;
  TFrameHandoff::TRawFrame convertFrameKind_;  // the size and format it was set up for (no bytes)
  // Guards whether a frame is wanted between the decoding and the window thread.
  std::mutex convertFrameLock_;
  bool convertFramesWanted_ = false;
  // The running job's frames could not be converted: none is taken until the next job.
  std::atomic<bool> convertFramesFailed_{false};
  // The skin objects switched since they were last drawn, each with its state before.
  struct TSwitchedSkinObject {
    TspActiveSkinObject* Object;
    bool WasEnabled;
  };
  std::vector<TSwitchedSkinObject> switchedSkinObjects_;
};

// The application's main form, from start-up until it is destroyed.
extern TMainForm* MainForm;

// Registers the main window's form class for its form resource.
void RegisterMainForm();
// Registers the batch run's handlers and controls of the main window.
void RegisterMainFormBatch();
