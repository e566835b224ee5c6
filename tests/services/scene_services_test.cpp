/*
 * Checks the game's services from the outside, in a headless app. The SceneServices tests call
 * Start, which loads both scenes, and then reach the services through their static entry points;
 * the Settings tests load no scene. Time passes only through the app's own stepping and waiting,
 * and results are read from the recorded audio, the node tree, the preferences and the log.
 * Restart ends one run and begins another, which separates what was saved from what was merely in
 * memory.
 */
#include <gmock/gmock.h>

#include "platform/headless/recording_audio.h"
#include "platform/io/files.h"
#include "platform/io/preferences.h"
#include "platform/scene/stage.h"
#include "platform/scene/templates.h"
#include "services/content/category_picture_local_data.h"
#include "services/media/audio_service.h"
#include "services/media/effect_service.h"
#include "services/media/music_manager.h"
#include "services/media/texture_service.h"
#include "services/save/save_game_service.h"
#include "services/service_nodes.h"
#include "services/settings/data_handler.h"
#include "services/settings/settings_game_manager.h"
#include "services/settings/settings_service.h"
#include "support/test_app.h"

namespace mosaria {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class SceneServices : public ::testing::Test {
protected:
    /// Goes through both scenes, as the game does.
    void Start() {
        // The builder of "good" leaves its node at scale 0, so the size measured in
        // EffectsStayForTheirDuration can only come from the effect's own growth.
        const EffectRepository effects{
            {{"good", 1, {[](Node& badge) { badge.SetScale(0.0f); }}}, {"snap", 0.5f, {[](Node&) {}}}}};
        RegisterTemplate("Splash", BuildKeptServices);
        RegisterTemplate("Main", [=](Node& scene) { BuildMainSceneServices(scene, effects); });
        for (const char* scene : {"Splash", "Main"}) {
            Stage::Current().LoadScene(scene);
            app->Step(2);
        }
    }

    TestApp app;
};

TEST_F(SceneServices, EverythingThatComesWithTheGameLoads) {
    Start();
    const DataHandler& data = *DataHandler::Instance();
    for (const SerializedAudioData& sound : data.audioRepository.data) EXPECT_NE(sound.GetClip(kRandomClip), nullptr);
    const auto& pictures = CategoryPictureLocalData::Instance().GetPreset8();
    EXPECT_EQ(pictures.size(), 8u);
    for (const CategoryPictureItemData& picture : pictures) {
        EXPECT_NE(TextureService::GetTextureByPicId(picture.Code), nullptr);
        const PuzzleInfoObject* puzzle = data.categoriesRepository.FindPuzzleInfoById(picture.Code);
        ASSERT_NE(puzzle, nullptr);
        EXPECT_NE(puzzle->FindSettings("400"), nullptr);
    }
    EXPECT_NE(data.categoriesRepository.GetRandomPuzzleInfoObject()->PuzzleTexture(), nullptr);
    EXPECT_EQ(data.GetRowCount("100"), 10);
    // An unknown id gives 0 quietly: the check for logged errors below covers this lookup as well
    // as the loading.
    EXPECT_EQ(data.GetPuzzlePicesesCountBySettingsID("unknown"), 0);
    EXPECT_THAT(app.Logged().Errors(), IsEmpty());
}

TEST_F(SceneServices, TheAppRecordIsSavedOnPauseAndQuitButNotOnResume) {
    Start();
    // Two of the four calls pause, so two saves are expected and the resumes add none. Ending the
    // run in Restart adds the third.
    for (const bool paused : {true, false, true, false}) app->App().SetPaused(paused);
    EXPECT_EQ(app.Logged().Count("Saved puzzle AppData"), 2);
    app.Restart();
    EXPECT_EQ(app.Logged().Count("Saved puzzle AppData"), 3);
}

TEST_F(SceneServices, ProgressIsTruncatedAndNeedsTheSavedGame) {
    Start();
    // Two pieces on the board against the 3 passed to SaveGame make 66.67 percent, which must come
    // out as 66, not 67.
    const std::vector<PuzzlePieceSaveData> two(2, {.state = PuzzlePieceState::Board});
    SaveGameService::SaveGame({{.puzzleId = "p", .data = two}, 3}, 0);
    EXPECT_EQ(DataHandler::Instance()->GetPuzzleProgress("p"), 66);
    // Only the puzzle's own save file is removed, so a progress figure kept anywhere else must not
    // be reported without it.
    app.Restart([&] { ASSERT_TRUE(RemoveFile(app.Folder() / "SavedGames/p")); });
    Start();
    EXPECT_EQ(DataHandler::Instance()->GetPuzzleProgress("p"), 0);
}

TEST_F(SceneServices, ASoundRepeatsOnlyAfterItsThreshold) {
    Start();
    DataHandler::Instance()->audioRepository.data.push_back(
        {"tick", 0.2f, {std::make_shared<AudioClip>("tick", 0.4f)}});
    // Each step is a pause and the total played after it. The calls fall at about 0, 0.05, 0.10,
    // 0.15 and 1.15 s. The one at 0.10 plays, so the refused call at 0.05 did not restart the
    // wait, and 0.2 is no gap in seconds; 0.2 times the clip's 0.4 is 0.08, which fits all the
    // steps.
    const std::pair<double, int> steps[] = {{0, 1}, {0.05, 1}, {0.05, 2}, {0.05, 2}, {1, 3}};
    for (const auto& [pause, played] : steps) {
        app->Wait(pause);
        AudioService::Instance()->PlaySfx("tick", 0.3f);
        EXPECT_EQ(app->Audio().Count("tick"), played);
    }
    EXPECT_EQ(app->Audio().played.back().volume, 0.3f);
    // An unknown name only warns. As this must be the sole warning, the refused repeats above have
    // to be silent.
    AudioService::Instance()->PlaySfx("nothing");
    EXPECT_THAT(app.Logged().Warnings(), ElementsAre("No audio data with name: nothing"));
}

TEST_F(SceneServices, SoundAndMusicStartOffTogetherAndAreThenSwitchedApart) {
    // Set before Start so that the services come up with it. This one key silences sound effects
    // too, as the first click shows.
    Prefs().SetInt("MusicMute", 1);
    Start();
    RecordingAudio& audio = app->Audio();
    AudioService::Instance()->PlaySfx("click");
    EXPECT_THAT(audio.played, IsEmpty());

    MusicManager::Instance()->SetMusicMute(false);
    MusicManager::Instance()->PlayBackgroundMusic();
    // Unmuting the music leaves effects muted, so the single recorded entry, at index 0, is the
    // music.
    AudioService::Instance()->PlaySfx("click");
    app->Wait(0.1);
    ASSERT_EQ(audio.played.size(), 1u);
    EXPECT_TRUE(audio.IsPlaying(0));
    EXPECT_GT(audio.played[0].volume, 0);

    MusicManager::Instance()->SetMusicMute(true);
    AudioService::SetAudioMute(false);
    AudioService::Instance()->PlaySfx("click");
    EXPECT_FALSE(audio.IsPlaying(0));
    EXPECT_EQ(audio.played.size(), 2u);
}

TEST_F(SceneServices, EffectsStayForTheirDuration) {
    Start();
    Node& parent = app.AddCanvas();
    EffectService::Instance()->PlayEffect("good", parent, {10, 20}, 0);
    EffectService::Instance()->PlayStarEffect(parent, {1, 2}, Vec2(3));
    // "good" lists one builder, and with 1 as the last argument no child may appear, either now or
    // by the end.
    EffectService::Instance()->PlayEffect("good", parent, {0, 0}, 1);
    ASSERT_EQ(parent.ChildCount(), 2);
    app->Wait(0.25);
    EXPECT_TRUE(IsNear(parent.Child(0).LocalPosition(), {10, 20}));
    EXPECT_TRUE(IsNear(parent.Child(0).Scale(), Vec2(0.25f), 0.02f));
    EXPECT_TRUE(IsNear(parent.Child(1).WorldPosition(), {1, 2}));
    EXPECT_TRUE(IsNear(parent.Child(1).Scale(), Vec2(3)));
    // At 0.95 s one child is left and at 1.05 s none, on either side of the 1 s given to "good".
    app->Wait(0.7);
    EXPECT_EQ(parent.ChildCount(), 1);
    app->Wait(0.1);
    EXPECT_EQ(parent.ChildCount(), 0);
}

TEST(Settings, OptionsHaveDefaultsAndAnnounceChanges) {
    const TestApp app;
    using enum SettingsOptions;
    EXPECT_TRUE(SettingsService::GetSettingValue(FreeSnap) && SettingsService::GetSettingValue(ShufflePieces));
    EXPECT_FALSE(SettingsService::GetSettingValue(Rotation));
    bool heard = false;
    // The callback reads the setting back instead of using its argument, so `heard` stays false if
    // the change is announced before it is stored.
    SettingsService::OnSettingsChanged().Subscribe(
        RunOwner(), [&](auto option, bool) { heard = SettingsService::GetSettingValue(option); });
    SettingsService::SetSettingValue(Rotation, true);
    EXPECT_TRUE(heard);
    EXPECT_EQ(Prefs().GetInt("App_Settings_Rotation"), 1);
}

TEST(Settings, TheFirstLargePuzzleSwitchesToTwoRowsOnce) {
    for (const bool hadTwoRows : {false, true}) {
        TestApp app;
        SettingsGameManager& settings = SettingsGameManager::Instance();
        // Done before subscribing, so that this change is not counted.
        settings.SetIsDoubleRow(hadTwoRows);
        int changes = 0;
        settings.OnDoubleRowModeChanged.Subscribe(RunOwner(), [&](bool) { ++changes; });
        EXPECT_FALSE(settings.TryAutoEnableDoubleRowForLargePuzzle(143));
        EXPECT_EQ(settings.TryAutoEnableDoubleRowForLargePuzzle(144), !hadTwoRows);
        EXPECT_EQ(changes, hadTwoRows ? 0 : 1);

        app.Restart();
        EXPECT_TRUE(SettingsGameManager::Instance().IsDoubleRow());
        // Two rows are turned off again, so a refusal can only mean that the one chance is used
        // up, even where the first large puzzle had nothing to switch.
        SettingsGameManager::Instance().SetIsDoubleRow(false);
        EXPECT_FALSE(SettingsGameManager::Instance().TryAutoEnableDoubleRowForLargePuzzle(400));
    }
}

}  // namespace
}  // namespace mosaria
