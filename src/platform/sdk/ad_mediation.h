#pragma once

#include <array>
#include <map>
#include <string>

#include "platform/core/event.h"
#include "platform/core/maths.h"

namespace mosaria {

enum class AdKind { Interstitial, Rewarded, AppOpen, Banner };

/// One ad that has been seen. Texts that the network does not give are empty.
struct AdImpression {
    double revenueUsd = 0;
    std::string network;
    std::string unitId;
    std::string format;
    std::string creativeId;
    std::string networkPlacement;
    std::string placement;
};

/// What happens to the ads of one kind. All are raised on the main thread.
struct AdNotifications {
    Event<> loaded;
    Event<> loadFailed;
    Event<> displayed;
    Event<> displayFailed;
    Event<> clicked;
    Event<> hidden;
    Event<> rewardEarned;
    Event<const AdImpression&> revenuePaid;
};

struct BannerOptions {
    /// The point of the screen that the banner keeps to, as a fraction of the screen's size.
    Vec2 position{0.5f, 0};
    Color background;
    /// Settings that only some networks understand.
    std::map<std::string, std::string> extras;
};

/// Gets ads from the networks and shows them. A run may have none: look for it with FindProvided.
class AdMediation {
public:
    virtual ~AdMediation() = default;

    /// What the analytics and the attribution call this service.
    virtual std::string Name() const = 0;

    virtual void SetPrivacy(bool hasUserConsent, bool doNotSell) = 0;
    /// Raises `started` when ads can be loaded.
    virtual void Start(const std::string& key) = 0;

    // Full-screen ads. Showing one uses it up.
    virtual void Load(AdKind kind, const std::string& unitId) = 0;
    virtual bool IsReady(AdKind kind, const std::string& unitId) const = 0;
    virtual void Show(AdKind kind, const std::string& unitId) = 0;

    /// The banner loads and refreshes by itself. It is hidden until asked for.
    virtual void CreateBanner(const std::string& unitId, const BannerOptions& options) = 0;
    virtual void SetBannerVisible(const std::string& unitId, bool isVisible) = 0;

    AdNotifications& Notifications(AdKind kind) { return notifications_[static_cast<std::size_t>(kind)]; }
    Event<> started;

private:
    std::array<AdNotifications, 4> notifications_;
};

}  // namespace mosaria
