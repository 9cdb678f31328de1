// The skinned dialogs' and their edits' published properties for form resources.
#include "classlib/formres/ClassProperties.h"
#include "classlib/formres/PropertyBinders.h"
#include "skin/data/Skindata.h"
#include "skin/shell/Spskindialogs.h"

namespace {

void RegisterSelectDirectory() {
  using D = TspSkinSelectDirectoryDialog;
  RegisterClassProperties(
      D::StaticClass(),
      {BoolProperty<D>("ToolButtonsTransparent", &D::SetToolButtonsTransparent, false),
       IntegerProperty<D>("DialogWidth", &D::SetDialogWidth, 0), IntegerProperty<D>("DialogHeight", &D::SetDialogHeight, 0),
       IntegerProperty<D>("DialogMinWidth", &D::SetDialogMinWidth, 0),
       IntegerProperty<D>("DialogMinHeight", &D::SetDialogMinHeight, 0),
       ReferenceProperty<D, TspSkinData>("SkinData", &D::SetSkinData),
       ReferenceProperty<D, TspSkinData>("CtrlSkinData", &D::SetCtrlSkinData),
       ObjectProperty<D>("DefaultFont", &D::DefaultFont), StringProperty<D>("Title", &D::SetTitle, "Select folder"),
       StringProperty<D>("Directory", &D::SetDirectory), BoolProperty<D>("AlphaBlend", &D::SetAlphaBlend, false),
       IntegerProperty<D>("AlphaBlendValue", [](D* d, int v) { d->SetAlphaBlendValue(static_cast<BYTE>(v)); }, 200),
       BoolProperty<D>("AlphaBlendAnimation", &D::SetAlphaBlendAnimation, false),
       BoolProperty<D>("ShowToolBar", &D::SetShowToolBar, false)});
  using E = TspSkinDirectoryEdit;
  RegisterClassProperties(E::StaticClass(), {ReferenceProperty<E, TspSkinData>("DlgSkinData", &E::SetDlgSkinData),
                                             ReferenceProperty<E, TspSkinData>("DlgCtrlSkinData", &E::SetDlgCtrlSkinData)});
}

}  // namespace

void RegisterSkinDialogs() {
  static bool done = false;
  if (done) return;
  done = true;
  RegisterSelectDirectory();
}
