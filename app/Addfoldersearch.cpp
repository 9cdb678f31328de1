#include "app/Addfoldersearch.h"

#include "app/Addfolderfrm.h"
#include "classlib/runtime/AnsiCodePage.h"

SearchFile::SearchFile(const AnsiString& patterns, const AnsiString& folder, const SearchLimitList* conditions,
                       bool includeSubfolders)
    : patterns_(patterns),
      folder_(folder),
      conditions_(conditions),
      includeSubfolders_(includeSubfolders),
      results_(std::make_unique<std::vector<SearchResultItem>>()) {}

SearchFile::~SearchFile() = default;

void SearchCallBackImp::FileFound(const SearchResultItem& item) {
  if (dialog_ != nullptr) dialog_->AddFoundFile(item.FullPath);
}

void SearchCallBackImp::LeftOut(const std::wstring& path, const AnsiString& reason) {
  if (dialog_ != nullptr) dialog_->AddLeftOut(path + L": " + TAnsiCodePage::Current().ToWide(reason.view()));
}

void SearchCallBackImp::FolderChanged(const AnsiString& folder) {
  if (dialog_ != nullptr) dialog_->ShowSearchedFolder(folder);
}

SearchFile_Multithread::SearchFile_Multithread(TAddFolderForm* dialog, const AnsiString& patterns,
                                               const AnsiString& folder, const SearchLimitList* conditions,
                                               bool includeSubfolders)
    : SearchFile(patterns, folder, conditions, includeSubfolders), callback_(dialog) {}

SearchFile_Multithread::~SearchFile_Multithread() { EndThread(); }

void SearchFile_Multithread::Detach() {
  callback_.Detach();
  onTerminate_ = nullptr;
}

void SearchFile_Multithread::ThreadEnded(TObject* sender) { onTerminate_(sender); }

void SearchFile_Multithread::EndThread() {
  if (!thread_) return;
  thread_->Terminate();
  thread_->WaitFor();
  thread_.reset();
}

void SearchFile_Multithread::Start() {
  EndThread();
  thread_ = std::make_unique<TSearchFileThread>(true, &callback_, includeSubfolders_, folder_, patterns_,
                                                results_.get(), conditions_);
  thread_->OnTerminate = TNotifyEvent(this, &SearchFile_Multithread::ThreadEnded);
  thread_->Resume();
}

void SearchFile_Multithread::Stop() {
  if (thread_) thread_->Terminate();
}
