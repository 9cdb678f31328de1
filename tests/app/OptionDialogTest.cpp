// The options dialog over a decoder-mode file and a settings file of the test's own
// (the shipped ones are put back afterwards), and the main window's commands that open
// it and the profile editor.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AppFixture.h"
#include "FileBackup.h"
#include "MainWindowFixture.h"
#include "app/Dropshadow.h"
#include "app/Editprofilefrm.h"
#include "app/Lastsettings.h"
#include "app/Optionfrm.h"
#include "app/Profileadvancedsettingsfrm.h"
#include "app/Resourcefrm.h"
#include "classlib/formres/FormResource.h"
#include "classlib/runtime/IniFiles.h"
#include "classlib/windowing/Application.h"
#include "engine/Decderwarpper.h"
#include "engine/Decodermodemap.h"
#include "engine/Quorinvccommon.h"
#include "skin/shell/Spskinshellctrls.h"
#include "window_support.h"

using namespace testsupport;

namespace {

const char kTable[] =
    "[Default]\r\nDefaultDecoderMode=0\r\n[Ext]\r\n.mkv=\r\n.mp4=\r\n"
    "[.mkv]\r\nNote=Matroska\r\nDecoderMode=1\r\n[.mp4]\r\nNote=\r\nDecoderMode=0\r\n";

class OptionDialog : public AppFixture {
 protected:
  static void TearDownTestSuite() {
    if (ResourceForm == holder_.get()) ResourceForm = nullptr;
    holder_.reset();
  }
  void SetUp() override {
    AppFixture::SetUp();
    if (ResourceForm == nullptr) {
      holder_.reset(NewForm<TResourceForm>(Application));
      ResourceForm = holder_.get();
    }
    // A table and a settings file of its own: the other test programs in the folder read
    // the shipped table and write their settings meanwhile.
    DecoderModeFileName = "OptionDialogTest.cfg";
    table_ = std::make_unique<TFileBackup>(std::string(DecoderModeFile().c_str()));
    EnvLoader.ConfigFile = "OptionDialogTest.ini";
    settings_ = std::make_unique<TFileBackup>(std::string(LastSettingsFile().c_str()));
    WriteFileBytes(table_->Path(), kTable);
    ::DeleteFileA(settings_->Path().c_str());
    ASSERT_TRUE(DecoderModeMap.LoadFromFile(table_->Path().c_str()));
  }
  void TearDown() override {
    dialog_.reset();
    table_.reset();
    settings_.reset();
    DecoderModeFileName = "DecoderMode.cfg";
    DecoderModeMap.LoadFromFile(DecoderModeFile());
    AppFixture::TearDown();
  }

  TOptionForm* Dialog() {
    if (dialog_ == nullptr) dialog_.reset(ShowForm<TOptionForm>(Application));
    return dialog_.get();
  }
  // The extensions of the dialog's table copy, in order.
  std::vector<std::string> Extensions() {
    std::vector<std::string> extensions;
    TDecoderModeMapItem item;
    for (int i = 0; Dialog()->Table().GetItem(i, item); ++i) extensions.push_back(item.Extension.c_str());
    return extensions;
  }
  // "Add", the editors filled, "Modify".
  void AddEntry(const char* extension, int mode, const char* note = "") {
    TOptionForm* d = Dialog();
    d->btnAdd->ButtonClick();
    EXPECT_EQ(std::string(".Ext"), d->edtExt->Text().c_str());
    d->edtExt->SetText(extension);
    d->edtNote->SetText(note);
    d->cbDecoderMode->SetItemIndex(mode);
    d->btnSave->ButtonClick();
  }
  void SelectRow(const char* extension) {
    TOptionForm* d = Dialog();
    const std::vector<std::string> extensions = Extensions();
    const auto found = std::find(extensions.begin(), extensions.end(), extension);
    ASSERT_NE(extensions.end(), found) << extension;
    d->lvMapList->SetItemIndex(static_cast<int>(found - extensions.begin()));
    ServeApplication(20);
    ASSERT_EQ(std::string(extension), d->edtExt->Text().c_str());
  }
  std::string FileValue(const char* section, const char* key) {
    TMemIniFile file(table_->Path().c_str());
    return file.ReadString(section, key, "<none>").c_str();
  }

  static std::unique_ptr<TResourceForm> holder_;
  std::unique_ptr<TFileBackup> table_;
  std::unique_ptr<TFileBackup> settings_;
  std::unique_ptr<TOptionForm> dialog_;
};

std::unique_ptr<TResourceForm> OptionDialog::holder_;

TEST(DecoderTableFile, IsDecoderModeCfgBesideTheProgram) {
  EXPECT_EQ(ExecutableFolder() + "DecoderMode.cfg", DecoderModeFile());
}

TEST_F(OptionDialog, ShowsTheGlobalTableAndTheStreamChoice) {
  TOptionForm* d = Dialog();
  EXPECT_EQ(std::string((EnvLoader.ApplicationName + " - Option").c_str()), d->Caption().c_str());
  EXPECT_EQ((std::vector<std::string>{".mkv", ".mp4"}), Extensions());
  EXPECT_EQ(2, d->lvMapList->Items()->Count());
  EXPECT_EQ(0, d->lvMapList->ItemIndex());
  EXPECT_EQ(0, d->cbDefaultDecoderMode->ItemIndex());
  // Without the key the user chooses the streams.
  EXPECT_TRUE(d->cbSelectByUser->Checked());
  EXPECT_FALSE(d->cbFirstStream->Checked());
}

TEST_F(OptionDialog, AnAddedEntryReachesTheFileAndTheGlobalTableOnOk) {
  AddEntry(".avi", dmDirectShowOnly, "Video for Windows");
  EXPECT_EQ(dmBuiltInFirst, DecoderModeMap.GetMode(".avi")) << "only OK changes the global table";
  Dialog()->btnOKClick(nullptr);
  EXPECT_EQ("3", FileValue(".avi", "DecoderMode"));
  EXPECT_EQ("Video for Windows", FileValue(".avi", "Note"));
  EXPECT_EQ(dmDirectShowOnly, DecoderModeMap.GetMode(".avi"));
  EXPECT_EQ(dmDirectShowFirst, DecoderModeMap.GetMode(".mkv"));
}

// What is typed as the extension is stored trimmed, in lower case, with one dot; nothing
// but blanks or a dot is refused.
TEST_F(OptionDialog, ModifyStoresTheExtensionAsTheTableKeysIt) {
  const struct {
    const char* typed;
    std::vector<std::string> extensions;
  } cases[] = {
      {" .MKV", {".mkv", ".mp4"}},
      {"ogm", {".mkv", ".mp4", ".ogm"}},
      {" AVI ", {".avi", ".mkv", ".mp4"}},
      {"   ", {".mkv", ".mp4"}},
      {".", {".mkv", ".mp4"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.typed + "\"");
    dialog_.reset();
    AddEntry(c.typed, dmBuiltInOnly);
    EXPECT_EQ(c.extensions, Extensions());
  }
  EXPECT_EQ(std::string(".ogm"), DecoderModeExtension("OGM").c_str());
}

TEST_F(OptionDialog, ChangingASelectedEntrysExtensionReplacesIt) {
  SelectRow(".mkv");
  TOptionForm* d = Dialog();
  EXPECT_EQ(std::string("Matroska"), d->edtNote->Text().c_str());
  EXPECT_EQ(dmDirectShowFirst, d->cbDecoderMode->ItemIndex());
  d->edtExt->SetText(".ogm");
  d->btnSave->ButtonClick();
  EXPECT_EQ((std::vector<std::string>{".mp4", ".ogm"}), Extensions());
  d->btnOKClick(nullptr);
  EXPECT_EQ("<none>", FileValue(".mkv", "DecoderMode"));
  EXPECT_EQ("1", FileValue(".ogm", "DecoderMode"));
  EXPECT_EQ("Matroska", FileValue(".ogm", "Note"));
  EXPECT_TRUE(DecoderModeMap.Find(".mkv") == DecoderModeMap.End());
}

TEST_F(OptionDialog, RemoveTakesOutTheSelectedEntryOnlyAndNothingWhileAdding) {
  TOptionForm* d = Dialog();
  d->btnAdd->ButtonClick();
  d->btnDelete->ButtonClick();
  EXPECT_EQ((std::vector<std::string>{".mkv", ".mp4"}), Extensions());
  SelectRow(".mp4");
  d->btnDelete->ButtonClick();
  EXPECT_EQ((std::vector<std::string>{".mkv"}), Extensions());
}

TEST_F(OptionDialog, ANewDefaultModeReachesTheFileAndTheEntryModeDoesNot) {
  TOptionForm* d = Dialog();
  d->cbDefaultDecoderMode->SetItemIndex(dmBuiltInOnly);
  d->cbDecoderMode->SetItemIndex(dmDirectShowOnly);
  d->btnOKClick(nullptr);
  EXPECT_EQ("2", FileValue("Default", "DefaultDecoderMode"));
  EXPECT_EQ(dmBuiltInOnly, DecoderModeMap.GetDefaultMode());
}

// Cancel or Esc after changes: the file, the global table and the settings stay.
TEST_F(OptionDialog, CancelAndEscLeaveTheFileAndTheTable) {
  const struct {
    const char* name;
    std::function<void(TOptionForm*)> close;
  } cases[] = {
      {"Cancel", [](TOptionForm* shown) { Click(shown->btnCancel, 10, 10); }},
      {"Esc", [](TOptionForm*) { PressKey(VK_ESCAPE); }},
  };
  const std::string before = FileBytes(table_->Path()).value_or("");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<TOptionForm> d(NewForm<TOptionForm>(Application));
    auto watch = OnNextModal<TOptionForm>([&c](TOptionForm* shown) {
      shown->btnAdd->ButtonClick();
      shown->edtExt->SetText(".zzz");
      shown->btnSave->ButtonClick();
      shown->cbDefaultDecoderMode->SetItemIndex(dmDirectShowOnly);
      shown->cbFirstStream->SetChecked(true);
      c.close(shown);
    });
    EXPECT_EQ(mrCancel, d->ShowModal());
    watch.reset();
    EXPECT_EQ(before, FileBytes(table_->Path()).value_or(""));
    EXPECT_TRUE(DecoderModeMap.Find(".zzz") == DecoderModeMap.End());
    EXPECT_EQ(dmBuiltInFirst, DecoderModeMap.GetDefaultMode());
    EXPECT_FALSE(FileBytes(settings_->Path()).has_value());
  }
}

// Enter presses OK (the default button) from the controls that are no buttons: the
// changes reach the file, the global table and the settings as with a click on OK.
TEST_F(OptionDialog, EnterPressesOkFromTheListTheEditorsAndTheBoxes) {
  for (const char* focused : {"lvMapList", "edtExt", "edtNote", "cbDefaultDecoderMode"}) {
    SCOPED_TRACE(focused);
    std::unique_ptr<TOptionForm> d(NewForm<TOptionForm>(Application));
    std::string focusedName;
    auto watch = OnNextModal<TOptionForm>([&](TOptionForm* shown) {
      shown->cbDefaultDecoderMode->SetItemIndex(dmDirectShowOnly);
      shown->cbSelectByUser->SetChecked(true);
      auto* control = dynamic_cast<TWinControl*>(shown->FindComponent(focused));
      ASSERT_NE(control, nullptr);
      control->SetFocus();
      ServeApplication(30);
      if (TWinControl* active = shown->ActiveControl()) focusedName = active->Name().c_str();
      PressKey(VK_RETURN);
      ServeUntil([&] { return shown->ModalResult() != mrNone; });
      // A dialog the key left open is closed, so that the case ends.
      if (shown->ModalResult() == mrNone) shown->SetModalResult(mrCancel);
    });
    EXPECT_EQ(mrOk, d->ShowModal()) << "keys go to: " << KeyTarget();
    watch.reset();
    EXPECT_EQ(focused, focusedName);
    EXPECT_EQ(std::to_string(dmDirectShowOnly), FileValue("Default", "DefaultDecoderMode"));
    EXPECT_EQ(dmDirectShowOnly, DecoderModeMap.GetDefaultMode());
    EXPECT_EQ(1, ReadSetting(lastsettings::MultiStreamsMethod));
    // Back to the fixture's table and settings for the next control.
    WriteFileBytes(table_->Path(), kTable);
    ::DeleteFileA(settings_->Path().c_str());
    ASSERT_TRUE(DecoderModeMap.LoadFromFile(table_->Path().c_str()));
  }
}

TEST_F(OptionDialog, OkWritesTheStreamChoice) {
  const struct {
    bool firstStream;
    int stored;
  } cases[] = {{true, 0}, {false, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.firstStream);
    dialog_.reset();
    TOptionForm* d = Dialog();
    (c.firstStream ? d->cbFirstStream : d->cbSelectByUser)->SetChecked(true);
    EXPECT_NE(c.firstStream, d->cbSelectByUser->Checked());
    d->btnOKClick(nullptr);
    EXPECT_EQ(c.stored, ReadSetting(lastsettings::MultiStreamsMethod));
  }
  dialog_.reset();
  EXPECT_TRUE(Dialog()->cbSelectByUser->Checked());
  WriteSetting(lastsettings::MultiStreamsMethod, 0);
  dialog_.reset();
  EXPECT_TRUE(Dialog()->cbFirstStream->Checked());
}

TEST_F(OptionDialog, BothNewDialogsCastTheShadowWhereTheSystemDrawsIt) {
  OSVERSIONINFOA version{};
  version.dwOSVersionInfoSize = sizeof version;
  ASSERT_TRUE(GetVersionExA(&version));
  const bool expected = SystemDrawsDropShadow(version.dwPlatformId, version.dwMajorVersion, version.dwMinorVersion);
  std::unique_ptr<TProfileAdvancedSettingsForm> more(NewForm<TProfileAdvancedSettingsForm>(Application));
  for (TForm* form : {static_cast<TForm*>(Dialog()), static_cast<TForm*>(more.get())}) {
    SCOPED_TRACE(form->ClassName().c_str());
    const auto style = static_cast<UINT>(GetClassLongPtrA(form->Handle(), GCL_STYLE));
    EXPECT_EQ(expected, (style & kDropShadowClassStyle) != 0);
  }
}

// The main window's edit-profile command stops a running preview, shows the editor and
// leaves the profile box's entries; its option command shows the options dialog.
class MainWindowOptions : public MainWindow {};

TEST_F(MainWindowOptions, EditingProfilesStopsThePreviewAndKeepsTheProfileBox) {
  TMainForm* f = Form();
  // Away from the editor in the middle of the screen, so only the command draws the list again.
  f->SetBounds(GetSystemMetrics(SM_CXSCREEN) - 40, 0, f->Width(), f->Height());
  f->SetPreviewDecoder(std::make_unique<BuiltInDecoder>("nothing.avi"));
  std::vector<const TOutputProfileEntry*> entries;
  for (const auto& entry : f->ProfileEntries()) entries.push_back(entry.get());
  bool previewGone = false;
  auto watch = OnNextModal<TEditProfileForm>([&](TEditProfileForm* editor) {
    previewGone = f->PreviewDecoder() == nullptr;
    ServeApplication(50);
    ValidateRect(f->lvFileList->Handle(), nullptr);
    editor->SetModalResult(mrCancel);
  });
  f->actEditProfile->Execute();
  watch.reset();
  EXPECT_TRUE(previewGone);
  EXPECT_TRUE(GetUpdateRect(f->lvFileList->Handle(), nullptr, FALSE)) << "the job list is drawn again";
  std::vector<const TOutputProfileEntry*> after;
  for (const auto& entry : f->ProfileEntries()) after.push_back(entry.get());
  EXPECT_EQ(entries, after);
}

TEST_F(MainWindowOptions, TheOptionCommandShowsTheOptionsDialog) {
  std::string caption;
  auto watch = OnNextModal<TOptionForm>([&](TOptionForm* options) {
    caption = options->Caption().c_str();
    options->SetModalResult(mrCancel);
  });
  Form()->actOption->Execute();
  watch.reset();
  EXPECT_EQ(std::string((EnvLoader.ApplicationName + " - Option").c_str()), caption);
}

}  // namespace
