#pragma once
// The advanced job settings dialog made over the shipped profiles, with a preview decoder
// that only records what the dialog asks of it: shared by the dialog's test files.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "AppFixture.h"
#include "app/Advancesettingsfrm.h"
#include "app/Lastsettings.h"
#include "app/Resourcefrm.h"
#include "engine/Quorinvcenvloader.h"
#include "skin/shell/Spskinshellctrls.h"
#include "tests/engine/conversion/ConversionTestSupport.h"

// A preview decoder that records what the dialog asks of it.
class TRecordingDecoder : public DecoderBase {
 public:
  TRecordingDecoder() : DecoderBase("recorded") {}
  bool SetVideoStream(int index) override {
    calls.push_back("video " + std::to_string(index));
    return true;
  }
  bool SetAudioStream(int index) override {
    calls.push_back("audio " + std::to_string(index));
    return true;
  }
  bool Start() override { return true; }
  bool Pause() override {
    calls.push_back("pause");
    state = dsPaused;
    return true;
  }
  bool Stop() override { return true; }
  bool StartPreview(HWND) override {
    calls.push_back("play");
    state = dsPreviewing;
    return true;
  }
  int GetPosition(double& value) override {
    value = position;
    return 1;
  }
  int GetReadShare(double&) override { return 0; }
  // A seek moves the position there.
  int Seek(double time) override {
    char text[32];
    std::snprintf(text, sizeof text, "seek %.2f", time);
    calls.push_back(text);
    position = time;
    return 1;
  }
  int GetState() override { return state; }
  bool SetTime(double) override { return true; }

  std::vector<std::string> calls;
  double position = 0.0;
  int state = dsPreviewing;
};

// The dialog over a resource holder with the shipped profiles; the settings file is the
// test's own and starts missing.
class AdvanceSettings : public AppFixture {
 protected:
  // The holder goes with the suite, and nobody is left pointing at it.
  static void TearDownTestSuite() {
    holder_.reset();
    ResourceForm = nullptr;
  }

  void SetUp() override {
    AppFixture::SetUp();
    UseProfileHolder(holder_);
    // Files of this program's own: programs that run at once share the folder.
    EnvLoader.ConfigFile = ChangeFileExt(ProgramSettingsName(), ".advance.ini");
    EnvLoader.LastVideoProfileFileName = ChangeFileExt(ProgramSettingsName(), ".advance.pf");
    for (OutputFormatEntry& entry : EnvLoader.FormatEntries) entry.Show = true;
    DeleteFileA(LastSettingsFile().c_str());
  }
  void TearDown() override {
    dialog_.reset();
    DeleteFileA(LastSettingsFile().c_str());
    AppFixture::TearDown();
  }

  // The first shipped profile of a format.
  static TVideoProfile* ManagerProfile(int formatCode) {
    TProfileManager* manager = ResourceForm->ProfileManager();
    for (int i = 0; i < manager->GetCount(); ++i) {
      if (manager->GetProfile(i)->FormatCode() == formatCode) return manager->GetProfile(i);
    }
    ADD_FAILURE() << "no shipped profile of format " << formatCode;
    return nullptr;
  }
  // A probed job of a generated medium with the first MP4 profile.
  static std::unique_ptr<TConvertJob> ProbedJob(const char* media = "bars_mpeg4_mp3.avi") {
    auto job = std::make_unique<TConvertJob>(conversiontest::MediaPath(media).c_str());
    job->Probed = job->Probe();
    EXPECT_TRUE(job->Probed) << media;
    job->SetProfile(ManagerProfile(3)->Clone());
    job->GivenPath = "C:\\out\\clip.mp4";
    job->State = jsPreviewing;
    return job;
  }
  TAdvanceForm* Open(TConvertJob& job, DecoderBase* decoder = nullptr) {
    dialog_.reset(NewForm<TAdvanceForm>(Application));
    dialog_->Open(decoder, &job);
    return dialog_.get();
  }
  void Close() { dialog_.reset(); }
  static void ShowPage(TAdvanceForm* dialog, TTabSheet* page) {
    dialog->PageControl->SetActivePage(page);
    dialog->PageControl->OnChange(dialog->PageControl);
  }
  static void Choose(TAdvanceForm* dialog, TspSkinCheckRadioBox* TOutputSettingsForm::*radio) {
    (dialog->OutputSettings()->*radio)->SetChecked(true);
  }
  static std::string Text(TControl* control) { return control->Text().c_str(); }
  static int SavedSetting(const char* key) {
    return GetPrivateProfileIntA("LastSettings", key, -1, LastSettingsFile().c_str());
  }

  inline static std::unique_ptr<TResourceForm> holder_;
  std::unique_ptr<TAdvanceForm> dialog_;
};

