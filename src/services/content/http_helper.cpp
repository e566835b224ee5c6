/*
 * Builds GET and POST requests on one shared Send, which adds the common headers and hands the
 * request to the current HttpClient. Errors are not logged here; they travel to the caller in the
 * Result.
 */
#include "services/content/http_helper.h"

#include "localisation/localization_settings_service.h"
#include "platform/core/log.h"
#include "platform/io/http.h"

namespace mosaria {
namespace {

Future<Result<std::string>> Send(std::string url, std::optional<std::string> body) {
    HttpRequest request{.url = std::move(url), .body = std::move(body)};
    request.headers = {{"appid", "12"}, {"lang", LocalizationSettingsService::GetCurrentLanguageRequestHead()}};
    // Goes by whether a body is present, not by its content: an empty string still gets the
    // header, while a GET, which passes nullopt, does not.
    if (request.body) request.headers.emplace_back("Content-Type", "application/json;charset=utf-8");
    return HttpClient::Current().Send(std::move(request));
}

}  // namespace

Task<Result<std::string>> HttpHelper::RequestGetUrlAsync(std::string url, bool debug) {
    LogInfo("req get url:{}", url);
    auto answer = Send(std::move(url), std::nullopt);
    Result<std::string> body = co_await answer;
    if (debug && body) LogInfo("resp ok:{}", *body);
    co_return body;
}

Task<Result<std::string>> HttpHelper::RequestPostUrlAsync(std::string url, std::string data) {
    LogInfo("req post url:{}.  {}", url, data);
    auto answer = Send(std::move(url), std::move(data));
    co_return co_await answer;
}

}  // namespace mosaria
