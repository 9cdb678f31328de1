// The open-skin dialog's preview pane: the sample form follows the file and the filter
// item, and its frame is drawn as the active form's while another control has the focus.
#include <memory>
#include <string>

#include "DialogsFixture.h"
#include "TestSkin.h"
#include "classlib/runtime/FileUtils.h"
#include "classlib/windowing/Forms.h"
#include "skin/controls/Skinctrls_Button.h"
#include "skin/controls/Skinctrls_Panel.h"
#include "skin/controls/Skinctrls_SkinEdit.h"
#include "skin/data/Skindata_Stored.h"
#include "skin/form/Formskinner.h"
#include "skin/shell/Spskindialogs_SkinPreview.h"
#include "window_support.h"

using namespace dialogtest;

namespace {

class SkinPreview : public testing::Test {
 protected:
  void SetUp() override {
    window_.reset(testsupport::ShowTestForm(500, 300));
    ini_ = skintest::WriteTestSkin("dialogs-preview-skin");
    folder_ = CaseFolder();
    skn_ = folder_ + "\\test.skn";
    TspCompressedStoredSkin store(nullptr);
    store.LoadFromIniFile(ini_.c_str());
    store.SaveToCompressFile(skn_.c_str());
  }
  std::unique_ptr<TForm> window_;
  std::string folder_;
  std::string ini_, skn_;
};

TEST_F(SkinPreview, TheSampleFollowsTheFileAndTheFilterItem) {
  TspSkinPreview preview(window_.get(), nullptr);
  EXPECT_EQ(alRight, preview.Pane()->Align());
  EXPECT_EQ(230, preview.Pane()->Width());
  EXPECT_EQ(TRect(5, 5, 225, 175), preview.PreviewForm()->BoundsRect());
  EXPECT_EQ("Preview", preview.PreviewForm()->Caption().str());
  EXPECT_EQ("Button", preview.PreviewButton()->Caption().str());
  EXPECT_FALSE(preview.PreviewForm()->Enabled());
  struct TCase {
    std::string file;
    int filterItem;
    bool shown;
  };
  const TCase cases[] = {
      {skn_, 3, false},  // another filter item loads nothing
      {skn_, 1, true},   // compressed under the first item
      {"", 1, false},    // a folder or no selection hides the sample
      {ini_, 2, true},   // a description under the second item
      {skn_, 3, true},   // another item keeps the skin last shown
  };
  for (const TCase& c : cases) {
    preview.Preview(c.file.c_str(), c.filterItem, 1, 2);
    EXPECT_EQ(c.shown, preview.PreviewForm()->Visible()) << c.file << " " << c.filterItem;
  }
  EXPECT_FALSE(preview.PreviewSkinData()->Empty);
}

TEST_F(SkinPreview, ARejectedOrUnreadableFileKeepsTheSkinLastShown) {
  TspSkinPreview preview(window_.get(), nullptr);
  preview.Preview(ini_.c_str(), 2, 1, 2);
  struct TCase {
    const char* name;
    std::string content;
    bool raises;
  };
  // A compressed skin starts with its version (at most 3) and the length of its data.
  const std::string truncated("\x01\0\0\0\xff\xff\0\0", 8);
  for (const TCase& c : {TCase{"other.skn", "not a skin", false}, TCase{"short.skn", truncated, true}}) {
    const std::string file = folder_ + "\\" + c.name;
    MakeFile(file, c.content);
    if (c.raises) {
      EXPECT_ANY_THROW(preview.Preview(file.c_str(), 1, 1, 2)) << c.name;
    } else {
      EXPECT_NO_THROW(preview.Preview(file.c_str(), 1, 1, 2)) << c.name;
    }
    EXPECT_TRUE(preview.PreviewForm()->Visible()) << c.name;
    EXPECT_FALSE(preview.PreviewSkinData()->Empty) << c.name;
  }
}

TEST_F(SkinPreview, TextsComeFromTheControlsStringTable) {
  TTableSkin strings({"MSG_PREVIEWSKIN=Sample"});
  TspSkinPreview preview(window_.get(), strings.skin.get());
  EXPECT_EQ("Sample", preview.PreviewForm()->Caption().str());
  EXPECT_EQ("", preview.PreviewButton()->Caption().str());
  EXPECT_EQ(strings.table.get(), preview.PreviewSkinData()->ResourceStrData());
}

TEST_F(SkinPreview, TheSampleFrameLooksActiveWhileAnotherControlHasTheFocus) {
  TspSkinPreview preview(window_.get(), nullptr);
  auto* edit = new TspSkinEdit(window_.get());
  edit->SetParent(window_.get());
  edit->SetBounds(5, 250, 100, 22);
  preview.Preview(skn_.c_str(), 1, 1, 2);
  edit->SetFocus();
  testsupport::ServeApplication(100);
  ASSERT_TRUE(edit->Focused());
  RedrawWindow(preview.PreviewForm()->Handle(), nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
  testsupport::ServeApplication(50);
  const std::unique_ptr<TBitmap> frame = testsupport::CaptureWindow(preview.PreviewForm()->Handle(), TRect{0, 0, 20, 20});
  EXPECT_EQ(static_cast<COLORREF>(skintest::PictureColour(skintest::piForm, 9, 9)),
            static_cast<COLORREF>(frame->Canvas()->Pixels(9, 9)));
  preview.PreviewSkinner()->AlwaysActive = false;
  RedrawWindow(preview.PreviewForm()->Handle(), nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
  testsupport::ServeApplication(50);
  const std::unique_ptr<TBitmap> inactive =
      testsupport::CaptureWindow(preview.PreviewForm()->Handle(), TRect{0, 0, 20, 20});
  EXPECT_NE(static_cast<COLORREF>(skintest::PictureColour(skintest::piForm, 9, 9)),
            static_cast<COLORREF>(inactive->Canvas()->Pixels(9, 9)));
}

}  // namespace
