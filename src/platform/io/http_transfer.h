#pragma once

#include <map>

#include <curl/curl.h>

#include "platform/io/http.h"

namespace mosaria {

/// Loopback ports by the host names that lead to them.
using LoopbackRoutes = std::map<std::string, int>;

/// One request of an HttpClient on its way. The client's thread drives it.
class HttpTransfer {
public:
    HttpTransfer(HttpRequest request, const HttpLimits& limits, LoopbackRoutes routes);
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    const Promise<Result<std::string>>& Answer() const { return answer_; }

    /// Makes the handle ready to run; fails for an address that cannot be used.
    Status Prepare();
    CURL* Easy() const { return easy_.get(); }
    bool HasStalled() const;
    /// What the finished transfer comes to.
    Result<std::string> Outcome(CURLcode code);

private:
    using Clock = std::chrono::steady_clock;
    using List = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

    Status SetAddress();
    void SetHeadersAndBody();
    void SetCallbacks();
    bool Receive(std::string_view bytes);
    void NoteProgress(curl_off_t expected, curl_off_t received, curl_off_t sent);

    HttpRequest request_;
    HttpLimits limits_;
    LoopbackRoutes routes_;
    Promise<Result<std::string>> answer_;
    std::string body_;
    bool isTooLarge_ = false;
    curl_off_t moved_ = 0;
    Clock::time_point deadline_;
    char errorText_[CURL_ERROR_SIZE] = {};
    List headers_{nullptr, curl_slist_free_all};
    List connectTo_{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy_{nullptr, curl_easy_cleanup};
};

}  // namespace mosaria
