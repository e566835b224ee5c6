/*
 * Flashes a set of pieces by swapping in copies of their materials, animating one value on those
 * copies and then putting the originals back.
 */
#include "puzzle_engine/rendering/snap_flash.h"

#include <algorithm>
#include <map>
#include <ranges>

#include "platform/core/clock.h"
#include "puzzle_engine/board/puzzle_piece.h"

namespace mosaria {
namespace {

constexpr float kPeak = 0.35f;
constexpr float kRiseSeconds = 0.15f;
constexpr float kFallSeconds = 0.25f;

// Rises linearly to 0.35 at 0.15 seconds and falls to 0 at 0.4; halfway down, at 0.275, it is
// 0.175.
float FlashAmount(float seconds) {
    return kPeak * (seconds < kRiseSeconds ? seconds / kRiseSeconds : 1 - (seconds - kRiseSeconds) / kFallSeconds);
}

}  // namespace

Routine FlashPieces(std::vector<PuzzlePiece*> pieces) {
    // One copy of each material, so that the flashing pieces are still drawn together.
    std::map<MaterialPtr, MaterialPtr> copies;
    for (PuzzlePiece* piece : pieces) {
        MaterialPtr& copy = copies[piece->GetOriginalMaterial()];
        if (!copy) copy = std::make_shared<Material>(*piece->GetOriginalMaterial());
        piece->RenderTarget().SetMaterial(copy);
    }
    float timer = 0;
    while (timer < kRiseSeconds + kFallSeconds) {
        for (const auto& [original, copy] : copies) copy->SetFloat("_FlashAmount", FlashAmount(timer));
        co_await NextFrame();
        timer += FrameSeconds();
    }
    for (PuzzlePiece* piece : pieces) {
        // An image that no longer carries one of this call's copies was given another material
        // during the wait, so it must not be reset here.
        const bool isInLaterFlash =
            std::ranges::count(copies | std::views::values, piece->RenderTarget().GetMaterial()) == 0;
        if (!isInLaterFlash) piece->RenderTarget().SetMaterial(piece->GetOriginalMaterial());
    }
}

}  // namespace mosaria
