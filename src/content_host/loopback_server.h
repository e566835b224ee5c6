#pragma once

#include <mutex>
#include <set>
#include <thread>

#include <httplib.h>

namespace mosaria {

/// An HTTP server for this machine alone that takes bursts of requests and stops at once, whatever its clients are
/// doing. Each connection carries one request, so an idle client holds no thread.
class LoopbackServer final : public httplib::Server {
public:
    LoopbackServer();
    /// Cuts the open connections and waits for the handlers that are running.
    ~LoopbackServer() override;

    /// Call once, after the routes are set. Gives the port, which accepts connections from then on, or 0.
    int Start();

private:
    bool process_and_close_socket(socket_t connection) override;
    bool Admit(socket_t connection);
    void Dismiss(socket_t connection);

    std::thread listener_;
    std::mutex mutex_;
    std::set<socket_t> connections_;
    bool isStopping_ = false;
};

}  // namespace mosaria
