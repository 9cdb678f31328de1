#include "skin/controls/Skinctrls_EditMenu.h"

#include "classlib/stdctrls/Clipboard.h"
#include "skin/data/Skindata_Strings.h"
#include "skin/data/Spconst.h"

namespace {

// The menu's commands on the edit; owned by the menu, so it lives exactly as long.
class TEditMenuActions : public TComponent {
 public:
  TEditMenuActions(TComponent* menu, TCustomEdit* edit) : TComponent(menu), edit_(edit) {}
  void Undo(TObject*) { edit_->Undo(); }
  void Cut(TObject*) { edit_->CutToClipboard(); }
  void Copy(TObject*) { edit_->CopyToClipboard(); }
  void Paste(TObject*) { edit_->PasteFromClipboard(); }
  void Delete(TObject*) { edit_->ClearSelection(); }
  void SelectAll(TObject*) { edit_->SelectAll(); }

 private:
  TCustomEdit* edit_;
};

AnsiString MenuCaption(TspResourceStrData* strings, const char* key, const TspResourceString& builtIn) {
  return strings != nullptr ? strings->GetResStr(key) : builtIn.Text();
}

void AddItem(TspSkinPopupMenu* menu, const AnsiString& caption, bool enabled, TEditMenuActions* actions,
             void (TEditMenuActions::*action)(TObject*)) {
  auto* item = new TMenuItem(menu);
  item->SetCaption(caption);
  item->SetEnabled(enabled);
  if (action != nullptr) item->OnClick = TNotifyEvent(actions, action);
  menu->Items()->Add(item);
}

}  // namespace

std::unique_ptr<TspSkinPopupMenu> CreateEditMenu(TCustomEdit* edit, bool readOnly, TspResourceStrData* strings,
                                                 TCustomForm* hostForm) {
  auto menu = std::make_unique<TspSkinPopupMenu>(nullptr);
  menu->SetHostForm(hostForm);
  auto* actions = new TEditMenuActions(menu.get(), edit);
  DWORD start = 0, end = 0;
  SendMessageA(edit->Handle(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  const bool selection = start < end;
  const bool all = start == 0 && static_cast<int>(end) == edit->Text().Length();
  const bool canPaste = !Clipboard()->AsText().IsEmpty();
  using A = TEditMenuActions;
  TspSkinPopupMenu* m = menu.get();
  AddItem(m, MenuCaption(strings, "EDIT_UNDO", SP_Edit_Undo), edit->CanUndo(), actions, &A::Undo);
  AddItem(m, "-", true, actions, nullptr);
  AddItem(m, MenuCaption(strings, "EDIT_CUT", SP_Edit_Cut), selection && !readOnly, actions, &A::Cut);
  AddItem(m, MenuCaption(strings, "EDIT_COPY", SP_Edit_Copy), selection, actions, &A::Copy);
  AddItem(m, MenuCaption(strings, "EDIT_PASTE", SP_Edit_Paste), canPaste && !readOnly, actions, &A::Paste);
  AddItem(m, MenuCaption(strings, "EDIT_DELETE", SP_Edit_Delete), selection && !readOnly, actions, &A::Delete);
  AddItem(m, "-", true, actions, nullptr);
  AddItem(m, MenuCaption(strings, "EDIT_SELECTALL", SP_Edit_SelectAll), !all, actions, &A::SelectAll);
  return menu;
}

TPoint EditMenuPoint(TControl* control, LPARAM lParam) {
  const TPoint at = Point(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
  if (at.X >= 0 && at.Y >= 0) return at;
  const TPoint origin = control->ClientToScreen(Point(0, 0));
  return Point(origin.X + control->Width() / 2, origin.Y + control->Height() / 2);
}
