#include "app/Analysisvideoinfofrm.h"

#include "app/Dropshadow.h"
#include "app/Labelroom.h"
#include "app/Lastsettings.h"
#include "app/Sourcefault.h"
#include "classlib/formres/FormResource.h"
#include "classlib/formres/PropertyBinders.h"
#include "classlib/runtime/FlagScope.h"
#include "classlib/runtime/Exceptions.h"
#include "classlib/runtime/FileUtils.h"
#include "classlib/runtime/SysUtils.h"
#include "classlib/runtime/UpdateScope.h"
#include "classlib/windowing/Application.h"
#include "engine/Quorinvccommon.h"
#include "engine/Quorinvcenvloader.h"
#include "skin/data/Sputils_Text.h"

namespace {

constexpr int kProbingCursor = -19;
// Room the list keeps left of an item's text (its drawing starts 2 pixels in) and right of it.
constexpr int kItemMargin = 4;

AnsiString FilesText(int count) { return IntToStr(count) + (count == 1 ? " file" : " files"); }

}  // namespace

TAnalysisVideoInfoForm::TAnalysisVideoInfoForm(TComponent* owner, TJobs& jobs, int workers)
    : TForm(owner), jobs_(jobs), startCount_(static_cast<int>(jobs.size())), workerCount_(workers) {
  ReadFormResource(this, StaticClass());
  Gauge->SetMaxValue(startCount_);
  Gauge->SetValue(0);
  chkAutoClose->SetChecked(ReadSetting(lastsettings::AutoCloseAnalysisForm) != 0);
  lblDownloadCodecInfo->SetURL(EnvLoader.CodecDownloadURL);
  lbSupported->OnDrawItem = TspDrawSkinItemEvent(this, &TAnalysisVideoInfoForm::lbSupportedDrawItem);
  lbNotSupported->OnDrawItem = TspDrawSkinItemEvent(this, &TAnalysisVideoInfoForm::lbNotSupportedDrawItem);
  lbMissing->OnDrawItem = TspDrawSkinItemEvent(this, &TAnalysisVideoInfoForm::lbMissingDrawItem);
}

TAnalysisVideoInfoForm::~TAnalysisVideoInfoForm() { StopWork(); }

void TAnalysisVideoInfoForm::CreateParams(TCreateParams& params) {
  TForm::CreateParams(params);
  AddDropShadow(params);
}

// The workers start once the dialog is on the screen; their results come as messages.
void TAnalysisVideoInfoForm::FormShow(TObject*) {
  if (workers_ != nullptr || finished_) return;
  if (startCount_ == 0) {
    Finish();
    return;
  }
  probingCursor_ = std::make_unique<MyCursor>(kProbingCursor);
  std::vector<AnsiString> sources;
  for (const std::unique_ptr<TConvertJob>& job : jobs_) sources.push_back(job->Reader.GetFileName());
  const HWND window = Handle();
  workers_ = std::make_unique<TAnalysisWorkers>(sources, workerCount_, [this, window] {
    if (!resultsPosted_.exchange(true)) PostMessageA(window, kResultsMessage, 0, 0);
  });
}

void TAnalysisVideoInfoForm::WndProc(TMessage& message) {
  if (message.Msg == kResultsMessage) {
    resultsPosted_ = false;
    ScheduleTaking();
    return;
  }
  if (message.Msg == WM_TIMER && message.WParam == kTakeTimer) {
    KillTimer(Handle(), kTakeTimer);
    takeTimerSet_ = false;
    TakeResults();
    return;
  }
  TForm::WndProc(message);
}

// Results are taken and shown at most once a take interval: the lists measure their lines
// again after each showing, which would cost the window more than the probes cost the
// workers.
void TAnalysisVideoInfoForm::ScheduleTaking() {
  const DWORD since = GetTickCount() - lastTaken_;
  if (since >= kTakeIntervalMs) {
    TakeResults();
  } else if (!takeTimerSet_) {
    takeTimerSet_ = SetTimer(Handle(), kTakeTimer, kTakeIntervalMs - since, nullptr) != 0;
  }
}

void TAnalysisVideoInfoForm::TakeResults() {
  // A stream question asked while a result is taken serves messages: the loop below takes
  // what came meanwhile.
  if (taking_ || finished_ || workers_ == nullptr) return;
  {
    const TFlagScope taking(taking_);
    const size_t taken = static_cast<size_t>(analysed_);
    {
      const TUpdateScope<TStrings> supported(lbSupported->Items()), notSupported(lbNotSupported->Items()),
          missing(lbMissing->Items());
      while (!cancelled_ && ModalResult() == mrNone && analysed_ < startCount_) {
        const std::optional<TSourceAnalysis> result = workers_->Take(static_cast<size_t>(analysed_));
        if (!result) break;
        ++analysed_;
        TakeResult(*result);
      }
    }
    if (static_cast<size_t>(analysed_) > taken) ShowCutToRoom(lblFileName, lastSource_);
    ShowProgress();
    lastTaken_ = GetTickCount();
  }
  if (ModalResult() != mrNone) return;
  if (cancelled_ || analysed_ == startCount_) Finish();
}

void TAnalysisVideoInfoForm::TakeResult(const TSourceAnalysis& result) {
  TConvertJob& job = *jobs_[kept_];
  const AnsiString source = job.Reader.GetFileName();
  lastSource_ = source;
  if (result.Verdict.Fault != TSourceFault::None) {
    LeaveOut(kept_, result.Verdict);
    return;
  }
  job.TakeProbe(result.Probe);
  job.Probed = true;
  ++kept_;
  List(lbSupported, supportedLines_, TNamedText{{}, source, {}});
}

void TAnalysisVideoInfoForm::ShowProgress() {
  lblProgress->SetCaption(IntToStr(analysed_) + " / " + IntToStr(startCount_));
  Gauge->SetValue(analysed_);
  lblPercent->SetCaption(IntToStr(startCount_ == 0 ? 100 : analysed_ * 100 / startCount_) + "%");
  const std::pair<TspSkinListBox*, TFrLabel*> counts[] = {
      {lbSupported, lblSupportedNum}, {lbNotSupported, lblNotSupportedNum}, {lbMissing, lblMissingNum}};
  for (const auto& [list, label] : counts) {
    if (list->Items()->Count() > 0) label->SetCaption(FilesText(list->Items()->Count()));
  }
}

void TAnalysisVideoInfoForm::List(TspSkinListBox* list, std::vector<TNamedText>& lines, const TNamedText& line) {
  lines.push_back(line);
  list->Items()->Add(line.Whole());
}

// A missing file is listed by its name among the files that do not exist; any other by why,
// then its name, among those that cannot be read. Only a format no decoder reads offers
// the codec download.
void TAnalysisVideoInfoForm::LeaveOut(size_t index, const TSourceVerdict& verdict) {
  const AnsiString source = jobs_[index]->Reader.GetFileName();
  if (verdict.Fault == TSourceFault::Missing) {
    List(lbMissing, missingLines_, TNamedText{{}, source, {}});
  } else {
    List(lbNotSupported, notSupportedLines_, TNamedText{verdict.Why + ": ", source, {}});
  }
  if (verdict.Fault == TSourceFault::NoDecoder) {
    leftOutForNoDecoder_ = true;
    lblDownloadCodecInfo->SetVisible(true);
  }
  jobs_.erase(jobs_.begin() + static_cast<std::ptrdiff_t>(index));
}

void TAnalysisVideoInfoForm::DrawLine(const std::vector<TNamedText>& lines, TCanvas* canvas, int index,
                                      const TRect& rect) {
  if (index < 0 || index >= static_cast<int>(lines.size())) return;
  SPDrawText3(canvas, FitToRoom(canvas, lines[static_cast<size_t>(index)], {rect.Width() - kItemMargin, 1}), rect, 0);
}

void TAnalysisVideoInfoForm::lbSupportedDrawItem(TCanvas* canvas, int index, int, int, TRect rect, TOwnerDrawState) {
  DrawLine(supportedLines_, canvas, index, rect);
}
void TAnalysisVideoInfoForm::lbNotSupportedDrawItem(TCanvas* canvas, int index, int, int, TRect rect,
                                                    TOwnerDrawState) {
  DrawLine(notSupportedLines_, canvas, index, rect);
}
void TAnalysisVideoInfoForm::lbMissingDrawItem(TCanvas* canvas, int index, int, int, TRect rect, TOwnerDrawState) {
  DrawLine(missingLines_, canvas, index, rect);
}

void TAnalysisVideoInfoForm::StopWork() {
  if (workers_ != nullptr) workers_->Stop();
  if (takeTimerSet_ && HandleAllocated()) KillTimer(Handle(), kTakeTimer);
  takeTimerSet_ = false;
  probingCursor_.reset();
}

void TAnalysisVideoInfoForm::Finish() {
  StopWork();
  finished_ = true;
  ShowProgress();
  const bool allRead = lbNotSupported->Items()->Count() == 0 && lbMissing->Items()->Count() == 0;
  if (chkAutoClose->Checked() && allRead) Close();
  btnCancel->SetCaption("Close");
}

void TAnalysisVideoInfoForm::btnCancelClick(TObject*) {
  if (finished_) {
    Close();
    return;
  }
  cancelled_ = true;
  // While a result is being taken (a stream question) its loop finishes.
  if (!taking_) Finish();
}

void TAnalysisVideoInfoForm::FormKeyPress(TObject* sender, char& key) {
  if (key == VK_ESCAPE) btnCancelClick(sender);
}

void TAnalysisVideoInfoForm::FormClose(TObject*, TCloseAction&) {
  StopWork();
  WriteSetting(lastsettings::AutoCloseAnalysisForm, chkAutoClose->Checked() ? 1 : 0);
}

void RegisterAnalysisVideoInfoForm() {
  using A = TAnalysisVideoInfoForm;
  RegisterFormClass(
      A::StaticClass(),
      {Handler("FormShow", &A::FormShow), Handler("FormClose", &A::FormClose), Handler("btnCancelClick", &A::btnCancelClick), Handler("FormKeyPress", &A::FormKeyPress)},
      {Field("DSF", &A::DSF), Field("lblFileName", &A::lblFileName), Field("lblProgress", &A::lblProgress),
       Field("Gauge", &A::Gauge), Field("lblPercent", &A::lblPercent),
       Field("lbSupported", &A::lbSupported), Field("lblSupportedNum", &A::lblSupportedNum),
       Field("lbNotSupported", &A::lbNotSupported), Field("lblNotSupportedNum", &A::lblNotSupportedNum),
       Field("lbMissing", &A::lbMissing), Field("lblMissingNum", &A::lblMissingNum),
       Field("lblDownloadCodecInfo", &A::lblDownloadCodecInfo), Field("chkAutoClose", &A::chkAutoClose),
       Field("btnCancel", &A::btnCancel)});
}
