#include "classlib/stdctrls/Printer.h"

#include <vector>

namespace {
// The printing library, loaded when a printer is first asked for and kept for the life of
// the process: loading it enumerates the system's printers, which no start of a program
// should wait for.
class TPrintingLibrary {
 public:
  using TGetDefaultPrinter = BOOL(WINAPI*)(LPSTR, LPDWORD);
  TPrintingLibrary() : module_(LoadLibraryA("winspool.drv")) {}
  ~TPrintingLibrary() {
    if (module_ != nullptr) FreeLibrary(module_);
  }
  TPrintingLibrary(const TPrintingLibrary&) = delete;
  TPrintingLibrary& operator=(const TPrintingLibrary&) = delete;
  // Null when the library or its entry is missing.
  TGetDefaultPrinter GetDefaultPrinter() const {
    if (module_ == nullptr) return nullptr;
    return reinterpret_cast<TGetDefaultPrinter>(reinterpret_cast<void*>(GetProcAddress(module_, "GetDefaultPrinterA")));
  }

 private:
  HMODULE module_;
};

int CALLBACK AddFont(const LOGFONTA* font, const TEXTMETRICA*, DWORD, LPARAM list) {
  auto* names = reinterpret_cast<TStringList*>(list);
  if (names->IndexOf(font->lfFaceName) < 0) names->Add(font->lfFaceName);
  return 1;
}
}  // namespace

TPrinter::~TPrinter() {
  if (dc_ != nullptr) DeleteDC(dc_);
  delete fonts_;
}

AnsiString TPrinter::DefaultPrinterName() {
  static const TPrintingLibrary library;
  const TPrintingLibrary::TGetDefaultPrinter getDefaultPrinter = library.GetDefaultPrinter();
  if (getDefaultPrinter == nullptr) return AnsiString();
  DWORD size = 0;
  getDefaultPrinter(nullptr, &size);
  if (size == 0) return AnsiString();
  std::vector<char> name(size, '\0');
  if (!getDefaultPrinter(name.data(), &size)) return AnsiString();
  return AnsiString(name.data());
}

HDC TPrinter::Handle() {
  if (dc_ != nullptr) return dc_;
  const AnsiString name = DefaultPrinterName();
  if (name.IsEmpty()) throw EPrinter("There is no default printer currently selected");
  dc_ = CreateICA(nullptr, name.c_str(), nullptr, nullptr);
  if (dc_ == nullptr) throw EPrinter("Printer selected is not valid");
  return dc_;
}

TStrings* TPrinter::Fonts() {
  if (fonts_ != nullptr) return fonts_;
  HDC dc = Handle();
  auto* fonts = new TStringList;
  LOGFONTA wanted{};
  wanted.lfCharSet = DEFAULT_CHARSET;
  EnumFontFamiliesExA(dc, &wanted, &AddFont, reinterpret_cast<LPARAM>(fonts), 0);
  fonts->SetSorted(true);
  fonts_ = fonts;
  return fonts_;
}

TPrinter* Printer() {
  static TPrinter printer;
  return &printer;
}
