#include "engine/Searchfilethread.h"

#include <algorithm>

#include "classlib/runtime/AnsiCodePage.h"
#include "classlib/runtime/Exceptions.h"
#include "classlib/runtime/FileUtils.h"
#include "classlib/runtime/SysUtils.h"
#include "engine/Quorinvccommon.h"

namespace {

// A directory opened only to learn its identity, closed at the end of the scope.
class DirectoryHandle {
 public:
  explicit DirectoryHandle(const AnsiString& folder)
      : handle_(CreateFileA(folder.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr)) {}
  ~DirectoryHandle() {
    if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
  }
  DirectoryHandle(const DirectoryHandle&) = delete;
  DirectoryHandle& operator=(const DirectoryHandle&) = delete;
  HANDLE get() const { return handle_; }

 private:
  HANDLE handle_;
};

// A path as the person named it: a folder searched through its short (8.3) form is told by
// its long name. The path as given where the system knows no long form of it.
std::wstring LongForm(const std::wstring& path) {
  const DWORD room = GetLongPathNameW(path.c_str(), nullptr, 0);
  if (room == 0) return path;
  std::wstring named(room, L'\0');
  const DWORD length = GetLongPathNameW(path.c_str(), named.data(), room);
  if (length == 0 || length >= room) return path;
  named.resize(length);
  return named;
}

uint64_t Joined(DWORD high, DWORD low) { return (static_cast<uint64_t>(high) << 32) | low; }

// What a listing, wide or ANSI, tells of an entry beside its name.
template <class FindData>
std::tuple<uint64_t, uint64_t, uint64_t, unsigned long> EntryData(const FindData& data) {
  return {Joined(data.ftCreationTime.dwHighDateTime, data.ftCreationTime.dwLowDateTime),
          Joined(data.ftLastWriteTime.dwHighDateTime, data.ftLastWriteTime.dwLowDateTime),
          Joined(data.nFileSizeHigh, data.nFileSizeLow), data.dwFileAttributes};
}

bool IsDotEntry(const AnsiString& name) { return name == "." || name == ".."; }

// The name by which a path reaches the entry: its own, or its short (8.3) form where its
// own ends in a dot or a blank, which the system's path functions take off ("trail." would
// open "trail", and "trail.." open "trail.").
AnsiString ReachableName(const TSearchRec& rec) {
  const char last = rec.Name.IsEmpty() ? '\0' : rec.Name[rec.Name.Length()];
  const AnsiString alias = rec.FindData.cAlternateFileName;
  return (last == '.' || last == ' ') && !alias.IsEmpty() ? alias : rec.Name;
}

// The longest path the system's file functions take.
constexpr int kLongestPath = MAX_PATH - 1;
// What listing a folder asks for beyond its path.
const AnsiString kEveryEntry = "*.*";

}  // namespace

bool MatchSearchLimits(const SearchLimitList* limits, const SearchResultItem& item) {
  if (limits == nullptr) return true;
  return std::all_of(limits->begin(), limits->end(), [&item](const SearchLimit* limit) { return limit->Accept(item); });
}

TSearchFileThread::TSearchFileThread(bool createSuspended, SearchCallBackBase* receiver, bool includeSubfolders,
                                     const AnsiString& folders, const AnsiString& masks,
                                     std::vector<SearchResultItem>* results, const SearchLimitList* limits)
    : results_(results), receiver_(receiver), limits_(limits), includeSubfolders_(includeSubfolders) {
  SplitString(masks, ';', masks_);
  std::vector<AnsiString> listed;
  SplitString(folders, ';', listed);
  for (const AnsiString& folder : listed) Push(IncludeTrailingPathDelimiter(folder));
  if (!createSuspended) Start();
}

TSearchFileThread::~TSearchFileThread() {
  Terminate();
  WaitFor();
}

void TSearchFileThread::Push(const AnsiString& folder) {
  if (std::find(walkList_.begin(), walkList_.end(), folder) == walkList_.end()) walkList_.push_back(folder);
}

// True the first time a directory is met, whatever path leads to it. A directory
// whose identity cannot be read counts as new.
bool TSearchFileThread::FirstVisit(const AnsiString& folder) {
  DirectoryHandle directory(folder);
  BY_HANDLE_FILE_INFORMATION info;
  if (directory.get() == INVALID_HANDLE_VALUE || !GetFileInformationByHandle(directory.get(), &info)) return true;
  return walked_.emplace(info.dwVolumeSerialNumber, info.nFileIndexHigh, info.nFileIndexLow).second;
}

void TSearchFileThread::Execute() {
  while (!walkList_.empty() && !Terminated()) {
    currentFolder_ = walkList_.back();
    walkList_.pop_back();
    if (!FirstVisit(currentFolder_)) continue;
    Synchronize(TThreadMethod(this, &TSearchFileThread::DoFolderChanged));
    if (!Listable(currentFolder_)) continue;
    ReadLostNames(currentFolder_);
    if (includeSubfolders_) CollectSubfolders(currentFolder_);
    for (const AnsiString& mask : masks_) ReportFiles(currentFolder_, mask);
  }
}

bool TSearchFileThread::Listable(const AnsiString& folder) {
  const int length = folder.Length();
  if (length + kEveryEntry.Length() > kLongestPath) {
    LeaveOut(folder, "the folder's path is too long to search in (" + IntToStr(length) +
                         " characters; with a file's name the system allows at most " + IntToStr(kLongestPath) + ")");
    return false;
  }
  TSearchRec rec;
  const int found = FindFirst(folder + kEveryEntry, faAnyFile, rec);
  FindClose(rec);
  if (found == 0 || found == ERROR_FILE_NOT_FOUND || found == ERROR_NO_MORE_FILES) return true;
  LeaveOut(folder, "the folder cannot be read (" + SysErrorMessage(static_cast<unsigned long>(found)).Trim() + ")");
  return false;
}

// A folder entered by its short form is named by its long name.
void TSearchFileThread::LeaveOut(const AnsiString& path, const AnsiString& reason) {
  LeaveOut(LongForm(TAnsiCodePage::Current().ToWide(path.view())), reason);
}

void TSearchFileThread::ReadLostNames(const AnsiString& folder) {
  lostNames_.clear();
  heldNames_.clear();
  const TAnsiCodePage& page = TAnsiCodePage::Current();
  WIN32_FIND_DATAW data;
  TWideFind find(page.ToWide(folder.view()) + L"*", data);
  for (bool more = find.Found(); more; more = find.Next(data)) {
    bool lost = false;
    const std::string listed = page.FromWide(data.cFileName, &lost, true);
    if (lost)
      lostNames_[listed].push_back(data.cFileName);
    else
      heldNames_.emplace(listed, EntryData(data));
  }
}

bool TSearchFileThread::LeftOutAsLost(const AnsiString& folder, const TSearchRec& rec, const AnsiString& reason,
                                      const wchar_t* suffix) {
  const auto lost = lostNames_.find(rec.Name.str());
  if (lost == lostNames_.end()) return false;
  const std::wstring wideFolder = LongForm(TAnsiCodePage::Current().ToWide(folder.view()));
  for (const std::wstring& full : lost->second) LeaveOut(wideFolder + full + suffix, reason);
  // The system lists such an entry once for each name it stands for: each is told once.
  lost->second.clear();
  // An entry really named so is listed under the name too: it is the one whose data are
  // its own (entries alike in every datum would be found alike).
  const auto held = heldNames_.find(rec.Name.str());
  return held == heldNames_.end() || held->second != EntryData(rec.FindData);
}

void TSearchFileThread::LeaveOut(const std::wstring& path, const AnsiString& reason) {
  leftOutPath_ = path;
  leftOutReason_ = reason;
  Synchronize(TThreadMethod(this, &TSearchFileThread::DoLeftOut));
}

void TSearchFileThread::CollectSubfolders(const AnsiString& folder) {
  TSearchRec rec;
  for (int found = FindFirst(folder + kEveryEntry, faAnyFile, rec); found == 0; found = FindNext(rec)) {
    const bool directory = (rec.Attr & faDirectory) != 0;
    const bool link = (rec.FindData.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
    if (!directory || link || IsDotEntry(rec.Name)) continue;
    if (!LeftOutAsLost(folder, rec, "the folder's name has characters outside the system's code page", L"\\"))
      Push(folder + ReachableName(rec) + "\\");
  }
  FindClose(rec);
}

void TSearchFileThread::ReportFiles(const AnsiString& folder, const AnsiString& mask) {
  const AnsiString extension = LowerCase(ExtractFileExt(mask));
  TSearchRec rec;
  for (int found = FindFirst(folder + mask, faAnyFile, rec); found == 0; found = FindNext(rec)) {
    if ((rec.Attr & faDirectory) != 0 || LowerCase(ExtractFileExt(rec.Name)) != extension) continue;
    if (LeftOutAsLost(folder, rec, "its name has characters outside the system's code page", L"")) continue;
    record_ = SearchResultItem{folder + rec.Name, rec.Name, rec.Size, rec.Time, rec.Attr};
    if (!MatchSearchLimits(limits_, record_)) continue;
    const int length = record_.FullPath.Length();
    if (length > kLongestPath) {
      LeaveOut(record_.FullPath, "its path is longer than the system allows (" + IntToStr(length) +
                                     " characters, at most " + IntToStr(kLongestPath) + ")");
      continue;
    }
    Synchronize(TThreadMethod(this, &TSearchFileThread::DoFileFound));
  }
  FindClose(rec);
}

void TSearchFileThread::DoFileFound() {
  if (std::find(results_->begin(), results_->end(), record_) != results_->end()) return;
  results_->push_back(record_);
  if (receiver_ != nullptr) receiver_->FileFound(record_);
}

void TSearchFileThread::DoFolderChanged() {
  if (receiver_ != nullptr) receiver_->FolderChanged(currentFolder_);
}

void TSearchFileThread::DoLeftOut() {
  if (receiver_ != nullptr) receiver_->LeftOut(leftOutPath_, leftOutReason_);
}
