/*
 * Runs a client's transfers on one background thread around a libcurl multi handle. Send queues a
 * request under the mutex and wakes that thread, which prepares it, drives it and fulfils its
 * future when it finishes, fails or stalls. An atomic count covers queued and running requests
 * alike, so idleness is read without the lock.
 */
#include "platform/io/http.h"

#include <mutex>
#include <thread>
#include <utility>

#include "platform/core/run_state.h"
#include "platform/io/http_transfer.h"

namespace mosaria {

/// The thread that drives all transfers, and the queue that feeds it.
struct HttpClient::Transfers {
    /// How often running transfers are checked for stalls and for callers that have gone.
    static constexpr int kWatchMilliseconds = 50;
    static constexpr int kSleepMilliseconds = 60'000;

    explicit Transfers(HttpLimits limits) : limits(limits) {}

    // The thread must be gone before the running transfers are touched here. Easy handles leave
    // the multi handle before either is cleaned up.
    ~Transfers() {
        isStopping = true;
        curl_multi_wakeup(multi);
        thread.join();
        for (const auto& [easy, transfer] : running) curl_multi_remove_handle(multi, easy);
        running.clear();
        curl_multi_cleanup(multi);
    }

    void Run() {
        while (!isStopping) {
            StartQueued();
            int stillRunning = 0;
            curl_multi_perform(multi, &stillRunning);
            FinishDone();
            DropUnwanted();
            // A wakeup sent before the poll begins makes it return at once, so a request queued
            // just after StartQueued does not wait out the long sleep.
            curl_multi_poll(multi, nullptr, 0, running.empty() ? kSleepMilliseconds : kWatchMilliseconds, nullptr);
        }
    }

    void StartQueued() {
        std::unique_lock lock(mutex);
        auto taken = std::exchange(queued, {});
        // Transfers are prepared outside the lock, so that Send need not wait for that.
        lock.unlock();
        for (auto& transfer : taken) {
            if (const Status prepared = transfer->Prepare(); !prepared) {
                Deliver(*transfer, prepared.Error());
                continue;
            }
            CURL* easy = transfer->Easy();
            curl_multi_add_handle(multi, easy);
            running.emplace(easy, std::move(transfer));
        }
    }

    void FinishDone() {
        int left = 0;
        // The outcome is worked out before End detaches the handle, which also invalidates the
        // message.
        while (const CURLMsg* message = curl_multi_info_read(multi, &left))
            End(message->easy_handle, running.at(message->easy_handle)->Outcome(message->data.result));
    }

    void DropUnwanted() {
        for (auto entry = running.begin(); entry != running.end();) {
            // The iterator moves on first, because End erases the entry it pointed to.
            const HttpTransfer& transfer = *(entry++)->second;
            if (transfer.Answer().IsAbandoned() || transfer.HasStalled())
                End(transfer.Easy(), Failure{"The server stopped answering"});
        }
    }

    void End(CURL* easy, Result<std::string> outcome) {
        curl_multi_remove_handle(multi, easy);
        Deliver(*running.at(easy), std::move(outcome));
        running.erase(easy);
    }

    void Deliver(const HttpTransfer& transfer, Result<std::string> outcome) {
        // The count drops only after the answer is given, so IsIdle cannot be true while one is
        // still due.
        transfer.Answer().Fulfil(std::move(outcome));
        --unanswered;
    }

    const HttpLimits limits;
    CURLM* const multi = curl_multi_init();
    std::atomic<bool> isStopping = false;
    std::atomic<int> unanswered = 0;

    std::mutex mutex;
    LoopbackRoutes routes;
    std::vector<std::unique_ptr<HttpTransfer>> queued;

    std::map<CURL*, std::unique_ptr<HttpTransfer>> running;
    /// Last, so that it starts when the rest is ready.
    std::thread thread{[this] { Run(); }};
};

HttpClient::HttpClient(HttpLimits limits) {
    // Must come before Transfers, whose construction makes the multi handle and starts the thread.
    curl_global_init(CURL_GLOBAL_DEFAULT);
    transfers_ = std::make_unique<Transfers>(limits);
}

HttpClient::~HttpClient() {
    transfers_.reset();
    curl_global_cleanup();
}

HttpClient& HttpClient::Current() {
    return PerRun<HttpClient>();
}

Future<Result<std::string>> HttpClient::Send(HttpRequest request) {
    const std::scoped_lock lock(transfers_->mutex);
    ++transfers_->unanswered;
    const auto& transfer = transfers_->queued.emplace_back(
        std::make_unique<HttpTransfer>(std::move(request), transfers_->limits, transfers_->routes));
    curl_multi_wakeup(transfers_->multi);
    // Still under the lock: once that is released, the thread may empty the queue and leave the
    // reference dangling.
    return transfer->Answer().GetFuture();
}

// A transfer is given the routes as they stand in Send, so requests already sent are not
// redirected.
void HttpClient::RouteToLoopback(std::string host, int port) {
    const std::scoped_lock lock(transfers_->mutex);
    transfers_->routes[std::move(host)] = port;
}

bool HttpClient::IsIdle() const {
    return transfers_->unanswered == 0;
}

}  // namespace mosaria
