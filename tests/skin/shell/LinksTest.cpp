// A shell tree, file list and folder box on one form, linked: each follows the others
// once, and the box leads only once its drop-down list has closed.
#include <memory>
#include <string>

#include "ShellFixture.h"
#include "skin/shell/Spskinshellctrls_Combo.h"
#include "skin/shell/Spskinshellctrls_List.h"
#include "skin/shell/Spskinshellctrls_Tree.h"
#include "window_support.h"

using namespace shelltest;

namespace {

// Counts the folder box's rebuilds (one Init each).
class TTestBox : public TspSkinShellComboBox {
 public:
  using TspSkinShellComboBox::TspSkinShellComboBox;
  void Init() override {
    ++builds;
    TspSkinShellComboBox::Init();
  }
  int builds = 0;
};

class TFollowers : public TObject {
 public:
  void TreeChanged(TObject*, TTreeNode*) { ++tree; }
  void ListMoved(TObject*) { ++list; }
  int tree = 0;
  int list = 0;
};

TTreeNode* ChildNamed(TTreeNode* node, const std::string& name) {
  for (TTreeNode* child = node->GetFirstChild(); child != nullptr; child = child->GetNextSibling()) {
    if (name == child->Text().c_str()) return child;
  }
  return nullptr;
}

// The fixture: "<case>\a\b" and "<case>\c", a tree, a list and a box rooted there and
// linked to each other.
class Links : public testing::Test {
 protected:
  void SetUp() override {
    base_ = CaseFolder();
    for (const char* folder : {"\\a", "\\a\\b", "\\c"}) MakeFolder(base_ + folder);
    form_.reset(testsupport::ShowTestForm(600, 400));
    tree_ = Place(new TspSkinDirTreeView(form_.get()), 0, 40, 200, 300);
    list_ = Place(new TspSkinFileListView(form_.get()), 210, 40, 380, 300);
    box_ = Place(new TTestBox(form_.get()), 10, 10, 300, 22);
    tree_->SetRoot(base_.c_str());
    tree_->SetListView(list_);
    tree_->SetComboBox(box_);
    list_->SetComboBox(box_);
    testsupport::ServeApplication(20);
    tree_->OnChange = TTVChangedEvent(&followers_, &TFollowers::TreeChanged);
    list_->OnPathChange = TNotifyEvent(&followers_, &TFollowers::ListMoved);
  }

  template <class C>
  C* Place(C* control, int left, int top, int width, int height) {
    control->SetBounds(left, top, width, height);
    control->SetParent(form_.get());
    control->HandleNeeded();
    return control;
  }

  void ExpectAllAt(const std::string& path) {
    EXPECT_EQ(path, tree_->Path().c_str());
    EXPECT_EQ(path, list_->Path().c_str());
    EXPECT_EQ(path, box_->Path().c_str());
  }

  std::string base_;
  std::unique_ptr<TForm> form_;
  TspSkinDirTreeView* tree_ = nullptr;
  TspSkinFileListView* list_ = nullptr;
  TTestBox* box_ = nullptr;
  TFollowers followers_;
};

}  // namespace

TEST_F(Links, LinkingHandsTheRootOnAndEveryControlKnowsTheOthers) {
  EXPECT_EQ(base_, list_->Root().c_str());
  EXPECT_EQ(base_, box_->Root().c_str());
  EXPECT_EQ(list_, tree_->ShellListView());
  EXPECT_EQ(tree_, list_->ShellTreeView());
  EXPECT_EQ(box_, tree_->ShellComboBox());
  EXPECT_EQ(tree_, box_->ShellTreeView());
  EXPECT_EQ(list_, box_->ShellListView());
  ExpectAllAt(base_);
  delete list_;
  EXPECT_EQ(nullptr, tree_->ShellListView());
  EXPECT_EQ(nullptr, box_->ShellListView());
  list_ = nullptr;
}

TEST_F(Links, AFolderChosenInTheTreeMovesListAndBoxOnce) {
  const int builds = box_->builds;
  TTreeNode* a = ChildNamed(tree_->Items()->GetFirstNode(), "a");
  ASSERT_NE(nullptr, a);
  tree_->SetSelected(a);
  testsupport::ServeApplication(20);
  ExpectAllAt(base_ + "\\a");
  EXPECT_EQ(1, followers_.list);
  EXPECT_EQ(builds + 1, box_->builds);
  EXPECT_EQ(1, followers_.tree);
}

TEST_F(Links, EnterInTheListMovesTreeAndBoxOnce) {
  const int builds = box_->builds;
  int row = -1;
  for (int i = 0; i < list_->FolderCount(); ++i) {
    if (list_->GetFolder(i)->DisplayName() == "c") row = i;
  }
  ASSERT_GE(row, 0);
  list_->SetFocus();
  list_->SetItemIndex(row);
  testsupport::PressKey(VK_RETURN);
  ExpectAllAt(base_ + "\\c");
  EXPECT_EQ(1, followers_.tree);
  EXPECT_EQ(1, followers_.list);
  EXPECT_EQ(builds + 1, box_->builds);
}

TEST_F(Links, TheBoxLeadsOnlyWhenItsDropDownCloses) {
  tree_->SetPath((base_ + "\\a\\b").c_str());
  testsupport::ServeApplication(20);
  ExpectAllAt(base_ + "\\a\\b");
  followers_.tree = followers_.list = 0;
  const int builds = box_->builds;
  // The items: the root, its children a (with b below it) and c; b is selected. The
  // opened list selects the item under the pointer when it shows under it (an earlier case
  // may have left the pointer there): the pointer goes to the form's free corner first.
  testsupport::MoveMouse(form_.get(), form_->ClientWidth() - 5, form_->ClientHeight() - 5);
  box_->SetFocus();
  box_->DropDown();
  ASSERT_TRUE(box_->IsPopupVisible());
  testsupport::PressKey(VK_DOWN);  // to c
  EXPECT_EQ(base_ + "\\a\\b", std::string(tree_->Path().c_str()));
  EXPECT_EQ(base_ + "\\a\\b", std::string(list_->Path().c_str()));
  EXPECT_EQ(0, followers_.list);
  testsupport::PressKey(VK_RETURN);
  EXPECT_FALSE(box_->IsPopupVisible());
  ExpectAllAt(base_ + "\\c");
  EXPECT_EQ(1, followers_.tree);
  EXPECT_EQ(1, followers_.list);
  EXPECT_EQ(builds + 1, box_->builds);
}
