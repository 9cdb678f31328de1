#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <set>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "AppFixture.h"
#include "app/Lastsettings.h"
#include "app/Outputsettingsfrm.h"
#include "app/Resourcefrm.h"
#include "classlib/runtime/FileUtils.h"
#include "engine/Audiopresets.h"
#include "engine/Convertjob.h"
#include "engine/Profilemanager.h"
#include "engine/Quorinvccommon.h"
#include "engine/Quorinvcenvloader.h"
#include "app/Settingbasefrm.h"
#include "engine/Videoprofilekinds.h"
#include "skin/shell/Spskinshellctrls.h"
#include "import_hook.h"
#include "window_support.h"

using namespace testsupport;

namespace {

using F = TOutputSettingsForm;

// The category of each radio box and click area, by code, with its place in the
// environment's layout order.
struct TCategoryControls {
  TspSkinCheckRadioBox* F::*Radio;
  TImage* F::*Image;
  TOutputCategory Layout;
};
const TCategoryControls kControls[] = {
    {&F::rb3GP, &F::Image3GP, ocThreeGP}, {&F::rbAVI, &F::ImageAVI, ocAVI},   {&F::rbMPEG, &F::ImageMPEG, ocMPEG},
    {&F::rbMP4, &F::ImageMP4, ocMP4},     {&F::rbWMV, &F::ImageWMV, ocWMV},   {&F::rbReal, &F::ImageReal, ocREAL},
    {&F::rbMOV, &F::ImageMov, ocMOV},     {&F::rbFLV, &F::ImageFLV, ocFLV},   {&F::rbMP3, &F::ImageMP3, ocMP3},
    {&F::rbWMA, &F::ImageWMA, ocWMA},     {&F::rbWAV, &F::ImageWAV, ocWAV},   {&F::rbRA, &F::ImageRA, ocRA},
    {&F::rbOGG, &F::ImageOGG, ocOGG},     {&F::rbAAC, &F::ImageAAC, ocAAC},   {&F::rbAPE, &F::ImageAPE, ocAPE},
    {&F::rbMPC, &F::ImageMPC, ocMPC},     {&F::rbFLAC, &F::ImageFLAC, ocFLAC}};

// A codec settings dialog whose OK hands over two known pairs.
class TTestMp3Settings : public TSettingBaseForm {
  CLASSLIB_CLASS(TTestMp3Settings, TSettingBaseForm)
 public:
  explicit TTestMp3Settings(TComponent* owner) : TSettingBaseForm(owner) {}
  int GetParams(EncoderParamBlock& block) override {
    TSettingBaseForm::GetParams(block);
    block.pairs[0] = {21, 7};
    block.pairs[1] = {22, 9};
    return 2;
  }
};
TSettingBaseForm* MakeTestMp3Settings() { return NewForm<TTestMp3Settings>(nullptr); }

// Puts a settings dialog factory in charge of a kind for the scope.
class TRegisteredDialog {
 public:
  TRegisteredDialog(TAudioKind kind, TSettingsDialogFactory factory)
      : kind_(kind), previous_(RegisterSettingsDialog(kind, factory)) {}
  ~TRegisteredDialog() { RegisterSettingsDialog(kind_, previous_); }

 private:
  TAudioKind kind_;
  TSettingsDialogFactory previous_;
};

std::vector<std::pair<int, int>> Pairs(const EncoderParamBlock& block) {
  std::vector<std::pair<int, int>> pairs;
  for (int i = 0; i < block.count; ++i) pairs.emplace_back(block.pairs[i].id, block.pairs[i].value);
  return pairs;
}

std::vector<std::pair<int, int>> PresetPairs(const PresetBase& preset, int index) {
  EncoderParamBlock block{};
  preset.GetPresetParams(index, block);
  return Pairs(block);
}

std::string FileBytes(const AnsiString& path) {
  std::ifstream in(path.c_str(), std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

std::string Selected(TspSkinComboBox* list) {
  return list->ItemIndex() < 0 ? std::string("<none>") : list->Items()->Strings(list->ItemIndex()).c_str();
}

std::vector<std::string> Items(TspSkinComboBox* list) {
  std::vector<std::string> items;
  for (int i = 0; i < list->Items()->Count(); ++i) items.push_back(list->Items()->Strings(i).c_str());
  return items;
}

// What the GDI creation watch records: the original creators and the handles they made.
void* g_gdiOriginals[16] = {};
std::set<HGDIOBJ> g_gdiMade;

// Calls the original creator in slot N and records the handle.
template <int N, class Fn>
struct TGdiRecorder;
template <int N, class R, class... A>
struct TGdiRecorder<N, R(WINAPI*)(A...)> {
  static R WINAPI Call(A... args) {
    R handle = reinterpret_cast<R(WINAPI*)(A...)>(g_gdiOriginals[N])(args...);
    if (handle != nullptr) g_gdiMade.insert(handle);
    return handle;
  }
};

// Records every GDI object the program makes through the creators the windows use, so
// that the live ones can be counted by GetObjectType (the system's own count answers 0
// under Wine). One watch at a time.
class TGdiCreationWatch {
 public:
  TGdiCreationWatch() {
    g_gdiMade.clear();
    Hook<0, decltype(&CreateBitmap)>("CreateBitmap");
    Hook<1, decltype(&CreateCompatibleBitmap)>("CreateCompatibleBitmap");
    Hook<2, decltype(&CreateCompatibleDC)>("CreateCompatibleDC");
    Hook<3, decltype(&CreateDIBSection)>("CreateDIBSection");
    Hook<4, decltype(&CreateDIBitmap)>("CreateDIBitmap");
    Hook<5, decltype(&CreateFontIndirectA)>("CreateFontIndirectA");
    Hook<6, decltype(&CreatePen)>("CreatePen");
    Hook<7, decltype(&CreateSolidBrush)>("CreateSolidBrush");
    Hook<8, decltype(&CreateBrushIndirect)>("CreateBrushIndirect");
    Hook<9, decltype(&CreatePatternBrush)>("CreatePatternBrush");
    Hook<10, decltype(&CreateRectRgn)>("CreateRectRgn");
    Hook<11, decltype(&ExtCreateRegion)>("ExtCreateRegion");
  }
  ~TGdiCreationWatch() {
    hooks_.clear();
    g_gdiMade.clear();
  }
  TGdiCreationWatch(const TGdiCreationWatch&) = delete;
  TGdiCreationWatch& operator=(const TGdiCreationWatch&) = delete;

  // The objects made while watching that still exist.
  static int Alive() {
    int alive = 0;
    for (HGDIOBJ handle : g_gdiMade) alive += GetObjectType(handle) != 0;
    return alive;
  }
  static size_t MadeCount() { return g_gdiMade.size(); }

 private:
  template <int N, class Fn>
  void Hook(const char* function) {
    hooks_.push_back(
        std::make_unique<TImportHook>("gdi32.dll", function, reinterpret_cast<void*>(&TGdiRecorder<N, Fn>::Call)));
    g_gdiOriginals[N] = hooks_.back()->Original();
  }

  std::vector<std::unique_ptr<TImportHook>> hooks_;
};

BOOL CALLBACK CountChildWindow(HWND, LPARAM count) {
  ++*reinterpret_cast<int*>(count);
  return TRUE;
}
BOOL CALLBACK CountThreadWindow(HWND window, LPARAM count) {
  ++*reinterpret_cast<int*>(count);
  EnumChildWindows(window, &CountChildWindow, count);
  return TRUE;
}
// The windows of this thread with all their children.
int ThreadWindowCount() {
  int count = 0;
  EnumThreadWindows(GetCurrentThreadId(), &CountThreadWindow, reinterpret_cast<LPARAM>(&count));
  return count;
}

// The dialog over a resource holder with the shipped profiles; the settings file and the
// last profile file are the test's own and start missing.
class OutputSettings : public AppFixture {
 protected:
  static void TearDownTestSuite() { holder_.reset(); }

  void SetUp() override {
    AppFixture::SetUp();
    UseProfileHolder(holder_);
    EnvLoader.ConfigFile = "OutputSettingsTest.ini";
    EnvLoader.LastVideoProfileFileName = "OutputSettingsTest.pf";
    EnvLoader.nDefaultFormat = 3;
    for (OutputFormatEntry& entry : EnvLoader.FormatEntries) entry.Show = true;
    RemoveFiles();
  }
  void TearDown() override {
    dialog_.reset();
    RemoveFiles();
    AppFixture::TearDown();
  }

  static AnsiString LastProfileFile() { return ExecutableFolder() + EnvLoader.LastVideoProfileFileName; }
  static void RemoveFiles() {
    SetFileAttributesA(LastProfileFile().c_str(), FILE_ATTRIBUTE_NORMAL);
    DeleteFileA(LastProfileFile().c_str());
    DeleteFileA(LastSettingsFile().c_str());
  }
  static void WriteSettings(const std::string& lines) {
    std::ofstream out(LastSettingsFile().c_str(), std::ios::binary);
    out << "[LastSettings]\r\n" << lines;
  }
  static std::string Setting(const char* key) {
    char value[512] = {};
    GetPrivateProfileStringA("LastSettings", key, "<missing>", value, sizeof value, LastSettingsFile().c_str());
    return value;
  }

  F* Plain() {
    dialog_.reset(NewForm<F>(Application));
    return dialog_.get();
  }
  F* Embedded(const TConvertJob& job) {
    dialog_.reset(NewForm<F>(Application, job));
    return dialog_.get();
  }
  // The names of the manager's profiles of one format, in its order.
  static std::vector<std::string> ProfileNames(int formatCode) {
    std::vector<std::string> names;
    TProfileManager* manager = ResourceForm->ProfileManager();
    for (int i = 0; i < manager->GetCount(); ++i) {
      if (manager->GetProfile(i)->FormatCode() == formatCode) names.push_back(manager->GetProfile(i)->ProfileName.c_str());
    }
    return names;
  }
  static TVideoProfile* ManagerProfile(const std::string& name) {
    TProfileManager* manager = ResourceForm->ProfileManager();
    for (int i = 0; i < manager->GetCount(); ++i) {
      if (name == manager->GetProfile(i)->ProfileName.c_str()) return manager->GetProfile(i);
    }
    return nullptr;
  }
  // Copies a shipped profile's file to the path of `copy` and reads it there. (Saving a
  // clone elsewhere would move the shipped file.)
  static void CopyProfileFile(const std::string& name, TVideoProfile& copy) {
    ASSERT_TRUE(CopyFileA(ManagerProfile(name)->FilePath().c_str(), copy.FilePath().c_str(), FALSE));
    ASSERT_TRUE(copy.LoadFromFile());
  }
  // A click on the Custom button: it toggles, then its click runs.
  static void PressCustom(F* dialog) {
    dialog->btnCustom->SetDown(!dialog->btnCustom->Down());
    dialog->btnCustom->ButtonClick();
  }
  // Shows the dialog modally, runs `close` on it and answers the modal result.
  static int ShowAndClose(F* dialog, std::function<void(F*)> close) {
    auto watch = OnNextModal<F>(std::move(close));
    return dialog->ShowModal();
  }

  static std::unique_ptr<TResourceForm> holder_;
  std::unique_ptr<F> dialog_;
};

std::unique_ptr<TResourceForm> OutputSettings::holder_;

// ---- remembered settings

struct TRememberedCase {
  const char* Name;
  std::string Lines;                 // of the settings file; null-like "-" for no file
  int CheckedCode;
  std::function<std::string()> SelectedText;
  bool FixAspectRatio;
};

TEST_F(OutputSettings, OpensWithTheRememberedCategoryEntryAndFlags) {
  const std::vector<std::string> mp4 = ProfileNames(3);
  ASSERT_GE(mp4.size(), 2u);
  RealPreset ra(ExecutableFolder() + "Audiences.Lst");
  OggPreset ogg;
  const TRememberedCase cases[] = {
      {"RealAudio", "LastFormat=11\r\n", 11, [&] { return ra.GetPresetName(0); }, false},
      {"RealAudio remembered", "LastFormat=11\r\nLastRAProfile=" + ra.GetPresetName(2) + "\r\n", 11,
       [&] { return ra.GetPresetName(2); }, false},
      {"Ogg", "LastFormat=12\r\nLastOGGProfile=" + ogg.GetPresetName(4) + "\r\nFixAspectRatio=1\r\n", 12,
       [&] { return ogg.GetPresetName(4); }, true},
      {"MP4 remembered", "LastFormat=3\r\nLastMP4Profile=" + mp4[1] + "\r\n", 3, [&] { return mp4[1]; }, false},
      {"MP4 name gone", "LastFormat=3\r\nLastMP4Profile=No Such Profile\r\nFixAspectRatio=1\r\n", 3,
       [&] { return mp4[0]; }, true},
      {"no settings file", "-", 7, [] { return ProfileNames(7).at(0); }, false},
      {"category out of range keeps the first shown", "LastFormat=17\r\n", 1, [] { return ProfileNames(1).at(0); },
       false},
  };
  for (const TRememberedCase& c : cases) {
    SCOPED_TRACE(c.Name);
    RemoveFiles();
    if (c.Lines == "-") {
      EnvLoader.nDefaultFormat = 7;
    } else {
      EnvLoader.nDefaultFormat = 3;
      WriteSettings(c.Lines);
    }
    F* dialog = Plain();
    EXPECT_EQ(c.CheckedCode, dialog->CurrentCategory());
    EXPECT_EQ(c.SelectedText(), Selected(dialog->cbProfiles));
    EXPECT_EQ(c.FixAspectRatio, dialog->chkFixAspectRatio->Checked());
  }
}

TEST_F(OutputSettings, RealAudioListsThePresetsOfItsListFileThenCustom) {
  WriteSettings("LastFormat=11\r\n");
  F* dialog = Plain();
  RealPreset ra(ExecutableFolder() + "Audiences.Lst");
  std::vector<std::string> expected;
  for (int i = 0; i < ra.GetPresetCount(); ++i) expected.push_back(ra.GetPresetName(i));
  expected.push_back("Custom...");
  EXPECT_GT(ra.GetPresetCount(), 1);
  EXPECT_EQ(expected, Items(dialog->cbProfiles));
  EXPECT_TRUE(dialog->rbRA->Checked());
  EXPECT_FALSE(dialog->chkFixAspectRatio->Visible());
}

TEST_F(OutputSettings, TheLastProfileFileFillsThePageWhileTheListShowsTheRememberedName) {
  const std::vector<std::string> mp4 = ProfileNames(3);
  TMP4Profile custom("", LastProfileFile());
  CopyProfileFile(mp4[1], custom);
  custom.Width = 1234;
  custom.Height = 98;
  ASSERT_TRUE(custom.SaveToFile(LastProfileFile()));
  WriteSettings("LastFormat=3\r\nLastMP4Profile=" + mp4[1] + "\r\n");
  F* dialog = Plain();
  EXPECT_EQ(mp4[1], Selected(dialog->cbProfiles));
  TVideoProfile* shown = dialog->GetSelectedProfile();
  ASSERT_NE(nullptr, shown);
  EXPECT_EQ(1234, shown->Width);
  EXPECT_EQ(98, shown->Height);
  EXPECT_TRUE(FileExists(LastProfileFile())) << "reading the file leaves it";
}

TEST_F(OutputSettings, ALastProfileFileOfAnotherKindLeavesTheRememberedProfileOnThePage) {
  const std::vector<std::string> avi = ProfileNames(1);
  TMP4Profile other("", LastProfileFile());
  CopyProfileFile(ProfileNames(3).at(0), other);
  WriteSettings("LastFormat=1\r\nLastAVIProfile=" + avi.at(1) + "\r\n");
  F* dialog = Plain();
  EXPECT_EQ(avi[1], Selected(dialog->cbProfiles));
  TVideoProfile* shown = dialog->GetSelectedProfile();
  ASSERT_NE(nullptr, shown);
  EXPECT_TRUE(shown->IsEqual(ManagerProfile(avi[1])));
}

// A last profile file that is not of the profile the list shows (a profile renamed since:
// its old name is remembered and no longer listed; or a file of another listed profile)
// leaves the listed profile on the page: OK hands over the settings of the profile named.
TEST_F(OutputSettings, ALastProfileFileOfAnotherProfileLeavesTheListedProfileOnThePage) {
  const std::vector<std::string> mp4 = ProfileNames(3);
  ASSERT_GE(mp4.size(), 2u);
  const struct {
    const char* name;
    std::string fileOf;      // the shipped profile the last file was made from
    std::string fileName;    // the name the file gives it
    std::string remembered;  // LastMP4Profile
    std::string listed;      // what the list shows
  } cases[] = {
      {"renamed since", mp4[1], "MP4 Renamed Since", "MP4 Renamed Since", mp4[0]},
      {"another listed profile's file", mp4[0], mp4[0], mp4[1], mp4[1]},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RemoveFiles();
    TMP4Profile custom("", LastProfileFile());
    CopyProfileFile(c.fileOf, custom);
    custom.ProfileName = c.fileName.c_str();
    custom.Width = 1234;
    custom.Height = 98;
    ASSERT_TRUE(custom.SaveToFile(LastProfileFile()));
    WriteSettings("LastFormat=3\r\nLastMP4Profile=" + c.remembered + "\r\n");
    F* dialog = Plain();
    EXPECT_EQ(c.listed, Selected(dialog->cbProfiles));
    const TVideoProfile* listed = ManagerProfile(c.listed);
    const TVideoProfile* shown = dialog->GetSelectedProfile();
    ASSERT_NE(nullptr, shown);
    EXPECT_EQ(listed->Width, shown->Width);
    EXPECT_EQ(listed->Height, shown->Height);
    EXPECT_TRUE(shown->IsEqual(listed)) << "the settings of " << c.listed << " named " << shown->ProfileName.c_str();
  }
}

// ---- closing

// Each category's choice, made with the mouse and the keys in a dialog of its own and
// confirmed with OK, survives the choices of every other category: a dialog made afterwards
// (reading the settings file anew, as after a restart) shows it again in every category.
TEST_F(OutputSettings, EveryCategorysChoiceSurvivesTheOthersAndARestart) {
  std::vector<std::string> chosen(F::kCategoryCount);
  for (int code = 0; code < F::kCategoryCount; ++code) {
    F* dialog = Plain();
    ShowAndClose(dialog, [&](F* form) {
      form->ImageAVIClick(form->CategoryImage(code));  // what a click on the icon runs
      form->cbProfiles->SetFocus();
      testsupport::PressKey(VK_DOWN);
      chosen[code] = Selected(form->cbProfiles);
      testsupport::Click(form->btnOk, 10, 10);
    });
    EXPECT_EQ(code, dialog->CurrentCategory());
  }
  for (int code = 0; code < F::kCategoryCount; ++code)
    EXPECT_EQ(chosen[code], Setting(lastsettings::LastProfile[code].Key)) << lastsettings::LastProfile[code].Key;
  EXPECT_EQ(std::to_string(F::kCategoryCount - 1), Setting("LastFormat"));
  ShowAndClose(Plain(), [&](F* form) {
    for (int code = 0; code < F::kCategoryCount; ++code) {
      form->ImageAVIClick(form->CategoryImage(code));  // what a click on the icon runs
      EXPECT_EQ(chosen[code], Selected(form->cbProfiles)) << "category " << code;
    }
    form->SetModalResult(mrCancel);
  });
}

// The entry the dialog selected itself (no name remembered for the category yet) is the
// choice OK confirms and remembers; and the page inside the advanced dialog shows, for a
// category chosen there, the name remembered for it.
TEST_F(OutputSettings, OkRemembersTheEntryShownAndTheEmbeddedPageKnowsTheRememberedNames) {
  const std::vector<std::string> mp4 = ProfileNames(3);
  ASSERT_GE(mp4.size(), 2u);
  WriteSettings("LastFormat=3\r\n");
  EXPECT_EQ(1, ShowAndClose(Plain(), [](F* form) { testsupport::Click(form->btnOk, 10, 10); }));
  EXPECT_EQ(mp4[0], Setting("LastMP4Profile"));

  OggPreset ogg;
  WriteSettings("LastFormat=3\r\nLastOGGProfile=" + ogg.GetPresetName(4) + "\r\n");
  TConvertJob job("");
  job.SetProfile(ManagerProfile(mp4[1])->Clone());
  F* dialog = Embedded(job);
  dialog->ImageAVIClick(dialog->CategoryImage(12));
  EXPECT_EQ(ogg.GetPresetName(4), Selected(dialog->cbProfiles));
}

TEST_F(OutputSettings, OkWritesEveryRememberedValueAndTheVideoPageAsTheLastProfile) {
  WriteSettings("LastFormat=6\r\n");
  F* dialog = Plain();
  ASSERT_EQ(6, dialog->CurrentCategory());
  const std::vector<std::string> mov = ProfileNames(6);
  ASSERT_GE(mov.size(), 2u);
  dialog->cbProfiles->SetItemIndex(1);
  dialog->chkFixAspectRatio->SetChecked(true);
  dialog->chkDisableAudio->SetChecked(true);
  if (!dialog->btnCustom->Down()) PressCustom(dialog);
  EXPECT_EQ(1, ShowAndClose(dialog, [](F* form) { form->btnOk->ButtonClick(); }));
  EXPECT_EQ("1", Setting("ShowCustom"));
  EXPECT_EQ("1", Setting("FixAspectRatio"));
  EXPECT_EQ("6", Setting("LastFormat"));
  EXPECT_EQ(mov[1], Setting("LastMOVProfile"));
  for (const auto& key : lastsettings::LastProfile) EXPECT_NE("<missing>", Setting(key.Key)) << key.Key;
  EXPECT_EQ("<missing>", Setting("LastAudioScheme"));
  TVideoProfile* page = dialog->GetSelectedProfile();
  ASSERT_NE(nullptr, page);
  TMOVProfile saved("", LastProfileFile());
  ASSERT_TRUE(saved.LoadFromFile());
  EXPECT_TRUE(saved.IsEqual(page));
  EXPECT_EQ(mov[1], saved.ProfileName.c_str());
}

TEST_F(OutputSettings, OkOnAnAudioCategoryWritesThePresetName) {
  WriteSettings("LastFormat=10\r\nShowCustom=1\r\n");
  F* dialog = Plain();
  dialog->cbProfiles->SetItemIndex(3);
  EXPECT_EQ(1, ShowAndClose(dialog, [](F* form) { form->btnOk->ButtonClick(); }));
  WavPreset wav;
  EXPECT_EQ(wav.GetPresetName(3), Setting("LastAudioScheme"));
  EXPECT_EQ(wav.GetPresetName(3), Setting("LastWAVProfile"));
  EXPECT_EQ("10", Setting("LastFormat"));
  EXPECT_EQ("1", Setting("ShowCustom")) << "an audio category leaves the video page's choice";
  EXPECT_FALSE(FileExists(LastProfileFile()));
}

TEST_F(OutputSettings, CancelEscAndClosingAnswerTwoAndLeaveTheSettingsFile) {
  const std::pair<const char*, std::function<void(F*)>> closers[] = {
      {"Cancel", [](F* form) { form->btnCancel->ButtonClick(); }},
      {"Esc in the list",
       [](F* form) {
         form->cbProfiles->SetFocus();
         PressKey(VK_ESCAPE);
       }},
      {"Esc on a radio box",
       [](F* form) {
         form->rbMP3->SetFocus();
         PressKey(VK_ESCAPE);
       }},
      {"close", [](F* form) { form->Close(); }},
  };
  for (const auto& [name, close] : closers) {
    SCOPED_TRACE(name);
    WriteSettings("LastFormat=1\r\nLastAVIProfile=Whatever\r\nShowCustom=0\r\n");
    const std::string before = FileBytes(LastSettingsFile());
    F* dialog = Plain();
    dialog->rbMP3->SetChecked(true);
    dialog->cbProfiles->SetItemIndex(2);
    EXPECT_EQ(2, ShowAndClose(dialog, close));
    EXPECT_EQ(before, FileBytes(LastSettingsFile()));
    EXPECT_FALSE(FileExists(LastProfileFile()));
  }
}

TEST_F(OutputSettings, EscInTheOpenProfileListClosesOnlyTheListTheNextEscTheDialog) {
  bool opened = false, listClosed = false, dialogStayed = false;
  F* dialog = Plain();
  auto watch = OnNextModal<F>([&](F* form) {
    form->cbProfiles->SetFocus();
    PressKey(VK_DOWN, {ssAlt});
    opened = form->cbProfiles->IsPopupVisible();
    PressKey(VK_ESCAPE);
    listClosed = !form->cbProfiles->IsPopupVisible();
    dialogStayed = form->ModalResult() == mrNone;
    PressKey(VK_ESCAPE);
  });
  EXPECT_EQ(2, dialog->ShowModal());
  EXPECT_TRUE(opened);
  EXPECT_TRUE(listClosed);
  EXPECT_TRUE(dialogStayed);
}

TEST_F(OutputSettings, AReadOnlyLastProfileFileStaysAndOkStillCloses) {
  {
    std::ofstream out(LastProfileFile().c_str(), std::ios::binary);
    out << "[ProfileCommon]\r\nProfileName=Kept\r\nVideoFormat=MP4\r\n";
  }
  const std::string before = FileBytes(LastProfileFile());
  SetFileAttributesA(LastProfileFile().c_str(), FILE_ATTRIBUTE_READONLY);
  WriteSettings("LastFormat=3\r\n");
  F* dialog = Plain();
  EXPECT_EQ(1, ShowAndClose(dialog, [](F* form) { form->btnOk->ButtonClick(); }));
  EXPECT_EQ(before, FileBytes(LastProfileFile()));
  EXPECT_EQ("3", Setting("LastFormat"));
}

// A settings file the program may not write (its read-only attribute) blocks no OK: the
// dialog closes with the choice, which the next dialog of this run shows again; one notice
// names the file and why, and the file stays as it was.
TEST_F(OutputSettings, AReadOnlySettingsFileDoesNotKeepOkFromClosingAndTheChoiceHoldsForTheRun) {
  WriteSettings("LastFormat=3\r\n");
  const std::string before = FileBytes(LastSettingsFile());
  ASSERT_TRUE(SetFileAttributesA(LastSettingsFile().c_str(), FILE_ATTRIBUTE_READONLY));
  TRecordedActions actions;
  EXPECT_EQ(1, ShowAndClose(Plain(), [](F* form) {
              form->rbOGG->SetChecked(true);
              form->btnOk->ButtonClick();
            }));
  EXPECT_EQ(1, ShowAndClose(Plain(), [](F* form) {
              EXPECT_TRUE(form->rbOGG->Checked());
              form->btnOk->ButtonClick();
            }));
  SetFileAttributesA(LastSettingsFile().c_str(), FILE_ATTRIBUTE_NORMAL);
  EXPECT_EQ(before, FileBytes(LastSettingsFile()));
  ASSERT_EQ(1u, actions.Lines().size());
  EXPECT_EQ("box", actions.Lines()[0].at(0));
  EXPECT_NE(std::string::npos, actions.Lines()[0].at(1).find(LastSettingsFile().c_str())) << actions.Lines()[0].at(1);
  EXPECT_NE(std::string::npos, actions.Lines()[0].at(1).find("read-only")) << actions.Lines()[0].at(1);
  // The file takes writes again: the next one brings the choices held meanwhile along.
  WriteSetting(lastsettings::ShowCustom, 0);
  EXPECT_EQ("12", Setting("LastFormat")) << "the OGG category's code";
  EXPECT_EQ(1u, actions.Lines().size());
}

// Settings on the page that the engine would refuse (a value out of its range, kept from
// the last profile file) are not taken at OK: a box names the value and its range, the
// dialog stays open and remembers nothing; a value in range chosen, OK takes them.
TEST_F(OutputSettings, OkRefusesSettingsTheEngineWouldRefuseNamingTheValue) {
  const std::vector<std::string> mp4 = ProfileNames(3);
  ASSERT_GE(mp4.size(), 2u);
  TMP4Profile custom("", LastProfileFile());
  CopyProfileFile(mp4[1], custom);
  custom.FrameRate = 5000;
  ASSERT_TRUE(custom.SaveToFile(LastProfileFile()));
  const std::string fileBefore = FileBytes(LastProfileFile());
  WriteSettings("LastFormat=3\r\nLastMP4Profile=" + mp4[1] + "\r\n");
  const std::string settingsBefore = FileBytes(LastSettingsFile());
  TRecordedActions actions;
  std::vector<std::vector<std::string>> refusal;
  int resultAtRefusal = -1;
  std::string fileAtRefusal, settingsAtRefusal;
  const int result = ShowAndClose(Plain(), [&](F* form) {
    Click(form->btnOk, 10, 10);
    refusal = actions.Lines();
    resultAtRefusal = form->ModalResult();
    fileAtRefusal = FileBytes(LastProfileFile());
    settingsAtRefusal = FileBytes(LastSettingsFile());
    TspSkinComboBox* frameRate = form->ProfileEditor()->cbMP4FrameRate;
    frameRate->SetItemIndex(frameRate->Items()->IndexOf("25.00 fps"));
    Click(form->btnOk, 10, 10);
  });
  const std::vector<std::vector<std::string>> box{
      {"box", "The profile " + mp4[1] + " holds FrameRate=5000, out of its range above 0 to 1000.\nThe settings are not taken.",
       Application->Title().c_str(), std::to_string(MB_ICONSTOP), std::to_string(IDOK)}};
  EXPECT_EQ(box, refusal);
  EXPECT_EQ(mrNone, resultAtRefusal);
  EXPECT_EQ(fileBefore, fileAtRefusal);
  EXPECT_EQ(settingsBefore, settingsAtRefusal);
  EXPECT_EQ(mrOk, result);
  EXPECT_EQ(box, actions.Lines()) << "no second box";
  TMP4Profile taken("", LastProfileFile());
  ASSERT_TRUE(taken.LoadFromFile());
  EXPECT_EQ(25.0, taken.FrameRate);
  EXPECT_EQ("", std::string(taken.SettingsProblem().c_str()));
}

// A profile whose file the engine refuses (a value that is no number, a codec key left
// out) is listed all the same: the list's hint names the file's fault, OK refuses the page
// naming it, and a job given what the page reads fails with that reason and writes nothing.
// The page shows defaults where the file gave nothing usable; they never stand in for it.
TEST_F(OutputSettings, ADamagedProfileFileIsNamedOnItsPageAndNoJobConvertsWithItsDefaults) {
  const struct {
    const char* name;
    const char* key;
    // The value written; null deletes the key.
    const char* value;
    const char* problem;
  } cases[] = {{"Width=abc", "Width", "abc", "holds Width=abc, a value the encoder does not know"},
               {"no codec key", "MP4VideoCodec", nullptr, "gives no MP4VideoCodec in [MP4Profile]"}};
  const std::vector<std::string> mp4 = ProfileNames(3);
  ASSERT_FALSE(mp4.empty());
  const std::string folder = FreshTempFolder("damaged-profile") + "\\";
  TProfileManager* manager = ResourceForm->ProfileManager();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string name = std::string("Damaged ") + c.name;
    const std::string path = folder + name + ".pf";
    auto damaged = std::make_unique<TMP4Profile>("", path.c_str());
    ASSERT_NO_FATAL_FAILURE(CopyProfileFile(mp4[0], *damaged));
    WritePrivateProfileStringA("ProfileCommon", "ProfileName", name.c_str(), path.c_str());
    WritePrivateProfileStringA("MP4Profile", c.key, c.value, path.c_str());
    ASSERT_TRUE(damaged->LoadFromFile());
    ASSERT_NE(std::string::npos, std::string(damaged->StoredProblem().c_str()).find(c.problem));
    TVideoProfile* listed = damaged.get();
    manager->AddProfile(std::move(damaged));
    WriteSettings("LastFormat=3\r\nLastMP4Profile=" + name + "\r\n");
    const std::string fault = "was read from " + path + ", which " + c.problem;

    TRecordedActions actions;
    std::string hint, selected;
    std::vector<std::vector<std::string>> refusal;
    int resultAtRefusal = -1;
    std::unique_ptr<TVideoProfile> read;
    const int result = ShowAndClose(Plain(), [&](F* form) {
      selected = form->cbProfiles->Text().c_str();
      hint = form->cbProfiles->Hint().c_str();
      Click(form->btnOk, 10, 10);
      refusal = actions.Lines();
      resultAtRefusal = form->ModalResult();
      read = form->GetSelectedProfile()->Clone();
      form->SetModalResult(mrCancel);
    });
    EXPECT_EQ(name, selected);
    EXPECT_NE(std::string::npos, hint.find(c.problem)) << hint;
    const std::vector<std::vector<std::string>> box{
        {"box", "The profile " + name + " " + fault + ".\nThe settings are not taken.", Application->Title().c_str(),
         std::to_string(MB_ICONSTOP), std::to_string(IDOK)}};
    EXPECT_EQ(box, refusal);
    EXPECT_EQ(mrNone, resultAtRefusal);
    EXPECT_EQ(mrCancel, result);
    EXPECT_FALSE(FileExists(LastProfileFile())) << "a refused page is remembered as the last profile";

    ASSERT_NE(nullptr, read);
    TConvertJob job(ExecutableFolder() + "test-media\\bars_mpeg4_mp3.avi");
    ASSERT_TRUE(job.Probe());
    job.Probed = true;
    job.SetProfile(std::move(read));
    job.GivenPath = (folder + "never.mp4").c_str();
    job.Convert();
    EXPECT_EQ(jsFailed, job.State);
    EXPECT_NE(std::string::npos, std::string(job.Report.c_str()).find(fault)) << job.Report.c_str();
    EXPECT_FALSE(FileExists(job.GivenPath));
    EXPECT_FALSE(FileExists(UnfinishedOutputName(job.GivenPath)));
    manager->RemoveProfile(manager->IndexOf(listed));
  }
}

// ---- audio

TEST_F(OutputSettings, AnotherAudioCategoryBringsItsRememberedEntryAndItsOwnParameters) {
  OggPreset ogg;
  LamePreset mp3;
  WriteSettings("LastFormat=8\r\nLastOGGProfile=" + ogg.GetPresetName(5) + "\r\n");
  F* dialog = Plain();
  dialog->cbProfiles->SetItemIndex(7);
  EXPECT_EQ(PresetPairs(mp3, 7), Pairs(dialog->GetSelectedAudioScheme()->Params));
  dialog->rbOGG->SetChecked(true);
  EXPECT_EQ(ogg.GetPresetName(5), Selected(dialog->cbProfiles));
  ASSERT_EQ(nullptr, dialog->GetSelectedProfile());
  TAudioEncoderScheme* scheme = dialog->GetSelectedAudioScheme();
  ASSERT_NE(nullptr, scheme);
  EXPECT_EQ(ogg.GetPluginPath(), scheme->PluginPath.c_str());
  EXPECT_EQ("ogg", std::string(scheme->Extension.c_str()));
  EXPECT_EQ(ogg.GetPresetName(5), scheme->PresetName.c_str());
  EXPECT_EQ(PresetPairs(ogg, 5), Pairs(scheme->Params));
  EXPECT_EQ(mp3.GetPresetName(7), dialog->LastProfileName(8).c_str()) << "the hand-picked MP3 entry is remembered";
}

// The preset answers an index past its table by leaving the block alone, so "Custom..."
// keeps the pairs of the entry picked before it.
TEST_F(OutputSettings, CustomEntryPickedByHandAsksForThePresetCount) {
  WriteSettings("LastFormat=8\r\n");
  F* dialog = Plain();
  LamePreset mp3;
  dialog->cbProfiles->SetItemIndex(4);
  dialog->cbProfiles->SetItemIndex(mp3.GetPresetCount());
  EXPECT_EQ("Custom...", Selected(dialog->cbProfiles));
  EXPECT_EQ(PresetPairs(mp3, 4), Pairs(dialog->GetSelectedAudioScheme()->Params));
}

TEST_F(OutputSettings, SwitchingToACategoryRememberedAsCustomStartsWithoutTheOldPairs) {
  WriteSettings("LastFormat=8\r\nLastWAVProfile=Custom...\r\n");
  F* dialog = Plain();
  dialog->cbProfiles->SetItemIndex(2);
  dialog->rbWAV->SetChecked(true);
  EXPECT_EQ("Custom...", Selected(dialog->cbProfiles));
  EXPECT_TRUE(Pairs(dialog->GetSelectedAudioScheme()->Params).empty());
}

TEST_F(OutputSettings, CustomOpensTheRegisteredCodecDialog) {
  TRegisteredDialog registered(TAudioKind::Mp3, &MakeTestMp3Settings);
  LamePreset mp3;
  struct TCase {
    const char* Name;
    TModalResult Answer;
    std::function<std::string()> Selected;
    std::vector<std::pair<int, int>> Pairs;
  };
  const TCase cases[] = {
      {"OK", mrOk, [] { return std::string("Custom..."); }, {{21, 7}, {22, 9}}},
      {"Cancel", mrCancel, [&] { return mp3.GetPresetName(0); }, PresetPairs(mp3, 0)},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    WriteSettings("LastFormat=8\r\n");
    F* dialog = Plain();
    dialog->cbProfiles->SetItemIndex(6);
    ASSERT_TRUE(dialog->btnCustom->Enabled());
    {
      auto watch = OnNextModal<TTestMp3Settings>([&](TTestMp3Settings* form) { form->SetModalResult(c.Answer); });
      PressCustom(dialog);
    }
    EXPECT_EQ(c.Selected(), Selected(dialog->cbProfiles));
    EXPECT_EQ(c.Pairs, Pairs(dialog->GetSelectedAudioScheme()->Params));
    EXPECT_EQ(dialog->ShortHeight, dialog->Height());
  }
}

TEST_F(OutputSettings, KindsWithoutACodecDialogKeepCustomDisabled) {
  WriteSettings("LastFormat=9\r\n");
  F* dialog = Plain();
  for (int code = 8; code < F::kCategoryCount; ++code) {
    dialog->CategoryRadio(code)->SetChecked(true);
    EXPECT_FALSE(dialog->btnCustom->Enabled()) << code;
  }
  dialog->rbAVI->SetChecked(true);
  EXPECT_TRUE(dialog->btnCustom->Enabled());
}

// ---- heights and layout

TEST_F(OutputSettings, CustomDecidesTheHeightOnVideoAndAudioIsAlwaysShort) {
  WriteSettings("LastFormat=1\r\nShowCustom=0\r\n");
  F* dialog = Plain();
  EXPECT_EQ(EnvLoader.IconsPanelHeight + 555, dialog->TallHeight) << "room for the 670 x 290 format panels";
  EXPECT_EQ(EnvLoader.IconsPanelHeight + 222, dialog->ShortHeight);
  EXPECT_EQ(dialog->ShortHeight, dialog->Height());
  EXPECT_FALSE(dialog->VideoPanel->Visible());
  PressCustom(dialog);
  EXPECT_EQ(dialog->TallHeight, dialog->Height());
  EXPECT_TRUE(dialog->VideoPanel->Visible());
  EXPECT_TRUE(dialog->ProfileEditor()->AVIPanel->Visible());
  EXPECT_EQ(dialog->VideoPanel, dialog->ProfileEditor()->AVIPanel->Parent());
  dialog->rbAAC->SetChecked(true);
  EXPECT_EQ(dialog->ShortHeight, dialog->Height());
  EXPECT_FALSE(dialog->btnCustom->Down());
  EXPECT_FALSE(dialog->VideoPanel->Visible());
  EXPECT_FALSE(dialog->lblSettingsTitle->Visible());
  dialog->rbWMV->SetChecked(true);
  EXPECT_TRUE(dialog->btnCustom->Down());
  EXPECT_EQ(dialog->TallHeight, dialog->Height());
  EXPECT_TRUE(dialog->ProfileEditor()->WMVPanel->Visible());
  EXPECT_FALSE(dialog->ProfileEditor()->AVIPanel->Visible());
  EXPECT_EQ("WMV Video Settings", std::string(dialog->lblSettingsTitle->Caption().c_str()));
}

TEST_F(OutputSettings, ClickAreasAndRadioBoxesSitAtTheirEnvironmentRectangles) {
  for (int layout = 0; layout < kOutputCategoryCount; ++layout) {
    OutputFormatEntry& entry = EnvLoader.FormatEntries[layout];
    entry.Show = layout != ocAVI;
    entry.IconRect = {layout * 40, 3 + layout, layout * 40 + 30 + layout, 60};
    entry.TextRect = {layout * 40 + 2, 70, layout * 40 + 38, 88 + layout % 3};
    entry.Text = ("Cat" + std::to_string(layout)).c_str();
  }
  EnvLoader.nDefaultFormat = 99;
  F* dialog = Plain();
  for (const TCategoryControls& c : kControls) {
    const OutputFormatEntry& entry = EnvLoader.FormatEntries[c.Layout];
    SCOPED_TRACE(entry.Text.c_str());
    TImage* image = dialog->*c.Image;
    TspSkinCheckRadioBox* radio = dialog->*c.Radio;
    EXPECT_EQ(TRect(entry.IconRect.left, entry.IconRect.top, entry.IconRect.right, entry.IconRect.bottom),
              image->BoundsRect());
    EXPECT_EQ(TRect(entry.TextRect.left, entry.TextRect.top, entry.TextRect.right, entry.TextRect.bottom),
              radio->BoundsRect());
    EXPECT_EQ(entry.Text, radio->Caption());
    EXPECT_EQ(entry.Show, radio->Visible());
    EXPECT_EQ(entry.Show, image->Visible());
  }
  EXPECT_TRUE(dialog->rbWMV->Checked()) << "the first shown category in layout order";
}

TEST_F(OutputSettings, AnEnvironmentHidingEveryCategoryChecksNone) {
  for (OutputFormatEntry& entry : EnvLoader.FormatEntries) entry.Show = false;
  WriteSettings("LastFormat=99\r\n");
  F* dialog = Plain();
  EXPECT_EQ(F::kNoCategory, dialog->CurrentCategory());
  EXPECT_EQ(nullptr, dialog->GetSelectedProfile());
  EXPECT_EQ(nullptr, dialog->GetSelectedAudioScheme());
}

TEST_F(OutputSettings, AClickOnAClickAreaMakesItsCategoryCurrent) {
  WriteSettings("LastFormat=3\r\n");
  dialog_.reset(ShowForm<F>(Application));
  F* dialog = dialog_.get();
  // The video categories' areas lie within the strip's first 700 pixels.
  for (int code : {6, 0, 5}) {
    TImage* image = dialog->*kControls[code].Image;
    Click(image, image->Width() / 2, image->Height() / 2);
    EXPECT_TRUE((dialog->*kControls[code].Radio)->Checked()) << code;
    EXPECT_EQ(code, dialog->CurrentCategory());
  }
  EXPECT_EQ(ProfileNames(5).at(0), Selected(dialog->cbProfiles));
}

// The strip opens at its start; the remembered category is then scrolled whole into view,
// also FLV, the category of a new installation, at the strip's far end.
TEST_F(OutputSettings, TheRememberedCategoryShowsWholeInTheStripOnceTheDialogIsOnTheScreen) {
  for (int code : {7, 16, 1}) {
    SCOPED_TRACE(code);
    WriteSettings("LastFormat=" + std::to_string(code) + "\r\n");
    dialog_.reset(ShowForm<F>(Application));
    F* dialog = dialog_.get();
    ServeApplication(20);
    ASSERT_EQ(code, dialog->CurrentCategory());
    for (TControl* part : {static_cast<TControl*>(dialog->CategoryRadio(code)),
                           static_cast<TControl*>(dialog->CategoryImage(code))}) {
      EXPECT_TRUE(part->Left() >= 0 && part->Left() + part->Width() <= dialog->IconsPanel->ClientWidth())
          << part->Name().c_str() << " at " << part->Left() << ".." << part->Left() + part->Width() << " in a strip "
          << dialog->IconsPanel->ClientWidth() << " wide";
    }
  }
}

// ---- embedded mode

TEST_F(OutputSettings, EmbeddedShowsTheJobsOwnProfileValues) {
  const std::vector<std::string> mp4 = ProfileNames(3);
  std::unique_ptr<TVideoProfile> own = ManagerProfile(mp4[1])->Clone();
  own->Width = 1000;
  own->Height = 562;
  TConvertJob job("");
  job.SetProfile(own->Clone());
  job.FixAspectRatio = false;
  job.DisableAudio = true;
  F* dialog = Embedded(job);
  EXPECT_TRUE(dialog->rbMP4->Checked());
  EXPECT_EQ(mp4[1], Selected(dialog->cbProfiles));
  EXPECT_FALSE(dialog->chkFixAspectRatio->Checked());
  EXPECT_TRUE(dialog->chkDisableAudio->Checked());
  TVideoProfile* shown = dialog->GetSelectedProfile();
  ASSERT_NE(nullptr, shown);
  EXPECT_TRUE(shown->IsEqual(own.get()));
  EXPECT_FALSE(shown->IsEqual(ManagerProfile(mp4[1])));
  dialog->rbOGG->SetChecked(true);
  dialog_.reset();
  EXPECT_FALSE(FileExists(LastSettingsFile()));
  EXPECT_FALSE(FileExists(LastProfileFile()));
}

TEST_F(OutputSettings, EmbeddedChecksTheCategoryOfTheJobsSchemeAndSelectsItsPreset) {
  OggPreset ogg;
  TAudioEncoderScheme scheme;
  scheme.Extension = "ogg";
  scheme.PresetName = ogg.GetPresetName(6).c_str();
  TConvertJob job("");
  job.SetAudioScheme(&scheme);
  F* dialog = Embedded(job);
  EXPECT_TRUE(dialog->rbOGG->Checked());
  EXPECT_EQ(ogg.GetPresetName(6), Selected(dialog->cbProfiles));
  EXPECT_EQ(PresetPairs(ogg, 6), Pairs(dialog->GetSelectedAudioScheme()->Params));
  dialog_.reset();
  EXPECT_FALSE(FileExists(LastSettingsFile()));
}

// ---- a category without profiles

TEST_F(OutputSettings, ACategoryWithoutProfilesHandsOverANewProfileOfItsKind) {
  TProfileManager* manager = ResourceForm->ProfileManager();
  std::vector<std::unique_ptr<TVideoProfile>> kept;
  for (int i = 0; i < manager->GetCount(); ++i) {
    if (manager->GetProfile(i)->FormatCode() != 7) kept.push_back(manager->GetProfile(i)->Clone());
  }
  manager->Clear();
  for (auto& profile : kept) manager->AddProfile(std::move(profile));
  WriteSettings("LastFormat=7\r\nLastFLVProfile=Anything\r\n");
  F* dialog = Plain();
  EXPECT_EQ(std::vector<std::string>{"No Profile in this category"}, Items(dialog->cbProfiles));
  EXPECT_EQ(1, ShowAndClose(dialog, [](F* form) { form->btnOk->ButtonClick(); }));
  TVideoProfile* handed = dialog->GetSelectedProfile();
  ASSERT_NE(nullptr, handed);
  TFLVProfile fresh("New FLV Profile", "");
  EXPECT_EQ(7, handed->FormatCode());
  EXPECT_TRUE(handed->IsEqual(&fresh));
  manager->LoadProfiles();
}

// ---- lifetime

// The embedded dialog's main panel sits on another window, as the advanced dialog puts it.
// A cycle that keeps anything shows after a few cycles already (one shown cycle takes
// seconds under Wine).
TEST_F(OutputSettings, CreatingAndFreeingInBothModesLeavesNoWindowsOrGdiObjects) {
  WriteSettings("LastFormat=3\r\nShowCustom=1\r\n");
  TConvertJob job("");
  job.SetProfile(ManagerProfile(ProfileNames(1).at(0))->Clone());
  const std::pair<const char*, std::function<void()>> modes[] = {
      {"plain",
       [] {
         std::unique_ptr<F> dialog(ShowForm<F>(Application));
         dialog->rbOGG->SetChecked(true);
         dialog->rbMOV->SetChecked(true);
       }},
      {"embedded",
       [&job] {
         std::unique_ptr<TForm> host(ShowTestForm(700, 600));
         std::unique_ptr<F> dialog(NewForm<F>(Application, std::as_const(job)));
         dialog->MainPanel->SetParent(host.get());
         dialog->ButtonsPanel->SetVisible(false);
         ServeApplication(20);
         dialog->rbFLV->SetChecked(true);
       }},
  };
  constexpr int kMoreCycles = 3;
  for (const auto& [name, makeAndFree] : modes) {
    SCOPED_TRACE(name);
    makeAndFree();  // warms the caches that live on
    ServeApplication(50);
    const int windows = ThreadWindowCount();
    TGdiCreationWatch watch;
    makeAndFree();
    ServeApplication(50);
    const int aliveAfterOne = TGdiCreationWatch::Alive();
    for (int i = 0; i < kMoreCycles; ++i) makeAndFree();
    ServeApplication(50);
    EXPECT_EQ(windows, ThreadWindowCount());
    EXPECT_GT(TGdiCreationWatch::MadeCount(), 0u) << "the watch saw the dialog's drawing objects";
    EXPECT_EQ(aliveAfterOne, TGdiCreationWatch::Alive());
  }
}

}  // namespace
