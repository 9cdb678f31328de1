// The codec settings dialogs: what each writes for the audio encoder plug-in, filled
// through real clicks and keys; their enabling rules and linked lists; the output settings
// dialog's "Custom" with the real dialogs; and jobs converted with the schemes they make
// (the files are read back natively by check_codec_dialog_output.py).
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "AppFixture.h"
#include "app/Aacsettingfrm.h"
#include "app/Apesettingfrm.h"
#include "app/Codecsettingdialogs.h"
#include "app/Lamesettingfrm.h"
#include "app/Musepacksettingfrm.h"
#include "app/Oggsettingfrm.h"
#include "app/Outputsettingsfrm.h"
#include "app/Resourcefrm.h"
#include "app/Wavesettingfrm.h"
#include "classlib/runtime/FileUtils.h"
#include "engine/Audiopresets.h"
#include "engine/Convertjob.h"
#include "skin/shell/Spskinshellctrls.h"
#include "tests/engine/conversion/ConversionTestSupport.h"
#include "window_support.h"

using namespace testsupport;

namespace {

using TPairs = std::vector<std::pair<int, int>>;

constexpr TAudioKind kAllKinds[] = {TAudioKind::Mp3, TAudioKind::Wma, TAudioKind::Wav,  TAudioKind::Aac, TAudioKind::Ogg,
                                    TAudioKind::Real, TAudioKind::Ape, TAudioKind::Mpc, TAudioKind::Flac};
constexpr std::int32_t kMarkerCount = 4321;

TPairs Pairs(const EncoderParamBlock& block, int count) {
  TPairs pairs;
  for (int i = 0; i < count; ++i) pairs.emplace_back(block.pairs[i].id, block.pairs[i].value);
  return pairs;
}

// What GetParams writes into a block filled with a marker first; checks that every pair
// past the written ones is cleared and the count is left alone.
TPairs WrittenPairs(TSettingBaseForm* dialog) {
  EncoderParamBlock block;
  std::memset(&block, 0x5A, sizeof block);
  block.count = kMarkerCount;
  const int count = dialog->GetParams(block);
  EXPECT_EQ(kMarkerCount, block.count) << "the count field is the caller's";
  EXPECT_GE(count, 0);
  for (int i = count; i < kMaxEncoderParams; ++i) {
    if (block.pairs[i].id != 0 || block.pairs[i].value != 0) {
      ADD_FAILURE() << "pair " << i << " past the written " << count << " is not cleared";
      break;
    }
  }
  return Pairs(block, count);
}

// The pairs of the MP3 flags and values in their order, at the resource's values.
TPairs LameFlagPairs() {
  return {{40, 0}, {16, 1}, {15, 0}, {17, 0}, {19, 0}, {18, 0}, {21, 0}, {28, 0}, {22, 1},
          {23, 19500}, {25, 0}, {26, 800}, {29, 0}, {30, 0}, {31, 0}, {32, 50}, {33, 0}, {34, 0}};
}

TPairs Joined(TPairs head, const TPairs& tail) {
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

std::string Selected(TCustomComboBox* list) {
  const int index = list->ItemIndex();
  return index < 0 ? std::string("<none>") : list->Items()->Strings(index).c_str();
}

std::vector<std::string> Items(TCustomComboBox* list) {
  std::vector<std::string> items;
  for (int i = 0; i < list->Items()->Count(); ++i) items.push_back(list->Items()->Strings(i).c_str());
  return items;
}

// A real click in the middle of a check box's or radio button's glyph.
void ClickBox(TControl* box) { Click(box, 6, box->Height() / 2); }

// Chooses the entry of a drop-down list that begins with `prefix` by typing it, as a user
// does (type-ahead); a fresh search each time.
void Choose(TFrComboBox* list, const std::string& prefix) {
  list->SearchTimer()->OnTimer(list->SearchTimer());
  list->SetFocus();
  TypeText(prefix);
  list->SearchTimer()->OnTimer(list->SearchTimer());
}

// Moves a track bar to `position` with the page and arrow keys.
void SlideTo(TTrackBar* bar, int position) {
  bar->SetFocus();
  const int page = (bar->Max() - bar->Min()) / 5;
  while (bar->Position() != position) {
    const int before = bar->Position();
    const int distance = position - before;
    if (distance > page) {
      PressKey(VK_NEXT);
    } else if (-distance > page) {
      PressKey(VK_PRIOR);
    } else {
      PressKey(distance > 0 ? VK_RIGHT : VK_LEFT);
    }
    if (bar->Position() == before) {
      ADD_FAILURE() << "the track bar does not move from " << before;
      return;
    }
  }
}

// The converter's windows with the codec settings dialogs registered for the case; the
// registry is emptied again afterwards.
class CodecSettings : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    RegisterCodecSettingsDialogs();
  }
  void TearDown() override {
    dialog_.reset();
    for (TAudioKind kind : kAllKinds) RegisterSettingsDialog(kind, nullptr);
    AppFixture::TearDown();
  }

  // The dialog of an output extension as its preset makes it, shown (not modal) for input.
  template <class F>
  F* Show(const char* extension) {
    std::unique_ptr<PresetBase> preset = CreatePresetForExtension(extension);
    dialog_.reset(preset->CreateSettingsDialog());
    auto* dialog = dynamic_cast<F*>(dialog_.get());
    EXPECT_NE(nullptr, dialog) << extension;
    if (dialog == nullptr) return nullptr;
    dialog->Show();
    dialog->Update();
    ServeUntil([&] { return dialog->Visible(); });
    SetForegroundWindow(dialog->Handle());
    return dialog;
  }

  std::unique_ptr<TSettingBaseForm> dialog_;
};

// ---- the base and the registry

TEST_F(CodecSettings, TheBaseIsAnEmptyCentredDialogThatClearsThePairsAndWritesNone) {
  TSettingBaseForm base(nullptr);
  EXPECT_EQ(std::string("Encoder Settings"), base.Caption().c_str());
  EXPECT_EQ(bsDialog, base.BorderStyle());
  EXPECT_EQ(poDesktopCenter, base.Position());
  EXPECT_TRUE(WrittenPairs(&base).empty());
}

TEST_F(CodecSettings, SixKindsHaveADialogOfTheirOwnAndTheOthersNone) {
  struct TCase {
    const char* Extension;
    TClass Class;
    int Width, Height;
    const char* Title;
  };
  const TCase cases[] = {
      {"mp3", TLameSettingForm::StaticClass(), 666, 511, "Lame(MP3) Encoder Settings:"},
      {"wav", TWaveSettingForm::StaticClass(), 264, 190, "Wave File Encoder Settings:"},
      {"aac", TAACSettingForm::StaticClass(), 424, 250, "AAC/MP4 Encoder Settings:"},
      {"ogg", TOggSettingForm::StaticClass(), 398, 259, "OGG Vorbis Encoder Settings:"},
      {"ape", TAPESettingForm::StaticClass(), 320, 192, "Monkey's Audio(APE) Encoder Settings:"},
      {"mpc", TMusePackSettingForm::StaticClass(), 383, 197, "Musepack(MPC) Encoder Settings:"},
      {"flac", nullptr, 0, 0, nullptr},
      {"ra", nullptr, 0, 0, nullptr},
      {"wma", nullptr, 0, 0, nullptr}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Extension);
    std::unique_ptr<PresetBase> preset = CreatePresetForExtension(c.Extension);
    ASSERT_NE(nullptr, preset);
    EXPECT_EQ(c.Class != nullptr, preset->HasSettingsDialog());
    std::unique_ptr<TSettingBaseForm> dialog(preset->CreateSettingsDialog());
    if (c.Class == nullptr) {
      EXPECT_EQ(nullptr, dialog);
      continue;
    }
    ASSERT_NE(nullptr, dialog);
    EXPECT_EQ(c.Class, dialog->ClassType());
    EXPECT_EQ(nullptr, dialog->Owner());
    EXPECT_EQ(std::string("Encoder Settings"), dialog->Caption().c_str()) << "whatever the resource says";
    EXPECT_EQ(bsDialog, dialog->BorderStyle());
    EXPECT_EQ(c.Width, dialog->ClientWidth());
    EXPECT_EQ(c.Height, dialog->ClientHeight());
    auto* title = dynamic_cast<TFrLabel*>(dialog->FindComponent("lblTitle"));
    ASSERT_NE(nullptr, title);
    EXPECT_EQ(std::string(c.Title), title->Caption().c_str());
    EXPECT_EQ(41, title->Parent()->Height());
    auto* ok = dynamic_cast<TButton*>(dialog->FindComponent("btnOK"));
    auto* cancel = dynamic_cast<TButton*>(dialog->FindComponent("btnCancel"));
    ASSERT_NE(nullptr, ok);
    ASSERT_NE(nullptr, cancel);
    EXPECT_EQ(40, ok->Parent()->Height());
    EXPECT_EQ(std::string("OK"), ok->Caption().c_str());
    EXPECT_TRUE(ok->Default());
    EXPECT_EQ(mrOk, ok->ModalResult());
    EXPECT_EQ(std::string("Cancel"), cancel->Caption().c_str());
    EXPECT_EQ(mrCancel, cancel->ModalResult());
  }
}

// Texts with control characters and the program's own spellings, as they stand.
TEST_F(CodecSettings, TextsKeepTheirControlCharactersAndSpellings) {
  std::unique_ptr<TSettingBaseForm> wav(CreatePresetForExtension("wav")->CreateSettingsDialog());
  EXPECT_EQ((std::vector<std::string>{"Auto\t\t\t", "Stereo", "Mono"}),
            Items(static_cast<TWaveSettingForm*>(wav.get())->cbChannelMode));
  std::unique_ptr<TSettingBaseForm> ogg(CreatePresetForExtension("ogg")->CreateSettingsDialog());
  const std::pair<const char*, const char*> oggTexts[] = {
      {"lblMinBitrate", "Minimun\rBitrate"}, {"lblNominalBitrate", "Nominal\rBitrate"},
      {"lblMaxBitrate", "Maximum\rBitrate"}, {"rbQualitySettings", "Quality Settings:"}};
  for (const auto& [name, text] : oggTexts) {
    auto* control = dynamic_cast<TControl*>(ogg->FindComponent(name));
    ASSERT_NE(nullptr, control) << name;
    EXPECT_EQ(std::string(text), control->Caption().c_str());
  }
  std::unique_ptr<TSettingBaseForm> mp3(CreatePresetForExtension("mp3")->CreateSettingsDialog());
  auto* lame = static_cast<TLameSettingForm*>(mp3.get());
  EXPECT_EQ("0 (Hightest)", Items(lame->cbVBRQualityLevel).front());
  EXPECT_EQ("9 (Lowest)", Items(lame->cbVBRQualityLevel).back());
  EXPECT_EQ(std::string("Write \"VBR Info\" Tag"), lame->chkWriteVBRInfoTag->Caption().c_str());
  EXPECT_EQ(2, lame->rgVBRMethod->Columns());
  std::unique_ptr<TSettingBaseForm> mpc(CreatePresetForExtension("mpc")->CreateSettingsDialog());
  EXPECT_EQ("Braindead - Extreme high quality(232...278 kbps)",
            Items(static_cast<TMusePackSettingForm*>(mpc.get())->cbQualityPresets).back());
}

// ---- what each dialog writes

TEST_F(CodecSettings, TheResourceValuesGiveEachDialogsDefaultPairs) {
  const std::pair<const char*, TPairs> cases[] = {
      {"aac", {{1, -1}, {0, -1}, {2, 18000}, {3, 0}, {4, 1}, {6, 1}, {5, 1}}},
      {"ape", {{0, 0}, {1, 3000}}},
      {"wav", {{0, 2}, {1, -1}, {2, -1}}},
      {"mpc", {{0, 500}}},
      {"ogg", {{0, 0}, {1, 400}}},
      {"mp3", Joined({{0, 0}, {1, 128}, {10, 0}, {6, -1}, {7, 2}, {8, -1}}, LameFlagPairs())},
  };
  for (const auto& [extension, expected] : cases) {
    SCOPED_TRACE(extension);
    std::unique_ptr<TSettingBaseForm> dialog(CreatePresetForExtension(extension)->CreateSettingsDialog());
    EXPECT_EQ(expected, WrittenPairs(dialog.get()));
  }
}

struct TChangedCase {
  const char* Name;
  const char* Extension;
  std::function<void(TSettingBaseForm*)> Fill;
  TPairs Expected;
};

TEST_F(CodecSettings, TypicalChangesReachThePairs) {
  const TChangedCase cases[] = {
      {"AAC quality 60, MPEG 2, LTP", "aac",
       [](TSettingBaseForm* d) {
         auto* aac = static_cast<TAACSettingForm*>(d);
         ClickBox(aac->chkQuality);
         SlideTo(aac->tbQuality, 60);
         Choose(aac->cbMPEGVersion, "MPEG 2");
         Choose(aac->cbAACObjectType, "LT");
         Choose(aac->cbBitrate, "96");
         ClickBox(aac->chkUseTNS);
       },
       {{1, 60}, {0, 96000}, {2, 18000}, {3, 1}, {4, 3}, {6, 0}, {5, 1}}},
      {"APE ID3 tag without a level", "ape",
       [](TSettingBaseForm* d) {
         auto* ape = static_cast<TAPESettingForm*>(d);
         ClickBox(ape->rbId3Tag);
         ape->cbCompressionLevel->SetItemIndex(-1);
       },
       {{0, 1}}},
      {"APE extra high", "ape",
       [](TSettingBaseForm* d) { Choose(static_cast<TAPESettingForm*>(d)->cbCompressionLevel, "E"); },
       {{0, 0}, {1, 4000}}},
      {"WAV A-Law 22050 mono", "wav",
       [](TSettingBaseForm* d) {
         auto* wav = static_cast<TWaveSettingForm*>(d);
         Choose(wav->cbCompression, "A");
         Choose(wav->cbSamplerate, "2");
         Choose(wav->cbChannelMode, "M");
       },
       {{0, 17}, {1, 22050}, {2, 1}}},
      {"WAV Microsoft ADPCM stereo", "wav",
       [](TSettingBaseForm* d) {
         auto* wav = static_cast<TWaveSettingForm*>(d);
         Choose(wav->cbCompression, "Mi");
         Choose(wav->cbChannelMode, "S");
       },
       {{0, 19}, {1, -1}, {2, 2}}},
      {"Ogg ABR 160", "ogg",
       [](TSettingBaseForm* d) {
         auto* ogg = static_cast<TOggSettingForm*>(d);
         ClickBox(ogg->rbABR);
         Choose(ogg->cbNominalBitrate, "16");
       },
       {{0, 2}, {4, 160}}},
      {"Ogg VBR 96 to 224", "ogg",
       [](TSettingBaseForm* d) {
         auto* ogg = static_cast<TOggSettingForm*>(d);
         ClickBox(ogg->rbVBR);
         Choose(ogg->cbMinBitrate, "9");
         Choose(ogg->cbMaxBitrate, "22");
       },
       {{0, 1}, {2, 96}, {3, 224}}},
      {"Ogg CBR", "ogg", [](TSettingBaseForm* d) { ClickBox(static_cast<TOggSettingForm*>(d)->rbCBR); },
       {{0, 3}, {4, 128}}},
      {"Musepack Xtreme", "mpc",
       [](TSettingBaseForm* d) { Choose(static_cast<TMusePackSettingForm*>(d)->cbQualityPresets, "X"); },
       {{0, 600}}},
  };
  for (const TChangedCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TSettingBaseForm* dialog = Show<TSettingBaseForm>(c.Extension);
    ASSERT_NE(nullptr, dialog);
    c.Fill(dialog);
    EXPECT_EQ(c.Expected, WrittenPairs(dialog));
  }
}

// ---- AAC

TEST_F(CodecSettings, AacQualityControlsFollowTheirCheckBoxAndTheLabelTheTrackBar) {
  auto* aac = Show<TAACSettingForm>("aac");
  ASSERT_NE(nullptr, aac);
  EXPECT_FALSE(aac->tbQuality->Enabled());
  EXPECT_FALSE(aac->Label0->Enabled());
  EXPECT_FALSE(aac->Label100->Enabled());
  EXPECT_EQ(std::string("0"), aac->lblQuality->Caption().c_str()) << "until the track bar first moves";
  ClickBox(aac->chkQuality);
  EXPECT_TRUE(aac->tbQuality->Enabled());
  EXPECT_TRUE(aac->Label0->Enabled());
  EXPECT_TRUE(aac->Label100->Enabled());
  SlideTo(aac->tbQuality, 97);
  EXPECT_EQ(std::string("97"), aac->lblQuality->Caption().c_str());
  ClickBox(aac->chkQuality);
  EXPECT_FALSE(aac->tbQuality->Enabled());
  EXPECT_EQ((std::pair<int, int>{1, -1}), WrittenPairs(aac).at(0)) << "an unchecked quality is automatic";
}

// ---- Musepack

TEST_F(CodecSettings, MusepackQualityAndPresetsFollowEachOther) {
  auto* mpc = Show<TMusePackSettingForm>("mpc");
  ASSERT_NE(nullptr, mpc);
  EXPECT_EQ(500, mpc->tbQuality->Position()) << "the resource's preset places the track bar";
  EXPECT_EQ(tsNone, mpc->tbQuality->TickStyle());
  EXPECT_EQ(std::string("5.00"), mpc->lblQualityValue->Caption().c_str());
  struct TCase {
    int Position;
    const char* Label;
    int Preset;
  };
  const TCase cases[] = {{250, "2.50", 0}, {150, "1.50", 0}, {799, "7.99", 5}, {800, "8.00", 6},
                         {1000, "10.00", 6}, {1, "0.01", 6}, {200, "2.00", 0}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Position);
    mpc->tbQuality->SetPosition(c.Position);
    EXPECT_EQ(std::string(c.Label), mpc->lblQualityValue->Caption().c_str());
    EXPECT_EQ(c.Preset, mpc->cbQualityPresets->ItemIndex());
    EXPECT_EQ(c.Position, mpc->tbQuality->Position()) << "selecting the preset does not move the track bar";
  }
  Choose(mpc->cbQualityPresets, "B");
  EXPECT_EQ(800, mpc->tbQuality->Position());
  EXPECT_EQ((TPairs{{0, 800}}), WrittenPairs(mpc));
}

// ---- Ogg Vorbis

TEST_F(CodecSettings, OggEstimateFollowsItsFourRangesCutToOneDecimal) {
  const std::pair<double, double> cases[] = {{0.01, 64.1}, {1.0, 80.0},  {4.0, 128.0}, {4.05, 128.8},
                                             {4.1, 131.2}, {8.0, 256.0}, {8.1, 262.4}, {9.0, 320.0},
                                             {9.5, 410.0}, {10.0, 500.0}};
  for (const auto& [quality, kbps] : cases) EXPECT_NEAR(kbps, EstimateOggBitrate(quality), 1e-9) << quality;
}

TEST_F(CodecSettings, OggLabelsShowQualityAndEstimateInShortestText) {
  auto* ogg = Show<TOggSettingForm>("ogg");
  ASSERT_NE(nullptr, ogg);
  EXPECT_EQ(400, ogg->tbQuality->Position());
  EXPECT_EQ(std::string("4"), ogg->lblQualityValue->Caption().c_str());
  EXPECT_EQ(std::string("128 kbps"), ogg->lblBitrateValue->Caption().c_str());
  SlideTo(ogg->tbQuality, 398);
  EXPECT_EQ(std::string("3.98"), ogg->lblQualityValue->Caption().c_str());
  EXPECT_EQ(std::string("127.6 kbps"), ogg->lblBitrateValue->Caption().c_str());
  const std::pair<int, const char*> cases[] = {{1000, "500 kbps"}, {455, "145.6 kbps"}, {401, "128.1 kbps"}};
  for (const auto& [position, label] : cases) {
    ogg->tbQuality->SetPosition(position);
    EXPECT_EQ(std::string(label), ogg->lblBitrateValue->Caption().c_str()) << position;
  }
}

TEST_F(CodecSettings, OggModesEnableTheirControlsAndChooseTheirBitrates) {
  auto* ogg = Show<TOggSettingForm>("ogg");
  ASSERT_NE(nullptr, ogg);
  struct TStep {
    TFrRadioButton* TOggSettingForm::*Radio;
    bool Quality, MinMax, Nominal;
    const char *Min, *Nominal_, *Max;
  };
  using O = TOggSettingForm;
  const TStep steps[] = {
      {&O::rbVBR, false, true, false, "64", "<none>", "256"},
      {&O::rbCBR, false, false, true, "128", "128", "128"},
      {&O::rbABR, false, false, true, "<none>", "128", "<none>"},
      {&O::rbQualitySettings, true, false, false, "<none>", "128", "<none>"},
  };
  EXPECT_TRUE(ogg->tbQuality->Enabled());
  EXPECT_FALSE(ogg->cbMinBitrate->Enabled());
  EXPECT_FALSE(ogg->cbNominalBitrate->Enabled());
  for (const TStep& s : steps) {
    TFrRadioButton* radio = ogg->*s.Radio;
    SCOPED_TRACE(radio->Caption().c_str());
    ClickBox(radio);
    EXPECT_TRUE(radio->Checked());
    for (TControl* c : std::initializer_list<TControl*>{ogg->tbQuality, ogg->lblWorst, ogg->lblBest,
                                                        ogg->lblQualityCaption, ogg->lblBitrateCaption}) {
      EXPECT_EQ(s.Quality, c->Enabled()) << c->Name().c_str();
    }
    EXPECT_EQ(s.MinMax, ogg->cbMinBitrate->Enabled());
    EXPECT_EQ(s.MinMax, ogg->cbMaxBitrate->Enabled());
    EXPECT_EQ(s.Nominal, ogg->cbNominalBitrate->Enabled());
    EXPECT_EQ(std::string(s.Min), Selected(ogg->cbMinBitrate));
    EXPECT_EQ(std::string(s.Nominal_), Selected(ogg->cbNominalBitrate));
    EXPECT_EQ(std::string(s.Max), Selected(ogg->cbMaxBitrate));
  }
}

TEST_F(CodecSettings, OggLimitsKeepTheMaximumAtOrAboveTheMinimumAndCbrFollowsTheNominal) {
  auto* ogg = Show<TOggSettingForm>("ogg");
  ASSERT_NE(nullptr, ogg);
  ClickBox(ogg->rbVBR);
  Choose(ogg->cbMinBitrate, "16");
  Choose(ogg->cbMaxBitrate, "9");
  EXPECT_EQ("160", Selected(ogg->cbMaxBitrate)) << "a maximum below the minimum is raised to it";
  Choose(ogg->cbMaxBitrate, "19");
  Choose(ogg->cbMinBitrate, "25");
  EXPECT_EQ("192", Selected(ogg->cbMinBitrate)) << "a minimum above the maximum is lowered to it";
  EXPECT_EQ((TPairs{{0, 1}, {2, 192}, {3, 192}}), WrittenPairs(ogg));
  ClickBox(ogg->rbCBR);
  Choose(ogg->cbNominalBitrate, "22");
  EXPECT_EQ("224", Selected(ogg->cbMinBitrate));
  EXPECT_EQ("224", Selected(ogg->cbMaxBitrate));
  ClickBox(ogg->rbABR);
  Choose(ogg->cbNominalBitrate, "8");
  EXPECT_EQ("<none>", Selected(ogg->cbMinBitrate)) << "only constant bitrate ties the limits to the nominal";
}

// ---- MP3

// The enabling rules of the MP3 dialog, from the states of its boxes.
void ExpectLameEnabling(TLameSettingForm* f) {
  const bool vbr = f->rbVBR->GetChecked();
  const bool filters = !f->chkDisableAllFilters->GetChecked();
  const bool ath = !f->chkDisableATH->GetChecked();
  const std::pair<TControl*, bool> rules[] = {
      {f->cbSamplerate, f->rbSpecify->GetChecked()},
      {f->cbChannelMode, f->rbChannelSpecify->GetChecked()},
      {f->cbCBRValue, f->rbCBR->GetChecked()},
      {f->chkFreeFormatBitstream, f->rbCBR->GetChecked()},
      {f->cbABRValue, f->rbABR->GetChecked()},
      {f->chkMinVBR, vbr},
      {f->chkMaxVBR, vbr},
      {f->rgVBRMethod, vbr},
      {f->cbVBRQualityLevel, vbr},
      {f->chkEnforceMinimumBitrate, vbr},
      {f->chkWriteVBRInfoTag, vbr},
      {f->cbVBRMinValue, vbr && f->chkMinVBR->GetChecked()},
      {f->cbVBRMaxValue, vbr && f->chkMaxVBR->GetChecked()},
      {f->chkLowpassFilter, filters},
      {f->chkHighpassFilter, filters},
      {f->edtLowpassFilterValue, filters && f->chkLowpassFilter->GetChecked()},
      {f->edtHighpassFilterValue, filters && f->chkHighpassFilter->GetChecked()},
      {f->chkOnlyUseATH, ath},
      {f->chkLowerTheATH, ath},
      {f->edtLowerATHValue, ath && f->chkLowerTheATH->GetChecked()},
  };
  for (const auto& [control, enabled] : rules) EXPECT_EQ(enabled, control->Enabled()) << control->Name().c_str();
}

TEST_F(CodecSettings, LameEnablingRulesHoldAfterEachClick) {
  auto* mp3 = Show<TLameSettingForm>("mp3");
  ASSERT_NE(nullptr, mp3);
  {
    SCOPED_TRACE("as opened");
    ExpectLameEnabling(mp3);
  }
  const std::pair<const char*, TControl*> clicks[] = {
      {"VBR", mp3->rbVBR},
      {"min", mp3->chkMinVBR},
      {"max", mp3->chkMaxVBR},
      {"ABR", mp3->rbABR},
      {"VBR again keeps the limits", mp3->rbVBR},
      {"min off", mp3->chkMinVBR},
      {"CBR", mp3->rbCBR},
      {"specify rate", mp3->rbSpecify},
      {"specify channels", mp3->rbChannelSpecify},
      {"automatic rate", mp3->rbAutomatic},
      {"high-pass", mp3->chkHighpassFilter},
      {"low-pass off", mp3->chkLowpassFilter},
      {"no filters", mp3->chkDisableAllFilters},
      {"filters again", mp3->chkDisableAllFilters},
      {"lower ATH", mp3->chkLowerTheATH},
      {"no ATH", mp3->chkDisableATH},
      {"ATH again", mp3->chkDisableATH},
      {"auto channels", mp3->rbChannelAutoSelect},
  };
  for (const auto& [name, control] : clicks) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(control->Enabled());
    ClickBox(control);
    ExpectLameEnabling(mp3);
  }
}

TEST_F(CodecSettings, LameModeDecidesTheLeadingPairs) {
  struct TCase {
    const char* Name;
    std::function<void(TLameSettingForm*)> Fill;
    TPairs Mode;
  };
  const TCase cases[] = {
      {"VBR without limits", [](TLameSettingForm* f) { ClickBox(f->rbVBR); },
       {{0, 2}, {11, 1}, {12, 0}, {13, 0}, {14, 0}}},
      {"VBR with both limits, old method, level 4, flags",
       [](TLameSettingForm* f) {
         ClickBox(f->rbVBR);
         ClickBox(f->chkMinVBR);
         ClickBox(f->chkMaxVBR);
         Choose(f->cbVBRMinValue, "6");
         Choose(f->cbVBRMaxValue, "25");
         Choose(f->cbVBRQualityLevel, "4");
         ClickBox(f->rgVBRMethod->GetButton(0));
         ClickBox(f->chkEnforceMinimumBitrate);
         ClickBox(f->chkWriteVBRInfoTag);
       },
       {{0, 2}, {4, 64}, {5, 256}, {11, 0}, {12, 4}, {13, 1}, {14, 1}}},
      {"ABR", [](TLameSettingForm* f) {
         ClickBox(f->rbABR);
         Choose(f->cbABRValue, "16");
       },
       {{0, 1}, {2, 160}}},
      {"CBR 320 free format", [](TLameSettingForm* f) {
         Choose(f->cbCBRValue, "320");
         ClickBox(f->chkFreeFormatBitstream);
       },
       {{0, 0}, {1, 320}, {10, 1}}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    auto* mp3 = Show<TLameSettingForm>("mp3");
    ASSERT_NE(nullptr, mp3);
    c.Fill(mp3);
    EXPECT_EQ(Joined(c.Mode, Joined({{6, -1}, {7, 2}, {8, -1}}, LameFlagPairs())), WrittenPairs(mp3));
  }
}

TEST_F(CodecSettings, LameSampleRateChannelsQualityAndFlagsReachThePairs) {
  auto* mp3 = Show<TLameSettingForm>("mp3");
  ASSERT_NE(nullptr, mp3);
  ClickBox(mp3->rbSpecify);
  Choose(mp3->cbSamplerate, "MPEG-1: 3");
  ClickBox(mp3->rbChannelSpecify);
  Choose(mp3->cbChannelMode, "F");
  Choose(mp3->cbAlgorithmQuality, "Q7");
  for (TFrCheckBox* box : {mp3->chkWaveHeader, mp3->chkOriginal, mp3->chkCopyright, mp3->chkCRCErrorProt,
                           mp3->chkStrictISOBitstream, mp3->chkDisableBitReservoir, mp3->chkPrivate,
                           mp3->chkHighpassFilter, mp3->chkOnlyUseATH, mp3->chkLowerTheATH,
                           mp3->chkDisableTemporalMaskingEffect, mp3->chkDisableShortBlocks}) {
    ClickBox(box);
  }
  mp3->edtHighpassFilterValue->SetFocus();
  PressKey(VK_UP);
  mp3->edtLowerATHValue->SetText("12.75");
  ClickBox(mp3->chkLowpassFilter);
  ClickBox(mp3->chkDisableATH);
  ASSERT_FALSE(mp3->edtLowpassFilterValue->Enabled());
  ASSERT_FALSE(mp3->edtLowerATHValue->Enabled());
  const TPairs expected = {{0, 0},     {1, 128}, {10, 0}, {6, 2},  {7, 7},  {8, 32000}, {40, 1},   {16, 0},
                           {15, 1},    {17, 1},  {19, 1}, {18, 1}, {21, 1}, {28, 0},    {22, 0},   {23, 19500},
                           {25, 1},    {26, 1300}, {29, 1}, {30, 1}, {31, 1}, {32, 12}, {33, 1},   {34, 1}};
  EXPECT_EQ(expected, WrittenPairs(mp3)) << "disabled value edits still give their numbers, cut to whole ones";
}

TEST_F(CodecSettings, LameSampleRateChoiceRefillsTheFourBitrateLists) {
  auto* mp3 = Show<TLameSettingForm>("mp3");
  ASSERT_NE(nullptr, mp3);
  const std::vector<std::string> resource = {"32", "40", "48", "56", "64", "80", "96", "112",
                                             "128", "144", "160", "192", "224", "256", "320"};
  EXPECT_EQ(resource, Items(mp3->cbCBRValue)) << "the resource's entries until a rate is chosen";
  const std::vector<std::string> mpeg2 = {"8", "16", "24", "32", "40", "48", "56", "64", "80", "96", "112", "128", "144", "160"};
  const std::vector<std::string> mpeg1 = {"32", "40", "48", "56", "64", "80", "96", "112", "128", "160", "192", "224", "256", "320"};
  ClickBox(mp3->rbSpecify);
  Choose(mp3->cbSamplerate, "MPEG-2: 2");
  ASSERT_EQ("MPEG-2: 22050 Hz", Selected(mp3->cbSamplerate));
  for (TFrComboBox* list : {mp3->cbCBRValue, mp3->cbABRValue, mp3->cbVBRMinValue, mp3->cbVBRMaxValue}) {
    EXPECT_EQ(mpeg2, Items(list)) << list->Name().c_str();
  }
  EXPECT_EQ("64", Selected(mp3->cbCBRValue));
  EXPECT_EQ("64", Selected(mp3->cbABRValue));
  EXPECT_EQ("8", Selected(mp3->cbVBRMinValue));
  EXPECT_EQ("160", Selected(mp3->cbVBRMaxValue));
  Choose(mp3->cbCBRValue, "11");
  ClickBox(mp3->rbChannelSpecify);
  Choose(mp3->cbChannelMode, "M");
  EXPECT_EQ("64", Selected(mp3->cbCBRValue)) << "a click on the channel list resets the bitrates too";
  const TPairs head = WrittenPairs(mp3);
  EXPECT_EQ((TPairs{{0, 0}, {1, 64}, {10, 0}, {6, 3}, {7, 2}, {8, 22050}}), TPairs(head.begin(), head.begin() + 6));
  Choose(mp3->cbSamplerate, "MPEG-2.5: 8");
  EXPECT_EQ(mpeg2, Items(mp3->cbABRValue));
  Choose(mp3->cbSamplerate, "MPEG-1: 4");
  EXPECT_EQ(mpeg1, Items(mp3->cbVBRMaxValue));
  EXPECT_EQ("128", Selected(mp3->cbCBRValue));
  EXPECT_EQ("320", Selected(mp3->cbVBRMaxValue));
}

// Lists left without an entry (only code can do that) give the resource's choice.
TEST_F(CodecSettings, LameListsWithoutAChoiceGiveTheirResourceDefaults) {
  std::unique_ptr<TSettingBaseForm> dialog(CreatePresetForExtension("mp3")->CreateSettingsDialog());
  auto* mp3 = static_cast<TLameSettingForm*>(dialog.get());
  mp3->rbSpecify->SetChecked(true);
  mp3->rbChannelSpecify->SetChecked(true);
  for (TFrComboBox* list : {mp3->cbCBRValue, mp3->cbSamplerate, mp3->cbAlgorithmQuality, mp3->cbChannelMode}) {
    list->SetItemIndex(-1);
  }
  const TPairs pairs = WrittenPairs(mp3);
  EXPECT_EQ((TPairs{{0, 0}, {1, 128}, {10, 0}, {6, 0}, {7, 2}, {8, 44100}}), TPairs(pairs.begin(), pairs.begin() + 6));
}

// ---- the output settings dialog's "Custom"

// The output settings dialog over a resource holder with the shipped profiles, with the
// codec dialogs registered; its settings file is the case's own.
class CodecSettingsCustom : public CodecSettings {
 protected:
  static void TearDownTestSuite() { holder_.reset(); }

  void SetUp() override {
    CodecSettings::SetUp();
    UseProfileHolder(holder_);
    EnvLoader.ConfigFile = "CodecSettingsTest.ini";
    EnvLoader.LastVideoProfileFileName = "CodecSettingsTest.pf";
    for (OutputFormatEntry& entry : EnvLoader.FormatEntries) entry.Show = true;
    DeleteFileA(SettingsFile().c_str());
  }
  void TearDown() override {
    output_.reset();
    DeleteFileA(SettingsFile().c_str());
    CodecSettings::TearDown();
  }

  static AnsiString SettingsFile() { return ExecutableFolder() + EnvLoader.ConfigFile; }

  // The output settings dialog opened on the category `code`.
  TOutputSettingsForm* Output(int code) {
    std::ofstream(SettingsFile().c_str(), std::ios::binary) << "[LastSettings]\r\nLastFormat=" << code << "\r\n";
    output_.reset(NewForm<TOutputSettingsForm>(Application));
    return output_.get();
  }

  enum TClose { ByOk, ByCancel, ByEsc };
  // "Custom" pressed; the codec dialog of class F that it shows modally is filled by
  // `fill` and closed by a click on "OK" or "Cancel", or by Esc.
  template <class F>
  static void RunCustom(TOutputSettingsForm* output, std::function<void(F*)> fill, TClose close) {
    auto watch = OnNextModal<F>([&](F* dialog) {
      SetForegroundWindow(dialog->Handle());
      ServeUntil([&] { return dialog->Visible(); });
      fill(dialog);
      if (close == ByEsc) {
        PressKey(VK_ESCAPE);
        return;
      }
      TButton* button = close == ByOk ? dialog->btnOK : dialog->btnCancel;
      Click(button, button->Width() / 2, button->Height() / 2);
    });
    output->btnCustom->SetDown(!output->btnCustom->Down());
    output->btnCustom->ButtonClick();
  }

  static std::unique_ptr<TResourceForm> holder_;
  std::unique_ptr<TOutputSettingsForm> output_;
};

std::unique_ptr<TResourceForm> CodecSettingsCustom::holder_;

TEST_F(CodecSettingsCustom, CustomIsEnabledForExactlyTheSixKindsWithADialog) {
  TOutputSettingsForm* output = Output(8);
  const std::pair<int, bool> cases[] = {{8, true},  {9, false}, {10, true}, {11, false}, {12, true},
                                        {13, true}, {14, true}, {15, true}, {16, false}};
  for (const auto& [code, enabled] : cases) {
    output->CategoryRadio(code)->SetChecked(true);
    EXPECT_EQ(enabled, output->btnCustom->Enabled()) << code;
  }
}

void FillMonoCbr192(TLameSettingForm* mp3) {
  ClickBox(mp3->rbChannelSpecify);
  Choose(mp3->cbChannelMode, "Mo");
  Choose(mp3->cbCBRValue, "19");
}

TEST_F(CodecSettingsCustom, OkHandsTheDialogsPairsToTheSchemeAndCancelTheFirstPresets) {
  TOutputSettingsForm* output = Output(8);
  output->cbProfiles->SetItemIndex(5);
  RunCustom<TLameSettingForm>(output, FillMonoCbr192, ByOk);
  EXPECT_EQ("Custom...", std::string(output->cbProfiles->Items()->Strings(output->cbProfiles->ItemIndex()).c_str()));
  const EncoderParamBlock& custom = output->GetSelectedAudioScheme()->Params;
  EXPECT_EQ(24, custom.count);
  EXPECT_EQ(Joined({{0, 0}, {1, 192}, {10, 0}, {6, 3}, {7, 2}, {8, -1}}, LameFlagPairs()), Pairs(custom, custom.count));

  LamePreset mp3;
  EncoderParamBlock first{};
  mp3.GetPresetParams(0, first);
  for (TClose close : {ByCancel, ByEsc}) {
    SCOPED_TRACE(close == ByEsc ? "Esc" : "Cancel");
    output->cbProfiles->SetItemIndex(5);
    RunCustom<TLameSettingForm>(output, FillMonoCbr192, close);
    EXPECT_EQ(0, output->cbProfiles->ItemIndex());
    const EncoderParamBlock& cancelled = output->GetSelectedAudioScheme()->Params;
    EXPECT_EQ(first.count, cancelled.count);
    EXPECT_EQ(Pairs(first, first.count), Pairs(cancelled, cancelled.count));
  }
}

// ---- jobs with the schemes the dialogs make

// Converts each row's source with the scheme that "Custom" made into
// bin\codec-dialog-output\<row>.<extension>; check_codec_dialog_output.py reads the files.
TEST_F(CodecSettingsCustom, JobsConvertWithTheSchemesTheDialogsMake) {
  struct TRow {
    const char* Name;
    int Category;
    const char* Source;
    std::function<void(TOutputSettingsForm*)> Custom;
  };
  const TRow rows[] = {
      {"mp3_cbr192_mono", 8, "noise_48000_stereo.wav",
       [](TOutputSettingsForm* o) { RunCustom<TLameSettingForm>(o, FillMonoCbr192, ByOk); }},
      {"wav_alaw_22050_mono", 10, "bars_h264_aac.mp4",
       [](TOutputSettingsForm* o) {
         RunCustom<TWaveSettingForm>(
             o,
             [](TWaveSettingForm* wav) {
               Choose(wav->cbCompression, "A");
               Choose(wav->cbSamplerate, "2");
               Choose(wav->cbChannelMode, "M");
             },
             ByOk);
       }},
      {"ogg_abr160", 12, "noise_48000_stereo.wav",
       [](TOutputSettingsForm* o) {
         RunCustom<TOggSettingForm>(
             o,
             [](TOggSettingForm* ogg) {
               ClickBox(ogg->rbABR);
               Choose(ogg->cbNominalBitrate, "16");
             },
             ByOk);
       }},
      {"aac_ltp", 13, "bars_h264_aac.mp4",
       [](TOutputSettingsForm* o) {
         RunCustom<TAACSettingForm>(o, [](TAACSettingForm* aac) { Choose(aac->cbAACObjectType, "LT"); }, ByOk);
       }},
  };
  const AnsiString folder = ExecutableFolder() + "codec-dialog-output\\";
  CreateDirectoryA(folder.c_str(), nullptr);
  for (const TRow& row : rows) {
    SCOPED_TRACE(row.Name);
    TOutputSettingsForm* output = Output(row.Category);
    row.Custom(output);
    ASSERT_EQ("Custom...", std::string(output->cbProfiles->Items()->Strings(output->cbProfiles->ItemIndex()).c_str()));
    const TAudioEncoderScheme* scheme = output->GetSelectedAudioScheme();
    ASSERT_NE(nullptr, scheme);
    const std::string path = std::string(folder.c_str()) + row.Name + "." + scheme->Extension.c_str();
    DeleteFileA(path.c_str());
    TConvertJob job(conversiontest::MediaPath(row.Source).c_str());
    job.Probed = job.Probe();
    job.SetAudioScheme(scheme);
    job.GivenPath = path.c_str();
    job.State = jsConverting;
    job.Convert();
    EXPECT_EQ(jsCompleted, job.State);
    EXPECT_TRUE(FileExists(path.c_str()));
  }
}

}  // namespace
