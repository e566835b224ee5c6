/*
 * Runs the HTTP client against servers on the loopback address that answer by script, stall, break
 * off or show a self-signed certificate. Most tests go through Fetch, which sends a request and
 * polls until its future is ready; the others hold the future themselves to see what happens when
 * it waits or is dropped. Handlers that block are released at the end of their test so that the
 * server's threads can finish.
 */
#include "platform/io/http.h"

#include <future>

#include <gmock/gmock.h>
#include <openssl/x509.h>

#include "support/scripted_server.h"

namespace mosaria {
namespace {

using namespace std::chrono_literals;

// Blocks the test's thread. The wait ends because the client turns a stalled or refused request
// into a failure.
Result<std::string> Fetch(HttpClient& client, HttpRequest request) {
    auto answer = client.Send(std::move(request));
    while (!answer.IsReady()) std::this_thread::sleep_for(1ms);
    return answer.Take();
}

/// A server whose certificate is right in its name and dates, and signed by nobody but itself.
std::unique_ptr<httplib::SSLServer> SelfSignedServer(const std::string& host) {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(host.c_str()), -1, -1,
                               0);
    // Issuer and subject are the same name, and the key that signs below is the certificate's own.
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

TEST(Http, ARoutedHostReachesItsLoopbackPortPastAProxy) {
    ScriptedServer server([](const httplib::Request& request, httplib::Response& response) {
        response.body =
            request.get_header_value("Host") + request.path + request.get_header_value("lang") + request.body;
    });
    // Nothing is expected to listen on port 1, so a request that went by the proxy would fail. The
    // variable is set before the client exists, so the client has the chance to pick it up.
    setenv("http_proxy", "http://127.0.0.1:1", 1);
    HttpClient client;
    client.RouteToLoopback("content.invalid", server.Port());
    // The space and the letter must be escaped on the way, but %21 must not be escaped twice: the
    // server sees "!". The host name ends in .invalid, which is reserved and does not resolve, so
    // only the route can reach the server.
    const auto answer =
        Fetch(client, {.url = "http://content.invalid/a b%21猫/", .headers = {{"lang", "de"}}, .body = "{}"});
    // Comes before the assertion, which would leave the test early and let the variable affect
    // later ones.
    unsetenv("http_proxy");
    ASSERT_TRUE(answer) << answer.Error().message;
    EXPECT_EQ(*answer, "content.invalid/a b!猫/de{}");
}

TEST(Http, OnlyAWholeSuccessfulBoundedAnswerOverHttpCounts) {
    ScriptedServer server([](const httplib::Request& request, httplib::Response& response) {
        if (request.has_param("to")) return response.set_redirect(request.get_param_value("to"));
        if (request.path == "/loop") return response.set_redirect("/loop");
        response.status = request.path == "/broken" ? 500 : 200;
        // The limit is 100 bytes: 100 pass, 101 do not.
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
        // 30 bytes at 30 ms each take about 900 ms, longer than the stall time of 500 ms, but no
        // single gap comes near it.
        response.set_content_provider(30, "text/plain", [](auto, auto, httplib::DataSink& sink) {
            std::this_thread::sleep_for(30ms);
            return sink.write("x", 1);
        });
    });
    HttpClient client({.connectTime = 300ms, .stallTime = 500ms});
    // Sent first and left waiting, so the slow transfer runs beside it and must not be ended with
    // it.
    auto stalled = client.Send({server.Url("/stall")});
    EXPECT_TRUE(Fetch(client, {server.Url("/slow")}));
    while (!client.IsIdle()) std::this_thread::sleep_for(1ms);
    EXPECT_FALSE(stalled.Take());
    release.set_value();
}

TEST(Http, DroppingTheFutureEndsTheRequest) {
    std::promise<void> release;
    ScriptedServer server([&](const httplib::Request&, httplib::Response&) { release.get_future().wait(); });
    // With an hour's stall time, only dropping the future can end the request during the test.
    HttpClient client({.stallTime = 1h});
    {
        const auto answer = client.Send({server.Url()});
        while (server.Requests().empty()) std::this_thread::sleep_for(1ms);
        EXPECT_FALSE(client.IsIdle());
    }
    // The number of tries is bounded so that a request which does not end fails the test instead
    // of hanging it.
    for (int tries = 0; tries < 10'000 && !client.IsIdle(); ++tries) std::this_thread::sleep_for(1ms);
    EXPECT_TRUE(client.IsIdle());
    release.set_value();
}

TEST(Http, AServerWithAnUntrustedCertificateIsSentNothing) {
    std::atomic<int> requests = 0;
    const auto server = SelfSignedServer("content.invalid");
    ASSERT_TRUE(server->is_valid());
    server->Get("/", [&](const httplib::Request&, httplib::Response&) { ++requests; });
    const int port = server->bind_to_any_port("127.0.0.1");
    const std::jthread listener([&] { server->listen_after_bind(); });
    while (!server->is_running()) std::this_thread::yield();

    HttpClient client;
    client.RouteToLoopback("content.invalid", port);
    const auto answer = Fetch(client, {"https://content.invalid/"});
    // Stopping lets the listener's thread return. It must come before the assertion, because
    // leaving the test joins that thread.
    server->stop();
    ASSERT_FALSE(answer);
    // The message has to name the certificate, so a failure to connect would not pass for a
    // refusal.
    EXPECT_THAT(answer.Error().message, testing::HasSubstr("certificate"));
    EXPECT_EQ(requests, 0);
}

}  // namespace
}  // namespace mosaria
