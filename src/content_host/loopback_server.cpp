#include "content_host/loopback_server.h"

#include <sys/socket.h>
#include <unistd.h>

namespace mosaria {
namespace {

constexpr std::size_t kThreadCount = 4;
constexpr std::size_t kMaxRequestBytes = 4096;

}  // namespace

LoopbackServer::LoopbackServer() {
    new_task_queue = [] { return new httplib::ThreadPool(kThreadCount); };
    set_payload_max_length(kMaxRequestBytes);
    set_tcp_nodelay(true);
    // The default options allow port sharing, under which two games could be given the same "free" port.
    set_socket_options([](socket_t) {});
}

LoopbackServer::~LoopbackServer() {
    {
        const std::scoped_lock lock(mutex_);
        isStopping_ = true;
        for (const socket_t connection : connections_) ::shutdown(connection, SHUT_RDWR);
    }
    if (!listener_.joinable()) return;
    // Server::stop does nothing while the listener's thread is still starting.
    const socket_t listening = svr_sock_.exchange(INVALID_SOCKET);
    ::shutdown(listening, SHUT_RDWR);
    listener_.join();
    ::close(listening);
}

int LoopbackServer::Start() {
    const int port = bind_to_any_port("127.0.0.1");
    if (port < 0) return 0;
    // The library's backlog is five, and a connection that does not fit is tried again only after a second.
    ::listen(svr_sock_, SOMAXCONN);
    listener_ = std::thread([this] { listen_after_bind(); });
    return port;
}

bool LoopbackServer::process_and_close_socket(socket_t connection) {
    const auto answer = [this](httplib::Stream& stream) {
        bool isClosed = false;
        return process_request(stream, /*close_connection=*/true, isClosed, nullptr);
    };
    const bool isAnswered =
        Admit(connection) && httplib::detail::process_client_socket(connection, read_timeout_sec_, read_timeout_usec_,
                                                                    write_timeout_sec_, write_timeout_usec_, answer);
    Dismiss(connection);
    return isAnswered;
}

bool LoopbackServer::Admit(socket_t connection) {
    const std::scoped_lock lock(mutex_);
    connections_.insert(connection);
    return !isStopping_;
}

void LoopbackServer::Dismiss(socket_t connection) {
    const std::scoped_lock lock(mutex_);
    connections_.erase(connection);
    ::shutdown(connection, SHUT_RDWR);
    ::close(connection);
}

}  // namespace mosaria
