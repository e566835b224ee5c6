/*
 * Fills a postcard in two stages: Init shows the date and the plain border at once, while the
 * picture and the frame follow through requests tied to showing_. That scope lets one component be
 * used for one postcard after another.
 */
#include "game_screen/journey/journey_award_prefab.h"

#include "ads_analytics/analytics/app_analytic_handler.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "services/media/picture_requests.h"

namespace mosaria {

void JourneyAwardPrefab::Init(JourneyAwardData awardData, std::function<void()> onClick) {
    // Has to come first: a late picture could otherwise land on the new postcard, and the old
    // click handler would run beside the new one.
    showing_.Reset();
    awardData_ = awardData;
    timeText->SetText(awardData.completeTime);
    rawImage->SetTexture(nullptr);
    ShowFrame(nullptr);
    Request(awardData.awardUrl, [this](TexturePtr picture) { rawImage->SetTexture(std::move(picture)); });
    Request(awardData.awardFrameUrl, [this](TexturePtr frame) { ShowFrame(std::move(frame)); });

    if (!button) return;
    // The handler keeps its own copy of the data, moved out of the parameter, so nothing below may
    // read awardData.
    button->OnClicked.Subscribe(showing_, [card = std::move(awardData), onClick = std::move(onClick)] {
        if (onClick) onClick();
        AppAnalyticHandler::LogEventPostcardClickView(std::to_string(card.journeyId), card.journeyName, card.level);
    });
}

const TexturePtr& JourneyAwardPrefab::Picture() const {
    return rawImage->GetTexture();
}

// Award 7 of a journey named "Alps" gives "Alps7". Before the first Init the result is empty.
std::string JourneyAwardPrefab::PictureId() const {
    return awardData_ ? awardData_->journeyName + std::to_string(awardData_->awardId) : "";
}

void JourneyAwardPrefab::ShowFrame(TexturePtr frame) {
    defFrame->SetActive(!frame);
    frameImage->SetTexture(std::move(frame));
}

void JourneyAwardPrefab::Request(const std::string& url, std::function<void(TexturePtr)> show) {
    if (!url.empty()) RequestPicture(url, showing_, std::move(show));
}

}  // namespace mosaria
