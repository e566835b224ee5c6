/*
 * Keeps the player's answer to the ads question in the preferences, which are the only state here.
 * The form's buttons write it through Remember, and the wait in AskIfRequired, the delay in
 * Refresh and AllowsAds read it back. Refresh is meant to run before AskIfRequired, as it holds
 * the pause that precedes the form.
 */
#include "ads_analytics/ads/house/house_consent.h"

#include "ads_analytics/ads/consent_manager.h"
#include "ads_analytics/ads/house/house_overlay.h"
#include "platform/io/preferences.h"
#include "platform/ui/button.h"

namespace mosaria {
namespace {

constexpr std::string_view kAnswerKey = "HouseAds_Consent";
constexpr std::string_view kAccepted = "accepted";
constexpr std::string_view kDeclined = "declined";
/// Notice given, not opted out.
constexpr std::string_view kNotOptedOut = "1YNN";
/// Lets a new player see whose game is asking.
constexpr double kFormDelay = 0.5;

// Any other stored text, the empty one included, counts as no answer, so the form is shown again.
bool IsAnswered() {
    const std::string answer = Prefs().GetString(kAnswerKey);
    return answer == kAccepted || answer == kDeclined;
}

void Remember(bool isAccepted) {
    Prefs().SetString(kAnswerKey, std::string(isAccepted ? kAccepted : kDeclined));
    Prefs().SetString(kUsPrivacyKey, std::string(isAccepted ? kNotOptedOut : kOptedOutOfSale));
    Prefs().Save();
}

Node& ShowForm() {
    return AddOverlay("ConsentForm", [](Node& root) {
        const ConsentForm form = BuildConsentForm(root);
        form.accept->OnClicked.Subscribe(root, [] { Remember(true); });
        form.decline->OnClicked.Subscribe(root, [] { Remember(false); });
        TakeOverScreen(root);
    });
}

}  // namespace

Task<Status> HouseConsent::Refresh(bool) {
    if (!IsAnswered()) co_await Seconds(kFormDelay);
    co_return Status{};
}

Task<Status> HouseConsent::AskIfRequired() {
    if (IsAnswered()) co_return Status{};
    Node& form = ShowForm();
    // The buttons do not signal this coroutine; it goes on once the stored answer has become
    // valid.
    co_await Until(IsAnswered);
    DismissOverlay(form);
    co_return Status{};
}

bool HouseConsent::AllowsAds() const {
    return Prefs().GetString(kAnswerKey) == kAccepted;
}

}  // namespace mosaria
