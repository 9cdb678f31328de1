// The shell file list's rows as the view asks for them, its columns and their sorting.
#include <algorithm>
#include <cstdint>
#include <string>

#include "classlib/runtime/SysUtils.h"
#include "classlib/runtime/UpdateScope.h"
#include "skin/data/Skindata_SkinData.h"
#include "skin/data/Skindata_Strings.h"
#include "skin/data/Spconst.h"
#include "skin/shell/Spskinshellctrls.h"
#include "skin/shell/Spskinshellctrls_List.h"
#include "skin/shell/Spskinshellctrls_Support.h"

namespace {

// What a column sort compares of one row, read once before sorting.
struct TSortKey {
  int Row = 0;
  LPCITEMIDLIST Relative = nullptr;
  bool IsFolder = false;
  // The row's modified text holds no time (a folder, a virtual item): shell order.
  bool ShellOrder = false;
  int64_t Size = 0;
  int64_t Time = -1;
  AnsiString Text;
};

int Sign(int64_t a, int64_t b) { return a < b ? -1 : (a > b ? 1 : 0); }

// Folders first, then the parent folder's own order.
int BaseOrder(const TSortKey& a, const TSortKey& b) {
  const int kinds = static_cast<int>(b.IsFolder) - static_cast<int>(a.IsFolder);
  return kinds != 0 ? kinds : shellctrls::CompareWithSortFolder(a.Relative, b.Relative);
}

int ColumnOrder(int column, const TSortKey& a, const TSortKey& b) {
  if (column < 0 || (column > 0 && (a.ShellOrder || b.ShellOrder))) return BaseOrder(a, b);
  const int kinds = static_cast<int>(b.IsFolder) - static_cast<int>(a.IsFolder);
  if (kinds != 0) return kinds;
  switch (column) {
    case 1:
      return a.IsFolder ? BaseOrder(a, b) : Sign(a.Size, b.Size);
    case 3:
      return Sign(a.Time, b.Time);
    default:
      return AnsiCompareText(a.Text, b.Text);
  }
}

// Size and local last-write time of a file or folder; -1 for a time it cannot give.
void ReadFileData(const AnsiString& path, TSortKey& key) {
  WIN32_FIND_DATAA data{};
  HANDLE search = FindFirstFileA(path.c_str(), &data);
  if (search == INVALID_HANDLE_VALUE) return;
  FindClose(search);
  key.Size = (static_cast<int64_t>(data.nFileSizeHigh) << 32) + data.nFileSizeLow;
  FILETIME local;
  if (FileTimeToLocalFileTime(&data.ftLastWriteTime, &local))
    key.Time = (static_cast<int64_t>(local.dwHighDateTime) << 32) + local.dwLowDateTime;
}

AnsiString UpperText(const AnsiString& text) {
  std::string upper = text.c_str();
  if (!upper.empty()) CharUpperBuffA(upper.data(), static_cast<DWORD>(upper.size()));
  return upper.c_str();
}

}  // namespace

void TspCustomShellListView::SortRows(int column) {
  shellctrls::TSortFolderScope sortFolder(currentFolder_ ? currentFolder_->ShellFolder() : nullptr);
  std::vector<TSortKey> keys(folders_.size());
  for (size_t i = 0; i < folders_.size(); ++i) {
    TspShellFolder* folder = folders_[i].Folder.get();
    TSortKey& key = keys[i];
    key.Row = static_cast<int>(i);
    key.Relative = folder->RelativeID();
    key.IsFolder = folders_[i].IsFolder;
    if (column < 0) continue;
    if (column > 0) {
      folder->LoadColumnDetails(currentFolder_.get(), Handle(), 4);
      key.ShellOrder = folder->GetDetails(3).Pos(AnsiString(FormatSettings().TimeSeparator)) == 0;
    }
    if (column == 0) key.Text = folder->DisplayName();
    else if (column == 2) key.Text = folder->GetDetails(2);
    else if (column == 3 || !key.IsFolder) ReadFileData(folder->PathName(), key);
  }
  const bool descending = column >= 0 && descending_;
  std::stable_sort(keys.begin(), keys.end(), [column, descending](const TSortKey& a, const TSortKey& b) {
    const int order = ColumnOrder(column, a, b);
    return (descending ? -order : order) < 0;
  });
  std::vector<TRow> sorted;
  sorted.reserve(folders_.size());
  for (const TSortKey& key : keys) sorted.push_back(std::move(folders_[static_cast<size_t>(key.Row)]));
  folders_ = std::move(sorted);
}

void TspCustomShellListView::ColClick(TListColumn* column) {
  TspSkinCustomListView::ColClick(column);
  const int index = column->Index();
  if (Columns()->Count() < 4 && index != 0) return;
  previousSortColumn_ = sortColumn_;
  sortColumn_ = index;
  descending_ = sortColumn_ == previousSortColumn_ ? !descending_ : false;
  SortRows(sortColumn_);
  if (FolderCount() > 0) UpdateItems(0, FolderCount() - 1);
  Invalidate();
}

bool TspCustomShellListView::OwnerDataFetch(TListItem* item) {
  TspShellFolder* folder = GetFolder(item->Index());
  if (folder == nullptr) return true;
  item->SetCaption(folder->DisplayName());
  item->SetImageIndex(folder->ImageIndex(ViewStyle() == vsIcon));
  const int columns = Columns()->Count();
  if (ViewStyle() != vsReport || columns < 2) return true;
  try {
    folder->LoadColumnDetails(currentFolder_.get(), Handle(), columns);
    for (int i = 1; i < columns; ++i) item->SubItems()->Add(folder->GetDetails(i));
  } catch (const Exception&) {
    // An item gone from the disk meanwhile shows no details until the list is read again.
  }
  return true;
}

int TspCustomShellListView::OwnerDataFind(TItemFind, const AnsiString& text, int start, bool wrap) {
  const int count = FolderCount();
  if (count == 0) return -1;
  if (start < 0 || start >= count) start = 0;
  const AnsiString wanted = UpperText(text);
  int index = start;
  for (;;) {
    if (UpperText(GetFolder(index)->DisplayName()).Pos(wanted) == 1) return index;
    if (++index >= count) {
      if (!wrap) return -1;
      index = 0;
    }
    if (index == start) return -1;
  }
}

void TspCustomShellListView::Dispatch(TMessage& message) {
  // Some list views ask for the type-ahead search in wide text whatever the window's kind.
  const auto* header = reinterpret_cast<const NMHDR*>(message.LParam);
  if (message.Msg != CN_NOTIFY || header->code != LVN_ODFINDITEMW) {
    TspSkinCustomListView::Dispatch(message);
    return;
  }
  const auto* find = reinterpret_cast<const NMLVFINDITEMW*>(message.LParam);
  AnsiString text;
  if ((find->lvfi.flags & (LVFI_STRING | LVFI_PARTIAL)) != 0 && find->lvfi.psz != nullptr) {
    const int length = WideCharToMultiByte(CP_ACP, 0, find->lvfi.psz, -1, nullptr, 0, nullptr, nullptr);
    std::string narrow(static_cast<size_t>(std::max(length, 1)), '\0');
    WideCharToMultiByte(CP_ACP, 0, find->lvfi.psz, -1, narrow.data(), length, nullptr, nullptr);
    text = narrow.c_str();
  }
  message.Result = OwnerDataFind((find->lvfi.flags & LVFI_PARTIAL) != 0 ? ifPartialString : ifExactString, text,
                                 find->iStart, (find->lvfi.flags & LVFI_WRAP) != 0);
}

int TspCustomShellListView::CharWidth() {
  HDC dc = GetDC(nullptr);
  HGDIOBJ saved = SelectObject(dc, Font()->Handle());
  SIZE size{};
  GetTextExtentPoint32A(dc, "X", 1, &size);
  SelectObject(dc, saved);
  ReleaseDC(nullptr, dc);
  return size.cx;
}

void TspCustomShellListView::AddColumn(const AnsiString& caption, TAlignment alignment, int characters) {
  for (int i = 0; i < Columns()->Count(); ++i) {
    if (SameText(Columns()->Items(i)->Caption(), caption)) return;
  }
  TListColumn* column = Columns()->Add();
  column->SetCaption(caption);
  column->SetAlignment(alignment);
  column->SetWidth(characters * CharWidth());
}

namespace {

TAlignment ColumnAlignment(int format) {
  switch (format & LVCFMT_JUSTIFYMASK) {
    case LVCFMT_RIGHT:
      return taRightJustify;
    case LVCFMT_CENTER:
      return taCenter;
    default:
      return taLeftJustify;
  }
}

}  // namespace

void TspCustomShellListView::EnumShellFolder2Columns(IShellFolder2* folder) {
  bool shownByDefault = false;
  for (UINT column = 0;; ++column) {
    SHELLDETAILS answer{};
    if (FAILED(folder->GetDetailsOf(nullptr, column, &answer))) return;
    const AnsiString caption = StrRetToText(nullptr, answer.str);
    SHCOLSTATEF state = 0;
    if (FAILED(folder->GetDefaultColumnState(column, &state))) return;
    const bool onByDefault = (state & SHCOLSTATE_ONBYDEFAULT) != 0;
    if (shownByDefault && !onByDefault) return;
    shownByDefault = shownByDefault || onByDefault;
    if (!caption.IsEmpty()) AddColumn(caption, ColumnAlignment(answer.fmt), answer.cxChar);
  }
}

void TspCustomShellListView::EnumShellDetailsColumns(IShellDetails* details) {
  for (UINT column = 0;; ++column) {
    SHELLDETAILS answer{};
    if (FAILED(details->GetDetailsOf(nullptr, column, &answer))) return;
    const AnsiString caption = StrRetToText(nullptr, answer.str);
    for (int i = 0; i < Columns()->Count(); ++i) {
      if (SameText(Columns()->Items(i)->Caption(), caption)) return;
    }
    if (!caption.IsEmpty()) AddColumn(caption, ColumnAlignment(answer.fmt), answer.cxChar);
  }
}

AnsiString TspCustomShellListView::ColumnCaption(const char* key, const AnsiString& builtIn) {
  TspSkinData* skin = SkinData();
  if (skin != nullptr && skin->ResourceStrData() != nullptr) return skin->ResourceStrData()->GetResStr(key);
  return builtIn;
}

void TspCustomShellListView::AddFileColumns() {
  AddColumn(ColumnCaption("FLV_NAME", SP_FLV_NAME.Text()), taLeftJustify, 25);
  if (!currentFolder_->Properties().Contains(fpFileSystem)) return;
  AddColumn(ColumnCaption("FLV_SIZE", SP_FLV_SIZE.Text()), taRightJustify, 10);
  AddColumn(ColumnCaption("FLV_TYPE", SP_FLV_TYPE.Text()), taLeftJustify, 10);
  AddColumn(ColumnCaption("FLV_MODIFIED", SP_FLV_MODIFIED.Text()), taLeftJustify, 14);
}

void TspCustomShellListView::EnumColumns() {
  if (ViewStyle() != vsReport || !currentFolder_ || currentFolder_->ShellFolder() == nullptr) return;
  TUpdateScope<TCollection> batch(Columns());
  Columns()->Clear();
  if (IShellFolder2* folder2 = currentFolder_->GetShellFolder2()) EnumShellFolder2Columns(folder2);
  else if (IShellDetails* details = currentFolder_->GetShellDetails()) EnumShellDetailsColumns(details);
  else AddFileColumns();
}
