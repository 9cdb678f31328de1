// The advanced dialog's preview picture over frames made in the test: the source view
// with its crop frame and grey bands, the output and player views with their letterbox
// bars, the texts over them, the preview-mode boxes, the crop by the mouse (real input)
// and the automatic crop.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AdvanceFixture.h"
#include "app/Picturefit.h"
#include "classlib/graphics/Bitmap.h"
#include "classlib/runtime/FileUtils.h"
#include "engine/Videoprofilekinds.h"
#include "imaging/Bitmap32_Colors.h"
#include "window_support.h"

using namespace testsupport;

namespace {

using A = TAdvanceForm;
using imaging::TBitmap32;
using imaging::TColor32;

constexpr TColor32 kGrey = 0x00BCBCBC;
constexpr TColor32 kGreen = 0xFF00FF00;
constexpr TColor32 kBlack = 0xFF000000;
constexpr TColor32 kBlue = 0xFF2040C0;
constexpr TColor32 kRed = 0xFFC03020;
// The texts lie above this row; the pixel checks start below it.
constexpr int kBelowTexts = 45;

TColor32 Rgb(TColor32 colour) { return colour & 0x00FFFFFF; }

// A frame of one colour, with `inner` (left, top, right, bottom) in another one when given.
std::unique_ptr<TBitmap32> Frame(int width, int height, TColor32 colour, const imaging::TRect* inner = nullptr,
                                 TColor32 innerColour = 0) {
  auto frame = std::make_unique<TBitmap32>();
  frame->SetSize(width, height);
  frame->Clear(colour);
  if (inner != nullptr) frame->FillRectS(inner->Left, inner->Top, inner->Right, inner->Bottom, innerColour);
  return frame;
}

class AdvancePicture : public AdvanceSettings {
 protected:
  static TBitmap32& View(A* dialog) { return *dialog->PreviewImage->Bitmap(); }
  static void SetCrop(A* dialog, int left, int right, int top, int bottom) {
    dialog->edtCropLeft->SetValue(left);
    dialog->edtCropRight->SetValue(right);
    dialog->edtCropTop->SetValue(top);
    dialog->edtCropBottom->SetValue(bottom);
  }
  static std::vector<int> Crop(A* dialog) {
    return {static_cast<int>(dialog->edtCropLeft->Value()), static_cast<int>(dialog->edtCropRight->Value()),
            static_cast<int>(dialog->edtCropTop->Value()), static_cast<int>(dialog->edtCropBottom->Value())};
  }
  // Compares every pixel of the view below the texts with `expected` (full ARGB values);
  // reports the first few that differ.
  static ::testing::AssertionResult ViewIs(A* dialog, const std::function<TColor32(int, int)>& expected) {
    TBitmap32& view = View(dialog);
    int wrong = 0;
    ::testing::AssertionResult result = ::testing::AssertionSuccess();
    for (int y = kBelowTexts; y < view.Height(); ++y) {
      for (int x = 0; x < view.Width(); ++x) {
        const TColor32 want = expected(x, y), got = view.GetPixel(x, y);
        if (want == got) continue;
        if (wrong++ == 0) result = ::testing::AssertionFailure();
        if (wrong <= 5) result << std::hex << "(" << std::dec << x << ", " << y << std::hex << ") is " << got << " not " << want << "; ";
      }
    }
    if (wrong > 0) result << std::dec << wrong << " pixels differ in " << view.Width() << "x" << view.Height();
    return result;
  }
  // The colour a picture of width x height centred on the view shows at x, y (grey outside).
  static std::function<TColor32(int, int)> Centred(A* dialog, int width, int height,
                                                   std::function<TColor32(int, int)> picture) {
    const int left = (View(dialog).Width() - width) / 2, top = (View(dialog).Height() - height) / 2;
    return [=](int x, int y) {
      const int px = x - left, py = y - top;
      return px >= 0 && py >= 0 && px < width && py < height ? picture(px, py) : kGrey;
    };
  }
  // The checked box of the view, as the user clicks it.
  static void ChooseView(A* dialog, TspSkinCheckRadioBox* box) { box->SetChecked(true); }
};

// ---- the source view

// A frame that fits is shown at its own size, centred; a larger one shrunk to fit at its
// ratio (ShrunkToFitRect), the crop framed where its margins fall on the frame shown.
TEST_F(AdvancePicture, TheSourceIsCentredOnGreyWithTheCropFramedInGreen) {
  struct TSourceCase {
    const char* Name;
    int Width, Height;
    bool PastViewWidth, PastViewHeight;  // the size is added to the view's
    bool AudioJob;
  };
  const TSourceCase cases[] = {
      {"smaller than the view", 160, 120, false, false, false},
      {"wider than the view: fitted", 40, 120, true, false, false},
      {"taller than the view: fitted", 160, 30, false, true, false},
      {"audio job: no crop frame", 160, 120, false, false, true},
  };
  for (const TSourceCase& c : cases) {
    SCOPED_TRACE(c.Name);
    auto job = ProbedJob();
    if (c.AudioJob) {
      TAudioEncoderScheme scheme;
      scheme.PresetName = "Some Preset";
      scheme.Extension = "mp3";
      job->SetAudioScheme(&scheme);
    }
    A* dialog = Open(*job);
    ASSERT_GT(View(dialog).Width(), 300);
    ASSERT_EQ(dialog->PreviewImage->Width(), View(dialog).Width());
    ASSERT_EQ(dialog->PreviewImage->Height(), View(dialog).Height());
    const int w = c.Width + (c.PastViewWidth ? View(dialog).Width() : 0);
    const int h = c.Height + (c.PastViewHeight ? View(dialog).Height() : 0);
    SetCrop(dialog, 10, 20, 30, 40);
    auto frame = Frame(w, h, kBlue);
    dialog->ShowFrame(*frame);
    const bool framed = !c.AudioJob;
    const imaging::TRect shown = ShrunkToFitRect(View(dialog).BoundsRect(), w, h);
    const int sw = shown.Right - shown.Left, sh = shown.Bottom - shown.Top;
    EXPECT_EQ(c.PastViewWidth || c.PastViewHeight, sw != w);
    // The crop's edges on the frame shown, in its pixels.
    const auto across = [&](int at) { return static_cast<int>(std::lround(static_cast<double>(at) * sw / w)); };
    const auto down = [&](int at) { return static_cast<int>(std::lround(static_cast<double>(at) * sh / h)); };
    const int left = across(10), right = across(w - 20), top = down(30), bottom = down(h - 40);
    EXPECT_TRUE(ViewIs(dialog, [&](int x, int y) {
      const int px = x - shown.Left, py = y - shown.Top;
      if (px < 0 || py < 0 || px >= sw || py >= sh) return kGrey;
      const bool border = ((px == left || px == right - 1) && py >= top && py < bottom) ||
                          ((py == top || py == bottom - 1) && px >= left && px < right);
      return framed && border ? kGreen : kBlue;
    }));
    Close();
  }
}

// Where a frame goes in the view: at its own size, centred, when it fits; else shrunk to
// the view's width or height at its ratio, between bars split as DrawFitted splits them
// (the odd pixel and the rounding to even to the right or bottom).
TEST(PictureFit, AFrameIsShrunkToFitTheBoxAtItsRatioAndOnlyWhenLarger) {
  struct TFitCase {
    int BoxWidth, BoxHeight, Width, Height;
    imaging::TRect Shown;
  };
  const TFitCase cases[] = {
      {534, 371, 320, 240, {107, 65, 427, 305}},   // fits: centred at its own size
      {534, 371, 534, 371, {0, 0, 534, 371}},      // exactly the box
      {534, 371, 640, 360, {0, 34, 534, 335}},     // wider: the box's width, bars of 34 and 36
      {534, 371, 1280, 720, {0, 34, 534, 335}},
      {534, 371, 720, 576, {34, 0, 498, 371}},     // 5:4: the box's height, bars of 34 and 36
      {534, 371, 400, 600, {142, 0, 390, 371}},    // taller only
      {534, 371, 600, 100, {0, 140, 534, 229}},    // wider only
      {320, 240, 300, 256, {18, 0, 300, 240}},     // a pad of 38: bars of 18 and 20
  };
  for (const TFitCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.Width) + "x" + std::to_string(c.Height) + " in " + std::to_string(c.BoxWidth) + "x" +
                 std::to_string(c.BoxHeight));
    const imaging::TRect shown = ShrunkToFitRect(imaging::TRect{0, 0, c.BoxWidth, c.BoxHeight}, c.Width, c.Height);
    EXPECT_EQ((std::vector<int>{c.Shown.Left, c.Shown.Top, c.Shown.Right, c.Shown.Bottom}),
              (std::vector<int>{shown.Left, shown.Top, shown.Right, shown.Bottom}));
  }
  // A box elsewhere moves the rectangle with it.
  const imaging::TRect moved = FittedRect(imaging::TRect{10, 20, 330, 260}, 300, 256);
  EXPECT_EQ((std::vector<int>{28, 20, 310, 260}), (std::vector<int>{moved.Left, moved.Top, moved.Right, moved.Bottom}));
}

// A frame of 1280 x 720 with a square of its own colour in each corner: all of it shows,
// shrunk into the view between grey bands.
TEST_F(AdvancePicture, ALargeSourceIsShownWholeInsideTheView) {
  auto job = ProbedJob();
  A* dialog = Open(*job);
  auto frame = Frame(1280, 720, kBlue);
  constexpr int kSquare = 60;
  const TColor32 corners[] = {kRed, 0xFFFFFF00, 0xFF00FFFF, 0xFFFFFFFF};  // top left, top right, bottom left, bottom right
  for (int i = 0; i < 4; ++i) {
    const int left = i % 2 == 0 ? 0 : 1280 - kSquare, top = i < 2 ? 0 : 720 - kSquare;
    frame->FillRectS(left, top, left + kSquare, top + kSquare, corners[i]);
  }
  dialog->ShowFrame(*frame);
  TBitmap32& view = View(dialog);
  const imaging::TRect shown = ShrunkToFitRect(view.BoundsRect(), 1280, 720);
  ASSERT_EQ(view.Width(), shown.Right - shown.Left);
  ASSERT_LT(shown.Bottom - shown.Top, view.Height());
  // Inside each corner's square (past the crop frame along the edge), and the band beyond.
  constexpr int kIn = 5;
  EXPECT_EQ(Rgb(corners[0]), Rgb(view.GetPixel(shown.Left + kIn, shown.Top + kIn)));
  EXPECT_EQ(Rgb(corners[1]), Rgb(view.GetPixel(shown.Right - kIn - 1, shown.Top + kIn)));
  EXPECT_EQ(Rgb(corners[2]), Rgb(view.GetPixel(shown.Left + kIn, shown.Bottom - kIn - 1)));
  EXPECT_EQ(Rgb(corners[3]), Rgb(view.GetPixel(shown.Right - kIn - 1, shown.Bottom - kIn - 1)));
  EXPECT_EQ(Rgb(kBlue), Rgb(view.GetPixel((shown.Left + shown.Right) / 2, (shown.Top + shown.Bottom) / 2)));
  EXPECT_EQ(Rgb(kGrey), Rgb(view.GetPixel(shown.Left + kIn, shown.Bottom + 1)));
  EXPECT_EQ(Rgb(kGrey), Rgb(view.GetPixel(shown.Left + kIn, shown.Top - 2)));
}

TEST_F(AdvancePicture, TheTextsAreBlackOutlinedInWhite) {
  struct TTextCase {
    int DecoderKind;
    bool Source;
  };
  for (const TTextCase& c : {TTextCase{dkBuiltIn, true}, TTextCase{dkDirectShow, true}, TTextCase{dkBuiltIn, false}}) {
    SCOPED_TRACE(std::to_string(c.DecoderKind) + (c.Source ? " source" : " output"));
    auto job = std::make_unique<TConvertJob>(conversiontest::MediaPath("bars_mpeg4_mp3.avi").c_str());
    ASSERT_TRUE(job->ProbeWithDecoder(c.DecoderKind));
    ASSERT_EQ(c.DecoderKind, job->Reader.GetDecoderKind());
    auto profile = std::make_unique<TMP4Profile>("Pictured Profile", "");
    profile->Width = 176;
    profile->Height = 144;
    job->SetProfile(std::move(profile));
    A* dialog = Open(*job);
    if (!c.Source) ChooseView(dialog, dialog->chkOutputMovie);
    auto frame = Frame(90, 70, kBlue);
    dialog->ShowFrame(*frame);

    // The stream's display aspect, that of its square pixels when it names none: 4:3.
    const std::string aspect = " (4:3)";
    const std::vector<std::string> lines =
        c.Source ? std::vector<std::string>{"Source File: bars_mpeg4_mp3.avi",
                                            "FrameSize: 90x70" + (c.DecoderKind == dkBuiltIn ? aspect : "")}
                 : std::vector<std::string>{"Profile: Pictured Profile", "Output FrameSize: 176x144"};
    for (size_t line = 0; line < lines.size(); ++line) {
      SCOPED_TRACE(lines[line]);
      const int top = line == 0 ? 5 : 25;
      // The text's ink drawn alone with the view's font: where it is solid the view is
      // black, and next to it (where it leaves the paper untouched) white.
      TBitmap32 ink;
      ink.SetSize(400, 30);
      ink.Clear(0xFFFFFFFF);
      ink.SetFont(View(dialog).Font());
      ink.Font()->SetColor(clBlack);
      ink.Textout(1, 1, lines[line].c_str());
      int solid = 0, outline = 0, wrong = 0;
      for (int y = 1; y < ink.Height() - 1; ++y) {
        for (int x = 1; x < ink.Width() - 1; ++x) {
          if (Rgb(ink.GetPixel(x, y)) != 0) continue;
          ++solid;
          wrong += Rgb(View(dialog).GetPixel(x + 4, y + top - 1)) != 0;
          for (const TPoint& d : {TPoint{-1, 0}, TPoint{1, 0}, TPoint{0, -1}, TPoint{0, 1}}) {
            if (Rgb(ink.GetPixel(x + d.X, y + d.Y)) != 0xFFFFFF) continue;
            ++outline;
            wrong += Rgb(View(dialog).GetPixel(x + d.X + 4, y + d.Y + top - 1)) != 0xFFFFFF;
          }
        }
      }
      EXPECT_GT(solid, 20);
      EXPECT_GT(outline, solid);
      EXPECT_EQ(0, wrong);
    }
    Close();
  }
}

// ---- the output and player views

TEST_F(AdvancePicture, TheOutputIsTheCropAtTheProfilesSizeLetterboxedOnlyWithFixAspect) {
  struct TOutputCase {
    const char* Name;
    int ProfileWidth, ProfileHeight;
    bool Fix;
    int CropLeft;
    int Width, Height;                  // the output shown, 0 x 0 for none
    int BarLeft, BarTop, BarRight, BarBottom;
  };
  // The frame is 130 x 140 with the crop 10, 20, 30, 10 leaving a blue square of 100 x 100.
  const TOutputCase cases[] = {
      {"pad of 62 across", 302, 240, true, 10, 302, 240, 30, 0, 32, 0},
      {"pad of 62 down", 100, 162, true, 10, 100, 162, 0, 30, 0, 32},
      {"stretched without fix", 302, 240, false, 10, 302, 240, 0, 0, 0, 0},
      {"a 0 x 0 profile shows the crop's size", 0, 0, true, 10, 100, 100, 0, 0, 0, 0},
      {"a crop leaving no width shows grey only", 302, 240, true, 110, 0, 0, 0, 0, 0, 0},
  };
  for (const TOutputCase& c : cases) {
    SCOPED_TRACE(c.Name);
    auto job = ProbedJob();
    auto profile = std::make_unique<TMP4Profile>("Sized", "");
    profile->Width = c.ProfileWidth;
    profile->Height = c.ProfileHeight;
    job->SetProfile(std::move(profile));
    job->FixAspectRatio = c.Fix;
    A* dialog = Open(*job);
    ChooseView(dialog, dialog->chkOutputMovie);
    SetCrop(dialog, c.CropLeft, 20, 30, 10);
    const imaging::TRect square{10, 30, 110, 130};
    auto frame = Frame(130, 140, kRed, &square, kBlue);
    dialog->ShowFrame(*frame);
    EXPECT_TRUE(ViewIs(dialog, Centred(dialog, c.Width, c.Height, [&](int x, int y) {
      const bool bar = x < c.BarLeft || y < c.BarTop || x >= c.Width - c.BarRight || y >= c.Height - c.BarBottom;
      return bar ? kBlack : kBlue;
    })));
    Close();
  }
}

TEST_F(AdvancePicture, APlayerModeFitsTheOutputIntoItsCentredBox) {
  EnvLoader.PreviewModeCount = 2;
  EnvLoader.PreviewModes[0] = AddtionalPreviewMode{"Test Stretched", false, 320, 240};
  EnvLoader.PreviewModes[1] = AddtionalPreviewMode{"Test Fixed", true, 320, 240};
  auto job = ProbedJob();
  auto profile = std::make_unique<TMP4Profile>("Sized", "");
  profile->Width = 300;
  profile->Height = 256;
  job->SetProfile(std::move(profile));
  A* dialog = Open(*job);
  ASSERT_EQ(2u, dialog->PreviewModeButtons().size());
  auto frame = Frame(64, 48, kBlue);
  dialog->ShowFrame(*frame);
  // 300 x 256 in 320 x 240 leaves a pad of 38: bars of 18 and 20.
  struct TModeCase {
    int Mode;
    int BarLeft, BarRight;
  };
  for (const TModeCase& c : {TModeCase{0, 0, 0}, TModeCase{1, 18, 20}}) {
    SCOPED_TRACE(c.Mode);
    ChooseView(dialog, dialog->PreviewModeButtons()[c.Mode]);
    EXPECT_FALSE(dialog->chkSourceMovie->Checked());
    EXPECT_TRUE(ViewIs(dialog, Centred(dialog, 320, 240, [&](int x, int) {
      return x < c.BarLeft || x >= 320 - c.BarRight ? kBlack : kBlue;
    })));
  }
}

TEST_F(AdvancePicture, TheModeBoxesFollowTheEnvironmentAndTheirMeasuredCaptions) {
  auto job = ProbedJob();
  A* dialog = Open(*job);
  ASSERT_GT(EnvLoader.PreviewModeCount, 1);
  ASSERT_EQ(static_cast<size_t>(EnvLoader.PreviewModeCount), dialog->PreviewModeButtons().size());
  TBitmap measure;
  measure.SetSize(8, 8);
  // The boxes start after "Output Movie" (no sooner than 295), each as wide as its caption
  // plus the room of its mark and the look's margin.
  int left = std::max(295, dialog->chkOutputMovie->Left() + dialog->chkOutputMovie->Width() + 10);
  for (int i = 0; i < EnvLoader.PreviewModeCount; ++i) {
    TspSkinCheckRadioBox* box = dialog->PreviewModeButtons()[i];
    SCOPED_TRACE(EnvLoader.PreviewModes[i].Name.c_str());
    measure.Canvas()->Font()->Assign(box->DefaultFont());
    const int width = measure.Canvas()->TextWidth(EnvLoader.PreviewModes[i].Name) + 34;
    EXPECT_EQ(std::string(EnvLoader.PreviewModes[i].Name.c_str()), box->Caption().c_str());
    EXPECT_EQ(dialog->PreviewModePanel, box->Parent());
    EXPECT_EQ((std::vector<int>{left, dialog->chkSourceMovie->Top(), width, dialog->chkSourceMovie->Height()}),
              (std::vector<int>{box->Left(), box->Top(), box->Width(), box->Height()}));
    EXPECT_TRUE(box->Radio());
    EXPECT_FALSE(box->Flat());
    EXPECT_EQ(dialog->chkSourceMovie->GroupIndex(), box->GroupIndex());
    EXPECT_TRUE(box->Visible());
    left += width + 10;
  }
  // Checking a mode leaves the source and output views.
  dialog->PreviewModeButtons()[1]->SetChecked(true);
  EXPECT_FALSE(dialog->chkSourceMovie->Checked());
  EXPECT_FALSE(dialog->chkOutputMovie->Checked());

  // An audio output offers the source view only.
  ShowPage(dialog, dialog->tsOutputSettings);
  Choose(dialog, &TOutputSettingsForm::rbMP3);
  ShowPage(dialog, dialog->tbVisualAdjust);
  EXPECT_TRUE(dialog->chkSourceMovie->Checked());
  EXPECT_FALSE(dialog->chkOutputMovie->Visible());
  for (TspSkinCheckRadioBox* box : dialog->PreviewModeButtons()) EXPECT_FALSE(box->Visible());
}

TEST_F(AdvancePicture, SettingsRedrawTheCachedFrameAndOtherPagesLeaveItAlone) {
  auto job = ProbedJob();
  A* dialog = Open(*job);
  auto frame = Frame(160, 120, kBlue);
  dialog->ShowFrame(*frame);
  const int left = (View(dialog).Width() - 160) / 2, top = (View(dialog).Height() - 120) / 2;
  dialog->edtCropLeft->SetValue(40);
  EXPECT_EQ(kGreen, View(dialog).GetPixel(left + 40, top + 60)) << "a margin redraws";
  ChooseView(dialog, dialog->chkOutputMovie);
  EXPECT_NE(kGreen, View(dialog).GetPixel(left + 40, top + 60)) << "a view redraws";
  ChooseView(dialog, dialog->chkSourceMovie);
  dialog->btnReset->ButtonClick();
  EXPECT_EQ(std::vector<int>(4, 0), Crop(dialog));
  EXPECT_EQ(kGreen, View(dialog).GetPixel(left, top + 60)) << "the reset redraws";

  ShowPage(dialog, dialog->tbDetail);
  TBitmap32 before;
  before.Assign(&View(dialog));
  auto other = Frame(50, 50, kRed);
  dialog->ShowFrame(*other);
  EXPECT_EQ(160, dialog->FrameCache()->Width());
  EXPECT_EQ(kBlue, dialog->FrameCache()->GetPixel(80, 60));
  EXPECT_TRUE(ViewIs(dialog, [&](int x, int y) { return before.GetPixel(x, y); })) << "another page's frame is not drawn";
  // Back on the Edit page the cached frame shows again at the picture's size.
  ShowPage(dialog, dialog->tbVisualAdjust);
  EXPECT_EQ(dialog->PreviewImage->Width(), View(dialog).Width());
  EXPECT_EQ(kBlue, View(dialog).GetPixel((View(dialog).Width() - 160) / 2 + 80, (View(dialog).Height() - 120) / 2 + 60));
}

// ---- the mouse

class AdvanceMouseCrop : public AdvancePicture {
 protected:
  A* OpenShown(TConvertJob& job) {
    A* dialog = Open(job);
    dialog->Show();
    dialog->Update();
    ServeApplication(100);
    return dialog;
  }
  // The frame's rectangle on the picture.
  static TRect FrameRect(A* dialog) {
    const int w = dialog->FrameCache()->Width(), h = dialog->FrameCache()->Height();
    const int left = (View(dialog).Width() - w) / 2, top = (View(dialog).Height() - h) / 2;
    return TRect{left, top, left + w, top + h};
  }
};

TEST_F(AdvanceMouseCrop, ADragOverTheFrameCropsToItsRectangle) {
  auto job = ProbedJob();
  A* dialog = OpenShown(*job);
  auto frame = Frame(200, 150, kBlue);
  dialog->ShowFrame(*frame);
  const TRect f = FrameRect(dialog);
  Drag(dialog->PreviewImage, f.Left + 150, f.Top + 100, f.Left + 30, f.Top + 20);
  EXPECT_EQ((std::vector<int>{30, 50, 20, 50}), Crop(dialog));
  EXPECT_EQ(kGreen, View(dialog).GetPixel(f.Left + 30, f.Top + 60)) << "the crop is drawn";
  EXPECT_EQ(kBlue, View(dialog).GetPixel(f.Left + 29, f.Top + 60));

  // A drag that leaves the frame stops changing the crop where it left.
  Drag(dialog->PreviewImage, f.Left + 10, f.Top + 10, f.Left + 60, f.Top + 40);
  EXPECT_EQ((std::vector<int>{10, 140, 10, 110}), Crop(dialog));
  DragAlong(dialog->PreviewImage, {{f.Left + 100, f.Top + 100}, {f.Left + 120, f.Top + 120}, {f.Right + 30, f.Bottom + 30}});
  EXPECT_EQ((std::vector<int>{100, 80, 100, 30}), Crop(dialog));
}

// A 1280 x 720 frame shrunk into the view: a drag maps through the fit both ways. From
// the view's left edge it crops nothing on the left, and the crop frame starts where each
// drag started.
TEST_F(AdvanceMouseCrop, ADragOverAFittedFrameCropsItsPixelsAndIsFramedWhereItStarted) {
  auto job = ProbedJob();
  A* dialog = OpenShown(*job);
  auto frame = Frame(1280, 720, kBlue);
  dialog->ShowFrame(*frame);
  const imaging::TRect f = ShrunkToFitRect(View(dialog).BoundsRect(), 1280, 720);
  ASSERT_EQ(0, f.Left);
  // The frame's pixel under a pixel of the view, from the frame's top left.
  const auto across = [&](int at) { return static_cast<int>(std::lround(at * 1280.0 / (f.Right - f.Left))); };
  const auto down = [&](int at) { return static_cast<int>(std::lround(at * 720.0 / (f.Bottom - f.Top))); };
  Drag(dialog->PreviewImage, f.Left, f.Top + 100, f.Left + 200, f.Top + 200);
  EXPECT_EQ((std::vector<int>{0, 1280 - across(200), down(100), 720 - down(200)}), Crop(dialog));
  EXPECT_EQ(kGreen, View(dialog).GetPixel(f.Left, f.Top + 150)) << "the left edge where the drag started";
  EXPECT_EQ(kGreen, View(dialog).GetPixel(f.Left + 100, f.Top + 100)) << "the top edge where the drag started";
  EXPECT_EQ(kBlue, View(dialog).GetPixel(f.Left + 1, f.Top + 150));

  Drag(dialog->PreviewImage, f.Left + 100, f.Top + 50, f.Left + 300, f.Top + 250);
  EXPECT_EQ(across(100), Crop(dialog)[0]);
  for (int x : {99, 100, 101, 120}) {
    SCOPED_TRACE(x);
    EXPECT_EQ(x == 100 ? kGreen : kBlue, View(dialog).GetPixel(f.Left + x, f.Top + 150));
  }
  EXPECT_EQ(kGreen, View(dialog).GetPixel(f.Left + 299, f.Top + 150)) << "the right edge where the drag ended";
  EXPECT_EQ(kBlue, View(dialog).GetPixel(f.Left + 300, f.Top + 150));
  // And on the screen.
  dialog->PreviewImage->Repaint();
  const std::unique_ptr<TBitmap> screen = CaptureWindow(dialog->PreviewImage->Handle());
  for (int x : {99, 100, 101, 120, 299, 300}) {
    SCOPED_TRACE(x);
    EXPECT_EQ(x == 100 || x == 299, screen->Canvas()->Pixels(f.Left + x, f.Top + 150) == clLime);
  }
}

TEST_F(AdvanceMouseCrop, AClickSetsTheNearMarginsAndItsReleaseClearsTheCrop) {
  auto job = ProbedJob();
  A* dialog = OpenShown(*job);
  auto frame = Frame(200, 150, kBlue);
  dialog->ShowFrame(*frame);
  const TRect f = FrameRect(dialog);
  SetCrop(dialog, 5, 50, 6, 40);
  // Left of the right margin and above the bottom one: the left and top margins move.
  HoldMouse(dialog->PreviewImage, f.Left + 70, f.Top + 60);
  EXPECT_EQ(70, dialog->edtCropLeft->Value());
  EXPECT_EQ(60, dialog->edtCropTop->Value());
  ReleaseMouse();
  EXPECT_EQ(std::vector<int>(4, 0), Crop(dialog));
  // Inside the right and bottom margins: those two move.
  SetCrop(dialog, 5, 50, 6, 40);
  HoldMouse(dialog->PreviewImage, f.Left + 170, f.Top + 130);
  EXPECT_EQ(30, dialog->edtCropRight->Value());
  EXPECT_EQ(20, dialog->edtCropBottom->Value());
  ReleaseMouse();
  EXPECT_EQ(std::vector<int>(4, 0), Crop(dialog));
  // Outside the frame a click does nothing.
  SetCrop(dialog, 5, 50, 6, 40);
  Click(dialog->PreviewImage, f.Left - 3, f.Top + 10);
  EXPECT_EQ((std::vector<int>{5, 50, 6, 40}), Crop(dialog));
}

TEST_F(AdvanceMouseCrop, TheCursorIsTheCrossOverTheSourceFrameOnly) {
  auto job = ProbedJob();
  A* dialog = OpenShown(*job);
  auto frame = Frame(200, 150, kBlue);
  dialog->ShowFrame(*frame);
  const TRect f = FrameRect(dialog);
  const HCURSOR cross = LoadCursorA(nullptr, IDC_CROSS);
  MoveMouse(dialog->PreviewImage, f.Left + 20, f.Top + 20);
  MoveMouse(dialog->PreviewImage, f.Left + 21, f.Top + 20);
  EXPECT_EQ(crCross, dialog->PreviewImage->Cursor());
  EXPECT_EQ(cross, GetCursor());
  MoveMouse(dialog->PreviewImage, f.Left - 4, f.Top + 20);
  MoveMouse(dialog->PreviewImage, f.Left - 5, f.Top + 20);
  EXPECT_EQ(crDefault, dialog->PreviewImage->Cursor());
  EXPECT_NE(cross, GetCursor());
  ChooseView(dialog, dialog->chkOutputMovie);
  MoveMouse(dialog->PreviewImage, f.Left + 20, f.Top + 20);
  MoveMouse(dialog->PreviewImage, f.Left + 22, f.Top + 20);
  EXPECT_EQ(crDefault, dialog->PreviewImage->Cursor()) << "only the source view crops";
  // Nor does a drag crop there.
  Drag(dialog->PreviewImage, f.Left + 20, f.Top + 20, f.Left + 90, f.Top + 90);
  EXPECT_EQ(std::vector<int>(4, 0), Crop(dialog));
}

// ---- the automatic crop

TEST_F(AdvancePicture, AutoCropFindsTheBordersOfTheCornersColour) {
  constexpr int W = 40, H = 30;
  constexpr TColor32 base = 0xFF808080;
  struct TAutoCase {
    const char* Name;
    imaging::TRect Differs;  // filled with `Colour`; empty for none
    TColor32 Colour;
    std::vector<int> Margins;  // left, right, top, bottom
  };
  const TAutoCase cases[] = {
      {"one differing row at 7", {0, 7, W, 8}, 0xFF000000, {0, 1, 7, H - 7 - 2}},
      {"a rectangle over columns 5 to 24 and rows 3 to 17", {5, 3, 25, 18}, 0xFFFFFFFF, {5, W - 24, 3, H - 17}},
      {"20 off in blue counts as equal", {5, 3, 25, 18}, 0xFF808094, {0, 0, 0, 0}},
      {"21 off in blue differs", {5, 3, 25, 18}, 0xFF808095, {5, W - 24, 3, H - 17}},
      {"21 off in red differs", {5, 3, 25, 18}, 0xFF6B8080, {5, W - 24, 3, H - 17}},
      {"21 off in green differs", {5, 3, 25, 18}, 0xFF809580, {5, W - 24, 3, H - 17}},
      {"alpha alone does not differ", {5, 3, 25, 18}, 0x10808080, {0, 0, 0, 0}},
      {"a uniform frame keeps all of itself", {0, 0, 0, 0}, 0, {0, 0, 0, 0}},
      {"the last column alone: the edits keep the right margin at 0", {W - 1, 0, W, H}, 0xFF000000, {W - 1, 0, 0, 1}},
  };
  auto job = ProbedJob();
  A* dialog = Open(*job);
  for (const TAutoCase& c : cases) {
    SCOPED_TRACE(c.Name);
    auto frame = Frame(W, H, base, &c.Differs, c.Colour);
    dialog->ShowFrame(*frame);
    SetCrop(dialog, 3, 3, 3, 3);
    dialog->btnAutoCrop->ButtonClick();
    EXPECT_EQ(c.Margins, Crop(dialog));
  }
}

}  // namespace
