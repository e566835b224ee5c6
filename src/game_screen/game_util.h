#pragma once

namespace mosaria::GameUtil {

/// Whether today is still the UTC date of the install's first run; false when that date is not known.
bool IsWithinTwoDay();

}  // namespace mosaria::GameUtil
