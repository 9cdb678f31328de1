// The picture dialogs: a selected PNG shows in the pane, a folder empties it; the pane's
// width, the stretch state and the filter item return next time, also after Cancel; a
// remembered picture shows at once, an unreadable one leaves the pane empty.
#include <memory>
#include <string>

#include "DialogsFixture.h"
#include "classlib/graphics/Bitmap.h"
#include "classlib/stdctrls/Image.h"
#include "imaging/Pngimage.h"
#include "skin/controls/Skinctrls_Panel.h"
#include "skin/controls/Skinctrls_SkinEdit.h"
#include "skin/controls/Skinctrls_SpeedButton.h"
#include "skin/shell/Spfilectrl.h"
#include "skin/shell/Spskindialogs_PictureDlg.h"
#include "skin/shell/Spskindialogs_PicturePane.h"
#include "skin/shell/Spskinshellctrls_List.h"
#include "window_support.h"

using namespace dialogtest;
using testsupport::OnNextModal;

namespace {

constexpr COLORREF kPictureColour = RGB(200, 30, 40);

int RowOf(TspOpenDlgForm* w, const std::string& name) {
  for (int i = 0; i < w->FileList()->FolderCount(); ++i) {
    if (ExtractFileName(w->FileList()->GetFolder(i)->PathName()).str() == name) return i;
  }
  return -1;
}

class PictureDialog : public testing::Test {
 protected:
  void SetUp() override {
    base_ = CaseFolder();
    TBitmap bitmap;
    bitmap.SetSize(60, 40);
    bitmap.Canvas()->Brush()->SetColor(static_cast<TColor>(kPictureColour));
    bitmap.Canvas()->FillRect(TRect{0, 0, 60, 40});
    TPNGObject png;
    png.Assign(&bitmap);
    png.SaveToFile(In("red.png").c_str());
    MakeFolder(In("sub"));
    dialog_.SetInitialDir(base_.c_str());
    dialog_.SetFilter("PNG pictures|*.png|Bitmaps|*.bmp");
  }
  std::string In(const std::string& name) const { return base_ + "\\" + name; }
  std::string base_;
  TspSkinOpenPictureDialog dialog_{nullptr};
};

TEST_F(PictureDialog, ASelectedPictureShowsInThePaneAndAFolderEmptiesIt) {
  auto watch = OnNextModal<TspOpenPictureDlgForm>([this](TspOpenPictureDlgForm* w) {
    EXPECT_EQ(550, w->ClientWidth());
    EXPECT_EQ(290, w->ClientHeight());
    EXPECT_EQ("Open picture", w->Caption().str());
    TImage* image = w->PicturePane()->Image();
    w->FileList()->SetItemIndex(RowOf(w, "red.png"));
    testsupport::ServeApplication(100);
    EXPECT_EQ("red.png", w->FileNameEdit()->Text().str());
    EXPECT_EQ(60, image->Width());
    EXPECT_EQ(40, image->Height());
    EXPECT_EQ(kPictureColour, testsupport::ControlPixel(image, 30, 20));
    w->FileList()->SetItemIndex(RowOf(w, "sub"));
    testsupport::ServeApplication(50);
    EXPECT_EQ("", w->FileNameEdit()->Text().str());
    EXPECT_EQ(0, image->Width());
    w->SetModalResult(mrCancel);
  });
  EXPECT_FALSE(dialog_.Execute());
}

TEST_F(PictureDialog, PaneWidthStretchAndFilterReturnAfterCancel) {
  {
    auto watch = OnNextModal<TspOpenPictureDlgForm>([](TspOpenPictureDlgForm* w) {
      TspPicturePane* pane = w->PicturePane();
      EXPECT_EQ(190, pane->Pane()->Width());
      EXPECT_FALSE(pane->StretchButton()->Down());
      pane->Pane()->SetWidth(240);
      testsupport::Click(pane->StretchButton(), 13, 12);
      w->FilterBox()->SetItemIndex(1);
      testsupport::ServeApplication(50);
      w->SetModalResult(mrCancel);
    });
    EXPECT_FALSE(dialog_.Execute());
  }
  EXPECT_EQ(240, dialog_.PaneWidth());
  EXPECT_TRUE(dialog_.Stretched());
  EXPECT_EQ(2, dialog_.FilterIndex());
  auto watch = OnNextModal<TspOpenPictureDlgForm>([](TspOpenPictureDlgForm* w) {
    TspPicturePane* pane = w->PicturePane();
    EXPECT_EQ(240, pane->Pane()->Width());
    EXPECT_TRUE(pane->StretchButton()->Down());
    EXPECT_TRUE(pane->Image()->Stretch());
    EXPECT_EQ(1, w->FilterBox()->ItemIndex());
    w->SetModalResult(mrCancel);
  });
  EXPECT_FALSE(dialog_.Execute());
}

TEST_F(PictureDialog, ARememberedPictureShowsAtOnceAndAnUnreadableOneLeavesThePaneEmpty) {
  MakeFile(In("damaged.png"), "\x89PNG not a picture");
  struct TCase {
    const char* file;
    int width;
  };
  for (const TCase& c : {TCase{"red.png", 60}, TCase{"damaged.png", 0}}) {
    dialog_.SetFileName(In(c.file).c_str());
    int width = -1;
    std::string edit;
    auto watch = OnNextModal<TspOpenPictureDlgForm>([&](TspOpenPictureDlgForm* w) {
      width = w->PicturePane()->Image()->Width();
      edit = w->FileNameEdit()->Text().str();
      w->SetModalResult(mrCancel);
    });
    EXPECT_NO_THROW(EXPECT_FALSE(dialog_.Execute())) << c.file;
    EXPECT_EQ(c.width, width) << c.file;
    EXPECT_EQ(c.file, edit);
  }
}

}  // namespace
