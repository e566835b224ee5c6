/*
 * Draws one level's mark by switching a fixed set of nodes on and off. Init stores the level, its
 * award flag and the journey's number colour; SetData then derives the look from these and the
 * player's progress, so it can run again whenever progress changes.
 */
#include "menu_pages/journey/journey_step_item.h"

#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "services/progress/journey_data_manager.h"
#include "services/progress/journey_texture_loader.h"
#include "ui_framework/utilities/color_utils.h"

namespace mosaria {
namespace {

constexpr float kEnlargedScale = 1.2f;

}  // namespace

void JourneyStepItem::Init(int level, bool isAwardStep) {
    level_ = level;
    isAwardStep_ = isAwardStep;
    const auto& journey = JourneyDataManager::Instance().journeyData;
    numColor_ = ColorUtils::ParseHexColor(journey ? journey->colorNum : "");
    levelText->SetText(std::to_string(level));
    finishIcon->SetColor(numColor_);
}

void JourneyStepItem::SetData(bool isCurLevel, bool isFinished) {
    // An award step loses its award look once finished and shows the finish icon instead.
    const bool holdsAward = isAwardStep_ && !isFinished;
    const bool isPlain = !isCurLevel && !isFinished && !isAwardStep_;
    finishIcon->GetNode().SetActive(isFinished);
    levelText->GetNode().SetActive(!isFinished && !isAwardStep_);
    levelText->SetColor(isPlain ? Color::White() : numColor_);
    defaultStepIcon->SetActive(isPlain);
    currentGlow->SetActive(isCurLevel);

    const JourneyTextureLoader& icons = JourneyTextureLoader::Instance();
    stepIcon->SetTexture(holdsAward ? icons.awardIcon : icons.normalIcon);
    awardStandIn->SetActive(holdsAward && !icons.awardIcon);
    // The current level and a waiting award are drawn at 1.2, other finished levels at 1. A plain
    // step hides the holder altogether.
    stepIconHolder->SetActive(!isPlain).SetScale(isCurLevel || holdsAward ? kEnlargedScale : 1);
}

}  // namespace mosaria
