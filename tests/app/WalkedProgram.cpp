#include "WalkedProgram.h"

#include <algorithm>
#include <cstdio>

#include "test_support.h"
#include "window_support.h"

namespace walk {

namespace {

constexpr const char* kProgram = "converter.exe";
constexpr size_t kStatusColumn = 4;
// The job list's rows below its header, from the list's top-left.
constexpr int kRowX = 60;
constexpr int kFirstRowY = 30;
constexpr int kRowHeight = 17;
// The caption's close button of a dialog skin: its middle, from the window's top-right.
constexpr int kDialogCloseFromRight = 17;
constexpr int kDialogCloseFromTop = 14;

std::string WithoutAccelerator(std::string text) {
  text.erase(std::remove(text.begin(), text.end(), '&'), text.end());
  return text;
}

std::string IniValue(const std::string& ini, const std::string& section, const char* key) {
  char value[512] = {};
  GetPrivateProfileStringA(section.c_str(), key, "", value, sizeof value, ini.c_str());
  return value;
}

// The first point of the bar (screen) whose hit test answers one of `codes`.
bool FindOnBar(HWND bar, std::initializer_list<LRESULT> codes, POINT& found) {
  RECT r{};
  GetWindowRect(bar, &r);
  for (int y = r.top + 1; y < r.bottom - 1; y += 2) {
    for (int x = r.right - 2; x > r.left; x -= 2) {
      DWORD_PTR hit = HTNOWHERE;
      if (!SendMessageTimeoutA(bar, WM_NCHITTEST, 0, MAKELPARAM(x, y), SMTO_ABORTIFHUNG, 2000, &hit)) return false;
      if (std::find(codes.begin(), codes.end(), static_cast<LRESULT>(hit)) != codes.end()) {
        found = POINT{x, y};
        return true;
      }
    }
  }
  return false;
}

// Clicks at a point of the screen, the clicks of a double click sent together.
void ClickScreen(POINT at, int count) {
  Hover(at);
  std::vector<INPUT> inputs;
  for (int i = 0; i < count; ++i) {
    for (DWORD flags : {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP}) {
      INPUT input{};
      input.type = INPUT_MOUSE;
      input.mi.dwFlags = flags;
      inputs.push_back(input);
    }
  }
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
  testsupport::PumpMessages(100);
}

}  // namespace

void Chord(testsupport::TProgramRun& run, const std::vector<WORD>& keys) {
  run.Chord(keys);
  testsupport::PumpMessages(60);
}

void Hover(POINT screen) {
  SetCursorPos(screen.x - 2, screen.y);
  testsupport::PumpMessages(30);
  for (int step = 0; step < 2; ++step) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dx = 1;
    input.mi.dwFlags = MOUSEEVENTF_MOVE;
    SendInput(1, &input, sizeof input);
    testsupport::PumpMessages(30);
  }
}

void ClickCaptionClose(HWND dialog) {
  RECT r{};
  GetWindowRect(dialog, &r);
  POINT at{r.right - kDialogCloseFromRight, r.top + kDialogCloseFromTop};
  ScreenToClient(dialog, &at);
  SetForegroundWindow(dialog);
  testsupport::Click(dialog, at.x, at.y);
}

std::vector<TSkinObject> SkinObjects(const std::string& folder) {
  const std::string ini = folder + "Skin\\Quorin\\MainSkin.ini";
  std::vector<TSkinObject> objects;
  const int count = GetPrivateProfileIntA("SKINOBJECTS", "count", 0, ini.c_str());
  for (int i = 0; i < count; ++i) {
    const std::string entry = IniValue(ini, "SKINOBJECTS", std::to_string(i).c_str());
    const std::string name = entry.substr(0, entry.find(':'));
    RECT r{};
    long values[4] = {};
    if (std::sscanf(IniValue(ini, name, "skinrect").c_str(), "%ld,%ld,%ld,%ld", &values[0], &values[1], &values[2],
                    &values[3]) != 4)
      continue;
    r = RECT{values[0], values[1], values[2], values[3]};
    objects.push_back(TSkinObject{name, r});
  }
  return objects;
}

bool TWalkedProgram::Start(size_t jobs, const std::string& clip) {
  folder_ = testsupport::StageProgram(kProgram);
  skinObjects_ = SkinObjects(folder_);
  run_ = std::make_unique<testsupport::TProgramRun>(folder_, kProgram,
                                                    std::vector<std::string>{"OutputFolder=" + folder_});
  main_ = run_->WaitWindow("TMainForm", "", kWindowTimeoutMs);
  if (main_ == nullptr) {
    failedStep_ = "the main window showed (windows seen:";
    for (const std::string& window : run_->Appeared()) failedStep_ += " \"" + window + "\"";
    failedStep_ += ")";
    return false;
  }
  if (!run_->RecordCrashes()) {
    failedStep_ = "the program took the crash recorder";
    return false;
  }
  for (size_t job = 0; job < jobs; ++job) {
    if (!AddJob(clip)) {
      failedStep_ = "job " + std::to_string(job + 1) + " was added";
      return false;
    }
  }
  return true;
}

bool TWalkedProgram::Alive() const { return run_ != nullptr && main_ != nullptr && run_->Answers(main_, kAnswerTimeoutMs); }

size_t TWalkedProgram::Jobs() { return Rows().size(); }

std::vector<std::vector<std::string>> TWalkedProgram::Rows() { return run_->ListRows(main_, "lvFileList"); }

std::string TWalkedProgram::Status(size_t row) {
  const std::vector<std::vector<std::string>> rows = Rows();
  return row < rows.size() && kStatusColumn < rows[row].size() ? rows[row][kStatusColumn] : "";
}

std::string TWalkedProgram::Ending() const {
  if (run_ == nullptr) return "not started";
  const std::string crash = run_->CrashReport();
  const DWORD code = run_->ExitCode(0);
  return (failedStep_.empty() ? "" : "not so: " + failedStep_ + "; ") +
         (code == STILL_ACTIVE ? std::string("still running") : "exit code " + std::to_string(code)) +
         (crash.empty() ? "" : "; the fault: " + crash);
}

HWND TWalkedProgram::ShownWindow(const std::string& className) const {
  const std::vector<HWND> shown = ProcessWindows(GetProcessId(run_->Process()), className, true);
  return shown.empty() ? nullptr : shown.front();
}

HWND TWalkedProgram::WaitShown(const std::string& className, unsigned timeoutMs) const {
  HWND found = nullptr;
  testsupport::PumpUntil([&] { return (found = ShownWindow(className)) != nullptr; }, timeoutMs);
  return found;
}

bool TWalkedProgram::WaitGone(const std::string& className, unsigned timeoutMs) const {
  const DWORD processId = GetProcessId(run_->Process());
  const std::vector<HWND> shown = ProcessWindows(processId, className, true);
  const auto gone = [&] {
    const auto destroyed = [](HWND window) { return !IsWindow(window); };
    return std::all_of(shown.begin(), shown.end(), destroyed) && ProcessWindows(processId, className, true).empty();
  };
  return testsupport::PumpUntil([&] { return gone() || !Alive(); }, timeoutMs);
}

HWND TWalkedProgram::OpenAdvancedSettings() {
  ClickJob(0, mbLeft, 2);
  return WaitShown("TAdvanceForm", kWindowTimeoutMs);
}

void TWalkedProgram::ClickMain(POINT at, TMouseButton button, int count) {
  // The click waits until the program has made its window the active one: an activation
  // served after the click would close the menu the click opened. A window disabled under
  // a modal dialog is only brought forward.
  if (IsWindowEnabled(main_)) run_->Front(main_);
  else SetForegroundWindow(main_);
  testsupport::Click(main_, at.x, at.y, button, count);
}

void TWalkedProgram::ClickSkinObject(const std::string& idName) {
  for (const TSkinObject& object : skinObjects_) {
    if (object.name != idName) continue;
    ClickMain(POINT{(object.bounds.left + object.bounds.right) / 2, (object.bounds.top + object.bounds.bottom) / 2});
    return;
  }
}

void TWalkedProgram::ClickJob(int row, TMouseButton button, int count) {
  const testsupport::TControlState list = run_->Control(main_, "lvFileList");
  POINT at{list.Bounds.left + kRowX, list.Bounds.top + kFirstRowY + row * kRowHeight};
  ScreenToClient(main_, &at);
  ClickMain(at, button, count);
}

void TWalkedProgram::Keys(const std::vector<WORD>& keys) {
  run_->Front(main_);
  Chord(*run_, keys);
}

bool TWalkedProgram::ChooseFromMenu(const std::function<void()>& open, const std::string& caption) {
  open();
  const HWND popup = WaitShown(kPopupClass, kWindowTimeoutMs);
  if (popup == nullptr) {
    failedStep_ = "the menu showed";
    return false;
  }
  // The window may show before its items are laid out.
  std::string shown;
  testsupport::PumpUntil(
      [&] {
        for (const testsupport::TMenuItemState& item : run_->MenuItems(popup)) {
          if (item.Visible && WithoutAccelerator(item.Caption) == caption) shown = item.Caption;
        }
        return !shown.empty();
      },
      kWindowTimeoutMs);
  if (shown.empty()) {
    failedStep_ = "the menu showed its item \"" + caption + "\"";
    return false;
  }
  if (!run_->ClickMenuItem(popup, shown)) {
    failedStep_ = "the menu's item was read again to be clicked";
    return false;
  }
  return true;
}

bool TWalkedProgram::Minimise() {
  ClickSkinObject("minbutton");
  return testsupport::PumpUntil([&] { return !IsWindowVisible(main_) && MinimisedBar() != nullptr; },
                                kWindowTimeoutMs);
}

HWND TWalkedProgram::MinimisedBar() const {
  for (HWND window : ProcessWindows(GetProcessId(run_->Process()), "TApplication", false)) {
    if (IsIconic(window)) return window;
  }
  return nullptr;
}

bool TWalkedProgram::Restore(TRestoreWay way) {
  const HWND bar = MinimisedBar();
  if (bar == nullptr) return false;
  POINT at{};
  switch (way) {
    case TRestoreWay::Button:
      // A minimised window's restore button stands where its minimise box stood.
      if (!FindOnBar(bar, {HTMINBUTTON}, at)) return false;
      ClickScreen(at, 1);
      return true;
    case TRestoreWay::ClickOnBar:
      // A click on a minimised window's caption opens its system menu (a double click's
      // second click lands in that menu).
      if (!FindOnBar(bar, {HTCAPTION}, at)) return false;
      ClickScreen(at, 1);
      break;
    case TRestoreWay::SystemMenu:
      SetForegroundWindow(bar);
      testsupport::PumpMessages(200);
      Chord(*run_, {VK_MENU, VK_SPACE});
      break;
  }
  if (WaitShown("#32768", kWindowTimeoutMs) == nullptr) return false;
  Chord(*run_, {'R'});
  return true;
}

bool TWalkedProgram::AddJob(const std::string& clip) {
  // The dialog of the job before must be gone, or its window would be taken for the new one.
  WaitGone("TOutputSettingsForm", kWindowTimeoutMs);
  const size_t rows = Jobs();
  const HWND list = run_->Control(main_, "lvFileList").Window;
  if (list == nullptr || !run_->Drop(list, {testsupport::ProgramFolder() + "test-media\\" + clip})) return false;
  const HWND settings = WaitShown("TOutputSettingsForm", kWindowTimeoutMs);
  if (settings == nullptr) return false;
  bool chosen = false;
  for (int attempt = 0; attempt < 5 && !chosen; ++attempt) {
    chosen = run_->ClickControl(settings, "rbMP4") &&
             testsupport::PumpUntil([&] { return run_->Control(settings, "rbMP4").Checked; }, 2000);
  }
  return chosen && run_->ClickControl(settings, "btnOk") &&
         testsupport::PumpUntil([&] { return Jobs() == rows + 1; }, kWindowTimeoutMs);
}

}  // namespace walk
