// What the windows remember, changed through them and read back by windows made afterwards
// (each reading opens the settings file anew, so new windows see what a restarted program
// sees). The output settings dialog's keys have their own round trip beside its tests.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "MainWindowFixture.h"
#include "app/Addfolderfrm.h"
#include "app/Lastsettings.h"
#include "app/Optionfrm.h"
#include "app/Pspvideotransferfrm.h"
#include "engine/Decodermodemap.h"
#include "classlib/runtime/FileUtils.h"

namespace {

using testsupport::Click;
using testsupport::PressKey;
using testsupport::ServeApplication;
using testsupport::TypeText;

struct TRememberedCase {
  const char* name;
  const char* key;
  // Changes the value through the window (the main window given); answers the value
  // the window shows then.
  std::function<std::string(std::unique_ptr<TMainForm>&)> change;
  // The value a new window shows.
  std::function<std::string(std::unique_ptr<TMainForm>&)> readBack;
};

class Remembered : public MainWindow, public testing::WithParamInterface<TRememberedCase> {
 protected:
  void SetUp() override {
    MainWindow::SetUp();
    form_.reset();
    EnvLoader.ConfigFile = "RememberedTest.ini";
    DeleteFileA(LastSettingsFile().c_str());
    // The options dialog saves its decoder table on OK: into a file of its own, as the other
    // programs in the folder read the shipped one meanwhile.
    DecoderModeFileName = "RememberedTest.cfg";
    form_.reset(testsupport::ShowForm<TMainForm>(nullptr));
  }
  void TearDown() override {
    MainWindow::TearDown();
    DeleteFileA((ExecutableFolder() + "RememberedTest.ini").c_str());
    DeleteFileA(DecoderModeFile().c_str());
    DecoderModeFileName = "DecoderMode.cfg";
    DecoderModeMap.LoadFromFile(DecoderModeFile());
  }
};

std::string Checked(TspSkinCheckRadioBox* box) { return box->Checked() ? "ticked" : "clear"; }

// Makes a window, lets `act` work it, then frees it (the window writes what it remembers).
template <class F>
std::string WithWindow(const std::function<std::string(F*)>& act) {
  std::unique_ptr<F> window(testsupport::ShowForm<F>(Application));
  const std::string shown = act(window.get());
  window->Close();
  ServeApplication(20);
  return shown;
}

TEST_P(Remembered, ChangedThroughTheWindowAndShownByTheNextOne) {
  const std::string shown = GetParam().change(form_);
  EXPECT_EQ(shown, GetParam().readBack(form_));
  char stored[512] = {};
  GetPrivateProfileStringA("LastSettings", GetParam().key, "<missing>", stored, sizeof stored,
                           LastSettingsFile().c_str());
  EXPECT_STRNE("<missing>", stored) << "read from the settings file";
}

// The main window's own values go when it goes: it is made anew to read them.
TMainForm* RemadeMainWindow(std::unique_ptr<TMainForm>& form) {
  form.reset();
  form.reset(testsupport::ShowForm<TMainForm>(nullptr));
  return form.get();
}

INSTANTIATE_TEST_SUITE_P(
    Keys, Remembered,
    testing::Values(
        TRememberedCase{"OutputFolder", "OutputFolder",
                        [](std::unique_ptr<TMainForm>& form) {
                          form->edtOutputFolder->SetFocus();
                          PressKey('A', {ssCtrl});
                          TypeText((ExecutableFolder() + "remembered-output").c_str());
                          return std::string(CurrentOutputFolder.c_str());
                        },
                        [](std::unique_ptr<TMainForm>& form) {
                          return std::string(RemadeMainWindow(form)->edtOutputFolder->Text().c_str());
                        }},
        TRememberedCase{"PreviewMovie", "PreviewMovie",
                        [](std::unique_ptr<TMainForm>& form) {
                          form->chkPreviewMovie->SetChecked(!form->chkPreviewMovie->Checked());
                          return Checked(form->chkPreviewMovie);
                        },
                        [](std::unique_ptr<TMainForm>& form) { return Checked(RemadeMainWindow(form)->chkPreviewMovie); }},
        TRememberedCase{"IncludedSubdir", "IncludedSubdir",
                        [](std::unique_ptr<TMainForm>&) {
                          return WithWindow<TAddFolderForm>([](TAddFolderForm* dialog) {
                            Click(dialog->chkIncludedSubdir, 6, 6);
                            return Checked(dialog->chkIncludedSubdir);
                          });
                        },
                        [](std::unique_ptr<TMainForm>&) {
                          return WithWindow<TAddFolderForm>(
                              [](TAddFolderForm* dialog) { return Checked(dialog->chkIncludedSubdir); });
                        }},
        TRememberedCase{"MultiStreamsMethod", "MultiStreamsMethod",
                        [](std::unique_ptr<TMainForm>&) {
                          return WithWindow<TOptionForm>([](TOptionForm* dialog) {
                            Click(dialog->cbFirstStream, 6, 6);
                            Click(dialog->btnOK, 10, 10);
                            return Checked(dialog->cbFirstStream);
                          });
                        },
                        [](std::unique_ptr<TMainForm>&) {
                          return WithWindow<TOptionForm>([](TOptionForm* dialog) { return Checked(dialog->cbFirstStream); });
                        }},
        TRememberedCase{"PSPOutputIndex", "PSPOutputIndex",
                        [](std::unique_ptr<TMainForm>&) {
                          return WithWindow<TPSPVideoTransferForm>([](TPSPVideoTransferForm* dialog) {
                            dialog->edtPSPOutputIndex->SetFocus();
                            PressKey('A', {ssCtrl});
                            TypeText("12345");
                            PressKey(VK_TAB);
                            return std::to_string(static_cast<int>(dialog->edtPSPOutputIndex->Value()));
                          });
                        },
                        [](std::unique_ptr<TMainForm>&) {
                          return WithWindow<TPSPVideoTransferForm>([](TPSPVideoTransferForm* dialog) {
                            return std::to_string(static_cast<int>(dialog->edtPSPOutputIndex->Value()));
                          });
                        }}),
    [](const testing::TestParamInfo<TRememberedCase>& info) { return std::string(info.param.name); });

}  // namespace
