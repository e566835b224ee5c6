/*
 * Carries one request through a libcurl easy handle. The constructor only stores its arguments;
 * Prepare makes and configures the handle and must succeed before the transfer is driven. From
 * then on libcurl's callbacks collect the body and push the stall deadline forward, HasStalled
 * compares that deadline with the clock, and Outcome turns the final code into a body or a
 * failure.
 */
#include "platform/io/http_transfer.h"

#include <fmt/core.h>

namespace mosaria {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMostRedirects = 8;

std::string PartOf(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    if (curl_url_get(url, part, &text, 0) != CURLUE_OK) return {};
    std::string copy = text;
    curl_free(text);
    return copy;
}

void Append(auto& list, const std::string& line) {
    // The list is released first because appending returns the same head again, and resetting to a
    // head still owned would free it.
    list.reset(curl_slist_append(list.release(), line.c_str()));
}

}  // namespace

HttpTransfer::HttpTransfer(HttpRequest request, const HttpLimits& limits, LoopbackRoutes routes)
    : request_(std::move(request)), limits_(limits), routes_(std::move(routes)) {}

Status HttpTransfer::Prepare() {
    easy_.reset(curl_easy_init());
    if (!easy_) return Failure{"Cannot start a transfer"};
    if (Status status = SetAddress(); !status) return status;

    curl_easy_setopt(Easy(), CURLOPT_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(Easy(), CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(Easy(), CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(Easy(), CURLOPT_MAXREDIRS, kMostRedirects);
    curl_easy_setopt(Easy(), CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(Easy(), CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(Easy(), CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits_.connectTime.count()));
    // Keeps libcurl from using signals for its timeouts, which do not mix with threads.
    curl_easy_setopt(Easy(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(Easy(), CURLOPT_ERRORBUFFER, errorText_);
    SetHeadersAndBody();
    SetCallbacks();
    // Until a connection is ready both times are allowed, 30 seconds by default, so libcurl's own
    // connect timeout of 10 seconds comes first.
    deadline_ = Clock::now() + limits_.connectTime + limits_.stallTime;
    return {};
}

Status HttpTransfer::SetAddress() {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
    const CURLUcode code =
        curl_url_set(url.get(), CURLUPART_URL, request_.url.c_str(), CURLU_ALLOW_SPACE | CURLU_URLENCODE);
    if (code != CURLUE_OK) return Failure{fmt::format("Bad address \"{}\": {}", request_.url, curl_url_strerror(code))};
    curl_easy_setopt(Easy(), CURLOPT_URL, PartOf(url.get(), CURLUPART_URL).c_str());

    if (const auto route = routes_.find(PartOf(url.get(), CURLUPART_HOST)); route != routes_.end()) {
        Append(connectTo_, fmt::format("{}::127.0.0.1:{}", route->first, route->second));
        curl_easy_setopt(Easy(), CURLOPT_CONNECT_TO, connectTo_.get());
        curl_easy_setopt(Easy(), CURLOPT_NOPROXY, route->first.c_str());
    }
    return {};
}

void HttpTransfer::SetHeadersAndBody() {
    for (const auto& [name, value] : request_.headers) Append(headers_, fmt::format("{}: {}", name, value));
    curl_easy_setopt(Easy(), CURLOPT_HTTPHEADER, headers_.get());
    if (!request_.body) return;
    // libcurl does not copy the body, so `request_` must stay unchanged until the transfer ends.
    // The explicit size lets a body hold zero bytes.
    curl_easy_setopt(Easy(), CURLOPT_POSTFIELDS, request_.body->data());
    curl_easy_setopt(Easy(), CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body->size()));
}

// libcurl keeps `this` as a plain pointer, so the transfer must stay at one address while its
// handle is in use.
void HttpTransfer::SetCallbacks() {
    const curl_prereq_callback onConnected = [](void* self, char*, char*, int, int) {
        auto& transfer = *static_cast<HttpTransfer*>(self);
        // The connection is ready and the request is about to go out, so from here only the stall
        // time counts.
        transfer.deadline_ = Clock::now() + transfer.limits_.stallTime;
        return CURL_PREREQFUNC_OK;
    };
    const curl_write_callback onBytes = [](char* bytes, std::size_t, std::size_t count, void* self) {
        // Returning fewer bytes than were offered makes libcurl abort the transfer.
        return static_cast<HttpTransfer*>(self)->Receive({bytes, count}) ? count : 0;
    };
    const curl_xferinfo_callback onProgress = [](void* self, curl_off_t expected, curl_off_t received, curl_off_t,
                                                 curl_off_t sent) {
        static_cast<HttpTransfer*>(self)->NoteProgress(expected, received, sent);
        return 0;
    };
    curl_easy_setopt(Easy(), CURLOPT_PREREQFUNCTION, onConnected);
    curl_easy_setopt(Easy(), CURLOPT_PREREQDATA, this);
    curl_easy_setopt(Easy(), CURLOPT_WRITEFUNCTION, onBytes);
    curl_easy_setopt(Easy(), CURLOPT_WRITEDATA, this);
    curl_easy_setopt(Easy(), CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(Easy(), CURLOPT_XFERINFODATA, this);
    // Without this libcurl would not call the progress callback at all.
    curl_easy_setopt(Easy(), CURLOPT_NOPROGRESS, 0L);
}

bool HttpTransfer::Receive(std::string_view bytes) {
    // Checked before appending, so the body never exceeds the limit. With a limit of 100 and 90
    // bytes held, 10 more fit and 11 end the transfer.
    isTooLarge_ = body_.size() + bytes.size() > limits_.answerBytes;
    if (!isTooLarge_) body_ += bytes;
    return !isTooLarge_;
}

void HttpTransfer::NoteProgress(curl_off_t expected, curl_off_t received, curl_off_t sent) {
    // libcurl also calls this when nothing has moved, and such calls must not extend the deadline.
    // Bytes sent count too, so a slow upload is no stall.
    if (received + sent == moved_) return;
    moved_ = received + sent;
    deadline_ = Clock::now() + limits_.stallTime;
    // The expected size is 0 while unknown, and the share then stays as it was. 256 of 1024 bytes
    // give 0.25.
    if (request_.progress && expected > 0)
        *request_.progress = static_cast<float>(received) / static_cast<float>(expected);
}

bool HttpTransfer::HasStalled() const {
    return Clock::now() > deadline_;
}

Result<std::string> HttpTransfer::Outcome(CURLcode code) {
    // Comes first, because libcurl reports the refused bytes merely as a write error.
    if (isTooLarge_) return Failure{fmt::format("The answer is larger than {} bytes", limits_.answerBytes)};
    if (code != CURLE_OK) return Failure{errorText_[0] ? errorText_ : curl_easy_strerror(code)};
    long status = 0;
    curl_easy_getinfo(Easy(), CURLINFO_RESPONSE_CODE, &status);
    // Whole division keeps the first digit: 204 gives 2 and passes, 404 gives 4 and fails.
    if (status / 100 != 2) return Failure{fmt::format("HTTP status {}", status)};
    if (request_.progress) *request_.progress = 1;
    // The body is moved out, so the outcome can be taken only once.
    return std::move(body_);
}

}  // namespace mosaria
