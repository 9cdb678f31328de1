#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "app/Clipmark.h"
#include "app/Outputsettingsfrm.h"
#include "classlib/stdctrls/FileDialogs.h"
#include "classlib/stdctrls/Image.h"
#include "classlib/stdctrls/Shape.h"
#include "classlib/windowing/Forms.h"
#include "classlib/windowing/Timer.h"
#include "engine/Audioencoderscheme.h"
#include "engine/Convertjob.h"
#include "engine/Decderwarpper.h"
#include "framed/FrEdit.h"
#include "framed/FrPanel.h"
#include "framed/FrSplit.h"
#include "imaging/Bitmap32.h"
#include "imaging/Bitmap32_Image.h"
#include "skin/boxes/Skinboxes_ComboBox.h"
#include "skin/controls/Skinctrls_Button.h"
#include "skin/controls/Skinctrls_CheckRadio.h"
#include "skin/controls/Skinctrls_Notebook.h"
#include "skin/controls/Skinctrls_SkinEdit.h"
#include "skin/controls/Skinctrls_SpinEdit.h"
#include "skin/controls/Skinctrls_StdLabel.h"
#include "skin/controls/Skinctrls_TrackBar.h"
#include "skin/form/Formskinner.h"
#include "skin/shell/Skintabs.h"

// One job edited in depth: its clip range, crop margins, aspect ratio, streams, output
// profile or audio preset (the output settings dialog embedded as a page), output name,
// and a text report of it all on the "Detail" page.
//
// The job and the preview decoder belong to the opener; the decoder may be null (no
// preview could start), and then nothing here drives one. OK writes the dialog into the
// job, unless its aspect text is no ratio, its output name no file can have
// (OutputNameProblem) or one with no drive or share (NoDriveProblem: it would be taken
// against the moving current folder), or its output name's extension another kind's outputs'
// (OutputKindProblem): a message tells which, and the dialog stays open. Cancel, Esc and
// closing leave the job as it was, its profile or scheme included (the embedded page
// replaces them while the dialog is open, so the ones of the opening are kept and put
// back).
class TAdvanceForm : public TForm {
  CLASSLIB_CLASS(TAdvanceForm, TForm)
 public:
  static constexpr int kDetailWidth = 705;
  static constexpr int kDetailHeight = 690;
  // The narrowest width the content allows (see PageControlChange).
  int MinimumWidth() const;

  // The dialog is made without a job (its form, controls and window, the dearest part of
  // its opening), so that it can be made before it is wanted and wait hidden; Open then
  // gives it its one job.
  explicit TAdvanceForm(TComponent* owner);
  ~TAdvanceForm() override;

  // Takes the job and the preview decoder (null for none), once, before the dialog is
  // shown: every control starts from the job and the remembered size, on the Edit page.
  void Open(DecoderBase* decoder, TConvertJob* job);

  // A preview frame from the opener, on the window thread: kept and drawn while the Edit
  // page shows, ignored on the other pages.
  void ShowFrame(imaging::TBitmap32& frame);
  // `play` starts the opener's decoder; it runs once the dialog is shown and painted, so
  // that no decoding holds up the window and the clip plays from its start in sight.
  // When it answers false (the preview could not start, its decoder is gone) the dialog
  // goes on without a decoder. Called before the dialog is shown.
  void PlayOnceShown(std::function<bool()> play);
  // Whole seconds as "hh:mm:ss " (the blank belongs to the text).
  static AnsiString FormatTime(unsigned seconds);
  // The clip's start, end and length as its labels and hints show them, each at its
  // nearest whole second: the marks' own times, which the output's clip takes as they are.
  struct TClipTimeTexts {
    AnsiString Start, End, Length;
  };
  static TClipTimeTexts ClipTimeTexts(double start, double end);

  // ---- the timeline (Advancesettingsfrm_Timeline.cpp)
  // The start, end and clip length labels, and the same three times as the marks' hint.
  void UpdateTimeLabels();
  void UpdateRangeHints();
  // The marks at StartTime and EndTime along the track, then the range bar between them.
  void UpdateMarks();
  void UpdateRangeBar();
  void TrackBarPanelResize(TObject* sender);
  void PreviewTimerTimer(TObject* sender);
  void tbPreviewChange(TObject* sender);
  void btnPlayPauseClick(TObject* sender);
  void imgStartTimeMouseDown(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);
  void imgStartTimeMouseUp(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);
  void imgStartTimeMouseMove(TObject* sender, TShiftState shift, int x, int y);
  void imgEndTimeMouseMove(TObject* sender, TShiftState shift, int x, int y);
  // A focused mark: Left and Right move it a second (at least a pixel), Home and End as
  // far as it goes; the bar and the decoder follow as for a drag.
  void imgStartTimeKeyDown(TObject* sender, WORD& key, TShiftState shift);
  // The focused bar: Left and Right move it a second, Home and End to the clip's ends.
  void tbPreviewKeyDown(TObject* sender, WORD& key, TShiftState shift);

  // ---- the picture and the crop (Advancesettingsfrm_Picture.cpp)
  // One radio box per preview mode of the environment, after the output movie's, each a
  // tab stop named rbPreviewMode1, 2, ... (after the movie boxes in the tab order).
  void CreatePreviewModeButtons();
  // Sets the four crop margins to the borders of the cached frame that keep the colour of
  // its top left pixel.
  void AutoCrop();
  // `text` in black outlined in white, at x, y of `bitmap`.
  static void DrawOutlinedText(imaging::TBitmap32& bitmap, int x, int y, const AnsiString& text);
  void edtCropLeftChange(TObject* sender);
  void PreviewImageResize(TObject* sender);
  void chkFixAspectRatioClick(TObject* sender);
  void chkSourceMovieClick(TObject* sender);
  void btnAutoCropClick(TObject* sender);
  void btnResetClick(TObject* sender);
  void PreviewImageMouseDown(TObject* sender, TMouseButton button, TShiftState shift, int x, int y,
                             imaging::TCustomLayer* layer);
  void PreviewImageMouseMove(TObject* sender, TShiftState shift, int x, int y, imaging::TCustomLayer* layer);
  void PreviewImageMouseUp(TObject* sender, TMouseButton button, TShiftState shift, int x, int y,
                           imaging::TCustomLayer* layer);
  const std::vector<TspSkinCheckRadioBox*>& PreviewModeButtons() const { return previewModeButtons_; }
  // The Detail page's text, written into DetailMemo.
  void BuildReport();
  // Whether cbAspectRatio's text is "auto" or a ratio above 0.
  bool IsAspectRatioValid() const;
  // Makes the job's profile or scheme the embedded page's current choice.
  void ApplyOutputSettings();
  // edtName's extension and the dialog's height after the job's profile or scheme.
  void UpdateOutputName();

  // Handlers of the form resource.
  void FormCreate(TObject* sender);
  void FormDestroy(TObject* sender);
  void FormResize(TObject* sender);
  void FormKeyPress(TObject* sender, char& key);
  void PageControlChange(TObject* sender);
  void PageControlChanging(TObject* sender, bool& allow);
  void btnOkClick(TObject* sender);
  void btnBrowseClick(TObject* sender);
  void cbVideoStreamChange(TObject* sender);
  void cbAudioStreamChange(TObject* sender);
  void chkSpecifyAspectRatioClick(TObject* sender);
  // Installed on the embedded dialog's category boxes and its Custom button.
  void CategoryClickHook(TObject* sender);
  void CustomClickHook(TObject* sender);

  // The embedded output settings dialog, made on first use (its page, or a caller).
  TOutputSettingsForm* OutputSettings();
  const imaging::TBitmap32* FrameCache() const { return frameCache_.get(); }
  int RememberedWidth = 0;
  int RememberedHeight = 0;
  double StartTime = 0.0;
  double EndTime = 0.0;
  int TrackLeft = 64;
  int TrackRight = 0;

  TspFormSkinner* FormSkinner = nullptr;
  TspSkinPageControl* PageControl = nullptr;
  TspSkinTabSheet* tbVisualAdjust = nullptr;
  TspSkinTabSheet* tsOutputSettings = nullptr;
  TspSkinTabSheet* tbDetail = nullptr;
  TFrPanel* PreviewModePanel = nullptr;
  TspSkinCheckRadioBox* chkSourceMovie = nullptr;
  TspSkinCheckRadioBox* chkOutputMovie = nullptr;
  TFrPanel* FrPanel = nullptr;
  imaging::TImage32* PreviewImage = nullptr;
  TFrSizePanel* FrSizePanel1 = nullptr;
  TspSkinNotebook* spSkinNotebook = nullptr;
  TspSkinSpinEdit* edtCropLeft = nullptr;
  TspSkinSpinEdit* edtCropRight = nullptr;
  TspSkinSpinEdit* edtCropTop = nullptr;
  TspSkinSpinEdit* edtCropBottom = nullptr;
  TspSkinButton* btnAutoCrop = nullptr;
  TspSkinButton* btnReset = nullptr;
  TspSkinCheckRadioBox* chkFixAspectRatio = nullptr;
  TspSkinCheckRadioBox* chkSpecifyAspectRatio = nullptr;
  TspSkinComboBox* cbAspectRatio = nullptr;
  TspSkinComboBox* cbVideoStream = nullptr;
  TspSkinComboBox* cbAudioStream = nullptr;
  TFrPanel* FrPanel1 = nullptr;
  TFrPanel* TrackBarPanel = nullptr;
  TspSkinButton* btnPlayPause = nullptr;
  TspSkinTrackBar* tbPreview = nullptr;
  TClipMark* imgStartTime = nullptr;
  TClipMark* imgEndTime = nullptr;
  TShape* StartEndTimeShape = nullptr;
  TspSkinStdLabel* lblStartTime = nullptr;
  TspSkinStdLabel* lblEndTime = nullptr;
  TspSkinStdLabel* lblClipLenght = nullptr;
  TspSkinStdLabel* lblCurrentTime = nullptr;
  TFrPanel* FrPanel2 = nullptr;
  TspSkinEdit* edtName = nullptr;
  TspSkinButton* btnBrowse = nullptr;
  TFrMemo* DetailMemo = nullptr;
  TFrPanel* BtnPanel = nullptr;
  TspSkinButton* btnOk = nullptr;
  TspSkinButton* btnCancel = nullptr;
  TTimer* PreviewTimer = nullptr;
  TSaveDialog* SaveDialog = nullptr;

 protected:
  void CreateParams(TCreateParams& params) override;
  void WndProc(TMessage& message) override;

 private:
  int designClientWidth_ = 0;
  // The steps of construction.
  void ReadRememberedSize();
  void TakeJob();
  void FillStreamLists();
  void EmbedOutputSettings();
  void HookOutputSettings();
  // The embedded dialog's category and profile or preset become the job's.
  void TakeEmbeddedChoice();
  void FlowAspectNote();
  void ShowAspectText();

  // Holds the pages' drawing until a change of page is done, then draws the dialog once.
  void HoldPageDrawing();
  void ReleasePageDrawing();
  class TPageDrawingRelease {
   public:
    explicit TPageDrawingRelease(TAdvanceForm* form) : form_(form) {}
    ~TPageDrawingRelease() { form_->ReleasePageDrawing(); }
    TPageDrawingRelease(const TPageDrawingRelease&) = delete;
    TPageDrawingRelease& operator=(const TPageDrawingRelease&) = delete;

   private:
    TAdvanceForm* form_;
  };
  bool pageDrawingHeld_ = false;
  // A change of page is asked for and made within one message to the tabs (a click, a
  // key): drawing held during that message is on again when the message is done, whether
  // a change followed or not (refused, or failed on the way).
  void PageControlWindowProc(TMessage& message);
  TWndMethod pageControlWindowProc_;
  // The Edit page is left for another one.
  void LeaveEditPage();
  void SetSizeable(bool sizeable, int minWidth, int minHeight);
  // The size of the "Edit" and "Detail" pages: the remembered one, at least the minimum.
  TPoint EditPageSize() const;
  // Replaces edtName's extension and sets the dialog's height below the embedded page.
  void ShowOutputKind(const AnsiString& extension, int height);
  // The track's length in pixels and the probe's duration; a mark moves only when both
  // are above 0.
  int TrackSpan() const { return TrackRight - TrackLeft; }
  double Duration() const;
  bool TimelineMovable() const;
  // The mark's left for a time, and the time at a mark's left.
  int MarkLeftAt(double seconds) const;
  double TimeAtMark(int left) const;
  // A dragged mark's left under the pointer at x within it (in the track panel).
  int DraggedMarkLeft(TClipMark* mark, int x) const;
  // Sets the start (end) time, kept on the track and a second before the end (after the
  // start), and moves its mark there.
  void MoveStartTime(double seconds);
  void MoveEndTime(double seconds);
  // The bar and the decoder go to the time a mark was moved to; marks and texts follow.
  void MarkMoved(double seconds);
  // The decoder goes to `seconds` and shows the picture there, also after playing to its end.
  void SeekPicture(double seconds);
  // The decoder's position (0 without one).
  double DecoderPosition() const;

  // Draws the cached frame in the chosen view, with its texts.
  void RedrawFrame();
  // The source view and the output view; each answers the size it shows.
  SIZE DrawSourceView(imaging::TBitmap32& view);
  SIZE DrawOutputView(imaging::TBitmap32& view);
  // The cropped cache at the profile's output size, stretched or letterboxed; null when
  // the crop leaves nothing.
  std::unique_ptr<imaging::TBitmap32> OutputFrame();
  void DrawViewTexts(imaging::TBitmap32& view, SIZE shown);
  // The preview mode whose radio box is checked, or -1.
  int CheckedPreviewMode() const;
  // The crop margins as whole numbers.
  int CropLeft() const;
  int CropRight() const;
  int CropTop() const;
  int CropBottom() const;
  // Sets the four margins without running their change handlers.
  void SetCropQuietly(int left, int right, int top, int bottom);
  // The cached frame's rectangle on the picture (ShrunkToFitRect), and whether the mouse
  // crops now.
  imaging::TRect FrameOnPicture() const;
  bool MouseCrops() const;
  // The frame's pixel under x, y of the picture, the frame `shown` there (kept on the
  // frame), and the crop's rectangle on the picture: the fit maps both ways.
  TPoint FramePointAt(const imaging::TRect& shown, int x, int y) const;
  imaging::TRect CropOnPicture(const imaging::TRect& shown) const;
  // The crop of the rectangle from the press to x, y.
  void CropToDrag(const imaging::TRect& shown, int x, int y);
  // After a crop by the mouse: a playing preview redraws with its next frame.
  void RedrawUnlessPlaying();

  // Tells `problem` of the output name (OK) and answers true; false when it is empty.
  bool RefusesOutputName(const AnsiString& name, const AnsiString& problem);
  // Writes the dialog into the job (OK).
  void WriteJob();
  // The profile or scheme of the opening back into the job (every close but OK).
  void RestoreEncoderSettings();
  bool EditPageShown() const;

  TConvertJob* job_ = nullptr;
  DecoderBase* decoder_ = nullptr;
  std::unique_ptr<TOutputSettingsForm> outputSettings_;
  std::unique_ptr<imaging::TBitmap32> frameCache_;
  std::vector<TspSkinCheckRadioBox*> previewModeButtons_;
  // The mark being dragged and where it was grabbed, in pixels from its left.
  TClipMark* draggedMark_ = nullptr;
  int markGrab_ = 0;
  bool cropDragging_ = false;
  // Where the crop's drag was pressed, in the frame's pixels.
  TPoint cropAnchor_{};
  TNotifyEvent savedCategoryClick_;
  TNotifyEvent savedCustomClick_;
  std::unique_ptr<TVideoProfile> openingProfile_;
  std::unique_ptr<TAudioEncoderScheme> openingScheme_;
  bool resizing_ = false;
  std::function<bool()> playOnceShown_;
  void PlayShown();
};

// Registers the dialog's form class for its form resource.
void RegisterAdvanceForm();
