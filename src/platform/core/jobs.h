#pragma once

#include <functional>
#include <memory>

#include "platform/core/future.h"

namespace mosaria {

/// The worker threads. Work given to them must own what it touches, and may not use PerRun, the scene or GL.
class Workers {
public:
    Workers();
    /// Waits for the work that was posted.
    ~Workers();

    /// An exception that escapes `work` is logged.
    void Post(std::function<void()> work);
    bool IsIdle() const;
    void WaitUntilIdle();

private:
    struct Pool;
    std::unique_ptr<Pool> pool_;
};

/// Runs `work` on a worker, with nobody waiting for it.
void PostToWorker(std::function<void()> work);

/// Runs `work`, which returns a value and does not throw, on a worker; not at all when the future is dropped first.
template <class Work>
auto RunOnWorker(Work work) {
    const Promise<std::invoke_result_t<Work&>> promise;
    PostToWorker([promise, shared = std::make_shared<Work>(std::move(work))] {
        if (!promise.IsAbandoned()) promise.Fulfil((*shared)());
    });
    return promise.GetFuture();
}

/// Calls `body` with every index below `count`, several at a time, and returns when all are done. Any thread.
void ParallelFor(int count, const std::function<void(int)>& body);

/// The same in the background. The job is joined when it goes, so `body` may use whatever outlives the job.
class ParallelJob {
public:
    ParallelJob(int count, std::function<void(int)> body);
    ~ParallelJob();
    ParallelJob(const ParallelJob&) = delete;
    ParallelJob& operator=(const ParallelJob&) = delete;

    bool IsCompleted() const { return *isCompleted_; }
    void Join();

private:
    std::shared_ptr<std::atomic<bool>> isCompleted_ = std::make_shared<std::atomic<bool>>(false);
};

}  // namespace mosaria
