#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/future.h"
#include "platform/core/result.h"

namespace mosaria {

struct HttpRequest {
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    /// With a body the request is a POST, else a GET.
    std::optional<std::string> body;
    /// When set, kept at the received share of the answer, from 0 to 1.
    std::shared_ptr<std::atomic<float>> progress;
};

struct HttpLimits {
    std::chrono::milliseconds connectTime{10'000};
    /// For how long nothing may arrive. A transfer that makes progress has no time limit.
    std::chrono::milliseconds stallTime{20'000};
    std::size_t answerBytes = 64 << 20;
};

/// Sends requests in the background, over http and https only, also after redirects, and verifies certificates.
class HttpClient {
public:
    explicit HttpClient(HttpLimits limits = {});
    /// Abandons the requests under way.
    ~HttpClient();
    static HttpClient& Current();

    /// Gives the answer's body; a transport failure or an error status is a failure. Dropping the future aborts it.
    Future<Result<std::string>> Send(HttpRequest request);

    /// From now on, requests to `host` go to this loopback port, past any proxy.
    void RouteToLoopback(std::string host, int port);

    /// No request is under way.
    bool IsIdle() const;

private:
    struct Transfers;
    std::unique_ptr<Transfers> transfers_;
};

}  // namespace mosaria
