// The main window's job list: new jobs from a drop, the file dialog and the all-profiles
// aid through the analysis and output settings dialogs; the rows' texts and drawing; and
// the commands on the jobs (remove, move, clear, output folder, decoder).
#include <gtest/gtest.h>

#include <shlobj.h>
// after the system headers above
#include <commctrl.h>
#include <dlgs.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cwchar>
#include <functional>
#include <iterator>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "DropFiles.h"
#include "MainWindowFixture.h"
#include "app/Analysisvideoinfofrm.h"
#include "app/Lastsettings.h"
#include "app/Listrows.h"
#include "app/Outputsettingsfrm.h"
#include "app/Selectstreamfrm.h"
#include "app/Sourcefault.h"
#include "classlib/graphics/Bitmap.h"
#include "classlib/runtime/AnsiCodePage.h"
#include "classlib/runtime/FileUtils.h"
#include "classlib/runtime/SystemActions.h"
#include "classlib/stdctrls/FileDialogs.h"
#include "classlib/stdctrls/FolderBrowser.h"
#include "engine/Profilemanager.h"
#include "engine/Quorinvccommon.h"
#include "engine/Videoprofilekinds.h"
#include "skin/controls/Skinctrls_Button.h"
#include "skin/form/Skinmessage.h"
#include "skin/shell/Spskinshellctrls.h"
#include "tests/support/code_page_scope.h"
#include "tests/support/text_draw_watch.h"

namespace {

using testsupport::ServeUntil;
using Sequence = TModalSequence;
using Analysis = TAnalysisVideoInfoForm;
using Settings = TOutputSettingsForm;
using Jobs = std::vector<std::unique_ptr<TConvertJob>>;

constexpr int kMP4Category = 3;

AnsiString Media(const char* name) { return ExecutableFolder() + "test-media\\" + name; }

// A fresh folder beside the program for the files of one case.
AnsiString CaseFolder(const char* name) {
  const AnsiString folder = ExecutableFolder() + "joblist-cases\\" + name + "\\";
  ForceDirectories(folder);
  return folder;
}

// The clip copied under another name, and a text file posing as a video.
AnsiString CopyOfClip(const AnsiString& folder, const char* name) {
  const AnsiString target = folder + name;
  EXPECT_TRUE(CopyFileA(Media("bars_mpeg4_mp3.avi").c_str(), target.c_str(), FALSE)) << name;
  return target;
}
AnsiString TextFile(const AnsiString& folder, const char* name) {
  const AnsiString target = folder + name;
  std::ofstream(target.c_str()) << "this is not a video\n";
  return target;
}

// Bytes of no format the program knows (not text): a format no decoder here reads.
AnsiString UnknownFormatFile(const AnsiString& folder, const char* name) {
  const AnsiString target = folder + name;
  std::ofstream file(target.c_str(), std::ios::binary);
  for (int i = 0; i < 4096; ++i) file.put(static_cast<char>((i * 7 + 3) % 256 == 0x1A ? 0 : (i * 7 + 3) % 256));
  return target;
}

// `bytes` written to a file of `name` in `folder`.
AnsiString FileOfBytes(const AnsiString& folder, const char* name, const std::string& bytes) {
  const AnsiString target = folder + name;
  std::ofstream(target.c_str(), std::ios::binary) << bytes;
  return target;
}

// A file of the test media copied under another name.
AnsiString CopyOfMedia(const AnsiString& folder, const char* media, const char* name) {
  const AnsiString target = folder + name;
  EXPECT_TRUE(CopyFileA(Media(media).c_str(), target.c_str(), FALSE)) << name;
  return target;
}

std::string BytesOf(const AnsiString& file) {
  std::ifstream in(file.c_str(), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The H.264 clip with its index box ("moov") zeroed whole; `at` is where the box began.
AnsiString ZeroedIndexClip(const AnsiString& folder, const char* name, size_t* at) {
  std::string bytes = BytesOf(Media("bars_h264_aac.mp4"));
  const size_t type = bytes.find("moov");
  EXPECT_NE(std::string::npos, type);
  *at = type - 4;
  const auto* size = reinterpret_cast<const unsigned char*>(bytes.data() + *at);
  const size_t length = (size_t{size[0]} << 24) | (size_t{size[1]} << 16) | (size_t{size[2]} << 8) | size[3];
  std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(*at), length, '\0');
  return FileOfBytes(folder, name, bytes);
}

// `text` (ASCII) as UTF-16 with its byte order mark.
std::string Utf16(const std::string& text) {
  std::string wide = "\xFF\xFE";
  for (const char c : text) wide += std::string{c, '\0'};
  return wide;
}

// An MP4 whose media box tells of 100000 bytes where the file ends after 64 of them.
std::string CutMp4() {
  std::string cut("\0\0\0\x14" "ftypisom\0\0\x02\0isom", 20);
  return cut + std::string("\0\x01\x86\xA0" "mdat", 8) + std::string(64, '\x55');
}

HGLOBAL MakeDrop(const std::vector<AnsiString>& files) {
  std::vector<std::string> names;
  for (const AnsiString& file : files) names.emplace_back(file.c_str());
  return DropBlock(names);
}

std::wstring Wide(const AnsiString& text) { return TAnsiCodePage::Current().ToWide(text.view()); }

// The file dialog's answer (its parts each ended by NUL) written where the dialog writes it.
void Answer(OPENFILENAMEW& request, const std::wstring& answer) {
  std::copy(answer.begin(), answer.end(), request.lpstrFile);
}

// Analysis steps: wait until it has finished, note what it shows and close it.
struct TAnalysisShown {
  std::string supported, notSupported, button, progress;
  bool linkShown = false, linkBlinks = false;
  std::string linkCaption, linkTarget;
};
TModalSequence::TStep CloseFinishedAnalysis(TAnalysisShown* shown = nullptr) {
  return Sequence::Step<Analysis>([shown](Analysis* dialog) {
    if (!dialog->Finished()) return false;
    if (shown != nullptr) {
      shown->supported = dialog->lblSupportedNum->Caption().c_str();
      shown->notSupported = dialog->lblNotSupportedNum->Caption().c_str();
      shown->button = dialog->btnCancel->Caption().c_str();
      shown->progress = dialog->lblProgress->Caption().c_str();
      shown->linkShown = dialog->lblDownloadCodecInfo->Visible();
      shown->linkBlinks = dialog->lblDownloadCodecInfo->Blinking();
      shown->linkCaption = dialog->lblDownloadCodecInfo->Caption().c_str();
      shown->linkTarget = dialog->lblDownloadCodecInfo->URL().c_str();
    }
    dialog->btnCancel->ButtonClick();
    return true;
  });
}
// An analysis that closes by itself needs no answer.
TModalSequence::TStep AnalysisClosingItself() { return Sequence::Step<Analysis>([](Analysis*) { return false; }, true); }
TModalSequence::TStep ChooseMP4AndOk() {
  return Sequence::Step<Settings>([](Settings* dialog) {
    dialog->CategoryRadio(kMP4Category)->SetChecked(true);
    dialog->btnOk->ButtonClick();
    return true;
  });
}
TModalSequence::TStep CancelSettings() {
  return Sequence::Step<Settings>([](Settings* dialog) {
    dialog->SetModalResult(mrCancel);
    return true;
  });
}
// The lines a list of the analysis shows.
std::vector<std::string> ItemTexts(TspSkinListBox* list) {
  std::vector<std::string> texts;
  for (int i = 0; i < list->Items()->Count(); ++i) texts.push_back(list->Items()->Strings(i).c_str());
  return texts;
}
// A notice in the program's own box: its text is kept in `told`, and it is answered OK.
TModalSequence::TStep ReadNotice(std::string& told) {
  return TModalSequence::Step<TspMessageForm>([&told](TspMessageForm* box) {
    told = box->MessageLabel->Caption().c_str();
    box->SetModalResult(mrOk);
    return true;
  });
}

class JobList : public MainWindow {
 protected:
  void SetUp() override {
    MainWindow::SetUp();
    WriteSetting(lastsettings::AutoCloseAnalysisForm, 1);
    WriteSetting(lastsettings::MultiStreamsMethod, 0);
    firstFolder_ = Form()->edtOutputFolder->Text();
  }
  void TearDown() override {
    SetFileDialogHandler(nullptr);
    SetFolderDialogHandler(nullptr);
    // The window writes its output folder when it goes: the next case starts from the
    // folder this one found.
    if (Form() != nullptr) Form()->edtOutputFolder->SetText(firstFolder_);
    MainWindow::TearDown();
  }

  // Drops `files` on the list as the shell does (a posted message) and serves the queue
  // until the window has handled it.
  void DropOnList(const std::vector<AnsiString>& files) { PostDrop(MakeDrop(files)); }
  void DropOnList(const std::vector<std::wstring>& files) { PostDrop(DropBlock(files)); }
  void PostDrop(HGLOBAL drop) {
    HWND list = Form()->lvFileList->Handle();
    ASSERT_TRUE(PostMessageA(list, WM_DROPFILES, reinterpret_cast<WPARAM>(drop), 0));
    EXPECT_TRUE(ServeUntil(
        [list] {
          MSG pending;
          return PeekMessageA(&pending, list, WM_DROPFILES, WM_DROPFILES, PM_NOREMOVE) == FALSE;
        },
        60000));
  }
  std::vector<std::string> Column(int column) {
    std::vector<std::string> texts;
    for (int i = 0; i < Form()->JobCount(); ++i) {
      texts.push_back(Form()->JobRowTexts(*Form()->Job(i))[static_cast<size_t>(column)].c_str());
    }
    return texts;
  }
  std::vector<std::string> Sources() { return Column(0); }

  AnsiString firstFolder_;
};

TEST_F(JobList, ADropProbesTheFilesDropsTheUnreadableAndQueuesTheRestWithTheChosenOutput) {
  const AnsiString folder = CaseFolder("drop");
  AddJob("existing");
  TAnalysisShown shown;
  {
    TModalSequence answers({CloseFinishedAnalysis(&shown), ChooseMP4AndOk()});
    DropOnList(
        {CopyOfClip(folder, "movie.part1.avi"), UnknownFormatFile(folder, "bad.avi"), CopyOfClip(folder, "clip")});
  }
  EXPECT_EQ("2 files", shown.supported);
  EXPECT_EQ("1 file", shown.notSupported);
  EXPECT_EQ("3 / 3", shown.progress);
  EXPECT_TRUE(shown.linkShown);
  EXPECT_TRUE(shown.linkBlinks);
  EXPECT_EQ("Download codec!", shown.linkCaption);
  EXPECT_EQ(EnvLoader.CodecDownloadURL.c_str(), shown.linkTarget);
  EXPECT_EQ("Close", shown.button);

  ASSERT_EQ(3, Form()->JobCount());
  EXPECT_EQ((std::vector<std::string>{"C:\\media\\existing.mpg", (folder + "movie.part1.avi").c_str(),
                                      (folder + "clip").c_str()}),
            Sources());
  for (int row : {1, 2}) {
    const TConvertJob* job = Form()->Job(row);
    EXPECT_EQ(jsQueued, job->State.load());
    EXPECT_TRUE(job->Probed);
    ASSERT_NE(nullptr, job->GetProfile());
    EXPECT_EQ(kMP4Category, job->GetProfile()->FormatCode());
  }
  EXPECT_EQ((std::vector<std::string>{"Queue", "Queue", "Queue"}), Column(4));
  EXPECT_EQ((CurrentOutputFolder + "movie.part1.mp4").c_str(), Column(6)[1]);
  EXPECT_EQ((CurrentOutputFolder + "clip.mp4").c_str(), Column(6)[2]);
  EXPECT_TRUE(Form()->Enabled());
  EXPECT_EQ(0, ScreenCursor());
  EXPECT_EQ(1, Form()->lvFileList->SelCount());
  EXPECT_TRUE(Form()->lvFileList->IsSelected(1));
}

// A name with characters outside the system's code page reaches the program with "?" in
// their place: no file has that name. One notice names it and why before the analysis,
// which would call it a format it does not know (with only readable files left, the
// analysis closes by itself); the other files are added.
TEST_F(JobList, ASourceNamedOutsideTheCodePageIsRefusedByNameAndTheOthersAreAdded) {
  const AnsiString folder = CaseFolder("code-page");
  const AnsiString unnamed = folder + "clip ??.avi";
  std::string told;
  {
    TModalSequence answers({ReadNotice(told), AnalysisClosingItself(), ChooseMP4AndOk()});
    DropOnList({unnamed, CopyOfClip(folder, "clip")});
  }
  EXPECT_NE(std::string::npos, told.find(unnamed.c_str())) << told;
  EXPECT_NE(std::string::npos, told.find("outside the system's code page")) << told;
  EXPECT_EQ((std::vector<std::string>{(folder + "clip").c_str()}), Sources());
  EXPECT_TRUE(Form()->Enabled());
}

// Names outside the system's code page (Japanese, Greek, Cyrillic under 1252) reach the
// program in full from a drop (the shell hands it over by wide names) and from the file
// dialog (typed into its name box, as choosing them there puts them). Such files are left
// out, and the notice names them in full: the system's box shows the whole text, the
// program's own box draws the code page's characters only. The name the code page holds is
// added.
TEST_F(JobList, NamesOutsideTheCodePageFromADropOrTheFileDialogAreToldInFullAndTheOthersAreAdded) {
  const AnsiString folder = CaseFolder("real-names");
  const std::vector<std::wstring> outside = {Wide(folder) + L"\x30DD\x30B1\x30E2\x30F3\x8868.avi",
                                             Wide(folder) + L"\x0395\x03BB\x03BB\x03B7\x03BD\x03B9\x03BA\x03AC.avi",
                                             Wide(folder) + L"\x041A\x0438\x043D\x043E.avi"};
  for (const std::wstring& file : outside)
    ASSERT_TRUE(CopyFileW(Wide(Media("bars_mpeg4_mp3.avi")).c_str(), file.c_str(), FALSE));
  std::vector<std::wstring> chosen = outside;
  chosen.insert(chosen.begin() + 1, Wide(CopyOfClip(folder, "clip.avi")));
  std::wstring quoted;
  for (const std::wstring& file : chosen) quoted += L"\"" + file + L"\" ";
  const struct {
    const char* way;
    std::function<void()> add;
  } ways[] = {
      {"drop", [&] { DropOnList(chosen); }},
      {"file dialog",
       [&] {
         testsupport::TDialogDriver driver([&quoted](HWND dialog) {
           HWND nameBox = GetDlgItem(dialog, cmb13);
           if (nameBox == nullptr) nameBox = GetDlgItem(dialog, edt1);
           SetWindowTextW(nameBox, quoted.c_str());
           PostMessageW(dialog, WM_COMMAND, IDOK, 0);
         });
         Form()->actAddFiles->Execute();
         EXPECT_TRUE(driver.Found());
       }},
  };
  std::vector<std::string> added;
  for (const auto& way : ways) {
    SCOPED_TRACE(way.way);
    std::vector<std::wstring> boxes;
    TSystemActionHandlers handlers;
    handlers.MessageBox = [&boxes](const TMessageBoxRequest& request) {
      boxes.push_back(request.WideText.empty() ? Wide(request.Text) : request.WideText);
      return IDOK;
    };
    const TSystemActionHandlers before = SetSystemActionHandlers(handlers);
    {
      // A notice in the program's own box is taken down too, as it shows.
      TModalSequence answers({TModalSequence::Step<TspMessageForm>(
                                  [&](TspMessageForm* box) {
                                    boxes.push_back(Wide(box->MessageLabel->Caption()));
                                    box->SetModalResult(mrOk);
                                    return true;
                                  },
                                  true),
                              AnalysisClosingItself(), ChooseMP4AndOk()});
      way.add();
    }
    SetSystemActionHandlers(before);
    ASSERT_EQ(1u, boxes.size());
    const std::wstring& told = boxes[0];
    EXPECT_EQ(0u, told.find(L"3 files cannot be added:"));
    for (const std::wstring& file : outside)
      EXPECT_NE(std::wstring::npos, told.find(file + L": its path has characters outside the system's code page."));
    EXPECT_EQ(std::wstring::npos, told.find(L'?'));
    added.push_back((folder + "clip.avi").c_str());
    EXPECT_EQ(added, Sources());
    EXPECT_TRUE(Form()->Enabled());
  }
}

// A batch of sources none of which can be read adds nothing, and the analysis's lists,
// which told why for each of them, are its one notice: no box follows them, whatever their
// faults (an empty or cut file is no unsupported format).
TEST_F(JobList, OnlyUnreadableFilesAreReportedByTheAnalysisAloneAndAddNothing) {
  const AnsiString folder = CaseFolder("unreadable");
  const std::vector<AnsiString> cases[] = {
      {UnknownFormatFile(folder, "bad.avi"), TextFile(folder, "worse.mpg")},
      {TextFile(folder, "text.avi"), FileOfBytes(folder, "empty.mp4", "")},
      {folder + "gone.avi"},
  };
  for (const auto& files : cases) {
    SCOPED_TRACE(files.front().c_str());
    testsupport::TRecordedActions recorded;
    {
      TModalSequence answers({CloseFinishedAnalysis()});
      DropOnList(files);
    }
    EXPECT_EQ(0, Form()->JobCount());
    EXPECT_EQ(0u, recorded.Lines().size()) << recorded.Lines().front()[1];
    EXPECT_TRUE(Form()->Enabled());
  }
}

TEST_F(JobList, CancelInTheOutputSettingsAddsNothing) {
  const AnsiString folder = CaseFolder("cancelled");
  AddJob("existing");
  {
    TModalSequence answers({AnalysisClosingItself(), CancelSettings()});
    DropOnList({CopyOfClip(folder, "a.avi")});
  }
  EXPECT_EQ((std::vector<std::string>{"C:\\media\\existing.mpg"}), Sources());
  EXPECT_TRUE(Form()->Enabled());
}

TEST_F(JobList, TheFileDialogOffersTheVideoFiltersAndSeveralFilesAndItsCancelAddsNothing) {
  std::vector<std::string> filter;
  DWORD flags = 0, index = 0;
  SetFileDialogHandler([&](OPENFILENAMEW& request, bool save) {
    EXPECT_FALSE(save);
    for (const wchar_t* part = request.lpstrFilter; part != nullptr && *part != L'\0'; part += std::wcslen(part) + 1) {
      filter.push_back(TAnsiCodePage::Current().FromWide(part));
    }
    flags = request.Flags;
    index = request.nFilterIndex;
    return false;
  });
  Form()->actAddFiles->Execute();
  ASSERT_EQ(26u, filter.size());
  EXPECT_EQ("All Supported Video Files", filter[0]);
  EXPECT_EQ("*.avi;*.wmv;*.asf;*.mpg;*.mpeg;*.mov;*.qt;*.vob;*.rmvb;*.rm;*.mp4;*.mkv;*.ogm;*.flv", filter[1]);
  EXPECT_EQ("VCD Files(*.dat)", filter[12]);
  EXPECT_EQ("*.rmvb;*.rm", filter[15]);
  EXPECT_EQ("All Files(*.*)", filter[24]);
  EXPECT_EQ("*.*", filter[25]);
  EXPECT_EQ(1u, index);
  EXPECT_NE(0u, flags & OFN_ALLOWMULTISELECT);
  EXPECT_NE(0u, flags & OFN_HIDEREADONLY);
  EXPECT_EQ(0, Form()->JobCount());
}

TEST_F(JobList, AJobAddedToAFullListIsScrolledIntoView) {
  const AnsiString folder = CaseFolder("full");
  for (int i = 0; i < 40; ++i) AddJob(("queued" + std::to_string(i)).c_str());
  TCustomListView* list = Form()->lvFileList;
  ASSERT_LT(list->VisibleRowCount(), 40);
  ASSERT_EQ(0, list->TopIndex());
  {
    TModalSequence answers({AnalysisClosingItself(), ChooseMP4AndOk()});
    DropOnList({CopyOfClip(folder, "clip")});
  }
  ASSERT_EQ(41, Form()->JobCount());
  EXPECT_TRUE(list->IsSelected(40));
  EXPECT_LE(list->TopIndex(), 40);
  EXPECT_LT(40, list->TopIndex() + list->VisibleRowCount()) << "top row " << list->TopIndex();
}

// A long source name gives way: the columns up to "Status" stay in the list's width, and
// each of their captions, drawn centred right of the header's inset, keeps clear of the
// dividers at the section's edges.
TEST_F(JobList, ALongSourceNameLeavesStatusInViewAndEveryCaptionClearOfItsDividers) {
  AddJob(std::string(120, 'n').c_str(), kMP4Category);
  Form()->RefreshJobList();
  Form()->UpdateControls();
  Form()->Update();
  testsupport::ServeApplication(80);
  TCustomListView* list = Form()->lvFileList;
  int right = 0;
  for (int column = 0; column <= 4; ++column) right += list->Columns()->Items(column)->Width();
  EXPECT_LE(right, list->ClientWidth()) << "the Status column ends beyond the list";

  HWND header = list->HeaderHandle();
  const std::unique_ptr<TBitmap> picture = testsupport::CaptureWindow(header);
  constexpr int kClear = 3;  // pixels between a caption and its section's edges
  for (int column = 0; column <= 4; ++column) {
    RECT section{};
    ASSERT_TRUE(SendMessageA(header, HDM_GETITEMRECT, column, reinterpret_cast<LPARAM>(&section)));
    int first = -1, last = -1;
    for (int x = section.left; x < section.right && x < picture->Width(); ++x) {
      for (int y = section.top; y < section.bottom && y < picture->Height(); ++y) {
        const TColor c = picture->Canvas()->Pixels(x, y);
        if (GetRValue(c) < 96 && GetGValue(c) < 96 && GetBValue(c) < 96) {
          if (first < 0) first = x;
          last = x;
          break;
        }
      }
    }
    const std::string caption = list->Columns()->Items(column)->Caption().c_str();
    ASSERT_GE(first, 0) << caption << ": no caption drawn";
    EXPECT_GE(first - section.left, kClear) << caption << " from " << first << " in " << section.left << ".."
                                            << section.right;
    EXPECT_GE(section.right - 1 - last, kClear) << caption << " to " << last << " in " << section.left << ".."
                                                << section.right;
  }
}

TEST_F(JobList, FilesChosenInTheFileDialogBecomeJobsInTheirOrder) {
  const AnsiString folder = CaseFolder("chosen");
  CopyOfClip(folder, "one.avi");
  CopyOfClip(folder, "two.avi");
  SetFileDialogHandler([&](OPENFILENAMEW& request, bool) {
    // A folder, then the names chosen in it.
    Answer(request, Wide(folder) + L'\0' + L"two.avi" + L'\0' + L"one.avi" + L'\0' + L'\0');
    return true;
  });
  {
    TModalSequence answers({AnalysisClosingItself(), ChooseMP4AndOk()});
    Form()->actAddFiles->Execute();
  }
  EXPECT_EQ((std::vector<std::string>{(folder + "two.avi").c_str(), (folder + "one.avi").c_str()}), Sources());
  EXPECT_TRUE(Form()->lvFileList->IsSelected(0));
}

// A name typed into the file dialog that names no file is told in the analysis's group of
// files that do not exist, apart from the formats it does not read, each group counting
// its files ("1 file"); nothing is added, and no notice follows the analysis.
TEST_F(JobList, ANameThatDoesNotExistIsToldApartFromTheUnsupportedFormats) {
  const AnsiString folder = CaseFolder("missing");
  const AnsiString missing = folder + "typed.avi";
  DeleteFileA(missing.c_str());
  const AnsiString unreadable = UnknownFormatFile(folder, "bad.avi");
  const struct {
    std::vector<const char*> typed;
    std::vector<std::string> notSupported, notThere;
    bool link;
  } cases[] = {
      {{"typed.avi", "bad.avi"}, {"A format no decoder here reads: " + std::string(unreadable.c_str())}, {missing.c_str()}, true},
      {{"typed.avi"}, {}, {missing.c_str()}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed.size());
    SetFileDialogHandler([&](OPENFILENAMEW& request, bool) {
      // One name comes as a full path; several as the folder, then the names.
      std::wstring answer = c.typed.size() == 1 ? Wide(folder + c.typed[0]) + L'\0' : Wide(folder) + L'\0';
      if (c.typed.size() > 1) {
        for (const char* name : c.typed) answer += Wide(name) + L'\0';
      }
      Answer(request, answer + L'\0');
      return true;
    });
    std::string groups;
    std::vector<std::string> notSupported, notThere;
    bool link = false;
    testsupport::TRecordedActions recorded;
    {
      TModalSequence answers({Sequence::Step<Analysis>([&](Analysis* dialog) {
        if (!dialog->Finished()) return false;
        for (const char* name : {"lblSupportedCaption", "lblNotSupportedCaption", "lblMissingCaption"})
          groups += dynamic_cast<TFrLabel*>(dialog->FindComponent(name))->Caption().c_str() + std::string("|");
        groups += dialog->lblNotSupportedNum->Caption().c_str() + std::string("|") +
                  dialog->lblMissingNum->Caption().c_str();
        notSupported = ItemTexts(dialog->lbNotSupported);
        notThere = ItemTexts(dialog->lbMissing);
        link = dialog->lblDownloadCodecInfo->Visible();
        dialog->btnCancel->ButtonClick();
        return true;
      })});
      Form()->actAddFiles->Execute();
    }
    EXPECT_EQ("File formats that are supported:|File formats that are not supported:|Files that do not exist:|" +
                  (c.notSupported.empty() ? std::string() : "1 file") + "|1 file",
              groups);
    EXPECT_EQ(c.notSupported, notSupported);
    EXPECT_EQ(c.notThere, notThere);
    EXPECT_EQ(c.link, link);
    EXPECT_EQ(0u, recorded.Lines().size());
    EXPECT_EQ(0, Form()->JobCount());
  }
}

// A profile of a fixed size estimate.
class TEstimateProfile : public TAVIProfile {
 public:
  explicit TEstimateProfile(int kilobytes) : TAVIProfile("Fixed", ""), kilobytes_(kilobytes) {}
  int32_t EstimateOutputSize(double) const override { return kilobytes_; }

 private:
  int kilobytes_;
};

TEST_F(JobList, RowsShowTheProbeTheOutputAndTheState) {
  auto job = std::make_unique<TConvertJob>(Media("bars_mpeg4_mp3.avi"));
  ASSERT_TRUE(job->Probe());
  job->Probed = true;
  job->SetProfile(std::make_unique<TEstimateProfile>(1024));
  job->GivenPath = "C:\\out\\bars.avi";
  TConvertJob& probed = *job;
  Form()->AddJob(std::move(job));
  std::vector<AnsiString> texts = Form()->JobRowTexts(probed);
  EXPECT_EQ((std::vector<AnsiString>{Media("bars_mpeg4_mp3.avi"), "320 x 240", "00:00:03 ",
                                     EnvLoader.FormatEntries[ocAVI].Text, "Queue", "1024 KB", "C:\\out\\bars.avi",
                                     "Fixed"}),
            texts);
  probed.SetProfile(std::make_unique<TEstimateProfile>(1025));
  EXPECT_EQ(AnsiString("1.00 MB"), Form()->JobRowTexts(probed)[5]);
  // The environment's text of the format.
  EnvLoader.FormatEntries[ocAVI].Text = "Audio Video Interleave";
  EXPECT_EQ(AnsiString("Audio Video Interleave"), Form()->JobRowTexts(probed)[3]);

  const struct {
    std::uint8_t state;
    const char* text;
  } states[] = {{jsQueued, "Queue"},    {jsConverting, "Processing"}, {jsPaused, ""},
                {jsCompleted, "Completed"}, {jsFailed, "Failed"},       {jsPreviewing, "Previewing"}};
  for (const auto& s : states) {
    probed.State = s.state;
    EXPECT_EQ(AnsiString(s.text), Form()->JobRowTexts(probed)[4]) << int{s.state};
  }

  // An audio-only job shows its extension in capitals and its preset; without a probe the
  // probe's columns and the estimate read "-".
  TConvertJob unprobed(Media("bars_mpeg4_mp3.avi"));
  TAudioEncoderScheme scheme;
  scheme.Extension = "mp3";
  scheme.PresetName = "Good Quality";
  unprobed.SetAudioScheme(&scheme);
  texts = Form()->JobRowTexts(unprobed);
  EXPECT_EQ((std::vector<AnsiString>{"-", "-", "MP3", "Queue", "-"}), std::vector<AnsiString>(texts.begin() + 1, texts.begin() + 6));
  EXPECT_EQ(AnsiString("Good Quality"), texts[7]);
}

TEST_F(JobList, TimesAreWholeSecondsWithUnboundedHours) {
  const struct {
    unsigned seconds;
    const char* text;
  } cases[] = {{0, "00:00:00 "}, {59, "00:00:59 "}, {3661, "01:01:01 "}, {360000, "100:00:00 "}};
  for (const auto& c : cases) EXPECT_EQ(AnsiString(c.text), TMainForm::FormatTime(c.seconds)) << c.seconds;
}

TEST_F(JobList, SelectedRowsAreDrawnBlueAndTheOthersInTheListsColour) {
  AddJob("a", 1);
  AddJob("b", 1);
  Select({1});
  Form()->lvFileList->Invalidate();
  testsupport::ServeApplication(50);
  for (int row : {0, 1}) {
    const TRect rect = Form()->lvFileList->ItemRect(row);
    const COLORREF pixel = testsupport::ControlPixel(Form()->lvFileList, 300, rect.Bottom - 1);
    if (row == 1) {
      EXPECT_EQ(RGB(61, 128, 223), pixel);
    } else {
      EXPECT_EQ(static_cast<COLORREF>(ColorToRGB(Form()->lvFileList->Color())), pixel);
    }
  }
}

// A source without video shows its audio's sample rate and channels where a video shows
// its frame size, and a note where a video's row shows a sheet of film.
TEST_F(JobList, AnAudioSourcesRowShowsItsSampleRateAndChannelsAndANote) {
  const struct {
    const char* file;
    const char* facts;
    int image;
  } cases[] = {{"audio_only.wav", "44100 Hz, stereo", 1},
               {"mono_22050.mp3", "22050 Hz, mono", 1},
               {"bars_mpeg4_mp3.avi", "320 x 240", 0}};
  for (const auto& c : cases) {
    auto job = std::make_unique<TConvertJob>(Media(c.file));
    ASSERT_TRUE(job->Probe()) << c.file;
    job->Probed = true;
    job->GivenPath = "C:\\out\\sound.mp3";
    Form()->AddJob(std::move(job));
  }
  ASSERT_EQ(2, Form()->ImageList->Count());
  TCustomListView* list = Form()->lvFileList;
  list->Invalidate();
  testsupport::ServeApplication(50);
  for (int row = 0; row < Form()->JobCount(); ++row) {
    const auto& c = cases[row];
    SCOPED_TRACE(c.file);
    const TConvertJob& job = *Form()->Job(row);
    EXPECT_EQ(AnsiString(c.facts), Form()->JobRowTexts(job)[1]);
    EXPECT_EQ(c.image, TMainForm::JobRowImage(job));
    // The row shows that picture, not the other, at the start of the row (looked for a few
    // pixels around where the row's rectangle puts it).
    const TRect rect = list->ItemRect(row);
    const int left = rect.Left + 2;
    const int top = rect.Top + (rect.Height() - Form()->ImageList->Height()) / 2 + 1;
    int fewest[2] = {0, 0};
    for (int image = 0; image < 2; ++image) {
      TBitmap expected;
      expected.SetPixelFormat(pf24bit);
      expected.SetSize(Form()->ImageList->Width(), Form()->ImageList->Height());
      expected.Canvas()->Brush()->SetColor(list->Color());
      expected.Canvas()->FillRect(TRect{0, 0, expected.Width(), expected.Height()});
      Form()->ImageList->Draw(expected.Canvas(), 0, 0, image);
      fewest[image] = expected.Width() * expected.Height();
      for (int dy = -3; dy <= 3; ++dy) {
        for (int dx = -3; dx <= 3; ++dx) {
          int differing = 0;
          for (int y = 0; y < expected.Height(); ++y) {
            for (int x = 0; x < expected.Width(); ++x) {
              differing += static_cast<COLORREF>(ColorToRGB(expected.Canvas()->Pixels(x, y))) !=
                           testsupport::ControlPixel(list, left + dx + x, top + dy + y);
            }
          }
          fewest[image] = std::min(fewest[image], differing);
        }
      }
    }
    EXPECT_EQ(0, fewest[c.image]);
    EXPECT_GT(fewest[1 - c.image], 0);
  }
}

// Every state's text is written inside its column, less a cell's inset on either side: whole
// at the width the list fits the column to, with an ellipsis in a column made narrower.
TEST_F(JobList, AStateTextFitsItsColumnOrEndsWithAnEllipsisAtItsWidth) {
  constexpr int kStatusColumn = 4;
  const std::uint8_t states[] = {jsQueued, jsCompleted, jsFailed, jsPreviewing};
  for (std::uint8_t state : states) AddJob("state", 1)->State = state;
  TCustomListView* list = Form()->lvFileList;
  TListColumn* status = list->Columns()->Items(kStatusColumn);
  const int fitted = status->Width();
  for (const int width : {fitted, 40}) {
    SCOPED_TRACE("a column " + std::to_string(width) + " wide");
    status->SetWidth(width);
    std::vector<testsupport::TTextDraw> written;
    {
      testsupport::TTextDrawWatch watch;
      list->Invalidate();
      list->Update();
      written = watch.Take();
    }
    // Where the rows start in the drawing's coordinates: the source's text stands after
    // the picture and a cell's inset.
    const auto source = std::find_if(written.begin(), written.end(), [](const testsupport::TTextDraw& draw) {
      return testsupport::Narrow(draw.text).find("state.mpg") != std::string::npos;
    });
    ASSERT_NE(written.end(), source);
    int left = source->cell.left - Form()->ImageList->Width() - kCellInset;
    for (int i = 0; i < kStatusColumn; ++i) left += list->Columns()->Items(i)->Width();
    int seen = 0;
    for (const testsupport::TTextDraw& draw : written) {
      const std::string shown = testsupport::Narrow(draw.text);
      if (shown != "Queue" && shown != "Completed" && shown != "Failed" && shown != "Previewing") continue;
      ++seen;
      SCOPED_TRACE(shown);
      EXPECT_GE(draw.cell.left, left + kCellInset);
      EXPECT_LE(draw.cell.right, left + width - kCellInset);
      EXPECT_TRUE(draw.FitsCell() || draw.shortened);
      const int textWidth = TextWidthIn(list->Font(), shown.c_str());
      EXPECT_EQ(textWidth > draw.cell.right - draw.cell.left, draw.shortened);
      if (width == fitted) EXPECT_FALSE(draw.shortened) << "at the fitted width";
    }
    EXPECT_EQ(4, seen);
  }
}

// The progress cell: a framed bar of how far the job has come, and right of it, in the canvas's
// font and colour, the percentage; the bar and its fill never reach under the text.
TEST_F(JobList, TheProgressCellShowsTheBarAndThePercentageBesideIt) {
  const TRect cell{10, 20, 150, 46};
  for (const double progress : {0.0, 0.375, 1.0}) {
    SCOPED_TRACE(progress);
    TBitmap target;
    target.SetPixelFormat(pf24bit);
    target.SetSize(170, 70);
    TCanvas* canvas = target.Canvas();
    canvas->Brush()->SetColor(clRed);
    canvas->FillRect(TRect{0, 0, 170, 70});
    canvas->Font()->Assign(Form()->lvFileList->Font());
    canvas->Font()->SetColor(clBlack);
    std::vector<testsupport::TTextDraw> written;
    {
      testsupport::TTextDrawWatch watch;
      Form()->DrawProgressCell(canvas, cell, progress);
      written = watch.Take();
    }
    char percentage[32];
    std::snprintf(percentage, sizeof percentage, "%.2f%%", progress * 100.0);
    ASSERT_EQ(1u, written.size());
    EXPECT_EQ(percentage, testsupport::Narrow(written[0].text));
    const RECT text = written[0].box;
    EXPECT_TRUE(written[0].FitsCell());
    EXPECT_LE(text.right, cell.Right + 1);
    const auto at = [&](int x, int y) { return static_cast<COLORREF>(ColorToRGB(canvas->Pixels(x, y))); };
    const COLORREF frame = ColorToRGB(clHighlight), green = RGB(0, 128, 0), white = RGB(255, 255, 255),
                   red = RGB(255, 0, 0);
    // The bar's frame, from the cell's left to the percentage's room.
    const int middle = (cell.Top + cell.Bottom) / 2;
    EXPECT_EQ(frame, at(cell.Left, middle));
    int barRight = cell.Left;
    while (barRight < cell.Right && at(barRight + 1, cell.Top) == frame) ++barRight;
    EXPECT_GE(barRight - cell.Left + 1, 40) << "the bar's least width";
    EXPECT_LT(barRight, text.left) << "the bar ends before the percentage";
    // The fill: trunc(inner width x progress) columns from the bar's inner left, white after.
    const int inner = barRight - cell.Left - 1;
    const int filled = static_cast<int>(std::trunc(inner * progress));
    for (int x = cell.Left + 1; x < barRight; ++x) {
      EXPECT_EQ(x <= cell.Left + filled ? green : white, at(x, middle)) << x;
    }
    // No green under or beside the text; the text is written there.
    int inked = 0;
    for (int y = cell.Top; y < cell.Bottom; ++y) {
      for (int x = barRight + 1; x < cell.Right; ++x) {
        EXPECT_NE(green, at(x, y)) << x << "," << y;
        inked += at(x, y) != red;
      }
    }
    EXPECT_GT(inked, 0);
  }
}

// Choosing rows changes no column: the list is not held for it (letting a held list go
// lays it out and paints it whole, a wait in every click on a row); a job added, which
// fits the columns anew, is.
TEST_F(JobList, ChoosingRowsLeavesTheListsColumnsAndLayoutAlone) {
  for (const char* name : {"0", "1", "2"}) AddJob(name);
  const auto widths = [this] {
    std::vector<int> all;
    for (int i = 0; i < Form()->lvFileList->Columns()->Count(); ++i) all.push_back(Form()->lvFileList->Columns()->Items(i)->Width());
    return all;
  };
  const std::vector<int> before = widths();
  int holds = 0;  // the list's redrawing turned off
  const testsupport::TMessageWatch watch(Form()->lvFileList, [&holds](const TMessage& message) {
    holds += message.Msg == WM_SETREDRAW && message.WParam == FALSE;
  });
  for (const std::initializer_list<int>& rows : {std::initializer_list<int>{0}, {1}, {0, 2}, {}, {2}}) Select(rows);
  EXPECT_EQ(0, holds);
  EXPECT_EQ(before, widths());
  AddJob("3");
  EXPECT_GT(holds, 0) << "a job added fits the columns with the list held";
}

// Choosing rows switches the skin buttons that act on a choice. Only they are drawn again,
// as a painting of the whole window draws them: the window's face is not painted whole at
// each choice (twice for a click on a row, as the list reports the choice leaving and
// coming back).
TEST_F(JobList, ChoosingRowsDrawsOnlyTheSwitchedSkinButtonsAsTheWholeWindowDrawsThem) {
  for (const char* name : {"0", "1", "2"}) AddJob(name);
  Select({});
  const HWND window = Form()->Handle();
  // What adding the jobs left to paint is painted before the choices are watched.
  ASSERT_TRUE(ServeUntil([window] { return !GetUpdateRect(window, nullptr, FALSE); }));
  int wholeErasings = 0;  // the window's face painted whole: its client area erased at once
  const testsupport::TMessageWatch watch(Form(), [&wholeErasings, window](const TMessage& message) {
    if (message.Msg != WM_ERASEBKGND) return;
    RECT client{}, clip{};
    GetClientRect(window, &client);
    wholeErasings += GetClipBox(reinterpret_cast<HDC>(message.WParam), &clip) != ERROR && EqualRect(&client, &clip);
  });
  const char* switched[] = {"Up", "Down", "Preview", "Jump", "DeleteFiles"};
  const struct {
    std::initializer_list<int> rows;
    bool single;
    bool any;
  } cases[] = {{{1}, true, true}, {{0, 2}, false, true}, {{}, false, false}, {{2}, true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rows.size());
    wholeErasings = 0;
    Select(c.rows);
    EXPECT_EQ(0, wholeErasings) << "the window's face painted whole";
    EXPECT_EQ(c.single, ObjectEnabled("Up"));
    EXPECT_EQ(c.any, ObjectEnabled("DeleteFiles"));
    std::vector<std::unique_ptr<TBitmap>> drawn;
    for (const char* name : switched) drawn.push_back(testsupport::CaptureWindow(window, ObjectRect(name)));
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    for (size_t i = 0; i < std::size(switched); ++i) {
      std::unique_ptr<TBitmap> whole = testsupport::CaptureWindow(window, ObjectRect(switched[i]));
      EXPECT_EQ(0, testsupport::DifferingPixels(*drawn[i], *whole)) << switched[i];
    }
  }
}

TEST_F(JobList, RemovingSelectsTheRowAfterTheRemovedOnesOrTheNewLastRow) {
  const struct {
    std::vector<int> removed;
    std::vector<std::string> left;
    int selected;
  } cases[] = {{{3, 4}, {"0", "1", "2"}, 2}, {{1, 2}, {"0", "3", "4"}, 2}, {{0, 1, 2, 3, 4}, {}, -1}};
  for (const auto& c : cases) {
    Form()->ClearJobs();
    for (const char* name : {"0", "1", "2", "3", "4"}) AddJob(name);
    Form()->lvFileList->ClearSelection();
    for (int row : c.removed) Form()->lvFileList->SetSelected(row, true);
    Form()->actDelete->Execute();
    std::vector<std::string> left;
    for (const std::string& source : Sources()) left.push_back(source.substr(9, 1));
    EXPECT_EQ(c.left, left);
    EXPECT_EQ(c.selected < 0 ? 0 : 1, Form()->lvFileList->SelCount());
    if (c.selected >= 0) {
      EXPECT_TRUE(Form()->lvFileList->IsSelected(c.selected));
    }
  }
}

// A click on the list's empty space clears the choice (the list's focus stays on the row
// it was on, where the system's list then moves only its focus, or nothing); then the keys
// that move the choice take a row, as a list view's do: Down and Home the first, Up and
// End the last, chosen alone and focused.
TEST_F(JobList, WithNoRowChosenDownAndHomeChooseTheFirstRowAndUpAndEndTheLast) {
  for (const char* name : {"0", "1", "2"}) AddJob(name);
  TspSkinListView* list = Form()->lvFileList;
  RECT lastRow{LVIR_BOUNDS};
  SendMessageA(list->Handle(), LVM_GETITEMRECT, 2, reinterpret_cast<LPARAM>(&lastRow));
  const struct {
    int focused;  // chosen before the click
    WORD key;
    int row;
  } cases[] = {{1, VK_DOWN, 0}, {0, VK_HOME, 0}, {1, VK_UP, 2}, {2, VK_END, 2}};
  int x = 20;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    Form()->ChooseJob(c.focused);
    // Each click elsewhere: two at one place would be a double click, which opens the
    // chosen job's settings.
    testsupport::Click(list, x += 30, lastRow.bottom + 10);
    ASSERT_TRUE(ServeUntil([list] { return list->SelCount() == 0; })) << "the click left a row chosen";
    testsupport::PressKey(c.key);
    ServeUntil([list] { return list->SelCount() > 0; });
    EXPECT_EQ(1, list->SelCount());
    EXPECT_TRUE(list->IsSelected(c.row));
    EXPECT_EQ(c.row, list->ItemFocused());
  }
}

TEST_F(JobList, MovingSwapsWithTheNeighbourButNotPastTheEnds) {
  const struct {
    int row;
    TAction* TMainForm::*action;
    std::vector<std::string> order;
    int selected;
  } cases[] = {{0, &TMainForm::actUp, {"0", "1", "2"}, 0},
               {2, &TMainForm::actDown, {"0", "1", "2"}, 2},
               {2, &TMainForm::actUp, {"0", "2", "1"}, 1},
               {0, &TMainForm::actDown, {"1", "0", "2"}, 1}};
  for (const auto& c : cases) {
    Form()->ClearJobs();
    for (const char* name : {"0", "1", "2"}) AddJob(name);
    Form()->lvFileList->ClearSelection();
    Form()->lvFileList->SetSelected(c.row, true);
    (Form()->*c.action)->Execute();
    std::vector<std::string> order;
    for (const std::string& source : Sources()) order.push_back(source.substr(9, 1));
    EXPECT_EQ(c.order, order) << c.row;
    EXPECT_EQ(1, Form()->lvFileList->SelCount());
    EXPECT_TRUE(Form()->lvFileList->IsSelected(c.selected)) << c.row;
  }
}

TEST_F(JobList, ClearingAsksFirstAndOnlyYesClears) {
  for (const int answer : {IDNO, IDYES}) {
    AddJob("a");
    testsupport::TRecordedActions recorded({answer});
    Form()->actClearTasks->Execute();
    ASSERT_EQ(1u, recorded.Lines().size());
    EXPECT_EQ((std::vector<std::string>{"box", "All tasks will clear, Are you sure?", "Clear Tasks", "68",
                                        std::to_string(answer)}),
              recorded.Lines()[0]);
    EXPECT_EQ(answer == IDYES ? 0 : 1, Form()->JobCount());
    EXPECT_EQ(answer == IDYES ? 0 : 1, Form()->lvFileList->Items()->Count());
  }
}

// Where the program asks the system for a message box it shows its own, in the skins,
// with the box's caption, text and buttons, and answers with the button pressed as the
// system's box does.
TEST_F(JobList, TheProgramsMessageBoxesAreSkinnedAndAnswerAsTheSystemsDo) {
  const struct {
    unsigned flags;
    std::vector<std::string> buttons;
    const char* pressed;
    int answer;
  } cases[] = {{MB_OK | MB_ICONINFORMATION, {"OK"}, "OK", IDOK},
               {MB_YESNO | MB_ICONINFORMATION, {"Yes", "No"}, "No", IDNO},
               {MB_YESNO | MB_ICONQUESTION, {"Yes", "No"}, "Yes", IDYES},
               {MB_OKCANCEL | MB_ICONSTOP, {"OK", "Cancel"}, "Cancel", IDCANCEL},
               {MB_YESNOCANCEL, {"Yes", "No", "Cancel"}, "Cancel", IDCANCEL},
               {MB_RETRYCANCEL | MB_ICONEXCLAMATION, {"Cancel", "Retry"}, "Retry", IDRETRY}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.flags);
    std::string caption, text;
    std::vector<std::string> buttons;
    int answer = 0;
    {
      Sequence answers({Sequence::Step<TspMessageForm>([&](TspMessageForm* box) {
        caption = box->Caption().c_str();
        text = box->MessageLabel->Caption().c_str();
        for (int i = 0; i < box->ComponentCount(); ++i) {
          if (auto* button = dynamic_cast<TspSkinButton*>(box->Components(i))) buttons.push_back(button->Name().c_str());
        }
        dynamic_cast<TspSkinButton*>(box->FindComponent(c.pressed))->ButtonClick();
        return true;
      })});
      answer = ShowMessageBox("Go on?", "Converter", c.flags);
    }
    EXPECT_EQ("Converter", caption);
    EXPECT_EQ("Go on?", text);
    EXPECT_EQ(c.buttons, buttons);
    EXPECT_EQ(c.answer, answer);
  }
}

// Each job moves into the folder the box gives keeping its file name: the one made from its
// source, or one the person typed in the advanced settings.
TEST_F(JobList, AFolderWithoutBackslashTypedOrSetTakesTheOutputsInsideKeepingTheirNames) {
  TConvertJob* first = AddJob("first", 1);
  TConvertJob* second = AddJob("second", 3);
  second->GivenPath = CaseFolder("named") + "final cut.mp4";
  for (const bool typing : {true, false}) {
    SCOPED_TRACE(typing ? "typed" : "set by the program");
    const AnsiString folder = CaseFolder(typing ? "typed" : "set") + "out";
    if (typing) {
      Form()->edtOutputFolder->SetFocus();
      Form()->edtOutputFolder->SelectAll();
      testsupport::TypeText(folder.c_str());
    } else {
      Form()->edtOutputFolder->SetText(folder);
    }
    EXPECT_TRUE(ServeUntil([&] { return Form()->edtOutputFolder->Text() == folder; }));
    EXPECT_EQ(folder + "\\", CurrentOutputFolder);
    EXPECT_EQ(folder + "\\first.avi", first->GivenPath);
    EXPECT_EQ(folder + "\\final cut.mp4", second->GivenPath);
  }
}

TEST_F(JobList, BrowseCreatesTheChosenFolderAndMovesEveryOutputIntoIt) {
  TConvertJob* job = AddJob("a", 1);
  // The edit shows another folder first, so that the browser's choice changes its text.
  Form()->edtOutputFolder->SetText(CaseFolder("browse"));
  job->GivenPath = "C:\\elsewhere\\renamed (2).avi";
  const AnsiString chosen = CaseFolder("browse") + "made\\deeper";
  RemoveDirectoryA(chosen.c_str());
  std::string title;
  SetFolderDialogHandler([&](BROWSEINFOA& request, AnsiString& folder) {
    title = request.lpszTitle != nullptr ? request.lpszTitle : "";
    folder = chosen;
    return true;
  });
  Form()->actBrowse->Execute();
  EXPECT_EQ("Select Directory", title);
  EXPECT_TRUE(DirectoryExists(chosen));
  EXPECT_EQ(chosen + "\\", Form()->edtOutputFolder->Text());
  EXPECT_EQ(chosen + "\\", CurrentOutputFolder);
  EXPECT_EQ(chosen + "\\renamed (2).avi", job->GivenPath);
  // A cancelled browser changes nothing.
  SetFolderDialogHandler([](BROWSEINFOA&, AnsiString&) { return false; });
  Form()->actBrowse->Execute();
  EXPECT_EQ(chosen + "\\renamed (2).avi", job->GivenPath);
}

TEST_F(JobList, SettingsOfNothingSelectedAskForASelectionAndOfSeveralTakeTheDialogsOutput) {
  TConvertJob* a = AddJob("a", 1);
  TConvertJob* b = AddJob("b", 1);
  a->State = jsCompleted;
  b->DisableAudio = true;
  {
    testsupport::TRecordedActions recorded;
    Form()->actSetting->Execute();
    ASSERT_EQ(1u, recorded.Lines().size());
    EXPECT_EQ((std::vector<std::string>{"box", "Please select some tasks!", EnvLoader.ApplicationName.c_str(), "64", "1"}),
              recorded.Lines()[0]);
  }
  Select({0, 1});
  {
    TModalSequence answers({ChooseMP4AndOk()});
    Form()->actSetting->Execute();
  }
  for (TConvertJob* job : {a, b}) {
    EXPECT_EQ(jsQueued, job->State.load());
    ASSERT_NE(nullptr, job->GetProfile());
    EXPECT_EQ(kMP4Category, job->GetProfile()->FormatCode());
    EXPECT_EQ(".mp4", std::string(ExtractFileExt(job->GivenPath).c_str()));
  }
  EXPECT_EQ(AnsiString("C:\\out\\a.mp4"), a->GivenPath);
}

// A column widened by dragging its header's divider: the rows are drawn at the widths the
// header shows (each state in its section, not printed over its neighbours), also after the
// list is emptied and filled again.
TEST_F(JobList, RowsAreDrawnUnderTheHeaderAfterAColumnIsWidenedByItsDivider) {
  TCustomListView* list = Form()->lvFileList;
  constexpr int kStatus = 4;
  const auto sectionOf = [list](int index) {
    RECT section{};
    SendMessageA(list->HeaderHandle(), HDM_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&section));
    return section;
  };
  // Every state drawn lies in the status section as the header shows it.
  const auto expectStatesUnderTheirHeader = [&](const char* when) {
    SCOPED_TRACE(when);
    const RECT section = sectionOf(kStatus);
    std::vector<testsupport::TTextDraw> written;
    {
      testsupport::TTextDrawWatch watch;
      list->Invalidate();
      list->Update();
      written = watch.Take();
    }
    int seen = 0;
    for (const testsupport::TTextDraw& draw : written) {
      if (testsupport::Narrow(draw.text) != "Queue") continue;
      ++seen;
      EXPECT_GE(draw.cell.left, section.left) << draw.cell.left << " in " << section.left << ".." << section.right;
      EXPECT_LE(draw.cell.right, section.right) << draw.cell.right << " in " << section.left << ".." << section.right;
    }
    EXPECT_GT(seen, 0);
  };
  AddJob("a");
  AddJob("b");
  expectStatesUnderTheirHeader("as fitted");
  // The pointer drags the divider after the source column 120 pixels to the right.
  HWND header = list->HeaderHandle();
  const RECT source = sectionOf(0);
  const int y = (source.top + source.bottom) / 2;
  const int x = source.right - 1;
  SendMessageA(header, WM_MOUSEMOVE, 0, MAKELPARAM(x, y));
  SendMessageA(header, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
  SendMessageA(header, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x + 60, y));
  SendMessageA(header, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x + 120, y));
  SendMessageA(header, WM_LBUTTONUP, 0, MAKELPARAM(x + 120, y));
  ASSERT_EQ(source.right - source.left + 120, sectionOf(0).right - sectionOf(0).left) << "the divider was dragged";
  EXPECT_EQ(sectionOf(0).right - sectionOf(0).left, list->Columns()->Items(0)->Width());
  expectStatesUnderTheirHeader("after the drag");
  Form()->ClearJobs();
  Form()->UpdateControls();
  AddJob("c");
  expectStatesUnderTheirHeader("emptied and filled again");
  for (int i = 0; i < list->Columns()->Count(); ++i) {
    EXPECT_EQ(sectionOf(i).right - sectionOf(i).left, list->Columns()->Items(i)->Width()) << i;
  }
}

// The pointer resting on a row gives the list the row's source whole as its hint (the cell
// may show it cut), with a failed job's reason; the message line reads the reason alone.
TEST_F(JobList, ARowsHintHoldsItsWholeSourceAndItsReason) {
  const std::string longName = "C:\\media\\" + std::string(180, 'L');
  AddJob(std::string(180, 'L').c_str());
  TConvertJob* failed = AddJob("failed");
  failed->State = jsFailed;
  failed->Report = "The disk is full";
  Form()->UpdateControls();
  TCustomListView* list = Form()->lvFileList;
  const struct {
    int row;
    std::string hint;
  } rows[] = {
      {0, longName + ".mpg|"},
      {1, "C:\\media\\failed.mpg: Failed: The disk is full|Failed: The disk is full"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.row);
    const TRect item = list->ItemRect(r.row);
    Form()->ShowRowHint(item.Left + 20, (item.Top + item.Bottom) / 2);
    EXPECT_EQ(r.hint, list->Hint().c_str());
  }
}

// A path too long for its cell is shortened in its folder between characters: under UTF-8
// a character of three bytes is never cut after its first or second; under 936 a folder of
// two-byte characters only (each byte in the lead range) is never cut between a lead and
// its trail.
TEST_F(JobList, APathIsNeverShortenedInsideACharacter) {
  const struct {
    unsigned codePage;
    std::string character;
  } cases[] = {
      {65001, "\xE6\x97\xA5"},  // U+65E5
      {936, "\xB1\xED"},       // U+8868
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.codePage);
    const testsupport::TAnsiCodePageScope codePage(c.codePage);
    std::string folder = "C:\\";
    for (int i = 0; i < 30; ++i) folder += c.character;
    const AnsiString path = (folder + "\\clip.avi").c_str();
    const std::vector<size_t> starts = TAnsiCodePage::Current().CharStarts(path.view());
    TBitmap surface;
    surface.SetSize(1, 1);
    int shortened = 0;
    for (int width = 20; width < surface.Canvas()->TextWidth(path); ++width) {
      const std::string shown = ShortenedPath(surface.Canvas(), path, width).c_str();
      const size_t ellipsis = shown.find("...");
      if (ellipsis == std::string::npos || ellipsis == 0) continue;
      ++shortened;
      EXPECT_NE(starts.end(), std::find(starts.begin(), starts.end(), ellipsis)) << "cut after byte " << ellipsis;
      EXPECT_EQ(path.view().substr(0, ellipsis), std::string_view(shown).substr(0, ellipsis));
    }
    EXPECT_GT(shortened, 0) << "no width shortened the folder";
  }
}

// The analysis on its own: Cancel during the second of five files (asked from inside that
// file's probe, through the stream choice), and the auto-close box.
class AnalysisDialog : public JobList {
 protected:
  void TearDown() override {
    SetStreamChooser(&ChooseStreamsInDialog);
    JobList::TearDown();
  }
};

TEST_F(AnalysisDialog, AutoCloseClosesAReadableAnalysisAndTheBoxIsRememberedWhenItCloses) {
  for (const bool autoClose : {true, false}) {
    SCOPED_TRACE(autoClose);
    WriteSetting(lastsettings::AutoCloseAnalysisForm, autoClose ? 1 : 0);
    Jobs jobs;
    jobs.push_back(std::make_unique<TConvertJob>(Media("bars_mpeg4_mp3.avi")));
    std::unique_ptr<Analysis> dialog(NewForm<Analysis>(Form(), jobs));
    EXPECT_EQ(autoClose, dialog->chkAutoClose->Checked());
    bool stayedOpen = false;
    {
      TModalSequence answers({Sequence::Step<Analysis>(
          [&](Analysis* shown) {
            if (!shown->Finished()) return false;
            stayedOpen = true;
            // Ticked now: remembered when the dialog closes.
            shown->chkAutoClose->SetChecked(true);
            shown->btnCancel->ButtonClick();
            return true;
          },
          true)});
      dialog->ShowModal();
    }
    EXPECT_EQ(!autoClose, stayedOpen);
    EXPECT_TRUE(jobs.front()->Probed);
    EXPECT_EQ(1, ReadSetting(lastsettings::AutoCloseAnalysisForm));
  }
}

// Each source the analysis refuses is listed with what is wrong with it, then its name; a
// missing one among the files that do not exist. Only a format no decoder reads offers the
// codec download: an empty, cut, text or device-named source needs no codec.
TEST_F(AnalysisDialog, EachRefusedSourceIsToldByWhatIsWrongWithIt) {
  const AnsiString folder = CaseFolder("faults");
  size_t zeroedAt = 0;
  const std::string cut = CutMp4();
  const struct {
    AnsiString source;
    std::string listed;  // before ": " and the name
    bool missing;
    bool link;
  } cases[] = {
      {FileOfBytes(folder, "empty.mp4", ""), "Empty (0 bytes)", false, false},
      {FileOfBytes(folder, "half.mp4", cut), "Cut short (its container tells of 100020 bytes, the file holds 92 bytes)",
       false, false},
      {TextFile(folder, "notes.avi"), "Not a media file (text)", false, false},
      {folder + "nul.mp4", "Named as the device NUL, not a file", false, false},
      {folder + "COM1.mp3", "Named as the device COM1, not a file", false, false},
      {UnknownFormatFile(folder, "strange.avi"), "A format no decoder here reads", false, true},
      {folder + "gone.avi", "", true, false},
      // Pictures are no video, whatever their names say.
      {CopyOfMedia(folder, "still.png", "picture.avi"), "Not a media file (a PNG picture)", false, false},
      {CopyOfMedia(folder, "still.jpg", "photo.jpg"), "Not a media file (a JPEG picture)", false, false},
      {FileOfBytes(folder, "picture.webp", std::string("RIFF\x24\0\0\0WEBPVP8 \x18\0\0\0", 20) + std::string(24, '\x10')),
       "Not a media file (a WebP picture)", false, false},
      // A damaged container is told as damaged, zeros as no media, subtitles as subtitles.
      {ZeroedIndexClip(folder, "zeroed-index.mp4", &zeroedAt),
       "Damaged (its MP4 boxes break off at byte " + std::to_string(zeroedAt) + ")", false, false},
      {FileOfBytes(folder, "zeros.mp4", std::string(8 << 20, '\0')), "Not a media file (nothing but zero bytes)",
       false, false},
      {FileOfBytes(folder, "subtitles.avi", Utf16("1\r\n00:00:01,000 --> 00:00:02,000\r\nHello\r\n")),
       "Not a media file (subtitles)", false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source.c_str());
    Jobs jobs;
    jobs.push_back(std::make_unique<TConvertJob>(c.source));
    std::unique_ptr<Analysis> dialog(NewForm<Analysis>(Form(), jobs));
    std::vector<std::string> notSupported, notThere;
    bool link = false;
    {
      TModalSequence answers({Sequence::Step<Analysis>([&](Analysis* shown) {
        if (!shown->Finished()) return false;
        notSupported = ItemTexts(shown->lbNotSupported);
        notThere = ItemTexts(shown->lbMissing);
        link = shown->lblDownloadCodecInfo->Visible();
        shown->btnCancel->ButtonClick();
        return true;
      })});
      dialog->ShowModal();
    }
    EXPECT_TRUE(jobs.empty());
    if (c.missing) {
      EXPECT_EQ(std::vector<std::string>{}, notSupported);
      EXPECT_EQ(std::vector<std::string>{c.source.c_str()}, notThere);
    } else {
      EXPECT_EQ(std::vector<std::string>{c.listed + ": " + c.source.c_str()}, notSupported);
      EXPECT_EQ(std::vector<std::string>{}, notThere);
    }
    EXPECT_EQ(c.link, link);
    EXPECT_EQ(c.link, dialog->LeftOutForNoDecoder());
  }
}

// Files valid enough to convert are taken, not told as cut short: stray bytes after an
// MP4's last box, an AVI whose RIFF size was never filled in (all ones).
TEST_F(AnalysisDialog, StrayBytesAfterTheLastBoxAndAnUnfilledRiffSizeAreTaken) {
  WriteSetting(lastsettings::AutoCloseAnalysisForm, 0);
  const AnsiString folder = CaseFolder("valid-enough");
  std::string unfilled = BytesOf(Media("bars_mpeg4_mp3.avi"));
  unfilled.replace(4, 4, "\xFF\xFF\xFF\xFF");
  const AnsiString sources[] = {
      FileOfBytes(folder, "stray.mp4", BytesOf(Media("bars_h264_aac.mp4")) + "\r\n\0"),
      FileOfBytes(folder, "unfilled.avi", unfilled),
  };
  for (const AnsiString& source : sources) {
    SCOPED_TRACE(source.c_str());
    Jobs jobs;
    jobs.push_back(std::make_unique<TConvertJob>(source));
    std::unique_ptr<Analysis> dialog(NewForm<Analysis>(Form(), jobs));
    std::vector<std::string> supported, notSupported;
    {
      TModalSequence answers({Sequence::Step<Analysis>([&](Analysis* shown) {
        if (!shown->Finished()) return false;
        supported = ItemTexts(shown->lbSupported);
        notSupported = ItemTexts(shown->lbNotSupported);
        shown->btnCancel->ButtonClick();
        return true;
      })});
      dialog->ShowModal();
    }
    EXPECT_EQ(std::vector<std::string>{source.c_str()}, supported);
    EXPECT_EQ(std::vector<std::string>{}, notSupported);
    ASSERT_EQ(1u, jobs.size());
    // Taken with its streams (the unfilled RIFF size leaves its length untold: a decoder
    // reads it to its end).
    EXPECT_TRUE(jobs.front()->Reader.HasVideo());
    EXPECT_TRUE(jobs.front()->Reader.HasAudio());
  }
}

// A source named as a device is refused by name before the analysis, whichever way it
// comes: the notice names the device (the system would open it, which may never answer).
TEST_F(JobList, ASourceNamedAsADeviceIsRefusedWithTheDevicesName) {
  const AnsiString folder = CaseFolder("device");
  std::string told;
  {
    TModalSequence answers({ReadNotice(told), AnalysisClosingItself(), ChooseMP4AndOk()});
    DropOnList({folder + "nul.mp4", CopyOfClip(folder, "clip.avi")});
  }
  EXPECT_NE(std::string::npos, told.find((folder + "nul.mp4").c_str())) << told;
  EXPECT_NE(std::string::npos, told.find("the device NUL")) << told;
  EXPECT_EQ((std::vector<std::string>{(folder + "clip.avi").c_str()}), Sources());
}

// All Profiles checks its source as adding files does: a typed name that names no file, or
// a file no decoder reads, queues nothing and the notice says why; a readable one is
// queued once for every profile.
TEST_F(JobList, AllProfilesQueuesNothingForASourceItCannotReadAndSaysWhy) {
  const AnsiString folder = CaseFolder("all-profiles");
  const struct {
    AnsiString source;
    const char* why;  // empty: queued
  } cases[] = {
      {folder + "typed.avi", "does not exist"},
      {TextFile(folder, "notes.avi"), "not a media file (text)"},
      {folder + "con.avi", "its path has the file name \"con.avi\", which the system keeps for the device CON"},
      {CopyOfClip(folder, "clip.avi"), ""},
  };
  TProfileManager* manager = ResourceForm->ProfileManager();
  ASSERT_GT(manager->GetCount(), 1);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source.c_str());
    Form()->ClearJobs();
    SetFileDialogHandler([&](OPENFILENAMEW& request, bool) {
      Answer(request, Wide(c.source) + L'\0' + L'\0');
      return true;
    });
    std::string told;
    {
      TModalSequence answers({TModalSequence::Step<TspMessageForm>(
          [&](TspMessageForm* box) {
            told = box->MessageLabel->Caption().c_str();
            box->SetModalResult(mrOk);
            return true;
          },
          true)});
      Form()->actAllProfile->Execute();
    }
    if (*c.why == '\0') {
      EXPECT_EQ("", told);
      EXPECT_EQ(manager->GetCount(), Form()->JobCount());
      continue;
    }
    EXPECT_EQ(0, Form()->JobCount());
    EXPECT_EQ(0u, told.find("The file " + std::string(c.source.c_str()) + " cannot be added: " + c.why)) << told;
  }
}

// The stream choice of every probe: the second one presses Cancel in the analysis on screen.
int g_streamQuestions = 0;
bool CancelAtTheSecondProbe(const TVideoInfoReader&, int&, int&) {
  if (++g_streamQuestions != 2) return false;
  for (int i = 0; i < Screen->FormCount(); ++i) {
    if (auto* analysis = dynamic_cast<Analysis*>(Screen->Forms(i))) analysis->btnCancel->ButtonClick();
  }
  return false;
}

TEST_F(AnalysisDialog, CancelDuringTheSecondOfFiveLeavesTheRestUnprobed) {
  WriteSetting(lastsettings::MultiStreamsMethod, 1);
  SetStreamChooser(&CancelAtTheSecondProbe);
  const AnsiString folder = CaseFolder("cancel");
  std::vector<AnsiString> files;
  for (const char* name : {"f1.mkv", "f2.mkv", "f3.mkv", "f4.mkv", "f5.mkv"}) {
    files.push_back(folder + name);
    ASSERT_TRUE(CopyFileA(Media("two_streams.mkv").c_str(), files.back().c_str(), FALSE));
  }
  for (const bool autoClose : {true, false}) {
    SCOPED_TRACE(autoClose);
    Form()->ClearJobs();
    WriteSetting(lastsettings::AutoCloseAnalysisForm, autoClose ? 1 : 0);
    g_streamQuestions = 0;
    TAnalysisShown shown;
    {
      // Auto-close off: the analysis waits with "Close" after the cancelled run.
      TModalSequence answers(
          {autoClose ? AnalysisClosingItself() : CloseFinishedAnalysis(&shown), ChooseMP4AndOk()});
      DropOnList(files);
    }
    EXPECT_EQ(autoClose ? "" : "Close", shown.button);
    EXPECT_EQ(2, g_streamQuestions);
    ASSERT_EQ(5, Form()->JobCount());
    const std::vector<std::string> sizes = Column(1);
    EXPECT_EQ((std::vector<std::string>{"-", "-", "-"}), std::vector<std::string>(sizes.begin() + 2, sizes.end()));
    for (int i = 0; i < 5; ++i) EXPECT_EQ(i < 2, Form()->Job(i)->Probed) << i;
    EXPECT_NE("-", sizes[1]);
  }
}

// What a finished analysis shows in its three lists and their counts.
struct TAnalysisLists {
  std::vector<std::string> supported, notSupported, notThere;
  std::string counts;  // "supported|not supported|missing"
};
TModalSequence::TStep ReadFinishedAnalysis(TAnalysisLists& lists) {
  return Sequence::Step<Analysis>([&lists](Analysis* dialog) {
    if (!dialog->Finished()) return false;
    lists.supported = ItemTexts(dialog->lbSupported);
    lists.notSupported = ItemTexts(dialog->lbNotSupported);
    lists.notThere = ItemTexts(dialog->lbMissing);
    lists.counts = std::string(dialog->lblSupportedNum->Caption().c_str()) + "|" +
                   dialog->lblNotSupportedNum->Caption().c_str() + "|" + dialog->lblMissingNum->Caption().c_str();
    dialog->btnCancel->ButtonClick();
    return true;
  });
}

// Many sources dropped at once, probed side by side: the analysis lists each kind in the
// order the files came, every refused one with its own reason, and the job list takes the
// readable ones in that order, each probed.
TEST_F(AnalysisDialog, ManySourcesKeepTheirOrderAndEveryRefusedOneItsReason) {
  WriteSetting(lastsettings::AutoCloseAnalysisForm, 0);
  const AnsiString folder = CaseFolder("many");
  std::vector<AnsiString> dropped;
  TAnalysisLists expected;
  for (int i = 0; i < 60; ++i) {
    const std::string n = std::to_string(i);
    if (i % 5 == 3) {
      const bool empty = i % 10 == 3;
      dropped.push_back(empty ? FileOfBytes(folder, ("empty" + n + ".mp4").c_str(), "")
                              : TextFile(folder, ("notes" + n + ".avi").c_str()));
      expected.notSupported.push_back((empty ? "Empty (0 bytes): " : "Not a media file (text): ") +
                                      std::string(dropped.back().c_str()));
    } else if (i % 5 == 4) {
      dropped.push_back(folder + ("gone" + n + ".avi").c_str());
      DeleteFileA(dropped.back().c_str());
      expected.notThere.push_back(dropped.back().c_str());
    } else {
      dropped.push_back(CopyOfClip(folder, ("clip" + n + ".avi").c_str()));
      expected.supported.push_back(dropped.back().c_str());
    }
  }
  expected.counts = "36 files|12 files|12 files";
  TAnalysisLists shown;
  {
    TModalSequence answers({ReadFinishedAnalysis(shown), ChooseMP4AndOk()});
    DropOnList(dropped);
  }
  EXPECT_EQ(expected.supported, shown.supported);
  EXPECT_EQ(expected.notSupported, shown.notSupported);
  EXPECT_EQ(expected.notThere, shown.notThere);
  EXPECT_EQ(expected.counts, shown.counts);
  EXPECT_EQ(expected.supported, Sources());
  for (int i = 0; i < Form()->JobCount(); ++i) EXPECT_TRUE(Form()->Job(i)->Probed) << i;
}

// Cancel pressed while the workers probe: the analysis ends at once with what it has
// listed; those jobs keep their probes, the ones after them are added unprobed, in order.
TEST_F(AnalysisDialog, CancelWhileTheWorkersProbeKeepsWhatWasAnalysed) {
  const AnsiString folder = CaseFolder("cancel-many");
  const AnsiString first = CopyOfClip(folder, "clip0.avi");
  std::vector<AnsiString> dropped{first};
  for (int i = 1; i < 300; ++i) {
    dropped.push_back(folder + ("clip" + std::to_string(i) + ".avi").c_str());
    ASSERT_TRUE(CopyFileA(first.c_str(), dropped.back().c_str(), FALSE));
  }
  int listedAtCancel = -1;
  bool finishedByCancel = false;
  {
    TModalSequence answers({Sequence::Step<Analysis>([&](Analysis* dialog) {
                              if (dialog->Finished()) return true;
                              dialog->btnCancel->ButtonClick();
                              listedAtCancel = dialog->lbSupported->Items()->Count();
                              finishedByCancel = dialog->Finished();
                              return true;
                            }),
                            ChooseMP4AndOk()});
    DropOnList(dropped);
  }
  ASSERT_GE(listedAtCancel, 0) << "the analysis had finished before Cancel";
  EXPECT_TRUE(finishedByCancel);
  EXPECT_LT(listedAtCancel, 300);
  ASSERT_EQ(300, Form()->JobCount());
  std::vector<std::string> sources;
  for (const AnsiString& source : dropped) sources.push_back(source.c_str());
  EXPECT_EQ(sources, Sources());
  for (int i = 0; i < 300; ++i) EXPECT_EQ(i < listedAtCancel, Form()->Job(i)->Probed) << i;
}

// A line longer than its list ends with "..." at the list's edge, its reason whole; the
// count says "1 file"; the percentage stands beside the gauge in the dialog's own text,
// not printed dark on the gauge's dark fill.
TEST_F(AnalysisDialog, ALongLineEndsWithAnEllipsisAndThePercentageStandsBesideTheGauge) {
  WriteSetting(lastsettings::AutoCloseAnalysisForm, 0);
  const AnsiString folder = CaseFolder(("a folder of a rather long name that the list cannot show whole " +
                                        std::string(40, 'n')).c_str());
  const AnsiString source = FileOfBytes(folder, "half.mp4", CutMp4());
  const std::string reason = SourceContentFault(source).Why.c_str() + std::string(": ");
  Jobs jobs;
  jobs.push_back(std::make_unique<TConvertJob>(source));
  std::unique_ptr<Analysis> dialog(NewForm<Analysis>(Form(), jobs));
  std::vector<testsupport::TTextDraw> written;
  std::string count, percent, onGauge;
  {
    TModalSequence answers({Sequence::Step<Analysis>([&](Analysis* shown) {
      if (!shown->Finished()) return false;
      testsupport::TTextDrawWatch watch;
      RedrawWindow(shown->lbNotSupported->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
      written = watch.Take();
      count = shown->lblNotSupportedNum->Caption().c_str();
      if (auto* label = dynamic_cast<TFrLabel*>(shown->FindComponent("lblPercent"))) percent = label->Caption().c_str();
      onGauge = shown->Gauge->ProgressCaption().c_str();
      shown->btnCancel->ButtonClick();
      return true;
    })});
    dialog->ShowModal();
  }
  EXPECT_EQ((std::vector<std::string>{reason + source.c_str()}), ItemTexts(dialog->lbNotSupported));
  const auto line = std::find_if(written.begin(), written.end(), [](const testsupport::TTextDraw& draw) {
    return testsupport::Narrow(draw.text).rfind("Cut short", 0) == 0;
  });
  ASSERT_NE(written.end(), line);
  const std::string drawn = testsupport::Narrow(line->text);
  EXPECT_EQ(0u, drawn.find(reason + std::string(folder.c_str()).substr(0, 3))) << drawn;
  EXPECT_EQ("...", drawn.substr(drawn.size() - 3)) << drawn;
  EXPECT_TRUE(line->Fits()) << drawn;
  EXPECT_EQ("1 file", count);
  EXPECT_EQ("100%", percent);
  EXPECT_EQ("", onGauge);
}

TEST_F(JobList, ReprobingWithEachDecoderMovesTheTickAndAMissingSourceIsReported) {
  const AnsiString source = CopyOfClip(CaseFolder("reprobe"), "clip.avi");
  auto job = std::make_unique<TConvertJob>(source);
  ASSERT_TRUE(job->Probe());
  job->Probed = true;
  TConvertJob& added = *job;
  Form()->AddJob(std::move(job));
  Select({0});
  testsupport::TRecordedActions recorded;
  const struct {
    TAction* TMainForm::*action;
    int kind;
  } steps[] = {{&TMainForm::actDirectShowMode, dkDirectShow}, {&TMainForm::actBuiltInDecoderMode, dkBuiltIn},
               {&TMainForm::actDirectShowMode, dkDirectShow}};
  for (const auto& step : steps) {
    (Form()->*step.action)->Execute();
    EXPECT_EQ(step.kind, added.Reader.GetDecoderKind());
    EXPECT_EQ(step.kind == dkBuiltIn, Form()->actBuiltInDecoderMode->Checked());
    EXPECT_EQ(step.kind == dkDirectShow, Form()->actDirectShowMode->Checked());
  }
  EXPECT_TRUE(recorded.Lines().empty());
  ASSERT_TRUE(DeleteFileA(source.c_str()));
  Form()->actBuiltInDecoderMode->Execute();
  ASSERT_EQ(1u, recorded.Lines().size());
  EXPECT_EQ((std::vector<std::string>{"box", "Set Decoding Mode Faild!", EnvLoader.ApplicationName.c_str(), "64", "1"}),
            recorded.Lines()[0]);
}

TEST_F(JobList, CtrlAltAQueuesTheChosenFileOncePerProfileSharingOneProbe) {
  TProfileManager* manager = ResourceForm->ProfileManager();
  ASSERT_GT(manager->GetCount(), 1);
  int dialogs = 0;
  bool answer = false;
  SetFileDialogHandler([&](OPENFILENAMEW& request, bool) {
    ++dialogs;
    Answer(request, Wide(Media("bars_mpeg4_mp3.avi")) + L'\0');
    return answer;
  });
  EXPECT_EQ(49217, static_cast<int>(Form()->actAllProfile->ShortCut()));
  Form()->SetFocus();
  testsupport::PressKey('A', {ssCtrl, ssAlt});
  testsupport::ServeApplication(50);
  EXPECT_EQ(1, dialogs);
  EXPECT_EQ(0, Form()->JobCount());

  answer = true;
  Form()->SetFocus();
  testsupport::PressKey('A', {ssCtrl, ssAlt});
  testsupport::ServeApplication(50);
  ASSERT_EQ(manager->GetCount(), Form()->JobCount());
  for (int i = 0; i < manager->GetCount(); ++i) {
    const TConvertJob* job = Form()->Job(i);
    EXPECT_EQ(manager->GetProfile(i)->ProfileName, job->GetProfile()->ProfileName) << i;
    EXPECT_EQ(Media("bars_mpeg4_mp3.avi"), job->Reader.GetFileName()) << i;
    EXPECT_TRUE(job->Probed) << i;
    EXPECT_TRUE(job->FixAspectRatio) << i;
    EXPECT_EQ(jsQueued, job->State.load()) << i;
    EXPECT_EQ("320 x 240", Column(1)[static_cast<size_t>(i)]) << i;
    EXPECT_EQ("00:00:03 ", Column(2)[static_cast<size_t>(i)]) << i;
  }
}

TEST_F(JobList, TheHiddenButtonQueuesTheSameRows) {
  SetFileDialogHandler([&](OPENFILENAMEW& request, bool) {
    Answer(request, Wide(Media("bars_mpeg4_mp3.avi")) + L'\0');
    return true;
  });
  Form()->Button1->Click();
  ASSERT_EQ(ResourceForm->ProfileManager()->GetCount(), Form()->JobCount());
  EXPECT_EQ("320 x 240", Column(1).back());
  EXPECT_EQ(Form()->Job(0)->Reader.GetDecoderKind(), Form()->Job(Form()->JobCount() - 1)->Reader.GetDecoderKind());
}

}  // namespace
