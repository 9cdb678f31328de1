// The skinned dialogs' and their edits' published properties for form resources.
#include "classlib/formres/ClassProperties.h"
#include "classlib/formres/PropertyBinders.h"
#include "skin/data/Skindata.h"
#include "skin/shell/Spskindialogs.h"

namespace {

// What the folder and file dialogs publish alike; the title and the opacity differ in
// their defaults and are published by each.
void RegisterDialogComponent() {
  using D = TspSkinDialogComponent;
  RegisterClassProperties(
      D::StaticClass(),
      {BoolProperty<D>("ToolButtonsTransparent", &D::SetToolButtonsTransparent, false),
       IntegerProperty<D>("DialogWidth", &D::SetDialogWidth, 0), IntegerProperty<D>("DialogHeight", &D::SetDialogHeight, 0),
       IntegerProperty<D>("DialogMinWidth", &D::SetDialogMinWidth, 0),
       IntegerProperty<D>("DialogMinHeight", &D::SetDialogMinHeight, 0),
       ReferenceProperty<D, TspSkinData>("SkinData", &D::SetSkinData),
       ReferenceProperty<D, TspSkinData>("CtrlSkinData", &D::SetCtrlSkinData),
       ObjectProperty<D>("DefaultFont", &D::DefaultFont), BoolProperty<D>("AlphaBlend", &D::SetAlphaBlend, false),
       BoolProperty<D>("AlphaBlendAnimation", &D::SetAlphaBlendAnimation, false)});
}

// Sets a byte property of a dialog from a form resource's integer.
template <class D>
auto ByteSetter(void (D::*setter)(BYTE)) {
  return [setter](D* d, int v) { (d->*setter)(static_cast<BYTE>(v)); };
}

void RegisterSelectDirectory() {
  using D = TspSkinSelectDirectoryDialog;
  RegisterClassProperties(
      D::StaticClass(),
      {StringProperty<D>("Title", &D::SetTitle, "Select folder"), StringProperty<D>("Directory", &D::SetDirectory),
       IntegerProperty<D>("AlphaBlendValue", ByteSetter<D>(&D::SetAlphaBlendValue), 200),
       BoolProperty<D>("ShowToolBar", &D::SetShowToolBar, false)});
  RegisterClassProperties(TspSkinDirectoryEdit::StaticClass(), {});
}

void RegisterOpenDialogs() {
  using D = TspSkinOpenDialog;
  RegisterClassProperties(
      D::StaticClass(),
      {BoolProperty<D>("OverwritePromt", &D::SetOverwritePromt, false), StringProperty<D>("DefaultExt", &D::SetDefaultExt),
       EventProperty<D>("OnFolderChange", &D::OnFolderChange),
       BoolProperty<D>("CheckFileExists", &D::SetCheckFileExists, true),
       BoolProperty<D>("MultiSelection", &D::SetMultiSelection, false),
       StringProperty<D>("LVHeaderSkinDataName", &D::SetLVHeaderSkinDataName, "resizebutton"),
       StringProperty<D>("Title", &D::SetTitle, "Open file"),
       StringProperty<D>("InitialDir", &D::SetInitialDir), StringProperty<D>("Filter", &D::SetFilter, "All files|*.*"),
       StringProperty<D>("FileName", &D::SetFileName), IntegerProperty<D>("FilterIndex", &D::SetFilterIndex, 1),
       IntegerProperty<D>("AlphaBlendValue", ByteSetter<D>(&D::SetAlphaBlendValue), 225),
       BoolProperty<D>("CtrlAlphaBlend", &D::SetCtrlAlphaBlend, false),
       IntegerProperty<D>("CtrlAlphaBlendValue", ByteSetter<D>(&D::SetCtrlAlphaBlendValue), 225),
       BoolProperty<D>("CtrlAlphaBlendAnimation", &D::SetCtrlAlphaBlendAnimation, false)});
  RegisterClassProperties(TspSkinSaveDialog::StaticClass(), {});
  using E = TspSkinFileEdit;
  RegisterClassProperties(E::StaticClass(),
                          {StringProperty<E>("Filter", &E::SetFilter, "All files|*.*"),
                           StringProperty<E>("LVHeaderSkinDataName", &E::SetLVHeaderSkinDataName, "resizebutton")});
  RegisterClassProperties(TspSkinSaveFileEdit::StaticClass(), {});
}

void RegisterPreviewDialogs() {
  using P = TspSkinOpenPreviewDialog;
  RegisterClassProperties(P::StaticClass(), {IntegerProperty<P>("PaintPanelSize", &P::SetPaintPanelSize, 40),
                                             EventProperty<P>("OnPreviewPanelPaint", &P::OnPreviewPanelPaint)});
  RegisterClassProperties(TspSkinSavePreviewDialog::StaticClass(), {});
  using S = TspSkinOpenSoundDialog;
  RegisterClassProperties(S::StaticClass(), {IntegerProperty<S>("PaintPanelSize", &S::SetPaintPanelSize, 40),
                                             EventProperty<S>("OnPlayButtonClick", &S::OnPlayButtonClick),
                                             EventProperty<S>("OnStopButtonClick", &S::OnStopButtonClick)});
  RegisterClassProperties(TspSkinSaveSoundDialog::StaticClass(), {});
  using I = TspSkinOpenPictureDialog;
  RegisterClassProperties(I::StaticClass(), {BoolProperty<I>("StretchPicture", &I::SetStretchPicture, false)});
  RegisterClassProperties(TspSkinSavePictureDialog::StaticClass(), {});
  using K = TspOpenSkinDialog;
  RegisterClassProperties(K::StaticClass(),
                          {IntegerProperty<K>("CompressedFilterIndex", &K::SetCompressedFilterIndex, 1),
                           IntegerProperty<K>("UnCompressedFilterIndex", &K::SetUnCompressedFilterIndex, 2)});
}

void RegisterDialogEdit() {
  using E = TspSkinDialogEdit;
  RegisterClassProperties(E::StaticClass(), {ReferenceProperty<E, TspSkinData>("DlgSkinData", &E::SetDlgSkinData),
                                             ReferenceProperty<E, TspSkinData>("DlgCtrlSkinData", &E::SetDlgCtrlSkinData)});
}

}  // namespace

void RegisterSkinDialogs() {
  static bool done = false;
  if (done) return;
  done = true;
  RegisterDialogEdit();
  RegisterDialogComponent();
  RegisterSelectDirectory();
  RegisterOpenDialogs();
  RegisterPreviewDialogs();
}
