#pragma once
// Walking a form's tab order by real Tab and Shift+Tab presses: the stops a user reaches,
// named by the nearest named control that holds them (a combo box's edit counts as the
// combo box), and the check that the walk is one circle in a given order.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "classlib/windowing/Forms.h"
#include "window_support.h"

namespace tabwalk {

using testsupport::PressKey;
using testsupport::ServeApplication;

// The nearest named control holding `control` (a combo box's edit counts as the combo box).
inline std::string NamedHolder(TWinControl* control) {
  while (control != nullptr && control->Name().IsEmpty()) control = control->Parent();
  return control != nullptr ? control->Name().c_str() : std::string("(none)");
}

// The names of the windowed controls a user reaches by Tab (focusable tab stops), each
// once, named as NamedHolder names them.
inline void CollectTabStops(TWinControl* parent, std::vector<std::string>& names) {
  for (int i = 0; i < parent->ControlCount(); ++i) {
    auto* control = dynamic_cast<TWinControl*>(parent->Controls(i));
    if (control == nullptr) continue;
    const std::string name = NamedHolder(control);
    const bool stop = control->CanFocus() && control->TabStop();
    if (stop && std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    CollectTabStops(control, names);
  }
}

inline std::vector<std::string> TabStops(TWinControl* form) {
  std::vector<std::string> names;
  CollectTabStops(form, names);
  return names;
}

inline std::string FocusedName(TCustomForm* form) { return NamedHolder(form->ActiveControl()); }

// Every text a control of the form shows, by control name.
inline std::map<std::string, std::string> Texts(TWinControl* parent) {
  std::map<std::string, std::string> texts;
  for (int i = 0; i < parent->ControlCount(); ++i) {
    auto* control = dynamic_cast<TWinControl*>(parent->Controls(i));
    if (control == nullptr) continue;
    texts[control->Name().c_str()] = control->Text().c_str();
    texts.merge(Texts(control));
  }
  return texts;
}

// Presses Tab (Shift+Tab when `back`) until the focus comes back to where it started, at
// most `limit` times; the controls focused on the way, the first one last.
inline std::vector<std::string> Walk(TCustomForm* form, bool back, size_t limit) {
  const std::string first = FocusedName(form);
  std::vector<std::string> visited;
  while (visited.size() < limit) {
    PressKey(VK_TAB, back ? TShiftState{ssShift} : TShiftState{});
    visited.push_back(FocusedName(form));
    if (visited.back() == first) break;
  }
  return visited;
}

// The walk forward from the first tab stop visits every tab stop once and returns; the
// walk back is the same circle the other way round; no text of the form changed.
inline void CheckTabCircle(TCustomForm* form, const std::vector<std::string>& expected) {
  const std::vector<std::string> stops = TabStops(form);
  ASSERT_FALSE(stops.empty());
  const std::string first = expected.empty() ? stops.front() : expected.front();
  auto* start = dynamic_cast<TWinControl*>(form->FindComponent(first.c_str()));
  ASSERT_NE(start, nullptr) << first;
  start->SetFocus();
  ServeApplication(30);
  const auto texts = Texts(form);
  std::vector<std::string> forward = Walk(form, false, stops.size() + 2);
  if (!expected.empty()) {
    std::vector<std::string> expectedCircle(expected.begin() + 1, expected.end());
    expectedCircle.push_back(expected.front());
    EXPECT_EQ(expectedCircle, forward);
  }
  std::vector<std::string> sortedForward = forward;
  std::sort(sortedForward.begin(), sortedForward.end());
  std::vector<std::string> sortedStops = stops;
  std::sort(sortedStops.begin(), sortedStops.end());
  EXPECT_EQ(sortedStops, sortedForward) << "every tab stop once";
  std::vector<std::string> backward = Walk(form, true, stops.size() + 2);
  std::vector<std::string> reversed(forward.rbegin() + 1, forward.rend());
  reversed.push_back(forward.back());
  EXPECT_EQ(reversed, backward);
  EXPECT_EQ(texts, Texts(form)) << "a Tab reached an edit";
}

}  // namespace tabwalk
