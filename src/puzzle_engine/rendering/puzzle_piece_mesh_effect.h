#pragma once

#include <cstdint>
#include <optional>

#include "platform/ui/graphic.h"

namespace mosaria {

class PuzzlePieceRenderer;

/// How a piece lies on the table.
struct PieceLook {
    static constexpr float kPlaced = 0, kLoose = 1, kCarried = 2;

    /// One of the above, or on the way from one to the next.
    float elevation = kLoose;
    /// The neighbours, diagonal ones too, that are joined to it; it casts no shadow on them.
    std::uint16_t joined = 0;

    static constexpr std::uint16_t BitOf(Vec2i step) { return 1 << (step.x + 3 * step.y + 4); }
};

/// Gives the quad of a piece's image what the piece shader needs: its place in the mask and room for its shadow.
class PuzzlePieceMeshEffect : public MeshModifier {
public:
    /// Says where the image lies in its cell and how it looks; without one only the mask coordinates are set.
    const PuzzlePieceRenderer* renderer = nullptr;

    /// Until it is set, the mesh is left alone.
    const std::optional<Rect>& MaskRect() const { return maskRect_; }
    void SetMaskRect(Rect rect);
    /// Multiplies the piece's colours.
    void SetColorIntensity(float value);

    void ModifyMesh(Mesh& mesh) override;

private:
    std::optional<Rect> maskRect_;
    float colorMultiplier_ = 1;
};

}  // namespace mosaria
