/*
 * Keeps one running sum of owed diamonds in the preferences, which Owe raises and Claim lowers.
 */
#include "game_screen/completion/unclaimed_reward.h"

#include "platform/io/preferences.h"
#include "services/save/save_app_service.h"

namespace mosaria {
namespace {

constexpr std::string_view kUnclaimedKey = "jigsaw_unclaimed_reward";

int Owed() {
    return Prefs().GetInt(kUnclaimedKey);
}

void Store(int diamonds) {
    // A claim above the sum leaves no debt: 5 owed less 8 is -3, and the key is removed.
    if (diamonds > 0)
        Prefs().SetInt(kUnclaimedKey, diamonds);
    else
        Prefs().Remove(kUnclaimedKey);
    Prefs().Save();
}

}  // namespace

void UnclaimedReward::Owe(int diamonds) {
    Store(Owed() + diamonds);
}

void UnclaimedReward::Claim(int diamonds) {
    Store(Owed() - diamonds);
}

void UnclaimedReward::PayOut() {
    const int owed = Owed();
    if (owed <= 0) return;
    // Cleared before the credit, so that a stop in between cannot pay twice.
    Claim(owed);
    SaveAppService::AddDiamand(owed);
}

}  // namespace mosaria
