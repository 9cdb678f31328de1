#include "app/Analysisworkers.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <utility>

namespace {

// How long the end of an analysis waits for the probes in hand before it lets their
// workers finish alone.
constexpr std::chrono::milliseconds kEndWait{300};

}  // namespace

struct TAnalysisWorkers::TShared {
  std::vector<AnsiString> sources;
  std::atomic<size_t> next{0};
  std::atomic<bool> stopped{false};
  std::mutex lock;
  std::condition_variable ended;
  int running = 0;  // workers not yet ended, under `lock`
  std::vector<std::optional<TSourceAnalysis>> results;
  std::function<void()> ready;  // under `lock`; empty once stopped
};

TSourceAnalysis AnalyseSource(const AnsiString& source) {
  TSourceAnalysis analysis{TVideoInfoReader(source), SourceOpenFault(source)};
  if (analysis.Verdict.Fault != TSourceFault::None) return analysis;
  if (!analysis.Probe.Probe()) analysis.Verdict = SourceContentFault(source);
  return analysis;
}

int TAnalysisWorkers::DefaultCount() {
  const int cores = static_cast<int>(std::thread::hardware_concurrency());
  return std::clamp(cores, 1, kMostWorkers);
}

TAnalysisWorkers::TAnalysisWorkers(const std::vector<AnsiString>& sources, int workers, std::function<void()> ready)
    : shared_(std::make_shared<TShared>()) {
  // Each text is the worker's own, shared with nothing the window changes.
  for (const AnsiString& source : sources) shared_->sources.emplace_back(source.view());
  shared_->results.resize(sources.size());
  shared_->ready = std::move(ready);
  const int count = std::min<int>(std::max(workers, 1), static_cast<int>(sources.size()));
  shared_->running = count;
  for (int i = 0; i < count; ++i) workers_.emplace_back([shared = shared_] { Work(shared); });
}

TAnalysisWorkers::~TAnalysisWorkers() {
  Stop();
  std::unique_lock<std::mutex> guard(shared_->lock);
  const bool allEnded = shared_->ended.wait_for(guard, kEndWait, [this] { return shared_->running == 0; });
  guard.unlock();
  // A worker still probing owns its part of the shared state and ends after that probe.
  for (std::thread& worker : workers_) {
    if (allEnded) {
      worker.join();
    } else {
      worker.detach();
    }
  }
}

void TAnalysisWorkers::Stop() {
  shared_->stopped = true;
  std::lock_guard<std::mutex> guard(shared_->lock);
  shared_->ready = nullptr;
}

std::optional<TSourceAnalysis> TAnalysisWorkers::Take(size_t index) {
  std::lock_guard<std::mutex> guard(shared_->lock);
  if (index >= shared_->results.size()) return std::nullopt;
  return std::exchange(shared_->results[index], std::nullopt);
}

void TAnalysisWorkers::Work(const std::shared_ptr<TShared>& shared) {
  while (!shared->stopped) {
    const size_t index = shared->next.fetch_add(1);
    if (index >= shared->sources.size()) break;
    TSourceAnalysis analysis = AnalyseSource(shared->sources[index]);
    std::lock_guard<std::mutex> guard(shared->lock);
    shared->results[index] = std::move(analysis);
    if (shared->ready) shared->ready();
  }
  std::lock_guard<std::mutex> guard(shared->lock);
  --shared->running;
  shared->ended.notify_all();
}
