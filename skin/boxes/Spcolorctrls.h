#pragma once
// The colour controls: the colour value, the swatch and the empty host, the basic and
// custom colour grids, the skinned colour dialog and the colour buttons.
#include "skin/boxes/Spcolorctrls_Button.h"
#include "skin/boxes/Spcolorctrls_Color.h"
#include "skin/boxes/Spcolorctrls_Dialog.h"
#include "skin/boxes/Spcolorctrls_Grid.h"
#include "skin/boxes/Spcolorctrls_Viewer.h"

// Registers the colour controls' classes and properties for form resources (called by
// InitializeSkinBoxes).
void RegisterColorControls();
