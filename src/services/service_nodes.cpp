/*
 * Puts the service nodes into a scene and fills them with their data. BuildKeptServices() adds the
 * textures and the music, BuildMainSceneServices() the puzzle data, the sounds and the effects.
 * The data handler is filled in one go: the presets are loaded first, the built-in pictures are
 * then dealt into categories that share those presets, and the sounds and the effects handed in
 * follow.
 */
#include "services/service_nodes.h"

#include "localisation/localize.h"
#include "services/content/category_picture_local_data.h"
#include "services/media/audio_service.h"
#include "services/media/effect_service.h"
#include "services/media/music_manager.h"
#include "services/media/texture_service.h"
#include "services/settings/data_handler.h"

namespace mosaria {
namespace {

// Each name is both the id of the sound and its path under sounds/.
constexpr std::string_view kSoundNames[] = {
    "click", "menu-back", "wheel",     "hint",     "link",    "aside", "puzzle-piece-rotate", "puzzle-piece-connected",
    "good",  "great",     "excellent", "complete", "star_get"};
constexpr std::string_view kBuiltInCategoryNames[] = {"For You"_loc, "New"_loc};

AudioClipPtr LoadSound(std::string_view name) {
    return LoadAudioClip(std::string("sounds/").append(name));
}

AudioRepository LoadSounds() {
    AudioRepository sounds;
    for (const std::string_view name : kSoundNames)
        sounds.data.push_back({.id = std::string(name), .clips = {LoadSound(name)}});
    return sounds;
}

std::vector<PuzzleSettingsPtr> LoadPresets() {
    std::vector<PuzzleSettingsPtr> presets;
    for (PuzzleSettings& preset : LoadPuzzlePresets())
        presets.push_back(std::make_shared<PuzzleSettingsObject>(PuzzleSettingsObject{std::move(preset)}));
    return presets;
}

/// Deals the built-in pictures out over the categories. They keep their codes and the seed 0, so a game saved under
/// one front end goes on under the other.
CategoriesRepository BuiltInPuzzles(const std::vector<PuzzleSettingsPtr>& presets) {
    CategoriesRepository repository;
    for (const std::string_view name : kBuiltInCategoryNames) repository.categories.push_back({std::string(name)});
    const auto& pictures = CategoryPictureLocalData::Instance().GetPreset8();
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const std::string& code = pictures[i].Code;
        // Gives each category an unbroken run of pictures: with 5 pictures and 2 categories, i * 2
        // / 5 is 0, 0, 0, 1, 1. The index stays in range because i is below the number of
        // pictures, and with no pictures the loop body, and so the division, is not reached.
        CategoryObject& category = repository.categories[i * repository.categories.size() / pictures.size()];
        category.puzzles.push_back({.id = code,
                                    .texturePath = CategoryPictureLocalData::PlayPicturePath(code),
                                    .options = presets,
                                    .thumbnailPath = CategoryPictureLocalData::ThumbnailPath(code)});
    }
    return repository;
}

}  // namespace

void BuildKeptServices(Node& scene) {
    scene.AddChild("TextureService", [](Node& node) { node.Add<TextureService>(); });
    scene.AddChild("MusicManager", [](Node& node) {
        node.Add<AudioSource>();
        node.Add<MusicManager>().backgroundMusic = LoadSound("music");
    });
}

void BuildMainSceneServices(Node& scene, EffectRepository effects) {
    // Captures by reference so that `effects` can be moved in, which relies on AddChild() running
    // the lambda before this function returns.
    scene.AddChild("DataHandler", [&](Node& node) {
        DataHandler& data = node.Add<DataHandler>();
        data.puzzleSettingsObjects = LoadPresets();
        // Needs the presets loaded above, as the options of each puzzle share their pointers.
        data.categoriesRepository = BuiltInPuzzles(data.puzzleSettingsObjects);
        data.audioRepository = LoadSounds();
        data.effectRepository = std::move(effects);
    });
    scene.AddChild("AudioService", [](Node& node) { node.Add<AudioService>().audioSource = &node.Add<AudioSource>(); });
    scene.AddChild("EffectService", [](Node& node) { node.Add<EffectService>(); });
}

}  // namespace mosaria
