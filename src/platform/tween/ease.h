#pragma once

namespace mosaria {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack
};

/// 0 at 0 and 1 at 1; `t` is clamped to that range.
float Eased(Ease ease, float t);

}  // namespace mosaria
