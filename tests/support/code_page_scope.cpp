#include "tests/support/code_page_scope.h"

#include <gtest/gtest.h>

#include <atomic>

namespace testsupport {
namespace {

std::atomic<unsigned> answered{0};

UINT WINAPI AnswerCodePage() { return answered.load(); }

}  // namespace

TAnsiCodePageScope::TAnsiCodePageScope(unsigned id)
    : before_(answered.exchange(id)), hook_("kernel32.dll", "GetACP", reinterpret_cast<void*>(&AnswerCodePage)) {
  if (!hook_.Hooked()) ADD_FAILURE() << "the program does not ask GetACP: the code page " << id << " is not read";
}

TAnsiCodePageScope::~TAnsiCodePageScope() {
  answered.store(before_);
}

}  // namespace testsupport
