#include "app/Analysisvideoinfofrm.h"

#include "app/Dropshadow.h"
#include "app/Labelroom.h"
#include "app/Lastsettings.h"
#include "app/Sourcefault.h"
#include "classlib/formres/FormResource.h"
#include "classlib/formres/PropertyBinders.h"
#include "classlib/runtime/Exceptions.h"
#include "classlib/runtime/FileUtils.h"
#include "classlib/runtime/SysUtils.h"
#include "classlib/windowing/Application.h"
#include "engine/Quorinvccommon.h"
#include "engine/Quorinvcenvloader.h"

namespace {

constexpr int kProbingCursor = -19;

AnsiString FilesText(int count) { return IntToStr(count) + " files"; }

}  // namespace

TAnalysisVideoInfoForm::TAnalysisVideoInfoForm(TComponent* owner, TJobs& jobs)
    : TForm(owner), jobs_(jobs), startCount_(static_cast<int>(jobs.size())) {
  ReadFormResource(this, StaticClass());
  Gauge->SetMaxValue(startCount_);
  Gauge->SetValue(0);
  chkAutoClose->SetChecked(ReadSetting(lastsettings::AutoCloseAnalysisForm) != 0);
  lblDownloadCodecInfo->SetURL(EnvLoader.CodecDownloadURL);
}

void TAnalysisVideoInfoForm::CreateParams(TCreateParams& params) {
  TForm::CreateParams(params);
  AddDropShadow(params);
}

// The analysis runs in the timer's first tick, once the dialog is on the screen.
void TAnalysisVideoInfoForm::FormShow(TObject*) { Timer->SetEnabled(true); }

void TAnalysisVideoInfoForm::TimerTimer(TObject*) {
  Timer->SetEnabled(false);
  Analyse();
}

void TAnalysisVideoInfoForm::Analyse() {
  int handled = 0;
  size_t index = 0;
  // A dialog closed meanwhile (its close box) stops after the file in hand, as Cancel does.
  while (index < jobs_.size() && !cancelled_ && ModalResult() == mrNone) {
    ++handled;
    lblProgress->SetCaption(IntToStr(handled) + " / " + IntToStr(startCount_));
    ShowCutToRoom(lblFileName, jobs_[index]->Reader.GetFileName());
    Application->ProcessMessages();
    if (ProbeJob(index)) ++index;
    Gauge->SetValue(Gauge->Value() + 1);
    Application->ProcessMessages();
  }
  Finish();
}

bool TAnalysisVideoInfoForm::ProbeJob(size_t index) {
  TConvertJob& job = *jobs_[index];
  const AnsiString source = job.Reader.GetFileName();
  if (const TSourceVerdict fault = SourceOpenFault(source); fault.Fault != TSourceFault::None) {
    LeaveOut(index, fault);
    return false;
  }
  {
    MyCursor probing(kProbingCursor);
    job.Probe();
  }
  Application->ProcessMessages();
  if (job.Reader.IsValid()) {
    lbSupported->Items()->Add(source);
    lblSupportedNum->SetCaption(FilesText(lbSupported->Items()->Count()));
    job.Probed = true;
    return true;
  }
  LeaveOut(index, SourceContentFault(source));
  return false;
}

// A missing file is listed by its name among the files that do not exist; any other by why,
// then its name, among those that cannot be read. Only a format no decoder reads offers
// the codec download.
void TAnalysisVideoInfoForm::LeaveOut(size_t index, const TSourceVerdict& verdict) {
  const AnsiString source = jobs_[index]->Reader.GetFileName();
  if (verdict.Fault == TSourceFault::Missing) {
    lbMissing->Items()->Add(source);
    lblMissingNum->SetCaption(FilesText(lbMissing->Items()->Count()));
  } else {
    lbNotSupported->Items()->Add(verdict.Why + ": " + source);
    lblNotSupportedNum->SetCaption(FilesText(lbNotSupported->Items()->Count()));
  }
  if (verdict.Fault == TSourceFault::NoDecoder) {
    leftOutForNoDecoder_ = true;
    lblDownloadCodecInfo->SetVisible(true);
  }
  jobs_.erase(jobs_.begin() + static_cast<std::ptrdiff_t>(index));
}

void TAnalysisVideoInfoForm::Finish() {
  const bool allRead = lbNotSupported->Items()->Count() == 0 && lbMissing->Items()->Count() == 0;
  if (chkAutoClose->Checked() && allRead) Close();
  btnCancel->SetCaption("Close");
  finished_ = true;
}

bool TAnalysisVideoInfoForm::LeftOutUnsupported() const { return lbNotSupported->Items()->Count() > 0; }

void TAnalysisVideoInfoForm::btnCancelClick(TObject*) {
  if (finished_) {
    Close();
  } else {
    cancelled_ = true;
  }
}

void TAnalysisVideoInfoForm::FormKeyPress(TObject* sender, char& key) {
  if (key == VK_ESCAPE) btnCancelClick(sender);
}

void TAnalysisVideoInfoForm::FormClose(TObject*, TCloseAction&) {
  WriteSetting(lastsettings::AutoCloseAnalysisForm, chkAutoClose->Checked() ? 1 : 0);
}

void RegisterAnalysisVideoInfoForm() {
  using A = TAnalysisVideoInfoForm;
  RegisterFormClass(
      A::StaticClass(),
      {Handler("FormShow", &A::FormShow), Handler("FormClose", &A::FormClose), Handler("TimerTimer", &A::TimerTimer),
       Handler("btnCancelClick", &A::btnCancelClick), Handler("FormKeyPress", &A::FormKeyPress)},
      {Field("DSF", &A::DSF), Field("lblFileName", &A::lblFileName), Field("lblProgress", &A::lblProgress),
       Field("Gauge", &A::Gauge), Field("lbSupported", &A::lbSupported), Field("lblSupportedNum", &A::lblSupportedNum),
       Field("lbNotSupported", &A::lbNotSupported), Field("lblNotSupportedNum", &A::lblNotSupportedNum),
       Field("lbMissing", &A::lbMissing), Field("lblMissingNum", &A::lblMissingNum),
       Field("lblDownloadCodecInfo", &A::lblDownloadCodecInfo), Field("chkAutoClose", &A::chkAutoClose),
       Field("btnCancel", &A::btnCancel), Field("Timer", &A::Timer)});
}
