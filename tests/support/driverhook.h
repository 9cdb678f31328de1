#pragma once
// Requests the program driver hands to driverhook.dll inside the driven program. Windows
// travel as 64-bit numbers so the layout is one on both sides.
#include <cstdint>
#include <string>

// How a call reaches the library. The driver creates the semaphore "DriverCalls-<pid>" for
// the program's process before the library is loaded there; the library then serves the
// calls from a thread of its own. Call N (counted from 1, one release of the semaphore
// each) is a mapping "DriverCall-<pid>-N" holding a DriverCall and an event
// "DriverCallDone-<pid>-N" that is set once the call answered.
inline std::string DriverObjectName(const char* kind, std::uint32_t processId, std::uint32_t call = 0) {
  std::string name = std::string("Driver") + kind + "-" + std::to_string(processId);
  if (call != 0) name += "-" + std::to_string(call);
  return name;
}

// One call: the export to run with the request block, and what it answered.
struct DriverCall {
  char Entry[64];
  std::uint32_t Result;
  std::uint32_t Bytes;
  // The request, `Bytes` long.
  alignas(8) char Block[8];
};

struct DriverDropRequest {
  std::uint64_t Window;
  std::int32_t X;
  std::int32_t Y;
  std::uint32_t FileListBytes;
  // The files, each ended by a zero byte, and one more zero byte after the last.
  char FileList[1];
};

// A window of the program and a file that gets the answer.
struct DriverWindowRequest {
  std::uint64_t Window;
  char OutputFile[260];
};

// Controls of a form of the program, named as its form resource names them, and a file
// that gets what they show: one line per name (see DriverReadControls).
struct DriverControlsRequest {
  std::uint64_t Window;
  // The names, each ended by a zero byte, and one more zero byte after the last.
  char Names[512];
  char OutputFile[260];
};

// Keys to send as real input from the thread of a window of the program (see
// DriverSendChord): pressed in order, then released in the opposite order.
struct DriverChordRequest {
  std::uint64_t Window;
  std::uint32_t Count;
  std::uint16_t Keys[8];
};
// DriverSendChord's answers besides 0 (the window did not answer): the keys were sent; or
// none was because the window had closed or left the front when they were due, and another
// window of the program is in front (WindowGone) or none of its windows is (FrontLost).
constexpr std::uint32_t kDriverChordSent = 1;
constexpr std::uint32_t kDriverChordWindowGone = 2;
constexpr std::uint32_t kDriverChordFrontLost = 3;

// A file that gets the report of a fault that would end the program (see
// DriverRecordCrashes).
struct DriverCrashRequest {
  char OutputFile[260];
};
