#include "classlib/formres/ClassProperties.h"
#include "classlib/formres/ControlClasses.h"
#include "classlib/formres/PropertyBinders.h"
#include "classlib/windowing/Menus.h"
#include "skin/boxes/Skinboxes_CheckComboBox.h"
#include "skin/boxes/Skinboxes_ComboBoxEx.h"
#include "skin/boxes/Skinboxes_CheckListBox.h"
#include "skin/boxes/Skinboxes_ColorBox.h"
#include "skin/boxes/Skinboxes_FontBox.h"
#include "skin/boxes/Skinboxes_ListBox.h"
#include "skin/boxes/Spcolorctrls.h"

namespace {

// Published alike by the combo box and the check combo box (their shared base): the
// drop-down list's items, order, images, caption, fonts and item height, where and how far
// it opens, and the box's change, close-up and drop-down events.
void RegisterDropDownControl() {
  using C = TspSkinDropDownControl;
  RegisterClassProperties(
      C::StaticClass(),
      {StringsProperty<C>("Items", &C::Items), IntegerProperty<C>("DropDownCount", &C::SetDropDownCount, 8),
       IntegerProperty<C>("ListBoxWidth", &C::SetListBoxWidth, 0), BoolProperty<C>("Sorted", &C::SetSorted, false),
       ReferenceProperty<C, TCustomImageList>("Images", &C::SetImages),
       IntegerProperty<C>("ImageIndex", &C::SetImageIndex, -1),
       StringProperty<C>("ListBoxCaption", &C::SetListBoxCaption),
       BoolProperty<C>("ListBoxCaptionMode", &C::SetListBoxCaptionMode, false),
       EnumProperty<C, TAlignment>("ListBoxCaptionAlignment", &C::SetListBoxCaptionAlignment, AlignmentIdents(),
                                   "taLeftJustify"),
       BoolProperty<C>("ListBoxUseSkinFont", &C::SetListBoxUseSkinFont, true),
       BoolProperty<C>("ListBoxUseSkinItemHeight", &C::SetListBoxUseSkinItemHeight, true),
       ObjectProperty<C>("ListBoxDefaultFont", &C::ListBoxDefaultFont),
       ObjectProperty<C>("ListBoxDefaultCaptionFont", &C::ListBoxDefaultCaptionFont),
       IntegerProperty<C>("ListBoxDefaultItemHeight", &C::SetListBoxDefaultItemHeight, 20),
       EventProperty<C>("OnChange", &C::OnChange), EventProperty<C>("OnCloseUp", &C::OnCloseUp),
       EventProperty<C>("OnDropDown", &C::OnDropDown)});
}

// Published by the list box and the check list box; the logic lives in their shared base.
void RegisterListBox() {
  using C = TspSkinListBoxBase;
  RegisterClassProperties(
      C::StaticClass(),
      {StringsProperty<C>("Items", &C::Items), IntegerProperty<C>("ItemIndex", &C::SetItemIndex, -1),
       BoolProperty<C>("MultiSelect", &C::SetMultiSelect, false),
       BoolProperty<C>("ExtandedSelect", &C::SetExtandedSelect, true), BoolProperty<C>("Sorted", &C::SetSorted, false),
       StringsProperty<C>("TabWidths", &C::TabWidths), BoolProperty<C>("UseSkinItemHeight", &C::SetUseSkinItemHeight, true),
       IntegerProperty<C>("Columns", &C::SetColumns, 0), IntegerProperty<C>("RowCount", &C::SetRowCount, 0),
       ReferenceProperty<C, TCustomImageList>("Images", &C::SetImages),
       IntegerProperty<C>("ImageIndex", &C::SetImageIndex, -1), ObjectProperty<C>("Glyph", &C::Glyph),
       IntegerProperty<C>("NumGlyphs", &C::SetNumGlyphs, 1), IntegerProperty<C>("Spacing", &C::SetSpacing, 2),
       BoolProperty<C>("CaptionMode", &C::SetCaptionMode, false),
       IntegerProperty<C>("DefaultCaptionHeight", &C::SetDefaultCaptionHeight, 20),
       ObjectProperty<C>("DefaultCaptionFont", &C::DefaultCaptionFont),
       EnumProperty<C, TAlignment>("Alignment", &C::SetAlignment, AlignmentIdents(), "taLeftJustify"),
       IntegerProperty<C>("DefaultItemHeight", &C::SetDefaultItemHeight, 20),
       ObjectProperty<C>("ListBoxFont", &C::ListBoxFont),
       IntegerProperty<C>("ListBoxTabOrder", &C::SetListBoxTabOrder),
       BoolProperty<C>("ListBoxTabStop", &C::SetListBoxTabStop, true),
       ReferenceProperty<C, TPopupMenu>("ListBoxPopupMenu", &C::SetListBoxPopupMenu),
       EventProperty<C>("OnUpButtonClick", &C::OnUpButtonClick),
       EventProperty<C>("OnDownButtonClick", &C::OnDownButtonClick),
       EventProperty<C>("OnCheckButtonClick", &C::OnCheckButtonClick), EventProperty<C>("OnDrawItem", &C::OnDrawItem),
       EventProperty<C>("OnListBoxClick", &C::OnListBoxClick),
       EventProperty<C>("OnListBoxDblClick", &C::OnListBoxDblClick),
       EventProperty<C>("OnListBoxMouseDown", &C::OnListBoxMouseDown),
       EventProperty<C>("OnListBoxMouseMove", &C::OnListBoxMouseMove),
       EventProperty<C>("OnListBoxMouseUp", &C::OnListBoxMouseUp),
       EventProperty<C>("OnListBoxKeyDown", &C::OnListBoxKeyDown),
       EventProperty<C>("OnListBoxKeyPress", &C::OnListBoxKeyPress),
       EventProperty<C>("OnListBoxKeyUp", &C::OnListBoxKeyUp)});
  using L = TspSkinCustomListBox;
  RegisterClassProperties(L::StaticClass(), {BoolProperty<L>("HorizontalExtent", &L::SetHorizontalExtent, false)});
  RegisterClassProperties(TspSkinListBox::StaticClass(), {});
  using K = TspSkinCheckListBox;
  RegisterClassProperties(K::StaticClass(), {BoolProperty<K>("AutoComplete", &K::SetAutoComplete, true),
                                             EventProperty<K>("OnClickCheck", &K::OnClickCheck)});
}

const TIdentTable kComboBoxStyles("TspSkinCustomComboBoxStyle",
                                  {{"spcbEditStyle", spcbEditStyle}, {"spcbFixedStyle", spcbFixedStyle}});
const TIdentTable kComboCharCases("TEditCharCase",
                                  {{"ecNormal", ecNormal}, {"ecUpperCase", ecUpperCase}, {"ecLowerCase", ecLowerCase}});

// What every combo box publishes; the plain, MRU and image combo boxes take all of it.
void RegisterComboBox() {
  using C = TspSkinCustomComboBox;
  RegisterClassProperties(
      C::StaticClass(),
      {EnumProperty<C, TspSkinCustomComboBoxStyle>("Style", &C::SetStyle, kComboBoxStyles, "spcbFixedStyle"),
       IntegerProperty<C>("ItemIndex", &C::SetItemIndex, -1), BoolProperty<C>("AutoComplete", &C::SetAutoComplete, true),
       BoolProperty<C>("HideSelection", &C::SetHideSelection, true),
       EnumProperty<C, TEditCharCase>("CharCase", &C::SetCharCase, kComboCharCases, "ecNormal"),
       ColorProperty<C>("DefaultColor", &C::SetDefaultColor, clWindow),
       BoolProperty<C>("UseSkinSize", &C::SetUseSkinSize, true),
       BoolProperty<C>("ToolButtonStyle", &C::SetToolButtonStyle, false),
       BoolProperty<C>("HorizontalExtent", &C::SetHorizontalExtent, false),
       StringsProperty<C>("TabWidths", &C::TabWidths),
       BoolProperty<C>("ListBoxAlphaBlend", &C::SetListBoxAlphaBlend, false),
       BoolProperty<C>("ListBoxAlphaBlendAnimation", &C::SetListBoxAlphaBlendAnimation, false),
       IntegerProperty<C>("ListBoxAlphaBlendValue", &C::SetListBoxAlphaBlendValue, 200),
       EventProperty<C>("OnComboBoxDrawItem", &C::OnComboBoxDrawItem)});
  RegisterClassProperties(TspSkinComboBox::StaticClass(), {});
  RegisterClassProperties(TspSkinMRUComboBox::StaticClass(), {});
  using I = TspComboExItem;
  RegisterClassProperties(I::StaticClass(), {StringProperty<I>("Caption", &I::SetCaption),
                                             IntegerProperty<I>("Indent", &I::SetIndent, -1),
                                             IntegerProperty<I>("ImageIndex", &I::SetImageIndex, -1),
                                             IntegerProperty<I>("SelectedImageIndex", &I::SetSelectedImageIndex, -1)});
  using X = TspSkinComboBoxEx;
  RegisterClassProperties(X::StaticClass(), {CollectionProperty<X>("ItemsEx", &X::ItemsEx)});
}

// The check combo box publishes its own blend and default colour.
void RegisterCheckComboBox() {
  using C = TspSkinCustomCheckComboBox;
  RegisterClassProperties(
      C::StaticClass(),
      {BoolProperty<C>("AlphaBlend", &C::SetAlphaBlend, false),
       BoolProperty<C>("AlphaBlendAnimation", &C::SetAlphaBlendAnimation, false),
       IntegerProperty<C>("AlphaBlendValue", &C::SetAlphaBlendValue, 0),
       ColorProperty<C>("DefaultColor", &C::SetDefaultColor, clWindow)});
  RegisterClassProperties(TspSkinCheckComboBox::StaticClass(), {});
}

const TIdentTable kFontDevices("TspFontDevice", {{"fdScreen", fdScreen}, {"fdPrinter", fdPrinter}, {"fdBoth", fdBoth}});
const TIdentTable kFontListOptions("TspFontListOption",
                                   {{"foAnsiOnly", foAnsiOnly},
                                    {"foTrueTypeOnly", foTrueTypeOnly},
                                    {"foFixedPitchOnly", foFixedPitchOnly},
                                    {"foNoOEMFonts", foNoOEMFonts},
                                    {"foOEMFontsOnly", foOEMFontsOnly},
                                    {"foScalableOnly", foScalableOnly},
                                    {"foNoSymbolFonts", foNoSymbolFonts}});
const TIdentTable kColorBoxStyles("TspColorBoxStyles", {{"spcbStandardColors", spcbStandardColors},
                                                        {"spcbExtendedColors", spcbExtendedColors},
                                                        {"spcbSystemColors", spcbSystemColors},
                                                        {"spcbIncludeNone", spcbIncludeNone},
                                                        {"spcbIncludeDefault", spcbIncludeDefault},
                                                        {"spcbCustomColor", spcbCustomColor},
                                                        {"spcbPrettyNames", spcbPrettyNames}});
constexpr const char* kDefaultColorBoxStyle = "[spcbStandardColors,spcbExtendedColors,spcbSystemColors]";

// The font boxes publish the same four properties; the colour boxes the same five.
template <class C>
void RegisterFontBox() {
  RegisterClassProperties(C::StaticClass(),
                          {EnumProperty<C, TspFontDevice>("Device", &C::SetDevice, kFontDevices, "fdScreen"),
                           SetProperty<C, TspFontListOption>("Options", &C::SetOptions, kFontListOptions),
                           BoolProperty<C>("UseFonts", &C::SetUseFonts, false),
                           StringProperty<C>("FontName", &C::SetFontName)});
}

template <class C>
void RegisterColorBox() {
  RegisterClassProperties(
      C::StaticClass(),
      {SetProperty<C, TspColorBoxStyles>("ExStyle", &C::SetExStyle, kColorBoxStyles, kDefaultColorBoxStyle),
       ColorProperty<C>("Selected", &C::SetSelected, clBlack),
       ColorProperty<C>("DefaultColorColor", &C::SetDefaultColorColor, clBlack),
       ColorProperty<C>("NoneColorColor", &C::SetNoneColorColor, clBlack),
       BoolProperty<C>("ShowNames", &C::SetShowNames, true)});
}

void RegisterFontAndColorBoxes() {
  RegisterFontBox<TspSkinFontComboBox>();
  RegisterFontBox<TspSkinFontListBox>();
  RegisterClassProperties(TspSkinFontSizeComboBox::StaticClass(), {});
  RegisterColorBox<TspSkinColorComboBox>();
  RegisterColorBox<TspSkinColorListBox>();
}

}  // namespace

void InitializeSkinBoxes() {
  static bool done = false;
  if (done) return;
  done = true;
  RegisterListBox();
  RegisterDropDownControl();
  RegisterComboBox();
  RegisterCheckComboBox();
  RegisterFontAndColorBoxes();
  RegisterColorControls();
}
