// The skinned hint and the message box's label break a text into the same lines: each
// draws its lines itself, and what each writes is read from the system calls it makes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "classlib/graphics/Bitmap.h"
#include "classlib/windowing/Forms.h"
#include "skin/controls/Skinhint.h"
#include "skin/form/Skinmessage_Label.h"
#include "tests/support/text_draw_watch.h"

using namespace testsupport;

namespace {

class TMainTestForm : public TForm {
 public:
  explicit TMainTestForm(TComponent* owner) : TForm(owner, CreateNew) {}
};

// The texts written while `draw` runs.
template <class Draw>
std::vector<std::wstring> LinesDrawnBy(Draw draw) {
  TTextDrawWatch watch;
  draw();
  std::vector<std::wstring> lines;
  for (const TTextDraw& written : watch.Take()) lines.push_back(written.text);
  return lines;
}

std::string LongPath() {
  std::string path = "C:\\users\\someone\\Temp";
  while (path.size() < 400) path += "\\videos_of_the_year";
  return path + "\\moving_640x480_60s_1.avi";
}

std::string PathInANotice() {
  return "The file " + LongPath() + " cannot be added: its path is longer than the system allows.";
}

std::string Paragraphs() { return "one\r\ntwo\nthree\rfour"; }

std::string LongSentence() {
  std::string text;
  while (text.size() < 400) text += "The output folder is on a disk that has no room left. ";
  return text;
}

std::string OneLongWord() { return std::string(300, 'W'); }

struct LinesCase {
  const char* name;
  std::string (*text)();
  std::vector<std::wstring> lines;  // the lines both draw (empty: a text too long to list)
  wchar_t lineEnd;                  // the last character of every line but the last (0: any)
};

class HintAndLabelLines : public ::testing::TestWithParam<LinesCase> {
 protected:
  static void SetUpTestSuite() {
    if (Application->MainForm() == nullptr) {
      TMainTestForm* form = nullptr;
      Application->CreateForm(form);
    }
  }
};

// The hint wraps at half the work area: the label, as wide, in the hint's font, lays the
// same text out into the same lines, a long path between its folders, paragraphs at CR LF,
// LF and CR alike.
TEST_P(HintAndLabelLines, TheHintAndTheMessageLabelDrawTheSameLines) {
  const LinesCase& c = GetParam();
  const std::string text = c.text();
  std::unique_ptr<TspSkinHint> hint(new TspSkinHint(Application->MainForm()));
  const std::vector<std::wstring> hinted =
      LinesDrawnBy([&hint, &text] { hint->ActivateHint(Point(100, 100), text.c_str()); });
  TspSkinHintWindow* window = nullptr;
  for (int i = 0; i < hint->ComponentCount() && window == nullptr; ++i)
    window = dynamic_cast<TspSkinHintWindow*>(hint->Components(i));
  ASSERT_NE(nullptr, window);
  RECT area{};
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);

  TspMessageLabel label(nullptr);
  label.DefaultFont()->Assign(window->Canvas()->Font());
  label.Font()->Assign(window->Canvas()->Font());
  label.SetAutoSize(false);
  label.SetWordWrap(true);
  label.SetBounds(0, 0, (area.right - area.left) / 2, 2000);
  label.SetCaption(text.c_str());
  TBitmap surface;
  surface.SetSize(label.Width(), label.Height());
  const std::vector<std::wstring> labelled = LinesDrawnBy(
      [&label, &surface] { label.Perform(WM_PAINT, reinterpret_cast<WPARAM>(surface.Canvas()->Handle()), 0); });
  hint->HideHint();

  EXPECT_EQ(hinted, labelled);
  if (!c.lines.empty()) EXPECT_EQ(c.lines, hinted);
  EXPECT_GT(hinted.size(), 1u);
  for (size_t i = 0; c.lineEnd != 0 && i + 1 < hinted.size(); ++i)
    EXPECT_EQ(c.lineEnd, hinted[i].back()) << "line " << i + 1;
}

INSTANTIATE_TEST_SUITE_P(Texts, HintAndLabelLines,
                         ::testing::Values(LinesCase{"LongPath", &LongPath, {}, L'\\'},
                                           LinesCase{"PathInANotice", &PathInANotice, {}, 0},
                                           LinesCase{"Paragraphs", &Paragraphs, {L"one", L"two", L"three", L"four"}, 0},
                                           LinesCase{"LongSentence", &LongSentence, {}, 0},
                                           LinesCase{"OneLongWord", &OneLongWord, {}, 0}),
                         [](const ::testing::TestParamInfo<LinesCase>& info) { return std::string(info.param.name); });

}  // namespace
