#pragma once
// The skinned file and folder dialogs and the edits that run them.
#include "skin/shell/Spskindialogs_FileNames.h"
#include "skin/shell/Spskindialogs_OpenDlg.h"
#include "skin/shell/Spskindialogs_PictureDlg.h"
#include "skin/shell/Spskindialogs_PicturePane.h"
#include "skin/shell/Spskindialogs_PreviewDlg.h"
#include "skin/shell/Spskindialogs_SelectDir.h"
#include "skin/shell/Spskindialogs_SkinDlg.h"
#include "skin/shell/Spskindialogs_SkinPreview.h"
#include "skin/shell/Spskindialogs_SoundBar.h"

// Registers the dialogs and edits for form resources (InitializeShellControls calls it).
void RegisterSkinDialogs();
