/*
 * Saves a marked picture to the album and the share folder through SaveShareUtils, then reads the
 * files back from disk. The fixture brings up the app, the canvases and one test picture. Results
 * are seen in four places: the files, the toast text, the log and the device's list of shared
 * files.
 */
#include <gmock/gmock.h>

#include "game_screen/rewards/save_share_utils.h"
#include "platform/headless/recording_device.h"
#include "platform/io/files.h"
#include "platform/scene/stage.h"
#include "platform/ui/text.h"
#include "support/test_app.h"
#include "ui_framework/menu/main_canvases.h"
#include "ui_framework/menu/toast_popup.h"

namespace mosaria {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

class SaveShare : public ::testing::Test {
protected:
    /// Black, with a red bar along the left quarter of its top edge.
    static TexturePtr WidePicture() {
        Bitmap picture = Bitmap::Filled({2048, 1536}, Color::Black());
        // Only the red byte of each four-byte pixel is raised, so the bar covers x 0 to 511 and y
        // 0 to 99 and the rest stays black.
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 512; ++x) picture.pixels[4 * (y * picture.size.x + x)] = 255;
        return Texture::FromBitmap(picture);
    }

    static void ExpectWholeAndUpright(const std::filesystem::path& file) {
        const Bitmap picture = *DecodeImage(*ReadFile(file));
        // ASSERT leaves the helper here, before pixels are read from a picture of another size.
        ASSERT_EQ(picture.size, Vec2i(1024));
        // Squeezing 2048 columns into 1024 makes the bar 256 wide, so 230 is red and 280 is black.
        // Cropping the middle 1536 columns would leave a bar of about 170 and turn 230 black.
        EXPECT_GT(picture.At(230, 30).r, 0.9f);
        EXPECT_LT(picture.At(280, 30).r, 0.1f);
        // Row 994 mirrors row 30, so red here would mean the picture was written upside down.
        EXPECT_LT(picture.At(230, 994).r, 0.1f);
    }

    std::string Toast() {
        // The toast is read half a second after the call that raised it; with none raised the text
        // is empty.
        app->Wait(0.5);
        return canvases.popups.GetOverlay<ToastPopup>()->txtContent->GetText();
    }
    std::filesystem::path Album() const { return app.Folder() / "Mosaria"; }

    // Members are built in this order, and the canvases hang from the current stage, so the app
    // comes first.
    TestApp app;
    MainCanvases canvases = BuildMainCanvases(Stage::Current().Root());
    TexturePtr picture = WidePicture();
};

TEST_F(SaveShare, TheAlbumGetsTheWholePictureAsASquarePng) {
    SaveShareUtils::PicSave(picture, "42");
    EXPECT_EQ(Toast(), "Picture saved in album");
    EXPECT_TRUE(ReadFile(Album() / "puzzle_42.png")->starts_with("\x89PNG"));
    ExpectWholeAndUpright(Album() / "puzzle_42.png");
}

TEST_F(SaveShare, TheShareFileIsWrittenOnlyWhenItIsMissing) {
    const std::filesystem::path file = app.Folder() / "Share/puzzle_42.jpg";
    SaveShareUtils::PicShare(picture, "42");
    // The white picture has the same id, so the existing file must be kept: were it overwritten,
    // the black checks would fail.
    SaveShareUtils::PicShare(Texture::FromBitmap(Bitmap::Filled({4, 4}, Color::White())), "42");
    ExpectWholeAndUpright(file);

    ASSERT_TRUE(RemoveFile(file));
    SaveShareUtils::PicShare(picture, "42");
    EXPECT_TRUE(FileExists(file));
    // All three calls hand the file on, including the second, which wrote nothing.
    EXPECT_THAT(app->GetDevice().sharedFiles, ElementsAre(file, file, file));
}

TEST_F(SaveShare, AnIdKeepsItsSpacesButCannotLeadOutOfItsFolder) {
    for (const char* id : {"Over the Hills101", "/../../evil"}) {
        SaveShareUtils::PicSave(picture, id);
        SaveShareUtils::PicShare(picture, id);
        EXPECT_EQ(Toast(), "Picture saved in album");
    }
    const std::filesystem::path share = app.Folder() / "Share";
    // Each slash becomes %2F while dots and spaces stay, so the id remains one file name inside
    // the folder. '%' sorts before 'O', hence the order.
    EXPECT_THAT(ListFiles(Album()),
                ElementsAre(Album() / "puzzle_%2F..%2F..%2Fevil.png", Album() / "puzzle_Over the Hills101.png"));
    EXPECT_THAT(ListFiles(share),
                ElementsAre(share / "puzzle_%2F..%2F..%2Fevil.jpg", share / "puzzle_Over the Hills101.jpg"));
}

TEST_F(SaveShare, WhatCannotBeWrittenIsReportedAndNotHandedOn) {
    SaveShareUtils::PicSave(nullptr, "1");
    SaveShareUtils::PicShare(nullptr, "1");
    EXPECT_EQ(Toast(), "");

    // From here to the end of the test the fault callback answers true, so neither picture can be
    // written.
    const FileFaults fullDisk([] { return true; });
    SaveShareUtils::PicSave(picture, "1");
    SaveShareUtils::PicShare(picture, "1");
    EXPECT_EQ(Toast(), "Failed to save, please try again");
    EXPECT_EQ(app.Logged().Count("Could not write the picture to share"), 1);
    EXPECT_THAT(app->GetDevice().sharedFiles, IsEmpty());
}

}  // namespace
}  // namespace mosaria
