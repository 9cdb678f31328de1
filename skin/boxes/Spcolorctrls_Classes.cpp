#include "classlib/formres/ClassProperties.h"
#include "classlib/formres/PropertyBinders.h"
#include "skin/boxes/Spcolorctrls.h"
#include "skin/data/Skindata_SkinData.h"

namespace {

void RegisterGrids() {
  RegisterClassProperties(TspColorViewer::StaticClass(),
                          {ColorProperty<TspColorViewer>("ColorValue", &TspColorViewer::SetColorValue, clBlack)});
  RegisterClassProperties(TspEmptyControl::StaticClass(), {});
  using P = TspColorGridPanel;
  RegisterClassProperties(P::StaticClass(), {IntegerProperty<P>("ColCount", &P::SetColCount),
                                             IntegerProperty<P>("RowCount", &P::SetRowCount),
                                             EventProperty<P>("OnChange", &P::OnChange)});
  using G = TspSkinColorGrid;
  RegisterClassProperties(G::StaticClass(), {ColorProperty<G>("ColorValue", &G::SetColorValue, clBlack)});
  RegisterClassProperties(TspSkinCustomColorGrid::StaticClass(), {});
}

void RegisterDialog() {
  using D = TspSkinColorDialog;
  RegisterClassProperties(
      D::StaticClass(),
      {ColorProperty<D>("Color", &D::SetColor, clBlack), StringProperty<D>("Caption", &D::SetCaption, "Set color"),
       ReferenceProperty<D, TspSkinData>("SkinData", &D::SetSkinData),
       ReferenceProperty<D, TspSkinData>("CtrlSkinData", &D::SetCtrlSkinData),
       StringProperty<D>("ButtonSkinDataName", &D::SetButtonSkinDataName, "button"),
       StringProperty<D>("LabelSkinDataName", &D::SetLabelSkinDataName, "stdlabel"),
       StringProperty<D>("EditSkinDataName", &D::SetEditSkinDataName, "edit"),
       ObjectProperty<D>("DefaultLabelFont", &D::DefaultLabelFont),
       ObjectProperty<D>("DefaultEditFont", &D::DefaultEditFont),
       ObjectProperty<D>("DefaultButtonFont", &D::DefaultButtonFont),
       BoolProperty<D>("UseSkinFont", &D::SetUseSkinFont, true), BoolProperty<D>("AlphaBlend", &D::SetAlphaBlend, false),
       BoolProperty<D>("AlphaBlendAnimation", &D::SetAlphaBlendAnimation, false),
       IntegerProperty<D>("AlphaBlendValue", [](D* d, int v) { d->SetAlphaBlendValue(static_cast<BYTE>(v)); }, 200),
       BoolProperty<D>("GroupBoxTransparentMode", &D::SetGroupBoxTransparentMode, false)});
}

void RegisterButtons() {
  using B = TspColorMenuButton;
  RegisterClassProperties(
      B::StaticClass(),
      {ColorProperty<B>("ColorValue", &B::SetColorValue, clBlack), ColorProperty<B>("AutoColor", &B::SetAutoColor, clBlack),
       BoolProperty<B>("ShowAutoColor", &B::SetShowAutoColor, true),
       BoolProperty<B>("ShowMoreColor", &B::SetShowMoreColor, true),
       ReferenceProperty<B, TspSkinColorDialog>("ColorDialog", &B::SetColorDialog),
       BoolProperty<B>("MenuUseSkinFont", &B::SetMenuUseSkinFont, true),
       BoolProperty<B>("MenuAlphaBlend", &B::SetMenuAlphaBlend, false),
       BoolProperty<B>("MenuAlphaBlendAnimation", &B::SetMenuAlphaBlendAnimation, false),
       IntegerProperty<B>("MenuAlphaBlendValue", &B::SetMenuAlphaBlendValue, 200),
       ObjectProperty<B>("MenuDefaultFont", &B::MenuDefaultFont), EventProperty<B>("OnChangeColor", &B::OnChangeColor)});
  for (TClass button : {TspSkinColorButton::StaticClass(), TspSkinBrushColorButton::StaticClass(),
                        TspSkinTextColorButton::StaticClass()})
    RegisterClassProperties(button, {});
}

}  // namespace

void RegisterColorControls() {
  RegisterGrids();
  RegisterDialog();
  RegisterButtons();
}
