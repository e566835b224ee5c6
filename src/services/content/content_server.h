#pragma once

#include <string>

namespace mosaria {

/// Where this run's content comes from. The application provides it before the first request.
struct ContentServer {
    /// Such as "https://content.example.com"; the paths of APIPath follow it.
    std::string url;
};

}  // namespace mosaria
