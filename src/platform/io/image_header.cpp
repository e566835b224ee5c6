/*
 * Finds the format and size of a picture from its raw bytes and rejects what should not reach a
 * decoder. ReadImageHeader picks a reader by the leading signature, the reader looks for the end
 * marker or compares the declared length, and the sides are then checked in one place. Fields are
 * read through Numbers, whose zeros for absent bytes let that last check catch missing sizes.
 */
#include "platform/io/image_header.h"

#include <algorithm>
#include <optional>

#include <fmt/core.h>

namespace mosaria {
namespace {

constexpr std::int64_t kLongestSide = 32'768;
// Needed beside the side limit: 32,768 x 32,768 would pass that one with over a billion pixels,
// while 10,000 x 10,000 is just allowed.
constexpr std::int64_t kMostPixels = 100'000'000;

/// Numbers in a file; bytes beyond its end read as 0.
class Numbers {
public:
    explicit Numbers(std::string_view bytes) : bytes_(bytes) {}

    // Without the unsigned cast, bytes from 0x80 up could turn negative and spoil the combined
    // numbers.
    std::int64_t Byte(std::size_t at) const { return at < bytes_.size() ? static_cast<unsigned char>(bytes_[at]) : 0; }
    std::int64_t BigEndian(std::size_t at, int count) const {
        std::int64_t value = 0;
        for (int i = 0; i < count; ++i) value = value << 8 | Byte(at + i);
        return value;
    }
    std::int64_t LittleEndian(std::size_t at, int count) const {
        std::int64_t value = 0;
        for (int i = 0; i < count; ++i) value |= Byte(at + i) << 8 * i;
        return value;
    }

private:
    std::string_view bytes_;
};

// Each of the three gives nothing for a file that is cut short.

std::optional<ImageHeader> ReadPng(std::string_view bytes) {
    constexpr std::size_t kSignature = 8;
    // Length, type and checksum take four bytes each, and the length counts only the data. A first
    // chunk at 8 with 13 bytes of data puts the next at 33.
    constexpr std::size_t kChunkFrame = 12;
    const Numbers file(bytes);
    for (std::size_t at = kSignature; at + kChunkFrame <= bytes.size(); at += kChunkFrame + file.BigEndian(at, 4))
        if (bytes.substr(at + 4, 4) == "IEND")
            return ImageHeader{ImageFormat::Png, file.BigEndian(16, 4), file.BigEndian(20, 4)};
    return std::nullopt;
}

std::optional<ImageHeader> ReadJpeg(std::string_view bytes) {
    constexpr int kEndOfImage = 0xD9;
    const Numbers file(bytes);
    ImageHeader header{ImageFormat::Jpeg};
    // Segments are skipped by their length, because an embedded thumbnail has an end marker of its own.
    for (std::size_t at = 2; (at = bytes.find('\xFF', at)) != bytes.npos; ++at) {
        const auto marker = file.Byte(at + 1);
        if (marker == kEndOfImage) return header;
        // Restart and start markers carry no length, nor do stuffed zeros after 0xFF. A second
        // 0xFF is padding, so the search goes on from it.
        const bool hasSegment = marker >= 0xC0 && marker != 0xFF && (marker < 0xD0 || marker > 0xD8);
        // 0xC4, 0xC8 and 0xCC lie in the frame range but hold no dimensions.
        const bool startsFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (startsFrame) {
            header.height = std::max(header.height, file.BigEndian(at + 5, 2));
            header.width = std::max(header.width, file.BigEndian(at + 7, 2));
        }
        // The length includes its own two bytes but not the marker. With the loop's increment, a
        // segment of length 17 at 20 leads to 39.
        if (hasSegment) at += 1 + file.BigEndian(at + 2, 2);
    }
    return std::nullopt;
}

std::optional<ImageHeader> ReadWebP(std::string_view bytes) {
    constexpr std::int64_t kFourteenBits = 0x3FFF;
    const Numbers file(bytes);
    // The RIFF length leaves out the first eight bytes. Extra bytes after the picture are
    // accepted.
    if (file.LittleEndian(4, 4) + 8 > std::ssize(bytes)) return std::nullopt;
    const std::string_view variant = bytes.substr(12, 4);
    if (variant == "VP8X")
        return ImageHeader{ImageFormat::WebP, file.LittleEndian(24, 3) + 1, file.LittleEndian(27, 3) + 1};
    if (variant == "VP8L") {
        const std::int64_t sides = file.LittleEndian(21, 4);
        // Both sides are stored less one in 14 bits each: 32,772 is 4 + (2 << 14), which gives 5 x
        // 3.
        return ImageHeader{ImageFormat::WebP, (sides & kFourteenBits) + 1, (sides >> 14 & kFourteenBits) + 1};
    }
    // The top two bits of each field are a scaling hint, not part of the size.
    return ImageHeader{ImageFormat::WebP, file.LittleEndian(26, 2) & kFourteenBits,
                       file.LittleEndian(28, 2) & kFourteenBits};
}

}  // namespace

Result<ImageHeader> ReadImageHeader(std::string_view bytes) {
    std::optional<ImageHeader> header;
    if (bytes.starts_with("\x89PNG\r\n\x1A\n"))
        header = ReadPng(bytes);
    else if (bytes.starts_with("\xFF\xD8\xFF"))
        header = ReadJpeg(bytes);
    else if (bytes.starts_with("RIFF") && bytes.size() >= 16 && bytes.substr(8, 4) == "WEBP")
        header = ReadWebP(bytes);
    else
        return Failure{"Not a PNG, JPEG or WebP picture"};

    if (!header) return Failure{"The picture is cut short"};
    const auto [shortest, longest] = std::minmax(header->width, header->height);
    // The side limit must come before the product: two PNG sides near 2^32 would overflow 64 bits.
    if (shortest < 1 || longest > kLongestSide || shortest * longest > kMostPixels)
        return Failure{fmt::format("The picture claims a size of {} x {}", header->width, header->height)};
    return *header;
}

}  // namespace mosaria
