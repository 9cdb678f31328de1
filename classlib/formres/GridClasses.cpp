#include "classlib/formres/GridClasses.h"

#include "classlib/formres/ControlClasses.h"
#include "classlib/formres/PropertyBinders.h"
#include "classlib/grids/ValueListEditor.h"

namespace {
const TIdentTable kKeyOptions("TKeyOption",
                              {{"keyEdit", keyEdit}, {"keyAdd", keyAdd}, {"keyDelete", keyDelete},
                               {"keyUnique", keyUnique}});
}  // namespace

const TIdentTable& GridOptionIdents() {
  static const TIdentTable idents("TGridOption",
                                  {{"goFixedVertLine", goFixedVertLine}, {"goFixedHorzLine", goFixedHorzLine},
                                   {"goVertLine", goVertLine}, {"goHorzLine", goHorzLine},
                                   {"goRangeSelect", goRangeSelect}, {"goDrawFocusSelected", goDrawFocusSelected},
                                   {"goRowSizing", goRowSizing}, {"goColSizing", goColSizing},
                                   {"goRowMoving", goRowMoving}, {"goColMoving", goColMoving},
                                   {"goEditing", goEditing}, {"goTabs", goTabs}, {"goRowSelect", goRowSelect},
                                   {"goAlwaysShowEditor", goAlwaysShowEditor}, {"goThumbTracking", goThumbTracking}});
  return idents;
}

void RegisterGridClasses() {
  using V = TValueListEditor;
  RegisterClassProperties(
      V::StaticClass(),
      {StringsProperty<V>("TitleCaptions", &V::TitleCaptions),
       SetProperty<V, TGridOption>("Options", &V::SetOptions, GridOptionIdents(),
                                   "[goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goColSizing, "
                                   "goEditing, goAlwaysShowEditor, goThumbTracking]"),
       SetProperty<V, TKeyOption>("KeyOptions", &V::SetKeyOptions, kKeyOptions),
       ColorProperty<V>("Color", &V::SetColor, clWindow), ColorProperty<V>("FixedColor", &V::SetFixedColor, clBtnFace),
       IntegerProperty<V>("DefaultRowHeight", &V::SetDefaultRowHeight, 18),
       BoolProperty<V>("TabStop", &V::SetTabStop, true)});
}
