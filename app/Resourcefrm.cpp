#include "app/Resourcefrm.h"

#include "classlib/formres/FormResource.h"
#include "classlib/formres/PropertyBinders.h"
#include "classlib/runtime/Exceptions.h"
#include "classlib/runtime/FileUtils.h"
#include "classlib/runtime/FlagScope.h"
#include "classlib/windowing/Application.h"
#include "classlib/runtime/SysUtils.h"
#include "engine/Decodermodemap.h"
#include "engine/Encoderwrappers.h"
#include "engine/Quorinvccommon.h"
#include "engine/Quorinvcenvloader.h"
#include "engine/Videoprofile.h"
#include "app/Shippedskins.h"
#include "app/Skinpieces.h"
#include "classlib/runtime/IniFiles.h"
#include "classlib/runtime/Strings.h"
#include "classlib/runtime/SystemActions.h"
#include "classlib/runtime/Threads.h"
#include "skin/data/Skindata_Check.h"
#include "skin/data/Skindata_Description.h"
#include "skin/form/Skinmessage.h"

TResourceForm* ResourceForm = nullptr;

namespace {

// The first WMV audio codec of one of these names gives the audio formats.
const char* const kPreferredWMVAudioCodecs[] = {
    "Windows Media Audio 10.0", "Windows Media Audio 10.1", "Windows Media Audio 10.2", "Windows Media Audio 10.3",
    "Windows Media Audio 10.4", "Windows Media Audio 10.5", "Windows Media Audio 10.6", "Windows Media Audio 10.7",
    "Windows Media Audio 10.8", "Windows Media Audio 10.9", "Windows Media Audio 10",   "Windows Media Audio 9.0",
    "Windows Media Audio 9.1",  "Windows Media Audio 9.2",  "Windows Media Audio 9.3",  "Windows Media Audio 9.4",
    "Windows Media Audio 9.5",  "Windows Media Audio 9.6",  "Windows Media Audio 9.7",  "Windows Media Audio 9.8",
    "Windows Media Audio 9.9",  "Windows Media Audio 9",    "Windows Media Audio 8",    "Windows Media Audio 8.0",
    "Windows Media Audio 8.1",  "Windows Media Audio 8.2",  "Windows Media Audio 8.3",  "Windows Media Audio 8.4",
    "Windows Media Audio 8.5",  "Windows Media Audio 8.6",  "Windows Media Audio 8.7",  "Windows Media Audio 8.8",
    "Windows Media Audio 8.9"};

bool IsPreferredWMVAudioCodec(const AnsiString& name) {
  for (const char* preferred : kPreferredWMVAudioCodecs) {
    if (name == preferred) return true;
  }
  return false;
}

// A name read from a plug-in into a buffer of the plug-in contract's size.
template <class Read>
AnsiString PluginName(Read read) {
  char name[kPluginNameBufferSize] = {};
  read(name);
  name[kPluginNameBufferSize - 1] = '\0';
  return AnsiString(name);
}

// The skinned box's button of a system box's answer.
TMsgDlgBtn ButtonOfAnswer(int answer) {
  switch (answer) {
    case IDCANCEL:
      return mbCancel;
    case IDABORT:
      return mbAbort;
    case IDRETRY:
      return mbRetry;
    case IDIGNORE:
      return mbIgnore;
    case IDYES:
      return mbYes;
    case IDNO:
      return mbNo;
    case IDTRYAGAIN:
      return mbTryAgain;
    case IDCONTINUE:
      return mbContinue;
    default:
      return mbOK;
  }
}

// The skinned box's buttons for the buttons of a system box's flags.
TMsgDlgButtons BoxButtons(unsigned flags) {
  TMsgDlgButtons buttons;
  for (const int answer : BoxButtonAnswers(flags)) buttons.Include(ButtonOfAnswer(answer));
  return buttons;
}

// The skinned box's type (its icon) for the icon of a system box's flags.
TMsgDlgType BoxType(unsigned flags) {
  switch (flags & MB_ICONMASK) {
    case MB_ICONSTOP:
      return mtError;
    case MB_ICONQUESTION:
      return mtConfirmation;
    case MB_ICONEXCLAMATION:
      return mtWarning;
    case MB_ICONINFORMATION:
      return mtInformation;
    default:
      return mtCustom;
  }
}

void SelectFirstItem(TComboBox* list) {
  if (list->Items()->Count() > 0) list->SetItemIndex(0);
}

// The shipped description of the skin file `fileName`, with the pictures beside `path`.
void LoadShippedDescription(TspSkinData* skin, const AnsiString& fileName, const AnsiString& path) {
  TStringList lines;
  lines.SetText(ShippedSkinDescription(fileName));
  TMemIniFile description{AnsiString()};
  description.SetStrings(&lines);
  LoadSkinDescription(skin, &description, ExtractFilePath(path), path);
}

}  // namespace

TResourceForm::TResourceForm(TComponent* owner) : TForm(owner) {
  ReadFormResource(this, StaticClass());
  // The format lists serve as string lists only. Off the form, they get no windows when
  // the form gets one (the skins announce their loading to every form's window), and a
  // combo box is among the dearest windows to make.
  for (TComboBox* list : {cbWMVAudioFormat, cbSystemProfile, cbRealAudioFormat}) list->SetParent(nullptr);
  profileManager_ = std::make_unique<TProfileManager>(ProfileFolder());
  plugins_ = std::make_unique<TEncoderPlugins>();
  SetOwnMessageBox([this](const TMessageBoxRequest& request) { return OwnMessageBox(request); });
}

TResourceForm::~TResourceForm() {
  SetOwnMessageBox({});
  profileManager_.reset();
  plugins_.reset();
  if (ResourceForm == this) ResourceForm = nullptr;
}

void TResourceForm::LoadSkin(TspSkinData* skin, const AnsiString& fileName) {
  // A damaged skin is noted. A damaged description gives way to the shipped one, with the
  // folder's pictures; when the skin cannot be loaded at all the program goes on with the
  // skin it had (none at first), and its windows draw their default looks.
  const AnsiString path = SkinFilePath(fileName);
  const AnsiString folder = ExtractFileDir(path);
  if (!DirectoryExists(folder)) {
    NoteSkinProblem("The skin folder " + folder + " does not exist.");
    return;
  }
  try {
    if (const AnsiString problem = SkinDescriptionProblem(path); !problem.IsEmpty()) {
      NoteSkinProblem("The skin file " + path + " " + problem + "; its window takes the shipped description.");
      LoadShippedDescription(skin, fileName, path);
    } else {
      skin->LoadFromFile(path);
    }
  } catch (const Exception& e) {
    NoteSkinProblem(e.Message() + ".");
  }
}

TspSkinData* TResourceForm::NoticeSkin() const {
  return !FormSkinData->Empty ? FormSkinData : !MainSkinData->Empty ? MainSkinData : nullptr;
}

int TResourceForm::ShowNotice(const AnsiString& text, unsigned flags) {
  if (NoticeSkin() == nullptr) return ShowMessageBox(text, EnvLoader.ApplicationName, flags);
  return ShowSkinnedBox(TMessageBoxRequest{nullptr, text, EnvLoader.ApplicationName, flags, {}});
}

int TResourceForm::ShowSkinnedBox(const TMessageBoxRequest& request) {
  TspSkinMessage box(nullptr);
  box.SetSkinData(NoticeSkin());
  box.SetCtrlSkinData(NoticeSkin());
  TspMessageRequest shown;
  shown.Text = request.Text;
  shown.WideText = request.WideText;
  shown.OwnCaption = true;
  shown.Caption = request.Caption;
  shown.Type = BoxType(request.Flags);
  shown.Buttons = BoxButtons(request.Flags);
  shown.DefaultButton = ButtonOfAnswer(DefaultBoxAnswer(request.Flags));
  shown.SystemCancel = true;
  return box.ShowMessageBox(shown);
}

int TResourceForm::OwnMessageBox(const TMessageBoxRequest& request) {
  if (plainBoxes_ || NoticeSkin() == nullptr || GetCurrentThreadId() != MainThreadID())
    return PlatformMessageBox(request);
  return ShowSkinnedBox(request);
}

// In the system's plain box, which shows the whole text whatever is left of the skins.
void TResourceForm::ReportSkinProblems() {
  const std::vector<AnsiString> problems = TakeSkinProblems();
  if (problems.empty()) return;
  AnsiString text;
  for (const AnsiString& problem : problems) text += problem + "\n";
  const TFlagScope plain(plainBoxes_);
  ShowMessageBox(text + "\nWhat is damaged is shown with its default look.", EnvLoader.ApplicationName, MB_ICONSTOP);
}

void TResourceForm::LoadMainSkin() { LoadSkin(MainSkinData, "MainSkin.ini"); }

void TResourceForm::LoadFormSkin() { LoadSkin(FormSkinData, "Skin.ini"); }

void TResourceForm::LoadProfiles() {
  profileManager_->LoadProfiles();
  DecoderModeMap.LoadFromFile(DecoderModeFile());
  LoadWMVSystemProfiles();
  LoadWMVAudioFormats();
  LoadRealAudioFormats();
}

void TResourceForm::LoadWMVSystemProfiles() {
  WM9EncoderDllWarper* wmv = WMVEncoder();
  if (wmv == nullptr) return;
  const int count = wmv->GetUseSystemProfileCount();
  for (int i = 0; i < count; ++i) {
    cbSystemProfile->Items()->Add(PluginName([&](char* name) { wmv->GetUseSystemProfileName(i, name); }));
  }
  SelectFirstItem(cbSystemProfile);
}

void TResourceForm::LoadWMVAudioFormats() {
  WM9EncoderDllWarper* wmv = WMVEncoder();
  if (wmv == nullptr) return;
  int codec = 0;
  const int codecs = wmv->GetAudioCodecCount();
  for (int i = 0; i < codecs; ++i) {
    if (IsPreferredWMVAudioCodec(PluginName([&](char* name) { wmv->GetAudioCodecName(i, name); }))) {
      codec = i;
      break;
    }
  }
  const int formats = wmv->GetAudioFormatCount(codec);
  for (int i = 0; i < formats; ++i) {
    const AnsiString format = PluginName([&](char* name) { wmv->GetAudioFormat(codec, i, name); });
    cbWMVAudioFormat->Items()->Add(Trim(format));
  }
  SelectFirstItem(cbWMVAudioFormat);
}

void TResourceForm::LoadRealAudioFormats() {
  RealEncoderDllWarper* real = RealEncoder();
  if (real == nullptr) return;
  const int codecs = real->GetAudioCodecCount();
  for (int i = 0; i < codecs; ++i) {
    const AnsiString name = PluginName([&](char* text) { real->GetAudioCodecName(i, text); });
    if (name.Pos("(voice)") > 0 || name.Pos("Multichannel") > 0) continue;
    // The codec's index travels as the item's object.
    cbRealAudioFormat->Items()->AddObject(Trim(ReplaceText(name, "(music)", "")),
                                          reinterpret_cast<TObject*>(static_cast<intptr_t>(i)));
  }
  SelectFirstItem(cbRealAudioFormat);
}

AnsiString TResourceForm::ReplaceText(const AnsiString& text, const AnsiString& pattern,
                                      const AnsiString& replacement) {
  return ReplaceFirst(text, pattern, replacement);
}

void RegisterResourceForm() {
  RegisterFormClass(TResourceForm::StaticClass(), {},
                    {Field("MainSkinData", &TResourceForm::MainSkinData),
                     Field("FormSkinData", &TResourceForm::FormSkinData),
                     Field("cbWMVAudioFormat", &TResourceForm::cbWMVAudioFormat),
                     Field("cbSystemProfile", &TResourceForm::cbSystemProfile),
                     Field("cbRealAudioFormat", &TResourceForm::cbRealAudioFormat)});
}
