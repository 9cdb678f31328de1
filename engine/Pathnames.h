#pragma once
#include "classlib/runtime/AnsiString.h"

// What the system refuses in the names of files and folders, told as the rest of a message
// about the path ("The output file \"X\" " + problem). The scans read the path by
// characters of the ANSI code page: a trail byte "\" or "|" is part of its character.

// Why the program cannot open `path` (characters outside the system's code page, which
// reach it as question marks; longer than the system allows); empty when it can.
AnsiString PathProblem(const AnsiString& path);

// Why the program cannot open `path` as a source file: its file name is a device's (as
// below: the system would open the device, which may never answer), or PathProblem.
AnsiString SourceNameProblem(const AnsiString& path);

// The device the file name of `path` names ("NUL" for "C:\clips\nul.mp4"), whatever its
// extension; empty when it names none.
AnsiString DeviceOfFileName(const AnsiString& path);

// Why a name within `path` holds a character the system takes in no name of a `kind`
// ("file", "folder"): a control character, one of < > " | ? *, or a colon anywhere but
// right after the drive letter at the start (behind the system's prefix of device or long
// paths when there is one); empty when none does.
AnsiString ReservedCharacterProblem(const AnsiString& path, const char* kind);

// Why the folders of `path` cannot be made or named as typed: a drive without a folder
// after it ("Z:name", relative to that drive's current folder), or a name of a device
// (CON, PRN, AUX, NUL, CONIN$, CONOUT$, COM1-COM9 and LPT1-LPT9 with the superscripts
// 1-3 too, in any case, with any extension and blanks before it) or one
// ending in a dot or a blank (which the system drops); "." and ".." may stand for
// folders. Empty when none is. `lastIsFile` leaves the last name to the caller.
AnsiString FolderNamesProblem(const AnsiString& path, bool lastIsFile = false);

// Why `path` cannot be a file's full name: empty, beginning with a blank, folders of it
// named outside the code page (their "?" standing for folders on disk), a reserved
// character (as above), a path the program cannot open (PathProblem), a folder as
// above, ending in a separator, a file name part that is empty, only dots and blanks or
// only an extension (".mp4"), a device's name, or one ending in a dot or a blank; empty
// when it can. Relative and UNC (\\server\share\...) names can.
AnsiString OutputNameProblem(const AnsiString& path);

// Why `path` cannot name an output of the kind whose extension is `extension` (".mp3", as
// its profile or preset writes it): its own extension is another kind's outputs' (".mp4"
// for an MP3 output), told with both kinds. Empty for the kind's own extensions (in any
// letter case; the 3GPP kind has two), for an extension no kind's outputs have, for none,
// and when `extension` is no kind's.
AnsiString OutputKindProblem(const AnsiString& path, const AnsiString& extension);
