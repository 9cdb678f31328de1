#include "skin/shell/Spskindialogs_Shared.h"

#include <algorithm>

#include "classlib/runtime/Exceptions.h"
#include "classlib/runtime/FileUtils.h"
#include "classlib/windowing/Forms.h"
#include "skin/controls/Skinctrls_ScrollBar.h"
#include "skin/controls/Skinctrls_SpeedButton.h"
#include "skin/data/Skindata.h"
#include "skin/form/Formskinner.h"

AnsiString DialogText(const TspSkinData* ctrlSkinData, const char* key, const TspResourceString& builtIn) {
  if (ctrlSkinData != nullptr && ctrlSkinData->ResourceStrData() != nullptr)
    return ctrlSkinData->ResourceStrData()->GetResStr(key);
  return builtIn.Text();
}

TForm* NewDialogForm(TComponent* owner, TspFormSkinner*& skinner) {
  auto* form = new TForm(owner, CreateNew);
  form->SetKeyPreview(true);
  form->SetPosition(poScreenCenter);
  skinner = new TspFormSkinner(form);
  return form;
}

void ApplyDialogFrame(TForm* form, TspFormSkinner* skinner, const AnsiString& caption, const TspDialogFrame& frame) {
  form->SetCaption(caption);
  skinner->BorderIcons = TspBorderIcons{};
  skinner->SetSkinData(frame.SkinData);
  skinner->SetMenusSkinData(frame.CtrlSkinData);
  skinner->SetAlphaBlend(frame.AlphaBlend);
  skinner->AlphaBlendAnimation = frame.AlphaBlendAnimation;
  skinner->SetAlphaBlendValue(frame.AlphaBlendValue);
  skinner->MinWidth = frame.MinWidth;
  skinner->MinHeight = frame.MinHeight;
}

void SetDialogClientSize(TForm* form, const TspFormSkinner* skinner, const TspSkinData* skinData, int width,
                         int height, int defaultWidth, int defaultHeight) {
  int w = width > 0 ? width : defaultWidth;
  int h = height > 0 ? height : defaultHeight;
  if (skinData != nullptr && !skinData->Empty) {
    w = std::max(w, skinner->GetMinWidth());
    h = std::max(h, skinner->GetMinHeight());
  }
  form->SetClientSize(w, h);
}

void SetControlsSkinData(std::initializer_list<TControl*> controls, TspSkinData* skinData) {
  for (TControl* control : controls) {
    if (auto* skinned = dynamic_cast<IspSkinControl*>(control)) skinned->SetSkinData(skinData);
  }
}

TspSkinSpeedButton* NewToolButton(TComponent* owner, TWinControl* parent, const char* glyph, bool transparent,
                                  const AnsiString& hint) {
  auto* button = new TspSkinSpeedButton(owner);
  InitToolButton(button, parent, glyph, transparent, hint);
  return button;
}

void InitToolButton(TspSkinSpeedButton* button, TWinControl* parent, const char* glyph, bool transparent,
                    const AnsiString& hint) {
  button->SetParent(parent);
  button->SetSkinDataName("toolbutton");
  TBitmap picture;
  picture.LoadFromResourceName(GetModuleHandleA(nullptr), glyph);
  button->SetGlyph(&picture);
  button->SetNumGlyphs(1);
  button->SetFlat(transparent);
  if (!hint.IsEmpty()) {
    button->SetHint(hint);
    button->SetShowHint(true);
  }
}

TspSkinScrollBar* NewViewScrollBar(TComponent* owner, TWinControl* parent, TScrollBarKind kind) {
  auto* bar = new TspSkinScrollBar(owner);
  bar->SetParent(parent);
  bar->SetKind(kind);
  if (kind == sbVertical) {
    bar->SetAlign(alRight);
    bar->SetDefaultWidth(19);
    bar->SetSkinDataName("vscrollbar");
  } else {
    bar->SetAlign(alBottom);
    bar->SetDefaultHeight(19);
    bar->SetBothMarkerWidth(19);
    bar->SetSkinDataName("hscrollbar");
  }
  bar->SetEnabled(false);
  return bar;
}

void MakeFolder(const AnsiString& folder) {
  if (!CreateDir(folder)) throw EInOutError(SysErrorMessage(GetLastError()));
}
