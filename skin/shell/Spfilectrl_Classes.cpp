// The file boxes' published properties for form resources.
#include "classlib/formres/ClassProperties.h"
#include "classlib/formres/PropertyBinders.h"
#include "skin/shell/Spfilectrl.h"

namespace {

const TIdentTable kTextCases("TTextCase", {{"tcLowerCase", tcLowerCase}, {"tcUpperCase", tcUpperCase}});
const TIdentTable kFileAttrs("TspFileAttr", {{"spftReadOnly", spftReadOnly},
                                             {"spftHidden", spftHidden},
                                             {"spftSystem", spftSystem},
                                             {"spftVolumeID", spftVolumeID},
                                             {"spftDirectory", spftDirectory},
                                             {"spftArchive", spftArchive},
                                             {"spftNormal", spftNormal}});

}  // namespace

void RegisterSkinFileControls() {
  static bool done = false;
  if (done) return;
  done = true;
  InitializeSkinBoxes();
  using D = TspSkinDriveComboBox;
  RegisterClassProperties(D::StaticClass(),
                          {ReferenceProperty<D, TspSkinDirectoryListBox>("DirList", &D::SetDirListBox),
                           EnumProperty<D, TTextCase>("TextCase", &D::SetTextCase, kTextCases, "tcLowerCase")});
  using L = TspSkinDirectoryListBox;
  RegisterClassProperties(L::StaticClass(), {ReferenceProperty<L, TspSkinStdLabel>("DirLabel", &L::SetDirLabel),
                                             ReferenceProperty<L, TspSkinFileListBox>("FileList", &L::SetFileListBox),
                                             EventProperty<L>("OnChange", &L::OnChange)});
  using F = TspSkinFileListBox;
  RegisterClassProperties(F::StaticClass(),
                          {ReferenceProperty<F, TCustomEdit>("FileEdit", &F::SetFileEdit),
                           SetProperty<F, TspFileAttr>("FileType", &F::SetFileType, kFileAttrs, "[spftNormal]"),
                           StringProperty<F>("Mask", &F::SetMask, "*.*"), EventProperty<F>("OnChange", &F::OnChange)});
  using C = TspSkinFilterComboBox;
  RegisterClassProperties(C::StaticClass(), {ReferenceProperty<C, TspSkinFileListBox>("FileList", &C::SetFileListBox),
                                             StringProperty<C>("Filter", &C::SetFilter, kspDefaultFilter)});
}
