// The main window's commands on the jobs in the list: other output settings, removing,
// moving, clearing, another decoder and the tags of one job.
#include <algorithm>
#include <utility>

#include "app/Mainfrm.h"
#include "app/Outputsettingsfrm.h"
#include "app/Tageditfrm.h"
#include "classlib/runtime/FileUtils.h"
#include "engine/Quorinvccommon.h"

namespace {

constexpr const char* kSelectTasks = "Please select some tasks!";
constexpr const char* kClearQuestion = "All tasks will clear, Are you sure?";
constexpr const char* kClearCaption = "Clear Tasks";
constexpr const char* kDecoderFailed = "Set Decoding Mode Faild!";

}  // namespace

void TMainForm::SetSelectHandler(bool attached) {
  lvFileList->OnSelectItem =
      attached ? TLVSelectItemEvent(this, &TMainForm::lvFileListSelectItem) : TLVSelectItemEvent();
}

void TMainForm::actSettingExecute(TObject*) {
  if (!BatchIdle()) return;
  StopPreview();
  const std::vector<int> rows = SelectedRows();
  if (rows.empty()) {
    ShowMessageBox(kSelectTasks, EnvLoader.ApplicationName, MB_ICONINFORMATION);
    return;
  }
  if (rows.size() == 1) {
    actAdvance->Execute();
    return;
  }
  std::unique_ptr<TOutputSettingsForm> settings(NewForm<TOutputSettingsForm>(this));
  if (settings->ShowModal() == mrOk) {
    for (int row : rows) {
      TConvertJob& job = *Job(row);
      ApplyOutputSettings(*settings, job);
      job.GivenPath = ChangeFileExt(job.GivenPath, OutputExtension(job));
    }
  }
  settings.reset();
  RefreshJobList();
}

void TMainForm::actDeleteExecute(TObject*) {
  if (!BatchIdle()) return;
  const std::vector<int> rows = SelectedRows();
  if (rows.empty()) return;
  StopPreview();
  SetSelectHandler(false);
  lvFileList->ClearSelection();
  for (auto row = rows.rbegin(); row != rows.rend(); ++row) jobs_.erase(jobs_.begin() + *row);
  RefreshJobList();
  const int next = std::min(rows.back(), JobCount() - 1);
  if (next != -1) ChooseJob(next);
  SetSelectHandler(true);
  UpdateControls();
}

void TMainForm::actUpExecute(TObject*) { MoveSelectedJob(-1); }
void TMainForm::actDownExecute(TObject*) { MoveSelectedJob(1); }

void TMainForm::MoveSelectedJob(int step) {
  if (!BatchIdle()) return;
  const std::vector<int> rows = SelectedRows();
  if (rows.size() != 1) return;
  const int row = rows.front();
  const int neighbour = row + step;
  if (neighbour < 0 || neighbour >= JobCount()) return;
  SetSelectHandler(false);
  std::swap(jobs_[static_cast<size_t>(row)], jobs_[static_cast<size_t>(neighbour)]);
  RefreshJobList();
  lvFileList->SetSelected(row, false);
  lvFileList->SetSelected(neighbour, true);
  lvFileList->SetItemFocused(neighbour);
  SetSelectHandler(true);
}

void TMainForm::actClearTasksExecute(TObject*) {
  if (!BatchIdle()) return;
  if (ShowMessageBox(kClearQuestion, kClearCaption, MB_YESNO | MB_ICONINFORMATION) != IDYES) return;
  StopPreview();
  ClearJobs();
  // The last batch's progress went with its jobs.
  ClearProgressTexts();
  SetSelectHandler(false);
  RefreshJobList();
  SetSelectHandler(true);
  UpdateControls();
}

void TMainForm::actDirectShowModeExecute(TObject*) { ReprobeSelectedJob(dkDirectShow); }
void TMainForm::actBuiltInDecoderModeExecute(TObject*) { ReprobeSelectedJob(dkBuiltIn); }

void TMainForm::ReprobeSelectedJob(int decoderKind) {
  if (!BatchIdle()) return;
  {
    MyCursor busy(crHourGlass);
    const std::vector<TConvertJob*> selected = SelectedJobs();
    if (selected.size() == 1 && !selected.front()->ProbeWithDecoder(decoderKind)) {
      ShowMessageBox(kDecoderFailed, EnvLoader.ApplicationName, MB_ICONINFORMATION);
    }
  }
  UpdateControls();
  lvFileList->Invalidate();
}

void TMainForm::actEditTitleInfoExecute(TObject*) {
  if (!BatchIdle()) return;
  StopPreview();
  const std::vector<TConvertJob*> selected = SelectedJobs();
  if (selected.size() != 1) return;
  std::unique_ptr<TTagEditForm> dialog(NewForm<TTagEditForm>(this, selected.front()));
  dialog->ShowModal();
}
