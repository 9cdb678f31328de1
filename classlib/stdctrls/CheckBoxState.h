#pragma once

// The three states of a check box, shared by every library's check boxes.
enum TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };
