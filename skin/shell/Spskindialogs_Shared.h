#pragma once
// What the skinned file and folder dialogs share: their texts, the tool buttons with
// their glyphs, the settings of the window's own form skinner, the window size taken
// from the dialog (the skin's minimum wins) and the new folder.
#include <initializer_list>

#include "classlib/runtime/AnsiString.h"
#include "classlib/runtime/WinApi.h"
#include "classlib/windowing/Forms.h"
#include "skin/data/Spconst.h"

class TComponent;
class TControl;
class TspFormSkinner;
class TspSkinData;
class TspSkinScrollBar;
class TspSkinSpeedButton;
class TWinControl;

// The text of `key` in the string table of `ctrlSkinData` when it has one (empty for a
// key the table lacks), else the built-in text.
AnsiString DialogText(const TspSkinData* ctrlSkinData, const char* key, const TspResourceString& builtIn);

// The settings a dialog hands its window's form skinner.
struct TspDialogFrame {
  TspSkinData* SkinData = nullptr;
  TspSkinData* CtrlSkinData = nullptr;
  int MinWidth = 0, MinHeight = 0;
  bool AlphaBlend = false;
  BYTE AlphaBlendValue = 0;
  bool AlphaBlendAnimation = false;
};

// The window of a dialog: an empty form owned by `owner`, keys previewed, centred on the
// screen, with its own form skinner.
TForm* NewDialogForm(TComponent* owner, TspFormSkinner*& skinner);
// Caption, no caption buttons, the frame's skin, the menus' skin, minimum size and
// translucency.
void ApplyDialogFrame(TForm* form, TspFormSkinner* skinner, const AnsiString& caption, const TspDialogFrame& frame);
// The client size: the dialog's width and height when above 0, else the defaults;
// each raised to the skinner's minimum when the frame's skin is loaded.
void SetDialogClientSize(TForm* form, const TspFormSkinner* skinner, const TspSkinData* skinData, int width,
                         int height, int defaultWidth, int defaultHeight);

// Every listed control (skinned ones only) takes `skinData`.
void SetControlsSkinData(std::initializer_list<TControl*> controls, TspSkinData* skinData);

// A tool button of the dialogs' tool bars: "toolbutton" look, one 16 x 16 glyph from the
// program's bitmap resource `glyph`, flat when `transparent`; a hint when `hint` is not
// empty.
TspSkinSpeedButton* NewToolButton(TComponent* owner, TWinControl* parent, const char* glyph, bool transparent,
                                  const AnsiString& hint);
// Makes `button` such a tool button on `parent`.
void InitToolButton(TspSkinSpeedButton* button, TWinControl* parent, const char* glyph, bool transparent,
                    const AnsiString& hint);

// A disabled skinned scroll bar for a view: vertical at the parent's right edge, else
// horizontal at its bottom.
TspSkinScrollBar* NewViewScrollBar(TComponent* owner, TWinControl* parent, TScrollBarKind kind);

// Makes the folder; raises EInOutError with the system's message when refused.
void MakeFolder(const AnsiString& folder);
