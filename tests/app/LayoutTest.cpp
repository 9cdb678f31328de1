// Every window and page of the converter, at the program's own skins: the layout check
// (LayoutCheck.h) on each, and its picture in the gallery when one is asked for.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "AdvanceFixture.h"
#include "LayoutCheck.h"
#include "MainWindowFixture.h"
#include "app/Aacsettingfrm.h"
#include "app/Aboutfrm.h"
#include "app/Addfolderfrm.h"
#include "app/Analysisvideoinfofrm.h"
#include "app/Apesettingfrm.h"
#include "app/Codecsettingdialogs.h"
#include "app/Coverfrm.h"
#include "app/Editprofilefrm.h"
#include "app/Lamesettingfrm.h"
#include "app/Mainfrm.h"
#include "app/Musepacksettingfrm.h"
#include "app/Oggsettingfrm.h"
#include "app/Optionfrm.h"
#include "app/Outputsettingsfrm.h"
#include "app/Profileadvancedsettingsfrm.h"
#include "app/Pspvideotransferfrm.h"
#include "app/Selectstreamfrm.h"
#include "app/Shutdownfrm.h"
#include "app/Stoppromptfrm.h"
#include "app/Tageditfrm.h"
#include "app/Wavesettingfrm.h"
#include "classlib/runtime/FileUtils.h"
#include "engine/Quorinvccommon.h"
#include "skin/controls/Skinctrls_ScrollBar.h"
#include "skin/shell/Spskinshellctrls.h"
#include "skin/form/Skinmessage.h"
#include "window_support.h"

namespace {

// Controls placed over one another on purpose.
const std::vector<TIntendedOverlap> kIntendedOverlaps = {
    // The category strip: the icon picture lies under the click areas and radio boxes.
    {"Output settings", "BackgroundIconImage", "*"},
    {"Advanced settings", "BackgroundIconImage", "*"},
    // The note's title stands in the blanks that start the note.
    {"Advanced settings", "lblNoteTitle", "lblNote"},
    // The list's background picture is as wide as the window, as the list's own
    // creation makes it; the list shows the part below its header.
    {"Main window", "FileListBackgroundPanel", kFrame},
    // The source file column gives way to the columns up to "Status": a long name is cut.
    {"Main window", "lvFileList", kShortensPaths},
    // The framed spin edit's buttons lie over its border.
    {"*", "TFrSpinButtons", kFrame},
    // The cover's texts stand on its picture.
    {"Cover", "BackgroundImage", "*"},
    // The clip marks and the bar between them sit on the lower edge of the preview bar.
    {"Main window", "tbPreview", "imgStartTime"},
    {"Main window", "tbPreview", "imgEndTime"},
    {"Main window", "tbPreview", "StartEndTimeShape"},
    {"Main window", "StartEndTimeShape", "imgStartTime"},
    {"Main window", "StartEndTimeShape", "imgEndTime"},
};

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += "\n  " + line;
  return text;
}

// The lowest row of `graphic` that shows more than its ground (the colour of its top
// left corner); -1 when none does. The picture is a JPEG: small differences are noise.
int LowestContentRow(TGraphic* graphic) {
  TBitmap bitmap;
  bitmap.SetPixelFormat(pf24bit);
  bitmap.SetSize(graphic->Width(), graphic->Height());
  bitmap.Canvas()->Draw(0, 0, graphic);
  const TColor ground = bitmap.Canvas()->Pixels(0, 0);
  auto differs = [&](TColor c) {
    for (int shift : {0, 8, 16}) {
      if (std::abs(static_cast<int>((c >> shift) & 0xFF) - static_cast<int>((ground >> shift) & 0xFF)) > 48) return true;
    }
    return false;
  };
  for (int y = bitmap.Height() - 1; y >= 0; --y) {
    for (int x = 0; x < bitmap.Width(); ++x) {
      if (differs(bitmap.Canvas()->Pixels(x, y))) return y;
    }
  }
  return -1;
}

}  // namespace

class Layout : public AdvanceSettings {
 protected:
  static void SetUpTestSuite() {}
  void SetUp() override {
    AdvanceSettings::SetUp();
    // The suite's resource holder is made anew for each suite, without skins.
    if (ResourceForm->MainSkinData->Empty) {
      RegisterCodecSettingsDialogs();
      ResourceForm->LoadMainSkin();
      ResourceForm->LoadFormSkin();
    }
  }

  // Shows the form (when it is not shown), checks it and adds it to the gallery.
  static void Check(TCustomForm* form, const std::string& window) {
    if (!form->Visible()) form->Show();
    form->Update();
    testsupport::ServeApplication(80);
    const std::vector<std::string> faults = LayoutFaults(form, window, kIntendedOverlaps);
    EXPECT_TRUE(faults.empty()) << window << ":" << Joined(faults);
    AddToGallery(form, window);
  }

};

TEST_F(Layout, PlainDialogs) {
  struct Case {
    const char* window;
    std::function<TForm*()> make;
  };
  const Case cases[] = {
      {"About", [] { return NewForm<TAboutForm>(Application); }},
      {"Add folder", [] { return NewForm<TAddFolderForm>(Application); }},
      {"Options", [] { return NewForm<TOptionForm>(Application); }},
      {"Stop prompt", [] { return NewForm<TStopPromptForm>(Application); }},
      {"Profile advanced settings", [] { return NewForm<TProfileAdvancedSettingsForm>(Application); }},
      {"Device transfer", [] { return NewForm<TPSPVideoTransferForm>(Application); }},
      {"MP3 settings", [] { return NewForm<TLameSettingForm>(Application); }},
      {"WAV settings", [] { return NewForm<TWaveSettingForm>(Application); }},
      {"AAC settings", [] { return NewForm<TAACSettingForm>(Application); }},
      {"Ogg settings", [] { return NewForm<TOggSettingForm>(Application); }},
      {"APE settings", [] { return NewForm<TAPESettingForm>(Application); }},
      {"MPC settings", [] { return NewForm<TMusePackSettingForm>(Application); }},
      {"Cover", [] { return NewForm<TCoverForm>(Application); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window);
    std::unique_ptr<TForm> form(c.make());
    Check(form.get(), c.window);
  }
  std::unique_ptr<TShutDownForm> shutdown(NewForm<TShutDownForm>(Application));
  shutdown->Show();
  shutdown->Timer->SetEnabled(false);
  Check(shutdown.get(), "Shutdown");
}

TEST_F(Layout, AddFolderWithItsTreeScrolling) {
  std::unique_ptr<TAddFolderForm> dialog(NewForm<TAddFolderForm>(Application));
  dialog->Show();
  // Down to the test program's folder: more folders than the tree shows at once.
  dialog->DirTreeView->ExpandMyComputer();
  dialog->DirTreeView->SetPath(ExcludeTrailingPathDelimiter(ExecutableFolder()));
  Check(dialog.get(), "Add folder / expanded");
  ASSERT_NE(dialog->DirTreeView->VScrollBar(), nullptr);
  EXPECT_TRUE(dialog->DirTreeView->VScrollBar()->Visible()) << "the expanded tree shows no vertical bar";
}

TEST_F(Layout, DialogsOfAJob) {
  std::unique_ptr<TConvertJob> job = ProbedJob();
  {
    std::unique_ptr<TTagEditForm> tags(NewForm<TTagEditForm>(Application, job.get()));
    Check(tags.get(), "Edit metadata");
  }
  {
    std::unique_ptr<TSelectStreamForm> streams(NewForm<TSelectStreamForm>(Application, &job->Reader));
    Check(streams.get(), "Select stream");
  }
  TAnalysisVideoInfoForm::TJobs jobs;
  jobs.push_back(ProbedJob());
  jobs.push_back(ProbedJob("bars_h264_aac.mp4"));
  std::unique_ptr<TAnalysisVideoInfoForm> analysis(NewForm<TAnalysisVideoInfoForm>(Application, jobs));
  Check(analysis.get(), "Analysis");
}

TEST_F(Layout, OutputSettingsEveryCategoryAndCustomPanel) {
  std::unique_ptr<TOutputSettingsForm> dialog(NewForm<TOutputSettingsForm>(Application));
  dialog->Show();
  for (int code = 0; code < TOutputSettingsForm::kCategoryCount; ++code) {
    TspSkinCheckRadioBox* radio = dialog->CategoryRadio(code);
    radio->SetChecked(true);
    dialog->rb3GPClick(radio);
    const std::string name = std::string("Output settings / ") + radio->Caption().c_str();
    Check(dialog.get(), name);
    // The chosen category shows whole in the strip.
    for (TControl* part : {static_cast<TControl*>(radio), static_cast<TControl*>(dialog->CategoryImage(code))}) {
      EXPECT_TRUE(part->Left() >= 0 && part->Left() + part->Width() <= dialog->IconsPanel->ClientWidth())
          << name << ": " << part->Name().c_str() << " at " << part->Left() << ".." << part->Left() + part->Width()
          << " in a strip " << dialog->IconsPanel->ClientWidth() << " wide";
    }
    if (code > 7) continue;  // the audio kinds' Custom opens their codec dialog
    dialog->btnCustom->SetDown(true);
    dialog->btnCustomClick(dialog->btnCustom);
    Check(dialog.get(), name + " Custom");
    dialog->btnCustom->SetDown(false);
    dialog->btnCustomClick(dialog->btnCustom);
  }
  // The last format choice reached by Shift+Tab from the profile box: scrolled into view.
  dialog->cbProfiles->SetFocus();
  testsupport::ServeApplication(30);
  testsupport::PressKey(VK_TAB, {ssShift});
  ASSERT_EQ(dialog->rbFLAC, dialog->ActiveControl());
  Check(dialog.get(), "Output settings / the last format focused");
}

TEST_F(Layout, ProfileEditorEveryFormat) {
  std::unique_ptr<TEditProfileForm> editor(NewForm<TEditProfileForm>(Application));
  editor->Show();
  for (int format = 0; format < 8; ++format) {
    TVideoProfile* profile = ManagerProfile(format);
    if (profile == nullptr) continue;
    editor->ShowProfile(profile);
    Check(editor.get(), std::string("Profile editor / ") + profile->ProfileName.c_str());
  }
}

TEST_F(Layout, AdvancedSettingsEveryPage) {
  std::unique_ptr<TConvertJob> job = ProbedJob("bars_h264_aac.mp4");
  TAdvanceForm* dialog = Open(*job, new TRecordingDecoder);
  dialog->Show();
  for (int i = 0; i < dialog->PageControl->PageCount(); ++i) {
    auto* page = static_cast<TTabSheet*>(dialog->PageControl->Pages(i));
    ShowPage(dialog, page);
    Check(dialog, std::string("Advanced settings / ") + page->Caption().c_str());
  }
  ShowPage(dialog, dialog->tbVisualAdjust);
  dialog->imgStartTime->SetFocus();
  Check(dialog, "Advanced settings / Edit, the start mark focused");
}

class MainWindowLayout : public Layout {
 protected:
  void SetUp() override {
    Layout::SetUp();
    form_.reset(testsupport::ShowForm<TMainForm>(nullptr));
  }
  void TearDown() override {
    form_.reset();
    Layout::TearDown();
  }
  // A probed job of a generated medium in `state`.
  void AddJob(const char* media, std::uint8_t state) {
    std::unique_ptr<TConvertJob> job = ProbedJob(media);
    job->State = state;
    form_->AddJob(std::move(job));
  }
  void AddJobsOfEveryState() {
    AddJob("bars_mpeg4_mp3.avi", jsCompleted);
    AddJob("bars_h264_aac.mp4", jsFailed);
    AddJob("moving_640x480_60s.avi", jsQueued);
    AddJob("two_streams.mkv", jsQueued);
    form_->RefreshJobList();
    form_->UpdateControls();
  }

  std::unique_ptr<TMainForm> form_;
};

TEST_F(MainWindowLayout, Empty) {
  Check(form_.get(), "Main window / empty");
  // The empty list shows its picture below its header down to the picture's last line.
  TGraphic* picture = form_->FileListBackgroundImage->Picture()->Graphic();
  ASSERT_NE(picture, nullptr);
  const int lastRow = LowestContentRow(picture);
  ASSERT_GT(lastRow, 0);
  EXPECT_LE(form_->FileListBackgroundPanel->Top() + lastRow, form_->lvFileList->ClientHeight())
      << "the list's client area " << form_->lvFileList->ClientWidth() << "x" << form_->lvFileList->ClientHeight()
      << " shows its picture from " << form_->FileListBackgroundPanel->Top() << " on";
}

TEST_F(MainWindowLayout, WithJobs) {
  AddJobsOfEveryState();
  Check(form_.get(), "Main window / jobs");
}

TEST_F(MainWindowLayout, WithJobsAndStartFocused) {
  AddJobsOfEveryState();
  form_->Show();
  auto* start = dynamic_cast<TWinControl*>(form_->FindComponent("tsGo"));
  ASSERT_NE(start, nullptr);
  start->SetFocus();
  Check(form_.get(), "Main window / jobs, Start focused");
}

TEST_F(MainWindowLayout, Previewing) {
  AddJobsOfEveryState();
  form_->Job(2)->ClipStart = 10.0;
  form_->Job(2)->ClipEnd = 40.0;
  form_->lvFileList->SetSelected(2, true);
  form_->UpdateControls();
  form_->StartPreview();
  ASSERT_TRUE(testsupport::ServeUntil([&] { return form_->PreviewJob() != nullptr; }));
  form_->ShowClipMarks(*form_->PreviewJob());
  Check(form_.get(), "Main window / previewing");
  form_->StopPreview();
}

TEST_F(MainWindowLayout, Converting) {
  AddJobsOfEveryState();
  form_->SetConverting(true);
  form_->UpdateControls();
  form_->ConvertInfoTimerTimer(nullptr);
  form_->ConvertInfoPanel->SetVisible(true);  // as a job's start shows it
  Check(form_.get(), "Main window / converting");
  form_->SetConverting(false);
  form_->UpdateControls();
}

// Every notice the main window shows, each in the program's skinned box at the dialogs'
// skin, closed by its last button (No where it asks).
TEST_F(MainWindowLayout, EveryNotice) {
  AddJobsOfEveryState();
  const AnsiString longPath = "C:\\" + AnsiString(std::string(300, 'p').c_str()) + "\\clip.avi";
  const AnsiString outsideCodePage = "C:\\media\\clip ??.avi";
  const auto add = [this](std::initializer_list<AnsiString> paths) {
    std::vector<std::unique_ptr<TConvertJob>> jobs;
    for (const AnsiString& path : paths) jobs.push_back(std::make_unique<TConvertJob>(path));
    form_->AddJobs(std::move(jobs));
  };
  struct TNoticeCase {
    const char* name;
    std::function<void()> show;
  };
  const TNoticeCase cases[] = {
      {"no job chosen",
       [&] {
         form_->lvFileList->ClearSelection();
         form_->actSetting->Execute();
       }},
      {"clear the jobs", [&] { form_->actClearTasks->Execute(); }},
      {"a path too long", [&] { add({longPath}); }},
      {"a name outside the code page", [&] { add({outsideCodePage}); }},
      {"several files refused", [&] { add({longPath, outsideCodePage}); }},
      {"an unusable output folder",
       [&] {
         form_->edtOutputFolder->SetText("C:\\out|put");
         form_->actGo->Execute();
       }},
  };
  for (const TNoticeCase& c : cases) {
    SCOPED_TRACE(c.name);
    TModalSequence answers({TModalSequence::Step<TspMessageForm>([&](TspMessageForm* box) {
      Check(box, std::string("Notice / ") + c.name);
      box->SetModalResult(box->FindComponent("No") != nullptr ? mrNo : mrOk);
      return true;
    })});
    c.show();
  }
  EXPECT_EQ(4, form_->JobCount()) << "a notice changed the job list";
}
