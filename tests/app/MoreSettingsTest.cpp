// The More Settings dialog: the name map, the grid under real keys and mouse, OK and
// Cancel, the skin colours, and the profile editor's "M" buttons that open it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AppFixture.h"
#include "FileBackup.h"
#include "app/Editprofilefrm.h"
#include "app/Profileadvancedsettingsfrm.h"
#include "app/Resourcefrm.h"
#include "classlib/formres/FormResource.h"
#include "classlib/windowing/Application.h"
#include "engine/Quorinvccommon.h"
#include "skin/shell/Spskinshellctrls.h"
#include "window_support.h"

using namespace testsupport;

namespace {

std::vector<std::string> Lines(TStrings* list) {
  std::vector<std::string> lines;
  for (int i = 0; i < list->Count(); ++i) lines.push_back(list->Strings(i).c_str());
  return lines;
}

void Fill(TStrings* list, std::initializer_list<const char*> lines) {
  list->Clear();
  for (const char* line : lines) list->Add(line);
}

class MoreSettings : public AppFixture {
 protected:
  static void TearDownTestSuite() {
    if (ResourceForm == holder_.get()) ResourceForm = nullptr;
    holder_.reset();
  }
  void SetUp() override {
    AppFixture::SetUp();
    if (holder_ == nullptr) {
      holder_.reset(NewForm<TResourceForm>(Application));
      holder_->LoadMainSkin();
      holder_->LoadFormSkin();
    }
    ResourceForm = holder_.get();
    map_ = std::make_unique<TFileBackup>(std::string((ExecutableFolder() + "PropertyNameMap.dat").c_str()));
  }
  void TearDown() override {
    dialog_.reset();
    map_.reset();
    AppFixture::TearDown();
  }

  void WriteMap(const std::string& lines) { WriteFileBytes(map_->Path(), "[NameMap]\r\n" + lines); }
  void RemoveMap() { ::DeleteFileA(map_->Path().c_str()); }

  TProfileAdvancedSettingsForm* Dialog() {
    if (dialog_ == nullptr) dialog_.reset(NewForm<TProfileAdvancedSettingsForm>(Application));
    return dialog_.get();
  }
  TProfileAdvancedSettingsForm* ShownDialog() {
    if (dialog_ == nullptr) dialog_.reset(ShowForm<TProfileAdvancedSettingsForm>(Application));
    return dialog_.get();
  }
  // The grid's rows after the title row as "key=value".
  std::vector<std::string> Rows() {
    TValueListEditor* grid = Dialog()->ValueListEditor;
    std::vector<std::string> rows;
    for (int row = 1; row < grid->RowCount(); ++row) {
      rows.push_back(std::string(grid->Cells(0, row).c_str()) + "=" + grid->Cells(1, row).c_str());
    }
    return rows;
  }

  static std::unique_ptr<TResourceForm> holder_;
  std::unique_ptr<TFileBackup> map_;
  std::unique_ptr<TProfileAdvancedSettingsForm> dialog_;
  TStringList names_;
  TStringList values_;
};

std::unique_ptr<TResourceForm> MoreSettings::holder_;

TEST_F(MoreSettings, TheGridShowsDisplayNamesAndOkWritesPropertyNamesBack) {
  WriteMap("g=Keyframe Interval\r\nbf=Frames\r\nrefs=Frames\r\nqmin=Lowest Quantizer\r\n");
  Fill(&names_, {"g", "crf", "refs", "x"});
  Fill(&values_, {"250", "20", "3", "9"});
  TProfileAdvancedSettingsForm* d = Dialog();
  d->SetProperties(&names_, &values_);
  EXPECT_EQ((std::vector<std::string>{"Keyframe Interval=250", "crf=20", "Frames=3", "x=9"}), Rows());
  TValueListEditor* grid = d->ValueListEditor;
  grid->SetCells(1, 4, "");
  const int added = grid->InsertRow("Lowest Quantizer", "2", true);
  EXPECT_EQ(5, added);
  // A row without a key is left out as well.
  grid->InsertRow("", "7", true);
  EXPECT_EQ((std::vector<std::string>{"g", "crf", "refs", "x"}), Lines(&names_)) << "only OK writes";
  d->btnOkClick(nullptr);
  EXPECT_EQ((std::vector<std::string>{"g", "crf", "bf", "qmin"}), Lines(&names_));
  EXPECT_EQ((std::vector<std::string>{"250", "20", "3", "2"}), Lines(&values_));
}

TEST_F(MoreSettings, TheMapIsReadInFileOrderAndItsAbsenceShowsNamesAsTheyAre) {
  WriteMap("video_rc_max_rate=Maximum Rate\r\nbitexact=Bit-Exact\r\n");
  EXPECT_EQ(2u, Dialog()->NameMap().size());
  EXPECT_EQ(std::string("bitexact"), Dialog()->NameMap().at(1).PropertyName.c_str());
  EXPECT_EQ(std::string("Bit-Exact"), Dialog()->NameMap().at(1).DisplayName.c_str());
  dialog_.reset();
  RemoveMap();
  Fill(&names_, {"video_rc_max_rate", "bitexact"});
  Fill(&values_, {"900000", "1"});
  Dialog()->SetProperties(&names_, &values_);
  EXPECT_TRUE(Dialog()->NameMap().empty());
  EXPECT_EQ((std::vector<std::string>{"video_rc_max_rate=900000", "bitexact=1"}), Rows());
  Dialog()->btnOkClick(nullptr);
  EXPECT_EQ((std::vector<std::string>{"video_rc_max_rate", "bitexact"}), Lines(&names_));
}

TEST_F(MoreSettings, OkWithoutPropertiesChangesNothing) {
  Fill(&names_, {"g"});
  Fill(&values_, {"12"});
  Dialog()->btnOkClick(nullptr);
  EXPECT_EQ((std::vector<std::string>{"g"}), Lines(&names_));
}

// Esc and Cancel close the modal dialog with 2 and leave both lists as they were.
TEST_F(MoreSettings, CancelAndEscLeaveBothLists) {
  RemoveMap();
  const struct {
    const char* name;
    std::function<void(TProfileAdvancedSettingsForm*)> close;
  } cases[] = {
      {"Esc", [](TProfileAdvancedSettingsForm*) { PressKey(VK_ESCAPE); }},
      {"Cancel", [](TProfileAdvancedSettingsForm* d) { Click(d->btnCancel, 10, 10); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Fill(&names_, {"g", "bf"});
    Fill(&values_, {"12", "2"});
    std::unique_ptr<TProfileAdvancedSettingsForm> d(NewForm<TProfileAdvancedSettingsForm>(Application));
    d->SetProperties(&names_, &values_);
    auto watch = OnNextModal<TProfileAdvancedSettingsForm>([&c](TProfileAdvancedSettingsForm* shown) {
      shown->ValueListEditor->SetCells(1, 1, "99");
      shown->ValueListEditor->DeleteRow(2);
      c.close(shown);
    });
    EXPECT_EQ(mrCancel, d->ShowModal());
    watch.reset();
    EXPECT_EQ((std::vector<std::string>{"g", "bf"}), Lines(&names_));
    EXPECT_EQ((std::vector<std::string>{"12", "2"}), Lines(&values_));
  }
}

// The grid under real keys: values and keys edited in place, Tab going cell by cell, Down
// on the last row adding one, Ctrl+Delete deleting one; a divider dragged by 20 pixels.
TEST_F(MoreSettings, TheGridIsEditedWithRealKeysAndItsDividerDragged) {
  RemoveMap();
  Fill(&names_, {"a", "b"});
  Fill(&values_, {"1", "2"});
  TProfileAdvancedSettingsForm* d = ShownDialog();
  d->SetProperties(&names_, &values_);
  TValueListEditor* grid = d->ValueListEditor;
  TCustomEdit* editor = grid->InplaceEditor();
  ASSERT_TRUE(editor->Visible());
  editor->SetFocus();
  editor->SelectAll();
  ServeApplication(20);
  TypeText("10");
  EXPECT_EQ(std::string("10"), grid->Cells(1, 1).c_str());

  const struct {
    TShiftState shift;
    int col, row;
  } tabs[] = {{{ssShift}, 0, 1}, {{}, 1, 1}, {{}, 0, 2}, {{}, 1, 2}, {{ssShift}, 0, 2}};
  for (const auto& t : tabs) {
    PressKey(VK_TAB, t.shift);
    EXPECT_EQ(t.col, grid->Col());
    EXPECT_EQ(t.row, grid->Row());
    EXPECT_TRUE(editor->Focused());
  }
  TypeText("beta");
  PressKey(VK_DOWN);
  EXPECT_EQ(4, grid->RowCount());
  EXPECT_EQ(3, grid->Row());
  TypeText("c");
  PressKey(VK_TAB);
  TypeText("3");
  PressKey(VK_UP);
  PressKey(VK_UP);
  EXPECT_EQ(1, grid->Row());
  PressKey(VK_DELETE, {ssCtrl});
  EXPECT_EQ((std::vector<std::string>{"beta=2", "c=3"}), Rows());

  const int width = grid->ColWidths(0);
  const int y = grid->DefaultRowHeight() / 2;
  Drag(grid, width, y, width + 20, y);
  EXPECT_EQ(width + 20, grid->ColWidths(0));

  d->btnOkClick(nullptr);
  EXPECT_EQ((std::vector<std::string>{"beta", "c"}), Lines(&names_));
  EXPECT_EQ((std::vector<std::string>{"2", "3"}), Lines(&values_));
}

// A skin change gives the button panel and the grid the skin's window colour.
TEST_F(MoreSettings, ASkinChangeRecoloursTheButtonPanelAndTheGrid) {
  TProfileAdvancedSettingsForm* d = Dialog();
  for (TspSkinData* skin : {holder_->MainSkinData, holder_->FormSkinData}) {
    ASSERT_NE(nullptr, skin->SkinColors);
    d->BtnPanel->SetColor(clFuchsia);
    d->ValueListEditor->SetColor(clFuchsia);
    d->ValueListEditor->SetFixedColor(clFuchsia);
    d->DSF->SetSkinData(nullptr);
    d->DSF->SetSkinData(skin);
    const TColor window = skin->SkinColors->Window;
    ASSERT_NE(clFuchsia, window);
    EXPECT_EQ(window, d->BtnPanel->Color());
    EXPECT_EQ(window, d->ValueListEditor->Color());
    EXPECT_EQ(window, d->ValueListEditor->FixedColor());
  }
}

// Every page's "M" button opens the dialog on the editor's parameter lists; OK there
// changes them in place.
TEST_F(MoreSettings, TheEditorsMButtonsOpenTheDialogOnTheParameters) {
  RemoveMap();
  holder_->LoadProfiles();
  std::unique_ptr<TEditProfileForm> editor(NewForm<TEditProfileForm>(Application));
  for (TspSkinButton* button : {editor->btnAVIConfig, editor->btnWMVConfig, editor->btnRealConfig, editor->btnMP4Config,
                                editor->btnMPEGConfig, editor->btnMOVConfig, editor->btn3GPConfig, editor->btnFLVConfig}) {
    SCOPED_TRACE(button->Name().c_str());
    Fill(editor->ParamNames.get(), {"g"});
    Fill(editor->ParamValues.get(), {"12"});
    std::vector<std::string> shown;
    auto watch = OnNextModal<TProfileAdvancedSettingsForm>([&shown](TProfileAdvancedSettingsForm* d) {
      TValueListEditor* grid = d->ValueListEditor;
      for (int row = 1; row < grid->RowCount(); ++row) shown.push_back(grid->Cells(0, row).c_str());
      grid->SetCells(1, 1, "25");
      d->btnOk->ButtonClick();
    });
    button->ButtonClick();
    watch.reset();
    EXPECT_EQ((std::vector<std::string>{"g"}), shown);
    EXPECT_EQ((std::vector<std::string>{"25"}), Lines(editor->ParamValues.get()));
  }
}

}  // namespace
