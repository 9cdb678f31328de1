#include "LayoutCheck.h"

#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "classlib/graphics/Graphics.h"
#include "classlib/windowing/GraphicControl.h"
#include "classlib/windowing/WinControl.h"
#include "classlib/comctrls/ListView.h"
#include "classlib/comctrls/TreeView.h"
#include "classlib/stdctrls/ListBox.h"
#include "skin/boxes/Skinboxes_ComboBox.h"
#include "skin/controls/Skinctrls_ScrollPanel.h"
#include "tests/support/text_draw_watch.h"
#include "tests/support/window_support.h"

namespace {

std::string Box(const RECT& r) {
  std::ostringstream out;
  out << "(" << r.left << "," << r.top << ")-(" << r.right << "," << r.bottom << ") " << r.right - r.left << "x"
      << r.bottom - r.top;
  return out.str();
}

std::string Box(const TRect& r) { return Box(*r.AsRECT()); }

std::string ControlName(TControl* control) {
  const std::string name = control->Name().c_str();
  return (name.empty() ? std::string("(unnamed)") : name) + " [" + control->ClassName().c_str() + "]";
}

// The caption as a person reads it: without the accelerator marks.
std::wstring ShownCaption(TControl* control) {
  std::wstring shown;
  const std::string text = control->Caption().c_str();
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '&' && i + 1 < text.size()) ++i;
    shown += static_cast<unsigned char>(text[i]);
  }
  return shown;
}

// Whether the texts of `draws` together are `caption` written line by line: the same
// characters but the blanks and line ends at the breaks.
bool WrittenInLines(const std::vector<testsupport::TTextDraw>& draws, const std::wstring& caption) {
  const auto visible = [](std::wstring text) {
    std::erase_if(text, [](wchar_t c) { return c == L' ' || c == L'\r' || c == L'\n'; });
    return text;
  };
  std::wstring written;
  for (const testsupport::TTextDraw& draw : draws) written += draw.text;
  return draws.size() > 1 && visible(written) == visible(caption);
}

bool EndsWithEllipsis(const std::wstring& text) {
  return (text.size() >= 3 && text.compare(text.size() - 3, 3, L"...") == 0) ||
         (!text.empty() && text.back() == L'\x2026');
}

// A control's name in the table of intended overlaps: its name, else its class's.
std::string MatchName(TControl* control) {
  return control->Name().IsEmpty() ? std::string(control->ClassName().c_str()) : std::string(control->Name().c_str());
}

bool Intended(const std::vector<TIntendedOverlap>& overlaps, const std::string& window, const std::string& a,
              const std::string& b) {
  return std::any_of(overlaps.begin(), overlaps.end(), [&](const TIntendedOverlap& o) {
    const bool inWindow = std::string(o.window) == "*" || window.rfind(o.window, 0) == 0;
    auto is = [](const char* pattern, const std::string& name) { return std::string(pattern) == "*" || name == pattern; };
    return inWindow && ((is(o.first, a) && is(o.second, b)) || (is(o.first, b) && is(o.second, a)));
  });
}

class TLayoutWalk {
 public:
  TLayoutWalk(const std::string& window, const std::vector<TIntendedOverlap>& overlaps)
      : window_(window), overlaps_(overlaps) {}

  void Walk(TWinControl* parent) {
    std::vector<TControl*> shown;
    for (int i = 0; i < parent->ControlCount(); ++i) {
      TControl* child = parent->Controls(i);
      if (child->Visible()) shown.push_back(child);
    }
    const TRect client = parent->ClientRect();
    // A scrolling panel's content reaches past its client area: what lies outside it is
    // scrolled away, not cut.
    const bool scrolls = parent->InheritsFrom(TspSkinScrollPanel::StaticClass());
    for (size_t i = 0; i < shown.size(); ++i) {
      TControl* child = shown[i];
      const bool inside = Inside(child->BoundsRect(), client);
      if (!inside && !scrolls && !Intended(overlaps_, window_, MatchName(child), kFrame)) {
        Fault(ControlName(child) + " at " + Box(child->BoundsRect()) + " leaves the client area " + Box(client) + " of " +
              ControlName(parent));
      }
      for (size_t j = i + 1; j < shown.size(); ++j) CheckApart(parent, child, shown[j]);
      if (!inside && scrolls) continue;
      CheckTexts(child);
      if (auto* windowed = dynamic_cast<TWinControl*>(child)) Walk(windowed);
    }
  }

  std::vector<std::string> faults;

 private:
  void Fault(const std::string& text) { faults.push_back(window_ + ": " + text); }

  static bool Inside(const TRect& r, const TRect& client) {
    return r.Left >= client.Left && r.Top >= client.Top && r.Right <= client.Right && r.Bottom <= client.Bottom;
  }

  void CheckApart(TWinControl* parent, TControl* a, TControl* b) {
    RECT common{};
    const RECT ra = *a->BoundsRect().AsRECT();
    const RECT rb = *b->BoundsRect().AsRECT();
    if (!IntersectRect(&common, &ra, &rb)) return;
    if (Intended(overlaps_, window_, MatchName(a), MatchName(b))) return;
    Fault(ControlName(a) + " at " + Box(ra) + " overlaps " + ControlName(b) + " at " + Box(rb) + " in " +
          ControlName(parent));
  }

  // Paints the control alone into a bitmap of its client size and checks what it wrote.
  void CheckTexts(TControl* control) {
    const TRect client = control->ClientRect();
    if (client.Width() <= 0 || client.Height() <= 0) return;
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, client.Width(), client.Height());
    ReleaseDC(nullptr, screen);
    HGDIOBJ old = SelectObject(dc, bitmap);
    std::vector<testsupport::TTextDraw> draws;
    {
      testsupport::TTextDrawWatch watch;
      control->Perform(WM_PAINT, reinterpret_cast<WPARAM>(dc), 0);
      draws = watch.Take();
    }
    if (auto* combo = dynamic_cast<TspSkinCustomComboBox*>(control)) CheckItemGround(combo, dc, draws);
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    const std::wstring caption = ShownCaption(control);
    const bool inLines = WrittenInLines(draws, caption);
    const bool scrollsRows = control->InheritsFrom(TCustomListView::StaticClass()) ||
                             control->InheritsFrom(TCustomTreeView::StaticClass()) ||
                             control->InheritsFrom(TCustomListBox::StaticClass());
    for (const testsupport::TTextDraw& draw : draws) {
      // Texts written with a moved origin belong to graphic children painted here or as
      // a control's background, which are checked on their own.
      if (draw.viewportOrigin.x != 0 || draw.viewportOrigin.y != 0) continue;
      // Nothing of a text clipped away entirely shows: a column scrolled out of a list.
      if (draw.room.right <= draw.room.left || draw.room.bottom <= draw.room.top) continue;
      const std::string text = "\"" + testsupport::Narrow(draw.text) + "\" in " + draw.font;
      // A list's rows and columns may be cut by its edges: the list scrolls to them. Their
      // texts must fit their cells.
      const bool pathGivesWay = draw.shortened && draw.text.rfind(L"...\\", 0) == 0 &&
                                Intended(overlaps_, window_, MatchName(control), kShortensPaths);
      if (!pathGivesWay && (scrollsRows ? !draw.FitsCell() : !draw.Fits())) {
        Fault(ControlName(control) + " " + Box(control->BoundsRect()) + " writes " + text + " at " + Box(draw.box) +
              (draw.shortened ? " shortened by an ellipsis" : "") + " outside the room " + Box(draw.room));
      }
      const bool cut = !caption.empty() && !inLines && draw.text != caption &&
                       (EndsWithEllipsis(draw.text) || (draw.text.size() < caption.size() &&
                                                        caption.compare(0, draw.text.size(), draw.text) == 0));
      if (cut) Fault(ControlName(control) + " writes " + text + " for its caption \"" + testsupport::Narrow(caption) + "\"");
    }
  }

  // A combo box's shown item lies on one ground from the end of its text to the item's
  // right edge, whatever the box's width: nothing else of the skin shows through there.
  void CheckItemGround(TspSkinCustomComboBox* combo, HDC dc, const std::vector<testsupport::TTextDraw>& draws) {
    const TRect item = combo->ItemRect();
    const int y = (item.Top + item.Bottom) / 2;
    // The item is drawn in a picture of its own, placed at the item's place.
    int textEnd = -1;
    for (const testsupport::TTextDraw& draw : draws)
      textEnd = std::max(textEnd, static_cast<int>(draw.box.right + (draw.dc == dc ? 0 : item.Left)));
    if (textEnd < 0) return;
    // The last glyph's ink may reach a little past its advance.
    const int from = textEnd + 3;
    const COLORREF ground = GetPixel(dc, from, y);
    for (int x = from; x < item.Right; ++x) {
      const COLORREF seen = GetPixel(dc, x, y);
      if (seen == ground) continue;
      std::ostringstream colours;
      colours << std::hex << "0x" << seen << " at x " << std::dec << x << " on the ground 0x" << std::hex << ground;
      Fault(ControlName(combo) + " " + Box(combo->BoundsRect()) + " shows " + colours.str() +
            " between its text's end and its item's right edge " + Box(item));
      return;
    }
  }

  std::string window_;
  const std::vector<TIntendedOverlap>& overlaps_;
};

}  // namespace

std::vector<std::string> LayoutFaults(TCustomForm* form, const std::string& window,
                                      const std::vector<TIntendedOverlap>& overlaps) {
  TLayoutWalk walk(window, overlaps);
  walk.Walk(form);
  return walk.faults;
}

void AddToGallery(TCustomForm* form, const std::string& name) {
  const char* folder = std::getenv("CONVERTER_GALLERY");
  if (folder == nullptr || *folder == '\0') return;
  form->Update();
  testsupport::ServeApplication(100);
  std::string file = name;
  std::replace_if(file.begin(), file.end(), [](char c) { return c == '/' || c == '\\' || c == ':' || c == ' '; }, '_');
  testsupport::SavePicture(form->Handle(), std::string(folder) + "\\" + file + ".png");
}
