#pragma once

namespace mosaria {

/// Lets the canvases create the announcement, the level loader and the postcard gallery.
void RegisterJourneyScreens();

}  // namespace mosaria
