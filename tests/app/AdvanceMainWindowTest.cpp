// The advanced job settings dialog opened from the main window: the preview of the
// selected job runs while it is open, its frames go to the dialog instead of the window's
// picture, and afterwards nothing of the preview is left.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "MainWindowFixture.h"
#include "app/Advancesettingsfrm.h"
#include "classlib/runtime/FileUtils.h"
#include "classlib/runtime/Threads.h"
#include "skin/shell/Spskinshellctrls.h"

using namespace testsupport;

namespace {

AnsiString Media(const char* name) { return ExecutableFolder() + "test-media\\" + name; }

class AdvanceFromMainWindow : public MainWindow {
 protected:
  TConvertJob* AddMediaJob(const AnsiString& path) {
    auto job = std::make_unique<TConvertJob>(path);
    job->OutputPath = "C:\\out\\advance.avi";
    job->Probed = job->Probe();
    job->SetProfile(FirstVideoEntry(1)->Profile->Clone());
    TConvertJob* added = job.get();
    Form()->AddJob(std::move(job));
    return added;
  }

 public:
  void NotePictureChange(TObject*) { ++pictureChanges_; }

 protected:
  int pictureChanges_ = 0;
};

// What the dialog saw of the main window while it was open.
struct TWhileOpen {
  bool Opened = false;
  bool PanelHidden = false;
  bool Registered = false;
  bool Previewing = false;
  bool FrameKept = false;
  DecoderBase* Decoder = nullptr;
};

TEST_F(AdvanceFromMainWindow, EveryWayInPreviewsTheJobWhileTheDialogIsOpenAndStopsAfter) {
  const std::vector<std::pair<const char*, std::function<void(TMainForm*)>>> ways = {
      {"actAdvance", [](TMainForm* f) { f->actAdvance->Execute(); }},
      {"actSetting with one job", [](TMainForm* f) { f->actSetting->Execute(); }},
      {"double click on the row", [](TMainForm* f) { f->lvFileListDblClick(f->lvFileList); }},
      {"double click on the picture", [](TMainForm* f) { f->PreviewImageDblClick(f->PreviewImage); }},
  };
  AddJob("first", 3);
  TConvertJob* job = AddMediaJob(Media("bars_mpeg4_mp3.avi"));
  Form()->PreviewImage->Bitmap()->OnChange = TNotifyEvent(this, &AdvanceFromMainWindow::NotePictureChange);
  for (const auto& [name, enter] : ways) {
    SCOPED_TRACE(name);
    Select({1});
    TWhileOpen seen;
    auto watch = OnNextModal<TAdvanceForm>([&](TAdvanceForm* dialog) {
      seen.Opened = true;
      seen.PanelHidden = !Form()->PreviewPanel->Visible();
      seen.Registered = Form()->AdvanceForm() == dialog;
      seen.Decoder = Form()->PreviewDecoder();
      seen.Previewing = job->State == jsPreviewing && Form()->PreviewJob() == job;
      pictureChanges_ = 0;
      seen.FrameKept = ServeUntil([&] { return dialog->FrameCache() != nullptr; });
      dialog->btnCancel->ButtonClick();
    });
    enter(Form());
    EXPECT_TRUE(seen.Opened);
    EXPECT_TRUE(seen.PanelHidden);
    EXPECT_TRUE(seen.Registered);
    EXPECT_NE(nullptr, seen.Decoder);
    EXPECT_TRUE(seen.Previewing);
    EXPECT_TRUE(seen.FrameKept) << "frames reach the dialog";
    EXPECT_EQ(0, pictureChanges_) << "the window's own picture stays while the dialog is open";
    EXPECT_FALSE(Form()->PreviewPanel->Visible()) << "no preview is left to show";
    EXPECT_EQ(nullptr, Form()->AdvanceForm());
    EXPECT_EQ(nullptr, Form()->PreviewDecoder());
    EXPECT_EQ(nullptr, Form()->PreviewJob());
    EXPECT_EQ(jsQueued, job->State.load());
    EXPECT_EQ("Queue", std::string(Form()->JobRowTexts(*job)[4].c_str()));
  }
}

TEST_F(AdvanceFromMainWindow, OkWritesTheJobAndItsRowAndClipMarksFollow) {
  TConvertJob* job = AddMediaJob(Media("bars_mpeg4_mp3.avi"));
  Select({0});
  auto watch = OnNextModal<TAdvanceForm>([](TAdvanceForm* dialog) {
    dialog->StartTime = 1.0;
    dialog->edtName->SetText("C:\\out\\renamed.avi");
    dialog->btnOk->ButtonClick();
  });
  Form()->actAdvance->Execute();
  EXPECT_EQ(1.0, job->ClipStart);
  EXPECT_EQ("C:\\out\\renamed.avi", std::string(Form()->JobRowTexts(*job)[6].c_str()));
  // The marks are placed again for the new clip start.
  const double span = Form()->EndMarkLeft() - Form()->StartMarkLeft();
  EXPECT_EQ(static_cast<int>(1.0 / job->Reader.GetDuration() * span + Form()->StartMarkLeft()),
            Form()->imgStartTime->Left());
}

TEST_F(AdvanceFromMainWindow, AJobThatCannotBePreviewedOpensTheDialogWithoutADecoder) {
  TConvertJob* job = AddJob("unreadable", 1);
  job->OutputPath = "C:\\out\\unreadable.avi";
  Select({0});
  bool opened = false;
  auto watch = OnNextModal<TAdvanceForm>([&](TAdvanceForm* dialog) {
    opened = true;
    EXPECT_EQ(nullptr, Form()->PreviewDecoder());
    dialog->edtCropTop->SetValue(4);
    dialog->btnOk->ButtonClick();
  });
  Form()->actAdvance->Execute();
  EXPECT_TRUE(opened);
  EXPECT_EQ(4, job->CropTop);
  EXPECT_FALSE(Form()->PreviewPanel->Visible());
}

}  // namespace
