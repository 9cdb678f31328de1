// The main window, its output profile box and the about dialog, made in-process over the
// shipped skins and profiles; jobs go into the list directly.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "MainWindowFixture.h"
#include "app/Aboutfrm.h"
#include "app/Lastsettings.h"
#include "app/Mainfrm.h"
#include "app/Outputsettingsfrm.h"
#include "app/Resourcefrm.h"
#include "classlib/runtime/FileUtils.h"
#include "engine/Audioencoderscheme.h"
#include "engine/Decderwarpper.h"
#include "engine/Quorinvccommon.h"
#include "scratch_folder.h"
#include "tests/media/DecodingRecorder.h"
#include "tests/support/text_draw_watch.h"
#include "window_support.h"

namespace {

using testsupport::ServeApplication;
using testsupport::ShowForm;
using Lines = std::vector<std::vector<std::string>>;

TEST_F(MainWindow, ControlsOnSkinAreasTakeTheAreasRectangles) {
  TMainForm* f = Form();
  const struct {
    const char* area;
    TControl* control;
  } links[] = {{"FileList", f->SkinPanelFileList},   {"OutputFolder", f->edtOutputFolder},
               {"HintMessageArea", f->lblHintMessage}, {"PreviewTrackBar", f->tbPreview},
               {"PreviewArea", f->PreviewPanel},       {"ConvertInfoArea", f->ConvertInfoPanel},
               {"OutputProfile", f->cbOutputProfile}};
  for (const auto& link : links) {
    const TRect area = f->DSF->GetAreaRect(link.area);
    ASSERT_GT(area.Width(), 0) << link.area;
    EXPECT_EQ(area.Left, link.control->Left()) << link.area;
    EXPECT_EQ(area.Top, link.control->Top()) << link.area;
    EXPECT_EQ(area.Width(), link.control->Width()) << link.area;
    // The edit's look fixes its height.
    if (link.control != f->edtOutputFolder) EXPECT_EQ(area.Height(), link.control->Height()) << link.area;
  }
  EXPECT_EQ(785, f->ClientWidth());
  EXPECT_EQ(521, f->ClientHeight());
}

// The shipped main skin copied into a folder of its own beside the program, with `from`
// replaced by `to` in its description; answers the description's path.
AnsiString MainSkinVariant(const char* folderName, const std::string& from, const std::string& to) {
  const std::string shipped = std::string((ExecutableFolder() + EnvLoader.SkinPath).c_str());
  const std::string folder = std::string(ExecutableFolder().c_str()) + folderName + "\\";
  CreateDirectoryA(folder.c_str(), nullptr);
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA((shipped + "*").c_str(), &found);
  if (search != INVALID_HANDLE_VALUE) {
    do {
      if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
        CopyFileA((shipped + found.cFileName).c_str(), (folder + found.cFileName).c_str(), FALSE);
    } while (FindNextFileA(search, &found));
    FindClose(search);
  }
  std::unique_ptr<TStringList> description(new TStringList());
  description->LoadFromFile((folder + "MainSkin.ini").c_str());
  std::string text = description->Text().c_str();
  const size_t at = text.find(from);
  EXPECT_NE(std::string::npos, at) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  description->SetText(text.c_str());
  description->SaveToFile((folder + "MainSkin.ini").c_str());
  return AnsiString((folder + "MainSkin.ini").c_str());
}

TEST_F(MainWindow, ThePreviewPanelTakesItsAreaAndKeepsItsDesignBoundsWithoutOne) {
  const std::string shipped = "4=PreviewArea:504,72,705,218";
  const struct {
    const char* folder;
    std::string area;
    TRect bounds;
  } cases[] = {
      {"skin-movedpreview", "4=PreviewArea:480,60,700,250", TRect{480, 60, 700, 250}},
      {"skin-nopreview", "4=UnusedArea:480,60,700,250", TRect{504, 72, 705, 241}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.folder);
    ResourceForm->MainSkinData->LoadFromFile(MainSkinVariant(c.folder, shipped, c.area));
    std::unique_ptr<TMainForm> form(ShowForm<TMainForm>(nullptr));
    const TRect list = form->DSF->GetAreaRect("FileList");
    EXPECT_EQ(list.Left, form->SkinPanelFileList->Left());
    EXPECT_EQ(list.Width(), form->SkinPanelFileList->Width());
    TControl* preview = form->PreviewPanel;
    EXPECT_EQ(c.bounds, (TRect{preview->Left(), preview->Top(), preview->Left() + preview->Width(),
                               preview->Top() + preview->Height()}));
  }
  ResourceForm->LoadMainSkin();
}

// The windows the reading of the main window makes and takes down, on this thread.
struct TWindowMaking {
  inline static int Made = 0;
  inline static int Destroyed = 0;
  static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_CREATEWND) ++Made;
    if (code == HCBT_DESTROYWND) ++Destroyed;
    return CallNextHookEx(nullptr, code, wParam, lParam);
  }
};

// Each window of the main window is made once: none is made with the skin of the frame
// and made again when a control read after it takes its own skin.
TEST_F(MainWindow, ItsReadingMakesEachOfItsWindowsOnce) {
  TWindowMaking::Made = TWindowMaking::Destroyed = 0;
  std::unique_ptr<std::remove_pointer_t<HHOOK>, decltype(&UnhookWindowsHookEx)> hook(
      SetWindowsHookExA(WH_CBT, &TWindowMaking::Hook, nullptr, GetCurrentThreadId()), &UnhookWindowsHookEx);
  ASSERT_NE(nullptr, hook);
  std::unique_ptr<TMainForm> form(NewForm<TMainForm>(nullptr));
  hook.reset();
  EXPECT_TRUE(form->HandleAllocated());
  EXPECT_TRUE(form->edtOutputFolder->HandleAllocated());
  EXPECT_GT(TWindowMaking::Made, 10);
  EXPECT_EQ(0, TWindowMaking::Destroyed);
}

TEST_F(MainWindow, TheBackgroundPictureLiesInTheListBelowItsHeader) {
  EXPECT_EQ(Form()->lvFileList, Form()->FileListBackgroundPanel->Parent());
  EXPECT_EQ(0, Form()->FileListBackgroundPanel->Left());
  EXPECT_EQ(Form()->lvFileList->HeaderHeight(), Form()->FileListBackgroundPanel->Top());
  EXPECT_GT(Form()->FileListBackgroundPanel->Top(), 0);
}

std::vector<int> LastColumnWidths(TMainForm* f) {
  std::vector<int> widths;
  for (int i = 5; i < 8; ++i) widths.push_back(f->lvFileList->Columns()->Items(i)->Width());
  return widths;
}

TEST_F(MainWindow, AnEmptyListShowsItsPictureAndHidesTheLastColumnsWhichAJobBringsBack) {
  EXPECT_TRUE(Form()->FileListBackgroundPanel->Visible());
  EXPECT_EQ((std::vector<int>{0, 0, 0}), LastColumnWidths(Form()));
  EXPECT_FALSE(ObjectEnabled("Go"));
  EXPECT_FALSE(Form()->actGo->Enabled());
  AddJob("a");
  EXPECT_FALSE(Form()->FileListBackgroundPanel->Visible());
  EXPECT_EQ((std::vector<int>{140, 200, 250}), LastColumnWidths(Form()));
  EXPECT_TRUE(ObjectEnabled("Go"));
  EXPECT_TRUE(Form()->actGo->Enabled());
  Form()->ClearJobs();
  Form()->UpdateControls();
  EXPECT_TRUE(Form()->FileListBackgroundPanel->Visible());
  EXPECT_EQ((std::vector<int>{0, 0, 0}), LastColumnWidths(Form()));
}

TEST_F(MainWindow, TheSelectionDecidesWhatASingleJobCommandMayDo) {
  AddJob("a");
  AddJob("b");
  TMainForm* f = Form();
  const struct {
    std::vector<int> rows;
    bool deletes, single;
  } cases[] = {{{}, false, false}, {{1}, true, true}, {{0, 1}, true, false}};
  for (const auto& c : cases) {
    for (int i = 0; i < 2; ++i) f->lvFileList->SetSelected(i, false);
    for (int row : c.rows) f->lvFileList->SetSelected(row, true);
    f->UpdateControls();
    const std::string name = std::to_string(c.rows.size()) + " selected";
    EXPECT_EQ(c.deletes, ObjectEnabled("DeleteFiles")) << name;
    EXPECT_EQ(c.deletes, f->cbOutputProfile->Enabled()) << name;
    for (const char* object : {"Up", "Down", "Preview", "Jump"}) EXPECT_EQ(c.single, ObjectEnabled(object)) << name << object;
    for (TAction* action : {f->actEditTitleInfo, f->actAdvance, f->actPreview, f->actDirectShowMode,
                            f->actBuiltInDecoderMode}) {
      EXPECT_EQ(c.single, action->Enabled()) << name << " " << action->Name().c_str();
    }
    EXPECT_EQ(c.single, f->mnuDecoderMode->Enabled()) << name;
    // A single job ticks the decoder that read it; other selections tick none.
    const bool builtIn = c.single && f->Job(c.rows.front())->Reader.GetDecoderKind() == dkBuiltIn;
    EXPECT_EQ(builtIn, f->actBuiltInDecoderMode->Checked()) << name;
    EXPECT_EQ(c.single && !builtIn, f->actDirectShowMode->Checked()) << name;
    EXPECT_TRUE(ObjectEnabled("Go")) << name;
    EXPECT_FALSE(ObjectEnabled("Stop")) << name;
    EXPECT_FALSE(f->actStop->Enabled()) << name;
    // Without a preview the preview's commands rest.
    EXPECT_FALSE(f->PreviewPanel->Visible()) << name;
    EXPECT_FALSE(f->actStopPreview->Enabled()) << name;
    EXPECT_FALSE(ObjectEnabled("PausePreview")) << name;
    EXPECT_EQ(f->FileListPopupMenu, f->lvFileList->PopupMenu()) << name;
  }
}

// A preview over a real clip (a minute long: the preview keeps the clip's pace, so a slow
// machine cannot reach its end while the window is updated): the panel, the bar, the picture button and the preview commands
// follow the decoder in each of its states; the clip marks go only when it stops.
TEST_F(MainWindow, APreviewDecoderEnablesThePreviewCommandsInEachOfItsStates) {
  using decodingtest::DecodingRecorder;
  DecodingRecorder::Instance().Reset();
  auto owned = std::make_unique<BuiltInDecoder>("test-media/moving_640x480_60s.avi");
  owned->SetCallbacks(&DecodingRecorder::Format<StreamFormatInfo>, &DecodingRecorder::Video, &DecodingRecorder::Audio,
                      &DecodingRecorder::End);
  DecoderBase* decoder = owned.get();
  TMainForm* f = Form();
  AddJob("a");
  Select({0});
  f->SetPreviewDecoder(std::move(owned));
  const struct {
    const char* name;
    std::function<bool()> step;
    int state;
    bool marksStay;
  } cases[] = {
      {"opened", [] { return true; }, dsStopped, false},
      {"previewing", [decoder] { return decoder->StartPreview(nullptr); }, dsPreviewing, true},
      {"paused", [decoder] { return decoder->Pause(); }, dsPaused, true},
      {"stopped", [decoder] { return decoder->Stop(); }, dsStopped, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(c.step());
    ASSERT_EQ(c.state, decoder->GetState());
    f->imgStartTime->SetVisible(true);
    f->imgEndTime->SetVisible(true);
    f->UpdateControls();
    EXPECT_TRUE(f->PreviewPanel->Visible());
    EXPECT_TRUE(f->tbPreview->Enabled());
    for (const char* object : {"SaveBmp", "StopPreview", "PausePreview"}) EXPECT_TRUE(ObjectEnabled(object)) << object;
    for (TAction* action : {f->actStopPreview, f->actPausePreview, f->actSetStartTime, f->actSetEndTime}) {
      EXPECT_TRUE(action->Enabled()) << action->Name().c_str();
    }
    EXPECT_EQ(c.marksStay, f->imgStartTime->Visible());
    EXPECT_EQ(c.marksStay, f->imgEndTime->Visible());
  }
  f->SetPreviewDecoder(nullptr);
  f->UpdateControls();
  EXPECT_FALSE(f->PreviewPanel->Visible());
  EXPECT_FALSE(f->tbPreview->Enabled());
  EXPECT_FALSE(ObjectEnabled("SaveBmp"));
  EXPECT_FALSE(f->actStopPreview->Enabled());
}

TEST_F(MainWindow, WhileConvertingOnlyStoppingAndHelpAreLeftAndTheirKeysReachNothingElse) {
  AddJob("a");
  Select({0});
  TMainForm* f = Form();
  f->SetConverting(true);
  f->UpdateControls();
  CountExecutions();
  for (int i = 0; i < f->ActionList->ActionCount(); ++i) {
    TCustomAction* action = f->ActionList->Actions(i);
    const bool stays = action == f->actStop || action == f->actHelp || action == f->actWeb ||
                       action == f->actSupport || action == f->actAbout;
    EXPECT_EQ(stays, action->Enabled()) << action->Name().c_str();
  }
  EXPECT_TRUE(ObjectEnabled("Stop"));
  for (const char* object : {"Go", "DeleteFiles", "Up", "Down", "StartPoint", "EndPoint", "Jump", "Preview",
                             "Add Files", "Add Folder", "Clear Jobs", "Browse", "EditProfile", "StopPreview",
                             "PausePreview", "Setting", "Option", "Transfer"}) {
    EXPECT_FALSE(ObjectEnabled(object)) << object << ": its command does nothing during a batch";
  }
  EXPECT_EQ(nullptr, f->lvFileList->PopupMenu());
  EXPECT_FALSE(f->cbOutputProfile->Enabled());
  EXPECT_FALSE(f->tbPreview->Enabled());
  f->SetFocus();
  testsupport::PressKey(VK_F9);
  testsupport::PressKey(VK_DELETE);
  ServeApplication(100);
  EXPECT_EQ(0, counts_["actGo"]);
  EXPECT_EQ(0, counts_["actDelete"]);
  // Back from the batch every command returns.
  f->SetConverting(false);
  f->UpdateControls();
  EXPECT_TRUE(f->actDelete->Enabled());
  EXPECT_TRUE(f->actAddFiles->Enabled());
  for (const char* object : {"Setting", "Option", "Transfer", "Add Files"}) EXPECT_TRUE(ObjectEnabled(object)) << object;
  EXPECT_EQ(f->FileListPopupMenu, f->lvFileList->PopupMenu());
}

TEST_F(MainWindow, ALeftReleaseOnANamedAreaRunsItsActionOnceAndNothingElseDoes) {
  TMainForm* f = Form();
  for (int i = 0; i < f->ActionList->ActionCount(); ++i) f->ActionList->Actions(i)->SetEnabled(true);
  CountExecutions();
  const std::map<std::string, std::string> areas = {
      {"Add Files", "actAddFiles"},     {"Add Folder", "actAddFolder"},     {"Clear Jobs", "actClearTasks"},
      {"Browse", "actBrowse"},          {"Setting", "actSetting"},          {"EditProfile", "actEditProfile"},
      {"Preview", "actPreview"},        {"StopPreview", "actStopPreview"},  {"PausePreview", "actPausePreview"},
      {"StartPoint", "actSetStartTime"}, {"EndPoint", "actSetEndTime"},     {"DeleteFiles", "actDelete"},
      {"Up", "actUp"},                  {"Down", "actDown"},                {"Jump", "actAdvance"},
      {"Go", "actGo"},                  {"Stop", "actStop"},                {"Option", "actOption"},
      {"Transfer", "actTransfer"}};
  const TRect object{0, 0, 10, 10};
  for (const auto& [area, action] : areas) {
    counts_.clear();
    f->DSFMouseUpEvent(area.c_str(), 5, 5, object, mbLeft);
    EXPECT_EQ((std::map<std::string, int>{{action, 1}}), counts_) << area;
    f->DSFMouseUpEvent(area.c_str(), 5, 5, object, mbRight);
    EXPECT_EQ((std::map<std::string, int>{{action, 1}}), counts_) << area << " right button";
  }
  counts_.clear();
  for (const char* other : {"SaveBmp", "go", "Nothing", ""}) f->DSFMouseUpEvent(other, 5, 5, object, mbLeft);
  f->DSFMouseUpEvent("Menu", 5, 5, object, mbRight);
  EXPECT_TRUE(counts_.empty());
  EXPECT_TRUE(popups_.empty());
}

// Real clicks on the skin picture: an enabled button runs its action once, a disabled one
// ("Go" with an empty list) and a plain part of the picture run nothing.
TEST_F(MainWindow, ARealClickOnAnEnabledSkinButtonRunsItsAction) {
  CountExecutions();
  const struct {
    const char* where;
    int x, y;
    std::map<std::string, int> runs;
  } clicks[] = {{"Add Files", 54, 69, {{"actAddFiles", 1}}},
                {"Option", 334, 69, {{"actOption", 1}}},
                {"Go (disabled)", 635, 330, {}},
                {"background", 770, 300, {}}};
  for (const auto& click : clicks) {
    counts_.clear();
    testsupport::Click(Form()->Handle(), click.x, click.y);
    ServeApplication(50);
    EXPECT_EQ(click.runs, counts_) << click.where;
  }
}

TEST_F(MainWindow, TheMenuAreasOpenTheirMenusAtTheReleasedPointOnTheScreen) {
  TMainForm* f = Form();
  for (const TPoint& place : {TPoint{20, 30}, TPoint{140, 90}}) {
    f->SetBounds(place.X, place.Y, f->Width(), f->Height());
    ServeApplication(20);
    RECT window{};
    GetWindowRect(f->Handle(), &window);
    popups_.clear();
    f->DSFMouseUpEvent("iPodMenu", 12, 34, TRect{}, mbLeft);
    f->DSFMouseUpEvent("Menu", 7, 8, TRect{}, mbLeft);
    ASSERT_EQ(2u, popups_.size());
    EXPECT_EQ(f->iPodMenuPopupMenu, popups_[0].first);
    EXPECT_EQ(window.left + 12, popups_[0].second.X);
    EXPECT_EQ(window.top + 34, popups_[0].second.Y);
    EXPECT_EQ(f->HelpPopupMenu, popups_[1].first);
    EXPECT_EQ(window.left + 7, popups_[1].second.X);
    EXPECT_EQ(window.top + 8, popups_[1].second.Y);
  }
}

TEST_F(MainWindow, TheHintLineShowsTheLongPartOfTheApplicationsHint) {
  Application->SetHint("short|the long part");
  Form()->ApplicationHint(Application);
  EXPECT_EQ(AnsiString("the long part"), Form()->lblHintMessage->Caption());
}

// Whether `inner` lies inside `outer`, give or take the pixel that centring rounds by.
bool Inside(const RECT& inner, const TRect& outer) {
  return inner.left >= outer.Left - 1 && inner.right <= outer.Right + 1 && inner.top >= outer.Top - 1 &&
         inner.bottom <= outer.Bottom + 1;
}

// The labels that show names draw an "&" in a name as itself, not as the next letter's
// underline; a name longer than a label's room ends with "..." inside it (cut by the call
// that writes it or in the caption), and the label's hint holds the name whole. What they
// write is read from the text calls of their painting.
TEST_F(MainWindow, LabelsShowingNamesDrawAnAmpersandAsItselfAndEndALongNameWithAnEllipsis) {
  TMainForm* f = Form();
  f->ConvertInfoPanel->SetVisible(true);
  const struct {
    const char* name;
    TControl* label;
    std::function<void(const AnsiString&)> show;
  } labels[] = {
      // Shown as a tick of a batch shows the running job's output.
      {"Target File", f->lblTargetFile,
       [f](const AnsiString& name) {
         f->lblTargetFile->SetCaption(name);
         f->lblTargetFile->SetHint(name);
       }},
      {"message line", f->lblHintMessage, [f](const AnsiString& name) { f->ShowMessageLine(name); }},
  };
  std::string folders = "C:\\out";
  while (folders.size() < 200) folders += "\\R&D videos of the year";
  for (const auto& label : labels) {
    for (const std::string& name : {std::string("C:\\out\\R&D clip.mp4"), folders + "\\R&D clip.mp4"}) {
      const bool cut = name.size() > 100;
      SCOPED_TRACE(std::string(label.name) + (cut ? ", a long name" : ", a short name"));
      label.show(name.c_str());
      const TRect bounds = label.label->BoundsRect();
      std::vector<testsupport::TTextDraw> draws;
      {
        testsupport::TTextDrawWatch watch;
        label.label->Repaint();
        for (testsupport::TTextDraw& draw : watch.Take()) {
          if (testsupport::Narrow(draw.text).find("C:\\out") == 0) draws.push_back(std::move(draw));
        }
      }
      ASSERT_FALSE(draws.empty()) << "the label wrote the name";
      EXPECT_EQ(name, std::string(label.label->Hint().c_str()));
      for (const testsupport::TTextDraw& draw : draws) {
        const std::string written = testsupport::Narrow(draw.text);
        if (!cut) {
          EXPECT_EQ(name, written);
          EXPECT_FALSE(draw.shortened);
          EXPECT_TRUE(Inside(draw.box, bounds)) << written;
          continue;
        }
        // Shortened by the call within the label's room, or cut in the caption.
        if (draw.shortened) {
          EXPECT_EQ(name, written);
          EXPECT_TRUE(Inside(draw.cell, bounds)) << written;
        } else {
          ASSERT_TRUE(written.size() > 3 && written.ends_with("...")) << written;
          EXPECT_TRUE(name.starts_with(written.substr(0, written.size() - 3))) << written;
          EXPECT_TRUE(Inside(draw.box, bounds)) << written;
        }
      }
    }
  }
}

TEST_F(MainWindow, HelpWebAndSupportOpenTheEnvironmentsTargets) {
  // A help file where the environment names one (none is shipped).
  const testsupport::TScratchFolder scratch("help-file");
  EnvLoader.HelpFile = scratch.Path("Converter.chm").c_str();
  std::ofstream(EnvLoader.HelpFile.c_str()) << "help\n";
  testsupport::TRecordedActions recorded;
  Form()->actHelp->Execute();
  Form()->actWeb->Execute();
  Form()->actSupport->Execute();
  const Lines lines = recorded.Lines();
  ASSERT_EQ(3u, lines.size());
  const struct {
    AnsiString target;
    int show;
  } expected[] = {{EnvLoader.HelpFile, SW_SHOWNORMAL},
                  {EnvLoader.WebSiteURL, SW_SHOWMAXIMIZED},
                  {EnvLoader.SupportURL, SW_SHOWMAXIMIZED}};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ("open", lines[i][0]);
    EXPECT_EQ("open", lines[i][1]);
    EXPECT_EQ(expected[i].target.c_str(), lines[i][2]);
    EXPECT_EQ(std::to_string(expected[i].show), lines[i].back());
  }
  EXPECT_EQ(EnvLoader.ApplicationName + " On The Web", Form()->actWeb->Caption());
  EXPECT_EQ("&About " + EnvLoader.ApplicationName, Form()->mnuAbout->Caption());
}

// The groups of the box in order: the video format code, or the audio extension.
std::vector<std::string> Groups(TMainForm* f) {
  std::vector<std::string> groups;
  for (const auto& entry : f->ProfileEntries()) {
    const std::string group = entry->Kind == TOutputProfileEntry::Video
                                  ? std::to_string(entry->Profile->FormatCode())
                                  : std::string(entry->Scheme->Extension.c_str());
    if (groups.empty() || groups.back() != group) groups.push_back(group);
  }
  return groups;
}

TEST_F(MainWindow, TheProfileBoxListsEveryFormatInItsOrderEachWithItsOwnIcon) {
  TMainForm* f = Form();
  EXPECT_EQ((std::vector<std::string>{"1", "2", "4", "5", "3", "6", "0", "7", "mp3", "wma", "wav", "aac", "ogg",
                                      "ra", "ape", "mpc", "flac"}),
            Groups(f));
  std::map<std::string, int> icons;
  for (const auto& entry : f->ProfileEntries()) {
    const std::string group = entry->Kind == TOutputProfileEntry::Video
                                  ? std::to_string(entry->Profile->FormatCode())
                                  : std::string(entry->Scheme->Extension.c_str());
    if (icons.count(group) == 0) icons[group] = entry->ImageIndex;
    EXPECT_EQ(icons[group], entry->ImageIndex) << entry->Caption.c_str();
    if (entry->Kind == TOutputProfileEntry::Audio) EXPECT_EQ(entry->Caption, entry->Scheme->PresetName);
  }
  std::vector<int> distinct;
  for (const auto& [group, icon] : icons) distinct.push_back(icon);
  std::sort(distinct.begin(), distinct.end());
  EXPECT_EQ(17u, distinct.size());
  EXPECT_EQ(0, distinct.front());
  EXPECT_EQ(16, distinct.back());
  EXPECT_EQ(f->ProfileEntries().size(), static_cast<size_t>(f->cbOutputProfile->ItemsEx()->Count()));
  // The box starts at the profile the output settings dialog remembers for its last
  // category, else at that category's first entry (a first run: no case before this one
  // need have written the settings).
  const int code = ReadSetting(lastsettings::LastFormat);
  ASSERT_TRUE(code >= 0 && code < lastsettings::kFormatCount) << code;
  const TOutputCategory category = TOutputSettingsForm::OutputCategoryOf(code);
  const AnsiString name = ReadSetting(lastsettings::LastProfile[code]);
  int remembered = -1;
  for (size_t i = 0; i < f->ProfileEntries().size(); ++i) {
    const TOutputProfileEntry& entry = *f->ProfileEntries()[i];
    if (entry.Category != category) continue;
    if (remembered < 0 || entry.Caption == name) remembered = static_cast<int>(i);
    if (entry.Caption == name) break;
  }
  EXPECT_EQ(remembered, f->cbOutputProfile->ItemIndex());
  for (int i = 0; i < f->cbOutputProfile->ItemsEx()->Count(); ++i) {
    const TspComboExItem* item = f->cbOutputProfile->ItemsEx()->GetItem(i);
    EXPECT_EQ(f->ProfileEntries()[static_cast<size_t>(i)].get(), item->Data()) << i;
    EXPECT_EQ(f->ProfileEntries()[static_cast<size_t>(i)]->ImageIndex, item->ImageIndex()) << i;
    EXPECT_EQ(f->ProfileEntries()[static_cast<size_t>(i)]->Caption, item->Caption()) << i;
  }
  EXPECT_EQ(f->IconImageList, f->cbOutputProfile->Images());
}

TEST_F(MainWindow, HiddenAudioFormatsLeaveVideoOnlyAndAMissingIconGivesNoPicture) {
  for (int category = ocMP3; category <= ocFLAC; ++category) EnvLoader.FormatEntries[category].Show = false;
  EnvLoader.MainFormIconFile[ocAVI] = "missing.png";
  Form()->FillOutputProfiles();
  EXPECT_EQ((std::vector<std::string>{"1", "2", "4", "5", "3", "6", "0", "7"}), Groups(Form()));
  EXPECT_EQ(-1, Form()->ProfileEntries().front()->ImageIndex);
  // The icons found are numbered from MPEG's on; FLV's is the seventh.
  EXPECT_EQ(6, Form()->ProfileEntries().back()->ImageIndex);
}

TEST_F(MainWindow, AnEntryQueuesEverySelectedJobWithItsExtensionAndKeepsTheirAudioChoice) {
  TMainForm* f = Form();
  TConvertJob* jobs[] = {AddJob("a", 1), AddJob("b", 1), AddJob("c", 1)};
  jobs[0]->DisableAudio = true;
  jobs[1]->State = jsCompleted;
  Select({0, 1, 2});
  f->cbOutputProfile->SetItemIndex(EntryIndex(FirstVideoEntry(4)));
  f->ApplyOutputProfile(f->cbOutputProfile);
  const bool kept[] = {true, false, false};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(jsQueued, jobs[i]->State.load()) << i;
    EXPECT_EQ(4, jobs[i]->GetProfile()->FormatCode()) << i;
    EXPECT_EQ(".wmv", std::string(ExtractFileExt(jobs[i]->GivenPath).c_str())) << i;
    EXPECT_EQ(kept[i], jobs[i]->DisableAudio) << i;
  }
  // An audio entry: an audio-only job with the sound on.
  int mp3 = -1;
  for (size_t i = 0; i < f->ProfileEntries().size() && mp3 < 0; ++i) {
    const auto& entry = f->ProfileEntries()[i];
    if (entry->Kind == TOutputProfileEntry::Audio && entry->Scheme->Extension == "mp3") mp3 = static_cast<int>(i);
  }
  ASSERT_GE(mp3, 0);
  f->cbOutputProfile->SetItemIndex(mp3);
  f->ApplyOutputProfile(f->cbOutputProfile);
  for (TConvertJob* job : jobs) {
    EXPECT_EQ(".mp3", std::string(ExtractFileExt(job->GivenPath).c_str()));
    EXPECT_FALSE(job->DisableAudio);
    ASSERT_NE(nullptr, job->GetAudioScheme());
    EXPECT_EQ(f->ProfileEntries()[static_cast<size_t>(mp3)]->Caption, job->GetAudioScheme()->PresetName);
  }
  // Back to video from audio only: the job does not turn silent.
  f->cbOutputProfile->SetItemIndex(EntryIndex(FirstVideoEntry(1)));
  f->ApplyOutputProfile(f->cbOutputProfile);
  for (TConvertJob* job : jobs) EXPECT_FALSE(job->DisableAudio);
}

// An entry whose profile file the engine refuses is given all the same: the box's hint and
// the message line name the fault at once, and the job keeps it, to fail with it.
TEST_F(MainWindow, ADamagedProfileChosenInTheBoxIsNamedAtOnce) {
  TMainForm* f = Form();
  TConvertJob* job = AddJob("a", 1);
  Select({0});
  TVideoProfile* damaged = FirstVideoEntry(4)->Profile.get();
  damaged->KeepStoredProblem("holds Width=abc, a value the encoder does not know");
  const std::string fault = damaged->SettingsProblem().c_str();
  ASSERT_NE(std::string::npos, fault.find("holds Width=abc")) << fault;
  f->cbOutputProfile->SetItemIndex(EntryIndex(FirstVideoEntry(4)));
  f->cbOutputProfileChange(f->cbOutputProfile);
  EXPECT_EQ(fault + ": a job given it fails", std::string(f->cbOutputProfile->Hint().c_str()));
  // The message line holds the whole text as its hint, and shows it whole over its lines.
  EXPECT_EQ(fault + ": a job given it fails", std::string(f->lblHintMessage->Hint().c_str()));
  EXPECT_EQ(fault + ": a job given it fails", std::string(f->lblHintMessage->Caption().c_str()));
  ASSERT_EQ(4, job->GetProfile()->FormatCode());
  EXPECT_EQ(fault, std::string(job->GetProfile()->SettingsProblem().c_str()));
}

TEST_F(MainWindow, ASingleJobShowsItsProfileWithoutApplyingItAndSeveralShowNone) {
  TMainForm* f = Form();
  TConvertJob* done = AddJob("done", 4);
  AddJob("other", 1);
  done->State = jsCompleted;
  const AnsiString output = done->GivenPath;
  Select({0});
  f->ShowJobProfile(done, true);
  EXPECT_EQ(EntryIndex(FirstVideoEntry(4)), f->cbOutputProfile->ItemIndex());
  EXPECT_EQ(jsCompleted, done->State.load());
  EXPECT_EQ(output, done->GivenPath);
  Select({0, 1});
  f->ShowJobProfile(nullptr, true);
  EXPECT_EQ(-1, f->cbOutputProfile->ItemIndex());
  // Filling the box from code applies nothing either.
  f->FillOutputProfiles();
  EXPECT_EQ(jsCompleted, done->State.load());
  EXPECT_EQ(4, done->GetProfile()->FormatCode());
  EXPECT_EQ(output, done->GivenPath);
}

// The box shows what the selected or next job uses: at start the profile the output
// settings dialog chooses for its last category (not the first entry): the one it
// remembers, or on a first run, when it remembers none, the category's first; and for a
// job whose profile was changed in the advanced settings the entry of its name. The
// settings number the categories in the dialog's order (3GP, AVI, MPEG, MP4, WMV, ...,
// WAV, RA, OGG, ...), not in the box's.
TEST_F(MainWindow, TheProfileBoxShowsTheRememberedProfileAtStartAndAChangedProfileByItsName) {
  TMainForm* f = Form();
  const struct {
    int code;
    TOutputCategory category;
  } kRemembered[] = {{3, ocMP4}, {4, ocWMV}, {2, ocMPEG}, {11, ocRA}, {12, ocOGG}};
  const int formatBefore = ReadSetting(lastsettings::LastFormat);
  for (const auto& c : kRemembered) {
    std::vector<int> entries;  // the category's entries in the box
    for (size_t i = 0; i < f->ProfileEntries().size(); ++i) {
      if (f->ProfileEntries()[i]->Category == c.category) entries.push_back(static_cast<int>(i));
    }
    ASSERT_GE(entries.size(), 2u) << c.code;
    const AnsiString second = f->ProfileEntries()[static_cast<size_t>(entries[1])]->Caption;
    const AnsiString profileBefore = ReadSetting(lastsettings::LastProfile[c.code]);
    for (const auto& [remembered, shown] : {std::pair{second, entries[1]}, std::pair{AnsiString(), entries[0]}}) {
      WriteSetting(lastsettings::LastFormat, c.code);
      WriteSetting(lastsettings::LastProfile[c.code], remembered);
      f->FillOutputProfiles();
      WriteSetting(lastsettings::LastFormat, formatBefore);
      WriteSetting(lastsettings::LastProfile[c.code], profileBefore);
      EXPECT_EQ(shown, f->cbOutputProfile->ItemIndex()) << "code " << c.code << ", remembered \""
                                                         << remembered.c_str() << "\", shown "
                                                         << f->cbOutputProfile->Text().c_str();
    }
  }

  TConvertJob* job = AddJob("changed", 4);
  job->GetProfile()->Width += 16;  // as the advanced settings change it
  Select({0});
  f->ShowJobProfile(job, true);
  EXPECT_EQ(EntryIndex(FirstVideoEntry(4)), f->cbOutputProfile->ItemIndex());
  job->GetProfile()->ProfileName = "A name of no entry";
  f->ShowJobProfile(job, true);
  EXPECT_EQ(-1, f->cbOutputProfile->ItemIndex()) << "the box shows another profile than the job's";
}

TEST_F(MainWindow, DestroyingTheWindowWritesTheOutputFolderAndThePreviewChoice) {
  CurrentOutputFolder = "C:\\written\\";
  Form()->chkPreviewMovie->SetChecked(false);
  form_.reset();
  EXPECT_EQ(AnsiString("C:\\written\\"), ReadSetting(lastsettings::OutputFolder));
  EXPECT_FALSE(ReadSetting(lastsettings::PreviewMovie));
  DeleteFileA(LastSettingsFile().c_str());
}

// The folder is written as it changes, by typing and by Browse's text alike, so that a
// program ended by force starts again with it.
TEST_F(MainWindow, TheOutputFolderIsWrittenAsItChanges) {
  const AnsiString before = Form()->edtOutputFolder->Text();
  Form()->edtOutputFolder->SetText("C:\\typed\\there");
  EXPECT_EQ(AnsiString("C:\\typed\\there\\"), ReadSetting(lastsettings::OutputFolder));
  Form()->edtOutputFolder->SetText(before);
  EXPECT_EQ(before, ReadSetting(lastsettings::OutputFolder));
}

TEST_F(MainWindow, AFirstRunCreatesAndUsesTheDefaultOutputFolder) {
  form_.reset();
  DeleteFileA(LastSettingsFile().c_str());
  const AnsiString folder = ReadSetting(lastsettings::OutputFolder);
  RemoveDirectoryA(folder.c_str());
  form_.reset(ShowForm<TMainForm>(nullptr));
  EXPECT_EQ(folder, Form()->edtOutputFolder->Text());
  EXPECT_TRUE(DirectoryExists(folder));
  EXPECT_EQ(folder, CurrentOutputFolder);
  EXPECT_TRUE(DirectoryExists(ExecutableFolder() + "Logs"));
}

class AboutDialog : public MainWindow {};

TEST_F(AboutDialog, ShowsTheEnvironmentsTextsAndLinksAndClosesOnEscAndClose) {
  std::unique_ptr<TAboutForm> about(NewForm<TAboutForm>(Form()));
  EXPECT_EQ("About " + EnvLoader.ApplicationName, about->Caption());
  EXPECT_EQ(EnvLoader.ApplicationName, about->lblNameAndCopy->Caption());
  EXPECT_EQ("Version: " + EnvLoader.ApplicationVersion + "(Build: " + EnvLoader.ApplicationBuild + ")",
            about->lblVersion->Caption());
  EXPECT_EQ(EnvLoader.CoverCopyrightText, about->lblCopyright->Caption());
  EXPECT_EQ(EnvLoader.WebSiteURL, about->lblSiteURL->Caption());
  EXPECT_EQ(EnvLoader.WebSiteURL, about->lblSiteURL->URL());
  EXPECT_EQ(EnvLoader.SupportURL, about->lblSupportMail->Caption());
  EXPECT_EQ(EnvLoader.SupportURL, about->lblSupportMail->URL());
  about.reset();

  for (const bool byKey : {true, false}) {
    int result = -1;
    auto watch = testsupport::OnNextModal<TAboutForm>([byKey](TAboutForm* dialog) {
      if (byKey) {
        dialog->SetFocus();
        testsupport::PressKey(VK_ESCAPE);
      } else {
        testsupport::Click(dialog->btnClose, 5, 5);
      }
    });
    std::unique_ptr<TAboutForm> shown(NewForm<TAboutForm>(Form()));
    result = shown->ShowModal();
    EXPECT_NE(mrNone, result) << (byKey ? "Esc" : "Close");
    if (!byKey) EXPECT_EQ(mrOk, result);
  }
}

TEST_F(AboutDialog, ALinkClickOpensItsLink) {
  testsupport::TRecordedActions recorded;
  std::unique_ptr<TAboutForm> about(ShowForm<TAboutForm>(Form()));
  testsupport::Click(about->lblSupportMail, 3, 3);
  ServeApplication(50);
  ASSERT_EQ(1u, recorded.Lines().size());
  EXPECT_EQ("open", recorded.Lines()[0][0]);
  EXPECT_EQ(EnvLoader.SupportURL.c_str(), recorded.Lines()[0][2]);
}

// The answering sequence of these tests: a step whose form stays shown without its action
// coming true fails the case and cancels the form, so the modal command returns.
TEST_F(MainWindow, AnAnswerThatNeverComesTrueFailsTheCaseAndCancelsItsForm) {
  std::unique_ptr<TAboutForm> about(NewForm<TAboutForm>(Form()));
  TModalResult result = mrNone;
  EXPECT_NONFATAL_FAILURE(
      {
        TModalSequence answers({TModalSequence::Step<TAboutForm>([](TAboutForm*) { return false; })}, 300);
        result = about->ShowModal();
      },
      "(TAboutForm) did not come true in 300 ms");
  EXPECT_EQ(mrCancel, result);
}

}  // namespace
