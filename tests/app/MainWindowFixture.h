#pragma once
// The main window made over the shipped skins and profiles, with jobs put into its list
// directly, for the test programs of the main window.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "AppFixture.h"
#include "app/Mainfrm.h"
#include "app/Resourcefrm.h"
#include "classlib/windowing/Screen.h"
#include "window_support.h"

// Answers the modal windows that one command opens, one after the other. Each step waits
// for a visible modal form of its class and runs its action, which answers true once it
// has dealt with the form (false: look again at the next poll). A step marked optional
// is passed over when the next step's form shows first; every other step must have run
// when the object goes. A step whose form stays shown while its action answers false for
// the step limit (kStepLimitMs unless given) fails the case and cancels the form, so a
// step that never comes true ends the command instead of holding its modal loop open.
class TModalSequence {
 public:
  struct TStep {
    TClass FormClass;
    std::function<bool(TCustomForm*)> Act;
    bool Optional = false;
  };
  template <class F>
  static TStep Step(std::function<bool(F*)> act, bool optional = false) {
    return TStep{F::StaticClass(), [act](TCustomForm* form) { return act(static_cast<F*>(form)); }, optional};
  }

  static constexpr DWORD kStepLimitMs = 60000;

  explicit TModalSequence(std::vector<TStep> steps, DWORD stepLimitMs = kStepLimitMs)
      : steps_(std::move(steps)), stepLimitMs_(stepLimitMs) {
    current_ = this;
    timer_ = SetTimer(nullptr, 0, 20, &TModalSequence::Poll);
  }
  ~TModalSequence() {
    KillTimer(nullptr, timer_);
    current_ = nullptr;
    for (size_t i = next_; i < steps_.size(); ++i) {
      if (!steps_[i].Optional) ADD_FAILURE() << "no " << steps_[i].FormClass->ClassName().c_str() << " was answered";
    }
  }
  TModalSequence(const TModalSequence&) = delete;
  TModalSequence& operator=(const TModalSequence&) = delete;

 private:
  static TCustomForm* ShownModal(TClass formClass) {
    for (int i = 0; i < Screen->FormCount(); ++i) {
      TCustomForm* form = Screen->Forms(i);
      if (form->Modal() && form->InheritsFrom(formClass) && form->Visible()) return form;
    }
    return nullptr;
  }
  static void CALLBACK Poll(HWND, UINT, UINT_PTR, DWORD) {
    TModalSequence* sequence = current_;
    if (sequence == nullptr || sequence->acting_) return;
    for (size_t i = sequence->next_; i < sequence->steps_.size(); ++i) {
      TStep& step = sequence->steps_[i];
      if (TCustomForm* form = ShownModal(step.FormClass)) {
        sequence->acting_ = true;
        const bool done = step.Act(form);
        sequence->acting_ = false;
        if (done) {
          sequence->next_ = i + 1;
          sequence->waitingSince_.reset();
        } else {
          sequence->GiveUpAfterLimit(i, form);
        }
        return;
      }
      if (!step.Optional) return;
    }
  }

  // Counts the time step `index` has waited on its shown `form`; past the limit the case
  // fails, the form is cancelled and the sequence ends.
  void GiveUpAfterLimit(size_t index, TCustomForm* form) {
    const DWORD now = GetTickCount();
    if (!waitingSince_ || waitingSince_->first != index) waitingSince_ = std::make_pair(index, now);
    if (now - waitingSince_->second < stepLimitMs_) return;
    ADD_FAILURE() << "step " << index + 1 << " (" << steps_[index].FormClass->ClassName().c_str() << ") did not come true in "
                  << stepLimitMs_ << " ms; the form was cancelled";
    next_ = steps_.size();
    form->SetModalResult(mrCancel);
  }

  inline static TModalSequence* current_ = nullptr;
  std::vector<TStep> steps_;
  DWORD stepLimitMs_;
  size_t next_ = 0;
  std::optional<std::pair<size_t, DWORD>> waitingSince_;
  bool acting_ = false;
  UINT_PTR timer_ = 0;
};

// Counts the executions of one action.
struct TExecutionCounter {
  std::map<std::string, int>* counts;
  std::string name;
  void Executed(TObject*) { ++(*counts)[name]; }
};

class MainWindow : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    if (ResourceForm == nullptr) {
      ResourceForm = NewForm<TResourceForm>(Application);
      ResourceForm->LoadMainSkin();
      ResourceForm->LoadFormSkin();
      ResourceForm->LoadProfiles();
    }
    form_.reset(testsupport::ShowForm<TMainForm>(nullptr));
    form_->PopupMenuAt = [this](TPopupMenu* menu, int x, int y) { popups_.push_back({menu, TPoint{x, y}}); };
  }
  void TearDown() override {
    form_.reset();
    AppFixture::TearDown();
  }

  TMainForm* Form() const { return form_.get(); }

  // A job of a made-up source, given the first profile entry of `formatCode` when that
  // is not negative.
  TConvertJob* AddJob(const char* name, int formatCode = -1) {
    auto job = std::make_unique<TConvertJob>(AnsiString("C:\\media\\") + name + ".mpg");
    job->GivenPath = AnsiString("C:\\out\\") + name + ".avi";
    if (formatCode >= 0) job->SetProfile(FirstVideoEntry(formatCode)->Profile->Clone());
    TConvertJob* added = job.get();
    Form()->AddJob(std::move(job));
    return added;
  }
  const TOutputProfileEntry* FirstVideoEntry(int formatCode) const {
    for (const auto& entry : Form()->ProfileEntries()) {
      if (entry->Kind == TOutputProfileEntry::Video && entry->Profile->FormatCode() == formatCode) return entry.get();
    }
    ADD_FAILURE() << "no profile of format " << formatCode;
    return Form()->ProfileEntries().front().get();
  }
  int EntryIndex(const TOutputProfileEntry* wanted) const {
    const auto& entries = Form()->ProfileEntries();
    for (size_t i = 0; i < entries.size(); ++i) {
      if (entries[i].get() == wanted) return static_cast<int>(i);
    }
    return -1;
  }
  void Select(std::initializer_list<int> rows) {
    for (int i = 0; i < Form()->JobCount(); ++i) Form()->lvFileList->SetSelected(i, false);
    for (int row : rows) Form()->lvFileList->SetSelected(row, true);
    Form()->UpdateControls();
  }
  // The main skin's object of that name; a failure and null when the skin lacks it.
  const TspActiveSkinObject* SkinObject(const char* name) const {
    const int index = Form()->DSF->GetIndex(name);
    EXPECT_GE(index, 0) << name;
    return index >= 0 ? Form()->DSF->ObjectList[static_cast<size_t>(index)].get() : nullptr;
  }
  bool ObjectEnabled(const char* name) const {
    const TspActiveSkinObject* object = SkinObject(name);
    return object != nullptr && object->Enabled;
  }
  TRect ObjectRect(const char* name) const {
    const TspActiveSkinObject* object = SkinObject(name);
    return object != nullptr ? object->ObjectRect : TRect{};
  }
  // Every action's executions counted by its name.
  void CountExecutions() {
    for (int i = 0; i < Form()->ActionList->ActionCount(); ++i) {
      TCustomAction* action = Form()->ActionList->Actions(i);
      counters_.push_back(std::make_unique<TExecutionCounter>(TExecutionCounter{&counts_, action->Name().c_str()}));
      action->SetOnExecute(TNotifyEvent(counters_.back().get(), &TExecutionCounter::Executed));
    }
  }

  std::unique_ptr<TMainForm> form_;
  std::vector<std::pair<TPopupMenu*, TPoint>> popups_;
  std::map<std::string, int> counts_;
  std::vector<std::unique_ptr<TExecutionCounter>> counters_;
};
