#include "tests/support/import_hook.h"

#include <cstring>
#include <mutex>
#include <set>

namespace testsupport {
namespace {

// The import-address-table slot through which this program calls `function` of `dll`.
void** FindImportSlot(const char* dll, const char* function) {
  auto* base = reinterpret_cast<BYTE*>(GetModuleHandleW(nullptr));
  auto* dos = reinterpret_cast<IMAGE_DOS_HEADER*>(base);
  auto* nt = reinterpret_cast<IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
  const IMAGE_DATA_DIRECTORY& dir = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  for (auto* d = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + dir.VirtualAddress); d->Name != 0; ++d) {
    if (_stricmp(reinterpret_cast<const char*>(base + d->Name), dll) != 0) continue;
    auto* names = reinterpret_cast<IMAGE_THUNK_DATA*>(base + d->OriginalFirstThunk);
    auto* slots = reinterpret_cast<IMAGE_THUNK_DATA*>(base + d->FirstThunk);
    for (; names->u1.AddressOfData != 0; ++names, ++slots) {
      if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal)) continue;
      auto* byName = reinterpret_cast<IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData);
      if (std::strcmp(reinterpret_cast<const char*>(byName->Name), function) == 0)
        return reinterpret_cast<void**>(&slots->u1.Function);
    }
  }
  return nullptr;
}

void WriteSlot(void** slot, void* value) {
  DWORD old = 0;
  VirtualProtect(slot, sizeof(void*), PAGE_READWRITE, &old);
  *slot = value;
  VirtualProtect(slot, sizeof(void*), old, &old);
}

}  // namespace

TImportHook::TImportHook(const char* dll, const char* function, void* replacement)
    : slot_(FindImportSlot(dll, function)) {
  if (slot_ == nullptr) return;
  original_ = *slot_;
  WriteSlot(slot_, replacement);
}

TImportHook::~TImportHook() {
  if (slot_ != nullptr) WriteSlot(slot_, original_);
}

// The regions handed to windows and not made anew since (the system may give a freed
// region's handle to the next region made), and the handed ones the program deleted.
struct TRegionHandOverWatch::TLedger {
  std::set<HRGN> handed;
  std::size_t handedCount = 0;
  std::vector<HRGN> deletedAfterHandOver;
};

namespace {

TRegionHandOverWatch::TLedger* activeLedger = nullptr;

// The original of each watched function, one per replacement.
template <auto& Original>
void* originalOf = nullptr;

int WINAPI WatchingSetWindowRgn(HWND window, HRGN region, BOOL redraw) {
  if (region != nullptr) {
    activeLedger->handed.insert(region);
    ++activeLedger->handedCount;
  }
  return reinterpret_cast<decltype(&SetWindowRgn)>(originalOf<SetWindowRgn>)(window, region, redraw);
}

BOOL WINAPI WatchingDeleteObject(HGDIOBJ object) {
  const auto region = static_cast<HRGN>(object);
  if (activeLedger->handed.erase(region) != 0) activeLedger->deletedAfterHandOver.push_back(region);
  return reinterpret_cast<decltype(&DeleteObject)>(originalOf<DeleteObject>)(object);
}

// A region maker: the handle it returns names a new region, whatever it named before.
template <auto& Maker, typename... A>
HRGN WINAPI WatchingMaker(A... args) {
  const HRGN region = reinterpret_cast<HRGN(WINAPI*)(A...)>(originalOf<Maker>)(args...);
  activeLedger->handed.erase(region);
  return region;
}

template <auto& Function>
std::unique_ptr<TImportHook> Hook(const char* dll, const char* name, void* replacement) {
  auto hook = std::make_unique<TImportHook>(dll, name, replacement);
  originalOf<Function> = hook->Original();
  return hook;
}

}  // namespace

TRegionHandOverWatch::TRegionHandOverWatch() : ledger_(std::make_unique<TLedger>()) {
  activeLedger = ledger_.get();
  hooks_.push_back(Hook<SetWindowRgn>("user32.dll", "SetWindowRgn", reinterpret_cast<void*>(&WatchingSetWindowRgn)));
  hooks_.push_back(Hook<DeleteObject>("gdi32.dll", "DeleteObject", reinterpret_cast<void*>(&WatchingDeleteObject)));
  hooks_.push_back(Hook<CreateRectRgn>("gdi32.dll", "CreateRectRgn",
                                       reinterpret_cast<void*>(&WatchingMaker<CreateRectRgn, int, int, int, int>)));
  hooks_.push_back(Hook<CreateRectRgnIndirect>(
      "gdi32.dll", "CreateRectRgnIndirect", reinterpret_cast<void*>(&WatchingMaker<CreateRectRgnIndirect, const RECT*>)));
  hooks_.push_back(Hook<ExtCreateRegion>(
      "gdi32.dll", "ExtCreateRegion",
      reinterpret_cast<void*>(&WatchingMaker<ExtCreateRegion, const XFORM*, DWORD, const RGNDATA*>)));
  hooks_.push_back(Hook<CreateEllipticRgn>("gdi32.dll", "CreateEllipticRgn",
                                           reinterpret_cast<void*>(&WatchingMaker<CreateEllipticRgn, int, int, int, int>)));
  hooks_.push_back(Hook<CreateRoundRectRgn>(
      "gdi32.dll", "CreateRoundRectRgn",
      reinterpret_cast<void*>(&WatchingMaker<CreateRoundRectRgn, int, int, int, int, int, int>)));
  hooks_.push_back(Hook<CreatePolygonRgn>(
      "gdi32.dll", "CreatePolygonRgn", reinterpret_cast<void*>(&WatchingMaker<CreatePolygonRgn, const POINT*, int, int>)));
}

TRegionHandOverWatch::~TRegionHandOverWatch() {
  hooks_.clear();
  activeLedger = nullptr;
}

std::size_t TRegionHandOverWatch::HandedCount() const { return ledger_->handedCount; }

std::vector<HRGN> TRegionHandOverWatch::DeletedAfterHandOver() const { return ledger_->deletedAfterHandOver; }

// Locked: other threads of the program (decoding threads filling bitmaps) make objects too.
struct TMadeObjectsWatch::TLedger {
  std::mutex lock;
  std::set<HANDLE> gdiObjects;
  std::set<HMENU> menus;
  void Made(HANDLE object) { Record(gdiObjects, object, true); }
  void Made(HMENU menu) { Record(menus, menu, true); }
  void Gone(HANDLE object) { Record(gdiObjects, object, false); }
  void Gone(HMENU menu) { Record(menus, menu, false); }
  template <typename H>
  void Record(std::set<H>& objects, H object, bool made) {
    std::lock_guard<std::mutex> guard(lock);
    if (made)
      objects.insert(object);
    else
      objects.erase(object);
  }
};

namespace {

TMadeObjectsWatch::TLedger* activeMadeLedger = nullptr;

// A maker: the handle it returns names a new object, whatever it named before.
template <auto& Maker, typename R, typename... A>
R WINAPI RecordingMaker(A... args) {
  const R made = reinterpret_cast<R(WINAPI*)(A...)>(originalOf<Maker>)(args...);
  if (made != nullptr) activeMadeLedger->Made(made);
  return made;
}

template <auto& Maker, typename R, typename... A>
void* RecordingMakerOf(R(WINAPI*)(A...)) {
  return reinterpret_cast<void*>(&RecordingMaker<Maker, R, A...>);
}

// Loaded or copied images: only bitmaps are GDI objects.
HANDLE RecordedImage(HANDLE made, UINT type) {
  if (made != nullptr && type == IMAGE_BITMAP) activeMadeLedger->Made(made);
  return made;
}

HANDLE WINAPI RecordingLoadImageA(HINSTANCE instance, LPCSTR name, UINT type, int width, int height, UINT flags) {
  return RecordedImage(
      reinterpret_cast<decltype(&LoadImageA)>(originalOf<LoadImageA>)(instance, name, type, width, height, flags), type);
}

HANDLE WINAPI RecordingCopyImage(HANDLE image, UINT type, int width, int height, UINT flags) {
  return RecordedImage(reinterpret_cast<decltype(&CopyImage)>(originalOf<CopyImage>)(image, type, width, height, flags),
                       type);
}

template <auto& Deleter, typename H>
BOOL WINAPI ForgettingDeleter(H object) {
  activeMadeLedger->Gone(object);
  return reinterpret_cast<BOOL(WINAPI*)(H)>(originalOf<Deleter>)(object);
}

template <auto& Maker>
std::unique_ptr<TImportHook> MakerHook(const char* dll, const char* name) {
  return Hook<Maker>(dll, name, RecordingMakerOf<Maker>(&Maker));
}

}  // namespace

TMadeObjectsWatch::TMadeObjectsWatch() : ledger_(std::make_unique<TLedger>()) {
  activeMadeLedger = ledger_.get();
  const char* gdi = "gdi32.dll";
  hooks_.push_back(MakerHook<CreateCompatibleDC>(gdi, "CreateCompatibleDC"));
  hooks_.push_back(MakerHook<CreateDCA>(gdi, "CreateDCA"));
  hooks_.push_back(MakerHook<CreateBitmap>(gdi, "CreateBitmap"));
  hooks_.push_back(MakerHook<CreateCompatibleBitmap>(gdi, "CreateCompatibleBitmap"));
  hooks_.push_back(MakerHook<CreateDIBSection>(gdi, "CreateDIBSection"));
  hooks_.push_back(MakerHook<CreateDIBitmap>(gdi, "CreateDIBitmap"));
  hooks_.push_back(MakerHook<CreateBrushIndirect>(gdi, "CreateBrushIndirect"));
  hooks_.push_back(MakerHook<CreateSolidBrush>(gdi, "CreateSolidBrush"));
  hooks_.push_back(MakerHook<CreateHatchBrush>(gdi, "CreateHatchBrush"));
  hooks_.push_back(MakerHook<CreatePatternBrush>(gdi, "CreatePatternBrush"));
  hooks_.push_back(MakerHook<CreatePen>(gdi, "CreatePen"));
  hooks_.push_back(MakerHook<CreatePenIndirect>(gdi, "CreatePenIndirect"));
  hooks_.push_back(MakerHook<CreateFontIndirectA>(gdi, "CreateFontIndirectA"));
  hooks_.push_back(MakerHook<CreateFontA>(gdi, "CreateFontA"));
  hooks_.push_back(MakerHook<CreatePalette>(gdi, "CreatePalette"));
  hooks_.push_back(MakerHook<CreateHalftonePalette>(gdi, "CreateHalftonePalette"));
  hooks_.push_back(MakerHook<CreateRectRgn>(gdi, "CreateRectRgn"));
  hooks_.push_back(MakerHook<CreateRectRgnIndirect>(gdi, "CreateRectRgnIndirect"));
  hooks_.push_back(MakerHook<CreateEllipticRgn>(gdi, "CreateEllipticRgn"));
  hooks_.push_back(MakerHook<CreateRoundRectRgn>(gdi, "CreateRoundRectRgn"));
  hooks_.push_back(MakerHook<CreatePolygonRgn>(gdi, "CreatePolygonRgn"));
  hooks_.push_back(MakerHook<ExtCreateRegion>(gdi, "ExtCreateRegion"));
  hooks_.push_back(MakerHook<CreateMenu>("user32.dll", "CreateMenu"));
  hooks_.push_back(MakerHook<CreatePopupMenu>("user32.dll", "CreatePopupMenu"));
  hooks_.push_back(Hook<LoadImageA>("user32.dll", "LoadImageA", reinterpret_cast<void*>(&RecordingLoadImageA)));
  hooks_.push_back(Hook<CopyImage>("user32.dll", "CopyImage", reinterpret_cast<void*>(&RecordingCopyImage)));
  hooks_.push_back(Hook<DeleteObject>(gdi, "DeleteObject", reinterpret_cast<void*>(&ForgettingDeleter<DeleteObject, HGDIOBJ>)));
  hooks_.push_back(Hook<DeleteDC>(gdi, "DeleteDC", reinterpret_cast<void*>(&ForgettingDeleter<DeleteDC, HDC>)));
  hooks_.push_back(Hook<DestroyMenu>("user32.dll", "DestroyMenu",
                                     reinterpret_cast<void*>(&ForgettingDeleter<DestroyMenu, HMENU>)));
}

TMadeObjectsWatch::~TMadeObjectsWatch() {
  hooks_.clear();
  activeMadeLedger = nullptr;
}

std::vector<HANDLE> TMadeObjectsWatch::Alive() const {
  std::lock_guard<std::mutex> guard(ledger_->lock);
  std::vector<HANDLE> alive;
  for (HANDLE object : ledger_->gdiObjects) {
    if (GetObjectType(object) != 0) alive.push_back(object);
  }
  for (HMENU menu : ledger_->menus) {
    if (IsMenu(menu)) alive.push_back(menu);
  }
  return alive;
}

}  // namespace testsupport
