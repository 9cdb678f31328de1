#pragma once
#include "imaging/Bitmap32.h"

// Draws `picture` resampled into `box` of `target`: at its own ratio between black bars
// when `keepRatio` (a pair of bars splits evenly, the odd pixel going to the right or
// bottom bar), else over the whole box. An empty box or picture draws nothing.
void DrawFitted(imaging::TBitmap32& target, const imaging::TRect& box, imaging::TBitmap32& picture, bool keepRatio);
