/*
 * Keeps the hint count in the preferences, where a missing entry reads as three and a negative one
 * as zero.
 */
#include "game_screen/tools/hint_balance.h"

#include <algorithm>

#include "platform/io/preferences.h"

namespace mosaria {
namespace {

constexpr std::string_view kBalanceKey = "tipCount";
constexpr int kFirstBalance = 3;

}  // namespace

int StoredHintBalance() {
    return std::max(Prefs().GetInt(kBalanceKey, kFirstBalance), 0);
}

void StoreHintBalance(int balance) {
    Prefs().SetInt(kBalanceKey, balance);
}

}  // namespace mosaria
