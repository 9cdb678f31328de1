#pragma once
#include <memory>
#include <vector>

#include "classlib/runtime/AnsiString.h"
#include "classlib/runtime/Events.h"
#include "engine/Searchfilethread.h"

class TAddFolderForm;

// One folder search: the extension patterns ("*.avi;*.wmv"), the folder, the conditions a
// found file must meet (not owned, may be null), whether subfolders count, and the
// files found so far.
class SearchFile {
 public:
  SearchFile(const AnsiString& patterns, const AnsiString& folder, const SearchLimitList* conditions,
             bool includeSubfolders);
  virtual ~SearchFile();
  SearchFile(const SearchFile&) = delete;
  SearchFile& operator=(const SearchFile&) = delete;

  virtual void Start() = 0;
  virtual void Stop() = 0;
  std::vector<SearchResultItem>& Results() { return *results_; }

 protected:
  AnsiString patterns_;
  AnsiString folder_;
  const SearchLimitList* conditions_;
  bool includeSubfolders_;
  std::unique_ptr<std::vector<SearchResultItem>> results_;
};

// Hands the search's reports to the add-folder dialog until it is detached.
class SearchCallBackImp : public SearchCallBackBase {
 public:
  explicit SearchCallBackImp(TAddFolderForm* dialog) : dialog_(dialog) {}
  void FileFound(const SearchResultItem& item) override;
  void FolderChanged(const AnsiString& folder) override;
  void LeftOut(const std::wstring& path, const AnsiString& reason) override;
  // From now on the reports go nowhere.
  void Detach() { dialog_ = nullptr; }

 private:
  TAddFolderForm* dialog_;
};

// A search on the engine's search thread; the reports and the thread's end come on the
// window thread. Freeing it ends the thread and waits for it (serving its reports
// meanwhile) before the results go.
class SearchFile_Multithread : public SearchFile {
 public:
  SearchFile_Multithread(TAddFolderForm* dialog, const AnsiString& patterns, const AnsiString& folder,
                         const SearchLimitList* conditions, bool includeSubfolders);
  ~SearchFile_Multithread() override;

  // The handler the thread calls on the window thread when it has ended.
  void SetOnTerminate(const TNotifyEvent& handler) { onTerminate_ = handler; }
  // Reports and the end handler reach nobody any more.
  void Detach();
  // Ends a running thread first, then starts a new one.
  void Start() override;
  // Asks the thread to end after the folder in hand; does not wait.
  void Stop() override;
  bool Running() const { return thread_ != nullptr && !thread_->Finished(); }

 private:
  void EndThread();
  // The thread's own end handler (set once, read on both threads); it passes the end on
  // to the handler while one is set.
  void ThreadEnded(TObject* sender);

  std::unique_ptr<TSearchFileThread> thread_;
  SearchCallBackImp callback_;
  TNotifyEvent onTerminate_;
};
