#pragma once

#include <csignal>
#include <cstdint>

#include <sys/resource.h>

namespace mosaria {

/// While it exists no file of this process grows past `bytes`. A write that would cross the line is cut short there,
/// and the next one fails, as on a full disk.
class FullDisk {
public:
    explicit FullDisk(std::uintmax_t bytes = 16) : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &before_);
        const rlimit nearlyNothing{bytes, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &nearlyNothing);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, handler_);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit before_{};
    sighandler_t handler_;
};

}  // namespace mosaria
