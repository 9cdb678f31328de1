#pragma once
// The link edit: a skinned edit whose text is a link. While the mouse is over the text it
// is underlined under the hand cursor, and a press on it opens the text through the shell
// as a web address or (spltMail) a mail address.
#include <memory>

#include "classlib/stdctrls/Label.h"
#include "skin/controls/Skinctrls_SkinEdit.h"

enum TspLinkType { spltHTTP, spltMail };

class TspSkinURLEdit : public TspSkinEdit {
  CLASSLIB_CLASS(TspSkinURLEdit, TspSkinEdit)
 public:
  explicit TspSkinURLEdit(TComponent* owner);
  ~TspSkinURLEdit() override;

  TspLinkType LinkType() const { return linkType_; }
  void SetLinkType(TspLinkType value) { linkType_ = value; }
  // Off: a plain skinned edit.
  bool Execute() const { return execute_; }
  void SetExecute(bool value) { execute_ = value; }
  // The client x lies over the text (its width in the edit's font from the left edge).
  bool InText(int x) const;
  bool LinkHot() const { return linkHot_; }

  void Dispatch(TMessage& message) override;

 protected:
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;

 private:
  void SetHot(bool hot);
  void OpenLink();

  std::unique_ptr<TLabel> measure_;
  bool execute_ = true;
  bool linkHot_ = false;
  bool leftButtonDown_ = false;
  TspLinkType linkType_ = spltHTTP;
};
