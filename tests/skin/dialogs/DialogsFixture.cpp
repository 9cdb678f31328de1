#include "DialogsFixture.h"

#include <fstream>

#include "TestSkin.h"
#include "classlib/runtime/FileUtils.h"
#include "classlib/windowing/Forms.h"
#include "classlib/windowing/Screen.h"
#include "skin/controls/Skinctrls_SkinEdit.h"
#include "skin/form/Skinmessage.h"
#include "test_support.h"
#include "window_support.h"

namespace dialogtest {

std::string CaseFolder() {
  const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
  return testsupport::FreshTempFolder(std::string("dialogs-") + info->test_suite_name() + "-" + info->name());
}

void MakeFile(const std::string& path, const std::string& content) {
  std::ofstream(path, std::ios::binary) << content;
  ASSERT_TRUE(FileExists(path.c_str())) << path;
}

void MakeFolder(const std::string& path) { ASSERT_TRUE(CreateDir(path.c_str())) << path; }

std::unique_ptr<TspSkinData> LoadTestSkin() {
  static const std::string path = skintest::WriteTestSkin("dialogs-skin");
  auto skin = std::make_unique<TspSkinData>(nullptr);
  skin->LoadFromFile(path.c_str());
  return skin;
}

TTableSkin::TTableSkin(const std::vector<std::string>& lines)
    : table(std::make_unique<TspResourceStrData>(nullptr)), skin(std::make_unique<TspSkinData>(nullptr)) {
  table->ResStrings()->Clear();
  for (const std::string& line : lines) table->ResStrings()->Add(line.c_str());
  skin->SetResourceStrData(table.get());
}

void ClickEditButton(TspSkinCustomEdit* edit) {
  POINT client{0, 0};
  ClientToScreen(edit->Handle(), &client);
  RECT window{};
  GetWindowRect(edit->Handle(), &window);
  const TRect button = edit->ButtonRect();
  testsupport::Click(edit, (button.Left + button.Right) / 2 - (client.x - window.left),
                     (button.Top + button.Bottom) / 2 - (client.y - window.top));
}

namespace {
TBoxSpy* g_boxSpy = nullptr;
}  // namespace

TBoxSpy::TBoxSpy(int answer) : answer_(answer), timer_(SetTimer(nullptr, 0, 50, &TBoxSpy::Poll)) { g_boxSpy = this; }

TBoxSpy::~TBoxSpy() {
  KillTimer(nullptr, timer_);
  g_boxSpy = nullptr;
}

void CALLBACK TBoxSpy::Poll(HWND, UINT, UINT_PTR, DWORD) {
  if (g_boxSpy == nullptr) return;
  for (int i = 0; i < Screen->FormCount(); ++i) {
    TCustomForm* form = Screen->Forms(i);
    if (form->Modal() && form->Visible() && form->InheritsFrom(TspMessageForm::StaticClass()) &&
        form->ModalResult() == mrNone) {
      ++g_boxSpy->count_;
      form->SetModalResult(g_boxSpy->answer_);
    }
  }
}

}  // namespace dialogtest
