#include "skin/boxes/Skinboxes_CheckListBox.h"

#include "classlib/runtime/Exceptions.h"
#include "classlib/runtime/Format.h"
#include "skin/controls/Skinctrls_CheckRadio.h"
#include "skin/data/Skindata_Lists.h"
#include "skin/data/Skindata_SkinData.h"
#include "skin/data/Sputils_Geometry.h"
#include "skin/data/Sputils_Glyphs.h"

namespace {

// The built-in look's check column and its box.
constexpr int kCheckColumn = 20;
constexpr int kCheckCaptionButton = 2;

bool Inside(const TRect& r, int x, int y) { return x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom; }

}  // namespace

// The inner list

TspCheckListBox::TspCheckListBox(TComponent* owner) : TspListBox(owner) {}

TspCheckListBoxDataWrapper* TspCheckListBox::ExtractWrapper(int index) {
  const LRESULT value = SendMessageA(Handle(), LB_GETITEMDATA, static_cast<WPARAM>(index), 0);
  if (value == LB_ERR) throw EStringListError(Format("List index out of bounds (%d)", {index}));
  const auto found = wrappers_.find(value);
  return found != wrappers_.end() ? found->second.get() : nullptr;
}

TspCheckListBoxDataWrapper* TspCheckListBox::GetWrapper(int index) {
  if (TspCheckListBoxDataWrapper* wrapper = ExtractWrapper(index)) return wrapper;
  auto wrapper = std::make_unique<TspCheckListBoxDataWrapper>();
  const auto key = reinterpret_cast<LONG_PTR>(wrapper.get());
  SendMessageA(Handle(), LB_SETITEMDATA, static_cast<WPARAM>(index), key);
  return wrappers_.emplace(key, std::move(wrapper)).first->second.get();
}

void TspCheckListBox::FreeWrapper(int index) {
  if (TspCheckListBoxDataWrapper* wrapper = ExtractWrapper(index)) wrappers_.erase(reinterpret_cast<LONG_PTR>(wrapper));
}

TCheckBoxState TspCheckListBox::State(int index) {
  const TspCheckListBoxDataWrapper* wrapper = ExtractWrapper(index);
  return wrapper != nullptr ? wrapper->State : cbUnchecked;
}

void TspCheckListBox::SetState(int index, TCheckBoxState value) {
  if (State(index) == value) return;
  GetWrapper(index)->State = value;
  InvalidateCheck(index);
}

void TspCheckListBox::SetChecked(int index, bool value) {
  if (Checked(index) == value) return;
  GetWrapper(index)->State = value ? cbChecked : cbUnchecked;
  InvalidateCheck(index);
}

void TspCheckListBox::InvalidateCheck(int index) {
  const TRect r = ItemRect(index);
  const RECT rect{r.Left, r.Top, r.Right, r.Bottom};
  InvalidateRect(Handle(), &rect, !ControlStyle().Contains(csOpaque));
  UpdateWindow(Handle());
}

void TspCheckListBox::ToggleClickCheck(int index) {
  if (index < 0 || index >= Items()->Count()) return;
  const TCheckBoxState state = State(index);
  if (state != cbGrayed) SetState(index, state == cbChecked ? cbUnchecked : cbChecked);
  OnCheckToggled(this);
}

// Item data and the states across a new window

LONG_PTR TspCheckListBox::GetItemData(int index) {
  const TspCheckListBoxDataWrapper* wrapper = ExtractWrapper(index);
  return wrapper != nullptr ? wrapper->Data : 0;
}

void TspCheckListBox::SetItemData(int index, LONG_PTR data) {
  TspCheckListBoxDataWrapper* wrapper = GetWrapper(index);
  wrapper->Data = static_cast<int32_t>(data);
  if (savedStates_.empty()) return;
  wrapper->State = savedStates_.front();
  savedStates_.erase(savedStates_.begin());
}

void TspCheckListBox::DeleteString(int index) {
  FreeWrapper(index);
  TspListBox::DeleteString(index);
}

void TspCheckListBox::ResetContent() {
  wrappers_.clear();
  TspListBox::ResetContent();
}

void TspCheckListBox::DestroyWnd() {
  savedStates_.clear();
  for (int i = 0; i < Items()->Count(); ++i) savedStates_.push_back(State(i));
  TspListBox::DestroyWnd();
}

void TspCheckListBox::CreateWnd() {
  TspListBox::CreateWnd();
  savedStates_.clear();
}

void TspCheckListBox::Dispatch(TMessage& message) {
  if (message.Msg == WM_DESTROY) wrappers_.clear();
  TspListBox::Dispatch(message);
}

// Input

bool TspCheckListBox::SkinLook() const { return CheckOuter != nullptr && CheckOuter->LookIndex() != -1; }

TRect TspCheckListBox::SkinCheckArea(int itemWidth, int itemHeight) const {
  const TspSkinCheckListBox& outer = *CheckOuter;
  const TspListBoxLook& look = outer.Look();
  TRect area = outer.ItemCheckRect;
  if (area.IsEmpty() || outer.CheckImageRect.IsEmpty()) return TRect{};
  if (area.Left >= look.ItemTextRect.Right) area = MovedRect(area, itemWidth - look.ItemRect.Width(), 0);
  if (!outer.UseSkinItemHeight()) area.Bottom += itemHeight - look.ItemRect.Height();
  return area;
}

bool TspCheckListBox::InCheckArea(int index, int x, int y) {
  const TRect item = ItemRect(index);
  if (!SkinLook()) return x - item.Left < kCheckColumn;
  const TRect area = SkinCheckArea(item.Width(), item.Height());
  return !area.IsEmpty() && Inside(MovedRect(area, item.Left, item.Top), x, y);
}

void TspCheckListBox::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  TListBox::MouseDown(button, shift, x, y);
  const int index = ItemAtPos(Point(x, y), true);
  if (index != -1 && InCheckArea(index, x, y)) ToggleClickCheck(index);
  if (OuterControl != nullptr) OuterControl->ListBoxMouseDown(button, shift, x, y);
}

void TspCheckListBox::KeyPress(char& key) {
  const char typed = key;  // the incremental search takes the key
  TListBox::KeyPress(key);
  if (typed == ' ') ToggleClickCheck(ItemIndex());
  if (OuterControl != nullptr) OuterControl->ListBoxKeyPress(key);
}

// Drawing

int TspCheckListBox::MarkColumnWidth() const { return kCheckColumn; }

void TspCheckListBox::DrawItemMark(TCanvas* canvas, int index, int W, int H) {
  const TCheckBoxState state = State(index);
  if (!SkinLook()) {
    canvas->Brush()->SetStyle(bsSolid);
    canvas->Brush()->SetColor(clBtnShadow);
    canvas->FrameRect(Rect(3, H / 2 - 6, 16, H / 2 + 7));
    if (state == cbChecked) DrawCheckImage(canvas, 6, H / 2 - 4, clWindowText);
    return;
  }
  const TspSkinCheckListBox& outer = *CheckOuter;
  const TRect area = SkinCheckArea(W, H);
  if (area.IsEmpty() || outer.Picture == nullptr) return;
  const TRect& image = state == cbChecked ? outer.CheckImageRect : outer.UnCheckImageRect;
  const int x = area.Left + area.Width() / 2 - image.Width() / 2;
  const int y = area.Top + area.Height() / 2 - image.Height() / 2;
  TspSkinCheckRadioBox::SkinDrawCheckImage(x, y, canvas, image, outer.Picture->Canvas());
}

// The outer control

TspSkinCheckListBox::TspSkinCheckListBox(TComponent* owner)
    : TspSkinListBoxBase(owner, [](TComponent* o) -> TspListBox* { return new TspCheckListBox(o); }) {
  skinDataName_ = "checklistbox";
  CheckList()->CheckOuter = this;
  // Every toggle of the list, by mouse or key, reaches OnClickCheck.
  CheckList()->OnCheckToggled = TNotifyEvent(this, &TspSkinCheckListBox::ListBoxOnClickCheck);
}

void TspSkinCheckListBox::ListBoxOnClickCheck(TObject*) { OnClickCheck(this); }

void TspSkinCheckListBox::GetSkinData() {
  TspSkinListBoxBase::GetSkinData();
  CheckImageRect = UnCheckImageRect = ItemCheckRect = TRect{};
  if (LookIndex() == -1) return;
  const auto* look = dynamic_cast<const TspDataSkinCheckListBox*>(SkinData()->CtrlList[LookIndex()].get());
  if (look == nullptr) return;
  CheckImageRect = look->CheckImageRect;
  UnCheckImageRect = look->UnCheckImageRect;
  ItemCheckRect = look->ItemCheckRect;
}

void TspSkinCheckListBox::CaptionButtonReleased(int index, bool inside) {
  if (ButtonEvent(index)) {
    ButtonEvent(index)(this);
  } else if (index == kCheckCaptionButton) {
    const int current = ItemIndex();
    if (current < 0) return;
    SetChecked(current, !Checked(current));
    ListBoxOnClickCheck(this);
  } else {
    TspSkinListBoxBase::CaptionButtonReleased(index, inside);
  }
}
