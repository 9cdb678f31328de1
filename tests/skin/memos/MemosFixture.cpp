#include "MemosFixture.h"

#include "skin/data/Skindata_SkinData.h"

namespace memotest {

std::map<std::string, std::string> MemoLookValues() {
  return {{"PICTURES/activepicturescount", "4"},
          {"PICTURES/3", "form.bmp"},
          {"memo/pictureindex", "3"},
          {"memo/maskpictureindex", "-1"},
          {"memo/skinrect", "0,0,100,40"},
          {"memo/activeskinrect", "0,45,100,85"},
          {"memo/lefttoppoint", "6,6"},
          {"memo/righttoppoint", "94,6"},
          {"memo/leftbottompoint", "6,34"},
          {"memo/rightbottompoint", "94,34"},
          {"memo/clientrect", "6,6,94,34"},
          {"memo/stretcheffect", "0"},
          {"memo/leftstretch", "0"},
          {"memo/topstretch", "0"},
          {"memo/rightstretch", "0"},
          {"memo/bottomstretch", "0"},
          {"memo/fontname", "Arial"},
          {"memo/fontheight", "14"},
          {"memo/fontstyle", "[]"},
          {"memo/fontcolor", "0"},
          {"memo/activefontcolor", "8388608"},
          {"memo/bgcolor", "16777215"},
          {"memo/activebgcolor", "15790320"},
          {"edit/disabledfontcolor", "255"}};
}

TspSkinData* SharedMemosSkin() {
  static TspSkinData* skin = [] {
    auto* data = new TspSkinData(nullptr);
    menutest::LoadMenuSkin(data, "memos", MemoLookValues());
    return data;
  }();
  return skin;
}

std::unique_ptr<TBitmap> FilledBitmap(int w, int h, TColor fill) {
  auto bitmap = std::make_unique<TBitmap>();
  bitmap->SetPixelFormat(pf24bit);
  bitmap->SetSize(w, h);
  bitmap->Canvas()->Brush()->SetColor(fill);
  bitmap->Canvas()->FillRect(Rect(0, 0, w, h));
  return bitmap;
}

void MemosTest::SetUp() {
  MenuTest::SetUp();
  host_->SetSkinData(SharedMemosSkin());
}

TspSkinScrollBar* MemosTest::AddBar(TScrollBarKind kind) {
  auto* bar = new TspSkinScrollBar(form_.get());
  bar->SetKind(kind);
  bar->SetParent(form_.get());
  bar->SetBounds(kind == sbVertical ? 260 : 10, kind == sbVertical ? 40 : 160, kind == sbVertical ? 16 : 200,
                 kind == sbVertical ? 100 : 16);
  return bar;
}

void MemosTest::FillLines(TCustomMemo* memo, int count) {
  memo->Lines()->BeginUpdate();
  memo->Lines()->Clear();
  for (int i = 0; i < count; ++i) memo->Lines()->Add(("line " + std::to_string(i)).c_str());
  memo->Lines()->EndUpdate();
}

}  // namespace memotest
