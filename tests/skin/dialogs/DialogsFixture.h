#pragma once
// What the dialog tests share: a fresh folder per case, the test skin loaded into a skin
// data, a string table for the controls' skin, and clicks on an edit's button.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "classlib/runtime/Events.h"
#include "classlib/runtime/WinApi.h"
#include "skin/data/Skindata.h"

class TspSkinCustomEdit;

namespace dialogtest {

// A fresh (empty) folder for the case: "<temp>\dialogs-<suite>-<case>".
std::string CaseFolder();
void MakeFile(const std::string& path, const std::string& content = "");
void MakeFolder(const std::string& path);

// The generated test skin, loaded.
std::unique_ptr<TspSkinData> LoadTestSkin();

// A skin data (without a skin) whose string table holds exactly `lines` (KEY=text).
struct TTableSkin {
  explicit TTableSkin(const std::vector<std::string>& lines);
  std::unique_ptr<TspResourceStrData> table;
  std::unique_ptr<TspSkinData> skin;
};

// Counts an event's calls and keeps the last sender.
struct TNotifyCount {
  int count = 0;
  TObject* sender = nullptr;
  void Notified(TObject* s) {
    ++count;
    sender = s;
  }
  TNotifyEvent Event() { return TNotifyEvent(this, &TNotifyCount::Notified); }
};

// A real click in the middle of the edit's button.
void ClickEditButton(TspSkinCustomEdit* edit);

// While it lives, answers every skinned message box that shows modally with `answer`
// and counts them (a box that should not come then cannot hang the case).
class TBoxSpy {
 public:
  explicit TBoxSpy(int answer);
  ~TBoxSpy();
  TBoxSpy(const TBoxSpy&) = delete;
  TBoxSpy& operator=(const TBoxSpy&) = delete;
  int Count() const { return count_; }

 private:
  static void CALLBACK Poll(HWND, UINT, UINT_PTR, DWORD);
  int answer_;
  int count_ = 0;
  UINT_PTR timer_;
};

}  // namespace dialogtest
