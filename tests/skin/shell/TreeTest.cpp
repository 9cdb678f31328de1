// The shell folder tree over folders the cases make: paths, roots, lazy listing, upkeep
// (refresh, automatic refresh, a new window), images and the context menu commands.
#include <memory>
#include <string>
#include <vector>

#include "FakeMenu.h"
#include "ShellFixture.h"
#include "classlib/runtime/Exceptions.h"
#include "classlib/runtime/FileUtils.h"
#include "classlib/runtime/SystemActions.h"
#include "skin/shell/Spskinshellctrls_Tree.h"
#include "window_support.h"

using namespace shelltest;

namespace {

// Opens the protected hooks for the cases.
class TTestTree : public TspSkinDirTreeView {
 public:
  using TspSkinDirTreeView::TspSkinDirTreeView;
  using TspSkinDirTreeView::CanExpand;
};

// Counts the tree's OnChange and refuses folders by name.
class TTreeEvents : public TObject {
 public:
  void Changed(TObject*, TTreeNode*) { ++changes; }
  void AddFolder(TObject*, TspShellFolder* folder, bool& canAdd) {
    if (folder->DisplayName() == AnsiString(refused.c_str())) canAdd = false;
  }
  int changes = 0;
  std::string refused;
};

std::vector<std::string> ChildTexts(TTreeNode* node) {
  std::vector<std::string> texts;
  for (TTreeNode* child = node->GetFirstChild(); child != nullptr; child = child->GetNextSibling())
    texts.push_back(child->Text().c_str());
  return texts;
}

TTreeNode* ChildNamed(TTreeNode* node, const std::string& name) {
  for (TTreeNode* child = node->GetFirstChild(); child != nullptr; child = child->GetNextSibling()) {
    if (name == child->Text().c_str()) return child;
  }
  return nullptr;
}

// Whether the system tree shows an expand button for the node.
bool ShowsButton(TCustomTreeView* tree, TTreeNode* node) {
  TVITEMA item{};
  item.mask = TVIF_CHILDREN;
  item.hItem = node->ItemId();
  SendMessageA(tree->Handle(), TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item));
  return item.cChildren != 0;
}

// Opens the tree's context menu as a right click does and presses `keys` once it shows.
void ChooseFromMenu(TspCustomShellTreeView* tree, std::vector<WORD> keys) {
  g_menuKeys = TMenuKeys{std::move(keys)};
  const UINT_PTR timer = SetTimer(nullptr, 0, 30, PressMenuKeys);
  const TPoint at = tree->ClientToScreen(TPoint{20, 20});
  SendMessageA(tree->Handle(), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(tree->Handle()), MAKELPARAM(at.X, at.Y));
  KillTimer(nullptr, timer);
}

// The fixture: "<case>\a\b\c" (c deepest), "<case>\files" holding two files only and
// "<case>\empty", and a form holding a tree rooted at the case folder.
class Tree : public testing::Test {
 protected:
  void SetUp() override {
    base_ = CaseFolder();
    for (const char* folder : {"\\a", "\\a\\b", "\\a\\b\\c", "\\files", "\\empty"}) MakeFolder(base_ + folder);
    MakeFile(base_ + "\\files\\one.avi");
    MakeFile(base_ + "\\files\\two.txt");
    form_.reset(testsupport::ShowTestForm(300, 300));
  }

  TTestTree* MakeTree(const std::string& root, TShellObjectTypes types = {otFolders}) {
    tree_ = new TTestTree(form_.get());
    tree_->SetObjectTypes(types);
    tree_->SetRoot(root.c_str());
    tree_->SetBounds(0, 0, 300, 300);
    tree_->SetParent(form_.get());
    tree_->HandleNeeded();
    testsupport::ServeApplication(20);
    return tree_;
  }
  TTreeNode* Top() { return tree_->Items()->GetFirstNode(); }

  std::string base_;
  std::unique_ptr<TForm> form_;
  TTestTree* tree_ = nullptr;
};

}  // namespace

TEST_F(Tree, SetPathExpandsEveryAncestorAndSelectsOnce) {
  MakeTree(base_);
  TTreeEvents events;
  tree_->OnChange = TTVChangedEvent(&events, &TTreeEvents::Changed);
  const std::string deep = base_ + "\\a\\b\\c";
  tree_->SetPath(deep.c_str());
  EXPECT_EQ(deep, tree_->Path().c_str());
  TTreeNode* a = ChildNamed(Top(), "a");
  ASSERT_NE(nullptr, a);
  TTreeNode* b = ChildNamed(a, "b");
  ASSERT_NE(nullptr, b);
  EXPECT_TRUE(a->Expanded());
  EXPECT_TRUE(b->Expanded());
  EXPECT_EQ(ChildNamed(b, "c"), tree_->Selected());
  EXPECT_EQ(deep, tree_->SelectedFolder()->PathName().c_str());
  const int changes = events.changes;
  EXPECT_GE(changes, 1);
  tree_->SetPath(deep.c_str());
  EXPECT_EQ(changes, events.changes);
}

TEST_F(Tree, BadPathsAndRootsRaiseAndKeepThePreviousRoot) {
  MakeTree(base_);
  const std::string missing = base_ + "\\nowhere\\deeper";
  try {
    tree_->SetPath(missing.c_str());
    ADD_FAILURE() << "no exception";
  } catch (const EInvalidPath& e) {
    EXPECT_EQ("Error setting path: \"" + missing + "\"", e.Message().c_str());
  }
  try {
    tree_->SetRoot(missing.c_str());
    ADD_FAILURE() << "no exception";
  } catch (const Exception& e) {
    EXPECT_EQ("Error setting path: \"" + missing + "\"", e.Message().c_str());
  }
  EXPECT_EQ(base_, tree_->Root().c_str());
  ASSERT_NE(nullptr, Top());
  EXPECT_EQ(nullptr, Top()->GetNextSibling());
  EXPECT_EQ(base_, tree_->GetFolder(0)->PathName().c_str());
  EXPECT_EQ((std::vector<std::string>{"a", "empty", "files"}), ChildTexts(Top()));
}

TEST_F(Tree, TheDesktopIsOneExpandedSelectedTopNodeInTheShellsOrder) {
  MakeTree("rfDesktop");
  EXPECT_FALSE(tree_->ShowRoot());
  ASSERT_NE(nullptr, Top());
  EXPECT_EQ(nullptr, Top()->GetNextSibling());
  EXPECT_TRUE(Top()->Expanded());
  EXPECT_EQ(Top(), tree_->Selected());
  ASSERT_GT(Top()->Count(), 1);
  IShellFolder* desktop = DesktopFolder->ShellFolder();
  for (TTreeNode* child = Top()->GetFirstChild(); child->GetNextSibling() != nullptr; child = child->GetNextSibling()) {
    const HRESULT order = desktop->CompareIDs(0, TspCustomShellTreeView::NodeFolder(child)->RelativeID(),
                                              TspCustomShellTreeView::NodeFolder(child->GetNextSibling())->RelativeID());
    EXPECT_LE(static_cast<short>(HRESULT_CODE(order)), 0) << child->Text().c_str();
  }
}

TEST_F(Tree, ExpandButtonsFollowTheObjectTypes) {
  MakeTree(base_, {otFolders, otNonFolders});
  EXPECT_TRUE(ShowsButton(tree_, ChildNamed(Top(), "files")));
  EXPECT_FALSE(ShowsButton(tree_, ChildNamed(Top(), "empty")));
  EXPECT_EQ((std::vector<std::string>{"a", "empty", "files"}), ChildTexts(Top()));

  tree_->SetObjectTypes({otFolders});
  TTreeNode* files = ChildNamed(Top(), "files");
  ASSERT_NE(nullptr, files);
  files->Expand(false);
  EXPECT_EQ(0, files->Count());
  EXPECT_FALSE(ShowsButton(tree_, files));
}

TEST_F(Tree, ARefusedFolderLeavesTheTree) {
  TTreeEvents events;
  events.refused = "empty";
  tree_ = new TTestTree(form_.get());
  tree_->OnAddFolder = TAddFolderEvent(&events, &TTreeEvents::AddFolder);
  tree_->SetRoot(base_.c_str());
  tree_->SetParent(form_.get());
  tree_->HandleNeeded();
  EXPECT_EQ((std::vector<std::string>{"a", "files"}), ChildTexts(Top()));
}

TEST_F(Tree, ExpandingAFileOpensItHiddenAndAddsNoChild) {
  MakeTree(base_ + "\\files", {otFolders, otNonFolders});
  std::vector<TShellOpenRequest> opened;
  TSystemActionHandlers handlers;
  handlers.ShellOpen = [&opened](const TShellOpenRequest& request) {
    opened.push_back(request);
    return true;
  };
  const TSystemActionHandlers previous = SetSystemActionHandlers(handlers);
  TTreeNode* file = ChildNamed(Top(), "one.avi");
  ASSERT_NE(nullptr, file);
  EXPECT_TRUE(tree_->CanExpand(file));
  SetSystemActionHandlers(previous);
  ASSERT_EQ(1u, opened.size());
  EXPECT_EQ(base_ + "\\files\\one.avi", opened[0].File.c_str());
  EXPECT_EQ(base_ + "\\files\\", opened[0].Directory.c_str());
  EXPECT_EQ(SW_HIDE, opened[0].Show);
  EXPECT_TRUE(opened[0].Verb.IsEmpty());
  EXPECT_EQ(0, file->Count());
}

TEST_F(Tree, RefreshShowsANewFolderAndKeepsTheView) {
  MakeTree(base_);
  tree_->SetPath((base_ + "\\a\\b").c_str());
  TTreeNode* top = tree_->TopItem();
  MakeFolder(base_ + "\\a\\new");
  tree_->Refresh(ChildNamed(Top(), "a"));
  TTreeNode* a = ChildNamed(Top(), "a");
  ASSERT_NE(nullptr, a);
  EXPECT_EQ((std::vector<std::string>{"b", "new"}), ChildTexts(a));
  EXPECT_TRUE(a->Expanded());
  EXPECT_TRUE(ChildNamed(a, "b")->Expanded());
  EXPECT_EQ(base_ + "\\a\\b", tree_->Path().c_str());
  EXPECT_EQ(top->Text(), tree_->TopItem()->Text());
}

TEST_F(Tree, AutoRefreshShowsANewFolderOfTheSelection) {
  MakeTree(base_);
  tree_->SetAutoRefresh(true);
  ASSERT_NE(nullptr, tree_->Notifier());
  EXPECT_EQ(base_, tree_->Notifier()->Root().c_str());
  tree_->SetPath((base_ + "\\a").c_str());  // the watcher follows the selection
  // Made once, right away: the new folder is watched from when the selection moved.
  MakeFolder(base_ + "\\a\\made");
  ASSERT_NE(nullptr, tree_->Notifier());
  EXPECT_EQ(base_ + "\\a", tree_->Notifier()->Root().c_str());
  EXPECT_TRUE(testsupport::ServeUntil(
      [&] {
        TTreeNode* a = ChildNamed(Top(), "a");
        return a != nullptr && ChildNamed(a, "made") != nullptr;
      },
      8000));
  tree_->SetAutoRefresh(false);
  EXPECT_EQ(nullptr, tree_->Notifier());
}

TEST_F(Tree, ANewWindowBringsRootAndPathBack) {
  MakeTree(base_);
  tree_->SetPath((base_ + "\\a\\b").c_str());
  tree_->RecreateWnd();
  ASSERT_NE(nullptr, Top());
  EXPECT_EQ(base_, tree_->GetFolder(0)->PathName().c_str());
  EXPECT_EQ(base_ + "\\a\\b", tree_->Path().c_str());
}

TEST_F(Tree, AForeignImageListGivesWayToTheSystemList) {
  MakeTree(base_);
  const auto shown = [this] {
    return reinterpret_cast<HIMAGELIST>(SendMessageA(tree_->Handle(), TVM_GETIMAGELIST, TVSIL_NORMAL, 0));
  };
  ASSERT_NE(nullptr, tree_->SystemImageList());
  EXPECT_EQ(tree_->SystemImageList(), shown());
  HIMAGELIST foreign = ImageList_Create(16, 16, ILC_COLOR32, 1, 1);
  SendMessageA(tree_->Handle(), TVM_SETIMAGELIST, TVSIL_NORMAL, reinterpret_cast<LPARAM>(foreign));
  EXPECT_EQ(tree_->SystemImageList(), shown());
  tree_->SetUseShellImages(false);
  EXPECT_EQ(nullptr, shown());
  tree_->SetUseShellImages(true);
  EXPECT_EQ(tree_->SystemImageList(), shown());
  ImageList_Destroy(foreign);
}

TEST_F(Tree, RenameFromTheMenuEditsTheNodeAndRenamesTheFolder) {
  MakeTree(base_);
  TFakeContextMenu menu;
  menu.verbs = {"open", "rename", "delete"};
  TFakeMenuScope scope(menu);
  tree_->SetPath((base_ + "\\empty").c_str());
  ChooseFromMenu(tree_, {VK_DOWN, VK_DOWN, VK_RETURN});
  EXPECT_TRUE(g_menuKeys.shown);
  EXPECT_TRUE(menu.invoked.empty());  // the tree carried it out itself
  ASSERT_TRUE(testsupport::ServeUntil([this] { return TreeView_GetEditControl(tree_->Handle()) != nullptr; }));
  testsupport::TypeText("renamed");
  testsupport::PressKey(VK_RETURN);
  testsupport::ServeApplication(50);
  EXPECT_TRUE(DirectoryExists((base_ + "\\renamed").c_str()));
  EXPECT_FALSE(DirectoryExists((base_ + "\\empty").c_str()));
  EXPECT_EQ("renamed", std::string(tree_->Selected()->Text().c_str()));
  EXPECT_EQ(base_ + "\\renamed", tree_->Path().c_str());
}

TEST_F(Tree, ASucceededDeleteDropsTheNodeOfAFolderThatWent) {
  struct Case {
    const char* title;
    bool removed;
    std::vector<std::string> left;
  } cases[] = {{"still on disk", false, {"a", "empty", "files"}}, {"removed on disk", true, {"a", "files"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    delete tree_;
    MakeTree(base_);
    TFakeContextMenu menu;
    menu.verbs = {"open", "rename", "delete"};
    TFakeMenuScope scope(menu);
    tree_->SetPath((base_ + "\\empty").c_str());
    if (c.removed) ASSERT_TRUE(RemoveDirectoryA((base_ + "\\empty").c_str()));
    ChooseFromMenu(tree_, {VK_DOWN, VK_DOWN, VK_DOWN, VK_RETURN});
    EXPECT_EQ(std::vector<std::string>{"2"}, menu.invoked);
    EXPECT_EQ(c.left, ChildTexts(Top()));
  }
}
