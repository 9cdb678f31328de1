#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "app/Sourcefault.h"
#include "classlib/runtime/AnsiString.h"
#include "engine/Videoinforeader.h"

// What the analysis learnt of one source: its probe, and what is wrong with it (None when
// a decoder read it).
struct TSourceAnalysis {
  TVideoInfoReader Probe;
  TSourceVerdict Verdict;
};

// The analysis of added files, source by source, on worker threads: each worker takes the
// next source not taken, checks it can be opened, probes it with decoder objects of its
// own and, when nothing could read it, finds what its bytes are (SourceContentFault). A
// source that keeps its worker long (a damaged file read to the probe's limit) holds that
// worker only. Each result is announced by `ready`, called on the worker that made it
// (never after Stop has returned), and taken on any thread by its source's number.
class TAnalysisWorkers {
 public:
  // The workers of an analysis: the machine's cores, at most kMostWorkers.
  static constexpr int kMostWorkers = 16;
  static int DefaultCount();

  // Starts min(workers, sources) workers (at least one when there is a source).
  TAnalysisWorkers(const std::vector<AnsiString>& sources, int workers, std::function<void()> ready);
  // Stops; a probe still in hand is let finish on its own (its worker ends by itself), so
  // the window is never held by a slow file.
  ~TAnalysisWorkers();
  TAnalysisWorkers(const TAnalysisWorkers&) = delete;
  TAnalysisWorkers& operator=(const TAnalysisWorkers&) = delete;

  // The result of source `index` once it is there (taken: a second call answers nothing).
  std::optional<TSourceAnalysis> Take(size_t index);
  // No further source is started and `ready` is no longer called.
  void Stop();

 private:
  struct TShared;
  static void Work(const std::shared_ptr<TShared>& shared);

  std::shared_ptr<TShared> shared_;
  std::vector<std::thread> workers_;
};

// The analysis of one source as a worker does it.
TSourceAnalysis AnalyseSource(const AnsiString& source);
