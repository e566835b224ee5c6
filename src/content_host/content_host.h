#pragma once

#include <functional>
#include <memory>

#include "content_host/addresses.h"
#include "platform/core/clock.h"

namespace mosaria {

/// The stand-in for the content server: a real HTTP server on a free loopback port, which answers the content API
/// from the catalogue and serves its pictures, and nothing else. It needs no running application. Every address that
/// it hands out begins with `kContentHostOrigin`; to reach it, route `kContentHostName` to `Port()`.
class ContentHost {
public:
    /// `now` is called on the host's own threads, until the host is destroyed.
    explicit ContentHost(std::function<Instant()> now);
    /// Stops at once, cutting off any request under way.
    ~ContentHost();

    /// Takes requests from construction on. 0 when the host could not start, which is logged.
    int Port() const { return port_; }

private:
    class Site;
    std::unique_ptr<Site> site_;
    int port_ = 0;
};

}  // namespace mosaria
