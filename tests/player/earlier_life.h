#pragma once

#include <string>

#include "platform/io/preferences.h"

namespace mosaria {

// What an earlier life of the install left in the preferences, for PlayerOptions::beforeStart.

inline void FinishFirstRunLessons() {
    for (const char* lesson : {"Newbee_FirstOpenPictrue", "Newbee_FirstChoose", "Newbee_FirstPlay"})
        Prefs().SetInt(lesson, 1);
}

inline void SeeJourneyAnnouncement(int journeyId, int times) {
    Prefs().SetString("journey_popupshow_id", std::to_string(journeyId));
    Prefs().SetInt("journey_popupshow_times", times);
}

}  // namespace mosaria
