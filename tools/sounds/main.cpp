// Writes the game's sounds and its music as WAV files. Usage: mosaria-sounds FOLDER

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "effects.h"
#include "music.h"

namespace mosaria {
namespace {

// Lowest byte first: 0x1234 in two bytes becomes 34 12. Bits beyond the given size are dropped.
void AppendLittleEndian(std::string& bytes, std::size_t value, int size) {
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
}

/// 16-bit PCM. The channels are equally long.
std::string EncodeWav(const std::vector<Signal>& channels) {
    constexpr int kSampleSize = 2;
    constexpr int kFormatSize = 16;
    constexpr int kPcm = 1;
    const std::size_t frameSize = channels.size() * kSampleSize;
    // Reads the first channel, so there must be at least one.
    const std::size_t frames = channels.front().size();

    // Built before the header because the RIFF size counts everything from "WAVE" onwards, which
    // is exactly this string's length.
    std::string body = "WAVEfmt ";
    AppendLittleEndian(body, kFormatSize, 4);
    AppendLittleEndian(body, kPcm, 2);
    AppendLittleEndian(body, channels.size(), 2);
    AppendLittleEndian(body, kSampleRate, 4);
    AppendLittleEndian(body, kSampleRate * frameSize, 4);
    AppendLittleEndian(body, frameSize, 2);
    AppendLittleEndian(body, 8 * kSampleSize, 2);
    body += "data";
    AppendLittleEndian(body, frames * frameSize, 4);
    // Samples are interleaved, one of each channel per frame. A sample of -0.5 becomes -16384,
    // which as an unsigned value is 49152 and is written as 00 C0. Samples must stay within -1 to
    // 1, since a larger one would wrap round to the opposite sign.
    for (std::size_t frame = 0; frame < frames; ++frame)
        for (const Signal& channel : channels)
            AppendLittleEndian(body, static_cast<std::uint16_t>(std::lround(channel[frame] * INT16_MAX)), kSampleSize);

    std::string header = "RIFF";
    AppendLittleEndian(header, body.size(), 4);
    return header + body;
}

void WriteWav(const std::filesystem::path& path, const std::vector<Signal>& channels) {
    std::ofstream file(path, std::ios::binary);
    if (!(file << EncodeWav(channels) << std::flush)) throw std::runtime_error("cannot write " + path.string());
}

void WriteSounds(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    // Each effect is written as a single channel, the music with as many as MakeMusic returns.
    for (const auto& [name, signal] : MakeSoundEffects()) WriteWav(folder / (name + ".wav"), {signal});
    WriteWav(folder / "music.wav", MakeMusic());
}

}  // namespace
}  // namespace mosaria

int main(int argc, char** argv) try {
    // A wrong number of arguments leaves by the same way as a failed write: a message and exit
    // code 1.
    if (argc != 2) throw std::runtime_error("usage: mosaria-sounds FOLDER");
    mosaria::WriteSounds(argv[1]);
} catch (const std::exception& failure) {
    std::cerr << "mosaria-sounds: " << failure.what() << '\n';
    return 1;
}
