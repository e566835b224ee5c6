#pragma once

#include <cstdlib>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <httplib.h>

namespace mosaria {

/// A real HTTP server on a free loopback port, which answers as the test says and notes what it was asked.
class ScriptedServer {
public:
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

    explicit ScriptedServer(Handler handler = {}) : handler_(std::move(handler)) {
        // The tests may run behind a proxy.
        setenv("no_proxy", "127.0.0.1", 1);
        const auto answer = [this](const httplib::Request& request, httplib::Response& response) {
            std::unique_lock lock(mutex_);
            requests_.push_back(request);
            const Handler current = handler_;
            lock.unlock();
            if (current) current(request, response);
        };
        // Connections that stayed open would hold up the server's end.
        server_.Get(".*", answer).Post(".*", answer).set_keep_alive_max_count(1);
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }
    ~ScriptedServer() { Stop(); }

    /// From now on connections are refused.
    void Stop() {
        server_.stop();
        if (thread_.joinable()) thread_.join();
    }

    int Port() const { return port_; }
    std::string Url(const std::string& path = "") const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

    void AnswerWith(Handler handler) {
        const std::scoped_lock lock(mutex_);
        handler_ = std::move(handler);
    }
    void AnswerWith(const std::string& body, int status = 200) {
        AnswerWith([=](const httplib::Request&, httplib::Response& response) {
            response.status = status;
            response.body = body;
        });
    }
    /// Promises all of `body`, sends half and hangs up.
    void AnswerWithHalfOf(const std::string& body) {
        AnswerWith([=](const httplib::Request&, httplib::Response& response) {
            response.set_content_provider(body.size(), "text/plain", [=](auto, auto, httplib::DataSink& sink) {
                sink.write(body.data(), body.size() / 2);
                return false;
            });
        });
    }

    std::vector<httplib::Request> Requests() const {
        const std::scoped_lock lock(mutex_);
        return requests_;
    }

private:
    mutable std::mutex mutex_;
    Handler handler_;
    std::vector<httplib::Request> requests_;
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

}  // namespace mosaria
