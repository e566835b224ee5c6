/*
 * Times the start and stop of a local content host, and the download of one thumbnail per
 * catalogue picture from such a host. The second benchmark routes the content host name to the
 * local port, so the client asks for its usual picture URLs and still reaches this process.
 */
#include <thread>

#include <benchmark/benchmark.h>

#include "content_host/catalogue.h"
#include "content_host/content_host.h"
#include "content_host/picture_files.h"
#include "platform/io/http.h"

namespace mosaria {
namespace {

void StartAndStopContentHost(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(ContentHost([] { return Instant(); }).Port());
}
BENCHMARK(StartAndStopContentHost)->Unit(benchmark::kMillisecond)->UseRealTime();

void ServeEveryThumbnailAtOnce(benchmark::State& state) {
    const auto catalogue = Catalogue::Load();
    const ContentHost host([] { return Instant(); });
    HttpClient client;
    client.RouteToLoopback(std::string(kContentHostName), host.Port());
    for (auto _ : state) {
        std::vector<Future<Result<std::string>>> downloads;
        for (const auto& picture : catalogue->pictures)
            downloads.push_back(client.Send({PictureUrl(VariantFileName(picture.cut.fileName, kThumbnailSide))}));
        // The requests have gone out before the first wait, so the downloads overlap. They are
        // then taken in the order of sending.
        for (auto& download : downloads) {
            while (!download.IsReady()) std::this_thread::yield();
            if (!download.Take()) return state.SkipWithError("A thumbnail did not arrive");
        }
    }
}
BENCHMARK(ServeEveryThumbnailAtOnce)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace mosaria
