#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "classlib/runtime/AnsiString.h"
#include "classlib/runtime/Threads.h"

struct TSearchRec;

// One file found by the folder search.
struct SearchResultItem {
  AnsiString FullPath;  // folder followed by the name
  AnsiString FileName;
  int64_t Size = 0;     // bytes (video files may pass 2 GB)
  int Date = 0;         // packed local date and time as the file search gives it
  int Attributes = 0;   // the fa* attributes

  friend bool operator==(const SearchResultItem&, const SearchResultItem&) = default;
};

// A condition a found file must meet. Tested on the search thread.
class SearchLimit {
 public:
  virtual ~SearchLimit() = default;
  virtual bool Accept(const SearchResultItem& item) const = 0;
};

using SearchLimitList = std::vector<SearchLimit*>;

// True when every condition accepts `item`, tested in list order up to the first
// refusal; true for an empty or missing list.
bool MatchSearchLimits(const SearchLimitList* limits, const SearchResultItem& item);

// The receiver of the search's reports, called on the window thread.
class SearchCallBackBase {
 public:
  virtual ~SearchCallBackBase() = default;
  virtual void FileFound(const SearchResultItem& item) = 0;
  virtual void FolderChanged(const AnsiString& folder) = 0;
  // A file or folder the search could not take, named in full (characters outside the
  // code page as they are), and why (a name the code page cannot hold, a path longer than
  // the system allows, a folder that cannot be read).
  virtual void LeftOut(const std::wstring& /*path*/, const AnsiString& /*reason*/) {}
};

// Searches folders (optionally with all their subfolders) for files whose extension is
// one of the masks' extensions. The folders are walked from the last listed to the
// first, subfolders depth first, the last found first; a folder's subfolders are
// collected before its files are reported. Each folder entered and each new file found
// is reported through the window thread; found files are appended to `results`
// there, each once. A file or folder whose name the code page cannot hold (the system's
// names give "?" or a look-alike for what it lacks, and no file has that name), a file
// whose path is longer than the system allows and a folder that cannot be listed (its
// path too long for its files' names, or unreadable) are reported as left out, named in
// full (by its long name), with the reason. A subfolder whose name ends in a dot or a blank,
// which the system's path functions would take off, is entered by its short (8.3) form, and
// its files' paths go through it. Terminate stops the walk before the next folder. Directories that
// are links (reparse points) are never entered, nor is a directory walked twice, so
// link loops cannot trap the search.
class TSearchFileThread : public TThread {
  CLASSLIB_CLASS(TSearchFileThread, TThread)
 public:
  // `folders` and `masks` are lists separated by ";" (masks like "*.avi").
  // `results`, `receiver` and `limits` (may be null) stay the caller's and must outlive
  // the thread.
  TSearchFileThread(bool createSuspended, SearchCallBackBase* receiver, bool includeSubfolders,
                    const AnsiString& folders, const AnsiString& masks, std::vector<SearchResultItem>* results,
                    const SearchLimitList* limits);
  ~TSearchFileThread() override;

 protected:
  void Execute() override;
  // On the window thread: stores a new record and reports it.
  void DoFileFound();
  // On the window thread: reports the folder being searched.
  void DoFolderChanged();
  // On the window thread: reports what was left out.
  void DoLeftOut();

 private:
  using DirectoryIdentity = std::tuple<unsigned long, unsigned long, unsigned long>;

  void Push(const AnsiString& folder);
  bool FirstVisit(const AnsiString& folder);
  // Whether the folder can be listed; when not, it is reported as left out.
  bool Listable(const AnsiString& folder);
  void LeaveOut(const AnsiString& path, const AnsiString& reason);
  void LeaveOut(const std::wstring& path, const AnsiString& reason);
  // Reads the names in `folder` that the code page cannot hold (lostNames_), and those it
  // holds (heldNames_).
  void ReadLostNames(const AnsiString& folder);
  // Whether the entry `rec` of the folder in hand is listed under a name it does not have:
  // the look-alike of names the code page cannot hold. Those names are left out with
  // `reason` (each once), `suffix` after their path, under the folder's long name, so that
  // the whole path is told as the person knows it; an entry whose real name is the
  // look-alike is not left out.
  bool LeftOutAsLost(const AnsiString& folder, const TSearchRec& rec, const AnsiString& reason,
                     const wchar_t* suffix);
  void CollectSubfolders(const AnsiString& folder);
  void ReportFiles(const AnsiString& folder, const AnsiString& mask);

  std::vector<SearchResultItem>* results_;
  SearchCallBackBase* receiver_;
  const SearchLimitList* limits_;
  bool includeSubfolders_;
  std::vector<AnsiString> walkList_;
  std::vector<AnsiString> masks_;
  std::set<DirectoryIdentity> walked_;
  SearchResultItem record_;
  AnsiString currentFolder_;
  // The names of the folder in hand that the code page cannot hold, in full, by the name
  // the system's ANSI listing gives them.
  std::map<std::string, std::vector<std::wstring>> lostNames_;
  // What the listing tells of an entry beside its name: times of making and writing, size
  // and attributes.
  using TEntryData = std::tuple<uint64_t, uint64_t, uint64_t, unsigned long>;
  // The entries of the folder in hand whose names the code page holds, by those names.
  std::map<std::string, TEntryData> heldNames_;
  std::wstring leftOutPath_;
  AnsiString leftOutReason_;
};
