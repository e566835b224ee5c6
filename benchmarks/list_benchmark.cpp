/*
 * Times a frame of a virtual list that scrolls fast around its middle row, for a short and a long
 * list, so that the two can be compared for a cost that grows with the row count. Rows come from
 * one template and look alike. The second argument adds the offscreen draw, and the difference
 * between the two settings is the price of drawing.
 */
#include <benchmark/benchmark.h>

#include "platform/render/renderer.h"
#include "platform/scene/stage.h"
#include "platform/ui/group.h"
#include "platform/ui/image.h"
#include "platform/ui/virtual_list.h"
#include "support/test_app.h"

namespace mosaria {
namespace {

VirtualList& AddPictureList(TestApp& app, int rowCount) {
    Node& view = app.AddCanvas().AddChild("List").Fill();
    view.Add<Clip>();
    view.Add<ScrollView>(view.AddChild("Content"), Axis::Vertical);
    auto& list = view.Add<VirtualList>();
    // One texture serves both pictures of a row and the rows among themselves. The builder holds
    // its own reference to it.
    const TexturePtr picture = Texture::FromBitmap(Bitmap::Filled({512, 512}, Color::Rgb(0x3F8560)));
    const auto buildRow = [picture](Node& row) {
        row.SetHeight(522);
        for (const Vec2 side : {anchor::kLeft, anchor::kRight})
            row.AddChild("Picture").Place(side, Vec2(0), Vec2(522)).Add<RawImage>(picture).SetCornerRadius(36);
    };
    list.AddTemplate("Row", buildRow, 40);
    // The row number is ignored, so filling a row costs no more than fetching one from the list.
    list.Initialize(rowCount, [](VirtualList& rows, int) { return &rows.NewRow("Row"); });
    return list;
}

/// One frame of a fast scroll through the middle of the list, without and with its drawing.
void ScrollingFrame(benchmark::State& state) {
    constexpr float kStep = 40;
    constexpr int kStepsEachWay = 400;
    const auto rowCount = static_cast<int>(state.range(0));
    TestApp app;
    VirtualList& list = AddPictureList(app, rowCount);
    list.MoveToRow(rowCount / 2);
    int frame = 0;
    for (auto _ : state) {
        // 400 steps of 40 go 16,000 units one way, about thirty row heights of 522, before the
        // direction turns.
        list.Scroll().SetScrolled(list.Scroll().Scrolled() + (frame++ / kStepsEachWay % 2 == 0 ? kStep : -kStep));
        app->Step();
        if (state.range(1)) Renderer::Current().DrawOffscreen(Stage::Current().Root());
    }
}
BENCHMARK(ScrollingFrame)
    ->ArgNames({"rows", "drawn"})
    ->ArgsProduct({{100, 10'000}, {0, 1}})
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace mosaria
