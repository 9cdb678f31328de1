#pragma once
// The layout check of the converter's windows: every visible control of a shown form lies
// inside its parent's client area, overlaps no sibling unless the table of intended
// overlaps says so, and every text it writes, measured in the font really selected where
// it is written, stays inside what clips it there and is not shortened.
#include <string>
#include <vector>

#include "classlib/windowing/Forms.h"

// Two sibling controls of a window that are meant to overlap, by name (by class when
// unnamed; "*" any window or control); with kFrame as the second, a control that reaches
// over its parent's frame, outside the client area.
inline constexpr const char* kFrame = "(frame)";
// With kShortensPaths as the second, a control that gives way with the paths it writes:
// a path already shortened to "...\name" may be cut further at its end.
inline constexpr const char* kShortensPaths = "(shortens paths)";
struct TIntendedOverlap {
  const char* window;
  const char* first;
  const char* second;
};

// The faults found on `form`, each naming the window (`window`, e.g. "Output settings /
// AVI Custom"), the control and the sizes; empty when the layout holds.
std::vector<std::string> LayoutFaults(TCustomForm* form, const std::string& window,
                                      const std::vector<TIntendedOverlap>& overlaps);

// Writes what the form shows as "<name>.png" into the gallery folder when the environment
// variable CONVERTER_GALLERY names one (the gallery command sets it); else nothing.
void AddToGallery(TCustomForm* form, const std::string& name);
