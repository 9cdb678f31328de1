// What converter.exe's main window tells, driven from outside as a person uses it: the
// progress panel of a batch's second job (its remaining time from its own time and
// progress, the numbered file it writes), a path typed into Add Files' name box that is
// longer than the system takes, a failed job's reason read again after the message line
// has told other things, and where a completed job's output went when its name was taken.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "DrivenMainWindow.h"

namespace {

using namespace drivenwindow;
using testsupport::StageProgram;
using testsupport::TControlState;
using Clock = std::chrono::steady_clock;

constexpr unsigned kReadIntervalMs = 100;
// How long a changed hint or message line may take to show on a busy machine.
constexpr unsigned kShowTimeoutMs = 15000;

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// "hh:mm:ss " as whole seconds; -1 for anything else ("-").
int ShownSeconds(const std::string& text) {
  int hours = 0, minutes = 0, seconds = 0;
  return std::sscanf(text.c_str(), "%d:%d:%d", &hours, &minutes, &seconds) == 3 ? hours * 3600 + minutes * 60 + seconds
                                                                                  : -1;
}

// The percentage of the progress line; -1 when the line shows none.
double ShownPercent(const std::string& line) {
  std::smatch match;
  static const std::regex percent(R"(Percent: (\d+\.\d\d)%)");
  return std::regex_search(line, match, percent) ? std::stod(match[1]) : -1.0;
}

// The pointer away from every control, so that no hint takes the message line.
void PointerAway() {
  SetCursorPos(GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1);
}

// The pointer moved onto a point of the screen in a few steps, as a hand moves it.
void PointerTo(int x, int y) {
  for (int step = 3; step >= 0; --step) {
    SetCursorPos(x + step * 4, y + step);
    PumpMessages(30);
  }
}

POINT Centre(const RECT& bounds) { return POINT{(bounds.left + bounds.right) / 2, (bounds.top + bounds.bottom) / 2}; }

class WindowTells : public DrivenMainWindow {
 protected:
  // The program staged and started with its output folder, its crashes recorded.
  void Start(const std::string& outputs) {
    folder_ = StageProgram(kProgram);
    run_ = std::make_unique<TProgramRun>(folder_, kProgram,
                                         std::vector<std::string>{"PreviewMovie=0", "OutputFolder=" + outputs});
    main_ = run_->WaitWindow("TMainForm");
    ASSERT_NE(nullptr, main_);
    ASSERT_TRUE(run_->RecordCrashes());
  }
  bool Ended() { return run_->ExitCode(0) != STILL_ACTIVE; }
  std::string MessageLine() { return run_->Control(main_, "lblHintMessage").Caption; }
  // The message line as the screen shows it now, cut from the window's picture.
  std::unique_ptr<TBitmap> MessageLinePicture() {
    const RECT line = run_->Control(main_, "lblHintMessage").Bounds;
    RECT frame{};
    GetWindowRect(main_, &frame);
    return testsupport::CaptureWindow(
        main_, Rect(line.left - frame.left, line.top - frame.top, line.right - frame.left, line.bottom - frame.top));
  }
  // The message line's picture once two looks a tenth of a second apart see the same.
  std::unique_ptr<TBitmap> SettledMessageLinePicture() {
    std::unique_ptr<TBitmap> last = MessageLinePicture();
    PumpUntil(
        [&] {
          PumpMessages(100);
          std::unique_ptr<TBitmap> now = MessageLinePicture();
          const bool same = testsupport::DifferingPixels(*last, *now) == 0;
          last = std::move(now);
          return same;
        },
        kShowTimeoutMs);
    return last;
  }
  // Whether the screen comes to show the message line otherwise than in `before`: what the
  // line tells is drawn, not only kept as its caption.
  bool MessageLineDrawnAnew(TBitmap& before) {
    return PumpUntil(
        [&] {
          std::unique_ptr<TBitmap> now = MessageLinePicture();
          return now->Width() == before.Width() && now->Height() == before.Height() &&
                 testsupport::DifferingPixels(before, *now) > 0;
        },
        kShowTimeoutMs);
  }
  void Close() {
    PostMessageA(main_, WM_CLOSE, 0, 0);
    EXPECT_EQ(0u, run_->ExitCode(kBatchTimeoutMs));
  }
  // Rests the pointer on the list's first row, which lies under the list's header.
  void PointerOnFirstRow() {
    const HWND list = run_->Control(main_, "lvFileList").Window;
    ASSERT_NE(nullptr, list);
    RECT rows{};
    ASSERT_TRUE(GetWindowRect(list, &rows));
    const HWND header = FindWindowExA(list, nullptr, "SysHeader32", nullptr);
    RECT headerBounds{};
    if (header != nullptr && IsWindowVisible(header) && GetWindowRect(header, &headerBounds))
      rows.top = headerBounds.bottom;
    PointerTo(rows.left + 60, rows.top + 8);
  }
  // The program's log, as its batches left it.
  std::string Log() {
    std::ifstream in(folder_ + "Logs\\converter.log", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  std::string folder_;
};

// What a reading of the panel saw while the second job ran.
struct TPanelReading {
  double from;  // seconds since the second job was first seen running, when the reading began
  double to;    // ... and when it returned
  std::string remain;
  std::string line;
  std::string target;
};

// Two jobs of the long clip with one profile: the second writes name_1 beside the first's
// output. While it runs, its remaining time is what its own time and progress tell (the
// first job's minutes are none of it), and Target File names the numbered file from its
// start.
TEST_F(WindowTells, TheSecondJobsRemainingTimeIsItsOwnAndTargetFileNamesTheNumberedOutput) {
  const std::string outputs = testsupport::FreshTempFolder("window-tells-panel") + "\\";
  ASSERT_NO_FATAL_FAILURE(Start(outputs));
  // H.264, the slower of the encoders: the second job lasts for several readings even where
  // a busy machine makes each reading slow.
  ASSERT_NO_FATAL_FAILURE(AddJob(Media(kMoving), "rbMP4", kMp4Profile));
  ASSERT_NO_FATAL_FAILURE(AddJob(Media(kMoving), "rbMP4", kMp4Profile));
  PointerAway();
  const std::unique_ptr<TBitmap> idleLine = SettledMessageLinePicture();
  run_->Key(main_, VK_F9);
  PointerAway();
  Step("started the batch");
  // When the second job started lies between the last look that saw it queued and the
  // first that saw it running.
  Clock::time_point lastQueued = Clock::now();
  ASSERT_TRUE(PumpUntil(
      [&] {
        const std::vector<std::string> statuses = Statuses();
        if (statuses.size() == 2 && statuses[1] == "Processing") return true;
        lastQueued = Clock::now();
        return false;
      },
      kBatchTimeoutMs * 2))
      << Statuses().size() << " rows, the program " << (Ended() ? "ended" : "runs");
  const Clock::time_point seenRunning = Clock::now();
  const double unseen = std::chrono::duration<double>(seenRunning - lastQueued).count();
  Step("the second job runs");

  std::vector<TPanelReading> readings;
  int told = 0;  // readings with a remaining time over a percentage of 2 to 95
  while (told < 3 && SecondsSince(seenRunning) < 60 && Statuses() == std::vector<std::string>{"Completed", "Processing"}) {
    const double from = SecondsSince(seenRunning);
    const std::vector<TControlState> read = run_->Controls(main_, {"lblRemainTime", "lblHintMessage", "lblTargetFile"});
    readings.push_back({from, SecondsSince(seenRunning), read[0].Caption, read[1].Caption, read[2].Caption});
    const double percent = ShownPercent(read[1].Caption);
    if (ShownSeconds(read[0].Caption) >= 0 && percent >= 2.0 && percent <= 95.0) ++told;
    PumpMessages(kReadIntervalMs);
  }
  EXPECT_FALSE(run_->Screenshot(main_, "window_tells_second_job").empty());
  EXPECT_TRUE(MessageLineDrawnAnew(*idleLine)) << "the screen shows the message line as before the batch, where it tells \""
                                              << MessageLine() << "\"";
  // The job runs to its end: however long the readings took, it is then done, and the
  // file Target File named is the one it wrote.
  ASSERT_TRUE(PumpUntil([&] { return StatusesAre({"Completed", "Completed"}); }, kBatchTimeoutMs * 2));
  const std::string numbered = outputs + "moving_640x480_60s_1.mp4";
  EXPECT_NE(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(numbered.c_str())) << numbered;
  bool named = false;
  for (const TPanelReading& reading : readings) {
    SCOPED_TRACE(std::to_string(reading.from) + " s: \"" + reading.remain + "\", \"" + reading.line + "\"");
    // Before its run begins a job names no file; from then on the one it writes.
    if (!reading.target.empty()) {
      EXPECT_EQ(numbered, reading.target);
    }
    named = named || reading.target == numbered;
    const int remain = ShownSeconds(reading.remain);
    const double done = ShownPercent(reading.line) / 100.0;
    if (remain < 0 || done < 0.02 || done > 0.95) continue;
    // The job time the shown remaining time stands for: remain = time x (1 - p) / p, the
    // shown seconds cut to whole ones. The shown values are of the last tick, at most a
    // second or so before the reading.
    const double jobTime = remain * done / (1.0 - done);
    EXPECT_LE(jobTime, reading.to + unseen + done / (1.0 - done) + 0.5) << "more than the job has run";
    EXPECT_GE(jobTime, reading.from - 3.0) << "less than the job has run";
  }
  EXPECT_TRUE(named) << "Target File named the numbered output";
  EXPECT_GE(told, 2) << readings.size() << " readings";
  Close();
}

// A path of 325 characters typed into Add Files' name box and Enter: the program stays,
// a message names the path and why it cannot be added, and the list is as it was.
TEST_F(WindowTells, ALongPathTypedIntoAddFilesIsRefusedByNameAndTheProgramGoesOn) {
  const std::string outputs = testsupport::FreshTempFolder("window-tells-long-path") + "\\";
  ASSERT_NO_FATAL_FAILURE(Start(outputs));
  std::string path = "C:\\";
  while (path.size() < 321) path += std::string(49, 'p') + "\\";
  path = path.substr(0, 321) + ".avi";
  ASSERT_EQ(325u, path.size());
  run_->Key(main_, VK_F2);
  HWND dialog = nullptr;
  ASSERT_TRUE(PumpUntil([&] { return Shown(dialog = run_->WaitWindow("#32770", "", 0)); }, kWindowTimeoutMs))
      << "the file dialog";
  // The dialog's window thread holds the focus in a box of the dialog once it takes keys.
  const auto focused = [&]() -> HWND {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(dialog, nullptr), &info) || info.hwndFocus == nullptr) return nullptr;
    return IsChild(dialog, info.hwndFocus) ? info.hwndFocus : nullptr;
  };
  ASSERT_TRUE(PumpUntil([&] { return focused() != nullptr; }, kWindowTimeoutMs)) << "the name box took the focus";
  run_->Keys(dialog, path);
  // Enter once the name box holds the whole path, as a person presses it after typing.
  const auto typed = [&] {
    const HWND box = focused();
    return box != nullptr && SendMessageA(box, WM_GETTEXTLENGTH, 0, 0) == static_cast<LRESULT>(path.size());
  };
  ASSERT_TRUE(PumpUntil(typed, kWindowTimeoutMs)) << "the name box took the path";
  run_->Key(dialog, VK_RETURN);
  Step("typed the long path and Enter");
  HWND box = nullptr;
  ASSERT_TRUE(PumpUntil([&] { return Ended() || Shown(box = run_->WaitWindow("TspMessageForm", "", 0)); },
                        kWindowTimeoutMs));
  ASSERT_FALSE(Ended()) << run_->CrashReport();
  const TControlState label = run_->Control(box, "Message");
  const std::string message = label.Caption;
  EXPECT_NE(std::string::npos, message.find(path)) << message;
  EXPECT_NE(std::string::npos, message.find("longer than the system allows")) << message;
  // The whole text can be read: the box lies on the screen, its text within it.
  RECT shown{};
  ASSERT_TRUE(GetWindowRect(box, &shown));
  RECT screen{};
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &screen, 0);
  EXPECT_TRUE(shown.left >= screen.left && shown.top >= screen.top && shown.right <= screen.right &&
              shown.bottom <= screen.bottom);
  EXPECT_TRUE(label.Bounds.left >= shown.left && label.Bounds.right <= shown.right &&
              label.Bounds.bottom <= shown.bottom)
      << "the text within the box";
  EXPECT_FALSE(run_->Screenshot(box, "window_tells_long_path").empty());
  ASSERT_TRUE(run_->ClickControl(box, "OK"));
  ASSERT_TRUE(PumpUntil([&] { return !Shown(box); }, kWindowTimeoutMs));
  EXPECT_FALSE(Shown(dialog)) << "the file dialog closed with the refusal";
  EXPECT_TRUE(run_->Answers(main_));
  EXPECT_TRUE(Rows().empty());
  Close();
  EXPECT_EQ("", run_->CrashReport());
}

// A job whose source went before the batch fails. The message line moves on as the pointer
// rests on a control with a hint; resting on the failed row tells the reason again.
TEST_F(WindowTells, AFailedJobsReasonIsToldAgainOverItsRowAfterTheMessageLineMovedOn) {
  const std::string outputs = testsupport::FreshTempFolder("window-tells-failed") + "\\";
  const std::string source = testsupport::FreshTempFolder("window-tells-source") + "\\vanishing.avi";
  ASSERT_TRUE(CopyFileA(Media(kBars).c_str(), source.c_str(), FALSE));
  ASSERT_NO_FATAL_FAILURE(Start(outputs));
  ASSERT_NO_FATAL_FAILURE(AddJob(source, "rbAVI", kAviProfile));
  ASSERT_TRUE(DeleteFileA(source.c_str()));
  run_->Key(main_, VK_F9);
  PointerAway();
  ASSERT_TRUE(PumpUntil([&] { return StatusesAre({"Failed"}); }, kBatchTimeoutMs));
  ASSERT_TRUE(run_->WaitAction(kWindowTimeoutMs)) << "the end step opened the output folder";
  const std::string reason = "Failed: The source file " + source;
  ASSERT_TRUE(PumpUntil([&] { return MessageLine().find("vanishing.avi: Failed: The source file") == 0; },
                        kShowTimeoutMs))
      << MessageLine();

  // Past the output folder box onto the profile box, whose hint takes the line while the
  // pointer rests there.
  for (const char* control : {"edtOutputFolder", "cbOutputProfile"}) {
    const POINT at = Centre(run_->Control(main_, control).Bounds);
    PointerTo(at.x, at.y);
  }
  ASSERT_TRUE(PumpUntil([&] { return MessageLine().find("Failed") == std::string::npos; }, kShowTimeoutMs))
      << "the line moved on: " << MessageLine();
  const std::unique_ptr<TBitmap> movedOn = SettledMessageLinePicture();

  ASSERT_NO_FATAL_FAILURE(PointerOnFirstRow());
  std::string line;
  EXPECT_TRUE(PumpUntil([&] { return (line = MessageLine()).find(reason.substr(0, 40)) == 0; }, kShowTimeoutMs))
      << line;
  EXPECT_FALSE(run_->Screenshot(main_, "window_tells_failed_row").empty());
  EXPECT_TRUE(MessageLineDrawnAnew(*movedOn)) << "the screen shows the message line as it was over the other controls";
  PointerAway();
  Close();
}

// Another program puts a file under the running job's final name: the job completes
// under the next free name, and the window says where the output went: at the batch's
// end (with how many completed jobs have a note), over the job's row after the message
// line moved on, and in the program's log. The message line shows the output's name
// whole, however much of the note its place cuts off.
TEST_F(WindowTells, ACompletedJobWhoseNameWasTakenSaysWhereItsOutputWent) {
  const std::string outputs = testsupport::FreshTempFolder("window-tells-taken") + "\\";
  ASSERT_NO_FATAL_FAILURE(Start(outputs));
  ASSERT_NO_FATAL_FAILURE(AddJob(Media(kMoving), "rbAVI", kAviProfile));
  run_->Key(main_, VK_F9);
  PointerAway();
  // Once the job writes, it has chosen its name.
  const std::string writing = outputs + "moving_640x480_60s.unfinished.avi";
  ASSERT_TRUE(PumpUntil([&] { return GetFileAttributesA(writing.c_str()) != INVALID_FILE_ATTRIBUTES; },
                        kBatchTimeoutMs));
  const std::string taken = outputs + "moving_640x480_60s.avi";
  std::ofstream(taken, std::ios::binary) << "another program's file";
  Step("put a file under the job's name");
  ASSERT_TRUE(PumpUntil([&] { return StatusesAre({"Completed"}); }, kBatchTimeoutMs));
  ASSERT_TRUE(run_->WaitAction(kWindowTimeoutMs)) << "the end step opened the output folder";
  const std::string output = "moving_640x480_60s_1.avi";
  const std::string went = "Completed as " + output + ":";
  const std::string note =
      went + " The name " + taken + " was taken when the output was finished: it is named " + outputs + output;
  const std::string told = "1 completed job has a note. " + note;
  // The line shows what fits of it, up to "...", and that holds where the output went.
  const auto showsBeginningOf = [&went](const std::string& line, const std::string& whole) {
    const std::string shown = line.size() > 3 && line.compare(line.size() - 3, 3, "...") == 0
                                  ? line.substr(0, line.size() - 3)
                                  : line;
    return whole.compare(0, shown.size(), shown) == 0 && shown.find(went) != std::string::npos;
  };
  std::string line;
  EXPECT_TRUE(PumpUntil([&] { return showsBeginningOf(line = MessageLine(), told); }, kShowTimeoutMs)) << line;
  EXPECT_FALSE(run_->Screenshot(main_, "window_tells_taken_end").empty());

  for (const char* control : {"edtOutputFolder", "cbOutputProfile"}) {
    const POINT at = Centre(run_->Control(main_, control).Bounds);
    PointerTo(at.x, at.y);
  }
  ASSERT_TRUE(PumpUntil([&] { return MessageLine().find("Completed") == std::string::npos; }, kShowTimeoutMs))
      << "the line moved on: " << MessageLine();
  ASSERT_NO_FATAL_FAILURE(PointerOnFirstRow());
  EXPECT_TRUE(PumpUntil([&] { return showsBeginningOf(line = MessageLine(), note); }, kShowTimeoutMs)) << line;
  EXPECT_FALSE(run_->Screenshot(main_, "window_tells_taken_row").empty());
  PointerAway();
  Close();
  const std::string log = Log();
  EXPECT_NE(std::string::npos, log.find("moving_640x480_60s.avi -> " + outputs + "moving_640x480_60s_1.avi  " + note))
      << log;
}

// A file's text.
std::string TextOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The picture size and frame time (microseconds) an AVI's main header gives; zeros when
// the file has none.
struct TAviHeader {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::uint32_t frameMicroseconds = 0;
};
TAviHeader AviHeaderOf(const std::string& path) {
  const std::string bytes = TextOf(path);
  const size_t at = bytes.find("avih");
  TAviHeader header;
  if (at == std::string::npos || bytes.size() < at + 8 + 40) return header;
  const auto field = [&](size_t offset) {
    std::uint32_t value = 0;
    std::memcpy(&value, bytes.data() + at + 8 + offset, sizeof value);
    return value;
  };
  header.frameMicroseconds = field(0);
  header.width = field(32);
  header.height = field(36);
  return header;
}

// The lines of the [LastSettings] section the program left in its settings file.
std::vector<std::string> LeftSettings(const std::string& folder) {
  std::vector<std::string> lines;
  std::istringstream in(TextOf(folder + "LastSettings.ini"));
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.find('=') != std::string::npos) lines.push_back(line);
  }
  return lines;
}

// A profile chosen in the output settings dialog, then edited and saved under a new name
// (which replaces it, as the profile editor does): after a restart the dialog chooses the
// new profile, and OK gives the job its settings, not those the old one had.
TEST_F(WindowTells, ARenamedProfileChosenAfterARestartConvertsWithItsOwnSettings) {
  const std::string outputs = testsupport::FreshTempFolder("window-tells-renamed") + "\\";
  const char* old = "AVI MPEG-4 1280x720";
  const char* renamed = "AVI 720x400 20 fps";  // first of the AVI profiles by name
  ASSERT_NO_FATAL_FAILURE(Start(outputs));
  ASSERT_NO_FATAL_FAILURE(AddJob(Media(kBars), "rbAVI", old));
  ASSERT_NO_FATAL_FAILURE(CloseDroppingWaitingJobs());
  EXPECT_EQ(0u, run_->ExitCode(kBatchTimeoutMs));
  Step("chose the profile, the program ended");

  const std::string oldFile = folder_ + "profiles\\" + old + ".pf";
  std::string text = TextOf(oldFile);
  for (const auto& [from, to] : std::vector<std::pair<std::string, std::string>>{
           {std::string("ProfileName=\"") + old + "\"", std::string("ProfileName=\"") + renamed + "\""},
           {"Width=1280", "Width=720"},
           {"Height=720", "Height=400"},
           {"FrameRate=25", "FrameRate=20"},
           {"VideoBitrate=4000000", "VideoBitrate=1500000"}}) {
    const size_t at = text.find(from);
    ASSERT_TRUE(at != std::string::npos && text.find_first_of("\r\n", at) == at + from.size())
        << from << " in " << oldFile;
    text.replace(at, from.size(), to);
  }
  std::ofstream(folder_ + "profiles\\" + renamed + ".pf", std::ios::binary) << text;
  ASSERT_TRUE(DeleteFileA(oldFile.c_str()));

  run_ = std::make_unique<TProgramRun>(folder_, kProgram, LeftSettings(folder_));
  main_ = run_->WaitWindow("TMainForm");
  ASSERT_NE(nullptr, main_);
  ASSERT_TRUE(run_->RecordCrashes());
  Step("started again");
  const HWND list = run_->Control(main_, "lvFileList").Window;
  ASSERT_NE(nullptr, list);
  ASSERT_TRUE(run_->Drop(list, {Media(kBars)}));
  HWND settings = nullptr;
  ASSERT_TRUE(PumpUntil([&] { return (settings = ShownSettings()) != nullptr; }, kWindowTimeoutMs));
  ASSERT_TRUE(PumpUntil([&] { return run_->Control(settings, "rbAVI").Checked; }, kWindowTimeoutMs));
  EXPECT_EQ(renamed, run_->Control(settings, "cbProfiles").Caption) << "the dialog chose the renamed profile";
  ASSERT_TRUE(run_->ClickControl(settings, "btnOk"));
  ASSERT_TRUE(PumpUntil([&] { return Rows().size() == 1; }, kWindowTimeoutMs));
  EXPECT_EQ(renamed, Rows().back().back()) << "the profile the row names";
  run_->Key(main_, VK_F9);
  PointerAway();
  ASSERT_TRUE(PumpUntil([&] { return StatusesAre({"Completed"}); }, kBatchTimeoutMs));
  ASSERT_TRUE(run_->WaitAction(kWindowTimeoutMs)) << "the end step opened the output folder";
  const TAviHeader header = AviHeaderOf(outputs + "bars_mpeg4_mp3.avi");
  EXPECT_EQ(720u, header.width);
  EXPECT_EQ(400u, header.height);
  EXPECT_EQ(50000u, header.frameMicroseconds) << "20 frames a second";
  Close();
}

}  // namespace
