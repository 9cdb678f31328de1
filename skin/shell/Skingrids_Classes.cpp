// The draw and string grids in form resources; "ColWidths" and "RowHeights" come through
// the grid's DefineProperties.
#include "classlib/formres/ClassProperties.h"
#include "classlib/formres/GridClasses.h"
#include "classlib/formres/PropertyBinders.h"
#include "skin/shell/Skingrids_StringGrid.h"

namespace {

const TIdentTable kGridBorderStyles("TBorderStyle", {{"bsNone", bsNone}, {"bsSingle", bsSingle}});

}  // namespace

void RegisterSkinGrids() {
  using G = TspSkinCustomGrid;
  RegisterClassProperties(
      G::StaticClass(),
      {BoolProperty<G>("Transparent", &G::SetTransparent, false), BoolProperty<G>("UseSkinFont", &G::SetUseSkinFont, true),
       BoolProperty<G>("UseSkinCellHeight", &G::SetUseSkinCellHeight, true),
       ReferenceProperty<G, TspSkinScrollBar>("HScrollBar", &G::SetHScrollBar),
       ReferenceProperty<G, TspSkinScrollBar>("VScrollBar", &G::SetVScrollBar),
       ColorProperty<G>("GridLineColor", &G::SetGridLineColor, clWindowText)});
  using D = TspSkinDrawGrid;
  RegisterClassProperties(
      D::StaticClass(),
      {EnumProperty<G, TFormBorderStyle>("BorderStyle", &G::SetBorderStyle, kGridBorderStyles, "bsSingle"),
       IntegerProperty<G>("ColCount", &G::SetColCount, 5), IntegerProperty<G>("RowCount", &G::SetRowCount, 5),
       IntegerProperty<G>("DefaultColWidth", &G::SetDefaultColWidth, 64),
       IntegerProperty<G>("DefaultRowHeight", &G::SetDefaultRowHeight, 24),
       BoolProperty<G>("DefaultDrawing", &G::SetDefaultDrawing, true),
       ColorProperty<G>("FixedColor", &G::SetFixedColor, clBtnFace), IntegerProperty<G>("FixedCols", &G::SetFixedCols, 1),
       IntegerProperty<G>("FixedRows", &G::SetFixedRows, 1),
       IntegerProperty<G>("GridLineWidth", &G::SetGridLineWidth, 1),
       SetProperty<G, TGridOption>("Options", &G::SetOptions, GridOptionIdents(),
                                   "[goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRangeSelect]"),
       EventProperty<D>("OnColumnMoved", &D::OnColumnMoved), EventProperty<D>("OnDrawCell", &D::OnDrawCell),
       EventProperty<D>("OnGetEditMask", &D::OnGetEditMask), EventProperty<D>("OnGetEditText", &D::OnGetEditText),
       EventProperty<D>("OnRowMoved", &D::OnRowMoved), EventProperty<D>("OnSelectCell", &D::OnSelectCell),
       EventProperty<D>("OnSetEditText", &D::OnSetEditText),
       EventProperty<D>("OnTopLeftChanged", &D::OnTopLeftChanged)});
  RegisterClassProperties(TspSkinStringGrid::StaticClass(), {});
}
