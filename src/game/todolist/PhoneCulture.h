#pragma once

#include "engine/services/SystemLanguage.h"
#include "engine/time/DateTime.h"

namespace tevik {

// The culture date-time texts are written in: the phone's own, not the game's language flag.
inline Culture PhoneCulture(const SystemLanguage& language) {
    return language.IsTurkish() ? Culture::Turkish : Culture::English;
}

} // namespace tevik
