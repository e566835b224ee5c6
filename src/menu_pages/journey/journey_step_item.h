#pragma once

#include "platform/scene/node.h"

namespace mosaria {

class Image;
class RawImage;
class Text;

/// One level's mark on the journey's map.
class JourneyStepItem : public Component {
public:
    Image* finishIcon = nullptr;
    Text* levelText = nullptr;
    /// For an ordinary level that has not been reached.
    Node* defaultStepIcon = nullptr;
    /// The journey's own icon, and the node that holds it over a plain stand-in.
    RawImage* stepIcon = nullptr;
    Node* stepIconHolder = nullptr;
    /// Marks an award when the journey's icon for it could not be had.
    Node* awardStandIn = nullptr;
    Node* currentGlow = nullptr;

    /// Takes its colour and icons from the journey being shown. SetData follows.
    void Init(int level, bool isAwardStep);
    void SetData(bool isCurLevel, bool isFinished);

    int Level() const { return level_; }

private:
    Color numColor_;
    bool isAwardStep_ = false;
    int level_ = 0;
};

}  // namespace mosaria
