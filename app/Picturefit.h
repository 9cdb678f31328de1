#pragma once
#include "imaging/Bitmap32.h"

// Draws `picture` resampled into `box` of `target`: at its own ratio between black bars
// when `keepRatio` (a pair of bars splits evenly, the odd pixel going to the right or
// bottom bar), else over the whole box. An empty box or picture draws nothing.
void DrawFitted(imaging::TBitmap32& target, const imaging::TRect& box, imaging::TBitmap32& picture, bool keepRatio);

// Where DrawFitted puts a picture of width x height at its own ratio in `box`; empty for
// an empty box or picture.
imaging::TRect FittedRect(const imaging::TRect& box, int width, int height);

// Where a picture of width x height is shown in `box` shrunk to fit: at its own size,
// centred (the odd pixel of a pad to the right or bottom), when it fits; else as
// FittedRect.
imaging::TRect ShrunkToFitRect(const imaging::TRect& box, int width, int height);
