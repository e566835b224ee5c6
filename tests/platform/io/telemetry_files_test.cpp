/*
 * Sends plain and attribution events to files in a temporary folder and reads back what was
 * written: one JSON object a line, each kind of event in a file of its own. A size limit and
 * failing file access are tried as well.
 */
#include "platform/desktop/telemetry_files.h"

#include <gtest/gtest.h>

#include "platform/io/files.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace mosaria {
namespace {

TEST(TelemetryFiles, WritesOneObjectALine) {
    const TempFolder folder;
    TelemetryFiles files(folder.Path() / "telemetry");
    files.Send("plain", {{"", ""}});
    files.Send("full", {{"z", "a\nb"}, {"count", 3}, {"a", 0.5}});
    files.Send(AttributionEvent{"abc123", {{"id", "7"}}});

    EXPECT_EQ(*ReadFile(folder.Path() / "telemetry/analytics.jsonl"),
              R"({"name":"plain","parameters":{}})"
              "\n"
              R"({"name":"full","parameters":{"z":"a\nb","count":3,"a":0.5}})"
              "\n");
    EXPECT_EQ(*ReadFile(folder.Path() / "telemetry/attribution.jsonl"), R"({"token":"abc123","parameters":{"id":"7"}})"
                                                                        "\n");
}

TEST(TelemetryFiles, StaysWithinItsLimitAndKeepsTheLatest) {
    const TempFolder folder;
    TelemetryFiles files(folder.Path(), 200);
    // A hundred lines of about 30 bytes make some 3,000 bytes, far more than two files of 200 can
    // hold, so old lines have to go while "99" stays.
    for (int i = 0; i < 100; ++i) files.Send(std::to_string(i), {});

    EXPECT_EQ(ListFiles(folder.Path()).size(), 2u);
    for (const auto& file : ListFiles(folder.Path())) EXPECT_LE(file_size(file), 200u);
    EXPECT_NE(ReadFile(folder.Path() / "analytics.jsonl")->find("\"99\""), std::string::npos);
}

TEST(TelemetryFiles, AFullDiskIsLoggedOnce) {
    const TempFolder folder;
    const LogCapture log;
    // In force before the first send, so three failures in a row must still give a single warning.
    const FileFaults faults([] { return true; });
    TelemetryFiles files(folder.Path());
    for (int i = 0; i < 3; ++i) files.Send("event", {});
    EXPECT_EQ(log.Warnings().size(), 1u);
}

}  // namespace
}  // namespace mosaria
