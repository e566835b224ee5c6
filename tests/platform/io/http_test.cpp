#include "platform/io/http.h"

#include <future>

#include <gtest/gtest.h>

#include "support/scripted_server.h"

namespace mosaria {
namespace {

using namespace std::chrono_literals;

Result<std::string> Fetch(HttpClient& client, HttpRequest request) {
    auto answer = client.Send(std::move(request));
    while (!answer.IsReady()) std::this_thread::sleep_for(1ms);
    return answer.Take();
}

TEST(Http, ARoutedHostReachesItsLoopbackPortPastAProxy) {
    ScriptedServer server([](const httplib::Request& request, httplib::Response& response) {
        response.body =
            request.get_header_value("Host") + request.path + request.get_header_value("lang") + request.body;
    });
    setenv("http_proxy", "http://127.0.0.1:1", 1);
    HttpClient client;
    client.RouteToLoopback("content.invalid", server.Port());
    const auto answer =
        Fetch(client, {.url = "http://content.invalid/a b%21猫/", .headers = {{"lang", "de"}}, .body = "{}"});
    unsetenv("http_proxy");
    ASSERT_TRUE(answer) << answer.Error().message;
    EXPECT_EQ(*answer, "content.invalid/a b!猫/de{}");
}

TEST(Http, OnlyAWholeSuccessfulBoundedAnswerOverHttpCounts) {
    ScriptedServer server([](const httplib::Request& request, httplib::Response& response) {
        if (request.has_param("to")) return response.set_redirect(request.get_param_value("to"));
        if (request.path == "/loop") return response.set_redirect("/loop");
        response.status = request.path == "/broken" ? 500 : 200;
        response.body = std::string(request.path == "/large" ? 101 : 100, 'x');
    });
    HttpClient client({.answerBytes = 100});
    EXPECT_TRUE(Fetch(client, {server.Url("/?to=/fine")}));
    for (const std::string& url :
         {server.Url("/broken"), server.Url("/large"), server.Url("/loop"), server.Url("/?to=file:///dev/null"),
          std::string("file:///dev/null"), server.Url().substr(7), std::string()})
        EXPECT_FALSE(Fetch(client, {url})) << url;

    server.AnswerWithHalfOf("cut off");
    EXPECT_FALSE(Fetch(client, {server.Url()}));
    server.Stop();
    EXPECT_FALSE(Fetch(client, {server.Url()}));
}

TEST(Http, AStallFailsButASlowTransferDoesNot) {
    std::promise<void> release;
    ScriptedServer server([&](const httplib::Request& request, httplib::Response& response) {
        if (request.path == "/stall") return release.get_future().wait();
        response.set_content_provider(30, "text/plain", [](auto, auto, httplib::DataSink& sink) {
            std::this_thread::sleep_for(30ms);
            return sink.write("x", 1);
        });
    });
    HttpClient client({.connectTime = 300ms, .stallTime = 500ms});
    auto stalled = client.Send({server.Url("/stall")});
    EXPECT_TRUE(Fetch(client, {server.Url("/slow")}));
    while (!client.IsIdle()) std::this_thread::sleep_for(1ms);
    EXPECT_FALSE(stalled.Take());
    release.set_value();
}

TEST(Http, DroppingTheFutureEndsTheRequest) {
    std::promise<void> release;
    ScriptedServer server([&](const httplib::Request&, httplib::Response&) { release.get_future().wait(); });
    HttpClient client({.stallTime = 1h});
    {
        const auto answer = client.Send({server.Url()});
        while (server.Requests().empty()) std::this_thread::sleep_for(1ms);
        EXPECT_FALSE(client.IsIdle());
    }
    for (int tries = 0; tries < 10'000 && !client.IsIdle(); ++tries) std::this_thread::sleep_for(1ms);
    EXPECT_TRUE(client.IsIdle());
    release.set_value();
}

}  // namespace
}  // namespace mosaria
