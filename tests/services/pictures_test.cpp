/*
 * Follows a picture from its address through the download and the file cache to the textures shown
 * on the stage. Download exercises the network and file side alone, while Request goes through the
 * texture service and waits for its callback. The trim tests lay files of chosen ages in the cache
 * folder and see which remain. The texture tests step the app by frames or seconds, because loads,
 * deliveries and the release of evicted textures are spread over time.
 */
#include <ranges>

#include <gmock/gmock.h>

#include "content_fixture.h"
#include "platform/io/files.h"
#include "platform/scene/stage.h"
#include "services/media/persistent_image_cache_limiter.h"
#include "services/media/picture_requests.h"
#include "services/media/texture_service.h"

namespace mosaria {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Pictures : public ContentFixture {
protected:
    // The members below are initialised before this body runs, so png is ready here. Tests that
    // want another answer replace it.
    Pictures() { server.AnswerWith(png); }

    static std::string Url(const std::string& name) { return std::string(kOrigin) + "/p/" + name; }
    DownloadResult Download(const std::string& name, int size = 0) {
        return app.Await(Net().DownLoadPicture(Url(name), size));
    }

    TexturePtr Request(const std::string& name, bool keep = false) {
        // The optional tells "not delivered yet" from a delivered null, which is what a failed
        // load gives.
        std::optional<TexturePtr> delivered;
        textures.RequestTexture(Url(name), 0, keep, textures, [&](TexturePtr texture) { delivered = texture; });
        EXPECT_TRUE(app->WaitUntil([&] { return delivered.has_value(); }));
        return delivered.value_or(nullptr);
    }

    const std::string png = *EncodePng(Bitmap::Filled({8, 4}, Color::Black()));
    const fs::path cache = PictureCacheFolder();
    // The service is a component on the stage's tree, and the fixture keeps only a reference to
    // it.
    TextureService& textures = Stage::Current().Root().AddChild("Textures").Add<TextureService>();
};

TEST(PictureAddresses, GiveSizeVariantsAndFileNames) {
    // The size goes before the extension of the last path segment and ahead of any query, so
    // "c.png?v=1#x" becomes "c_512x512.png?v=1#x". Without an extension, a name before the dot or
    // a slash, the address stays as it is. Escapes are decoded in the file name only, and a "%"
    // that starts no escape is kept.
    const struct {
        const char *url, *variant, *fileName;
    } cases[] = {{"http://h.com/a/b.c.jpg", "http://h.com/a/b.c_512x512.jpg", "b.c.jpg"},
                 {"http://h.com/a/b", "http://h.com/a/b", "b"},
                 {"http://h.com/a/.jpg", "http://h.com/a/.jpg", ".jpg"},
                 {"http://h.com/a/", "http://h.com/a/", ""},
                 {"http://h.com/a%2Fb%20c.png?v=1#x", "http://h.com/a%2Fb%20c_512x512.png?v=1#x", "b c.png"},
                 {"http://h.com/100%", "http://h.com/100%", "100%"},
                 {"a/b.png", "a/b_512x512.png", "b.png"},
                 {"b.png", "b.png", "b.png"},
                 {"a/", "a/", "a/"}};
    for (const auto& [url, variant, fileName] : cases) {
        EXPECT_EQ(NetDataManager::GetUrlBySize(url, 512), variant);
        EXPECT_EQ(NetDataManager::GetUrlBySize(url, 0), url);
        EXPECT_EQ(HttpFileDownloader::GetFileNameFromUrl(url), fileName);
    }
}

TEST_F(Pictures, AreDownloadedOnceAndAgainWhenTheCachedFileIsDamaged) {
    EXPECT_EQ(Download("x.png", 512).picture.size, Vec2i(8, 4));
    // Another folder but the same file name: the cache goes by the name with its size, so this is
    // answered from disk and the server still has one request.
    EXPECT_EQ(Download("elsewhere/x.png", 512).bytes, png);
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Requests()[0].path, "/p/x_512x512.png");

    // Fifty bytes are not a whole picture, so the file is found damaged, fetched again and written
    // over.
    ASSERT_TRUE(WriteFile(cache / "x_512x512.png", png.substr(0, 50)));
    EXPECT_TRUE(Download("x.png", 512).ok);
    EXPECT_EQ(*ReadFile(cache / "x_512x512.png"), png);
}

TEST_F(Pictures, WhatIsNoPictureFailsAndIsNotKept) {
    // Stopping the server has to come last, because the cases before it need one that answers.
    const std::function<void()> mishaps[] = {
        [&] { server.AnswerWith(png, 404); }, [&] { server.AnswerWith("<html>Sorry</html>"); },
        [&] { server.AnswerWith(png.substr(0, 50)); }, [&] { server.AnswerWithHalfOf(png); }, [&] { server.Stop(); }};
    for (const auto& mishap : mishaps) {
        mishap();
        const DownloadResult result = Download("x.png");
        EXPECT_FALSE(result.ok);
        EXPECT_NE(result.message, "");
        EXPECT_EQ(result.bytes, "");
        // An empty cache also matters to the next round, which asks for the same name and must not
        // be answered from disk.
        EXPECT_THAT(ListFiles(cache), IsEmpty());
    }
    // The server is still stopped here, so the service delivers null and logs the failure once.
    EXPECT_EQ(Request("x.png"), nullptr);
    EXPECT_EQ(app.Logged().Count("Fail LoadTexture :"), 1);
}

TEST_F(Pictures, FilesAreNamedAsTheAddressSaysButStayInTheCacheAndAFullDiskStillGivesThePicture) {
    const std::string names[] = {
        "b%20c%E7%8C%AB.png", "..%2F..%2Fescaped.png", "%2E%2E", "a%00b.png", "first/", "second/",
        std::string(600, 'n')};
    for (const std::string& name : names) EXPECT_TRUE(Download(name).ok) << name;
    // One file for each name shows that nothing was written outside the folder and that no two
    // names share a file, not even "first/" and "second/", which end without a file name.
    EXPECT_EQ(ListFiles(cache).size(), std::size(names));
    EXPECT_TRUE(FileExists(cache / "b c猫.png"));

    const FileFaults fullDisk([] { return true; });
    EXPECT_TRUE(Download("unsaved.png").ok);
    EXPECT_FALSE(FileExists(cache / "unsaved.png"));
}

TEST_F(Pictures, ADownloadReportsProgressAndCanBeCancelled) {
    std::stop_source cancellation;
    const HttpFileDownloader cancelled(Url("x.png"), "", [&](float) { cancellation.request_stop(); });
    // The answer is held back until the stop is requested, which only the progress callback does.
    // Progress therefore has to be reported before the answer comes, and the download cannot
    // finish ahead of its cancellation.
    server.AnswerWith([&](auto&, auto&) {
        while (!cancellation.stop_requested()) std::this_thread::yield();
    });
    EXPECT_EQ(app.Await(cancelled.DownloadAsync(cancellation.get_token())).message, "Download aborted");
    server.AnswerWith(png);

    float progress = 0;
    const HttpFileDownloader named(Url("x.png"), "named.png", [&](float share) { progress = share; });
    EXPECT_TRUE(app.Await(named.DownloadAsync()).ok);
    EXPECT_EQ(progress, 1);
    // Only the named file is there: the cancelled download left nothing behind.
    EXPECT_THAT(ListFiles(cache), ElementsAre(cache / "named.png"));
}

TEST_F(Pictures, TheTrimDeletesTheOldestPicturesAndNothingElse) {
    int age = 0;
    for (const char* name : {"new.png", "middle.webp", "inner/old.JPG", "oldest.txt"}) {
        ASSERT_TRUE(WriteFile(cache / name, std::string(100, 'x')));
        // The ages run from 1 to 4 hours in list order, so "oldest.txt" is the oldest file and
        // "inner/old.JPG" the oldest picture.
        fs::last_write_time(cache / name, fs::file_time_type::clock::now() - std::chrono::hours(++age));
    }
    fs::create_directories(cache / "empty/deeper");
    auto& limiter = PersistentImageCacheLimiter::Instance();
    // Three pictures of 100 bytes just fit into 300, as the text file is not counted. A negative
    // limit deletes nothing either, and empty folders stay while nothing is trimmed.
    for (const int limit : {300, -1}) {
        limiter.SetCacheLimitBytes(limit);
        limiter.EnsureWithinLimit();
        EXPECT_TRUE(fs::exists(cache / "empty/deeper") && fs::exists(cache / "inner/old.JPG"));
    }

    // One byte too little for 300, so the oldest picture goes and 200 bytes remain. Its extension
    // is recognised in capitals too, and the emptied folders are removed with it.
    limiter.SetCacheLimitBytes(299);
    // Two trims of one folder may overlap here. Together they must delete no more than one would,
    // and log no warning.
    limiter.EnsureWithinLimitAsync();
    limiter.EnsureWithinLimit();
    EXPECT_THAT(ListFiles(cache), ElementsAre(cache / "middle.webp", cache / "new.png", cache / "oldest.txt"));
    EXPECT_FALSE(fs::exists(cache / "inner") || fs::exists(cache / "empty"));
    EXPECT_THAT(app.Logged().Warnings(), IsEmpty());
}

TEST_F(Pictures, EveryTrimClearsAwayWhatAKilledRunLeftHalfWrittenAndNothingBeingWritten) {
    const auto write = [&](const char* name, std::chrono::hours age) {
        ASSERT_TRUE(WriteFile(cache / name, "bytes"));
        fs::last_write_time(cache / name, fs::file_time_type::clock::now() - age);
    };
    write("old.jpg~new4242", std::chrono::hours(1));
    write("inner/old.png~new0", std::chrono::hours(30));
    write("being-written.jpg~new77", std::chrono::hours(0));
    // "~new" without digits after it is not the mark of a half-written file, so this one stays
    // although it is an hour old.
    write("notes~new", std::chrono::hours(1));
    auto& limiter = PersistentImageCacheLimiter::Instance();
    limiter.SetCacheLimitBytes(0);
    limiter.EnsureWithinLimit();
    EXPECT_THAT(ListFiles(cache), ElementsAre(cache / "notes~new"));
    // The listing above leaves out files that are still being written, so the disk is asked
    // directly for both of these.
    EXPECT_TRUE(fs::exists(cache / "being-written.jpg~new77"));
    EXPECT_FALSE(fs::exists(cache / "inner/old.png~new0"));
}

TEST_F(Pictures, LoadsStartTwoAFrameAndAreDeliveredOneAtATimeToOwnersThatRemain) {
    std::vector<double> deliveredAt;
    Scope leaving;
    for (int i = 0; i < 10; ++i) {
        const Owner& owner = i == 3 ? static_cast<Owner&>(leaving) : textures;
        textures.RequestTexture(Url(std::to_string(i)), 0, false, owner,
                                [&](TexturePtr) { deliveredAt.push_back(RunSeconds()); });
    }
    textures.RequestTexture("", 0, false, textures, [](TexturePtr) { FAIL(); });
    // The owner goes before any load has started. Its callback never comes, which leaves 9
    // deliveries of 10.
    leaving.Reset();
    app->Step(3);
    while (!app->App().IsIdle()) std::this_thread::yield();
    // Three frames with two loads each make 6 requests. The loop before waits for background work
    // without stepping a frame, so no further load can begin.
    EXPECT_EQ(server.Requests().size(), 6u);

    app->Wait(1);
    ASSERT_EQ(deliveredAt.size(), 9u);
    for (std::size_t i = 1; i < deliveredAt.size(); ++i) EXPECT_NEAR(deliveredAt[i] - deliveredAt[i - 1], 0.035, 0.005);

    TexturePtr atOnce;
    // The picture whose owner left was loaded and cached all the same, so it comes during the
    // call. Asking for it at another size makes no difference.
    textures.RequestTexture(Url("3"), 512, false, textures, [&](TexturePtr texture) { atOnce = texture; });
    EXPECT_NE(atOnce, nullptr);
}

TEST_F(Pictures, TheLeastRecentlyUsedTextureIsEvictedAndLastsAsLongAsItIsShown) {
    textures.MaxCacheCount = 2;
    Request("kept", /*keep=*/true);
    const TexturePtr shown = Request("a");
    const std::weak_ptr<Texture> unused = Request("b");
    // Using "a" again makes "b" the least recently used, so "c" pushes out "b". The kept texture
    // takes none of the two places.
    Request("a");
    Request("c");
    EXPECT_TRUE(textures.IsCacheTexture(Url("a")));
    EXPECT_FALSE(textures.IsCacheTexture(Url("b")));
    // An evicted texture is not released at once but within the 0.12 seconds waited below.
    EXPECT_FALSE(unused.expired());
    app->Wait(0.12);
    EXPECT_TRUE(unused.expired());

    Request("d");
    app->Wait(1);
    // "d" has pushed out "a", so the test holds the last reference, and the texture lives because
    // of it.
    EXPECT_EQ(shown.use_count(), 1);
    EXPECT_TRUE(textures.IsCacheTexture(Url("kept")));
    for (const char* name : {"kept", "e", "f", "g"}) Request(name);
    EXPECT_FALSE(textures.IsCacheTexture(Url("kept"))) << "asking without the flag makes it evictable";
}

// At their real size, so that a bound in bytes would show: scrolling back through a few screens of pictures must find
// them still there.
TEST_F(Pictures, TwoHundredThumbnailsStayWhateverTheyWeighAndTheNextPushesOutTheLeastRecentlyUsed) {
    server.AnswerWith(*EncodePng(Bitmap::Filled(Vec2i(TextureService::kThumbnailSize), Color::Black())));
    const auto names =
        std::views::iota(0, textures.MaxCacheCount) | std::views::transform([](int i) { return std::to_string(i); });
    std::weak_ptr<Texture> leastRecent;
    for (const std::string& name : names) {
        // The strong reference ends with each round, so afterwards only the service can keep the
        // texture alive and the weak pointer shows when it lets go.
        const TexturePtr texture = Request(name);
        if (name == "1") leastRecent = texture;
    }
    // Moves "0" to the recent end, which leaves "1" as the next to be evicted.
    Request("0");
    EXPECT_TRUE(
        std::ranges::all_of(names, [&](const std::string& name) { return textures.IsCacheTexture(Url(name)); }));

    Request("new");
    EXPECT_FALSE(textures.IsCacheTexture(Url("1")));
    EXPECT_TRUE(textures.IsCacheTexture(Url("0")) && textures.IsCacheTexture(Url("2")));
    app->Wait(0.12);
    EXPECT_TRUE(leastRecent.expired());
}

// The board relies on this: it builds the levels itself only for a picture that has none.
TEST_F(Pictures, APictureToPlayArrivesWithItsSmallerLevels) {
    const TexturePtr downloaded = app.Await(DownloadPlayPicture(Url("x.png")));
    const TexturePtr builtIn = app.Await(LoadBuiltInPlayPicture("evening-boats"));
    ASSERT_TRUE(downloaded && builtIn);
    EXPECT_TRUE(downloaded->HasMipmaps());
    EXPECT_TRUE(builtIn->HasMipmaps());
}

}  // namespace
}  // namespace mosaria
