/*
 * Ties each popup class to the function that builds its node tree. A builder has to add the
 * component of the class it is registered for, as BuildGetRewardPopup adds GetRewardPopup.
 */
#include "game_screen/rewards/reward_screens.h"

#include "game_screen/rewards/get_ad_popup.h"
#include "game_screen/rewards/get_reward_popup.h"
#include "game_screen/rewards/get_tips_popup.h"
#include "game_screen/rewards/restart_game_popup.h"
#include "game_screen/rewards/reward_anim_popup.h"
#include "game_screen/rewards/reward_collection_popup.h"
#include "ui_framework/menu/screen_registry.h"

namespace mosaria {

void RegisterRewardScreens() {
    RegisterScreen<GetRewardPopup>(BuildGetRewardPopup);
    RegisterScreen<RewardAnimPopup>(BuildRewardAnimPopup);
    RegisterScreen<RewardCollectionPopup>(BuildRewardCollectionPopup);
    RegisterScreen<GetTipsPopup>(BuildGetTipsPopup);
    RegisterScreen<GetADPopup>(BuildGetADPopup);
    RegisterScreen<RestartGamePopup>(BuildRestartGamePopup);
}

}  // namespace mosaria
