/*
 * Shows a localised toast saying that no ad is available.
 */
#include "ads_analytics/ads/no_ad_toast.h"

#include "localisation/localize.h"
#include "ui_framework/menu/toast_popup.h"

namespace mosaria {

void ShowNoAdToast() {
    ShowToast(Localize("No ads available right now"));
}

}  // namespace mosaria
