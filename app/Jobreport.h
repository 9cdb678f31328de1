#pragma once
#include <vector>

#include "classlib/runtime/AnsiString.h"
#include "engine/Convertjob.h"
#include "engine/Profilemanager.h"

// What the job report takes from the advanced dialog rather than from the job: the output
// name being edited and the crop margins as they stand.
struct TJobReportView {
  AnsiString OutputName;
  int CropLeft = 0;
  int CropRight = 0;
  int CropTop = 0;
  int CropBottom = 0;
};

// The fixed-format text report of one job, line by line: the source and its chosen
// streams, the output and its flags, every parameter of the profile (or the audio
// preset), the crop margins and the tags. Labels stand left-justified in 22 characters
// before ": ". A profile is marked "(Changed)" when the last of `manager`'s profiles of
// the same name differs from it; `manager` may be null.
std::vector<AnsiString> JobReportLines(const TConvertJob& job, const TJobReportView& view,
                                       const TProfileManager* manager);
