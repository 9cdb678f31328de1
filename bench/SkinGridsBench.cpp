// Times the skinned string grid (100,000 rows x 8 columns, every cell filled, both skinned
// bars) against the class library's plain list view in owner-data report mode showing the
// same texts, moved to the same rows by the same steps: Page Downs, thumb positions over
// the whole range, and line steps, each repainted at once. The grid runs with the test
// skin's "grid" look and with its plain look. Prints the time per step, the ratios and
// whether each ratio is within the aim of 1.5; nothing fails. An argument gives the row
// count (the quick run uses few rows and steps).
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "TestSkin.h"
#include "classlib/graphics/Graphics.h"
#include "classlib/windowing/Application.h"
#include "classlib/windowing/Forms.h"
#include "skin/controls/Skinctrls_ListView.h"
#include "skin/controls/Skinctrls_ScrollBar.h"
#include "skin/data/Skindata_SkinData.h"
#include "skin/shell/Skingrids_StringGrid.h"

namespace {

int kRows = 100000;  // or the first argument
constexpr int kCols = 8;
constexpr double kAim = 1.5;
constexpr int kFixedRows = 1;

using TClock = std::chrono::steady_clock;

AnsiString CellText(int col, int row) {
  return AnsiString(("r" + std::to_string(row) + " c" + std::to_string(col)).c_str());
}

// The three step kinds, each a list of target top rows, as the grid reaches them.
struct TSteps {
  const char* name;
  int count;
  std::function<void(TspSkinStringGrid*, TspSkinScrollBar*, int)> grid;
};

std::vector<TSteps> StepKinds(int pageDowns, int lines) {
  return {
      {"page down", pageDowns, [](TspSkinStringGrid* g, TspSkinScrollBar*, int) { g->Perform(WM_KEYDOWN, VK_NEXT, 0); }},
      {"thumb position", 127,
       [](TspSkinStringGrid*, TspSkinScrollBar* bar, int i) { bar->SetPosition(i + 1); }},
      {"line step", lines, [](TspSkinStringGrid* g, TspSkinScrollBar*, int) {
         g->Perform(WM_VSCROLL, MAKEWPARAM(SB_LINEDOWN, 0), 0);
       }},
  };
}

// Milliseconds per step of each kind for a grid with `skin` (null: the plain look); the
// top rows reached are recorded for the reference to follow.
std::vector<double> TimeGrid(TForm* form, TspSkinData* skin, const std::vector<TSteps>& kinds,
                             std::vector<std::vector<int>>& tops) {
  auto* grid = new TspSkinStringGrid(form);
  auto* vbar = new TspSkinScrollBar(form);
  auto* hbar = new TspSkinScrollBar(form);
  vbar->SetKind(sbVertical);
  for (TspSkinScrollBar* bar : {vbar, hbar}) {
    bar->SetParent(form);
    bar->SetSkinData(skin);
  }
  vbar->SetBounds(312, 10, 16, 320);
  hbar->SetBounds(10, 332, 300, 16);
  grid->SetParent(form);
  grid->SetBounds(10, 10, 300, 320);
  grid->SetSkinData(skin);
  grid->SetColCount(kCols);
  grid->SetRowCount(kRows + kFixedRows);
  for (int row = 0; row < kRows + kFixedRows; ++row) {
    for (int col = 0; col < kCols; ++col) grid->SetCells(col, row, CellText(col, row));
  }
  grid->SetVScrollBar(vbar);
  grid->SetHScrollBar(hbar);
  grid->SetFocus();
  Application->ProcessMessages();
  std::vector<double> times;
  tops.assign(kinds.size(), {});
  for (size_t k = 0; k < kinds.size(); ++k) {
    grid->SetTopRow(kFixedRows);
    grid->SetRow(kFixedRows);
    grid->Repaint();
    const auto start = TClock::now();
    for (int i = 0; i < kinds[k].count; ++i) {
      kinds[k].grid(grid, vbar, i);
      grid->Repaint();
      tops[k].push_back(grid->TopRow() - kFixedRows);
    }
    times.push_back(std::chrono::duration<double, std::milli>(TClock::now() - start).count() / kinds[k].count);
  }
  delete grid;
  delete vbar;
  delete hbar;
  return times;
}

struct TRows {
  void Fill(TObject*, TListItem* item) {
    const int row = item->Index() + kFixedRows;
    item->SetCaption(CellText(0, row));
    item->SubItems()->Clear();
    for (int col = 1; col < kCols; ++col) item->SubItems()->Add(CellText(col, row));
  }
};

// Milliseconds per step of the plain list view moved to the same top rows.
std::vector<double> TimeReference(TForm* form, const std::vector<std::vector<int>>& tops) {
  TRows rows;
  auto* view = new TListView(form);
  view->SetParent(form);
  view->SetBounds(10, 10, 300, 320);
  view->SetViewStyle(vsReport);
  for (int col = 0; col < kCols; ++col) view->Columns()->Add()->SetWidth(64);
  view->OnData = TLVOwnerDataEvent(&rows, &TRows::Fill);
  view->Items()->SetCount(kRows);
  Application->ProcessMessages();
  const int rowHeight = std::max(view->ItemRect(0).Height(), 1);
  std::vector<double> times;
  for (const std::vector<int>& kind : tops) {
    view->Scroll(0, -view->TopIndex() * rowHeight);
    view->Repaint();
    const auto start = TClock::now();
    for (int top : kind) {
      view->Scroll(0, (top - view->TopIndex()) * rowHeight);
      view->Repaint();
    }
    times.push_back(std::chrono::duration<double, std::milli>(TClock::now() - start).count() /
                    std::max<size_t>(kind.size(), 1));
  }
  delete view;
  return times;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1) kRows = std::max(10, std::atoi(argv[1]));
  const bool quick = kRows < 1000;
  InitializeGraphics();
  auto* form = new TForm(nullptr);
  form->SetBounds(50, 50, 360, 400);
  form->Show();
  Application->ProcessMessages();

  TspSkinData skin(nullptr);
  skin.LoadFromFile(skintest::WriteTestSkin("grids_bench").c_str());
  const std::vector<TSteps> kinds = StepKinds(quick ? 5 : 200, quick ? 10 : 500);
  std::vector<std::vector<int>> tops;
  const std::vector<double> skinned = TimeGrid(form, &skin, kinds, tops);
  const std::vector<double> plainLook = TimeGrid(form, nullptr, kinds, tops);
  const std::vector<double> reference = TimeReference(form, tops);
  for (size_t k = 0; k < kinds.size(); ++k) {
    std::printf("%s, %d rows: grid look %.2f ms, plain look %.2f ms, list view %.2f ms per step\n", kinds[k].name,
                kRows, skinned[k], plainLook[k], reference[k]);
    for (const auto& [what, time] : {std::pair{"grid look", skinned[k]}, std::pair{"plain look", plainLook[k]}}) {
      const double ratio = time / std::max(reference[k], 1e-6);
      std::printf("  ratio %s / list view: %.2f (%s the aim of %.1f)\n", what, ratio,
                  ratio <= kAim ? "within" : "misses", kAim);
    }
  }
  delete form;
  return 0;
}
