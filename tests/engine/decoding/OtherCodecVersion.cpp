// A stand-in for a codec library of another build: its interface version entry answers
// one below the program's.
#include "media/contracts/CodecLibrary.h"

extern "C" __declspec(dllexport) std::int32_t MC_CALL CodecInterfaceVersion() { return kCodecInterfaceVersion - 1; }
