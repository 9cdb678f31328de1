// The main window's batch run over real clips: the queued jobs converted in order, the
// stop prompt's answers, the commands that must wait for the batch, the progress panel, the
// conversion frames and the end step; the stop prompt and the shutdown countdown alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "MainWindowFixture.h"
#include "classlib/graphics/Bitmap.h"
#include "app/Joblog.h"
#include "app/Jobreport.h"
#include "app/Shutdownfrm.h"
#include "app/Stoppromptfrm.h"
#include "skin/controls/Skinctrls_StdLabel.h"
#include "skin/form/Skinmessage.h"
#include "classlib/runtime/FileUtils.h"
#include "classlib/stdctrls/Clipboard.h"
#include "engine/Quorinvcenvloader.h"
#include "classlib/runtime/Threads.h"
#include "engine/Videoinforeader.h"
#include "import_hook.h"
#include "media/contracts/CodecLibrary.h"
#include "wait_limits.h"

namespace {

using testsupport::ServeUntil;
using testsupport::TRecordedActions;
using Lines = std::vector<std::vector<std::string>>;

constexpr int kAviFormat = 1;
constexpr char kBars[] = "bars_mpeg4_mp3.avi";
constexpr char kMoving[] = "moving_640x480_60s.avi";
// How far an AVI's length may pass its clip: the MP3 stream's last frame reaches beyond
// the video's.
constexpr double kLengthTolerance = 0.25;

AnsiString Media(const char* name) { return ExecutableFolder() + "test-media\\" + name; }

// Runs an action once on the window thread as soon as a condition holds, polled every
// 10 ms by a thread timer, so also inside the message loop of a running conversion.
class TWhen {
 public:
  TWhen(std::function<bool()> ready, std::function<void()> act) : ready_(std::move(ready)), act_(std::move(act)) {
    current_ = this;
    timer_ = SetTimer(nullptr, 0, 10, &TWhen::Poll);
  }
  ~TWhen() {
    KillTimer(nullptr, timer_);
    current_ = nullptr;
  }
  TWhen(const TWhen&) = delete;
  TWhen& operator=(const TWhen&) = delete;
  bool Ran() const { return ran_; }

 private:
  static void CALLBACK Poll(HWND, UINT, UINT_PTR, DWORD) {
    TWhen* self = current_;
    if (self == nullptr || self->ran_ || !self->ready_()) return;
    self->ran_ = true;
    self->act_();
  }
  inline static TWhen* current_ = nullptr;
  std::function<bool()> ready_;
  std::function<void()> act_;
  UINT_PTR timer_ = 0;
  bool ran_ = false;
};

bool Running(const TConvertJob* job) { return job->State == jsConverting && job->GetFrameCount() > 0; }

std::string TextOfFile(const char* path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

double DurationOf(const AnsiString& file) {
  TVideoInfoReader reader(file);
  return reader.Probe() ? reader.GetDuration() : -1.0;
}

class Batch : public MainWindow {
 protected:
  void SetUp() override {
    MainWindow::SetUp();
    firstFolder_ = Form()->edtOutputFolder->Text();
    Form()->chkPreviewMovie->SetChecked(false);
    Form()->chkAutoShutdown->SetChecked(false);
  }
  void TearDown() override {
    // The window writes its output folder when it goes: the next case starts from the
    // folder this one found.
    if (Form() != nullptr) Form()->edtOutputFolder->SetText(firstFolder_);
    MainWindow::TearDown();
  }

  // An empty folder of its own for the case's outputs, made the output folder.
  void UseFolder(const char* name) {
    folder_ = ExecutableFolder() + "batch-cases\\" + name + "\\";
    ForceDirectories(folder_);
    testsupport::DeleteFilesIn(folder_.str());
    Form()->edtOutputFolder->SetText(folder_);
  }
  // A queued job of `source` into the case folder with the first AVI profile, over the
  // clip range given.
  TConvertJob* Queue(const AnsiString& source, const char* output, double clipStart = -1.0, double clipEnd = -1.0) {
    auto job = std::make_unique<TConvertJob>(source);
    job->SetProfile(FirstVideoEntry(kAviFormat)->Profile->Clone());
    job->GivenPath = folder_ + output;
    job->ClipStart = clipStart;
    job->ClipEnd = clipEnd;
    TConvertJob* queued = job.get();
    Form()->AddJob(std::move(job));
    return queued;
  }
  std::vector<std::string> Statuses() {
    std::vector<std::string> texts;
    for (int i = 0; i < Form()->JobCount(); ++i) texts.push_back(Form()->JobRowTexts(*Form()->Job(i))[4].c_str());
    return texts;
  }
  std::vector<std::string> FolderOpen() const { return {"open", "open", folder_.c_str(), "", "", "1"}; }

  AnsiString firstFolder_;
  AnsiString folder_;
};

TEST_F(Batch, QueuedJobsConvertInOrderOthersArePassedOverAMissingSourceFailsAndTheFolderOpensOnce) {
  UseFolder("order");
  const AnsiString gone = folder_ + "gone.avi";
  ASSERT_TRUE(CopyFileA(Media(kBars).c_str(), gone.c_str(), FALSE));
  TConvertJob* first = Queue(Media(kBars), "first.avi");
  TConvertJob* done = Queue(Media(kBars), "done.avi");
  done->State = jsCompleted;
  TConvertJob* missing = Queue(gone, "missing.avi");
  Queue(Media(kBars), "last.avi");
  ASSERT_TRUE(missing->Probe());
  missing->Probed = true;
  DeleteFileA(gone.c_str());
  TRecordedActions actions;

  Form()->actGo->Execute();

  EXPECT_EQ((std::vector<std::string>{"Completed", "Completed", "Failed", "Completed"}), Statuses());
  EXPECT_TRUE(first->Probed) << "a job not probed yet is probed first";
  for (const char* name : {"first.avi", "last.avi"}) {
    EXPECT_NEAR(3.0, DurationOf(folder_ + name), kLengthTolerance) << name;
  }
  EXPECT_FALSE(FileExists(folder_ + "done.avi"));
  EXPECT_EQ(Lines{FolderOpen()}, actions.Lines());
  // The message line tells of the job that failed rather than of the last one's progress.
  const std::string hint = Form()->lblHintMessage->Caption().c_str();
  EXPECT_EQ(0u, hint.find("gone.avi: Failed: ")) << hint;
  // The last job's end stays on show: the whole clip done (its decoder is gone by then).
  EXPECT_EQ(100, Form()->Gauge->Value());
  EXPECT_EQ(Form()->tbPreview->MaxValue(), Form()->tbPreview->Value());
  EXPECT_FALSE(Form()->Converting());
  EXPECT_FALSE(Form()->ConvertInfoPanel->Visible());
  EXPECT_TRUE(Form()->actGo->Enabled());
  EXPECT_FALSE(Form()->actStop->Enabled());
}

struct TBadFolderCase {
  const char* name;
  // The output folder, below the cases' folder ("<cases>" stands for it).
  std::string folder;
  // What the message says is wrong.
  const char* reason;
};

class BadOutputFolder : public Batch, public testing::WithParamInterface<TBadFolderCase> {};

// A folder the batch cannot write into starts nothing: one skinned message names the
// folder and the reason, no job changes its state, nothing is opened.
TEST_P(BadOutputFolder, StartsNoJobAndNamesTheFolderAndTheReason) {
  UseFolder("bad-folder");
  std::ofstream((folder_ + "a-file").c_str()) << "not a folder\n";
  TConvertJob* job = Queue(Media(kBars), "never.avi");
  const std::string cases = folder_.c_str();
  std::string folder = GetParam().folder;
  if (folder.rfind("<cases>", 0) == 0) folder.replace(0, std::strlen("<cases>"), cases);
  Form()->edtOutputFolder->SetText(folder.c_str());
  TRecordedActions actions;
  std::string shown;
  {
    TModalSequence answer({TModalSequence::Step<TspMessageForm>([&](TspMessageForm* box) {
      shown = box->MessageLabel->Caption().c_str();
      box->SetModalResult(mrOk);
      return true;
    })});
    Form()->actGo->Execute();
  }
  EXPECT_NE(std::string::npos, shown.find(CurrentOutputFolder.c_str())) << shown;
  EXPECT_NE(std::string::npos, shown.find(GetParam().reason)) << shown;
  EXPECT_EQ(jsQueued, job->State);
  EXPECT_EQ((std::vector<std::string>{"Queue"}), Statuses());
  EXPECT_TRUE(actions.Lines().empty());
  EXPECT_FALSE(Form()->Converting());
  EXPECT_FALSE(DirectoryExists("relout")) << "a folder was made against the current folder";
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, BadOutputFolder,
    testing::Values(TBadFolderCase{"TabAtTheEnd", "<cases>out\t", "holds a tab"},
                    TBadFolderCase{"ReservedCharacter", "<cases>a|b\\", "holds \"|\""},
                    TBadFolderCase{"SecondDrive", "<cases>a\\Z:\\b\\", "a colon may only follow the drive letter"},
                    TBadFolderCase{"FileInItsPlace", "<cases>a-file\\", "is a file, not a folder"},
                    TBadFolderCase{"FileOnTheWay", "<cases>a-file\\inner\\", "is a file, not a folder"},
                    // Taken against the current folder, which the file dialogs move.
                    TBadFolderCase{"Relative", "relout", "names no drive or network share"},
                    TBadFolderCase{"FromTheRoot", "\\relout\\", "names no drive or network share"},
                    TBadFolderCase{"Empty", "", "The output folder box is empty"},
                    TBadFolderCase{"Blank", "  ", "The output folder box is empty"}),
    [](const testing::TestParamInfo<TBadFolderCase>& info) { return std::string(info.param.name); });

TEST_F(Batch, AnUnreadableJobFailsAndTheBatchEndsAsEveryBatchDoes) {
  UseFolder("finished");
  const AnsiString text = folder_ + "not-a-video.avi";
  std::ofstream(text.c_str()) << "this is not a video\n";
  Queue(text, "text.avi");
  Queue(Media(kBars), "done.avi")->State = jsCompleted;
  {
    TRecordedActions actions;
    Form()->actGoExecute(nullptr);
    EXPECT_EQ((std::vector<std::string>{"Failed", "Completed"}), Statuses());
    EXPECT_EQ(Lines{FolderOpen()}, actions.Lines());
  }
  // With "Auto Shutdown" the end is the countdown instead, also when no job completed.
  Queue(text, "text-again.avi");
  Form()->chkAutoShutdown->SetChecked(true);
  TRecordedActions actions;
  bool counted = false;
  {
    TModalSequence answer({TModalSequence::Step<TShutDownForm>([&counted](TShutDownForm* countdown) {
      counted = true;
      countdown->btnCancel->ButtonClick();
      return true;
    })});
    Form()->actGoExecute(nullptr);
  }
  EXPECT_TRUE(counted);
  EXPECT_TRUE(actions.Lines().empty());
}

// F9 with no job waiting (after a batch, every job completed or failed) ends no batch: no
// shutdown countdown starts with Auto Shutdown ticked (a reflex F9 then Enter would shut
// the machine down for nothing), and a folder typed into the box is neither made nor
// opened.
TEST_F(Batch, StartingWithNothingToConvertStartsNoCountdownAndMakesNoFolder) {
  const struct {
    const char* name;
    bool autoShutdown;
  } cases[] = {{"auto shutdown", true}, {"folder opened", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Form()->ClearJobs();
    UseFolder("nothing-waits");
    Queue(Media(kBars), "done.avi")->State = jsCompleted;
    Queue(Media(kBars), "failed.avi")->State = jsFailed;
    const AnsiString typed = folder_ + "typed-after\\";
    Form()->edtOutputFolder->SetText(typed);
    Form()->chkAutoShutdown->SetChecked(c.autoShutdown);
    bool counted = false;
    TRecordedActions actions;
    {
      TModalSequence countdown({TModalSequence::Step<TShutDownForm>(
          [&counted](TShutDownForm* dialog) {
            counted = true;
            dialog->btnCancel->ButtonClick();
            return true;
          },
          true)});
      Form()->actGoExecute(nullptr);
    }
    EXPECT_FALSE(counted) << "a shutdown countdown for nothing";
    EXPECT_TRUE(actions.Lines().empty()) << "the end step ran";
    EXPECT_FALSE(DirectoryExists(typed)) << "the typed folder was made";
    EXPECT_EQ(std::string("No job waits. To convert one again: choose it, then Settings and OK."),
              Form()->lblHintMessage->Caption().c_str());
    EXPECT_EQ((std::vector<std::string>{"Completed", "Failed"}), Statuses());
  }
}

// The stop prompt's answers while a job runs: the job is paused while it asks.
struct TStopCase {
  const char* name;
  std::function<void(TStopPromptForm*)> answer;
  const char* status;
};

TEST_F(Batch, TheStopPromptPausesTheJobYesQueuesItAgainAndNoAndClosingLetItComplete) {
  const TStopCase cases[] = {
      {"yes", [](TStopPromptForm* prompt) { prompt->btnCancel->ButtonClick(); }, "Queue"},
      {"close", [](TStopPromptForm* prompt) { prompt->Close(); }, "Completed"},
      {"no", [](TStopPromptForm* prompt) { prompt->btnResume->ButtonClick(); }, "Completed"},
  };
  for (const TStopCase& c : cases) {
    SCOPED_TRACE(c.name);
    UseFolder(c.name);
    Form()->ClearJobs();
    TConvertJob* job = Queue(Media(kMoving), "moving.avi", 0.0, 3.0);
    TRecordedActions actions;
    std::string caption;
    std::uint8_t stateAsked = 0;
    {
      TModalSequence answer({TModalSequence::Step<TStopPromptForm>([&](TStopPromptForm* prompt) {
        caption = prompt->Caption().c_str();
        stateAsked = job->State;
        c.answer(prompt);
        return true;
      })});
      TWhen stop([job] { return Running(job); }, [this] { Form()->actStopExecute(nullptr); });
      Form()->actGoExecute(nullptr);
      EXPECT_TRUE(stop.Ran());
    }
    EXPECT_EQ(EnvLoader.ApplicationName.c_str(), caption);
    EXPECT_EQ(jsPaused, stateAsked);
    EXPECT_EQ((std::vector<std::string>{c.status}), Statuses());
    EXPECT_EQ(Lines{FolderOpen()}, actions.Lines()) << "the end step runs also after a stop";
    EXPECT_FALSE(Form()->ConvertInfoPanel->Visible());
  }
  // The stopped job's part of the clip goes; it converts again from its start under its name.
  Form()->ClearJobs();
  UseFolder("yes-again");
  TConvertJob* job = Queue(Media(kMoving), "moving.avi", 0.0, 3.0);
  {
    TRecordedActions actions;
    TModalSequence answer({TModalSequence::Step<TStopPromptForm>([](TStopPromptForm* prompt) {
      prompt->btnCancel->ButtonClick();
      return true;
    })});
    TWhen stop([job] { return Running(job); }, [this] { Form()->actStopExecute(nullptr); });
    Form()->actGoExecute(nullptr);
  }
  EXPECT_FALSE(FileExists(folder_ + "moving.avi")) << "the stopped run's part stays as if it were an output";
  EXPECT_EQ(folder_ + "moving.avi", job->OutputFile());
  TRecordedActions actions;
  Form()->actGoExecute(nullptr);
  EXPECT_EQ((std::vector<std::string>{"Completed"}), Statuses());
  EXPECT_EQ(folder_ + "moving.avi", job->OutputFile());
  EXPECT_NEAR(3.0, DurationOf(job->OutputFile()), kLengthTolerance);
  EXPECT_FALSE(FileExists(folder_ + "moving_1.avi"));
}

// Seconds of a time caption ("HH:MM:SS"); -1 for any other text.
int CaptionSeconds(const AnsiString& caption) {
  int hours = 0, minutes = 0, seconds = 0;
  return std::sscanf(caption.c_str(), "%d:%d:%d", &hours, &minutes, &seconds) == 3
             ? (hours * 60 + minutes) * 60 + seconds
             : -1;
}

// Seconds of the time used that the progress line tells; -1 when it tells none.
int TimeUsedSeconds(const AnsiString& hint) {
  const std::string text = hint.c_str();
  const size_t at = text.find("Time Used: ");
  return at == std::string::npos ? -1 : CaptionSeconds(text.substr(at + std::strlen("Time Used: ")).c_str());
}

// While the stop prompt is open the job is paused: its remaining time and the batch's time
// used hold however long the prompt stays, though the panel goes on ticking.
TEST_F(Batch, TheRemainingTimeAndTheTimeUsedHoldWhileTheStopPromptIsOpen) {
  UseFolder("remain");
  TConvertJob* job = Queue(Media(kMoving), "moving.avi", 0.0, 60.0);
  AnsiString asked, later, usedAsked, usedLater;
  {
    TRecordedActions actions;
    TModalSequence answer({TModalSequence::Step<TStopPromptForm>([&](TStopPromptForm* prompt) {
      Form()->ConvertInfoTimerTimer(nullptr);
      asked = Form()->lblRemainTime->Caption();
      usedAsked = Form()->lblHintMessage->Caption();
      Sleep(2500);
      Form()->ConvertInfoTimerTimer(nullptr);
      later = Form()->lblRemainTime->Caption();
      usedLater = Form()->lblHintMessage->Caption();
      prompt->btnCancel->ButtonClick();
      return true;
    })});
    TWhen stop([this, job] { return Running(job) && CaptionSeconds(Form()->lblRemainTime->Caption()) >= 0; },
               [this] { Form()->actStopExecute(nullptr); });
    Form()->actGoExecute(nullptr);
    ASSERT_TRUE(stop.Ran());
  }
  ASSERT_GE(CaptionSeconds(asked), 0) << asked.c_str();
  ASSERT_GE(CaptionSeconds(later), 0) << later.c_str();
  // The same figure, to the second: the job's clock stops at the pause and its progress
  // holds from then on (a paused run delivers nothing, and its position is the furthest
  // start it delivered). In 11 runs of this case the progress before and after the 2.5 s
  // was the same to six decimals (0.10 to 0.14 of the clip) and so was the caption (6 to
  // 9 s).
  EXPECT_EQ(CaptionSeconds(asked), CaptionSeconds(later)) << asked.c_str() << " then " << later.c_str();
  ASSERT_GE(TimeUsedSeconds(usedAsked), 0) << usedAsked.c_str();
  EXPECT_EQ(TimeUsedSeconds(usedAsked), TimeUsedSeconds(usedLater)) << usedAsked.c_str() << " then " << usedLater.c_str();
}

// The time used is the batch's time on the clock: every job's start, end and first report
// ticks the panel too, and none of those ticks adds a second.
TEST_F(Batch, TheTimeUsedIsTheTimeTheBatchTook) {
  UseFolder("used");
  for (const char* name : {"a.avi", "b.avi", "c.avi", "d.avi"}) Queue(Media(kBars), name, 0.0, 0.5);
  TRecordedActions actions;
  const DWORD started = GetTickCount();
  Form()->actGoExecute(nullptr);
  const double took = (GetTickCount() - started) / 1000.0;
  ASSERT_EQ((std::vector<std::string>{"Completed", "Completed", "Completed", "Completed"}), Statuses());
  const AnsiString hint = Form()->lblHintMessage->Caption();
  ASSERT_GE(TimeUsedSeconds(hint), 0) << hint.c_str();
  EXPECT_LE(TimeUsedSeconds(hint), took) << hint.c_str() << " after a batch of " << took << " s";
  EXPECT_GE(TimeUsedSeconds(hint), std::floor(took) - 1) << hint.c_str() << " after a batch of " << took << " s";
}

// The engine writes beside a file already there (name_1, name_2, ...): a job converted
// again starts from the name it was given, never from its last output's, and a name the
// person typed meanwhile is kept.
TEST_F(Batch, AJobConvertedAgainIsNamedFromItsOwnNameNotFromItsLastOutput) {
  UseFolder("again");
  TConvertJob* job = Queue(Media(kBars), "bars.avi", 0.0, 1.0);
  TRecordedActions actions;
  std::vector<std::string> written;
  for (int run = 0; run < 3; ++run) {
    job->State = jsQueued;  // as a changed setting queues it again
    Form()->actGoExecute(nullptr);
    ASSERT_EQ((std::vector<std::string>{"Completed"}), Statuses()) << "run " << run;
    written.push_back(ExtractFileName(job->OutputFile()).c_str());
    // Nothing failed: the line says so, and that a taken name moved the output.
    const std::string hint = Form()->lblHintMessage->Hint().c_str();
    const std::string told = run == 0 ? "1 job completed.   Time Used: "
                                      : "1 completed job has a note. Completed as " + written.back() +
                                            ": The name " + std::string(folder_.c_str()) +
                                            "bars.avi was taken when the job began";
    EXPECT_EQ(0u, hint.find(told)) << hint;
  }
  EXPECT_EQ((std::vector<std::string>{"bars.avi", "bars_1.avi", "bars_2.avi"}), written);
  job->GivenPath = folder_ + "typed.avi";
  job->State = jsQueued;
  Form()->actGoExecute(nullptr);
  EXPECT_EQ(folder_ + "typed.avi", job->OutputFile());
  EXPECT_TRUE(FileExists(folder_ + "typed.avi"));
}

std::string Tail(const AnsiString& file, std::streamoff from) {
  std::ifstream in(file.c_str(), std::ios::binary);
  in.seekg(from);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::streamoff SizeOf(const AnsiString& file) {
  std::ifstream in(file.c_str(), std::ios::binary | std::ios::ate);
  return in ? static_cast<std::streamoff>(in.tellg()) : 0;
}

// Whether the message line's caption fits its room as the line draws it: broken between
// words into no more lines than its height holds, no line wider than it.
bool CaptionFitsItsLines(TFrLabel* line) {
  TBitmap measure;
  measure.SetSize(1, 1);
  measure.Canvas()->SetFont(line->Font());
  const int lineHeight = measure.Canvas()->TextHeight("Wg");
  const AnsiString caption = line->Caption();
  RECT box{0, 0, line->Width(), 0};
  DrawTextA(measure.Canvas()->Handle(), caption.c_str(), caption.Length(), &box,
            DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX);
  return box.right <= line->Width() && box.bottom <= line->Height() && box.bottom / lineHeight <= 3;
}

// A failed job says why: the reason its run gave reaches the window's message line at the
// end of the batch and when the job is chosen, its report, and the program's log.
TEST_F(Batch, AFailedJobTellsTheReasonInTheWindowItsReportAndTheLog) {
  UseFolder("failed");
  const std::streamoff logBefore = SizeOf(JobLogPath());
  Queue(Media(kBars), "bars.avi", 0.0, 1.0);
  TConvertJob* failing = Queue(Media(kBars), (std::string(MAX_PATH, 'a') + ".avi").c_str());
  const std::string reason = "The output path is longer than the system allows";
  TRecordedActions actions;
  Form()->actGoExecute(nullptr);
  ASSERT_EQ((std::vector<std::string>{"Completed", "Failed"}), Statuses());
  TFrLabel* messageLine = Form()->lblHintMessage;
  // The reason is longer than one line of the line's place: the line takes the lines below
  // and shows it whole, and its hint holds it whole too.
  const auto expectWholeOnItsLines = [messageLine](const std::string& begins) {
    const std::string hint = messageLine->Hint().c_str();
    EXPECT_EQ(0u, hint.find(begins)) << hint;
    EXPECT_NE(std::string::npos, hint.find("at most 259)")) << hint;
    EXPECT_EQ(hint, messageLine->Caption().c_str());
    EXPECT_TRUE(CaptionFitsItsLines(messageLine)) << hint;
    TBitmap measure;
    measure.Canvas()->SetFont(messageLine->Font());
    EXPECT_GT(measure.Canvas()->TextWidth(messageLine->Caption()), messageLine->Width()) << "more than a line";
  };
  expectWholeOnItsLines(std::string(kBars) + ": Failed: " + reason);
  Form()->ShowMessageLine("");
  Select({1});
  expectWholeOnItsLines("Failed: " + reason);
  // A line that fits is shown as it is.
  Form()->ShowMessageLine("Failed");
  EXPECT_EQ(AnsiString("Failed"), messageLine->Caption());
  EXPECT_EQ(AnsiString("Failed"), messageLine->Hint());
  bool reported = false;
  for (const AnsiString& text : JobReportLines(*failing, TJobReportView{failing->GivenPath}, nullptr)) {
    reported = reported || std::string(text.c_str()).find(reason) != std::string::npos;
  }
  EXPECT_TRUE(reported) << "the job's report gives the reason";
  const std::string log = Tail(JobLogPath(), logBefore);
  EXPECT_NE(std::string::npos, log.find(std::string(kBars) + " -> ")) << log;
  EXPECT_NE(std::string::npos, log.find("Failed: " + reason)) << log;
  EXPECT_EQ(1, std::count(log.begin(), log.end(), '\n')) << "one line, for the failed job alone: " << log;
}

// A batch's end always says how it ended: every job completed (with their count and the
// time taken), or how many failed with the last one's reason. A name too long for the line
// gives way to the reason: it keeps its start, and the reason follows it.
TEST_F(Batch, TheEndSaysHowTheBatchEndedAndALongNameNeverHidesTheReason) {
  UseFolder("end");
  const std::string longName = std::string(176, 'L') + ".avi";
  const AnsiString longSource = folder_ + "sources\\" + longName.c_str();
  ForceDirectories(ExtractFilePath(longSource));
  ASSERT_TRUE(CopyFileA(Media(kBars).c_str(), longSource.c_str(), FALSE));
  const std::string tooLong = std::string(MAX_PATH, 'a') + ".avi";
  // The line is too short for the name: the name keeps its start and the reason follows
  // it whole.
  const std::string reason = ": Failed: The output path is longer than the system allows (";
  const struct {
    std::vector<std::pair<AnsiString, std::string>> jobs;  // source, output
    std::string begins;                                     // the line's caption begins so
    std::string holds;                                      // and holds this
  } cases[] = {
      {{{Media(kBars), "a.avi"}, {Media(kBars), "b.avi"}}, "All 2 jobs completed.   Time Used: ", ""},
      {{{Media(kBars), "a.avi"}}, "1 job completed.   Time Used: ", ""},
      {{{longSource, tooLong}, {longSource, tooLong}}, "2 jobs failed. LLLL", reason},
      {{{Media(kBars), "a.avi"}, {longSource, tooLong}}, "LLLL", reason},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.begins);
    Form()->ClearJobs();
    // Each case writes into an empty folder: a name an earlier case took would add a note.
    testsupport::DeleteFilesIn(folder_.str());
    for (const auto& [source, output] : c.jobs) Queue(source, output.c_str(), 0.0, 0.5);
    TRecordedActions actions;
    Form()->actGoExecute(nullptr);
    const std::string line = Form()->lblHintMessage->Caption().c_str();
    EXPECT_EQ(0u, line.find(c.begins)) << line;
    EXPECT_NE(std::string::npos, line.find(c.holds)) << line;
    if (!c.holds.empty()) EXPECT_TRUE(line.ends_with("at most 259)")) << line;
    EXPECT_TRUE(CaptionFitsItsLines(Form()->lblHintMessage)) << line;
    // The pointer resting on the line (whose hint is its notice whole) leaves it as it is.
    Application->SetHint(Form()->lblHintMessage->Hint());
    Form()->ApplicationHint(nullptr);
    EXPECT_EQ(line, Form()->lblHintMessage->Caption().c_str());
    Application->SetHint("");
  }
}

// F9 with no job waiting converts nothing and says why, and how a failed job runs again.
TEST_F(Batch, StartingWithNoJobWaitingSaysWhy) {
  UseFolder("none-waiting");
  TConvertJob* job = Queue(Media(kBars), "a.avi", 0.0, 0.5);
  job->State = jsFailed;
  TRecordedActions actions;
  Form()->actGoExecute(nullptr);
  EXPECT_EQ(jsFailed, job->State.load());
  // Shown whole on the message line, not cut to its width.
  const std::string told = "No job waits. To convert one again: choose it, then Settings and OK.";
  EXPECT_EQ(told, Form()->lblHintMessage->Hint().c_str());
  EXPECT_EQ(told, Form()->lblHintMessage->Caption().c_str());
}

// After a batch whose one job failed (its source is gone) beside a completed job it passed
// over, the message line tells the batch's end. The pointer resting on a control with a
// hint takes the line for that hint; leaving it for a place without one, the line tells
// its notice again: the batch's end, or the reason of a failed job chosen alone.
class MessageLine : public Batch {
 protected:
  void SetUp() override {
    Batch::SetUp();
    UseFolder("message-line");
    Queue(Media(kBars), "done.avi")->State = jsCompleted;
    failed_ = Queue(folder_ + "gone.avi", "gone.avi");
    TRecordedActions actions;
    Form()->actGoExecute(nullptr);
    ASSERT_EQ((std::vector<std::string>{"Completed", "Failed"}), Statuses());
    endNotice_ = Line();
    ASSERT_EQ(0u, endNotice_.find("gone.avi: Failed: ")) << endNotice_;
    reason_ = JobReportText(*failed_).c_str();
    ASSERT_EQ(0u, reason_.find("Failed: ")) << reason_;
  }
  // The line's whole text: its caption is cut to its room, its hint holds it whole.
  std::string Line() const { return Form()->lblHintMessage->Hint().c_str(); }
  std::string HintOf(TControl* control) const { return GetLongHint(control->Hint()).c_str(); }
  // Moves the pointer onto a point of a control as a hand does, then serves the window
  // until the line tells `expected`.
  bool PointerMakesLineTell(TControl* control, TPoint at, const std::string& expected) {
    testsupport::MoveMouse(control, at.X + 3, at.Y + 2);
    testsupport::MoveMouse(control, at.X, at.Y);
    return ServeUntil([&] { return Line() == expected; }, testsupport::kHangLimitMs);
  }
  TPoint OnRow(int row) const {
    const TRect item = Form()->lvFileList->ItemRect(row);
    return TPoint{item.Left + 60, (item.Top + item.Bottom) / 2};
  }
  // A place of the list below its rows, where it has no hint.
  TPoint BelowTheRows() const {
    const TRect last = Form()->lvFileList->ItemRect(Form()->JobCount() - 1);
    EXPECT_LT(last.Bottom + 12, Form()->lvFileList->ClientHeight());
    return TPoint{last.Left + 60, last.Bottom + 12};
  }
  TPoint Centre(TControl* control) const { return TPoint{control->Width() / 2, control->Height() / 2}; }

  TConvertJob* failed_ = nullptr;
  std::string endNotice_;
  std::string reason_;
};

TEST_F(MessageLine, TheEndNoticeStaysWithThePointerOverTheListAndComesBackAfterAFailedRowsHint) {
  TCustomListView* list = Form()->lvFileList;
  EXPECT_TRUE(PointerMakesLineTell(list, BelowTheRows(), endNotice_)) << Line();
  EXPECT_TRUE(PointerMakesLineTell(list, OnRow(1), reason_)) << "the failed row's hint: " << Line();
  EXPECT_TRUE(PointerMakesLineTell(list, BelowTheRows(), endNotice_)) << Line();
  EXPECT_TRUE(PointerMakesLineTell(list, OnRow(0), endNotice_)) << "the completed row has nothing to tell: " << Line();
}

TEST_F(MessageLine, AControlsHintTakesTheLineWhileThePointerRestsOnItAndTheNoticeComesBackAfter) {
  Select({0});  // a completed job with nothing to tell: the profile box takes the pointer
  ASSERT_EQ(endNotice_, Line());
  TControl* profiles = Form()->cbOutputProfile;
  ASSERT_TRUE(profiles->Enabled());
  const std::string hint = HintOf(profiles);
  ASSERT_FALSE(hint.empty());
  ASSERT_NE(endNotice_, hint);
  EXPECT_TRUE(PointerMakesLineTell(profiles, Centre(profiles), hint)) << Line();
  EXPECT_TRUE(PointerMakesLineTell(Form()->lvFileList, BelowTheRows(), endNotice_)) << Line();
  // A notice told while the pointer rests on the box shows at once, and stays when it leaves.
  EXPECT_TRUE(PointerMakesLineTell(profiles, Centre(profiles), hint)) << Line();
  Form()->ShowMessageLine("a later notice");
  EXPECT_EQ("a later notice", Line());
  EXPECT_TRUE(PointerMakesLineTell(Form()->lvFileList, BelowTheRows(), "a later notice")) << Line();
}

TEST_F(MessageLine, AChosenFailedJobsReasonComesBackWhenThePointerLeavesTheListAndGoesWithTheChoice) {
  TCustomListView* list = Form()->lvFileList;
  testsupport::Click(list, OnRow(1).X, OnRow(1).Y);
  ASSERT_EQ(std::vector<TConvertJob*>{failed_}, Form()->SelectedJobs());
  EXPECT_TRUE(ServeUntil([&] { return Line() == reason_; }, testsupport::kHangLimitMs)) << Line();
  // The window's own face, left of the list: no control and no hint there.
  const TPoint away{Form()->SkinPanelFileList->Left() / 2, Form()->SkinPanelFileList->Top() + 40};
  ASSERT_EQ(nullptr, Form()->ControlAtPos(away, true, true));
  EXPECT_TRUE(PointerMakesLineTell(Form(), away, reason_)) << Line();
  TControl* profiles = Form()->cbOutputProfile;
  EXPECT_TRUE(PointerMakesLineTell(profiles, Centre(profiles), HintOf(profiles))) << Line();
  EXPECT_TRUE(PointerMakesLineTell(Form(), away, reason_)) << Line();
  // Chosen away, the reason gives back the notice it replaced.
  Select({0});
  EXPECT_EQ(endNotice_, Line());
}

TEST_F(Batch, YesKeepsTheEndOfAJobThatFinishedWhileThePromptWasOpen) {
  UseFolder("finished-while-asking");
  TConvertJob* job = Queue(Media(kMoving), "moving.avi", 0.0, 3.0);
  // Both runs end by opening the output folder: recorded, never shown.
  TRecordedActions actions;
  {
    TModalSequence answer({TModalSequence::Step<TStopPromptForm>([job](TStopPromptForm* prompt) {
      job->State = jsCompleted;  // its end arrived meanwhile
      prompt->btnCancel->ButtonClick();
      return true;
    })});
    TWhen stop([job] { return Running(job); }, [this] { Form()->actStopExecute(nullptr); });
    Form()->actGoExecute(nullptr);
  }
  EXPECT_EQ((std::vector<std::string>{"Completed"}), Statuses());
  Form()->actGoExecute(nullptr);
  EXPECT_FALSE(FileExists(folder_ + "moving_1.avi")) << "a finished job is not converted twice";
}

TEST_F(Batch, DuringABatchTheCommandsOnTheListAndDropsChangeNothingAndTheRunningJobCompletes) {
  UseFolder("busy");
  TConvertJob* running = Queue(Media(kMoving), "moving.avi", 0.0, 3.0);
  TConvertJob* next = Queue(Media(kBars), "bars.avi");
  Select({1});
  TRecordedActions actions({IDYES, IDYES});
  TWhen busy([running] { return Running(running); },
             [this] {
               Form()->actGoExecute(nullptr);
               Form()->actDeleteExecute(nullptr);
               Form()->actClearTasksExecute(nullptr);
               Form()->actUpExecute(nullptr);
               Form()->actSettingExecute(nullptr);
               Form()->ApplyOutputProfile(nullptr);
               Form()->actAddFolderExecute(nullptr);
               Form()->actAdvanceExecute(nullptr);
               Form()->actEditProfileExecute(nullptr);
               Form()->actPreviewExecute(nullptr);
               for (TShiftState shift : {TShiftState{}, TShiftState{ssCtrl}}) testsupport::PressKey(VK_DELETE, shift);
               testsupport::PressKey(VK_F9);
               testsupport::PressKey(VK_UP, TShiftState{ssCtrl});
               testsupport::PressKey('A', TShiftState{ssAlt});
               HWND list = Form()->lvFileList->Handle();
               const std::string file = Media(kBars).c_str();
               std::vector<char> block(sizeof(DROPFILES) + file.size() + 2, '\0');
               auto* header = reinterpret_cast<DROPFILES*>(block.data());
               header->pFiles = sizeof(DROPFILES);
               std::memcpy(block.data() + sizeof(DROPFILES), file.c_str(), file.size());
               HGLOBAL memory = GlobalAlloc(GHND, block.size());
               std::memcpy(GlobalLock(memory), block.data(), block.size());
               GlobalUnlock(memory);
               PostMessageA(list, WM_DROPFILES, reinterpret_cast<WPARAM>(memory), 0);
             });
  Form()->actGoExecute(nullptr);
  ASSERT_TRUE(busy.Ran());
  ASSERT_EQ(2, Form()->JobCount());
  EXPECT_EQ(running, Form()->Job(0));
  EXPECT_EQ(next, Form()->Job(1));
  EXPECT_EQ((std::vector<std::string>{"Completed", "Completed"}), Statuses());
  EXPECT_NEAR(3.0, DurationOf(folder_ + "moving.avi"), kLengthTolerance);
  EXPECT_EQ(Lines{FolderOpen()}, actions.Lines()) << "one batch, no question";
}

// The keys the window thread takes from its queue while the object lives (key presses, by
// virtual key), as the thread's message loops read them.
class TKeysRead {
 public:
  TKeysRead() {
    current_ = this;
    hook_ = SetWindowsHookExA(WH_KEYBOARD, &TKeysRead::Read, nullptr, GetCurrentThreadId());
  }
  ~TKeysRead() {
    UnhookWindowsHookEx(hook_);
    current_ = nullptr;
  }
  TKeysRead(const TKeysRead&) = delete;
  TKeysRead& operator=(const TKeysRead&) = delete;
  bool Hooked() const { return hook_ != nullptr; }
  bool Taken(WPARAM key) const { return std::find(keys_.begin(), keys_.end(), key) != keys_.end(); }

 private:
  static LRESULT CALLBACK Read(int code, WPARAM key, LPARAM flags) {
    constexpr LPARAM kReleased = LPARAM{1} << 31;
    if (code == HC_ACTION && (flags & kReleased) == 0 && current_ != nullptr) current_->keys_.push_back(key);
    return CallNextHookEx(nullptr, code, key, flags);
  }
  inline static TKeysRead* current_ = nullptr;
  HHOOK hook_ = nullptr;
  std::vector<WPARAM> keys_;
};

// Hooks the making of decoder objects (through the codec library's import): the library
// exports it undecorated to a 64-bit program and with its argument bytes to a 32-bit one.
std::unique_ptr<testsupport::TImportHook> HookDecoderObjects(void* replacement) {
  auto hook = std::make_unique<testsupport::TImportHook>("mccodec.dll", "CreateDecoderObject", replacement);
  if (hook->Hooked()) return hook;
  return std::make_unique<testsupport::TImportHook>("mccodec.dll", "CreateDecoderObject@4", replacement);
}

// Holds the next failed audio output's end read (the settle of its job, Convert still on
// the window thread's stack, which answers its messages meanwhile) until Release, or until
// only a hang would hold it longer. The read makes a decoder object for the written output
// (through the codec library's import) on a thread of its own: that is held, the first
// made for a file of the output folder, which no other decoder of a batch opens.
class TSettleHold {
 public:
  explicit TSettleHold(const AnsiString& outputFolder)
      : folder_(outputFolder.c_str()), hook_(HookDecoderObjects(reinterpret_cast<void*>(&Create))) {
    current_ = this;
    create_ = reinterpret_cast<decltype(&CreateDecoderObject)>(hook_->Original());
  }
  ~TSettleHold() {
    Release();
    current_ = nullptr;
  }
  TSettleHold(const TSettleHold&) = delete;
  TSettleHold& operator=(const TSettleHold&) = delete;
  bool Hooked() const { return hook_->Hooked(); }
  bool Holding() const { return holding_; }
  void Release() { SetEvent(released_.get()); }

 private:
  static DecoderObject* MC_CALL Create(const char* path) {
    TSettleHold* hold = current_;
    if (hold != nullptr && _strnicmp(path, hold->folder_.c_str(), hold->folder_.size()) == 0) {
      hold->holding_ = true;
      WaitForSingleObject(hold->released_.get(), testsupport::kHangLimitMs);
      hold->holding_ = false;
    }
    return create_(path);
  }
  struct THandleClose {
    void operator()(HANDLE handle) const { CloseHandle(handle); }
  };
  inline static TSettleHold* current_ = nullptr;
  inline static decltype(&CreateDecoderObject) create_ = nullptr;
  const std::string folder_;
  std::unique_ptr<testsupport::TImportHook> hook_;
  std::unique_ptr<void, THandleClose> released_{CreateEventA(nullptr, TRUE, FALSE, nullptr)};
  std::atomic<bool> holding_{false};
};

// An audio job whose plug-in fails from its third encode on: it fails with output written,
// and its settle reads that output through to tell where it ends.
TConvertJob* QueueFailingAudioJob(TMainForm* form, const AnsiString& source, const AnsiString& output) {
  TAudioEncoderScheme scheme;
  scheme.PluginPath = ExecutableFolder() + "test_audio_plugin.dll";
  scheme.PresetName = "test";
  scheme.Extension = "raw";
  scheme.Params.pairs[scheme.Params.count++] = EncoderParamPair{4, 3};
  auto job = std::make_unique<TConvertJob>(source);
  job->SetAudioScheme(&scheme);
  job->GivenPath = output;
  TConvertJob* queued = job.get();
  form->AddJob(std::move(job));
  return queued;
}

// While a failed job settles its output (Convert still running on the window thread, which
// answers its messages), the window's own keys arrive: F10 and "Yes" stop the batch, then
// F9 and Ctrl+Delete find the batch still busy. The job settles as it would have, listed
// and failed; the next job is neither freed nor converted by a batch inside the settle.
TEST_F(Batch, StopStartAndClearJobsPressedWhileAJobSettlesLeaveItToSettle) {
  UseFolder("settling");
  TConvertJob* failing = QueueFailingAudioJob(Form(), Media(kBars), folder_ + "bars.raw");
  TConvertJob* next = Queue(Media(kBars), "next.avi", 0.0, 1.0);
  Form()->lvFileList->SetFocus();
  TRecordedActions actions({IDYES, IDYES});  // Clear Jobs' question, were it asked
  TSettleHold hold(folder_);
  ASSERT_TRUE(hold.Hooked());
  TKeysRead keys;
  ASSERT_TRUE(keys.Hooked());
  std::vector<std::string> statusesAfterStart;
  std::string focusAtClear;
  int jobsAfterClear = 0;
  {
    TModalSequence answer({TModalSequence::Step<TStopPromptForm>([](TStopPromptForm* prompt) {
      prompt->btnCancel->ButtonClick();  // "Yes"
      return true;
    })});
    const auto taken = [&keys](WPARAM key) {
      return ServeUntil([&keys, key] { return keys.Taken(key); }, testsupport::kHangLimitMs);
    };
    TWhen settling([&hold] { return hold.Holding(); },
                   [&] {
                     testsupport::PressKey(VK_F10);
                     ASSERT_TRUE(ServeUntil([this] { return !Form()->Converting(); }, testsupport::kHangLimitMs))
                         << "the stop prompt's Yes ended the batch";
                     testsupport::PressKey(VK_F9);
                     ASSERT_TRUE(taken(VK_F9));
                     statusesAfterStart = Statuses();
                     focusAtClear = testsupport::KeyTarget();
                     testsupport::PressKey(VK_DELETE, TShiftState{ssCtrl});
                     ASSERT_TRUE(taken(VK_DELETE));
                     jobsAfterClear = Form()->JobCount();
                     EXPECT_TRUE(hold.Holding()) << "the settle went on before the keys were read";
                     hold.Release();
                   });
    Form()->actGoExecute(nullptr);
    ASSERT_TRUE(settling.Ran()) << "the failed job's output was never read through";
  }
  EXPECT_EQ((std::vector<std::string>{"Failed", "Queue"}), statusesAfterStart) << "a batch ran inside the settle";
  EXPECT_EQ(2, jobsAfterClear) << "Clear Jobs freed the jobs while one settled; keys went to " << focusAtClear;
  ASSERT_EQ(2, Form()->JobCount());
  EXPECT_EQ(failing, Form()->Job(0));
  EXPECT_EQ(next, Form()->Job(1));
  EXPECT_EQ((std::vector<std::string>{"Failed", "Queue"}), Statuses());
  EXPECT_EQ(0, std::string(failing->Report.c_str()).rfind("The encoder failed on the audio at ", 0))
      << failing->Report.c_str();
  // The settle went on to its end with its job: the output that plays is kept as partial.
  EXPECT_EQ(folder_ + "bars.partial.raw", failing->OutputFile());
  EXPECT_TRUE(FileExists(folder_ + "bars.partial.raw"));
  EXPECT_FALSE(FileExists(folder_ + "next.avi"));
  EXPECT_EQ(Lines{FolderOpen()}, actions.Lines()) << "one batch, no question";
  EXPECT_FALSE(Form()->Converting());
  EXPECT_TRUE(Form()->actClearTasks->Enabled()) << "the commands are back once the job has settled";
}

// A failed job that kept its output says the kept file's name first, as a completed job's
// note does: the message line, cut to its place, tells where the output is at the batch's
// end and with the job chosen. One case keeps the part that plays; in the other a folder
// takes the output's name while the job runs, and the finished output stays under its
// unfinished name (read-only).
TEST_F(Batch, AFailedJobThatKeptItsOutputLeadsItsLinesWithTheKeptFilesName) {
  const struct {
    const char* folder;
    std::function<TConvertJob*()> queue;
    const char* taken;  // made a folder once the job runs
    const char* kept;
  } cases[] = {
      {"kept-partial", [this] { return QueueFailingAudioJob(Form(), Media(kBars), folder_ + "bars.raw"); }, nullptr,
       "bars.partial.raw"},
      {"kept-unrenamed", [this] { return Queue(Media(kMoving), "moving.avi", 0.0, 3.0); }, "moving.avi",
       "moving.unfinished.avi"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.folder);
    Form()->ClearJobs();
    UseFolder(c.folder);
    const AnsiString kept = folder_ + c.kept;
    const AnsiString taken = c.taken != nullptr ? folder_ + c.taken : AnsiString();
    const auto cleanUp = [&] {
      SetFileAttributesA(kept.c_str(), FILE_ATTRIBUTE_NORMAL);
      DeleteFileA(kept.c_str());
      if (!taken.IsEmpty()) RemoveDirectoryA(taken.c_str());
    };
    cleanUp();
    TConvertJob* job = c.queue();
    const std::streamoff logBefore = SizeOf(JobLogPath());
    {
      TRecordedActions actions;
      TWhen take([job, &taken] { return !taken.IsEmpty() && Running(job); },
                 [&taken] { CreateDirectoryA(taken.c_str(), nullptr); });
      Form()->actGoExecute(nullptr);
      ASSERT_EQ(!taken.IsEmpty(), take.Ran());
    }
    ASSERT_EQ((std::vector<std::string>{"Failed"}), Statuses()) << job->Report.c_str();
    ASSERT_TRUE(FileExists(kept)) << job->Report.c_str();
    const std::string lead = "Failed, kept as " + std::string(c.kept) + ": ";
    const auto line = [this] { return std::string(Form()->lblHintMessage->Caption().c_str()); };
    EXPECT_EQ(0u, line().find(lead)) << "at the batch's end: " << line();
    Form()->ShowMessageLine("");
    Select({0});
    EXPECT_EQ(0u, line().find(lead)) << "the job chosen: " << line();
    EXPECT_NE(std::string::npos, Tail(JobLogPath(), logBefore).find(lead));
    cleanUp();
  }
}

// Closing the window during a batch asks as Stop does: NO goes on converting to the batch's
// end with the window open; YES stops the batch as Stop's YES does, and the window that
// closes opens nothing.
TEST_F(Batch, ClosingTheWindowDuringABatchAsksAsStopDoesAndNoGoesOn) {
  const struct {
    const char* name;
    bool yes;
    std::vector<std::string> statuses;
  } cases[] = {{"no", false, {"Completed", "Completed"}}, {"yes", true, {"Queue", "Queue"}}};
  // A logoff's or shutdown's question, which is answered TRUE for YES (the session may end)
  // and FALSE for NO and leaves the window to the system, and a close of the window.
  const struct {
    const char* name;
    bool sessionEnd;
  } ways[] = {{"session end", true}, {"close", false}};
  for (const auto& way : ways) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(way.name) + " answered " + c.name);
      Form()->ClearJobs();
      UseFolder(c.name);
      TConvertJob* job = Queue(Media(kMoving), "moving.avi", 0.0, 3.0);
      Queue(Media(kBars), "bars.avi", 0.0, 1.0);
      TRecordedActions actions;
      std::uint8_t stateAsked = 0;
      LRESULT sessionAnswer = -1;
      {
        TModalSequence answer({TModalSequence::Step<TStopPromptForm>([&](TStopPromptForm* prompt) {
          stateAsked = job->State;
          (c.yes ? prompt->btnCancel : prompt->btnResume)->ButtonClick();
          return true;
        })});
        TWhen close([job] { return Running(job); }, [&] {
          if (way.sessionEnd) {
            sessionAnswer = SendMessageA(Form()->Handle(), WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF);
          } else {
            Form()->Close();
          }
        });
        Form()->actGoExecute(nullptr);
        ASSERT_TRUE(close.Ran());
      }
      EXPECT_EQ(jsPaused, stateAsked) << "the close was not asked about";
      EXPECT_EQ(c.statuses, Statuses());
      EXPECT_FALSE(Form()->Converting());
      if (way.sessionEnd) EXPECT_EQ(c.yes ? TRUE : FALSE, sessionAnswer);
      if (c.yes) {
        EXPECT_TRUE(actions.Lines().empty()) << "a window that closes opens nothing";
        EXPECT_FALSE(FileExists(folder_ + "moving.avi"));
      } else {
        EXPECT_TRUE(Form()->Visible());
        EXPECT_EQ(Lines{FolderOpen()}, actions.Lines());
      }
      if (way.sessionEnd) SendMessageA(Form()->Handle(), WM_ENDSESSION, FALSE, ENDSESSION_LOGOFF);
    }
  }
}

// The session's end seen through: a logoff answered YES at Stop's question after which
// another program keeps the session going (WM_ENDSESSION with FALSE arriving while the
// stopped job still settles), and a session that ends (asked first, or ended by the system
// without asking). None of them runs the batch's end: no folder opens, no shutdown
// countdown starts. A session that went on leaves the window as before: a later close asks
// about the waiting jobs again.
TEST_F(Batch, ASessionEndRunsNoBatchEndAndASessionThatGoesOnLeavesTheWindowAsItWas) {
  const struct {
    const char* name;
    bool asked;      // WM_QUERYENDSESSION first, answered YES at Stop's question
    bool sessionEnds;  // WM_ENDSESSION's answer
  } cases[] = {{"asked, then the session went on", true, false},
               {"asked, then the session ended", true, true},
               {"ended without asking", false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Form()->ClearJobs();
    UseFolder("session");
    Form()->chkAutoShutdown->SetChecked(true);
    TConvertJob* job = Queue(Media(kMoving), "moving.avi", 0.0, 3.0);
    Queue(Media(kBars), "bars.avi", 0.0, 1.0);
    TRecordedActions actions;
    bool counted = false;
    LRESULT answer = -1;
    {
      TModalSequence prompts({TModalSequence::Step<TStopPromptForm>(
                                  [](TStopPromptForm* prompt) {
                                    prompt->btnCancel->ButtonClick();
                                    return true;
                                  },
                                  !c.asked),
                              TModalSequence::Step<TShutDownForm>(
                                  [&counted](TShutDownForm* dialog) {
                                    counted = true;
                                    dialog->btnCancel->ButtonClick();
                                    return true;
                                  },
                                  true)});
      TWhen end([job] { return Running(job); }, [&] {
        if (c.asked) answer = SendMessageA(Form()->Handle(), WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF);
        // Still inside the job's run: the stopped batch has not unwound.
        SendMessageA(Form()->Handle(), WM_ENDSESSION, c.sessionEnds ? TRUE : FALSE, ENDSESSION_LOGOFF);
      });
      Form()->actGoExecute(nullptr);
      ASSERT_TRUE(end.Ran());
    }
    if (c.asked) EXPECT_EQ(TRUE, answer);
    EXPECT_FALSE(counted) << "the shutdown countdown started";
    EXPECT_TRUE(actions.Lines().empty()) << "the batch's end step ran";
    EXPECT_EQ((std::vector<std::string>{"Queue", "Queue"}), Statuses());
    EXPECT_FALSE(FileExists(folder_ + "moving.avi"));
    EXPECT_FALSE(Form()->Converting());
    if (!c.sessionEnds) {
      // The window goes on as before the logoff: closing it asks about the waiting jobs.
      bool asked = false;
      {
        TModalSequence drop({TModalSequence::Step<TspMessageForm>([&asked](TspMessageForm* box) {
          asked = true;
          box->SetModalResult(mrNo);
          return true;
        })});
        Form()->Close();
      }
      EXPECT_TRUE(asked);
      EXPECT_TRUE(Form()->Visible());
    }
  }
}

// A logoff that comes while Stop's own prompt asks cannot wait for its answer: it is
// refused, and the prompt keeps its meaning. YES stops the batch and the window stays
// (the session was told the program goes on); NO converts on.
TEST_F(Batch, ALogoffWhileTheStopPromptAsksIsRefusedAndTheAnswerStaysThePromptsOwn) {
  const struct {
    const char* name;
    bool yes;
    const char* status;
  } cases[] = {{"yes", true, "Queue"}, {"no", false, "Completed"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Form()->ClearJobs();
    UseFolder(c.name);
    TConvertJob* job = Queue(Media(kMoving), "moving.avi", 0.0, 3.0);
    TRecordedActions actions;
    LRESULT answer = -1;
    {
      TModalSequence prompt({TModalSequence::Step<TStopPromptForm>([&](TStopPromptForm* dialog) {
        answer = SendMessageA(Form()->Handle(), WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF);
        SendMessageA(Form()->Handle(), WM_ENDSESSION, FALSE, ENDSESSION_LOGOFF);
        (c.yes ? dialog->btnCancel : dialog->btnResume)->ButtonClick();
        return true;
      })});
      TWhen stop([job] { return Running(job); }, [this] { Form()->actStopExecute(nullptr); });
      Form()->actGoExecute(nullptr);
      ASSERT_TRUE(stop.Ran());
    }
    EXPECT_EQ(FALSE, answer) << "the session was let end";
    // A close the prompt's YES might have posted is served before the window is looked at.
    Application->ProcessMessages();
    EXPECT_TRUE(Form()->Visible()) << "the program closed after it refused the session's end";
    EXPECT_EQ((std::vector<std::string>{c.status}), Statuses());
    EXPECT_EQ(Lines{FolderOpen()}, actions.Lines()) << "a batch stopped by Stop ends as it always does";
  }
}

// A close that reaches the window while Stop's own prompt asks (from the taskbar, or another
// program) is not dropped: the prompt's answer is its answer. YES stops the batch and the
// window closes, without a second question and without opening the folder; NO lets the
// batch go on and keeps the window.
TEST_F(Batch, ACloseWhileTheStopPromptAsksTakesThePromptsAnswer) {
  const struct {
    const char* name;
    bool yes;
    const char* status;
  } cases[] = {{"no", false, "Completed"}, {"yes", true, "Queue"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Form()->ClearJobs();
    UseFolder(c.name);
    TConvertJob* job = Queue(Media(kMoving), "moving.avi", 0.0, 3.0);
    TRecordedActions actions;
    {
      TModalSequence answer({TModalSequence::Step<TStopPromptForm>([&](TStopPromptForm* prompt) {
        SendMessageA(Form()->Handle(), WM_CLOSE, 0, 0);
        (c.yes ? prompt->btnCancel : prompt->btnResume)->ButtonClick();
        return true;
      })});
      TWhen stop([job] { return Running(job); }, [this] { Form()->actStopExecute(nullptr); });
      Form()->actGoExecute(nullptr);
      ASSERT_TRUE(stop.Ran());
    }
    ServeUntil([&] { return !c.yes || !Form()->Visible(); });
    EXPECT_EQ((std::vector<std::string>{c.status}), Statuses());
    EXPECT_EQ(!c.yes, Form()->Visible());
    if (c.yes) {
      EXPECT_TRUE(actions.Lines().empty()) << "a window that closes asks nothing more and opens nothing";
    } else {
      EXPECT_EQ(Lines{FolderOpen()}, actions.Lines());
    }
  }
}

// Outside a batch, closing the window while jobs wait to convert asks first, NO being the
// default: NO keeps the window and its list. With no job waiting nothing is asked.
TEST_F(Batch, ClosingTheWindowWithJobsWaitingAsksAndNoKeepsTheList) {
  UseFolder("waiting");
  Queue(Media(kBars), "a.avi");
  Queue(Media(kBars), "b.avi")->State = jsCompleted;
  std::string asked;
  {
    TRecordedActions actions;
    TModalSequence answer({TModalSequence::Step<TspMessageForm>([&](TspMessageForm* box) {
      asked = box->MessageLabel->Caption().c_str();
      box->SetModalResult(mrNo);
      return true;
    })});
    Form()->Close();
    EXPECT_TRUE(actions.Lines().empty());
  }
  EXPECT_EQ("1 job waits to be converted. Close the program and drop the list?", asked);
  EXPECT_TRUE(Form()->Visible());
  EXPECT_EQ(2, Form()->JobCount());
  Form()->Job(0)->State = jsFailed;
  TRecordedActions none;
  Form()->Close();
  EXPECT_TRUE(none.Lines().empty());
  EXPECT_FALSE(Form()->Visible());
}

// What may reach the output folder box while a batch runs, and how it is prepared before
// the batch: each road would change the box's text to another folder ("<other>").
struct TFolderBoxRoad {
  const char* name;
  std::function<void(TspSkinEdit* box, const AnsiString& other)> prepare;
  std::function<void(TspSkinEdit* box, const AnsiString& other)> take;
};

// The context menu's command of that caption, run as a click on it runs it (only when
// the menu offers it).
void RunMenuItem(TspSkinEdit* box, const char* caption) {
  box->CreateSysPopupMenu();
  TMenuItem* items = box->SysPopupMenu()->Items();
  for (int i = 0; i < items->Count(); ++i) {
    if (items->Items(i)->Caption() == caption && items->Items(i)->Enabled()) items->Items(i)->Click();
  }
}

void SelectAllOf(TspSkinEdit* box) { SendMessageA(box->Handle(), EM_SETSEL, 0, -1); }

// The undo buffer holds `other`: the box showed it before its text was replaced as typing does.
void ReplaceUndoably(TspSkinEdit* box, const AnsiString& other) {
  const AnsiString shown = box->Text();
  box->SetText(other);
  SelectAllOf(box);
  SendMessageA(box->Handle(), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(shown.c_str()));
}

void PressShiftInsert(TspSkinEdit* box) {
  BYTE keys[256] = {};
  GetKeyboardState(keys);
  const BYTE shift = keys[VK_SHIFT];
  keys[VK_SHIFT] = 0x80;
  SetKeyboardState(keys);
  SendMessageA(box->Handle(), WM_KEYDOWN, VK_INSERT, 0);
  SendMessageA(box->Handle(), WM_KEYUP, VK_INSERT, 0);
  keys[VK_SHIFT] = shift;
  SetKeyboardState(keys);
}

void CopyText(const AnsiString& text) { Clipboard()->SetAsText(text); }

// True when the box's edit takes no edits (ES_READONLY, as EM_SETREADONLY sets it).
bool ReadOnly(TspSkinEdit* box) { return (GetWindowLongA(box->Handle(), GWL_STYLE) & ES_READONLY) != 0; }

// Types `text` over the box's whole text, a key at a time.
void TypeOver(TspSkinEdit* box, const AnsiString& text) {
  SelectAllOf(box);
  for (const char c : std::string(text.c_str())) SendMessageA(box->Handle(), WM_CHAR, static_cast<unsigned char>(c), 0);
}

class FolderBoxDuringABatch : public Batch, public testing::WithParamInterface<TFolderBoxRoad> {};

// The batch takes its jobs' output paths as it starts: whatever reaches the box while it
// runs, the running and the queued jobs write where the batch began, the box shows that
// folder until the end (its edit read-only), and it takes typed keys again afterwards.
TEST_P(FolderBoxDuringABatch, ReachesNoJobOfTheBatch) {
  UseFolder(GetParam().name);
  const AnsiString other = folder_ + "other\\";
  TspSkinEdit* box = Form()->edtOutputFolder;
  GetParam().prepare(box, other);
  ASSERT_EQ(folder_, box->Text());
  TConvertJob* first = Queue(Media(kMoving), "moving.avi", 0.0, 2.0);
  TConvertJob* second = Queue(Media(kBars), "bars.avi", 0.0, 1.0);
  TRecordedActions actions;
  bool readOnlyDuring = false;
  {
    TWhen take([first] { return Running(first); }, [&] {
      readOnlyDuring = ReadOnly(box);
      SelectAllOf(box);
      GetParam().take(box, other);
    });
    Form()->actGoExecute(nullptr);
    ASSERT_TRUE(take.Ran());
  }
  EXPECT_TRUE(readOnlyDuring) << "the box's edit took edits while the batch ran";
  EXPECT_EQ(folder_, box->Text());
  EXPECT_EQ(folder_, CurrentOutputFolder);
  EXPECT_EQ((std::vector<std::string>{"Completed", "Completed"}), Statuses());
  EXPECT_EQ(folder_ + "moving.avi", first->OutputFile());
  EXPECT_EQ(folder_ + "bars.avi", second->OutputFile());
  EXPECT_TRUE(FileExists(folder_ + "bars.avi"));
  EXPECT_FALSE(DirectoryExists(other));
  // After the batch the box takes typed keys again, and the jobs follow it.
  EXPECT_FALSE(ReadOnly(box));
  TypeOver(box, other);
  EXPECT_EQ(other, box->Text());
  EXPECT_EQ(other + "bars.avi", second->GivenPath);
}

INSTANTIATE_TEST_SUITE_P(
    Roads, FolderBoxDuringABatch,
    testing::Values(
        TFolderBoxRoad{"typed", [](TspSkinEdit*, const AnsiString&) {},
                       [](TspSkinEdit* box, const AnsiString&) {
                         for (const char key : {'t', ':', '\b', '\b', 'x'})
                           SendMessageA(box->Handle(), WM_CHAR, key, 0);
                       }},
        TFolderBoxRoad{"shift_insert", [](TspSkinEdit*, const AnsiString& other) { CopyText(other); },
                       [](TspSkinEdit* box, const AnsiString&) { PressShiftInsert(box); }},
        TFolderBoxRoad{"paste", [](TspSkinEdit*, const AnsiString& other) { CopyText(other); },
                       [](TspSkinEdit* box, const AnsiString&) { SendMessageA(box->Handle(), WM_PASTE, 0, 0); }},
        TFolderBoxRoad{"menu_paste", [](TspSkinEdit*, const AnsiString& other) { CopyText(other); },
                       [](TspSkinEdit* box, const AnsiString&) { RunMenuItem(box, "Paste"); }},
        TFolderBoxRoad{"menu_undo", ReplaceUndoably,
                       [](TspSkinEdit* box, const AnsiString&) { RunMenuItem(box, "Undo"); }},
        TFolderBoxRoad{"undo", ReplaceUndoably,
                       [](TspSkinEdit* box, const AnsiString&) { SendMessageA(box->Handle(), EM_UNDO, 0, 0); }},
        TFolderBoxRoad{"cut", [](TspSkinEdit*, const AnsiString&) {},
                       [](TspSkinEdit* box, const AnsiString&) { SendMessageA(box->Handle(), WM_CUT, 0, 0); }},
        TFolderBoxRoad{"set_text", [](TspSkinEdit*, const AnsiString&) {},
                       [](TspSkinEdit* box, const AnsiString& other) {
                         SendMessageA(box->Handle(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(other.c_str()));
                       }}),
    [](const testing::TestParamInfo<TFolderBoxRoad>& info) { return std::string(info.param.name); });

// Makes the making of a decoder object for `source` throw while it lives (the probe of a
// job not probed yet, on the window thread inside the batch), running `beforeThrow` first.
class TSourceThrows {
 public:
  TSourceThrows(const AnsiString& source, std::function<void()> beforeThrow)
      : source_(source.c_str()), beforeThrow_(std::move(beforeThrow)),
        hook_(HookDecoderObjects(reinterpret_cast<void*>(&Create))) {
    current_ = this;
    create_ = reinterpret_cast<decltype(&CreateDecoderObject)>(hook_->Original());
  }
  ~TSourceThrows() { current_ = nullptr; }
  TSourceThrows(const TSourceThrows&) = delete;
  TSourceThrows& operator=(const TSourceThrows&) = delete;
  bool Hooked() const { return hook_->Hooked(); }
  bool Threw() const { return threw_; }

 private:
  static DecoderObject* MC_CALL Create(const char* path) {
    TSourceThrows* self = current_;
    if (self != nullptr && _stricmp(path, self->source_.c_str()) == 0) {
      self->threw_ = true;
      self->beforeThrow_();
      throw std::runtime_error("the decoder object could not be made");
    }
    return create_(path);
  }
  inline static TSourceThrows* current_ = nullptr;
  inline static decltype(&CreateDecoderObject) create_ = nullptr;
  const std::string source_;
  const std::function<void()> beforeThrow_;
  std::unique_ptr<testsupport::TImportHook> hook_;
  bool threw_ = false;
};

// A job that throws ends the batch with its exception; the output folder box, read-only
// while the job ran, takes typed keys again, and the jobs follow it.
TEST_F(Batch, AfterAJobThatThrowsTheOutputFolderBoxTakesTypedKeys) {
  UseFolder("throwing");
  TConvertJob* job = Queue(Media(kBars), "bars.avi");  // not probed yet: the batch probes it first
  TspSkinEdit* box = Form()->edtOutputFolder;
  bool readOnlyDuring = false;
  TRecordedActions actions;
  {
    TSourceThrows throws(Media(kBars), [&] { readOnlyDuring = ReadOnly(box); });
    ASSERT_TRUE(throws.Hooked());
    EXPECT_THROW(Form()->actGoExecute(nullptr), std::runtime_error);
    ASSERT_TRUE(throws.Threw());
  }
  EXPECT_TRUE(readOnlyDuring) << "the box's edit took edits while the job ran";
  EXPECT_FALSE(Form()->Converting());
  EXPECT_FALSE(ReadOnly(box));
  const AnsiString other = folder_ + "other\\";
  TypeOver(box, other);
  EXPECT_EQ(other, box->Text());
  EXPECT_EQ(other + "bars.avi", job->GivenPath);
  job->State = jsFailed;
}

// Two jobs given one typed output name in two folders, moved into one folder by a change of
// the box: the second finds the name taken by the first's output and writes name_1, and its
// row says so as a note, as it does for a name taken at the job's end.
TEST_F(Batch, AJobWhoseNameClashedWithAnotherJobsSaysItsNameChanged) {
  UseFolder("clash");
  for (const char* sub : {"first\\", "second\\"})
    Queue(Media(kBars), "final cut.avi", 0.0, 1.0)->GivenPath = folder_ + sub + "final cut.avi";
  const AnsiString folder = folder_ + "together\\";
  ForceDirectories(folder);
  testsupport::DeleteFilesIn(folder.str());
  Form()->edtOutputFolder->SetText(folder);
  ASSERT_EQ(folder + "final cut.avi", Form()->Job(1)->GivenPath);
  {
    TRecordedActions actions;
    Form()->actGoExecute(nullptr);
  }
  ASSERT_EQ((std::vector<std::string>{"Completed", "Completed"}), Statuses());
  EXPECT_EQ(folder + "final cut.avi", Form()->Job(0)->OutputFile());
  EXPECT_EQ("", std::string(JobReportText(*Form()->Job(0)).c_str()));
  EXPECT_EQ(folder + "final cut_1.avi", Form()->Job(1)->OutputFile());
  const std::string note = "Completed as final cut_1.avi: The name " + std::string(folder.c_str()) +
                           "final cut.avi was taken when the job began: it is named " + std::string(folder.c_str()) +
                           "final cut_1.avi";
  EXPECT_EQ(note, std::string(JobReportText(*Form()->Job(1)).c_str()));
  // Chosen alone, the job tells it on the message line.
  Select({1});
  EXPECT_EQ(note, std::string(Form()->lblHintMessage->Hint().c_str()));
}

// A completed job's note names the file its run wrote, whatever the output folder box says
// afterwards (the box moves every job's output into its folder).
TEST_F(Batch, ACompletedJobsNoteNamesTheFileWrittenAfterTheOutputFolderChanged) {
  UseFolder("note");
  TConvertJob* job = Queue(Media(kMoving), "moving.avi", 0.0, 2.0);
  const AnsiString taken = folder_ + "moving.avi";
  {
    TRecordedActions actions;
    TWhen take([job] { return Running(job); }, [&taken] { std::ofstream(taken.c_str()) << "the person's own file\n"; });
    Form()->actGoExecute(nullptr);
    ASSERT_TRUE(take.Ran());
  }
  ASSERT_EQ(jsCompleted, job->State);
  const std::string lead = "Completed as moving_1.avi: ";
  ASSERT_EQ(0u, std::string(JobReportText(*job).c_str()).find(lead)) << JobReportText(*job).c_str();
  Form()->edtOutputFolder->SetText(folder_ + "elsewhere\\");
  EXPECT_EQ(0u, std::string(JobReportText(*job).c_str()).find(lead)) << JobReportText(*job).c_str();
}

// A job reads "Completed" only once its output has its name: when its conversion has ended
// on its own thread and the window is still inside the run, before the output is named,
// the row still reads "Processing".
TEST_F(Batch, AJobReadsCompletedOnlyOnceItsOutputHasItsName) {
  UseFolder("named");
  TConvertJob* job = Queue(Media(kMoving), "moving.avi", 0.0, 2.0);
  const AnsiString output = folder_ + "moving.avi";
  bool ended = false;
  std::string shown;
  bool named = true;
  {
    TRecordedActions actions;
    TWhen look([job] { return Running(job); }, [&] {
      // The window thread waits without serving: the run cannot go on to name the output.
      const DWORD start = GetTickCount();
      while (job->State != jsCompleted && GetTickCount() - start < testsupport::kHangLimitMs) Sleep(5);
      ended = job->State == jsCompleted;
      shown = Statuses().at(0);
      named = FileExists(output);
    });
    Form()->actGoExecute(nullptr);
    ASSERT_TRUE(look.Ran());
  }
  ASSERT_TRUE(ended) << "the conversion did not end while the window waited";
  EXPECT_FALSE(named) << "the output had its name already: the moment looked at is not the one meant";
  EXPECT_EQ("Processing", shown);
  EXPECT_EQ((std::vector<std::string>{"Completed"}), Statuses());
  EXPECT_TRUE(FileExists(output));
}

// A source whose container tells no length (a Matroska file written to a pipe, a raw H.264
// stream) shows its length as unknown in its row and in the panel's Total Time, never as
// none; its progress moves by how much of the file has been read.
TEST_F(Batch, AnUnknownLengthIsShownUnknownAndTheProgressMovesByWhatWasRead) {
  for (const char* source : {"pipe_written.mkv", "raw_stream.h264"}) {
    SCOPED_TRACE(source);
    Form()->ClearJobs();
    UseFolder("unknown-length");
    TConvertJob* job = Queue(Media(source), "unknown.avi");
    job->Probed = job->Probe();
    ASSERT_TRUE(job->Probed);
    ASSERT_EQ(0.0, job->Reader.GetDuration()) << "the fixture tells its length";
    EXPECT_EQ("Unknown", std::string(Form()->JobRowTexts(*job)[2].c_str()));
    // The gauge and the panel as a tick shows them, early in the run and later on.
    struct TTick {
      int gauge = -1;
      std::string total;
    };
    std::vector<TTick> ticks;
    const auto tick = [&] {
      Form()->ConvertInfoTimerTimer(nullptr);
      ticks.push_back({Form()->Gauge->Value(), Form()->lblTotalTime->Caption().c_str()});
    };
    {
      TRecordedActions actions;
      TWhen early([job] { return job->State == jsConverting && job->GetFrameCount() >= 150; }, tick);
      Form()->actGoExecute(nullptr);
      ASSERT_TRUE(early.Ran());
    }
    ASSERT_EQ((std::vector<std::string>{"Completed"}), Statuses()) << job->Report.c_str();
    ASSERT_EQ(1u, ticks.size());
    EXPECT_EQ("Unknown", ticks[0].total);
    // 150 of its 1000 frames: the part of the file read is well inside it.
    EXPECT_GT(ticks[0].gauge, 0);
    EXPECT_LT(ticks[0].gauge, 60);
  }
}

// A source still being written (a recording, a copy in progress) grows after the analysis:
// the job converts what there is when it reads it and says so, with how much it converted,
// never a silent "Completed".
TEST_F(Batch, ASourceThatGrewAfterItsAnalysisSaysSoAndHowMuchWasConverted) {
  UseFolder("growing");
  const std::string whole = TextOfFile(Media("pipe_written.mkv").c_str());
  ASSERT_FALSE(whole.empty());
  const AnsiString recording = folder_ + "recording.mkv";
  const auto write = [&recording, &whole](size_t bytes) {
    std::ofstream(recording.c_str(), std::ios::binary | std::ios::trunc).write(whole.data(), static_cast<std::streamsize>(bytes));
  };
  write(whole.size() / 8);
  TConvertJob* job = Queue(recording, "recording.avi");
  job->Probed = job->Probe();
  ASSERT_TRUE(job->Probed);
  write(whole.size());
  {
    TRecordedActions actions;
    Form()->actGoExecute(nullptr);
  }
  ASSERT_EQ((std::vector<std::string>{"Completed"}), Statuses()) << job->Report.c_str();
  const std::string report = job->Report.c_str();
  const std::string told = "The source " + std::string(recording.c_str()) + " was still being written: it grew from " +
                           std::to_string(whole.size() / 8) + " to " + std::to_string(whole.size()) +
                           " bytes after it was analysed, and ";
  EXPECT_EQ(0u, report.find(told)) << report;
  // All 40 s were there when the job read it.
  double converted = 0.0;
  ASSERT_EQ(1, std::sscanf(report.c_str() + std::min(told.size(), report.size()), "%lf s of it were converted", &converted))
      << report;
  EXPECT_NEAR(40.0, converted, 0.2);
  EXPECT_NEAR(40.0, DurationOf(job->OutputFile()), kLengthTolerance);
  const std::string line = Form()->lblHintMessage->Hint().c_str();
  EXPECT_EQ(0u, line.find("1 completed job has a note. Completed as recording.avi: " + told)) << line;
}

TEST_F(Batch, TheProgressPanelPlacesItsControlsAndATickShowsTheJobsTimesAndOutput) {
  const struct {
    TControl* control;
    TRect bounds;
  } placed[] = {{Form()->Gauge, {65, 6, 441, 23}},          {Form()->lblTargetFile, {74, 36, 328, 50}},
                {Form()->lblTotalTime, {73, 60, 125, 74}},  {Form()->lblRemainTime, {213, 60, 265, 74}},
                {Form()->lblFPS, {303, 60, 328, 74}},       {Form()->chkPreviewMovie, {336, 31, 441, 53}},
                {Form()->chkAutoShutdown, {336, 55, 441, 77}}};
  EXPECT_EQ(445, Form()->ConvertInfoPanel->Width());
  EXPECT_EQ(89, Form()->ConvertInfoPanel->Height());
  for (const auto& p : placed) {
    EXPECT_EQ(p.bounds, p.control->BoundsRect()) << p.control->Name().c_str();
  }
  UseFolder("tick");
  TConvertJob* job = Queue(Media(kMoving), "moving.avi", 10.0, 70.0);
  ASSERT_TRUE(job->Probe());
  job->Probed = true;
  Form()->ConvertInfoTimerTimer(nullptr);
  EXPECT_EQ("00:01:00 ", std::string(Form()->lblTotalTime->Caption().c_str()));
  EXPECT_EQ("-", std::string(Form()->lblRemainTime->Caption().c_str()));
  EXPECT_EQ("0", std::string(Form()->lblFPS->Caption().c_str()));
  EXPECT_EQ("Current Time: 00:00:00    Time Used: 00:00:00    Percent: 0.00%",
            std::string(Form()->lblHintMessage->Caption().c_str()));
  // Before its run begins the job has not chosen the name it writes: none is shown.
  EXPECT_EQ(AnsiString(), Form()->lblTargetFile->Caption());
  EXPECT_EQ(AnsiString(), Form()->lblTargetFile->Hint());
  EXPECT_EQ(static_cast<int>(std::trunc(job->Reader.GetDuration() * 100)), Form()->tbPreview->MaxValue());
  EXPECT_GT(Form()->tbPreview->MaxValue(), 5999);
}

TEST_F(Batch, ClearJobsTakesTheLastBatchsProgressTextsAlong) {
  UseFolder("clear");
  Queue(Media(kBars), "bars.avi", 0.0, 1.0);
  {
    TRecordedActions actions;
    Form()->actGoExecute(nullptr);
  }
  ASSERT_EQ(100, Form()->Gauge->Value());
  ASSERT_NE(std::string::npos, std::string(Form()->lblHintMessage->Caption().c_str()).find("1 job completed."));
  TRecordedActions answers({IDYES});
  Form()->actClearTasksExecute(nullptr);
  ASSERT_EQ(0, Form()->JobCount());
  EXPECT_EQ(0, Form()->Gauge->Value());
  for (TControl* label : std::initializer_list<TControl*>{Form()->lblTargetFile, Form()->lblTotalTime,
                                                          Form()->lblRemainTime, Form()->lblFPS, Form()->lblHintMessage})
    EXPECT_EQ(AnsiString(), label->Caption()) << label->Name().c_str();
}

TEST_F(Batch, TheFrameRateOfANewJobStartingLowerIsNeverNegative) {
  UseFolder("rate");
  Queue(Media(kBars), "first.avi");
  TConvertJob* second = Queue(Media(kBars), "second.avi");
  std::string rate;
  TWhen read([second] { return second->State == jsConverting; },
             [this, &rate] { rate = Form()->lblFPS->Caption().c_str(); });
  TRecordedActions actions;
  Form()->actGoExecute(nullptr);
  ASSERT_TRUE(read.Ran());
  ASSERT_FALSE(rate.empty());
  EXPECT_NE('-', rate[0]);
  EXPECT_LE(std::stoll(rate), 1000) << rate;
}

// What the preview picture showed: each change's thread, size and centre pixel.
struct TShownFrames {
  TMainForm* form;
  std::vector<DWORD> threads;
  std::vector<SIZE> sizes;
  std::vector<std::uint32_t> centres;
  void Changed(TObject*) {
    imaging::TBitmap32* bitmap = form->PreviewImage->Bitmap();
    threads.push_back(GetCurrentThreadId());
    sizes.push_back(SIZE{bitmap->Width(), bitmap->Height()});
    centres.push_back(bitmap->Width() > 0 ? bitmap->GetPixel(bitmap->Width() / 2, bitmap->Height() / 2) : 0);
  }
  // Changes of the picture: runs of one centre pixel and size count once.
  int Pictures() const {
    int pictures = 0;
    for (size_t i = 0; i < centres.size(); ++i) {
      if (i == 0 || centres[i] != centres[i - 1] || sizes[i].cx != sizes[i - 1].cx) ++pictures;
    }
    return pictures;
  }
};

// Counts the progress ticks of the window's timer.
struct TTicks {
  TMainForm* form;
  int count = 0;
  void Tick(TObject* sender) {
    ++count;
    form->ConvertInfoTimerTimer(sender);
  }
};

TEST_F(Batch, TickedPreviewShowsSourceFramesOnTheWindowThreadAtMostOnceATickAndUntickingFreesTheConverter) {
  UseFolder("frames");
  Form()->chkPreviewMovie->SetChecked(true);
  Queue(Media(kBars), "bars.avi");
  TConvertJob* moving = Queue(Media(kMoving), "moving.avi", 0.0, 4.0);
  TShownFrames shown{Form()};
  Form()->PreviewImage->OnChange = TNotifyEvent(&shown, &TShownFrames::Changed);
  TTicks ticks{Form()};
  Form()->ConvertInfoTimer->OnTimer = TNotifyEvent(&ticks, &TTicks::Tick);
  bool converterHeld = false, converterAfter = true, panelAfter = true;
  size_t changesAtUntick = 0;
  TWhen untick([&] { return Running(moving) && !shown.sizes.empty() && shown.sizes.back().cx == 640; },
               [&] {
                 converterHeld = Form()->HasConvertFrameConverter();
                 changesAtUntick = shown.centres.size();
                 Form()->chkPreviewMovie->SetChecked(false);
                 converterAfter = Form()->HasConvertFrameConverter();
                 panelAfter = Form()->PreviewPanel->Visible();
               });
  TRecordedActions actions;
  Form()->actGoExecute(nullptr);
  Form()->PreviewImage->OnChange = TNotifyEvent();
  ASSERT_TRUE(untick.Ran());
  ASSERT_FALSE(shown.sizes.empty());
  for (DWORD thread : shown.threads) EXPECT_EQ(MainThreadID(), thread);
  // The first picture is the colour bars' first frame (the reference is top row first).
  EXPECT_EQ(320, shown.sizes.front().cx);
  EXPECT_EQ(240, shown.sizes.front().cy);
  std::ifstream reference((Media(kBars) + ".frame0.bgra").c_str(), std::ios::binary);
  std::vector<unsigned char> frame0(320 * 240 * 4);
  reference.read(reinterpret_cast<char*>(frame0.data()), static_cast<std::streamsize>(frame0.size()));
  const unsigned char* expected = &frame0[(120 * 320 + 160) * 4];
  for (int channel = 0; channel < 3; ++channel) {
    const int got = static_cast<int>((shown.centres.front() >> (8 * channel)) & 0xFF);
    EXPECT_NEAR(expected[channel], got, 8) << "channel " << channel;
  }
  EXPECT_LE(shown.Pictures(), ticks.count + 2) << "one picture per job start and per tick at most";
  EXPECT_TRUE(converterHeld);
  EXPECT_FALSE(converterAfter);
  EXPECT_FALSE(panelAfter);
  EXPECT_EQ(changesAtUntick, shown.centres.size()) << "nothing is shown after unticking";
  EXPECT_EQ((std::vector<std::string>{"Completed", "Completed"}), Statuses());
}

// --- the dialogs alone ---------------------------------------------------------------------------

class BatchDialogs : public MainWindow {};

// Only "YES" stops: Esc and the close button leave the conversion running.
TEST_F(BatchDialogs, TheStopPromptIsCaptionedWithTheApplicationAndOnlyYesStops) {
  const struct {
    const char* name;
    std::function<void(TStopPromptForm*)> answer;
    bool stop;
  } cases[] = {
      {"YES", [](TStopPromptForm* prompt) { prompt->btnCancel->ButtonClick(); }, true},
      {"NO", [](TStopPromptForm* prompt) { prompt->btnResume->ButtonClick(); }, false},
      {"close", [](TStopPromptForm* prompt) { prompt->Close(); }, false},
      {"Esc", [](TStopPromptForm* prompt) {
         char key = 27;
         prompt->FormKeyPress(prompt, key);
       }, false},
  };
  for (const auto& c : cases) {
    std::string caption, question;
    TModalSequence answer({TModalSequence::Step<TStopPromptForm>([&](TStopPromptForm* prompt) {
      caption = prompt->Caption().c_str();
      question = prompt->lblQuestion->Caption().c_str();
      c.answer(prompt);
      return true;
    })});
    EXPECT_EQ(c.stop, AskStopConversion()) << c.name;
    EXPECT_EQ(EnvLoader.ApplicationName.c_str(), caption) << c.name;
    EXPECT_EQ("Are you sure you want to stop converting?", question);
  }
}

TEST_F(BatchDialogs, TheCountdownAsksForTheShutdownTwiceAtTheFifteenthTick) {
  TRecordedActions actions;
  std::vector<std::string> labels;
  size_t requestsBefore = 99;
  TModalSequence countdown({TModalSequence::Step<TShutDownForm>([&](TShutDownForm* dialog) {
    dialog->Timer->SetEnabled(false);  // the test gives the ticks
    labels.push_back(dialog->lblInfo->Caption().c_str());
    for (int tick = 1; tick < TShutDownForm::kCountdownSeconds; ++tick) {
      dialog->TimerTimer(dialog->Timer);
      labels.push_back(dialog->lblInfo->Caption().c_str());
    }
    requestsBefore = actions.Lines().size();
    dialog->TimerTimer(dialog->Timer);
    return true;
  })});
  ShowShutDownDialog();
  ASSERT_EQ(15u, labels.size());
  EXPECT_EQ("System will shutdown in 15 seconds", labels[0]);
  EXPECT_EQ("System will shutdown in 14 seconds", labels[1]);
  EXPECT_EQ("System will shutdown in 1 seconds", labels[14]);
  EXPECT_EQ(0u, requestsBefore);
  const std::vector<std::string> shutdown{"shutdown", std::to_string(EWX_SHUTDOWN)};
  EXPECT_EQ((Lines{shutdown, shutdown}), actions.Lines());
}

TEST_F(BatchDialogs, ShutdownAsksAtOnceAndCancelEscAndClosingAskNothing) {
  const struct {
    const char* name;
    std::function<void(TShutDownForm*)> act;
    size_t requests;
  } cases[] = {
      {"Shutdown", [](TShutDownForm* dialog) { dialog->btnOk->ButtonClick(); }, 2},
      {"Cancel", [](TShutDownForm* dialog) { dialog->btnCancel->ButtonClick(); }, 0},
      {"Esc", [](TShutDownForm* dialog) {
         char key = 27;
         dialog->FormKeyPress(dialog, key);
       }, 0},
      {"close", [](TShutDownForm* dialog) { dialog->Close(); }, 0},
  };
  for (const auto& c : cases) {
    TRecordedActions actions;
    size_t requestsAtOnce = 99;
    TModalSequence answer({TModalSequence::Step<TShutDownForm>([&](TShutDownForm* dialog) {
      dialog->Timer->SetEnabled(false);  // the countdown cannot reach its end meanwhile
      c.act(dialog);
      requestsAtOnce = actions.Lines().size();
      return true;
    })});
    ShowShutDownDialog();
    EXPECT_EQ(c.requests, requestsAtOnce) << c.name << ": asked by the answer itself, not at the end of the countdown";
    EXPECT_EQ(c.requests, actions.Lines().size()) << c.name;
  }
}

}  // namespace
