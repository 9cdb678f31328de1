#include <gtest/gtest.h>

#include "EditsFixture.h"
#include "skin/controls/Skinctrls_URLEdit.h"
#include "window_support.h"

namespace edittest {
namespace {

class URLEditTest : public EditsTest {
 protected:
  void SetUp() override {
    EditsTest::SetUp();
    edit_ = new TspSkinURLEdit(form_.get());
    edit_->SetParent(form_.get());
    edit_->SetBounds(10, 60, 200, 22);
    testsupport::ServeApplication(20);
  }
  // Clicks over the start of `text` in an edit whose link is of `type`; the shell opens.
  std::vector<std::vector<std::string>> ClickLink(const char* text, TspLinkType type) {
    edit_->SetText(text);
    edit_->SetLinkType(type);
    testsupport::TRecordedActions actions;
    testsupport::MoveMouse(edit_, 3, 5);
    testsupport::Click(edit_, 3, 5);
    std::vector<std::vector<std::string>> opens;
    for (const auto& line : actions.Lines()) {
      if (line[0] == "open") opens.push_back(line);
    }
    return opens;
  }

  TspSkinURLEdit* edit_ = nullptr;
};

TEST_F(URLEditTest, AClickOnTheLinkOpensItsTextOnce) {
  const auto opens = ClickLink("www.example.org", spltHTTP);
  ASSERT_EQ(1u, opens.size());
  EXPECT_EQ("Open", opens[0][1]);
  EXPECT_EQ("www.example.org", opens[0][2]);
}

TEST_F(URLEditTest, AMailLinkOpensAsMailtoOnlyWithAnAtSign) {
  const auto mail = ClickLink("a@b.c", spltMail);
  ASSERT_EQ(1u, mail.size());
  EXPECT_EQ("mailto:a@b.c", mail[0][2]);
  testsupport::MoveMouse(edit_, 190, 5);  // off the text: the link cools down
  EXPECT_TRUE(ClickLink("abc", spltMail).empty());
}

TEST_F(URLEditTest, OnlyTheTextItselfIsHot) {
  edit_->SetText("abc");
  testsupport::MoveMouse(edit_, 3, 5);
  EXPECT_TRUE(edit_->LinkHot());
  EXPECT_TRUE(edit_->Font()->Style().Contains(fsUnderline));
  EXPECT_EQ(crHandPoint, edit_->Cursor());
  testsupport::MoveMouse(edit_, 150, 5);
  EXPECT_FALSE(edit_->LinkHot());
  EXPECT_FALSE(edit_->Font()->Style().Contains(fsUnderline));
  EXPECT_EQ(crDefault, edit_->Cursor());
}

TEST_F(URLEditTest, WithoutExecuteItIsAPlainEdit) {
  edit_->SetExecute(false);
  EXPECT_TRUE(ClickLink("www.example.org", spltHTTP).empty());
  EXPECT_FALSE(edit_->LinkHot());
  EXPECT_FALSE(edit_->Font()->Style().Contains(fsUnderline));
}

}  // namespace
}  // namespace edittest
