/*
 * Runs coroutines and worker jobs inside a test app whose frames are stepped by hand. The tests
 * follow when a routine resumes, what ends it (its owner, a hidden node, an exception) and which
 * thread a job's result arrives on.
 */
#include "platform/core/routine.h"

#include <thread>

#include <gmock/gmock.h>

#include "platform/core/jobs.h"
#include "support/test_app.h"

namespace mosaria {
namespace {

Task<int> DoubleLater(int value) {
    co_await Seconds(0.5);
    co_return value * 2;
}

// The counter is taken by value so that the coroutine's frame holds its own share; the use count
// later proves that the frame was freed.
Routine Count(std::shared_ptr<int> counter) {
    for (;;) {
        *counter = co_await DoubleLater(*counter);
    }
}

TEST(Routine, WaitsOnFrameTimeAndEndsWithItsOwner) {
    TestApp app;
    Scope owner;
    const auto counter = std::make_shared<int>(1);
    const RoutineHandle routine = Spawn(owner, Count(counter));
    // The half second is over on the 60th step, so 59 must change nothing.
    app->Step(59);
    EXPECT_EQ(*counter, 1);
    app->Step();
    EXPECT_EQ(*counter, 2);

    owner.Reset();
    app->Wait(1);
    EXPECT_EQ(*counter, 2);
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_EQ(counter.use_count(), 1) << "its locals are freed";
}

TEST(Routine, OneStartedByAComponentAlsoEndsWhenTheNodeIsHidden) {
    struct Idle : Component {};
    TestApp app;
    Node& node = app.AddCanvas();
    auto& component = node.Add<Idle>();
    const RoutineHandle whileShown = component.StartRoutine(Count(std::make_shared<int>()));
    const RoutineHandle whileAlive = Spawn(component, Count(std::make_shared<int>()));
    // Showing the node again does not revive the routine that hiding it ended.
    node.SetActive(false).SetActive(true);
    EXPECT_FALSE(whileShown.IsRunning());
    EXPECT_TRUE(whileAlive.IsRunning());
    node.Destroy();
    EXPECT_FALSE(whileAlive.IsRunning());
}

TEST(Routine, AnExceptionEndsOnlyItsOwnRoutine) {
    TestApp app;
    // The lambda captures nothing because its closure is gone after this statement, while the
    // coroutine resumes a frame later.
    Spawn(RunOwner(), []() -> Routine {
        co_await NextFrame();
        throw std::runtime_error("out of cheese");
    }());
    EXPECT_EQ(app.Await(DoubleLater(4)), 8);
    EXPECT_EQ(app.Logged().Count("out of cheese"), 1);
}

TEST(Jobs, AWorkersResultArrivesOnTheMainThread) {
    TestApp app;
    const auto threads = app.Await([]() -> Task<std::pair<std::thread::id, std::thread::id>> {
        auto job = RunOnWorker([] { return std::this_thread::get_id(); });
        const std::thread::id worker = co_await job;
        co_return std::pair(worker, std::this_thread::get_id());
    }());
    EXPECT_NE(threads.first, std::this_thread::get_id());
    EXPECT_EQ(threads.second, std::this_thread::get_id());
}

TEST(Jobs, AParallelJobIsJoinedWhenItGoes) {
    TestApp app;
    std::vector<int> visits(1000);
    {
        // The inner scope makes the destructor wait for the workers before `visits` is read.
        const ParallelJob job(1000, [&](int index) { ++visits[index]; });
    }
    EXPECT_THAT(visits, testing::Each(1));
}

}  // namespace
}  // namespace mosaria
