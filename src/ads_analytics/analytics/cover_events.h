#pragma once

#include "model/picture_item_view_data.h"

namespace mosaria {

// What every place that offers a picture to play reports, to the analytics and to the attribution.

void ReportCoverShown(const BasePictureItemViewData& item);
void ReportCoverClicked(const BasePictureItemViewData& item);

}  // namespace mosaria
