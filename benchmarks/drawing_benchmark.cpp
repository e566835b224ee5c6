/*
 * Measures whole frames of two scenes drawn offscreen: a scrolling page of cards, and a board of
 * overlapping quads with a custom material. Both build their nodes first and then hand
 * MeasureFrames a function that shifts one parent node, so that a frame differs from the one
 * before only in position. MeasureFrames draws through the current Renderer and Stage, so a
 * TestApp must be alive while it runs.
 */
#include <benchmark/benchmark.h>

#include "platform/render/offscreen.h"
#include "platform/render/renderer.h"
#include "platform/render/shader.h"
#include "platform/scene/stage.h"
#include "platform/ui/group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "support/test_app.h"

namespace mosaria {
namespace {

TexturePtr Picture(int side) {
    return Texture::FromBitmap(Bitmap::Filled(Vec2i(side), Color::Rgb(0x3F8560)), {.mipmaps = true});
}

TexturePtr Atlas(int side, PixelFormat format) {
    // A cleared target needs no bitmap of this size in main memory. Mipmaps come after the clear,
    // because they are made from its pixels.
    TexturePtr atlas = Texture::Target(Vec2i(side), format);
    ClearTarget(*atlas, Color::White());
    atlas->GenerateMipmaps();
    return atlas;
}

/// Draws frame after frame, with `move` called before each.
void MeasureFrames(benchmark::State& state, const std::function<void(int)>& move) {
    Renderer& renderer = Renderer::Current();
    // One draw ahead of the loop keeps the work of the first frame out of the timings.
    renderer.DrawOffscreen(Stage::Current().Root());
    int frame = 0;
    for (auto _ : state) {
        move(frame++);
        renderer.DrawOffscreen(Stage::Current().Root());
    }
    // Both counters describe the last frame alone, not an average over the run.
    state.counters["calls"] = renderer.LastFrame().drawCalls;
    state.counters["preparation_ms"] = renderer.LastFrame().preparationSeconds * 1000;
}

void AddCard(Node& card, int number, const TexturePtr& picture) {
    card.AddChild("Shadow").Fill({.top = 10, .bottom = -10}).Add<Image>(Color::Rgb(0, 0.15f), 36).SetSoftness(24);
    card.AddChild("Paper").Fill().Add<Image>(Color::White(), 36);
    card.AddChild("Picture").Fill({.bottom = 90}).Add<RawImage>(picture).SetCornerRadius(36);
    card.AddChild("Caption").DockBottom(90).Add<Text>("Picture " + std::to_string(number));
    Node& badge = card.AddChild("Badge").Place(anchor::kTopLeft, {20, -20}, {160, 64});
    badge.Add<Image>(Color::Rgb(0xF5A623), kFullyRounded);
    badge.Add<Text>("New", TextStyle{.size = 36, .weight = FontWeight::Bold});
}

/// Two columns of cards with shadows, rounded pictures and text, scrolling.
void DrawCards(benchmark::State& state) {
    TestApp app;
    Node& page = app.AddCanvas();
    page.Add<Image>(Color::Rgb(0xF7F6F9));
    Node& view = page.AddChild("View").Fill();
    view.Add<Clip>();
    Node& content = view.AddChild("Content").Fill();
    for (int index = 0; index < 24; ++index) {
        // The integer division gives the row: card 5 is in column 1 of row 2, at (609, -1304).
        // Cards 522 wide in columns 562 apart leave a gap of 40.
        const Vec2 corner = Vec2(47, 0) + Vec2(index % 2, index / 2) * Vec2(562, -652);
        // Picture is called for each card, so the 24 cards have 24 separate textures and cannot
        // share one.
        AddCard(content.AddChild("Card").Place(anchor::kTopLeft, corner, {522, 612}), index, Picture(512));
    }
    // Moves 17 a frame up to 3383, then jumps back to 0 at frame 200.
    MeasureFrames(state, [&](int frame) { content.SetAnchoredPosition({0, frame % 200 * 17}); });
}
BENCHMARK(DrawCards)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

// Copies the picture's window into the second coordinates, which the shader uses for the mask and
// the bevel. The three textures are thus read at the same relative place.
struct SecondWindow : MeshModifier {
    void ModifyMesh(Mesh& mesh) override {
        for (Vertex& vertex : mesh.vertices) vertex.uv2 = vertex.uv;
    }
};

/// 400 overlapping quads that each read three textures, over a full-screen picture.
void DrawMaskedQuads(benchmark::State& state) {
    constexpr int kSide = 20;
    constexpr float kCell = 56;
    TestApp app;
    Node& page = app.AddCanvas();
    page.Add<RawImage>(Picture(1024));
    const auto material = std::make_shared<Material>(std::make_shared<Shader>(Shader{"masked", R"(
        uniform sampler2D _Mask, _Bevel;
        vec4 Shade() {
            vec2 bevel = texture(_Bevel, uv2).rg;
            return (texture(_MainTex, uv) * bevel.x + bevel.y * 0.1) * color * texture(_Mask, uv2).r;
        })"}));
    // Both atlases are plain white, so the mask multiplies by 1 and the bevel adds 0.1. The cost
    // lies in reading them, not in what they show.
    material->SetTexture("_Mask", Atlas(6720, PixelFormat::R8));
    material->SetTexture("_Bevel", Atlas(3360, PixelFormat::RG8));
    const TexturePtr picture = Picture(2048);
    Node& board = page.AddChild("Board").SetSize(Vec2(kSide * kCell)).SetScale(static_cast<float>(state.range(0)));
    for (int index = 0; index < kSide * kSide; ++index) {
        const Vec2 cell(index % kSide, index / kSide);
        // Quad 43 is cell (3, 2), placed at (168, 112). Its side of 75.6 on a pitch of 56 makes it
        // overlap its neighbours by 19.6.
        Node& quad = board.AddChild("Quad").Place(anchor::kBottomLeft, cell * kCell, Vec2(kCell * 1.35f));
        auto& image = quad.Add<RawImage>(picture);
        // Cell (3, 2) shows the picture from (0.15, 0.1) to (0.2, 0.15), so the quads together
        // cover it once.
        image.SetUvRect(Rect::FromCorners(cell / float{kSide}, (cell + 1.0f) / float{kSide}));
        image.SetMaterial(material);
        quad.Add<SecondWindow>();
    }
    MeasureFrames(state, [&](int frame) { board.SetAnchoredPosition({frame % 10, 0}); });
}
BENCHMARK(DrawMaskedQuads)
    ->ArgName("zoom")
    ->Arg(1)
    ->Arg(3)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mosaria
