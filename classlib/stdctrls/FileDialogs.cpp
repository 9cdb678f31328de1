#include "classlib/stdctrls/FileDialogs.h"

#include <commctrl.h>

#include <vector>

#include "classlib/runtime/Exceptions.h"
#include "classlib/runtime/FileUtils.h"
#include "classlib/runtime/SystemLibrary.h"
#include "classlib/windowing/Application.h"
#include "classlib/windowing/Forms.h"
#include "classlib/windowing/Screen.h"

namespace {
bool SystemFileDialog(OPENFILENAMEA& request, bool save) {
  static const TSystemLibrary dialogs("comdlg32.dll");
  const auto show = dialogs.Entry<BOOL(WINAPI*)(LPOPENFILENAMEA)>(save ? "GetSaveFileNameA" : "GetOpenFileNameA");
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

// The text a message of the system dialog answers (CDM_GETSPEC, CDM_GETFOLDERPATH): the
// first call asks for its size with the NUL.
AnsiString DialogText(HWND dialog, UINT message) {
  const LRESULT size = SendMessageA(dialog, message, 0, 0);
  if (size <= 1) return AnsiString();
  std::vector<char> text(static_cast<size_t>(size) + 1, '\0');
  SendMessageA(dialog, message, static_cast<WPARAM>(text.size()), reinterpret_cast<LPARAM>(text.data()));
  return AnsiString(text.data());
}

// The names of the name box: the quoted ones of a list ("a.avi" "b.avi"), else its text.
std::vector<AnsiString> NamesOf(const AnsiString& text) {
  std::vector<AnsiString> names;
  if (text.Pos("\"") == 0) {
    if (!text.Trim().IsEmpty()) names.push_back(text);
    return names;
  }
  int open = 0;
  for (int i = 1; i <= text.Length(); ++i) {
    if (text[i] != '"') continue;
    if (open == 0) {
      open = i;
    } else {
      names.push_back(text.SubString(open + 1, i - open - 1));
      open = 0;
    }
  }
  return names;
}

// The path the dialog makes of a name of the box in `folder`, as it builds it.
AnsiString DialogPath(const AnsiString& folder, const AnsiString& name) {
  const bool drive = name.Length() >= 2 && name[2] == ':';
  if (drive || name.SubString(1, 2) == "\\\\") return name;
  if (name.SubString(1, 1) == "\\") return folder.SubString(1, 2) + name;
  return IncludeTrailingPathDelimiter(folder) + name;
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
    const auto* request = reinterpret_cast<const OPENFILENAMEA*>(lParam);
    SetWindowSubclass(GetParent(hook), &GuardOpen, 0, static_cast<DWORD_PTR>(request->lCustData));
  }
  return 0;
}

// "Text|*.txt|All|*.*" as the system wants it: parts ended by NUL, one more NUL at the end.
std::vector<char> FilterBuffer(const AnsiString& filter) {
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
  return buffer;
}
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
  const AnsiString folder = DialogText(dialog, CDM_GETFOLDERPATH);
  for (const AnsiString& name : NamesOf(DialogText(dialog, CDM_GETSPEC))) {
    const AnsiString path = DialogPath(folder, name);
    if (path.Length() >= MAX_PATH) {
      refusedPath_ = path;
      return false;
    }
  }
  return true;
}

void TOpenDialog::TakeAnswer(const char* buffer, bool multiSelect) {
  files_->Clear();
  const AnsiString first(buffer);
  const char* next = buffer + first.Length() + 1;
  if (!multiSelect || *next == '\0') {
    files_->Add(first);
    return;
  }
  // A folder, then the names chosen in it; a full path typed into the name box is given
  // as it was typed, and is taken as it is.
  for (; *next != '\0'; next += AnsiString(next).Length() + 1) files_->Add(DialogPath(first, next));
}

bool TOpenDialog::Run(bool save) {
  std::vector<char> filter = FilterBuffer(filter_);
  std::vector<char> file(options_.Contains(ofAllowMultiSelect) ? 0x10000 : MAX_PATH + 1, '\0');
  fileName_.view().copy(file.data(), file.size() - 1);
  OPENFILENAMEA request{};
  request.lStructSize = sizeof request;
  TCustomForm* active = Screen != nullptr ? Screen->ActiveForm() : nullptr;
  request.hwndOwner = active != nullptr ? active->Handle() : Application->Handle();
  request.lpstrFilter = filter_.IsEmpty() ? nullptr : filter.data();
  request.nFilterIndex = static_cast<DWORD>(filterIndex_);
  request.lpstrFile = file.data();
  request.nMaxFile = static_cast<DWORD>(file.size());
  request.lpstrInitialDir = initialDir_.IsEmpty() ? nullptr : initialDir_.c_str();
  request.lpstrTitle = title_.IsEmpty() ? nullptr : title_.c_str();
  request.lpstrDefExt = defaultExt_.IsEmpty() ? nullptr : defaultExt_.c_str();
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
