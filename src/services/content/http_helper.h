#pragma once

#include <string>

#include "platform/core/result.h"
#include "platform/core/task.h"

namespace mosaria {

/// Requests to the content server, with the headers that it expects. Each gives the answer's body.
class HttpHelper {
public:
    /// With `debug`, the answer is logged too.
    static Task<Result<std::string>> RequestGetUrlAsync(std::string url, bool debug = false);
    static Task<Result<std::string>> RequestPostUrlAsync(std::string url, std::string data);
};

}  // namespace mosaria
