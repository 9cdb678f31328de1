#pragma once
#include <memory>
#include <vector>

#include "classlib/runtime/SystemActions.h"
#include "classlib/stdctrls/ComboBox.h"
#include "classlib/windowing/Forms.h"
#include "engine/Encoderwrappers.h"
#include "engine/Profilemanager.h"
#include "engine/Realencoderdllwarper.h"
#include "engine/Wmvencoderdllwarper.h"
#include "skin/data/Skindata.h"

// What every window shares, held by one form that is never shown: the main window's and
// the dialogs' skins, the profile manager, the WMV and RealMedia encoder plug-ins and the
// lists of their format names. It lives from start-up to the end of the run as
// "ResourceForm", so forms that name its skins in their resources must come after it.
class TResourceForm : public TForm {
  CLASSLIB_CLASS(TResourceForm, TForm)
 public:
  explicit TResourceForm(TComponent* owner);
  ~TResourceForm() override;

  // The three loading steps of start-up, in this order. A skin description that is
  // missing or damaged is noted (NoteSkinProblem) and the shipped description built into
  // the program takes its place; a skin whose pictures cannot be read leaves its windows
  // their default looks.
  void LoadMainSkin();
  void LoadFormSkin();
  void LoadProfiles();
  // One notice naming every damaged piece of the skin noted so far (none: no notice), in
  // the system's box.
  void ReportSkinProblems();

  // `text` with the first `pattern` replaced (unchanged without one).
  static AnsiString ReplaceText(const AnsiString& text, const AnsiString& pattern, const AnsiString& replacement);

  // Fill the three format lists from the plug-ins (LoadProfiles calls them).
  void LoadWMVSystemProfiles();
  void LoadWMVAudioFormats();
  void LoadRealAudioFormats();

  TProfileManager* ProfileManager() const { return profileManager_.get(); }
  // The plug-in wrappers, or null when a plug-in is unusable (decided once, at creation).
  WM9EncoderDllWarper* WMVEncoder() const { return plugins_->WMV(); }
  RealEncoderDllWarper* RealEncoder() const { return plugins_->Real(); }

  // A notice (flags: the stop or the information icon) with an OK button, captioned with
  // the application's name, in the dialogs' skin, in the main skin when only that one is
  // usable, or as the system's box when no skin is; answers IDOK.
  int ShowNotice(const AnsiString& text, unsigned flags);
  // The program's box in place of the system's message box while the form lives: the box
  // of the request's text, caption, buttons and icon (its flags) drawn in the skins, which
  // answers as the system's box does (IDYES, IDNO, ...): it opens on the flags' default
  // button (MB_DEFBUTTON1..3), which Enter presses; Esc and its close answer Cancel where
  // it has a Cancel button, OK on a box of OK alone, and nothing otherwise; a button's
  // access letter presses it. A text naming what the code page lacks shows in full. The
  // system's own box stands in off the window thread, when no skin is loaded, and for the
  // skin problems' report.
  int OwnMessageBox(const TMessageBoxRequest& request);

  // The main window's skin ("MainSkin.ini") and the dialogs' skin ("Skin.ini").
  TspSkinData* MainSkinData = nullptr;
  TspSkinData* FormSkinData = nullptr;
  // String lists for other windows to copy: the WMV audio formats, the WMV system
  // profiles, and the RealAudio codecs with each codec's index as the item's object.
  TComboBox* cbWMVAudioFormat = nullptr;
  TComboBox* cbSystemProfile = nullptr;
  TComboBox* cbRealAudioFormat = nullptr;

 private:
  void LoadSkin(TspSkinData* skin, const AnsiString& fileName);
  // The skin the notices are drawn in: the dialogs', else the main window's; null when
  // neither is loaded.
  TspSkinData* NoticeSkin() const;
  int ShowSkinnedBox(const TMessageBoxRequest& request);

  bool plainBoxes_ = false;

  std::unique_ptr<TProfileManager> profileManager_;
  std::unique_ptr<TEncoderPlugins> plugins_;
};

// The one resource holder, from start-up to the end of the run (null before and after).
extern TResourceForm* ResourceForm;

// Registers the holder's form class for its form resource.
void RegisterResourceForm();
