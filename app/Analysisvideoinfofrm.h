#pragma once
#include <atomic>
#include <memory>
#include <vector>

#include "classlib/windowing/Forms.h"
#include "app/Analysisworkers.h"
#include "app/Namedtext.h"
#include "app/Sourcefault.h"
#include "engine/Quorinvccommon.h"
#include "engine/Convertjob.h"
#include "framed/FrLabel.h"
#include "skin/boxes/Skinboxes_ListBox.h"
#include "skin/controls/Skinctrls_Button.h"
#include "skin/controls/Skinctrls_CheckRadio.h"
#include "skin/controls/Skinctrls_Gauge.h"
#include "skin/form/Formskinner.h"

// The first step of adding jobs: once the dialog shows, the new jobs' sources are probed on
// worker threads (TAnalysisWorkers) while the dialog serves its messages, and their results
// are taken in the jobs' order as they come: it lists the files that can be read, those
// that cannot (each with why: empty, cut short, no media, named as a device, a format no
// decoder reads) and those that do not exist (a name typed into the file dialog), and
// deletes the jobs of all but the readable ones from the list it was given, which keeps its
// order. Cancel and the close box stop at once: what was taken stays, the jobs not reached
// stay unprobed. A line too long for its list ends with "..." (the reason whole while it
// fits). When every file could be read and the auto-close box is ticked it closes by
// itself; else its Cancel button turns into "Close". The refused files' reasons are the
// analysis's one notice.
class TAnalysisVideoInfoForm : public TForm {
  CLASSLIB_CLASS(TAnalysisVideoInfoForm, TForm)
 public:
  using TJobs = std::vector<std::unique_ptr<TConvertJob>>;

  // `jobs` must outlive the dialog; `workers` probe side by side.
  TAnalysisVideoInfoForm(TComponent* owner, TJobs& jobs, int workers = TAnalysisWorkers::DefaultCount());
  ~TAnalysisVideoInfoForm() override;

  void FormShow(TObject* sender);
  void FormClose(TObject* sender, TCloseAction& action);
  void btnCancelClick(TObject* sender);
  void FormKeyPress(TObject* sender, char& key);

  bool Finished() const { return finished_; }
  // True when a file left out is of a format no decoder here reads.
  bool LeftOutForNoDecoder() const { return leftOutForNoDecoder_; }

  TspFormSkinner* DSF = nullptr;
  TFrLabel* lblFileName = nullptr;
  TFrLabel* lblProgress = nullptr;
  TspSkinGauge* Gauge = nullptr;
  TFrLabel* lblPercent = nullptr;
  TspSkinListBox* lbSupported = nullptr;
  TFrLabel* lblSupportedNum = nullptr;
  TspSkinListBox* lbNotSupported = nullptr;
  TFrLabel* lblNotSupportedNum = nullptr;
  TspSkinListBox* lbMissing = nullptr;
  TFrLabel* lblMissingNum = nullptr;
  TFrURLLabel* lblDownloadCodecInfo = nullptr;
  TspSkinCheckRadioBox* chkAutoClose = nullptr;
  TspSkinButton* btnCancel = nullptr;

 protected:
  void CreateParams(TCreateParams& params) override;
  void WndProc(TMessage& message) override;

 private:
  // Posted by a worker when results wait (once until they are taken).
  static constexpr UINT kResultsMessage = WM_APP + 17;
  // The timer that takes results once the take interval since the last taking has passed.
  static constexpr UINT_PTR kTakeTimer = 1;
  static constexpr DWORD kTakeIntervalMs = 50;

  void ScheduleTaking();
  // Takes the results that are there in the jobs' order and shows them.
  void TakeResults();
  // The result of the next job (at `kept_` in the list).
  void TakeResult(const TSourceAnalysis& result);
  // Lists the source of the job at `index` with what is wrong with it, and deletes the job.
  void LeaveOut(size_t index, const TSourceVerdict& verdict);
  void ShowProgress();
  void Finish();
  void StopWork();
  // The lists' lines, each drawn cut to its list's width.
  void List(TspSkinListBox* list, std::vector<TNamedText>& lines, const TNamedText& line);
  void DrawLine(const std::vector<TNamedText>& lines, TCanvas* canvas, int index, const TRect& rect);
  void lbSupportedDrawItem(TCanvas* canvas, int index, int, int, TRect rect, TOwnerDrawState);
  void lbNotSupportedDrawItem(TCanvas* canvas, int index, int, int, TRect rect, TOwnerDrawState);
  void lbMissingDrawItem(TCanvas* canvas, int index, int, int, TRect rect, TOwnerDrawState);

  TJobs& jobs_;
  int startCount_;
  int workerCount_;
  int analysed_ = 0;  // results taken, in the jobs' order
  size_t kept_ = 0;   // where the next job is in the list (those left out are gone)
  bool taking_ = false;
  bool takeTimerSet_ = false;
  DWORD lastTaken_ = 0;
  AnsiString lastSource_;  // the last source taken, shown as the file in hand
  bool cancelled_ = false;
  bool finished_ = false;
  bool leftOutForNoDecoder_ = false;
  std::vector<TNamedText> supportedLines_, notSupportedLines_, missingLines_;
  std::unique_ptr<MyCursor> probingCursor_;
  std::atomic<bool> resultsPosted_{false};
  // Last: stopped before what its announcements reach goes.
  std::unique_ptr<TAnalysisWorkers> workers_;
};

// Registers the dialog's form class for its form resource.
void RegisterAnalysisVideoInfoForm();
