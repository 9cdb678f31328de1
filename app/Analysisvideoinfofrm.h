#pragma once
#include <memory>
#include <vector>

#include "classlib/windowing/Forms.h"
#include "classlib/windowing/Timer.h"
#include "app/Sourcefault.h"
#include "engine/Convertjob.h"
#include "framed/FrLabel.h"
#include "skin/boxes/Skinboxes_ListBox.h"
#include "skin/controls/Skinctrls_Button.h"
#include "skin/controls/Skinctrls_CheckRadio.h"
#include "skin/controls/Skinctrls_Gauge.h"
#include "skin/form/Formskinner.h"

// The first step of adding jobs: probes each new job in turn once the dialog shows,
// lists the files that can be read, those that cannot (each with why: empty, cut short, no
// media, named as a device, a format no decoder reads) and those that do not exist (a name
// typed into the file dialog), and deletes the jobs of all but the readable ones from the
// list it was given. Cancel stops after the file in hand and
// leaves the jobs not reached unprobed. When every file could be read and the auto-close
// box is ticked it closes by itself; else its Cancel button turns into "Close".
class TAnalysisVideoInfoForm : public TForm {
  CLASSLIB_CLASS(TAnalysisVideoInfoForm, TForm)
 public:
  using TJobs = std::vector<std::unique_ptr<TConvertJob>>;

  // `jobs` must outlive the dialog.
  TAnalysisVideoInfoForm(TComponent* owner, TJobs& jobs);

  void FormShow(TObject* sender);
  void FormClose(TObject* sender, TCloseAction& action);
  void TimerTimer(TObject* sender);
  void btnCancelClick(TObject* sender);
  void FormKeyPress(TObject* sender, char& key);

  bool Finished() const { return finished_; }
  // True when a file that exists was left out (it cannot be read, each told with why).
  bool LeftOutUnsupported() const;
  // True when one of them is of a format no decoder here reads.
  bool LeftOutForNoDecoder() const { return leftOutForNoDecoder_; }

  TspFormSkinner* DSF = nullptr;
  TFrLabel* lblFileName = nullptr;
  TFrLabel* lblProgress = nullptr;
  TspSkinGauge* Gauge = nullptr;
  TspSkinListBox* lbSupported = nullptr;
  TFrLabel* lblSupportedNum = nullptr;
  TspSkinListBox* lbNotSupported = nullptr;
  TFrLabel* lblNotSupportedNum = nullptr;
  TspSkinListBox* lbMissing = nullptr;
  TFrLabel* lblMissingNum = nullptr;
  TFrURLLabel* lblDownloadCodecInfo = nullptr;
  TspSkinCheckRadioBox* chkAutoClose = nullptr;
  TspSkinButton* btnCancel = nullptr;
  TTimer* Timer = nullptr;

 protected:
  void CreateParams(TCreateParams& params) override;

 private:
  void Analyse();
  // Probes the job at `index`; false when its file does not exist or could not be read,
  // and the job was deleted.
  bool ProbeJob(size_t index);
  // Lists the source of the job at `index` with what is wrong with it, and deletes the job.
  void LeaveOut(size_t index, const TSourceVerdict& verdict);
  void Finish();

  TJobs& jobs_;
  int startCount_;
  bool cancelled_ = false;
  bool finished_ = false;
  bool leftOutForNoDecoder_ = false;
};

// Registers the dialog's form class for its form resource.
void RegisterAnalysisVideoInfoForm();
