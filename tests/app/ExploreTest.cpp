// The exploratory run: a seeded random walk of real input over converter.exe's windows
// (clicks, right and double clicks, drags, wheel turns, typing, keys and shortcuts, skin
// buttons and menu items, the test clip dropped on the job list, batches started, paused
// and stopped, the window minimised and restored each way, the stop prompt answered each
// way, the settings of completed jobs opened and left). Each step is chosen from the seed
// alone, before it is taken, and logged; after each the program must run and its main
// window answer within 5 s. A later answer is a finding: the seed fails naming the step and
// the wait, and the walk goes on to look for more; no answer within a minute is a hang and
// ends the seed's walk.
// A failure names the seed and the step, so the same seed with CONVERTER_EXPLORE_STEPS set
// to that step replays its choices. Not in the default run: it runs only when
// CONVERTER_EXPLORE_SEEDS is set (see "Exploring the program" in tests/README.md).
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "WalkedProgram.h"
#include "test_support.h"
#include "window_support.h"

namespace {

using namespace walk;
using Clock = std::chrono::steady_clock;

constexpr int kDefaultMinutes = 5;
// A main window that answers no message within this time hangs. The wait ends at the answer,
// so the limit costs time only to a hang; it tells a hang (the walk stops) from a late
// answer (a finding, and the walk goes on).
constexpr unsigned kHangMs = 60000;
constexpr unsigned kStepPauseMs = 150;
constexpr int kWheelDelta = 120;
// Of every 100 steps, this many are a day's use (minimise and restore, the stop prompt,
// a completed job's settings).
constexpr int kDayUseSteps = 6;
// Menus and dialogs left, one at a time, before the window is minimised.
constexpr int kLeaveAttempts = 6;
// How long one way out is given before the next is tried (Esc leaves some windows there).
constexpr unsigned kLeaveTryMs = 10000;
// Clicks on the minimise button, each after leaving what is in front.
constexpr int kMinimiseAttempts = 2;

std::vector<unsigned> Seeds() {
  std::vector<unsigned> seeds;
  std::stringstream list(testsupport::EnvironmentValue("CONVERTER_EXPLORE_SEEDS"));
  std::string seed;
  while (std::getline(list, seed, ',')) {
    if (!seed.empty()) seeds.push_back(static_cast<unsigned>(std::stoul(seed)));
  }
  return seeds;
}

int EnvironmentNumber(const char* name, int fallback) {
  const std::string value = testsupport::EnvironmentValue(name);
  return value.empty() ? fallback : std::atoi(value.c_str());
}

// The program's window a person's input reaches: the window in front when it is the
// program's and enabled; else the program's topmost shown and enabled window, as a click
// on a disabled window brings its modal dialog forward (the walk's own clicks on the main
// window may raise it over its dialog); else the main window.
HWND FrontWindow(TWalkedProgram& program) {
  const std::vector<HWND> shown = ProcessWindows(GetProcessId(program.Run().Process()));
  const HWND front = GetForegroundWindow();
  if (IsWindowEnabled(front) && std::find(shown.begin(), shown.end(), front) != shown.end()) return front;
  for (HWND window : shown) {
    if (IsWindowEnabled(window)) return window;
  }
  return program.Main();
}

std::string ClassOf(HWND window) {
  char name[256] = {};
  GetClassNameA(window, name, sizeof name);
  return name;
}

// A point of the window at the fractions of its width and height, in client coordinates.
POINT At(HWND window, double fx, double fy) {
  RECT r{};
  GetClientRect(window, &r);
  return POINT{static_cast<LONG>(fx * (r.right - 1)), static_cast<LONG>(fy * (r.bottom - 1))};
}

void Wheel(int notches) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dwFlags = MOUSEEVENTF_WHEEL;
  input.mi.mouseData = static_cast<DWORD>(notches * kWheelDelta);
  SendInput(1, &input, sizeof input);
  testsupport::PumpMessages(60);
}

void Drag(HWND window, POINT from, POINT to) {
  ClientToScreen(window, &from);
  ClientToScreen(window, &to);
  SetCursorPos(from.x, from.y);
  testsupport::PumpMessages(30);
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
  SendInput(1, &input, sizeof input);
  constexpr int kSteps = 4;
  for (int step = 1; step <= kSteps; ++step) {
    SetCursorPos(from.x + (to.x - from.x) * step / kSteps, from.y + (to.y - from.y) * step / kSteps);
    testsupport::PumpMessages(30);
  }
  input.mi.dwFlags = MOUSEEVENTF_LEFTUP;
  SendInput(1, &input, sizeof input);
  testsupport::PumpMessages(60);
}

// The shortcuts and keys a person presses, with their names.
struct TKeys {
  const char* name;
  std::vector<WORD> keys;
};
const std::vector<TKeys>& KeyChoices() {
  static const std::vector<TKeys> choices = {
      {"Esc", {VK_ESCAPE}},           {"Enter", {VK_RETURN}},          {"Tab", {VK_TAB}},
      {"Space", {VK_SPACE}},          {"Up", {VK_UP}},                 {"Down", {VK_DOWN}},
      {"Left", {VK_LEFT}},            {"Right", {VK_RIGHT}},           {"Del", {VK_DELETE}},
      {"F2", {VK_F2}},                {"F5", {VK_F5}},                 {"F6", {VK_F6}},
      {"F7", {VK_F7}},                {"F9", {VK_F9}},                 {"F10", {VK_F10}},
      {"Ctrl+A", {VK_CONTROL, 'A'}},  {"Ctrl+T", {VK_CONTROL, 'T'}},  {"Ctrl+S", {VK_CONTROL, 'S'}},
      {"Ctrl+F", {VK_CONTROL, 'F'}},  {"Ctrl+Up", {VK_CONTROL, VK_UP}}, {"Ctrl+Down", {VK_CONTROL, VK_DOWN}},
      {"Alt+B", {VK_MENU, 'B'}},      {"Alt+E", {VK_MENU, 'E'}},      {"Alt+F4", {VK_MENU, VK_F4}},
  };
  return choices;
}

// One seeded walk over one program run (started anew when a step ends it normally).
class TExplorer {
 public:
  TExplorer(unsigned seed, std::ostream& log) : seed_(seed), random_(seed), log_(log) {}

  // Runs steps until the time or the step limit is reached; false, with the failure told,
  // when the program crashed or hung. Late answers are kept in LateAnswers().
  bool Run(Clock::time_point until, int stepLimit, std::string& failure) {
    for (step_ = 1; Clock::now() < until && (stepLimit <= 0 || step_ <= stepLimit); ++step_) {
      if (program_ == nullptr && !StartProgram(failure)) return false;
      const std::string action = Step();
      log_ << "seed " << seed_ << " step " << step_ << ": " << action << std::endl;
      testsupport::PumpMessages(kStepPauseMs);
      if (!wrong_.empty()) {
        failure = "seed " + std::to_string(seed_) + " step " + std::to_string(step_) + " (" + action + "): " + wrong_;
        return false;
      }
      if (program_->Alive() || AnsweredLate()) continue;
      const DWORD code = program_->Run().ExitCode(2000);
      if (code == 0 && program_->Run().CrashReport().empty()) {  // closed by the walk itself
        log_ << "seed " << seed_ << " step " << step_ << ": the program ended normally; started anew" << std::endl;
        program_.reset();
        continue;
      }
      failure = "seed " + std::to_string(seed_) + " step " + std::to_string(step_) + " (" + action + "): " +
                (code == STILL_ACTIVE ? "the main window did not answer within " + std::to_string(kHangMs / 1000) + " s"
                                      : program_->Ending());
      return false;
    }
    return true;
  }
  int Steps() const { return step_ - 1; }
  // The steps after which the main window answered only after its 5 s, with the wait.
  const std::string& LateAnswers() const { return late_; }

 private:
  // A main window that did not answer within 5 s but answers before the hang limit: a
  // finding (the user waited), kept for the seed's verdict and logged; the walk goes on.
  bool AnsweredLate() {
    const Clock::time_point asked = Clock::now();
    if (!program_->Run().Answers(program_->Main(), kHangMs)) return false;
    const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - asked).count();
    const std::string late = "step " + std::to_string(step_) + " answered " + std::to_string(waited) +
                             " ms after its 5 s";
    log_ << "seed " << seed_ << " " << late << std::endl;
    late_ += (late_.empty() ? "" : "; ") + late;
    return true;
  }

  bool StartProgram(std::string& failure) {
    program_ = std::make_unique<TWalkedProgram>();
    if (program_->Start(1)) return true;
    failure = "seed " + std::to_string(seed_) + ": the program did not start with its job: " + program_->Ending();
    return false;
  }

  double Fraction() { return std::uniform_real_distribution<double>(0.0, 1.0)(random_); }
  int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

  // Chooses and takes one step; answers what it was.
  std::string Step() {
    // Every number is drawn before anything is looked at, so the seed alone fixes the walk.
    const int kind = Below(100);
    const double fx = Fraction(), fy = Fraction(), gx = Fraction(), gy = Fraction();
    const int pick = Below(1000);
    const int dayUse = Below(100);
    TWalkedProgram& p = *program_;
    const std::vector<TSkinObject> objects = SkinObjects(p.Folder());
    std::ostringstream what;
    if (dayUse < kDayUseSteps) return DayUseStep(what, dayUse * 3 / kDayUseSteps, pick);
    if (kind < 22) {
      const TSkinObject& object = objects[static_cast<size_t>(pick) % objects.size()];
      if (object.name == "closebutton" || object.name == "minbutton") return ClickMainAt(what, fx, fy);
      what << "click skin button " << object.name;
      p.ClickSkinObject(object.name);
    } else if (kind < 34) {
      const HWND popup = p.ShownWindow(kPopupClass);
      const std::vector<testsupport::TMenuItemState> items =
          popup != nullptr ? p.Run().MenuItems(popup) : std::vector<testsupport::TMenuItemState>{};
      if (items.empty()) return ClickMainAt(what, fx, fy);
      const testsupport::TMenuItemState& item = items[static_cast<size_t>(pick) % items.size()];
      what << "click menu item \"" << item.Caption << "\"";
      p.Run().ClickMenuItem(popup, item.Caption);
    } else if (kind < 44) {
      what << "right click job row " << pick % 3;
      p.ClickJob(pick % 3, mbRight);
    } else if (kind < 50) {
      what << "double click job row " << pick % 3;
      p.ClickJob(pick % 3, mbLeft, 2);
    } else if (kind < 62) {
      const HWND front = FrontWindow(p);
      const POINT at = At(front, fx, fy);
      what << "click the window in front at " << at.x << "," << at.y;
      SetForegroundWindow(front);
      testsupport::Click(front, at.x, at.y, pick % 5 == 0 ? mbRight : mbLeft);
    } else if (kind < 67) {
      const HWND front = FrontWindow(p);
      const POINT from = At(front, fx, fy), to = At(front, gx, gy);
      what << "drag in the window in front from " << from.x << "," << from.y << " to " << to.x << "," << to.y;
      SetForegroundWindow(front);
      Drag(front, from, to);
    } else if (kind < 71) {
      const HWND front = FrontWindow(p);
      const POINT at = At(front, fx, fy);
      const int notches = pick % 2 == 0 ? 1 : -1;
      what << "wheel " << notches << " over the window in front at " << at.x << "," << at.y;
      POINT screen = at;
      ClientToScreen(front, &screen);
      SetCursorPos(screen.x, screen.y);
      Wheel(notches);
    } else if (kind < 76) {
      const std::string text = pick % 2 == 0 ? "12" : "ab c";
      what << "type \"" << text << "\"";
      p.Run().Keys(FrontWindow(p), text);
    } else if (kind < 96) {
      const TKeys& keys = KeyChoices()[static_cast<size_t>(pick) % KeyChoices().size()];
      what << "press " << keys.name;
      p.Run().Front(FrontWindow(p));
      Chord(p.Run(), keys.keys);
    } else {
      what << "drop the test clip on the job list";
      const HWND list = p.Run().Control(p.Main(), "lvFileList").Window;
      if (list != nullptr) p.Run().Drop(list, {testsupport::ProgramFolder() + "test-media\\bars_mpeg4_mp3.avi"});
    }
    return what.str();
  }

  // What a day's use brings: the window minimised and brought back (0), the stop prompt
  // answered (1), the settings of a completed job looked at and left (2). What goes wrong
  // is noted in wrong_.
  std::string DayUseStep(std::ostringstream& what, int which, int pick) {
    TWalkedProgram& p = *program_;
    if (which == 0) {
      static const char* const kWays[] = {"its restore button", "a click on it, R", "Alt+Space, R"};
      const auto way = static_cast<TWalkedProgram::TRestoreWay>(pick % 3);
      what << "minimise, then restore by " << kWays[pick % 3];
      if (!MinimiseFromTheMainWindow(what)) return what.str();
      const bool found = p.Restore(way);
      if (!testsupport::PumpUntil([&] { return IsWindowVisible(p.Main()) != FALSE; }, kWindowTimeoutMs)) {
        wrong_ = found ? "the main window did not come back" : "the way back was not found on the minimised bar";
      }
      return what.str();
    }
    if (which == 1) {
      const HWND prompt = p.ShownWindow("TStopPromptForm");
      if (prompt == nullptr) {
        what << "press F9, then F10";
        p.Keys({VK_F9});
        testsupport::PumpMessages(300);
        p.Keys({VK_F10});
        return what.str();
      }
      static const char* const kAnswers[] = {"Esc", "its close button", "YES", "NO"};
      what << "answer the stop prompt by " << kAnswers[pick % 4];
      switch (pick % 4) {
        case 0:
          p.Run().Front(prompt);
          Chord(p.Run(), {VK_ESCAPE});
          break;
        case 1: ClickCaptionClose(prompt); break;
        case 2: p.Run().ClickControl(prompt, "btnCancel"); break;
        default: p.Run().ClickControl(prompt, "btnResume"); break;
      }
      return what.str();
    }
    const std::vector<std::vector<std::string>> rows = p.Rows();
    size_t completed = rows.size();
    for (size_t row = 0; row < rows.size() && row < 3; ++row) {
      if (p.Status(row) == "Completed") completed = row;
    }
    if (completed == rows.size()) {
      what << "press F9 (no completed job to look at)";
      p.Keys({VK_F9});
      return what.str();
    }
    what << "open the settings of completed job " << completed << " and leave them by Esc";
    if (!LeaveToMainWindow(what)) return what.str();
    p.ClickJob(static_cast<int>(completed), mbLeft, 2);
    const HWND dialog = p.WaitShown("TAdvanceForm", kWindowTimeoutMs);
    if (dialog == nullptr) return what.str() + " (they did not open)";
    p.Run().Front(dialog);
    Chord(p.Run(), {VK_ESCAPE});
    p.WaitGone("TAdvanceForm", kWindowTimeoutMs);
    if (p.Status(completed) != "Completed") wrong_ = "the completed job became \"" + p.Status(completed) + "\"";
    return what.str();
  }

  // Leaves what stands between a person and the main window's own buttons and job list, as
  // a person does: each open menu or dialog in front by Esc, or by its caption's x when Esc
  // leaves it there. False, with what stayed told, when the main window still takes no input.
  bool LeaveToMainWindow(std::ostringstream& what) {
    TWalkedProgram& p = *program_;
    const auto clear = [&p] { return IsWindowEnabled(p.Main()) && p.ShownWindow(kPopupClass) == nullptr; };
    for (int attempt = 0; attempt < kLeaveAttempts && !clear(); ++attempt) {
      const HWND front = FrontWindow(p);
      const bool byEsc = attempt % 2 == 0 || front == p.Main();  // a menu of the main window
      what << ", " << (byEsc ? "Esc to " : "its caption's x on ") << ClassOf(front);
      if (byEsc) {
        p.Run().Front(front);
        Chord(p.Run(), {VK_ESCAPE});
      } else {
        ClickCaptionClose(front);
      }
      testsupport::PumpUntil([&] { return !IsWindowVisible(front) || clear(); }, kLeaveTryMs);
    }
    if (clear()) return true;
    what << " (" << ClassOf(FrontWindow(p)) << " stayed in front)";
    return false;
  }

  // The walk's drags move the main window by its background, so far that its caption may
  // leave the screen; a person drags it back before reaching for its minimise button. The
  // walk puts it back whole on the screen instead (a move of the window, told in the log).
  void BringMinimiseButtonIntoView(std::ostringstream& what) {
    const HWND main = program_->Main();
    for (const TSkinObject& object : SkinObjects(program_->Folder())) {
      if (object.name != "minbutton") continue;
      POINT middle{(object.bounds.left + object.bounds.right) / 2, (object.bounds.top + object.bounds.bottom) / 2};
      ClientToScreen(main, &middle);
      const int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
      if (middle.x >= 0 && middle.y >= 0 && middle.x < width && middle.y < height) return;
      RECT r{};
      GetWindowRect(main, &r);
      const int left = std::clamp<int>(r.left, 0, std::max<int>(0, width - (r.right - r.left)));
      const int top = std::clamp<int>(r.top, 0, std::max<int>(0, height - (r.bottom - r.top)));
      what << ", the window (at " << r.left << "," << r.top << ") moved back into view";
      SetWindowPos(main, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
      testsupport::PumpUntil([&] { return GetWindowRect(main, &r) && r.left == left && r.top == top; }, kWindowTimeoutMs);
      return;
    }
  }

  // The skin's minimise button clicked once the main window takes input; a dialog that
  // the step before opened only now (a busy machine shows it late) is left and the click
  // made again. False when the main window does not take input or does not minimise (a
  // fault, noted in wrong_ with a screenshot).
  bool MinimiseFromTheMainWindow(std::ostringstream& what) {
    TWalkedProgram& p = *program_;
    for (int attempt = 0; attempt < kMinimiseAttempts; ++attempt) {
      if (!LeaveToMainWindow(what)) return false;
      BringMinimiseButtonIntoView(what);
      if (p.Minimise()) return true;
      what << ", not minimised";
    }
    p.Run().Screenshot(GetDesktopWindow(), "explore-" + std::to_string(seed_) + "-" + std::to_string(step_));
    wrong_ = "the skin's minimise button did not minimise the program";
    return false;
  }

  // The step for a choice that has nothing to act on: a click at the drawn point of the
  // main window.
  std::string ClickMainAt(std::ostringstream& what, double fx, double fy) {
    const POINT at = At(program_->Main(), fx, fy);
    what << "click the main window at " << at.x << "," << at.y;
    program_->ClickMain(at);
    return what.str();
  }

  unsigned seed_;
  std::mt19937 random_;
  std::ostream& log_;
  int step_ = 0;
  std::unique_ptr<TWalkedProgram> program_;
  std::string wrong_;  // what the last step found wrong, beside a crash or a hang
  std::string late_;   // the late answers so far
};

TEST(Explore, SeededRandomWalksEndInNoCrashAndNoHang) {
  const std::vector<unsigned> seeds = Seeds();
  if (seeds.empty()) GTEST_SKIP() << "set CONVERTER_EXPLORE_SEEDS (and CONVERTER_EXPLORE_MINUTES) to explore";
  const int minutes = EnvironmentNumber("CONVERTER_EXPLORE_MINUTES", kDefaultMinutes);
  const int stepLimit = EnvironmentNumber("CONVERTER_EXPLORE_STEPS", 0);
  std::ofstream file(testsupport::ProgramFolder() + "explore.log", std::ios::app);
  for (unsigned seed : seeds) {
    const Clock::time_point started = Clock::now();
    TExplorer explorer(seed, file);
    std::string failure;
    const bool passed = explorer.Run(started + std::chrono::minutes(minutes), stepLimit, failure);
    const auto spent = std::chrono::duration_cast<std::chrono::seconds>(Clock::now() - started).count();
    std::printf("seed %u: %d steps in %lld s%s%s%s%s\n", seed, explorer.Steps(), static_cast<long long>(spent),
                passed ? "" : "; ", failure.c_str(), explorer.LateAnswers().empty() ? "" : "; late: ",
                explorer.LateAnswers().c_str());
    std::fflush(stdout);
    EXPECT_TRUE(passed) << failure;
    EXPECT_EQ("", explorer.LateAnswers()) << "seed " << seed << ": the main window answered late";
  }
}

}  // namespace
