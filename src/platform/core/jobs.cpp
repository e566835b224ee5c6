#include "platform/core/jobs.h"

#include <condition_variable>
#include <mutex>
#include <thread>

#include <tbb/parallel_for.h>
#include <tbb/task_arena.h>

#include "platform/core/log.h"
#include "platform/core/run_state.h"

namespace mosaria {
namespace {

#ifndef __SANITIZE_THREAD__

using Arena = tbb::task_arena;

void RunInParallel(int count, const std::function<void(int)>& body) {
    // Isolated, so that a caller who waits here is not handed somebody else's long job meanwhile.
    tbb::this_task_arena::isolate([&] { tbb::parallel_for(0, count, body); });
}

#else

// ThreadSanitizer cannot see how the prebuilt library hands work over, and would report every job. Under it the jobs
// run on plain threads, so that what it reports is ours.
struct Arena {
    void enqueue(std::function<void()> work) { std::thread(std::move(work)).detach(); }
};

void RunInParallel(int count, const std::function<void(int)>& body) {
    constexpr int kThreads = 4;
    std::vector<std::jthread> threads;
    for (int first = 0; first < kThreads; ++first)
        threads.emplace_back([&, first] {
            for (int index = first; index < count; index += kThreads) body(index);
        });
}

#endif

}  // namespace

struct Workers::Pool {
    void Run(std::function<void()>& work) {
        try {
            work();
        } catch (const std::exception& exception) {
            LogError("A worker job ended with an exception: {}", exception.what());
        }
        // What the work captured goes before anyone is told that it is done.
        work = nullptr;
        const std::scoped_lock lock(mutex);
        if (--unfinished == 0) becameIdle.notify_all();
    }

    Arena arena;
    std::mutex mutex;
    std::condition_variable becameIdle;
    int unfinished = 0;
};

Workers::Workers() : pool_(std::make_unique<Pool>()) {}

Workers::~Workers() {
    WaitUntilIdle();
}

void Workers::Post(std::function<void()> work) {
    {
        const std::scoped_lock lock(pool_->mutex);
        ++pool_->unfinished;
    }
    auto shared = std::make_shared<std::function<void()>>(std::move(work));
    pool_->arena.enqueue([pool = pool_.get(), shared = std::move(shared)] { pool->Run(*shared); });
}

bool Workers::IsIdle() const {
    const std::scoped_lock lock(pool_->mutex);
    return pool_->unfinished == 0;
}

void Workers::WaitUntilIdle() {
    std::unique_lock lock(pool_->mutex);
    pool_->becameIdle.wait(lock, [this] { return pool_->unfinished == 0; });
}

void PostToWorker(std::function<void()> work) {
    PerRun<Workers>().Post(std::move(work));
}

void ParallelFor(int count, const std::function<void(int)>& body) {
    RunInParallel(count, body);
}

ParallelJob::ParallelJob(int count, std::function<void(int)> body) {
    PostToWorker([count, body = std::move(body), isCompleted = isCompleted_] {
        try {
            ParallelFor(count, body);
        } catch (const std::exception& exception) {
            LogError("A parallel job ended with an exception: {}", exception.what());
        }
        *isCompleted = true;
        isCompleted->notify_all();
    });
}

ParallelJob::~ParallelJob() {
    Join();
}

void ParallelJob::Join() {
    isCompleted_->wait(false);
}

}  // namespace mosaria
