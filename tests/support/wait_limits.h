#pragma once
// The limits of the tests' waits for an event: limits only a hang reaches. Every such wait
// ends at the event, so a limit costs time only to a hang; a busy machine only makes the
// event later.

namespace testsupport {

// How long a test waits for an event of the code it runs in its own process (a frame
// shown, a page chosen, a delivery of a decoding library, a timer's repeat) before it
// counts that code as hung.
constexpr unsigned kHangLimitMs = 30000;

// How long a test waits for a window of the driven program to show or to go. On a quiet
// machine a dialog comes and goes within a second or two (how fast is the benchmarks'
// business); on an 8-core machine at a load average of 47, the longest of 431 such waits of
// the walks and the first conversions took 34 s (the program serving each step in turn).
constexpr unsigned kWindowTimeoutMs = 60000;

}  // namespace testsupport
