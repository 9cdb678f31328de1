#pragma once
#include <string>

#ifdef _WIN32
#include <windows.h>
#endif

// The check a program makes at its start that the codec library loaded beside it serves
// the interface it was built for (kCodecInterfaceVersion of media/contracts/CodecLibrary.h):
// a library of another build answers garbage in the slots the two disagree on.

// Why `library` (a loaded codec library) cannot serve this program, naming the library's
// file: "The codec library C:\P\mccodec.dll answers interface version 1; this program needs
// version 2 ...", or "... has no interface version (it was built before ...)". Empty when
// it serves it.
std::wstring CodecLibraryProblem(HMODULE library);
// The same for the codec library this process loaded (the program links it).
std::wstring LoadedCodecLibraryProblem();
