#include "skin/shell/Spskinshellctrls_Notifier.h"

#include <mutex>

#include "classlib/runtime/Exceptions.h"
#include "classlib/runtime/SysUtils.h"
#include "skin/shell/Spskinshellctrls.h"

DWORD NotifyFiltersToFlags(TNotifyFilters filters) {
  static constexpr DWORD kFlags[] = {FILE_NOTIFY_CHANGE_FILE_NAME,  FILE_NOTIFY_CHANGE_DIR_NAME,
                                     FILE_NOTIFY_CHANGE_ATTRIBUTES, FILE_NOTIFY_CHANGE_SIZE,
                                     FILE_NOTIFY_CHANGE_LAST_WRITE, FILE_NOTIFY_CHANGE_SECURITY};
  DWORD flags = 0;
  for (int filter = nfFileNameChange; filter <= nfSecurityChange; ++filter) {
    if (filters.Contains(static_cast<TNotifyFilter>(filter))) flags |= kFlags[filter];
  }
  return flags;
}

// The watcher's system objects: the stop mutex (owned by the creating thread until Stop
// lets it go), the options event, the change notification handle waited on and the one
// opened for new options that the watcher has not taken yet.
class TspShellChangeThread::THandles {
 public:
  THandles()
      : stopMutex(CreateMutexA(nullptr, TRUE, nullptr)), optionsEvent(CreateEventA(nullptr, FALSE, FALSE, nullptr)) {
    if (stopMutex == nullptr || optionsEvent == nullptr) {
      Close();
      RaiseLastOSError();
    }
  }
  ~THandles() { Close(); }
  THandles(const THandles&) = delete;
  THandles& operator=(const THandles&) = delete;

  static void Replace(HANDLE& held, HANDLE handle) {
    if (held != INVALID_HANDLE_VALUE) FindCloseChangeNotification(held);
    held = handle;
  }

  HANDLE stopMutex;
  HANDLE optionsEvent;
  HANDLE change = INVALID_HANDLE_VALUE;
  HANDLE newChange = INVALID_HANDLE_VALUE;

 private:
  void Close() {
    Replace(change, INVALID_HANDLE_VALUE);
    Replace(newChange, INVALID_HANDLE_VALUE);
    if (stopMutex != nullptr) CloseHandle(stopMutex);
    if (optionsEvent != nullptr) CloseHandle(optionsEvent);
  }
};

TspShellChangeThread::TspShellChangeThread(const TThreadMethod& onChange)
    : handles_(std::make_unique<THandles>()), onChange_(onChange) {}

TspShellChangeThread::~TspShellChangeThread() {
  if (!Finished() && !Suspended()) {
    Stop();
    WaitFor();
  }
}

// The handle is opened here, on the caller's thread, so that a change made once this
// returns is reported however late the watcher takes it.
bool TspShellChangeThread::SetDirectoryOptions(const AnsiString& directory, bool watchSubTree, DWORD flags) {
  HANDLE change = FindFirstChangeNotificationA(directory.c_str(), watchSubTree, flags);
  bool taken = false;
  {
    std::lock_guard guard(ShellControlsLock());
    if (!ended_) {
      THandles::Replace(handles_->newChange, change);
      optionsChanged_ = true;
      taken = true;
    }
  }
  if (!taken) {
    THandles::Replace(change, INVALID_HANDLE_VALUE);
    return false;
  }
  SetEvent(handles_->optionsEvent);
  return true;
}

void TspShellChangeThread::SetOnChange(const TThreadMethod& onChange) {
  std::lock_guard guard(ShellControlsLock());
  onChange_ = onChange;
}

void TspShellChangeThread::Stop() {
  SetOnChange(nullptr);
  Terminate();
  if (handles_->stopMutex != nullptr) {
    ReleaseMutex(handles_->stopMutex);
  }
}

// The handle opened for the latest options replaces the watched one; false, and the
// watcher has ended (it takes no options any more), when that folder cannot be watched.
bool TspShellChangeThread::ApplyChangedOptions() {
  std::lock_guard guard(ShellControlsLock());
  if (optionsChanged_) {
    optionsChanged_ = false;
    THandles::Replace(handles_->change, handles_->newChange);
    handles_->newChange = INVALID_HANDLE_VALUE;
  }
  if (handles_->change != INVALID_HANDLE_VALUE) return true;
  ended_ = true;
  return false;
}

void TspShellChangeThread::CallOnChange() {
  TThreadMethod method;
  {
    std::lock_guard guard(ShellControlsLock());
    method = onChange_;
  }
  method();
}

void TspShellChangeThread::Execute() {
  Watch();
  std::lock_guard guard(ShellControlsLock());
  ended_ = true;
}

void TspShellChangeThread::Watch() {
  while (!Terminated() && ApplyChangedOptions()) {
    HANDLE waits[] = {handles_->change, handles_->stopMutex, handles_->optionsEvent};
    const DWORD woken = WaitForMultipleObjects(3, waits, FALSE, INFINITE);
    if (woken == WAIT_OBJECT_0) {
      if (!Terminated()) Synchronize(TThreadMethod(this, &TspShellChangeThread::CallOnChange));
      FindNextChangeNotification(handles_->change);
    } else if (woken == WAIT_OBJECT_0 + 1 || woken == WAIT_ABANDONED_0 + 1) {
      ReleaseMutex(handles_->stopMutex);
    } else if (woken != WAIT_OBJECT_0 + 2) {
      return;
    }
  }
}

TspCustomShellChangeNotifier::TspCustomShellChangeNotifier(TComponent* owner) : TComponent(owner) { Start(); }

TspCustomShellChangeNotifier::~TspCustomShellChangeNotifier() { StopWatcher(); }

void TspCustomShellChangeNotifier::StopWatcher() {
  if (!thread_) return;
  thread_->Stop();
  thread_->WaitFor();
  thread_.reset();
}

void TspCustomShellChangeNotifier::Start() {
  if (!onChange_ || thread_) return;
  auto thread = std::make_unique<TspShellChangeThread>(onChange_);
  thread->SetDirectoryOptions(root_, watchSubTree_, NotifyFiltersToFlags(filters_));
  thread->Start();
  thread_ = std::move(thread);
}

void TspCustomShellChangeNotifier::Change() {
  if (!thread_) return;
  if (thread_->SetDirectoryOptions(root_, watchSubTree_, NotifyFiltersToFlags(filters_))) return;
  StopWatcher();
  Start();
}

void TspCustomShellChangeNotifier::SetFilters(TNotifyFilters filters) {
  filters_ = filters;
  Change();
}

void TspCustomShellChangeNotifier::SetRoot(const TRoot& root) {
  if (SameText(root, root_)) return;
  root_ = root;
  Change();
}

void TspCustomShellChangeNotifier::SetWatchSubTree(bool watch) {
  watchSubTree_ = watch;
  Change();
}

void TspCustomShellChangeNotifier::SetOnChange(const TThreadMethod& onChange) {
  onChange_ = onChange;
  if (thread_)
    thread_->SetOnChange(onChange);
  else
    Start();
}
