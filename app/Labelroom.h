#pragma once
#include "classlib/stdctrls/Label.h"

// Shows `text` in a label of a fixed size that draws in its own font: as much of it as
// fits the label's width less `margin`, ending with "..." when cut, and the whole text in
// the label's hint, read where the pointer rests.
void ShowCutToRoom(TCustomLabel* label, const AnsiString& text, int margin = 0);
