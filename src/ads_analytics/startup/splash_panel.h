#pragma once

#include <string>

#include "platform/scene/node.h"

namespace mosaria {

class Slider;

inline constexpr const char* kMainSceneName = "Mosaria";

/// The first screen. It asks for the first lists while its bar fills, and loads the main scene when the bar is full
/// and the lists have either arrived or taken too long. Pages that arrive after that are dropped. Meanwhile the GL
/// driver prepares, a little each frame, the code that the first puzzle needs, so that the puzzle starts at once.
class SplashPanel : public Component {
public:
    /// Its node has a Group.
    Slider* sliderProgress = nullptr;

private:
    void OnStart() override;
    void OnFrame(float seconds) override;

    Routine Preload();
    void RequestLists();
    Routine PrepareDrawing();
    Routine FillBar();
    Routine LoadFirstPage(int categoryId, std::string categoryName, bool* isLoaded);
    Routine LoadCategoryList();

    bool isAnimFinish_ = false;
    bool isNewLoad_ = false;
    bool isForYouLoad_ = false;
    bool isCategoryListLoad_ = false;
    bool isLoadingScene_ = false;
    double curTime_ = 0;
};

/// Makes `root` a canvas that shows the splash.
void BuildSplashPanel(Node& root);

}  // namespace mosaria
