#pragma once
// A grid whose cells draw nothing of their own, with the protected operations the tests
// drive, a log of the notifications and a SizeChanged that can be told to refuse.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "skin/shell/Skingrids.h"
#include "window_support.h"

namespace gridtest {

class TProbeGrid : public TspSkinCustomGrid {
  CLASSLIB_CLASS(TProbeGrid, TspSkinCustomGrid)
 public:
  explicit TProbeGrid(TComponent* owner) : TspSkinCustomGrid(owner) {}
  using TspSkinCustomGrid::AdjustSize;
  using TspSkinCustomGrid::ChangeSize;
  using TspSkinCustomGrid::MoveAnchor;
  using TspSkinCustomGrid::MoveCurrent;
  using TspSkinCustomGrid::ScrollDataInfo;

  std::vector<std::string> log;
  // Every DrawCell as "col,row:" and its state's letters (X fixed, S selected, F focused).
  std::vector<std::string> drawn;
  int refuseSizeChanges = 0;  // SizeChanged raises this many times

 protected:
  void DrawCell(int col, int row, const TRect&, TGridDrawState state) override {
    std::string cell = std::to_string(col) + "," + std::to_string(row) + ":";
    if (state.Contains(gdFixed)) cell += "X";
    if (state.Contains(gdSelected)) cell += "S";
    if (state.Contains(gdFocused)) cell += "F";
    drawn.push_back(cell);
  }
  void SizeChanged(int oldColCount, int oldRowCount) override {
    log.push_back("size " + std::to_string(oldColCount) + "x" + std::to_string(oldRowCount));
    if (refuseSizeChanges > 0) {
      --refuseSizeChanges;
      throw EInvalidOperation("size refused");
    }
  }
  void ResizeCol(int index, int oldSize, int newSize) override {
    log.push_back("resize col " + std::to_string(index) + " " + std::to_string(oldSize) + "->" +
                  std::to_string(newSize));
    TspSkinCustomGrid::ResizeCol(index, oldSize, newSize);
  }
  void ColumnMoved(int fromIndex, int toIndex) override {
    log.push_back("moved col " + std::to_string(fromIndex) + "->" + std::to_string(toIndex));
  }
  void RowMoved(int fromIndex, int toIndex) override {
    log.push_back("moved row " + std::to_string(fromIndex) + "->" + std::to_string(toIndex));
  }
};

struct TRegionDeleter {
  void operator()(HRGN region) const { DeleteObject(region); }
};
using TRegion = std::unique_ptr<std::remove_pointer_t<HRGN>, TRegionDeleter>;

inline TRegion EmptyRegion() { return TRegion(CreateRectRgn(0, 0, 0, 0)); }

// The union of rectangles as a region.
inline TRegion RegionOf(std::initializer_list<TRect> rects) {
  TRegion region = EmptyRegion();
  for (const TRect& r : rects) {
    TRegion part(CreateRectRgn(r.Left, r.Top, r.Right, r.Bottom));
    CombineRgn(region.get(), region.get(), part.get(), RGN_OR);
  }
  return region;
}

// Collects the update region a control's window has each time WM_PAINT arrives, before
// the control paints: what the code invalidated, as the system holds it.
class TPaintRegions {
 public:
  explicit TPaintRegions(TWinControl* control) : control_(control), seen_(EmptyRegion()) {
    saved_ = control->WindowProc;
    control->WindowProc = TWndMethod(this, &TPaintRegions::Spy);
  }
  ~TPaintRegions() { control_->WindowProc = saved_; }
  TPaintRegions(const TPaintRegions&) = delete;
  TPaintRegions& operator=(const TPaintRegions&) = delete;

  HRGN Seen() const { return seen_.get(); }

 private:
  void Spy(TMessage& message) {
    if (message.Msg == WM_PAINT) {
      TRegion update = EmptyRegion();
      GetUpdateRgn(control_->Handle(), update.get(), FALSE);
      CombineRgn(seen_.get(), seen_.get(), update.get(), RGN_OR);
    }
    saved_(message);
  }
  TWinControl* control_;
  TRegion seen_;
  TWndMethod saved_;
};

// One form on screen for a suite; each case places a fresh grid of `width` x `height` at
// (10, 10) on it (columns 64 wide and rows 24 high, each with a line after it).
template <class G>
class GridOnForm : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { form = testsupport::ShowTestForm(400, 300); }
  static void TearDownTestSuite() {
    delete form;
    form = nullptr;
  }
  void PlaceGrid(int width, int height) {
    grid = std::make_unique<G>(nullptr);
    grid->SetParent(form);
    grid->SetBounds(10, 10, width, height);
    testsupport::ServeApplication(20);
  }
  void TearDown() override { grid.reset(); }
  // The grid focused as its form's active control.
  void Focus() {
    grid->SetFocus();
    testsupport::ServeApplication(20);
  }

  static inline TForm* form = nullptr;
  std::unique_ptr<G> grid;
};

// The message of the EInvalidGridOperation `call` raises, or "" when it raises none.
template <class F>
std::string GridError(F call) {
  try {
    call();
  } catch (const EInvalidGridOperation& e) {
    return e.Message().c_str();
  }
  return "";
}

}  // namespace gridtest
