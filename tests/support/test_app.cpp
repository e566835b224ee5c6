/*
 * Runs a headless application for a test, on a temporary data folder that outlives each host. The
 * constructor completes the options and keeps them, so that Restart can build another host from
 * the same settings with a later start time. Finish steps the host until a routine has ended,
 * which is how Await gets its result.
 */
#include "support/test_app.h"

#include <cstdlib>
#include <stdexcept>

#include "platform/device/screen.h"
#include "platform/io/files.h"
#include "platform/scene/stage.h"
#include "platform/ui/canvas.h"

namespace mosaria {

::testing::AssertionResult IsNear(Vec2 actual, Vec2 expected, float tolerance) {
    if (glm::distance(actual, expected) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " is not within " << tolerance << " of " << expected;
}

Vec2 ScreenCenter(const Node& node) {
    return Screen::Current().ToScreen(node.WorldRect().Center());
}

TestApp::TestApp(HeadlessOptions options) : options_(std::move(options)) {
    options_.app.dataFolder = folder_.Path();
    if (options_.app.identifier.empty()) options_.app.identifier = "org.example.test";
    if (options_.app.version.empty()) options_.app.version = "1.2.3";
    if (options_.now == Instant{}) options_.now = kTestStart;
    // A busy machine must not change what a test sees.
    if (options_.patience == HeadlessOptions{}.patience) options_.patience = std::chrono::minutes(1);
    host_.emplace(options_);
}

TestApp::~TestApp() {
    // Runs before the members are destroyed, while the host can still be asked for its count.
    ExpectExactDrawing();
}

void TestApp::ExpectExactDrawing() {
    if (!options_.checksDrawing) return;
    EXPECT_EQ(host_->DrawingMismatches(), 0) << "Frames were drawn wrongly; see the log";
}

Node& TestApp::AddCanvas(const Template& build) {
    Node& canvas = Stage::Current().Root().AddChild("Canvas");
    canvas.Add<Canvas>();
    return canvas.Build(build);
}

void TestApp::Restart(const std::function<void()>& whileStopped, std::chrono::seconds absence) {
    // The clock belongs to the host, so its time is read before the reset.
    options_.now = host_->Clock().Now() + absence;
    ExpectExactDrawing();
    // The old host is gone before whileStopped runs, so the callback can change the data folder
    // with no application using it.
    host_.reset();
    if (whileStopped) whileStopped();
    host_.emplace(options_);
}

void TestApp::Finish(Routine routine) {
    const Owner owner;
    const RoutineHandle running = Spawn(owner, std::move(routine));
    if (!host_->WaitUntil([&] { return !running.IsRunning(); }, 60)) throw std::runtime_error("The task never ended");
}

void TestApp::Shot(const std::string& name) {
    const char* folder = std::getenv("MOSARIA_SHOTS");
    if (!folder) return;
    EXPECT_TRUE(WriteFile(std::filesystem::path(folder) / (name + ".png"), *EncodePng(host_->Screenshot())));
}

}  // namespace mosaria
