#pragma once

#include "platform/io/http.h"
#include "services/content/content_server.h"
#include "services/content/net_data_manager.h"
#include "support/scripted_server.h"
#include "support/test_app.h"

namespace mosaria {

/// An application whose content server is a loopback server under the test's control.
class ContentFixture : public ::testing::Test {
protected:
    static constexpr const char* kOrigin = "http://content.invalid";

    ContentFixture() { Connect(); }

    void Connect(HttpLimits limits = {}) {
        Provide(std::make_shared<HttpClient>(limits)).RouteToLoopback("content.invalid", server.Port());
        Provide(std::make_shared<ContentServer>()).url = kOrigin;
    }

    static NetDataManager& Net() { return NetDataManager::Instance(); }

    ScriptedServer server;
    TestApp app;
};

}  // namespace mosaria
