#pragma once

// Whether the window thread has made a window (of any kind, also one the system makes
// for it, such as a message box). Until then the process has not touched the display
// for it: a console program never does, and what only matters on screen (the cursor)
// is left alone there.
bool WindowThreadHasWindows();
