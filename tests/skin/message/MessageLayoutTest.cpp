// The built dialog: caption, icon, label, check box and buttons laid out from the label's
// measured size, the default and cancel buttons, the texts of the string table, the
// button height of the skin's look and the component read from a form resource.
#include <algorithm>
#include <memory>
#include <string>

#include "MessageFixture.h"
#include "classlib/formres/ControlClasses.h"
#include "classlib/formres/FormResource.h"
#include "classlib/stdctrls/Image.h"
#include "classlib/runtime/Strings.h"
#include "classlib/windowing/Application.h"
#include "skin/data/Skindata_Labels.h"

using namespace skinmessage;

namespace {

const TMsgDlgButtons kOkCancel{mbOK, mbCancel};

TImage* ImageOf(TCustomForm* form) { return dynamic_cast<TImage*>(form->FindComponent("Image")); }

// The width of `text` in a font of that name and height.
int TextWidthIn(const AnsiString& text, const char* fontName, int fontHeight) {
  TBitmap bitmap;
  bitmap.SetSize(8, 8);
  bitmap.Canvas()->Font()->SetName(fontName);
  bitmap.Canvas()->Font()->SetHeight(fontHeight);
  return bitmap.Canvas()->TextWidth(text);
}

}  // namespace

TEST_F(MessageTest, TheOverwriteWarningWithoutSkins) {
  auto form = Build(OverwriteRequest(kOkCancel));
  EXPECT_EQ("Warning", form->Caption());

  const TspSkinStdLabel* label = form->MessageLabel;
  ASSERT_NE(nullptr, label);
  EXPECT_EQ("Do you want to overwrite old file?", label->Caption());
  EXPECT_EQ(50, label->Left());
  EXPECT_EQ(15, label->Top());
  EXPECT_GT(label->Width(), 150);  // the label, not the button row, sets the width
  EXPECT_EQ(label->Left() + label->Width() + 40, form->ClientWidth());
  EXPECT_EQ(label->Height() + 25 + 50, form->ClientHeight());

  TspSkinButton* ok = ButtonOf(form.get(), "OK");
  TspSkinButton* cancel = ButtonOf(form.get(), "Cancel");
  ASSERT_NE(nullptr, ok);
  ASSERT_NE(nullptr, cancel);
  EXPECT_EQ("OK", ok->Caption());
  EXPECT_EQ("Cancel", cancel->Caption());
  const int rowLeft = (form->ClientWidth() - (70 + 10 + 70)) / 2;
  EXPECT_EQ(TRect(rowLeft, label->Height() + 40, rowLeft + 70, label->Height() + 65), ok->BoundsRect());
  EXPECT_EQ(TRect(rowLeft + 80, label->Height() + 40, rowLeft + 150, label->Height() + 65), cancel->BoundsRect());
  EXPECT_TRUE(ok->Default());
  EXPECT_FALSE(ok->Cancel());
  EXPECT_TRUE(cancel->Cancel());
  EXPECT_FALSE(cancel->Default());
  EXPECT_EQ(ok, form->ActiveControl());
  EXPECT_EQ(nullptr, form->CheckBox);

  TImage* image = ImageOf(form.get());
  ASSERT_NE(nullptr, image);
  EXPECT_EQ(TRect(5, std::max(15 + label->Height() / 2 - 16, 10), 37, std::max(15 + label->Height() / 2 - 16, 10) + 32),
            image->BoundsRect());
  ASSERT_FALSE(image->Picture()->Icon()->Empty());
  EXPECT_EQ(IconPixels(LoadIconA(nullptr, IDI_EXCLAMATION)), IconPixels(image->Picture()->Icon()->Handle()));
}

TEST_F(MessageTest, TranslucencyPassesToTheDialogsFormComponent) {
  message.AlphaBlend = true;
  message.AlphaBlendAnimation = true;
  message.AlphaBlendValue = 150;
  auto form = Build(OverwriteRequest(kOkCancel));
  EXPECT_TRUE(form->FormSkinner()->AlphaBlend());
  EXPECT_TRUE(form->FormSkinner()->AlphaBlendAnimation);
  EXPECT_EQ(150, form->FormSkinner()->AlphaBlendValue());
}

struct TypeCase {
  TMsgDlgType type;
  const char* caption;  // null: the application's title
  LPCSTR icon;          // null: none
};

class MessageTypeTest : public MessageTest, public ::testing::WithParamInterface<TypeCase> {};

TEST_P(MessageTypeTest, TheTypeGivesCaptionAndStandardIcon) {
  TspMessageRequest request = OverwriteRequest({mbOK});
  request.Type = GetParam().type;
  auto form = Build(request);
  EXPECT_EQ(GetParam().caption != nullptr ? AnsiString(GetParam().caption) : Application->Title(), form->Caption());
  TImage* image = ImageOf(form.get());
  ASSERT_NE(nullptr, image);
  if (GetParam().icon == nullptr) {
    EXPECT_TRUE(image->Picture()->Graphic() == nullptr || image->Picture()->Graphic()->Empty());
  } else {
    ASSERT_FALSE(image->Picture()->Icon()->Empty());
    EXPECT_EQ(IconPixels(LoadIconA(nullptr, GetParam().icon)), IconPixels(image->Picture()->Icon()->Handle()));
  }
}

INSTANTIATE_TEST_SUITE_P(Types, MessageTypeTest,
                         ::testing::Values(TypeCase{mtWarning, "Warning", IDI_EXCLAMATION},
                                           TypeCase{mtError, "Error", IDI_HAND},
                                           TypeCase{mtInformation, "Information", IDI_ASTERISK},
                                           TypeCase{mtConfirmation, "Confirm", IDI_QUESTION},
                                           TypeCase{mtCustom, nullptr, nullptr}));

struct KindsCase {
  TMsgDlgButtons buttons;
  const char* defaultButton;  // "": none
  const char* cancelButton;
};

class MessageKindsTest : public MessageTest, public ::testing::WithParamInterface<KindsCase> {};

TEST_P(MessageKindsTest, EnterAndEscapeButtonsFollowThePresentKinds) {
  auto form = Build(OverwriteRequest(GetParam().buttons));
  std::string defaults, cancels;
  for (int i = 0; i < form->ComponentCount(); ++i) {
    auto* button = dynamic_cast<TspSkinButton*>(form->Components(i));
    if (button == nullptr) continue;
    if (button->Default()) defaults += button->Name().c_str();
    if (button->Cancel()) cancels += button->Name().c_str();
  }
  EXPECT_EQ(GetParam().defaultButton, defaults);
  EXPECT_EQ(GetParam().cancelButton, cancels);
}

INSTANTIATE_TEST_SUITE_P(Kinds, MessageKindsTest,
                         ::testing::Values(KindsCase{{mbOK, mbCancel}, "OK", "Cancel"},
                                           KindsCase{{mbYes, mbNo}, "Yes", "No"},
                                           KindsCase{{mbYes, mbNo, mbCancel}, "Yes", "Cancel"},
                                           KindsCase{{mbAbort, mbRetry, mbIgnore}, "Retry", ""},
                                           KindsCase{{mbOK}, "OK", "OK"},
                                           KindsCase{{mbYes, mbNo, mbOK}, "OK", "No"},
                                           KindsCase{{mbAll, mbHelp}, "", ""}));

TEST_F(MessageTest, EveryButtonStandsInTableOrderWithItsResult) {
  struct Expected {
    const char* name;
    const char* caption;
    TModalResult result;
  };
  const Expected table[] = {{"Yes", "&Yes", 6},          {"No", "&No", 7},           {"OK", "OK", 1},
                            {"Cancel", "Cancel", 2},     {"Abort", "&Abort", 3},     {"Retry", "&Retry", 4},
                            {"Ignore", "&Ignore", 5},    {"All", "&All", 8},         {"NoToAll", "N&oToAll", 9},
                            {"YesToAll", "&YesToAll", 10}, {"Help", "&Help", 0}};
  // The set is given back to front: the row still follows the table.
  TMsgDlgButtons all;
  for (int kind = mbHelp; kind >= mbYes; --kind) all.Include(static_cast<TMsgDlgBtn>(kind));
  auto form = Build(OverwriteRequest(all));
  const int rowWidth = 11 * 70 + 10 * 10;
  EXPECT_EQ(rowWidth + 40, form->ClientWidth());
  int left = (form->ClientWidth() - rowWidth) / 2;
  for (const Expected& expected : table) {
    SCOPED_TRACE(expected.name);
    TspSkinButton* button = ButtonOf(form.get(), expected.name);
    ASSERT_NE(nullptr, button);
    EXPECT_EQ(left, button->Left());
    EXPECT_EQ(expected.caption, button->Caption());
    EXPECT_EQ(expected.result, button->ModalResult());
    left += 80;
  }
}

TEST_F(MessageTest, WithoutButtonsTheLabelSetsTheWidth) {
  auto form = Build(OverwriteRequest({}));
  EXPECT_EQ(form->MessageLabel->Left() + form->MessageLabel->Width() + 40, form->ClientWidth());
  EXPECT_EQ(nullptr, form->ActiveControl());
}

namespace {

// The height of one line of text in a font of that name and height.
int LineHeightIn(const char* fontName, int fontHeight) {
  TBitmap bitmap;
  bitmap.SetSize(8, 8);
  bitmap.Canvas()->Font()->SetName(fontName);
  bitmap.Canvas()->Font()->SetHeight(fontHeight);
  return bitmap.Canvas()->TextHeight("Wg");
}

AnsiString LongSentence() {
  std::string text;
  for (int i = 0; i < 12; ++i) text += "The output folder is on a disk that has no room left for the file. ";
  return AnsiString(text.c_str());
}

AnsiString OneLongWord() { return AnsiString(std::string(600, 'W').c_str()); }

struct LongTextCase {
  const char* name;
  AnsiString (*text)();
};

class MessageLongTextTest : public MessageTest, public ::testing::WithParamInterface<LongTextCase> {};

}  // namespace

// A text wider than three quarters of the work area wraps into lines there, breaking a
// word longer than a line; the label is tall enough for every line, and the buttons stand
// below it, centred in the box.
TEST_P(MessageLongTextTest, ALongTextWrapsWithinThreeQuartersOfTheWorkArea) {
  TspMessageRequest request = OverwriteRequest(kOkCancel);
  request.Text = GetParam().text();
  auto form = Build(request);
  const TspSkinStdLabel* label = form->MessageLabel;
  EXPECT_EQ(request.Text, label->Caption()) << "the text is kept whole; only its drawing wraps";
  EXPECT_LE(form->Width(), WorkArea().Width() * 3 / 4);
  EXPECT_LE(label->Left() + label->Width() + 40, form->ClientWidth()) << "the label lies within the box";
  // The lines hold the one-line width between them: at least that many label widths.
  const int oneLine = TextWidthIn(request.Text, "Arial", 14);
  const int lines = (oneLine + label->Width() - 1) / label->Width();
  EXPECT_GE(lines, 2);
  EXPECT_GE(label->Height(), lines * LineHeightIn("Arial", 14)) << lines << " lines";
  TspSkinButton* ok = ButtonOf(form.get(), "OK");
  EXPECT_EQ(label->Height() + 40, ok->Top());
  EXPECT_EQ(label->Height() + 25 + 50, form->ClientHeight());
  EXPECT_EQ((form->ClientWidth() - 150) / 2, ok->Left());
}

INSTANTIATE_TEST_SUITE_P(Texts, MessageLongTextTest,
                         ::testing::Values(LongTextCase{"UnbrokenPath", &LongPathRefusal},
                                           LongTextCase{"Sentence", &LongSentence},
                                           LongTextCase{"OneLongWord", &OneLongWord}),
                         [](const ::testing::TestParamInfo<LongTextCase>& info) { return std::string(info.param.name); });

namespace {

// The notices of refused paths: a long typed path (wrapped inside it), a folder named
// outside the code page (one line) and several refused files, one with "&" in its name.
AnsiString CodePageRefusal() {
  return "The output folder \"C:\\media\\clip ?? output folder that is long enough to make the notice wrap into "
         "lines of text\\\" holds \"?\", which no folder name may hold.";
}

AnsiString TypedPathRefusal() {
  std::string path = "C:\\";
  for (int i = 1; i <= 6; ++i) path += "longfoldername0" + std::to_string(i) + "_abcdefghijklmnopqrstuvwxyz_0123456789\\";
  return ("The file " + path + "clip.avi cannot be added: its path is longer than the system allows (341 characters, "
          "at most 259).").c_str();
}

AnsiString ListedRefusals() {
  return "3 files cannot be added:\n"
         "C:\\media\\Tom & Jerry.avi: its path has characters outside the system's code page.\n"
         "C:\\media\\clip ??.avi: its path has characters outside the system's code page.\n"
         "C:\\media\\a folder name with blanks that goes on and on\\and on and on and on and on and on and on\\"
         "and further still\\clip.avi: its path has characters outside the system's code page.";
}

// A white surface of the screen's kind (it renders text as the box's window does).
class TInkSurface {
 public:
  TInkSurface(int width, int height) : width_(width), height_(height) {
    HDC screen = GetDC(nullptr);
    dc_ = CreateCompatibleDC(screen);
    bitmap_ = CreateCompatibleBitmap(screen, width, height);
    ReleaseDC(nullptr, screen);
    before_ = SelectObject(dc_, bitmap_);
    const RECT all{0, 0, width, height};
    FillRect(dc_, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  }
  ~TInkSurface() {
    SelectObject(dc_, before_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
  }
  TInkSurface(const TInkSurface&) = delete;
  TInkSurface& operator=(const TInkSurface&) = delete;
  HDC Dc() const { return dc_; }
  // The pixels that are not white.
  int InkCount() const {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width_;
    info.bmiHeader.biHeight = -height_;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    std::vector<DWORD> pixels(static_cast<size_t>(width_) * height_);
    GetDIBits(dc_, bitmap_, 0, height_, pixels.data(), &info, DIB_RGB_COLORS);
    return static_cast<int>(std::count_if(pixels.begin(), pixels.end(), [](DWORD p) { return (p & 0xFFFFFF) != 0xFFFFFF; }));
  }

 private:
  int width_;
  int height_;
  HDC dc_;
  HBITMAP bitmap_;
  HGDIOBJ before_;
};

// The ink of every character of `text`: its words (split at blanks and line ends) written
// whole one after another, clipped nowhere, in the label font of `skin`.
int TextInk(const AnsiString& text, TspSkinData* skin) {
  const auto* look = dynamic_cast<const TspDataSkinStdLabelControl*>(
      skin->CtrlList[skin->GetControlIndex("stdlabel")].get());
  TBitmap font;
  font.Canvas()->Font()->SetName(look->FontName);
  font.Canvas()->Font()->SetHeight(look->FontHeight);
  std::vector<std::string> words;
  std::string word;
  for (const char c : std::string(text.c_str()) + " ") {
    if (c != ' ' && c != '\n') {
      word += c;
    } else if (!word.empty()) {
      words.push_back(word);
      word.clear();
    }
  }
  constexpr int kRowWidth = 2400;
  constexpr int kRowHeight = 30;
  TInkSurface surface(kRowWidth, kRowHeight * static_cast<int>(words.size()));
  const HGDIOBJ before = SelectObject(surface.Dc(), font.Canvas()->Font()->Handle());
  SetBkMode(surface.Dc(), TRANSPARENT);
  int x = 0;
  int y = 0;
  for (const std::string& w : words) {
    SIZE size{};
    GetTextExtentPoint32A(surface.Dc(), w.c_str(), static_cast<int>(w.size()), &size);
    if (x + size.cx + 20 > kRowWidth) {
      x = 0;
      y += kRowHeight;
    }
    TextOutA(surface.Dc(), x + 10, y + 5, w.c_str(), static_cast<int>(w.size()));
    x += size.cx + 20;
  }
  SelectObject(surface.Dc(), before);
  return surface.InkCount();
}

// The ink the label draws: its own painting on a surface far larger than the label.
int LabelInk(TspSkinStdLabel* label) {
  TInkSurface surface(label->Width() + 100, label->Height() + 100);
  label->Perform(WM_PAINT, reinterpret_cast<WPARAM>(surface.Dc()), 0);
  return surface.InkCount();
}

class MessageTextInkTest : public MessageTest, public ::testing::WithParamInterface<LongTextCase> {};

}  // namespace

// Every line of a notice is drawn whole in its label: the label, painting itself on a
// surface of its own, inks as many pixels as its characters do written whole where nothing
// clips them (the system's glyphs are the same wherever they stand). The system may render
// a line wider than it measures it, and drawn as measured the end of such a line was cut.
TEST_P(MessageTextInkTest, EveryLineIsDrawnWithinTheLabel) {
  std::unique_ptr<TspSkinData> skin = LoadShippedSkin();
  message.SetSkinData(skin.get());
  message.SetCtrlSkinData(skin.get());
  TspMessageRequest request;
  request.Text = GetParam().text();
  request.Type = mtError;
  request.Buttons = TMsgDlgButtons{mbOK};
  auto form = Build(request);
  TspSkinStdLabel* label = form->MessageLabel;
  EXPECT_LE(label->Left() + label->Width() + 40, form->ClientWidth());
  EXPECT_EQ(TextInk(request.Text, skin.get()), LabelInk(label))
      << "the label's ink beside its characters' ink: fewer pixels are characters cut or lost";
}

INSTANTIATE_TEST_SUITE_P(Notices, MessageTextInkTest,
                         ::testing::Values(LongTextCase{"LongPath", &LongPathRefusal},
                                           LongTextCase{"TypedLongPath", &TypedPathRefusal},
                                           LongTextCase{"OutsideTheCodePage", &CodePageRefusal},
                                           LongTextCase{"ListedRefusals", &ListedRefusals},
                                           LongTextCase{"Sentence", &LongSentence}),
                         [](const ::testing::TestParamInfo<LongTextCase>& info) { return std::string(info.param.name); });

// A text that fits stays on one line as wide as the text.
TEST_F(MessageTest, AShortTextKeepsOneLineOfItsOwnWidth) {
  auto form = Build(OverwriteRequest(kOkCancel));
  const TspSkinStdLabel* label = form->MessageLabel;
  EXPECT_FALSE(label->WordWrap());
  EXPECT_EQ(TextWidthIn(label->Caption(), "Arial", 14), label->Width());
  EXPECT_EQ(LineHeightIn("Arial", 14), label->Height());
}

class MessageCheckBoxTest : public MessageTest, public ::testing::WithParamInterface<bool> {};

TEST_P(MessageCheckBoxTest, TheCheckBoxStandsAboveTheButtons) {
  message.ShowAgainFlag = true;
  message.ShowAgainFlagValue = GetParam();
  auto form = Build(OverwriteRequest(kOkCancel));
  const int labelHeight = form->MessageLabel->Height();
  EXPECT_EQ(labelHeight + 25 + 50 + 40, form->ClientHeight());
  TspSkinCheckRadioBox* box = form->CheckBox;
  ASSERT_NE(nullptr, box);
  EXPECT_EQ("checkbox", box->Name());
  EXPECT_EQ("Do not display this message again", box->Caption());
  // Unticked when the flag value comes in true.
  EXPECT_EQ(!GetParam(), box->Checked());
  const int textWidth = TextWidthIn(box->Caption(), "Arial", 14);
  EXPECT_EQ(TRect(5, labelHeight + 40, 5 + textWidth + 55, labelHeight + 70), box->BoundsRect());
  EXPECT_EQ(labelHeight + 80, ButtonOf(form.get(), "OK")->Top());
}

INSTANTIATE_TEST_SUITE_P(FlagValue, MessageCheckBoxTest, ::testing::Bool());

TEST_F(MessageTest, TheCheckBoxCaptionWidensANarrowBox) {
  message.ShowAgainFlag = true;
  TspMessageRequest request = OverwriteRequest({mbOK});
  request.Text = "Done.";
  auto form = Build(request);
  const int textWidth = TextWidthIn(form->CheckBox->Caption(), "Arial", 14);
  EXPECT_EQ(textWidth + 60, form->ClientWidth());
}

TEST_F(MessageTest, TextsComeFromTheStringTable) {
  TspSkinData ctrlSkin(nullptr);
  TspResourceStrData strings(nullptr);
  TStringList lines;
  lines.SetText("MSG_BTN_OK=Fine\r\nMSG_BTN_YES=\r\nMSG_CAP_SHOWFLAG=\r\nMSG_CAP_WARNING=Attention\r\n");
  strings.SetResStrs(&lines);
  ctrlSkin.SetResourceStrData(&strings);
  message.SetCtrlSkinData(&ctrlSkin);
  message.ShowAgainFlag = true;
  auto form = Build(OverwriteRequest({mbYes, mbOK, mbCancel}));
  EXPECT_EQ("Attention", form->Caption());
  EXPECT_EQ("Fine", ButtonOf(form.get(), "OK")->Caption());
  // An empty text and a missing key both give an empty caption...
  EXPECT_EQ("", ButtonOf(form.get(), "Yes")->Caption());
  EXPECT_EQ("", ButtonOf(form.get(), "Cancel")->Caption());
  // ...except for the check box, which falls back to its built-in text.
  EXPECT_EQ("Do not display this message again", form->CheckBox->Caption());
  // Without a string table the built-in texts stand.
  ctrlSkin.SetResourceStrData(nullptr);
  form = Build(OverwriteRequest({mbOK}));
  EXPECT_EQ("Warning", form->Caption());
  EXPECT_EQ("OK", ButtonOf(form.get(), "OK")->Caption());
}

TEST_F(MessageTest, ACustomIconComesFromTheImageList) {
  std::unique_ptr<TCustomImageList> images = OneIconList(16, IDI_QUESTION);
  TspMessageRequest request;
  request.Text = "Convert the files?";
  request.OwnCaption = true;
  request.Caption = "Batch";
  request.CustomIcon = true;
  request.Images = images.get();
  request.ImageIndex = 0;
  request.Buttons = {mbYes, mbNo};
  auto form = Build(request);
  EXPECT_EQ("Batch", form->Caption());
  TImage* image = ImageOf(form.get());
  ASSERT_NE(nullptr, image);
  EXPECT_TRUE(image->Transparent());
  const int labelHeight = form->MessageLabel->Height();
  // Not raised to 10: a one-line label puts a 16-pixel icon above it.
  EXPECT_EQ(TRect(5, 15 + labelHeight / 2 - 16, 21, 15 + labelHeight / 2), image->BoundsRect());
  EXPECT_FALSE(image->Picture()->Icon()->Empty());

  // A list without that picture, or none, gives no icon.
  for (TCustomImageList* list : {images.get(), static_cast<TCustomImageList*>(nullptr)}) {
    request.Images = list;
    request.ImageIndex = 1;
    EXPECT_EQ(nullptr, ImageOf(Build(request).get()));
  }
}

TEST_F(MessageTest, APositionPlacesTheBoxElseTheDesktopCentres) {
  TspMessageRequest request = OverwriteRequest(kOkCancel);
  request.X = 40;
  request.Y = 70;
  auto placed = Build(request);
  EXPECT_EQ(40, placed->Left());
  EXPECT_EQ(70, placed->Top());
  EXPECT_EQ(sppDefault, placed->FormSkinner()->PositionInMonitor);
  auto centred = Build(OverwriteRequest(kOkCancel));
  EXPECT_EQ(sppDesktopCenter, centred->FormSkinner()->PositionInMonitor);
  // No caption buttons, not sizeable.
  EXPECT_TRUE(centred->FormSkinner()->BorderIcons.Empty());
  EXPECT_FALSE(centred->FormSkinner()->Sizeable);
  EXPECT_EQ(bsDialog, centred->BorderStyle());
  EXPECT_TRUE(centred->KeyPreview());
}

struct HeightCase {
  const char* look;
  int height;
};

class MessageButtonHeightTest : public MessageTest, public ::testing::WithParamInterface<HeightCase> {};

TEST_P(MessageButtonHeightTest, TheButtonLookSetsTheButtonHeight) {
  std::unique_ptr<TspSkinData> skin = LoadShippedSkin();
  message.SetCtrlSkinData(skin.get());
  message.ButtonSkinDataName = GetParam().look;
  auto form = Build(OverwriteRequest(kOkCancel));
  const int height = GetParam().height;
  const int labelHeight = form->MessageLabel->Height();
  EXPECT_EQ(labelHeight + height + 50, form->ClientHeight());
  for (const char* name : {"OK", "Cancel"}) {
    TspSkinButton* button = ButtonOf(form.get(), name);
    EXPECT_EQ(form->ClientHeight() - height - 10, button->Top()) << name;
    EXPECT_EQ(height, button->Height()) << name;
    EXPECT_EQ(GetParam().look, button->SkinDataName()) << name;
  }
}

// The shipped skin's "button" is 25 high, "resizebutton" 22 and "editbutton" 19; "edit"
// is no button look and "missing" no look at all: both give the built-in 25.
INSTANTIATE_TEST_SUITE_P(Looks, MessageButtonHeightTest,
                         ::testing::Values(HeightCase{"button", 25}, HeightCase{"resizebutton", 22},
                                           HeightCase{"editbutton", 19}, HeightCase{"edit", 25},
                                           HeightCase{"missing", 25}));

class MessageSkinFontTest : public MessageTest, public ::testing::WithParamInterface<bool> {};

TEST_P(MessageSkinFontTest, TheCheckBoxWidthIsMeasuredInTheFontItDraws) {
  std::unique_ptr<TspSkinData> skin = LoadShippedSkin();
  const int index = skin->GetControlIndex("checkbox");
  ASSERT_GE(index, 0);
  auto* look = dynamic_cast<TspDataSkinCheckRadioControl*>(skin->CtrlList[index].get());
  ASSERT_NE(nullptr, look);
  look->FontName = "Courier New";
  look->FontHeight = 24;
  message.SetCtrlSkinData(skin.get());
  message.UseSkinFont = GetParam();
  message.ShowAgainFlag = true;
  auto form = Build(OverwriteRequest(kOkCancel));
  const AnsiString caption = form->CheckBox->Caption();
  const int textWidth = GetParam() ? TextWidthIn(caption, "Courier New", 24) : TextWidthIn(caption, "Arial", 14);
  EXPECT_EQ(textWidth + 55, form->CheckBox->Width());
}

INSTANTIATE_TEST_SUITE_P(UseSkinFont, MessageSkinFontTest, ::testing::Bool());

TEST_F(MessageTest, ASkinDataBeingFreedIsForgotten) {
  auto skin = std::make_unique<TspSkinData>(nullptr);
  auto ctrl = std::make_unique<TspSkinData>(nullptr);
  message.SetSkinData(skin.get());
  message.SetCtrlSkinData(ctrl.get());
  skin.reset();
  ctrl.reset();
  EXPECT_EQ(nullptr, message.SkinData());
  EXPECT_EQ(nullptr, message.CtrlSkinData());
  // The box falls back to the built-in look and texts.
  auto form = Build(OverwriteRequest(kOkCancel));
  EXPECT_EQ(25, ButtonOf(form.get(), "OK")->Height());
  EXPECT_EQ("Warning", form->Caption());
}

TEST(MessageResourceTest, AFormResourceSetsTheComponent) {
  InitializeControlClasses();
  InitializeSkinData();
  InitializeFormSkinner();
  const char* text =
      "object Holder: TComponent\n"
      "  object Frame: TspSkinData\n  end\n"
      "  object Controls: TspSkinData\n  end\n"
      "  object Box: TspSkinMessage\n"
      "    SkinData = Frame\n    CtrlSkinData = Controls\n"
      "    ButtonSkinDataName = 'resizebutton'\n    MessageLabelSkinDataName = 'label'\n"
      "    DefaultFont.Height = 20\n    DefaultButtonFont.Name = 'Courier New'\n"
      "    UseSkinFont = False\n    ShowAgainFlag = True\n    ShowAgainFlagValue = True\n"
      "  end\n"
      "end\n";
  TComponent holder(nullptr);
  ReadFormText(&holder, TComponent::StaticClass(), text, "Message.form");
  auto* box = dynamic_cast<TspSkinMessage*>(holder.FindComponent("Box"));
  ASSERT_NE(nullptr, box);
  EXPECT_EQ(holder.FindComponent("Frame"), box->SkinData());
  EXPECT_EQ(holder.FindComponent("Controls"), box->CtrlSkinData());
  EXPECT_EQ("resizebutton", box->ButtonSkinDataName);
  EXPECT_EQ("label", box->MessageLabelSkinDataName);
  EXPECT_EQ(20, box->DefaultFont()->Height());
  EXPECT_EQ("Arial", box->DefaultFont()->Name());
  EXPECT_EQ("Courier New", box->DefaultButtonFont()->Name());
  EXPECT_EQ(14, box->DefaultButtonFont()->Height());
  EXPECT_FALSE(box->UseSkinFont);
  EXPECT_TRUE(box->ShowAgainFlag);
  EXPECT_TRUE(box->ShowAgainFlagValue);
}
