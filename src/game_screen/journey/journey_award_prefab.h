#pragma once

#include <functional>
#include <optional>

#include "model/journey_records.h"
#include "platform/render/texture.h"
#include "platform/scene/node.h"

namespace mosaria {

class Button;
class RawImage;
class Text;

/// A postcard: its picture in its frame, with the date on which it was won.
class JourneyAwardPrefab : public Component {
public:
    RawImage* rawImage = nullptr;
    RawImage* frameImage = nullptr;
    /// A plain border, for a postcard without a frame and for the time until its frame has come.
    Node* defFrame = nullptr;
    Text* timeText = nullptr;
    /// Null for a postcard that is only looked at.
    Button* button = nullptr;

    /// Forgets the previous postcard at once, along with any of its pictures that are still on their way.
    void Init(JourneyAwardData awardData, std::function<void()> onClick = {});

    const std::optional<JourneyAwardData>& AwardData() const { return awardData_; }
    /// Null until this postcard's own picture has come.
    const TexturePtr& Picture() const;
    /// The name under which the picture is saved and shared.
    std::string PictureId() const;

private:
    void ShowFrame(TexturePtr frame);
    void Request(const std::string& url, std::function<void(TexturePtr)> show);

    std::optional<JourneyAwardData> awardData_;
    /// Owns the requests and the click of the postcard on show.
    Scope showing_;
};

/// A postcard is laid out at this size; scale its node for any other.
inline constexpr Vec2 kPostcardSize{880, 660};

/// Makes a postcard of `node`. A tappable one has a button.
JourneyAwardPrefab& MakePostcard(Node& node, bool isTappable = false);

}  // namespace mosaria
