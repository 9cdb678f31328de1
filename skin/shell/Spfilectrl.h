#pragma once
// File path routines and the skinned drive, directory, file and filter boxes. The boxes
// work through the process's current directory: moving to a folder makes it current, and
// a typed or relative path is resolved against it. A drive box drives a directory list,
// which drives a file list and a path label; a filter box sets the file list's mask, and
// the file list keeps an edit in step with its selection.
//
// Every scan of a path for a backslash steps over the two bytes of a double-byte
// character as one character. DirectoryExists, ForceDirectories and ChDir are the class
// library's (classlib/runtime/FileUtils.h).
#include <array>
#include <memory>

#include "classlib/runtime/FileUtils.h"
#include "classlib/runtime/Sets.h"
#include "classlib/stdctrls/Edit.h"
#include "skin/boxes/Skinboxes_ComboBox.h"
#include "skin/boxes/Skinboxes_ListBox.h"
#include "skin/controls/Skinctrls_StdLabel.h"

// The first six stand for the file attribute bits 1, 2, 4, 8, 16 and 32; spftNormal
// stands for files without special attributes.
enum TspFileAttr { spftReadOnly, spftHidden, spftSystem, spftVolumeID, spftDirectory, spftArchive, spftNormal };
using TspFileType = TSet<TspFileAttr>;
enum TTextCase { tcLowerCase, tcUpperCase };
// Ordinals equal the system's drive type codes.
enum TspDriveType { vdtUnknown, spdtNoDrive, spdtFloppy, spdtFixed, spdtNetwork, spdtCDROM, spdtRAM };
enum TSelectDirOpt { sdAllowCreate, sdPerformCreate, sdPrompt };
using TSelectDirOpts = TSet<TSelectDirOpt>;

// The filter box's filter when none is given.
extern const char* const kspDefaultFilter;

// `path` and `name` with one backslash between them.
AnsiString JoinPath(const AnsiString& path, const AnsiString& name);
// Replaces the first folder of a folder part by "...\" (a folder part that already starts
// with "...\" loses the next folder too); the last folder leaves "...\", "\" alone leaves "".
void DropFirstFolder(AnsiString& folder);
// `name` shortened folder by folder (then without its drive) until it fits `maxWidth`
// pixels on `canvas`; the file name itself is never cut.
AnsiString MinimizeName(const AnsiString& name, TCanvas* canvas, int maxWidth);
// "[label]" of a drive, lower case for a lower-case letter; "[]" without a label or a disc.
AnsiString DriveLabelText(char letter);
// The remote name of a mapped drive (no brackets), else DriveLabelText.
AnsiString DriveNetworkText(char letter);
// Splits a typed path into drive letter (0 for a network root), folder part (without the
// drive) and file part (a name or a mask). A name that is no file is taken as a folder. The
// current directory is used and restored, also when a folder change raises EInOutError.
void ProcessPath(const AnsiString& text, char& drive, AnsiString& folder, AnsiString& file);
// The number of backslashes in `path`.
int PathDepth(const AnsiString& path);

class TspSkinDirectoryListBox;
class TspSkinFileListBox;
class TspSkinFilterComboBox;

// A drop-down of the computer's drives, each with the picture of its kind and (but for
// removable drives) its label or network name; choosing one moves the linked directory list.
class TspSkinDriveComboBox : public TspSkinComboBox {
  CLASSLIB_CLASS(TspSkinDriveComboBox, TspSkinComboBox)
 public:
  explicit TspSkinDriveComboBox(TComponent* owner);
  ~TspSkinDriveComboBox() override;

  virtual void BuildList();
  char Drive() const { return drive_; }
  void SetDrive(char letter);
  TTextCase TextCase() const { return textCase_; }
  void SetTextCase(TTextCase value);
  TspSkinDirectoryListBox* DirList() const { return dirList_; }
  void SetDirListBox(TspSkinDirectoryListBox* list);
  // The picture of a drive kind ("SP_FLOPPY" for removable ... "SP_RAM"), null for others.
  TBitmap* KindPicture(UINT driveType) const;

 protected:
  void CreateWnd() override;
  void Notification(TComponent* component, TOperation operation) override;
  void ReadBitmaps();

 private:
  friend class TspSkinDirectoryListBox;
  void NewChange(TObject* sender);
  void DrawItem(TCanvas* canvas, int index, int width, int height, TRect rect, TOwnerDrawState state);

  std::array<std::unique_ptr<TBitmap>, 5> pictures_;
  TspSkinDirectoryListBox* dirList_ = nullptr;
  TTextCase textCase_ = tcLowerCase;
  char drive_ = 0;
};

// The current folder's chain of open folders from the drive root, the current folder and
// its subfolders; a double click or Enter on an item moves there.
class TspSkinDirectoryListBox : public TspSkinListBox {
  CLASSLIB_CLASS(TspSkinDirectoryListBox, TspSkinListBox)
 public:
  explicit TspSkinDirectoryListBox(TComponent* owner);
  ~TspSkinDirectoryListBox() override;

  virtual void SetDirectory(const AnsiString& path);
  virtual void Change();
  virtual void BuildList();
  const AnsiString& Directory() const { return directory_; }
  char GetDrive() const { return directory_.IsEmpty() ? '\0' : directory_[1]; }
  void SetDrive(char letter);
  // The drive box (or SetDirectory itself) moved to drive `letter`.
  void DriveChange(char letter);
  // Reads the folders again and tells the links (the control's Update repaints).
  void UpdateList() {
    BuildList();
    Change();
  }
  void OpenCurrent();
  AnsiString GetItemPath(int index);
  // The subfolders of `path` (no "." or ".."), added to `list`; answers how many.
  int ReadDirectoryNames(const AnsiString& path, TStrings* list);
  AnsiString DisplayCase(const AnsiString& name) const;
  int FileCompareText(const AnsiString& a, const AnsiString& b) const;
  // The index of the current folder's item, -1 before the first build.
  int CurrentIndex() const { return currentIndex_; }
  // The left edge of item `index`'s picture (before the horizontal scroll).
  int ItemIndent(int index);

  TspSkinStdLabel* DirLabel() const { return dirLabel_; }
  void SetDirLabel(TspSkinStdLabel* label);
  TspSkinFileListBox* FileList() const { return fileList_; }
  void SetFileListBox(TspSkinFileListBox* list);
  TspSkinDriveComboBox* DriveBox() const { return driveBox_; }
  TBitmap* OpenPicture() const { return pictures_[0].get(); }
  TBitmap* ClosedPicture() const { return pictures_[1].get(); }
  TBitmap* CurrentPicture() const { return pictures_[2].get(); }

  int GetFullItemWidth(int index, TCanvas* canvas) override;
  void ListBoxDblClick() override;
  void ListBoxKeyPress(char& key) override;

  TNotifyEvent OnChange;

 protected:
  void CreateWnd() override;
  void Notification(TComponent* component, TOperation operation) override;
  virtual void ReadBitmaps();
  void SetDir(const AnsiString& path);
  void SetDirLabelCaption();

 private:
  friend class TspSkinDriveComboBox;
  friend class TspSkinFileListBox;
  void DrawItem(TCanvas* canvas, int index, int width, int height, TRect rect, TOwnerDrawState state);
  void ReadVolumeCase();

  std::array<std::unique_ptr<TBitmap>, 3> pictures_;
  AnsiString directory_;
  TspSkinDriveComboBox* driveBox_ = nullptr;
  TspSkinFileListBox* fileList_ = nullptr;
  TspSkinStdLabel* dirLabel_ = nullptr;
  int currentIndex_ = -1;
  bool inSetDirectory_ = false;
  bool preserveCase_ = true;
  bool caseSensitive_ = false;
};

// The files of one folder that match a mask and an attribute selection, sorted; keeps a
// linked edit filled with the chosen name and takes a typed path back (ApplyFilePath).
class TspSkinFileListBox : public TspSkinListBox {
  CLASSLIB_CLASS(TspSkinFileListBox, TspSkinListBox)
 public:
  explicit TspSkinFileListBox(TComponent* owner);
  ~TspSkinFileListBox() override;

  virtual void Change();
  virtual void ReadFileNames();
  virtual AnsiString GetFilePath();
  virtual void ApplyFilePath(const AnsiString& text);
  // Reads the folder again (the control's Update repaints).
  void UpdateList() { ReadFileNames(); }

  const AnsiString& Directory() const { return directory_; }
  void SetDirectory(const AnsiString& path);
  char GetDrive() const { return directory_.IsEmpty() ? '\0' : directory_[1]; }
  void SetDrive(char letter);
  const AnsiString& Mask() const { return mask_; }
  void SetMask(const AnsiString& value);
  TspFileType FileType() const { return fileType_; }
  void SetFileType(TspFileType value);
  AnsiString GetFileName();
  void SetFileName(const AnsiString& name);
  TCustomEdit* FileEdit() const { return fileEdit_; }
  void SetFileEdit(TCustomEdit* edit);
  TspSkinDirectoryListBox* DirListBox() const { return dirListBox_; }
  TspSkinFilterComboBox* FilterBox() const { return filterBox_; }

  void ListBoxClick() override;

  TNotifyEvent OnChange;

 protected:
  void CreateWnd() override;
  void Notification(TComponent* component, TOperation operation) override;

 private:
  friend class TspSkinDirectoryListBox;
  friend class TspSkinFilterComboBox;
  void ShowNameInEdit();

  AnsiString directory_;
  AnsiString mask_ = "*.*";
  TspFileType fileType_{spftNormal};
  TCustomEdit* fileEdit_ = nullptr;
  TspSkinDirectoryListBox* dirListBox_ = nullptr;
  TspSkinFilterComboBox* filterBox_ = nullptr;
  int lastSelection_ = -1;
};

// A drop-down of filter descriptions from "description|mask|description|mask..."; choosing
// one sets the mask of the linked file list.
class TspSkinFilterComboBox : public TspSkinComboBox {
  CLASSLIB_CLASS(TspSkinFilterComboBox, TspSkinComboBox)
 public:
  explicit TspSkinFilterComboBox(TComponent* owner);
  ~TspSkinFilterComboBox() override;

  void BuildList();
  // The chosen item's mask (the last item is chosen when none is); "*.*" without items.
  AnsiString GetMask();
  const AnsiString& Filter() const { return filter_; }
  void SetFilter(const AnsiString& value);
  TspSkinFileListBox* FileList() const { return fileList_; }
  void SetFileListBox(TspSkinFileListBox* list);
  TStrings* Masks() const { return masks_.get(); }

  void Change() override;

 protected:
  void CreateWnd() override;
  void Notification(TComponent* component, TOperation operation) override;

 private:
  friend class TspSkinFileListBox;
  std::unique_ptr<TStringList> masks_;
  AnsiString filter_;
  TspSkinFileListBox* fileList_ = nullptr;
};

// Registers the four boxes for form resources (once).
void RegisterSkinFileControls();
