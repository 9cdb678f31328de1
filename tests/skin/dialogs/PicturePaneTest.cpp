// The picture dialogs' pane: a picture at its own size scrolls, stretched it fits the
// pane; no file or an unreadable one (which raises) empties the image.
#include <memory>
#include <string>

#include "DialogsFixture.h"
#include "classlib/graphics/Bitmap.h"
#include "classlib/stdctrls/Image.h"
#include "skin/controls/Skinctrls_Panel.h"
#include "skin/controls/Skinctrls_ScrollBar.h"
#include "skin/controls/Skinctrls_ScrollBox.h"
#include "skin/controls/Skinctrls_SpeedButton.h"
#include "skin/shell/Spskindialogs_PicturePane.h"
#include "window_support.h"

using namespace dialogtest;

namespace {

class PicturePane : public testing::Test {
 protected:
  void SetUp() override {
    window_.reset(testsupport::ShowTestForm(550, 290));
    bar_ = new TspSkinPanel(window_.get());
    bar_->SetParent(window_.get());
    bar_->SetAlign(alTop);
    bar_->SetHeight(25);
    folder_ = CaseFolder();
    picture_ = folder_ + "\\large.bmp";
    TBitmap bitmap;
    bitmap.SetSize(400, 300);
    bitmap.Canvas()->Brush()->SetColor(clRed);
    bitmap.Canvas()->FillRect(TRect{0, 0, 400, 300});
    bitmap.SaveToFile(picture_.c_str());
  }
  std::unique_ptr<TForm> window_;
  std::string folder_;
  TspSkinPanel* bar_ = nullptr;
  std::string picture_;
};

TEST_F(PicturePane, ALargePictureScrollsAtItsSizeAndFitsThePaneStretched) {
  TspPicturePane pane(window_.get());
  pane.AddStretchButton(bar_, nullptr, false);
  EXPECT_EQ("Stretch Picture", pane.StretchButton()->Hint().str());
  EXPECT_EQ(16, pane.StretchButton()->Glyph()->Width());
  pane.ShowPicture(picture_.c_str());
  testsupport::ServeApplication(50);
  EXPECT_EQ(400, pane.Image()->Width());
  EXPECT_EQ(300, pane.Image()->Height());
  EXPECT_TRUE(pane.VScrollBar()->Visible());
  testsupport::Click(pane.StretchButton(), 13, 12);
  testsupport::ServeApplication(50);
  EXPECT_TRUE(pane.StretchButton()->Down());
  EXPECT_TRUE(pane.Image()->Stretch());
  EXPECT_EQ(pane.ScrollBox()->ClientWidth(), pane.Image()->Width());
  EXPECT_EQ(pane.ScrollBox()->ClientHeight(), pane.Image()->Height());
  testsupport::Click(pane.StretchButton(), 13, 12);
  testsupport::ServeApplication(50);
  EXPECT_FALSE(pane.StretchButton()->Down());
  EXPECT_EQ(400, pane.Image()->Width());
}

TEST_F(PicturePane, NoFileOrAnUnreadableOneEmptiesTheImageAndOnlyTheUnreadableOneRaises) {
  TspPicturePane pane(window_.get());
  pane.AddStretchButton(bar_, nullptr, false);
  const std::string damaged = folder_ + "\\damaged.bmp";
  MakeFile(damaged, "BM not a picture");
  struct TCase {
    std::string file;
    bool raises;
  };
  for (const TCase& c : {TCase{damaged, true}, TCase{"", false}}) {
    pane.ShowPicture(picture_.c_str());
    ASSERT_EQ(400, pane.Image()->Width());
    if (c.raises) {
      EXPECT_ANY_THROW(pane.ShowPicture(c.file.c_str())) << c.file;
    } else {
      EXPECT_NO_THROW(pane.ShowPicture(c.file.c_str())) << c.file;
    }
    EXPECT_EQ(0, pane.Image()->Width()) << c.file;
    EXPECT_EQ(0, pane.Image()->Height()) << c.file;
    EXPECT_FALSE(pane.VScrollBar()->Visible()) << c.file;
  }
}

}  // namespace
