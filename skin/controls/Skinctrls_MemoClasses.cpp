#include "classlib/formres/ClassProperties.h"
#include "classlib/formres/ControlClasses.h"
#include "classlib/formres/PropertyBinders.h"
#include "skin/controls/Skinctrls_Classes.h"
#include "skin/controls/Skinctrls_Memo.h"
#include "skin/controls/Skinctrls_ScrollBar.h"
#include "skin/controls/Skinctrls_ScrollBox.h"
#include "skin/data/Skindata_SkinData.h"

namespace {

void RegisterMemos() {
  using M = TspCustomSkinMemo;
  RegisterClassProperties(
      M::StaticClass(),
      {ReferenceProperty<M, TspSkinData>("SkinData", &M::SetSkinData),
       StringProperty<M>("SkinDataName", &M::SetSkinDataName, "memo"), ObjectProperty<M>("DefaultFont", &M::DefaultFont),
       BoolProperty<M>("UseSkinFont", &M::SetUseSkinFont, true),
       BoolProperty<M>("UseSkinFontColor", &M::SetUseSkinFontColor, true),
       ReferenceProperty<M, TspSkinScrollBar>("VScrollBar", &M::SetVScrollBar),
       ReferenceProperty<M, TspSkinScrollBar>("HScrollBar", &M::SetHScrollBar),
       EventProperty<M>("OnMouseEnter", &M::OnMouseEnter), EventProperty<M>("OnMouseLeave", &M::OnMouseLeave)});
  using S = TspSkinMemo;
  RegisterClassProperties(
      S::StaticClass(),
      {BoolProperty<S>("ReadOnly", &S::SetReadOnly, false), BoolProperty<S>("BitMapBG", &S::SetBitMapBG, true),
       BoolProperty<S>("Transparent", &S::SetAlphaBlend, false),
       IntegerProperty<S>("AlphaBlendValue", [](S* memo, int value) {
         if (value < 0 || value > 255) throw EFormValueError("AlphaBlendValue must lie between 0 and 255");
         memo->SetAlphaBlendValue(static_cast<BYTE>(value));
       })});
  RegisterClassProperties(TspSkinMemo2::StaticClass(), {});
}

const TIdentTable kBorderStyles("TspSkinBorderStyle",
                                 {{"bvFrame", static_cast<int>(TspSkinBorderStyle::bvFrame)},
                                  {"bvRaised", static_cast<int>(TspSkinBorderStyle::bvRaised)},
                                  {"bvLowered", static_cast<int>(TspSkinBorderStyle::bvLowered)},
                                  {"bvNone", static_cast<int>(TspSkinBorderStyle::bvNone)}});

void RegisterScrollBox() {
  using B = TspSkinScrollBox;
  RegisterClassProperties(
      B::StaticClass(),
      {StringProperty<B>("SkinDataName", &B::SetSkinDataName, "scrollbox"),
       ReferenceProperty<B, TspSkinScrollBar>("VScrollBar", &B::SetVScrollBar),
       ReferenceProperty<B, TspSkinScrollBar>("HScrollBar", &B::SetHScrollBar),
       EnumProperty<B, TspSkinBorderStyle>("BorderStyle", &B::SetBorderStyle, kBorderStyles, "bvFrame"),
       BoolProperty<B>("CanFocused", &B::SetCanFocused, false)});
}

}  // namespace

void RegisterSkinMemos() {
  RegisterMemos();
  RegisterScrollBox();
}
