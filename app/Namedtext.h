#pragma once
#include "classlib/runtime/AnsiString.h"

// A line that names something (a file) in its midst: where the line has too little room,
// the name gives way and what comes before and after it stays whole.
struct TNamedText {
  AnsiString Lead;
  AnsiString Name;
  AnsiString Tail;

  AnsiString Whole() const { return Lead + Name + Tail; }
};
