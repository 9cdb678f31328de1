#pragma once
// The keys of main-menu mode over a row of top-level items, shared by the items in a
// skinned caption and those of the main-menu bar. An Item has Active, Down, MenuItem and
// MouseEnter, MouseLeave and MouseDown(x, y, button).
#include <algorithm>
#include <vector>

#include "classlib/windowing/Button.h"
#include "classlib/windowing/Control.h"

namespace menukeys {

// Moves the highlight to the next (or prior) candidate, wrapping at the ends. The current
// item keeps Down through its MouseLeave: the next one then takes its open menu over.
template <class Item>
void StepHighlight(std::vector<Item*> candidates, bool forward) {
  if (candidates.empty()) return;
  if (!forward) std::reverse(candidates.begin(), candidates.end());
  const auto current = std::find_if(candidates.begin(), candidates.end(), [](const Item* i) { return i->Active || i->Down; });
  if (current == candidates.end()) {
    candidates.front()->MouseEnter();
    return;
  }
  (*current)->MouseLeave();
  const auto next = current + 1 == candidates.end() ? candidates.begin() : current + 1;
  (*next)->MouseEnter();
}

// Highlights the first candidate whose caption has `key` as accelerator and presses it,
// unless another menu is open and it has a sub-menu (coming onto it then opened its own).
template <class Item>
bool PressHotKeyItem(const std::vector<Item*>& candidates, int key, bool menuOpen) {
  if (key <= 0 || key > 0xFF) return false;
  for (Item* item : candidates) {
    if (!IsAccel(static_cast<char>(key), item->MenuItem->Caption())) continue;
    item->MouseEnter();
    if (!menuOpen || item->MenuItem->Count() == 0) item->MouseDown(0, 0, mbLeft);
    return true;
  }
  return false;
}

// Return or Down: presses the first item that is down without a sub-menu, or highlighted
// while no menu is open.
template <class Item>
bool PressReturnItem(const std::vector<Item*>& items, bool menuOpen) {
  for (Item* item : items) {
    if ((item->Down && item->MenuItem->Count() == 0) || (item->Active && !menuOpen)) {
      item->Active = false;
      item->MouseDown(0, 0, mbLeft);
      return true;
    }
  }
  return false;
}

// Takes the hover from the other item that has it. `forOthers(visit)` walks the row's
// other items until `visit` answers true.
template <class Item, class ForOthers>
void LeaveOtherActive(ForOthers forOthers) {
  forOthers([](Item* item) {
    if (!item->Active) return false;
    item->MouseLeave();
    return true;
  });
}

// Lets go of the other item that is down (closing its menu); answers whether there was one.
template <class Item, class ForOthers>
bool ReleaseOtherDown(ForOthers forOthers) {
  bool found = false;
  forOthers([&found](Item* item) {
    if (!item->Down) return false;
    item->SetDown(false);
    found = true;
    return true;
  });
  return found;
}

}  // namespace menukeys
