#pragma once

#include <optional>
#include <ostream>

#include <gtest/gtest.h>

#include "platform/headless/headless_host.h"
#include "platform/scene/node.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace glm {
inline std::ostream& operator<<(std::ostream& out, const vec2& v) {
    return out << '(' << v.x << ", " << v.y << ')';
}
inline std::ostream& operator<<(std::ostream& out, const ivec2& v) {
    return out << vec2(v);
}
}  // namespace glm

namespace mosaria {

/// Noon UTC on 15 June 2026: where the clock of a test starts.
inline constexpr Instant kTestStart{std::chrono::seconds(1'781'524'800)};

::testing::AssertionResult IsNear(Vec2 actual, Vec2 expected, float tolerance = 1e-3f);

/// The centre of a node, in screen pixels.
Vec2 ScreenCenter(const Node& node);

/// A running, empty application on a fresh data folder. `app->Wait(1)` reaches its host.
class TestApp {
public:
    /// The data folder, and the start time when it is not set, are filled in. With `checksDrawing`, the test fails
    /// when a frame drawn where it changed differs from the same frame drawn whole.
    explicit TestApp(HeadlessOptions options = {});
    ~TestApp();

    HeadlessHost* operator->() { return &*host_; }
    HeadlessHost& Host() { return *host_; }
    const std::filesystem::path& Folder() const { return folder_.Path(); }
    const LogCapture& Logged() const { return log_; }

    /// A canvas of the reference size at the top of the tree, built by `build`.
    Node& AddCanvas(const Template& build = [](Node&) {});
    void Tap(const Node& node) { host_->Tap(ScreenCenter(node)); }

    /// Quits in order, runs `whileStopped`, and starts again on the same folder after `absence`.
    void Restart(const std::function<void()>& whileStopped = {}, std::chrono::seconds absence = {});

    /// Steps until `task` has ended and gives its result; throws when it has not after a minute on the stepped clock.
    template <class T>
    T Await(Task<T> task) {
        if constexpr (std::is_void_v<T>) {
            Finish(std::move(task));
        } else {
            std::optional<T> result;
            Finish([](Task<T> awaited, std::optional<T>& out) -> Routine { out.emplace(co_await awaited); }(
                                                                  std::move(task), result));
            return std::move(result.value());
        }
    }

    /// Writes a PNG into the folder that MOSARIA_SHOTS names; does nothing when that is not set.
    void Shot(const std::string& name);

private:
    void Finish(Routine routine);
    void ExpectExactDrawing();

    TempFolder folder_;
    LogCapture log_;
    HeadlessOptions options_;
    std::optional<HeadlessHost> host_;
};

}  // namespace mosaria
