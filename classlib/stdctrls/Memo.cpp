#include "classlib/stdctrls/Memo.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "classlib/windowing/ControlMessages.h"

namespace {
// Where the lines of a text lie: the text split at CR LF, a final CR LF ending the last
// line without starting another.
struct TLineLayout {
  explicit TLineLayout(AnsiString text) : text(std::move(text)) {
    const int length = this->text.Length();
    const char* chars = this->text.c_str();
    int start = 0;
    for (int i = 0; i + 1 < length; ++i) {
      if (chars[i] == '\r' && chars[i + 1] == '\n') {
        starts.push_back(start);
        start = i + 2;
        ++i;
      }
    }
    trailingBreak = !starts.empty() && start == length;
    if (!trailingBreak && start < length) starts.push_back(start);
    joinedLength = trailingBreak ? length - 2 : length;
  }
  int Count() const { return static_cast<int>(starts.size()); }
  // The characters of line `index` without its break.
  int LineEnd(int index) const { return index + 1 < Count() ? starts[static_cast<size_t>(index) + 1] - 2 : joinedLength; }
  AnsiString Line(int index) const {
    const int start = starts[static_cast<size_t>(index)];
    return text.SubString(start + 1, LineEnd(index) - start);
  }

  AnsiString text;
  std::vector<int> starts;  // 0-based position of each line's first character
  bool trailingBreak = false;
  int joinedLength = 0;     // the text without the break after its last line
};

// Characters start .. end - 1 (0-based) of a text give way to `text`.
struct TSplice {
  int start;
  int end;
  AnsiString text;
};

// The lines of a memo, kept in its text. Every change leaves the text as its lines joined
// by CR LF, without a break after the last one. With a window, a change replaces just the
// characters it concerns (the edit control then lays out only those), so adding line after
// line costs the same for each; without one it rewrites the stored text.
class TMemoStrings : public TStrings {
 public:
  explicit TMemoStrings(TCustomMemo* memo) : memo_(memo) {}

  void Insert(int index, const AnsiString& s) override {
    const TLineLayout layout = Layout();
    const int count = layout.Count();
    if (index < 0 || index > count) Error("List index out of bounds (%d)", index);
    if (index < count) {
      const int at = layout.starts[static_cast<size_t>(index)];
      Change(layout, {at, at, s + "\r\n"});
    } else if (count == 0) {
      Change(layout, {0, layout.joinedLength, s});
    } else {
      Change(layout, {layout.joinedLength, layout.joinedLength, "\r\n" + s});
    }
  }
  void Delete(int index) override {
    const TLineLayout layout = Layout();
    CheckIndex(index, layout);
    const int count = layout.Count();
    const int start = layout.starts[static_cast<size_t>(index)];
    if (count == 1) Change(layout, {0, layout.joinedLength, AnsiString()});
    else if (index + 1 < count) Change(layout, {start, layout.starts[static_cast<size_t>(index) + 1], AnsiString()});
    else Change(layout, {start - 2, layout.joinedLength, AnsiString()});  // with the break before it
  }
  void Clear() override { memo_->SetText(AnsiString()); }

 protected:
  AnsiString Get(int index) const override {
    const TLineLayout layout = Layout();
    CheckIndex(index, layout);
    return layout.Line(index);
  }
  int GetCount() const override { return Layout().Count(); }
  void Put(int index, const AnsiString& s) override {
    const TLineLayout layout = Layout();
    CheckIndex(index, layout);
    Change(layout, {layout.starts[static_cast<size_t>(index)], layout.LineEnd(index), s});
  }
  AnsiString GetTextStr() const override {
    AnsiString text = memo_->Text();
    if (!text.IsEmpty() && text.SubString(text.Length() - 1, 2) != "\r\n") text += "\r\n";
    return text;
  }
  void SetTextStr(const AnsiString& text) override {
    // Any line break of the text becomes the memo's CR LF.
    TStringList lines;
    lines.SetText(text);
    AnsiString joined;
    for (int i = 0; i < lines.Count(); ++i) {
      if (i > 0) joined += "\r\n";
      joined += lines[i];
    }
    memo_->SetText(joined);
  }

 private:
  TLineLayout Layout() const { return TLineLayout(memo_->Text()); }
  static void CheckIndex(int index, const TLineLayout& layout) {
    if (index < 0 || index >= layout.Count()) Error("List index out of bounds (%d)", index);
  }

  // Applies `splice`, given on the joined lines, to the text; a break after the last line
  // goes as well. The splices run from the end of the text, so earlier positions stay.
  void Change(const TLineLayout& layout, TSplice splice) {
    std::vector<TSplice> splices;
    if (layout.trailingBreak && splice.end == layout.joinedLength) splice.end = layout.text.Length();
    else if (layout.trailingBreak) splices.push_back({layout.joinedLength, layout.text.Length(), AnsiString()});
    splices.push_back(std::move(splice));
    std::erase_if(splices, [&](const TSplice& s) { return s.text == Replaced(layout, s); });
    if (splices.empty()) return;
    if (CanReplaceInWindow(layout, splices)) ReplaceInWindow(splices);
    else memo_->SetText(Spliced(layout.text, splices));
  }
  static AnsiString Replaced(const TLineLayout& layout, const TSplice& splice) {
    return layout.text.SubString(splice.start + 1, splice.end - splice.start);
  }
  static AnsiString Spliced(AnsiString text, const std::vector<TSplice>& splices) {
    for (const TSplice& splice : splices) {
      text.Delete(splice.start + 1, splice.end - splice.start);
      text.Insert(splice.text, splice.start + 1);
    }
    return text;
  }
  // The control takes replacements only up to its length limit for typing, which the
  // whole text is not held to.
  bool CanReplaceInWindow(const TLineLayout& layout, const std::vector<TSplice>& splices) const {
    if (!memo_->HandleAllocated()) return false;
    int64_t length = layout.text.Length();
    for (const TSplice& splice : splices) length += splice.text.Length() - (splice.end - splice.start);
    return length <= static_cast<int64_t>(SendMessageA(memo_->Handle(), EM_GETLIMITTEXT, 0, 0));
  }
  void ReplaceInWindow(const std::vector<TSplice>& splices) {
    const HWND window = memo_->Handle();
    for (const TSplice& splice : splices) {
      SendMessageA(window, EM_SETSEL, static_cast<WPARAM>(splice.start), splice.end);
      SendMessageA(window, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(splice.text.c_str()));
    }
    memo_->Perform(CM_TEXTCHANGED);
  }

  TCustomMemo* memo_;
};
}  // namespace

TCustomMemo::TCustomMemo(TComponent* owner) : TCustomEdit(owner), lines_(new TMemoStrings(this)) {
  SetBounds(Left(), Top(), 185, 89);
  SetAutoSelect(false);
}

TCustomMemo::~TCustomMemo() { delete lines_; }

void TCustomMemo::CreateParams(TCreateParams& params) {
  TCustomEdit::CreateParams(params);
  static constexpr DWORD kAlign[] = {ES_LEFT, ES_RIGHT, ES_CENTER};
  static constexpr DWORD kBars[] = {0, WS_HSCROLL, WS_VSCROLL, WS_HSCROLL | WS_VSCROLL};
  params.Style |= ES_MULTILINE | kAlign[alignment_] | kBars[scrollBars_];
  if (wordWrap_ && (scrollBars_ == ssNone || scrollBars_ == ssVertical)) params.Style &= ~static_cast<DWORD>(ES_AUTOHSCROLL);
}

void TCustomMemo::SetAlignment(TAlignment value) {
  if (value == alignment_) return;
  alignment_ = value;
  RecreateWnd();
}

void TCustomMemo::SetScrollBars(TScrollStyle value) {
  if (value == scrollBars_) return;
  scrollBars_ = value;
  RecreateWnd();
}

void TCustomMemo::SetWordWrap(bool value) {
  if (value == wordWrap_) return;
  wordWrap_ = value;
  RecreateWnd();
}

void TCustomMemo::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case WM_GETDLGCODE:
      TCustomEdit::Dispatch(message);
      message.Result &= ~static_cast<LRESULT>(DLGC_WANTALLKEYS);
      if (wantTabs_) message.Result |= DLGC_WANTTAB;
      else message.Result &= ~static_cast<LRESULT>(DLGC_WANTTAB);
      return;
    case CM_WANTSPECIALKEY:
      message.Result = message.WParam == VK_RETURN && wantReturns_ ? 1 : 0;
      return;
    default:
      TCustomEdit::Dispatch(message);
  }
}
