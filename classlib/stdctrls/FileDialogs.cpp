#include "classlib/stdctrls/FileDialogs.h"

#include <commctrl.h>

#include <cwchar>
#include <string>
#include <vector>

#include "classlib/runtime/AnsiCodePage.h"
#include "classlib/runtime/Exceptions.h"
#include "classlib/runtime/SystemLibrary.h"
#include "classlib/windowing/Application.h"
#include "classlib/windowing/Forms.h"
#include "classlib/windowing/Screen.h"

namespace {
bool SystemFileDialog(OPENFILENAMEW& request, bool save) {
  static const TSystemLibrary dialogs("comdlg32.dll");
  const auto show = dialogs.Entry<BOOL(WINAPI*)(LPOPENFILENAMEW)>(save ? "GetSaveFileNameW" : "GetOpenFileNameW");
  if (show == nullptr) throw EOSError("The common dialog library could not be loaded");
  return show(&request) != FALSE;
}

TFileDialogHandler& Handler() {
  static TFileDialogHandler handler = &SystemFileDialog;
  return handler;
}

struct TFlag {
  TOpenOption option;
  DWORD flag;
};

constexpr TFlag kFlags[] = {
    {ofReadOnly, OFN_READONLY},           {ofOverwritePrompt, OFN_OVERWRITEPROMPT},
    {ofHideReadOnly, OFN_HIDEREADONLY},   {ofNoChangeDir, OFN_NOCHANGEDIR},
    {ofAllowMultiSelect, OFN_ALLOWMULTISELECT}, {ofExtensionDifferent, OFN_EXTENSIONDIFFERENT},
    {ofPathMustExist, OFN_PATHMUSTEXIST}, {ofFileMustExist, OFN_FILEMUSTEXIST},
    {ofCreatePrompt, OFN_CREATEPROMPT},   {ofNoReadOnlyReturn, OFN_NOREADONLYRETURN},
    {ofNoDereferenceLinks, OFN_NODEREFERENCELINKS}, {ofEnableSizing, OFN_ENABLESIZING},
};

// The text a message of the (wide) system dialog answers (CDM_GETSPEC, CDM_GETFOLDERPATH):
// the first call asks for its size with the NUL.
std::wstring DialogText(HWND dialog, UINT message) {
  const LRESULT size = SendMessageW(dialog, message, 0, 0);
  if (size <= 1) return {};
  std::vector<wchar_t> text(static_cast<size_t>(size) + 1, L'\0');
  SendMessageW(dialog, message, static_cast<WPARAM>(text.size()), reinterpret_cast<LPARAM>(text.data()));
  return text.data();
}

// The names of the name box: the quoted ones of a list ("a.avi" "b.avi"), else its text.
std::vector<std::wstring> NamesOf(const std::wstring& text) {
  std::vector<std::wstring> names;
  if (text.find(L'"') == std::wstring::npos) {
    if (text.find_first_not_of(L' ') != std::wstring::npos) names.push_back(text);
    return names;
  }
  size_t open = std::wstring::npos;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != L'"') continue;
    if (open == std::wstring::npos) {
      open = i;
    } else {
      names.push_back(text.substr(open + 1, i - open - 1));
      open = std::wstring::npos;
    }
  }
  return names;
}

// The path the dialog makes of a name of the box in `folder`, as it builds it.
std::wstring DialogPath(const std::wstring& folder, const std::wstring& name) {
  const bool drive = name.size() >= 2 && name[1] == L':';
  if (drive || name.starts_with(L"\\\\")) return name;
  if (name.starts_with(L'\\')) return folder.substr(0, 2) + name;
  if (!folder.empty() && folder.back() == L'\\') return folder + name;
  return folder + L'\\' + name;
}

// Sees the Open asked of the system dialog before the dialog does: it builds the path of
// the name box in a buffer of MAX_PATH characters, and a longer one overruns it (Wine's
// dialog faults). A name refused there closes the dialog as cancelled.
LRESULT CALLBACK GuardOpen(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id, DWORD_PTR data) {
  if (message == WM_COMMAND && LOWORD(wParam) == IDOK && !reinterpret_cast<TOpenDialog*>(data)->AcceptNameBox(dialog))
    return DefSubclassProc(dialog, WM_COMMAND, IDCANCEL, 0);
  if (message == WM_NCDESTROY) RemoveWindowSubclass(dialog, &GuardOpen, id);
  return DefSubclassProc(dialog, message, wParam, lParam);
}

// The hook's own dialog is a child of the system's: the guard goes on that one.
UINT_PTR CALLBACK FileDialogHook(HWND hook, UINT message, WPARAM, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    const auto* request = reinterpret_cast<const OPENFILENAMEW*>(lParam);
    SetWindowSubclass(GetParent(hook), &GuardOpen, 0, static_cast<DWORD_PTR>(request->lCustData));
  }
  return 0;
}

// "Text|*.txt|All|*.*" as the system wants it: parts ended by NUL, one more NUL at the end.
std::wstring FilterBuffer(const AnsiString& filter) {
  std::vector<char> buffer;
  for (int i = 1; i <= filter.Length(); i += filter.CharLength(i)) {
    if (filter.IsDelimiter("|", i)) {
      buffer.push_back('\0');
      continue;
    }
    for (int k = i; k < i + filter.CharLength(i); ++k) buffer.push_back(filter[k]);
  }
  buffer.push_back('\0');
  buffer.push_back('\0');
  return TAnsiCodePage::Current().ToWide(std::string_view(buffer.data(), buffer.size()));
}

std::wstring Wide(const AnsiString& text) { return TAnsiCodePage::Current().ToWide(text.view()); }

// A text for the request: null for an empty one.
const wchar_t* TextOrNull(const std::wstring& text) { return text.empty() ? nullptr : text.c_str(); }
}  // namespace

TFileDialogHandler SetFileDialogHandler(TFileDialogHandler handler) {
  TFileDialogHandler previous = Handler();
  Handler() = handler ? std::move(handler) : TFileDialogHandler(&SystemFileDialog);
  return previous;
}

TOpenDialog::TOpenDialog(TComponent* owner) : TComponent(owner), files_(new TStringList) {}

TOpenDialog::~TOpenDialog() { delete files_; }

DWORD TOpenDialog::Flags() const {
  DWORD flags = OFN_EXPLORER;
  for (const TFlag& entry : kFlags) {
    if (options_.Contains(entry.option)) flags |= entry.flag;
  }
  return flags;
}

bool TOpenDialog::AcceptNameBox(HWND dialog) {
  const std::wstring folder = DialogText(dialog, CDM_GETFOLDERPATH);
  for (const std::wstring& name : NamesOf(DialogText(dialog, CDM_GETSPEC))) {
    const std::wstring path = DialogPath(folder, name);
    if (path.size() >= MAX_PATH) {
      refusedPath_ = TAnsiCodePage::Current().FromWide(path);
      return false;
    }
  }
  return true;
}

void TOpenDialog::TakeAnswer(const wchar_t* buffer, bool multiSelect) {
  const std::wstring first(buffer);
  const wchar_t* next = buffer + first.size() + 1;
  wideFiles_.clear();
  if (!multiSelect || *next == L'\0') {
    wideFiles_.push_back(first);
  } else {
    // A folder, then the names chosen in it; a full path typed into the name box is given
    // as it was typed, and is taken as it is.
    for (; *next != L'\0'; next += std::wcslen(next) + 1) wideFiles_.push_back(DialogPath(first, next));
  }
  files_->Clear();
  for (const std::wstring& file : wideFiles_) files_->Add(TAnsiCodePage::Current().FromWide(file));
}

bool TOpenDialog::Run(bool save) {
  const std::wstring filter = FilterBuffer(filter_);
  const std::wstring initialDir = Wide(initialDir_), title = Wide(title_), defaultExt = Wide(defaultExt_);
  std::vector<wchar_t> file(options_.Contains(ofAllowMultiSelect) ? 0x10000 : MAX_PATH + 1, L'\0');
  Wide(fileName_).copy(file.data(), file.size() - 1);
  OPENFILENAMEW request{};
  request.lStructSize = sizeof request;
  TCustomForm* active = Screen != nullptr ? Screen->ActiveForm() : nullptr;
  request.hwndOwner = active != nullptr ? active->Handle() : Application->Handle();
  request.lpstrFilter = filter_.IsEmpty() ? nullptr : filter.data();
  request.nFilterIndex = static_cast<DWORD>(filterIndex_);
  request.lpstrFile = file.data();
  request.nMaxFile = static_cast<DWORD>(file.size());
  request.lpstrInitialDir = TextOrNull(initialDir);
  request.lpstrTitle = TextOrNull(title);
  request.lpstrDefExt = TextOrNull(defaultExt);
  request.Flags = Flags() | OFN_ENABLEHOOK;
  request.lpfnHook = &FileDialogHook;
  request.lCustData = reinterpret_cast<LPARAM>(this);
  refusedPath_ = AnsiString();
  if (!Handler()(request, save)) return false;
  filterIndex_ = static_cast<int>(request.nFilterIndex);
  if ((request.Flags & OFN_READONLY) != 0) options_.Include(ofReadOnly);
  else options_.Exclude(ofReadOnly);
  TakeAnswer(file.data(), options_.Contains(ofAllowMultiSelect));
  fileName_ = files_->Strings(0);
  return true;
}

bool TOpenDialog::Execute() { return Run(false); }

bool TSaveDialog::Execute() { return Run(true); }
