#pragma once
#include <cstdint>
#include <vector>

#include "classlib/graphics/ImageList.h"
#include "classlib/stdctrls/Image.h"
#include "classlib/windowing/Action.h"
#include "classlib/windowing/Forms.h"
#include "framed/FrSplit.h"
#include "skin/boxes/Skinboxes_ComboBox.h"
#include "skin/controls/Skinctrls_Button.h"
#include "skin/controls/Skinctrls_CheckRadio.h"
#include "skin/controls/Skinctrls_Gauge.h"
#include "skin/controls/Skinctrls_ListView.h"
#include "skin/controls/Skinctrls_Panel.h"
#include "skin/controls/Skinctrls_ScrollBar.h"
#include "skin/controls/Skinctrls_SkinEdit.h"
#include "skin/controls/Skinctrls_SpinEdit.h"
#include "skin/controls/Skinctrls_StatusBar.h"
#include "skin/controls/Skinctrls_StdLabel.h"
#include "skin/form/Formskinner.h"

class TTransferFile;

// One listed video.
struct MovieInfo {
  AnsiString FullPath;     // folder + file name
  AnsiString DisplayName;  // the file name as found
  int SizeKB = 0;          // file size div 1024
  AnsiString ModifiedText; // the modification time as date-and-time text
  uint8_t FormatCode = 3;  // PlayerVideoFormat (computer list only)
};

// Copies MP4 videos between a folder of the computer (left) and the memory stick of a
// portable player attached as a drive (right). The player is the first drive with an
// "MP_ROOT" folder; its videos live in one folder per video format and the copies sent to
// it are named the way the player expects ("M4V" or "MAQ" and a five-digit number), each
// with a ".THM" thumbnail beside it.
//
// A copy is written under the target's name + ".part" and takes the target's name only
// after its last block was written and the file closed, so a cancelled or failed copy
// never leaves a partial video under a video's name. A source that cannot be read skips
// its file; a target that cannot be written, or a player that no longer answers, stops
// the transfer. One box then names every file not copied and why.
class TPSPVideoTransferForm : public TForm {
  CLASSLIB_CLASS(TPSPVideoTransferForm, TForm)
 public:
  explicit TPSPVideoTransferForm(TComponent* owner);
  ~TPSPVideoTransferForm() override;

  // The window's routines.
  void BuildFolderList();
  void DetectPlayer();
  // Shows the drive's space and answers its total and free megabytes (0 when unknown).
  void ShowFreeSpace(const AnsiString& root, int64_t& totalMB, int64_t& freeMB);
  void RefreshPCList();
  void RefreshPlayerList();
  // The player's name for a copy of `source` in the chosen folder; false when every
  // number up to 99999 is taken.
  bool MakePlayerFileName(const AnsiString& source, AnsiString& name);
  void TransferToPlayer();
  void TransferToPC();

  // Handlers of the form resource.
  void FormCreate(TObject* sender);
  void FormClose(TObject* sender, TCloseAction& action);
  void FormCloseQuery(TObject* sender, bool& canClose);
  void FormKeyPress(TObject* sender, char& key);
  void btnBrowseClick(TObject* sender);
  void btnDetectPSPClick(TObject* sender);
  void cbPSPMovieFolderChange(TObject* sender);
  void cbPSPVideoFormatChange(TObject* sender);
  void lvFileListPCData(TObject* sender, TListItem* item);
  void lvFileListPSPData(TObject* sender, TListItem* item);
  void lvFileListPCSelectItem(TObject* sender, TListItem* item, bool selected);
  void lvFileListPSPSelectItem(TObject* sender, TListItem* item, bool selected);
  void btnRefreshPCClick(TObject* sender);
  void btnRefreshPSPClick(TObject* sender);
  void btnDeletePCClick(TObject* sender);
  void btnDeletePSPClick(TObject* sender);
  void btnTransferToPSPClick(TObject* sender);
  void btnTransferToPCClick(TObject* sender);
  void actDeleteExecute(TObject* sender);
  void actRefreshExecute(TObject* sender);
  void edtVideoFolderChange(TObject* sender);
  void btnCancelCopyClick(TObject* sender);

  // The rows of the two lists.
  std::vector<MovieInfo> PcMovies;
  std::vector<MovieInfo> PlayerMovies;
  // The detected player's drive ("X:\"), empty when none.
  AnsiString PlayerRoot;
  bool PlayerPresent = false;
  bool Copying = false;

  // Parts of the window (from the form resource).
  TspFormSkinner* FormSkinner = nullptr;
  TImageList* MovieImages = nullptr;
  TActionList* ActionList = nullptr;
  TAction* actDelete = nullptr;
  TAction* actRefresh = nullptr;
  TFrSplitter* FrSplitter = nullptr;
  TspSkinPanel* PCPanel = nullptr;
  TspSkinPanel* PCToolPanel = nullptr;
  TspSkinStdLabel* lblVideoFolder = nullptr;
  TspSkinEdit* edtVideoFolder = nullptr;
  TspSkinButton* btnBrowse = nullptr;
  TspSkinStdLabel* lblPSPOutputIndex = nullptr;
  TspSkinSpinEdit* edtPSPOutputIndex = nullptr;
  TspSkinCheckRadioBox* chkSaveThumbnail = nullptr;
  TspSkinButton* btnDeletePC = nullptr;
  TspSkinButton* btnRefreshPC = nullptr;
  TspSkinButton* btnTransferToPSP = nullptr;
  TImage* imgThumbnailPC = nullptr;
  TspSkinPanel* PCListPanel = nullptr;
  TspSkinScrollBar* lvFileListPCVScrollBar = nullptr;
  TspSkinScrollBar* lvFileListPCHScrollBar = nullptr;
  TspSkinListView* lvFileListPC = nullptr;
  TspSkinPanel* PSPPanel = nullptr;
  TspSkinPanel* PSPToolPanel = nullptr;
  TspSkinStdLabel* lblTotalSize = nullptr;
  TspSkinStdLabel* lblTotalSizeInfo = nullptr;
  TspSkinStdLabel* lblFreeSize = nullptr;
  TspSkinStdLabel* lblFreeSizeInfo = nullptr;
  TspSkinGauge* Gauge = nullptr;
  TspSkinStdLabel* lblPSPMovieFolder = nullptr;
  TspSkinComboBox* cbPSPMovieFolder = nullptr;
  TspSkinStdLabel* lblDetectInfo = nullptr;
  TspSkinStdLabel* lblVideoFormat = nullptr;
  TspSkinComboBox* cbPSPVideoFormat = nullptr;
  TspSkinButton* btnDetectPSP = nullptr;
  TspSkinButton* btnDeletePSP = nullptr;
  TspSkinButton* btnRefreshPSP = nullptr;
  TspSkinButton* btnTransferToPC = nullptr;
  TImage* imgThumbnailPSP = nullptr;
  TspSkinPanel* PSPListPanel = nullptr;
  TspSkinScrollBar* lvFileListPSPVScrollBar = nullptr;
  TspSkinScrollBar* lvFileListPSPHScrollBar = nullptr;
  TspSkinListView* lvFileListPSP = nullptr;
  TspSkinStatusBar* StatusBar = nullptr;
  TspSkinStatusPanel* CopyInfoPanel = nullptr;
  TspSkinGauge* CopyGauge = nullptr;
  TspSkinButton* btnCancelCopy = nullptr;

 protected:
  void CreateParams(TCreateParams& params) override;

 private:
  enum class TCopyResult { Copied, Cancelled, SourceFailed, TargetFailed };
  struct TCopyFailure {
    AnsiString Name;
    AnsiString Reason;
  };

  void AddMovieGlyph();
  void LoadSettings();
  void SetVideoFolder(const AnsiString& folder);
  int VideoFormat() const;
  void ShowPlayerAt(const AnsiString& root);
  void ShowNoPlayer(bool clearDrive);
  void SelectDrive(int index);
  void ListMovies(const AnsiString& pattern, bool checkVideo, std::vector<MovieInfo>& movies);
  void ShowRows(TspSkinListView* list, TImage* thumbnail, size_t count);
  static void FillRow(const std::vector<MovieInfo>& movies, TListItem* item, bool withFormat);
  static std::vector<MovieInfo> SelectedMovies(TspSkinListView* list, const std::vector<MovieInfo>& movies);
  void DeleteSelected(TspSkinListView* list, const std::vector<MovieInfo>& movies);

  // The busy state around a transfer.
  void EnterBusy(int64_t totalKB);
  void LeaveBusy();
  // Copies `movies` one by one (to the player or to the computer folder); answers whether
  // every file arrived, after showing the box of those that did not.
  bool RunTransfer(const std::vector<MovieInfo>& movies, bool toPlayer);
  TCopyResult CopyMovie(const MovieInfo& movie, bool toPlayer, AnsiString& reason);
  void ShowCopyProgress(int copiedKB);
  TCopyResult CopyBlocks(TTransferFile& source, TTransferFile& target, AnsiString& reason);
  void SaveThumbnail(const AnsiString& source, const AnsiString& target);
  bool PlayerAnswers() const;
};

// Registers the dialog's form class for its form resource.
void RegisterPSPVideoTransferForm();
