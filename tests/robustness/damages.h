#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace mosaria {

/// One way in which a file or an answer can be wrong.
struct Damage {
    std::string name;
    /// Safe on any thread.
    std::function<std::string(const std::string& whole)> apply;
};

std::vector<Damage> JsonDamages();
std::vector<Damage> PictureDamages();

/// Gives a few keys, chosen by the seed, values that their types allow and no sane writer would.
Damage MixedJsonDamage(std::uint64_t seed);

}  // namespace mosaria
