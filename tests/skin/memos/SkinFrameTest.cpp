#include <gtest/gtest.h>

#include "MemosFixture.h"
#include "TestSkin.h"
#include "classlib/runtime/FileUtils.h"
#include "classlib/stdctrls/Frame.h"
#include "skin/controls/Skinctrls_Bases.h"
#include "skin/controls/Skinctrls_SkinEdit.h"
#include "skin/data/Skindata_SkinData.h"
#include "skin/form/Formskinner.h"
#include "skin/form/Formskinner_SkinFrame.h"

namespace memotest {
namespace {

// A control of class C that counts the skin data it is given and its re-skins.
template <class C>
class TCounting : public C {
 public:
  using C::C;
  void SetSkinData(TspSkinData* value) override {
    ++sets;
    C::SetSkinData(value);
  }
  void ChangeSkinData() override {
    ++changes;
    C::ChangeSkinData();
  }
  int sets = 0;
  int changes = 0;
};

// A windowed child counting the parent-background checks it receives.
class TBackgroundProbe : public TCustomControl {
 public:
  using TCustomControl::TCustomControl;
  void Dispatch(TMessage& message) override {
    if (message.Msg == WM_CHECKPARENTBG) ++checks;
    TCustomControl::Dispatch(message);
  }
  int checks = 0;
};

class TCountingSkinFrame : public TspSkinFrame {
 public:
  using TspSkinFrame::TspSkinFrame;
  void ChangeSkinData() override {
    ++changes;
    TspSkinFrame::ChangeSkinData();
  }
  int changes = 0;
};

// A 64 x 64 picture whose pixel (x, y) is RGB(3x, 3y, 99).
void WriteTile(const std::string& path) {
  TBitmap bitmap;
  bitmap.SetPixelFormat(pf24bit);
  bitmap.SetSize(64, 64);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) bitmap.Canvas()->SetPixels(x, y, static_cast<TColor>(RGB(3 * x, 3 * y, 99)));
  bitmap.SaveToFile(path.c_str());
}

// A skin whose form background is that tile (active picture 3), stretched or not.
std::unique_ptr<TspSkinData> TileSkin(bool stretch) {
  std::map<std::string, std::string> values = MemoLookValues();
  values["PICTURES/3"] = "tile.bmp";
  values["FORMINFO/bgpictureindex"] = "3";
  values["FORMINFO/stretcheffect"] = stretch ? "1" : "0";
  values["FORMINFO/stretchtype"] = "stfull";
  const std::string name = stretch ? "frametile1" : "frametile0";
  std::string path = skintest::WriteTestSkin(name, values);
  WriteTile(std::string(ExtractFilePath(path.c_str()).c_str()) + "tile.bmp");
  auto skin = std::make_unique<TspSkinData>(nullptr);
  skin->LoadFromFile(path.c_str());
  return skin;
}

class SkinFrameTest : public MemosTest {
 protected:
  void SetUp() override {
    MemosTest::SetUp();
    InitializeFormSkinner();
    frame_ = new TFrame(form_.get());
    frame_->SetParent(form_.get());
    frame_->SetBounds(0, 30, 300, 100);
    testsupport::ServeApplication(20);
  }
  // The frame's background erase into a bitmap pre-filled with `fill`.
  std::unique_ptr<TBitmap> Erased(TColor fill) {
    auto bitmap = FilledBitmap(300, 100, fill);
    frame_->Perform(WM_ERASEBKGND, reinterpret_cast<WPARAM>(bitmap->Canvas()->Handle()), 0);
    return bitmap;
  }
  TFrame* frame_ = nullptr;
};

TEST_F(SkinFrameTest, AnUnstretchedBackgroundIsTiledInWholeColumnsFromTheOrigin) {
  auto skin = TileSkin(false);
  auto* component = new TspSkinFrame(frame_);
  component->SetSkinData(skin.get());
  auto bitmap = Erased(clBlack);
  for (int column : {0, 64, 128, 192, 256}) {
    EXPECT_EQ(RGB(0, 15, 99), Pixel(*bitmap, column, 5)) << column;
    EXPECT_EQ(RGB(3 * 10, 15, 99), Pixel(*bitmap, column + 10, 5)) << column;
  }
  // Rows repeat as well: row 70 shows the tile's row 6.
  EXPECT_EQ(RGB(3 * 10, 3 * 6, 99), Pixel(*bitmap, 256 + 10, 70));
}

TEST_F(SkinFrameTest, WithoutDrawBackgroundTheEraseLeavesTheContextAlone) {
  auto skin = TileSkin(false);
  auto* component = new TspSkinFrame(frame_);
  component->SetSkinData(skin.get());
  component->SetDrawBackground(false);
  auto bitmap = Erased(static_cast<TColor>(RGB(1, 2, 3)));
  EXPECT_EQ(RGB(1, 2, 3), Pixel(*bitmap, 10, 10));
  EXPECT_EQ(RGB(1, 2, 3), Pixel(*bitmap, 290, 90));
}

TEST_F(SkinFrameTest, WithoutAUsableSkinTheBackgroundIsButtonFace) {
  auto empty = std::make_unique<TspSkinData>(nullptr);
  auto noClient = std::make_unique<TspSkinData>(nullptr);
  std::map<std::string, std::string> values = MemoLookValues();
  values["FORMINFO/bgpictureindex"] = "-1";
  values["FORMINFO/clientrect"] = "0,0,0,0";
  menutest::LoadMenuSkin(noClient.get(), "framenoclient", values);
  // A background picture the skin does not have draws nothing either.
  auto unknownPicture = std::make_unique<TspSkinData>(nullptr);
  values["FORMINFO/bgpictureindex"] = "9";
  menutest::LoadMenuSkin(unknownPicture.get(), "frameunknownpicture", values);
  auto* component = new TspSkinFrame(frame_);
  for (TspSkinData* skin :
       {static_cast<TspSkinData*>(nullptr), empty.get(), noClient.get(), unknownPicture.get()}) {
    component->SetSkinData(skin);
    auto bitmap = Erased(clBlack);
    EXPECT_EQ(ColorToRGB(clBtnFace), Pixel(*bitmap, 150, 50));
  }
}

TEST_F(SkinFrameTest, ResizingWithAStretchingSkinTellsEachWindowedChildOnce) {
  auto* first = new TBackgroundProbe(frame_);
  first->SetParent(frame_);
  auto* second = new TBackgroundProbe(frame_);
  second->SetParent(frame_);
  second->SetBounds(100, 0, 40, 40);
  auto* component = new TspSkinFrame(frame_);
  auto plain = TileSkin(false);
  component->SetSkinData(plain.get());
  frame_->SetWidth(280);
  EXPECT_EQ(0, first->checks);
  auto stretching = TileSkin(true);
  component->SetSkinData(stretching.get());
  frame_->SetWidth(260);
  EXPECT_EQ(1, first->checks);
  EXPECT_EQ(1, second->checks);
}

TEST_F(SkinFrameTest, OnlyAFrameOwnerIsHookedAndFreeingTheComponentUnhooksIt) {
  const TWndMethod formProc = form_->WindowProc;
  auto* onForm = new TspSkinFrame(form_.get());
  EXPECT_EQ(nullptr, onForm->Frame());
  EXPECT_TRUE(form_->WindowProc == formProc);

  const TWndMethod frameProc = frame_->WindowProc;
  auto* component = new TspSkinFrame(frame_);
  EXPECT_EQ(frame_, component->Frame());
  EXPECT_FALSE(frame_->WindowProc == frameProc);
  EXPECT_FALSE(frame_->AutoScroll());
  delete component;
  EXPECT_TRUE(frame_->WindowProc == frameProc);
}

TEST_F(SkinFrameTest, ControlsSkinDataReachesEachOwnedSkinnedControlOnce) {
  auto* memo = new TCounting<TspSkinMemo>(frame_);
  memo->SetParent(frame_);
  auto* edit = new TCounting<TspSkinEdit>(frame_);
  edit->SetParent(frame_);
  auto* control = new TCounting<TspSkinControl>(frame_);
  control->SetParent(frame_);
  auto* plain = new TEdit(frame_);
  plain->SetParent(frame_);
  auto* component = new TspSkinFrame(frame_);
  auto skin = std::make_unique<TspSkinData>(nullptr);
  menutest::LoadMenuSkin(skin.get(), "framectrls", MemoLookValues());

  component->SetCtrlsSkinData(skin.get());
  component->SetCtrlsSkinData(skin.get());
  for (IspSkinControl* c : {static_cast<IspSkinControl*>(memo), static_cast<IspSkinControl*>(edit),
                            static_cast<IspSkinControl*>(control)})
    EXPECT_EQ(skin.get(), c->SkinData());
  EXPECT_EQ(1, memo->sets);
  EXPECT_EQ(1, edit->sets);
  EXPECT_EQ(1, control->sets);

  skin.reset();
  EXPECT_EQ(nullptr, component->CtrlsSkinData());
  EXPECT_EQ(nullptr, memo->SkinData());
}

TEST_F(SkinFrameTest, AFormsSkinChangeReachesTheFramesComponentOnceAndItsControls) {
  auto skin = TileSkin(false);
  auto* skinner = new TspFormSkinner(form_.get());
  skinner->SetSkinData(skin.get());
  auto* component = new TCountingSkinFrame(frame_);
  auto* memo = new TCounting<TspSkinMemo>(frame_);
  memo->SetParent(frame_);
  memo->SetSkinData(skin.get());
  memo->changes = 0;

  skinner->UpDateSkinControls(skin.get(), form_.get());
  EXPECT_EQ(1, component->changes);
  EXPECT_EQ(1, memo->changes);
}

}  // namespace
}  // namespace memotest
