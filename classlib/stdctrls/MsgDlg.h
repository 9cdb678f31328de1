#pragma once
#include "classlib/runtime/Sets.h"

// The kinds and buttons of a message dialog, as the program's own dialogs name them.
enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
enum TMsgDlgBtn {
  mbYes,
  mbNo,
  mbOK,
  mbCancel,
  mbAbort,
  mbRetry,
  mbIgnore,
  mbAll,
  mbNoToAll,
  mbYesToAll,
  mbHelp,
  mbTryAgain,
  mbContinue
};
using TMsgDlgButtons = TSet<TMsgDlgBtn>;
