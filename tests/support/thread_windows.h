#pragma once
// Counting the windows a thread owns, for tests of what a program does without a display.

namespace testsupport {

// How many windows the calling thread has: top-level and message-only ones.
int WindowsOfThisThread();

}  // namespace testsupport
