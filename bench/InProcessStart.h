#pragma once
// What the benchmarks that run the program's own windows in their process do first, as the
// program's start does: the application and its libraries set up, the environment file
// read, and the resource holder made (its skins and profiles are each benchmark's to load).

namespace benchsupport {

// False, with the reason printed, when the environment file cannot be read.
bool StartInProcess();

}  // namespace benchsupport
