#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/core/maths.h"
#include "platform/core/task.h"
#include "platform/io/bitmap.h"

namespace mosaria {

enum class PixelFormat { R8, RG8, RGBA8 };

struct TextureOptions {
    /// For a texture that is shown much smaller than it is.
    bool mipmaps = false;
    bool repeat = false;
};

class Gpu;
class Texture;
/// Textures are shared: one stays valid until its last user lets go.
using TexturePtr = std::shared_ptr<Texture>;

/// A picture on the graphics device. Texture coordinates have (0, 0) at the picture's bottom left. Main thread only.
class Texture {
public:
    static TexturePtr FromBitmap(const Bitmap& bitmap, TextureOptions options = {});
    /// A texture to draw into (see offscreen.h); what it holds at first is undefined.
    static TexturePtr Target(Vec2i size, PixelFormat format);
    static int MaxSide();
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    Vec2i Size() const { return size_; }
    /// Known to have no transparent pixel.
    bool IsOpaque() const { return isOpaque_; }
    /// Builds the smaller levels from what it holds now, and uses them from here on.
    void GenerateMipmaps();
    /// Has smaller levels, built when it was loaded or by GenerateMipmaps.
    bool HasMipmaps() const { return hasMipmaps_; }
    /// The level that looks best when one step in x or y on screen crosses this much of the coordinates.
    int LevelFor(Vec2 uvPerPixel) const;
    /// No other texture of the process has had it, and it changes whenever what this one holds may have.
    std::uint64_t Stamp() const { return stamp_; }

    std::string name;

private:
    friend class Gpu;
    friend struct Texels;

    Texture(Vec2i size, PixelFormat format, const void* pixels);
    /// 0 once the run that made it has ended.
    unsigned Id() const { return gpu_.expired() ? 0 : id_; }
    /// For whatever changes what it holds.
    void Restamp();

    std::weak_ptr<Gpu> gpu_;
    unsigned id_ = 0;
    Vec2i size_{0};
    bool isOpaque_ = false;
    bool hasMipmaps_ = false;
    std::uint64_t stamp_ = 0;
};

/// A picture among the resources, named after its path; shared while anyone holds it. Null when there is none.
TexturePtr LoadTexture(std::string_view path, TextureOptions options = {});

/// Builds smaller levels once for each kind of texture that is given them, one kind a frame. The software rasteriser
/// prepares its code for that on first use, which would cost the first puzzle's start a few tenths of a second.
Routine PrepareMipmapBuilding();

/// Texture::FromBitmap with all but the upload done on a worker.
Task<TexturePtr> PrepareTexture(Bitmap bitmap, TextureOptions options = {});

/// Decodes on a worker. Null when the bytes are no picture.
Task<TexturePtr> DecodeTexture(std::string bytes, TextureOptions options = {});

}  // namespace mosaria
