// The main window's way into the advanced job settings dialog for the one selected job.
#include <memory>
#include <vector>

#include "app/Advancesettingsfrm.h"
#include "app/Mainfrm.h"

namespace {

// Hides a control for its lifetime, then gives it its visibility back.
class THiddenWhile {
 public:
  explicit THiddenWhile(TControl* control) : control_(control), wasVisible_(control->Visible()) {
    control_->SetVisible(false);
  }
  ~THiddenWhile() { control_->SetVisible(wasVisible_); }
  THiddenWhile(const THiddenWhile&) = delete;
  THiddenWhile& operator=(const THiddenWhile&) = delete;

 private:
  TControl* control_;
  bool wasVisible_;
};

// Points at the open dialog for its lifetime; forgotten before the dialog goes.
class TOpenAdvanceForm {
 public:
  TOpenAdvanceForm(TAdvanceForm*& slot, TAdvanceForm* dialog) : slot_(slot) { slot_ = dialog; }
  ~TOpenAdvanceForm() { slot_ = nullptr; }
  TOpenAdvanceForm(const TOpenAdvanceForm&) = delete;
  TOpenAdvanceForm& operator=(const TOpenAdvanceForm&) = delete;

 private:
  TAdvanceForm*& slot_;
};

}  // namespace

// The dialog works with the preview of the selected job: one of another job is stopped
// first. A new preview plays only once the dialog is painted: the window does not wait
// for the decoder, and the clip is seen from its start. A preview that cannot start
// leaves no decoder, and the dialog goes on without one.
void TMainForm::actAdvanceExecute(TObject*) {
  if (!BatchIdle()) return;
  const std::vector<TConvertJob*> selected = SelectedJobs();
  if (selected.size() != 1) return;
  TConvertJob& job = *selected.front();
  bool playWhenShown = false;
  if (previewDecoder_ == nullptr || previewJob_ != &job) {
    StopPreview();
    playWhenShown = PreparePreview();
  }
  ShowAdvanceForm(job, playWhenShown);
  RefreshJobList();
  ShowJobProfile(&job, true);
  ShowClipMarks(job);
  actStopPreview->Execute();
}

void TMainForm::TAdvanceFormDeleter::operator()(TAdvanceForm* dialog) const { delete dialog; }

// Not while a batch runs, another dialog is over the window or this one is open: its
// making then would hold them up.
void TMainForm::actAdvanceUpdate(TObject*) {
  if (readyAdvanceForm_ != nullptr || jobs_.empty() || !BatchIdle() || advanceForm_ != nullptr) return;
  if (!IsWindowEnabled(Handle())) return;
  readyAdvanceForm_.reset(NewForm<TAdvanceForm>(this));
}

// Each dialog serves one opening: the next one is made anew while the window waits.
std::unique_ptr<TAdvanceForm> TMainForm::TakeReadyAdvanceForm() {
  if (readyAdvanceForm_ != nullptr) return std::unique_ptr<TAdvanceForm>(readyAdvanceForm_.release());
  return std::unique_ptr<TAdvanceForm>(NewForm<TAdvanceForm>(this));
}

// While the dialog is open the preview's frames go to it, and the window's own preview
// picture is hidden.
void TMainForm::ShowAdvanceForm(TConvertJob& job, bool playWhenShown) {
  THiddenWhile hidden(PreviewPanel);
  const std::unique_ptr<TAdvanceForm> dialog = TakeReadyAdvanceForm();
  dialog->Open(previewDecoder_.get(), &job);
  if (playWhenShown) dialog->PlayOnceShown([this] { return PlayPreview(); });
  TOpenAdvanceForm open(advanceForm_, dialog.get());
  dialog->ShowModal();
}
