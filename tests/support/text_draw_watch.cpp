#include "tests/support/text_draw_watch.h"

#include <algorithm>

namespace testsupport {

struct TTextDrawWatch::TLedger {
  std::vector<TTextDraw> draws;
};

namespace {

TTextDrawWatch::TLedger* activeLedger = nullptr;

template <auto& Function>
void* originalOf = nullptr;

template <auto& Function>
auto Original() {
  return reinterpret_cast<std::decay_t<decltype(Function)>>(originalOf<Function>);
}

std::wstring Widen(const char* text, int count) {
  if (text == nullptr) return {};
  const int length = count < 0 ? static_cast<int>(strlen(text)) : count;
  std::wstring wide(static_cast<size_t>(length), L'\0');
  const int made = MultiByteToWideChar(CP_ACP, 0, text, length, wide.data(), length);
  wide.resize(static_cast<size_t>(std::max(0, made)));
  return wide;
}

std::wstring Counted(const wchar_t* text, int count) {
  if (text == nullptr) return {};
  return count < 0 ? std::wstring(text) : std::wstring(text, static_cast<size_t>(count));
}

// What DrawText shows of a text with prefix processing: "&&" is one "&", a lone "&" none.
std::wstring WithoutPrefixes(const std::wstring& text) {
  std::wstring shown;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == L'&' && i + 1 < text.size()) ++i;
    shown += text[i];
  }
  return shown;
}

RECT Intersection(const RECT& a, const RECT& b) {
  RECT r{};
  if (!IntersectRect(&r, &a, &b)) r = RECT{a.left, a.top, a.left, a.top};
  return r;
}

RECT ToDevice(HDC dc, RECT r) {
  LPtoDP(dc, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

// Where the context may show anything, in device coordinates: its clip box and, for a
// memory context, the bitmap selected into it.
RECT Surface(HDC dc) {
  RECT clip{};
  if (GetClipBox(dc, &clip) == ERROR) clip = RECT{-100000, -100000, 100000, 100000};
  clip = ToDevice(dc, clip);
  BITMAP bitmap{};
  if (GetObjectType(dc) == OBJ_MEMDC &&
      GetObjectW(GetCurrentObject(dc, OBJ_BITMAP), sizeof bitmap, &bitmap) == sizeof bitmap) {
    clip = Intersection(clip, RECT{0, 0, bitmap.bmWidth, std::abs(bitmap.bmHeight)});
  }
  return clip;
}

std::string FontOf(HDC dc) {
  wchar_t face[LF_FACESIZE] = {};
  GetTextFaceW(dc, LF_FACESIZE, face);
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  std::string text = Narrow(face) + " " + std::to_string(metrics.tmHeight);
  if (metrics.tmWeight >= FW_BOLD) text += " bold";
  if (metrics.tmItalic) text += " italic";
  return text;
}

UINT FontCodePage(HDC dc) {
  CHARSETINFO info{};
  const auto charset = static_cast<UINT_PTR>(GetTextCharset(dc));
  return TranslateCharsetInfo(reinterpret_cast<DWORD*>(charset), &info, TCI_SRCCHARSET) ? info.ciACP : 0;
}

SIZE Extent(HDC dc, const std::wstring& text) {
  SIZE size{};
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
  return size;
}

bool Blank(const std::wstring& text) {
  return std::all_of(text.begin(), text.end(), [](wchar_t c) { return c == L' ' || c == L'\t' || c == L'\r' || c == L'\n'; });
}

void Record(HDC dc, const std::wstring& text, RECT logicalBox, const RECT* clipping, bool shortened) {
  if (activeLedger == nullptr || Blank(text)) return;
  TTextDraw draw;
  draw.text = text;
  draw.dc = dc;
  draw.font = FontOf(dc);
  GetObjectW(GetCurrentObject(dc, OBJ_FONT), sizeof draw.logFont, &draw.logFont);
  draw.fontCodePage = FontCodePage(dc);
  draw.box = ToDevice(dc, logicalBox);
  draw.room = Surface(dc);
  draw.cell = clipping != nullptr ? ToDevice(dc, *clipping) : draw.room;
  if (clipping != nullptr) draw.room = Intersection(draw.room, draw.cell);
  GetViewportOrgEx(dc, &draw.viewportOrigin);
  draw.shortened = shortened;
  activeLedger->draws.push_back(std::move(draw));
}

// The text DrawText shows for `raw` shortened in its middle to `rect`.
std::wstring PathShown(HDC dc, const std::wstring& raw, RECT rect, UINT format) {
  std::wstring shown = raw + std::wstring(4, L'\0');  // room for the ellipsis
  Original<DrawTextW>()(dc, shown.data(), static_cast<int>(raw.size()), &rect, format | DT_CALCRECT | DT_MODIFYSTRING);
  shown.resize(wcslen(shown.c_str()));
  return (format & DT_NOPREFIX) != 0 ? shown : WithoutPrefixes(shown);
}

int WatchDrawText(HDC dc, const std::wstring& raw, RECT* r, UINT format) {
  if ((format & DT_CALCRECT) != 0 || r == nullptr) return 0;
  const std::wstring text = (format & DT_NOPREFIX) != 0 ? raw : WithoutPrefixes(raw);
  const RECT given = *r;
  const int width = given.right - given.left;
  const int height = given.bottom - given.top;
  SIZE size = Extent(dc, text);
  const bool singleLine = (format & DT_SINGLELINE) != 0 || text.find_first_of(L"\r\n") == std::wstring::npos;
  if (!singleLine || (format & DT_WORDBREAK) != 0) {
    RECT measured = given;
    Original<DrawTextW>()(dc, raw.c_str(), static_cast<int>(raw.size()), &measured,
                          (format | DT_CALCRECT) & ~(DT_END_ELLIPSIS | DT_PATH_ELLIPSIS | DT_WORD_ELLIPSIS));
    size = SIZE{measured.right - measured.left, measured.bottom - measured.top};
  }
  // A path shortened in its middle: what the system really shows of it, as it answers
  // when asked to write the shortened text back.
  if ((format & DT_PATH_ELLIPSIS) != 0 && size.cx > width) size.cx = Extent(dc, PathShown(dc, raw, given, format)).cx;
  int x = given.left;
  if ((format & DT_CENTER) != 0) x = given.left + (width - size.cx) / 2;
  else if ((format & DT_RIGHT) != 0) x = given.right - size.cx;
  int y = given.top;
  if ((format & DT_SINGLELINE) != 0 && (format & DT_VCENTER) != 0) y = given.top + (height - size.cy) / 2;
  else if ((format & DT_SINGLELINE) != 0 && (format & DT_BOTTOM) != 0) y = given.bottom - size.cy;
  const bool ellipsis = (format & (DT_END_ELLIPSIS | DT_WORD_ELLIPSIS)) != 0 && size.cx > width;
  Record(dc, text, RECT{x, y, x + size.cx, y + size.cy}, (format & DT_NOCLIP) != 0 ? nullptr : &given, ellipsis);
  return 0;
}

// The box of a text written from a reference point under the context's alignment.
RECT PointBox(HDC dc, int x, int y, SIZE size) {
  const UINT align = GetTextAlign(dc);
  if ((align & TA_UPDATECP) != 0) {
    POINT current{};
    GetCurrentPositionEx(dc, &current);
    x = current.x;
    y = current.y;
  }
  if ((align & TA_CENTER) == TA_CENTER) x -= size.cx / 2;
  else if ((align & TA_RIGHT) != 0) x -= size.cx;
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  if ((align & TA_BASELINE) == TA_BASELINE) y -= metrics.tmAscent;
  else if ((align & TA_BOTTOM) != 0) y -= size.cy;
  return RECT{x, y, x + size.cx, y + size.cy};
}

void WatchExtTextOut(HDC dc, int x, int y, UINT options, const RECT* rect, const std::wstring& text, const INT* dx) {
  SIZE size = Extent(dc, text);
  if (dx != nullptr && (options & ETO_GLYPH_INDEX) == 0) {
    int sum = 0;
    for (size_t i = 0; i < text.size(); ++i) sum += dx[i];
    size.cx = sum;
  }
  if ((options & ETO_GLYPH_INDEX) != 0) return;  // glyph indexes: the system's own drawing
  Record(dc, text, PointBox(dc, x, y, size), (options & ETO_CLIPPED) != 0 ? rect : nullptr, false);
}

int WINAPI WatchingDrawTextA(HDC dc, LPCSTR text, int count, LPRECT r, UINT format) {
  WatchDrawText(dc, Widen(text, count), r, format);
  return Original<DrawTextA>()(dc, text, count, r, format);
}
int WINAPI WatchingDrawTextW(HDC dc, LPCWSTR text, int count, LPRECT r, UINT format) {
  WatchDrawText(dc, Counted(text, count), r, format);
  return Original<DrawTextW>()(dc, text, count, r, format);
}
int WINAPI WatchingDrawTextExA(HDC dc, LPSTR text, int count, LPRECT r, UINT format, LPDRAWTEXTPARAMS params) {
  if (params == nullptr) WatchDrawText(dc, Widen(text, count), r, format);
  return Original<DrawTextExA>()(dc, text, count, r, format, params);
}
BOOL WINAPI WatchingExtTextOutA(HDC dc, int x, int y, UINT options, const RECT* r, LPCSTR text, UINT count,
                                const INT* dx) {
  if (dx == nullptr) WatchExtTextOut(dc, x, y, options, r, Widen(text, static_cast<int>(count)), nullptr);
  return Original<ExtTextOutA>()(dc, x, y, options, r, text, count, dx);
}
BOOL WINAPI WatchingExtTextOutW(HDC dc, int x, int y, UINT options, const RECT* r, LPCWSTR text, UINT count,
                                const INT* dx) {
  WatchExtTextOut(dc, x, y, options, r, Counted(text, static_cast<int>(count)), dx);
  return Original<ExtTextOutW>()(dc, x, y, options, r, text, count, dx);
}
BOOL WINAPI WatchingTextOutA(HDC dc, int x, int y, LPCSTR text, int count) {
  WatchExtTextOut(dc, x, y, 0, nullptr, Widen(text, count), nullptr);
  return Original<TextOutA>()(dc, x, y, text, count);
}
BOOL WINAPI WatchingTextOutW(HDC dc, int x, int y, LPCWSTR text, int count) {
  WatchExtTextOut(dc, x, y, 0, nullptr, Counted(text, count), nullptr);
  return Original<TextOutW>()(dc, x, y, text, count);
}
LONG WINAPI WatchingTabbedTextOutA(HDC dc, int x, int y, LPCSTR text, int count, int tabs, const INT* stops,
                                   int origin) {
  const DWORD extent = GetTabbedTextExtentA(dc, text, count, tabs, stops);
  Record(dc, Widen(text, count), PointBox(dc, x, y, SIZE{LOWORD(extent), HIWORD(extent)}), nullptr, false);
  return Original<TabbedTextOutA>()(dc, x, y, text, count, tabs, stops, origin);
}

template <auto& Function>
std::unique_ptr<TImportHook> Hook(const char* dll, const char* name, void* replacement) {
  auto hook = std::make_unique<TImportHook>(dll, name, replacement);
  originalOf<Function> = hook->Hooked() ? hook->Original() : reinterpret_cast<void*>(&Function);
  return hook;
}

}  // namespace

namespace {
bool Within(const RECT& box, const RECT& room) {
  constexpr int kTolerance = 1;  // centring rounds by a pixel
  return box.left >= room.left - kTolerance && box.right <= room.right + kTolerance && box.top >= room.top - kTolerance &&
         box.bottom <= room.bottom + kTolerance;
}
}  // namespace

bool TTextDraw::Fits() const { return Within(box, room) && !shortened; }

bool TTextDraw::FitsCell() const { return Within(box, cell) && !shortened; }

std::string Narrow(const std::wstring& text) {
  std::string narrow(text.size() * 2 + 1, '\0');
  const int made = WideCharToMultiByte(CP_ACP, 0, text.c_str(), static_cast<int>(text.size()), narrow.data(),
                                       static_cast<int>(narrow.size()), nullptr, nullptr);
  narrow.resize(static_cast<size_t>(std::max(0, made)));
  return narrow;
}

TTextDrawWatch::TTextDrawWatch() : ledger_(std::make_unique<TLedger>()) {
  activeLedger = ledger_.get();
  // DrawTextW first: the others measure wrapped text through its original.
  hooks_.push_back(Hook<DrawTextW>("user32.dll", "DrawTextW", reinterpret_cast<void*>(&WatchingDrawTextW)));
  hooks_.push_back(Hook<DrawTextA>("user32.dll", "DrawTextA", reinterpret_cast<void*>(&WatchingDrawTextA)));
  hooks_.push_back(Hook<DrawTextExA>("user32.dll", "DrawTextExA", reinterpret_cast<void*>(&WatchingDrawTextExA)));
  hooks_.push_back(Hook<TabbedTextOutA>("user32.dll", "TabbedTextOutA", reinterpret_cast<void*>(&WatchingTabbedTextOutA)));
  hooks_.push_back(Hook<ExtTextOutA>("gdi32.dll", "ExtTextOutA", reinterpret_cast<void*>(&WatchingExtTextOutA)));
  hooks_.push_back(Hook<ExtTextOutW>("gdi32.dll", "ExtTextOutW", reinterpret_cast<void*>(&WatchingExtTextOutW)));
  hooks_.push_back(Hook<TextOutA>("gdi32.dll", "TextOutA", reinterpret_cast<void*>(&WatchingTextOutA)));
  hooks_.push_back(Hook<TextOutW>("gdi32.dll", "TextOutW", reinterpret_cast<void*>(&WatchingTextOutW)));
}

TTextDrawWatch::~TTextDrawWatch() {
  hooks_.clear();
  activeLedger = nullptr;
}

std::vector<TTextDraw> TTextDrawWatch::Take() {
  std::vector<TTextDraw> draws;
  draws.swap(ledger_->draws);
  return draws;
}

}  // namespace testsupport
