// The image combo box and the most-recently-used combo box: the item collection mirrored
// in Items, the list and face painters with images, indents and selected images, and
// the MRU insertion.
#include <gtest/gtest.h>

#include "ComboBoxFixtures.h"
#include "classlib/graphics/ImageList.h"
#include "window_support.h"

using namespace combotest;

namespace {

// Three 16 x 16 images, each one solid colour.
const TColor kImageColours[] = {static_cast<TColor>(0x0000C8), static_cast<TColor>(0x00C800),
                                static_cast<TColor>(0xC80000)};

class ComboBoxEx : public ComboBoxTest {
 protected:
  void SetUp() override {
    ComboBoxTest::SetUp();
    images = std::make_unique<TCustomImageList>(nullptr);
    images->SetSize(16, 16);
    for (TColor colour : kImageColours) {
      TBitmap picture;
      picture.SetPixelFormat(pf24bit);
      picture.SetSize(16, 16);
      picture.Canvas()->Brush()->SetColor(colour);
      picture.Canvas()->FillRect(Rect(0, 0, 16, 16));
      images->Add(&picture, nullptr);
    }
    box = std::make_unique<TspSkinComboBoxEx>(nullptr);
    box->SetParent(form);
    box->SetBounds(10, 40, 200, 20);
    box->SetImages(images.get());
  }
  void TearDown() override {
    box.reset();
    images.reset();
    ComboBoxTest::TearDown();
  }

  TspComboExItem* Add(const char* caption, int image) {
    TspComboExItem* item = box->ItemsEx()->Add();
    item->SetCaption(caption);
    item->SetImageIndex(image);
    return item;
  }

  // The first column of a 100 x 20 item picture painted by `paint` that shows image colour
  // `image`, or -1.
  template <class Paint>
  int ImageColumn(Paint paint, int index, int image) {
    TBitmap picture;
    picture.SetPixelFormat(pf24bit);
    picture.SetSize(100, 20);
    picture.Canvas()->Brush()->SetColor(clWhite);
    picture.Canvas()->FillRect(Rect(0, 0, 100, 20));
    (box.get()->*paint)(picture.Canvas(), index, 100, 20, Rect(0, 0, 100, 20), TOwnerDrawState{});
    for (int x = 0; x < 100; ++x)
      if (picture.Canvas()->Pixels(x, 10) == kImageColours[image]) return x;
    return -1;
  }
  int ListImage(int index, int image) { return ImageColumn(&TspSkinComboBoxEx::DrawItem, index, image); }
  int FaceImage(int index, int image) { return ImageColumn(&TspSkinComboBoxEx::ComboDrawItem, index, image); }

  std::unique_ptr<TCustomImageList> images;
  std::unique_ptr<TspSkinComboBoxEx> box;
};

}  // namespace

TEST_F(ComboBoxEx, AddedItemsAreMirroredInItems) {
  Add("first", 0);
  Add("second", 1);
  Add("third", 2);
  ASSERT_EQ(3, box->Items()->Count());
  EXPECT_EQ("second", box->Items()->Strings(1));
  box->ItemsEx()->GetItem(1)->SetCaption("renamed");
  EXPECT_EQ("renamed", box->Items()->Strings(1));
  box->ItemsEx()->Insert(0)->SetCaption("zero");
  EXPECT_EQ("zero", box->Items()->Strings(0));
  EXPECT_EQ("first", box->Items()->Strings(1));
  box->ItemsEx()->Delete(1);
  EXPECT_EQ("renamed", box->Items()->Strings(1));
  EXPECT_EQ(3, box->Items()->Count());
  box->SetItemIndex(1);
  EXPECT_EQ("renamed", box->Text());
}

TEST_F(ComboBoxEx, MovingAnItemReordersTheStringsAlike) {
  Add("a", 0);
  Add("b", 1);
  Add("c", 2);
  box->ItemsEx()->GetItem(0)->SetIndex(2);
  EXPECT_EQ("b", box->Items()->Strings(0));
  EXPECT_EQ("c", box->Items()->Strings(1));
  EXPECT_EQ("a", box->Items()->Strings(2));
  EXPECT_EQ("a", box->ItemsEx()->GetItem(2)->Caption());
}

TEST_F(ComboBoxEx, TheListIndentsByHalfAnImagePerStepAndTheFaceNever) {
  Add("plain", 0);
  Add("indented", 1)->SetIndent(2);
  const int plain = ListImage(0, 0);
  ASSERT_NE(-1, plain);
  EXPECT_EQ(plain + 16, ListImage(1, 1));
  EXPECT_EQ(plain + 2, FaceImage(1, 1));  // the face moves 2 pixels in, never indents
}

TEST_F(ComboBoxEx, WithoutImagesAnIndentStepIsTenPixels) {
  box->SetImages(nullptr);
  Add("indented", -1)->SetIndent(3);
  TBitmap picture;
  picture.SetPixelFormat(pf24bit);
  picture.SetSize(100, 20);
  picture.Canvas()->Brush()->SetColor(clWhite);
  picture.Canvas()->FillRect(Rect(0, 0, 100, 20));
  picture.Canvas()->Font()->SetColor(clBlack);
  box->DrawItem(picture.Canvas(), 0, 100, 20, Rect(0, 0, 100, 20), TOwnerDrawState{});
  int first = -1;
  for (int x = 0; x < 100 && first == -1; ++x)
    for (int y = 0; y < 20; ++y)
      if (picture.Canvas()->Pixels(x, y) != clWhite) {
        first = x;
        break;
      }
  EXPECT_GE(first, 30);
  EXPECT_LT(first, 34);
}

TEST_F(ComboBoxEx, TheSelectedImageShowsOnTheFaceAlwaysAndInTheListOnlyForTheSavedItem) {
  Add("one", 0)->SetSelectedImageIndex(2);
  Add("two", 1);
  EXPECT_EQ(-1, FaceImage(0, 0));
  EXPECT_NE(-1, FaceImage(0, 2));
  EXPECT_NE(-1, ListImage(0, 0));  // not the saved item
  box->SetItemIndex(0);
  EXPECT_NE(-1, ListImage(0, 2));
  EXPECT_EQ(-1, ListImage(0, 0));
  EXPECT_NE(-1, FaceImage(1, 1));  // no selected image: the normal one
}

TEST_F(ComboBoxEx, StringsWithoutACollectionItemPaintAsTextOnly) {
  Add("one", 0);
  box->Items()->Add("loose");
  EXPECT_EQ(-1, ListImage(1, 0));
  EXPECT_EQ(-1, FaceImage(1, 0));
}

TEST_F(ComboBoxEx, ClearEmptiesListAndFaceAndLeavesTheDataAlone) {
  int data = 42;
  Add("one", 0)->SetData(&data);
  Add("two", 1)->SetData(&data);
  box->SetItemIndex(1);
  box->ItemsEx()->Clear();
  EXPECT_EQ(0, box->ItemsEx()->Count());
  EXPECT_EQ(0, box->Items()->Count());
  EXPECT_EQ(-1, box->ItemIndex());
  EXPECT_EQ(42, data);
  box->DropDown();
  EXPECT_FALSE(box->IsPopupVisible());
}

TEST_F(ComboBoxEx, AssignCopiesCaptionsAndImagesButNotData) {
  int data = 1;
  TspComboExItem* from = Add("from", 1);
  from->SetSelectedImageIndex(2);
  from->SetIndent(3);
  from->SetData(&data);
  TspComboExItem* to = Add("to", 0);
  to->Assign(from);
  EXPECT_EQ("from", to->Caption());
  EXPECT_EQ(1, to->ImageIndex());
  EXPECT_EQ(2, to->SelectedImageIndex());
  EXPECT_EQ(3, to->Indent());
  EXPECT_EQ(nullptr, to->Data());
  EXPECT_EQ("to", box->Items()->Strings(1));  // no mirroring
}

TEST(MRUComboBox, AddMRUItemPutsTheStringAtTheTopWithoutDuplicates) {
  struct Case {
    std::vector<const char*> before;
    const char* added;
    std::vector<const char*> after;
  };
  const Case cases[] = {{{}, "a", {"a"}},
                        {{"a", "b"}, "c", {"c", "a", "b"}},
                        {{"a", "b", "c"}, "c", {"c", "a", "b"}},
                        {{"a", "b"}, "a", {"a", "b"}},
                        {{"a", "b"}, "", {"a", "b"}}};
  for (const Case& c : cases) {
    TspSkinMRUComboBox box(nullptr);
    for (const char* s : c.before) box.Items()->Add(s);
    box.AddMRUItem(c.added);
    ASSERT_EQ(static_cast<int>(c.after.size()), box.Items()->Count()) << c.added;
    for (size_t i = 0; i < c.after.size(); ++i)
      EXPECT_EQ(AnsiString(c.after[i]), box.Items()->Strings(static_cast<int>(i))) << c.added;
  }
}
