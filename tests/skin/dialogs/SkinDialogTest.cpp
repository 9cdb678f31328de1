// The open-skin dialog: the preview follows the selected file under the filter item,
// a folder hides it, a remembered skin shows at once, and a typed name is chosen only
// when that file exists.
#include <memory>
#include <string>

#include "DialogsFixture.h"
#include "TestSkin.h"
#include "classlib/runtime/FileUtils.h"
#include "skin/controls/Skinctrls_Button.h"
#include "skin/controls/Skinctrls_SkinEdit.h"
#include "skin/data/Skindata_Stored.h"
#include "skin/shell/Spfilectrl.h"
#include "skin/shell/Spskindialogs_SkinDlg.h"
#include "skin/shell/Spskindialogs_SkinPreview.h"
#include "skin/shell/Spskinshellctrls_List.h"
#include "window_support.h"

using namespace dialogtest;
using testsupport::OnNextModal;

namespace {

void ClickCentre(TControl* control) { testsupport::Click(control, control->Width() / 2, control->Height() / 2); }

int RowOf(TspOpenDlgForm* w, const std::string& name) {
  for (int i = 0; i < w->FileList()->FolderCount(); ++i) {
    if (ExtractFileName(w->FileList()->GetFolder(i)->PathName()).str() == name) return i;
  }
  return -1;
}

class SkinDialog : public testing::Test {
 protected:
  void SetUp() override {
    ini_ = skintest::WriteTestSkin("dialogs-skindialog-skin");
    base_ = CaseFolder();
    TspCompressedStoredSkin store(nullptr);
    store.LoadFromIniFile(ini_.c_str());
    store.SaveToCompressFile((base_ + "\\test.skn").c_str());
    MakeFolder(base_ + "\\sub");
  }
  std::string ini_, base_;
  TspOpenSkinDialog dialog_{nullptr};
};

TEST_F(SkinDialog, ACompressedSkinPreviewsUnderTheFirstItemAndAFolderHidesIt) {
  dialog_.SetInitialDir(base_.c_str());
  auto watch = OnNextModal<TspOpenSkinDlgForm>([](TspOpenSkinDlgForm* w) {
    EXPECT_EQ(580, w->ClientWidth());
    EXPECT_EQ("Open skin", w->Caption().str());
    EXPECT_FALSE(w->Preview()->PreviewForm()->Visible());
    w->FileList()->SetItemIndex(RowOf(w, "test.skn"));
    testsupport::ServeApplication(50);
    EXPECT_EQ("test.skn", w->FileNameEdit()->Text().str());
    EXPECT_TRUE(w->Preview()->PreviewForm()->Visible());
    w->FileList()->SetItemIndex(RowOf(w, "sub"));
    testsupport::ServeApplication(50);
    EXPECT_EQ("", w->FileNameEdit()->Text().str());
    EXPECT_FALSE(w->Preview()->PreviewForm()->Visible());
    w->SetModalResult(mrCancel);
  });
  EXPECT_FALSE(dialog_.Execute());
}

TEST_F(SkinDialog, ARememberedDescriptionPreviewsAtOnceUnderTheSecondItem) {
  dialog_.SetFileName(ini_.c_str());
  dialog_.SetFilterIndex(2);
  bool shown = false;
  auto watch = OnNextModal<TspOpenSkinDlgForm>([&](TspOpenSkinDlgForm* w) {
    shown = w->Preview()->PreviewForm()->Visible();
    ClickCentre(w->OpenButton());
  });
  EXPECT_TRUE(dialog_.Execute());
  EXPECT_TRUE(shown);
  EXPECT_EQ(ini_, dialog_.FileName().str());
}

TEST_F(SkinDialog, ATypedNameIsChosenOnlyWhenThatFileExists) {
  dialog_.SetInitialDir(base_.c_str());
  auto watch = OnNextModal<TspOpenSkinDlgForm>([](TspOpenSkinDlgForm* w) {
    w->FileNameEdit()->SetText("missing.skn");
    ClickCentre(w->OpenButton());
    EXPECT_EQ(mrNone, w->ModalResult());
    w->FileNameEdit()->SetText("test.skn");
    ClickCentre(w->OpenButton());
  });
  EXPECT_TRUE(dialog_.Execute());
  EXPECT_EQ(base_ + "\\test.skn", dialog_.FileName().str());
}

}  // namespace
