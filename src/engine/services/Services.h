#pragma once

#include "engine/services/AudioOutput.h"
#include "engine/services/Clock.h"
#include "engine/services/DataFolder.h"
#include "engine/services/DisplayMode.h"
#include "engine/services/Log.h"
#include "engine/services/Notifications.h"
#include "engine/services/PreferenceStore.h"
#include "engine/services/Random.h"
#include "engine/services/SystemLanguage.h"

namespace tevik {

// Every platform service the game may call, handed to the runtime by the app that owns them.
// The app (desktop, headless runner, test) decides which are real and which are doubles.
struct Services {
    Clock& clock;
    Random& random;
    Log& log;
    PreferenceStore& preferences;
    DataFolder& dataFolder;
    Notifications& notifications;
    SystemLanguage& language;
    AudioOutput& audio;
    // Last, with a default, so that a backend without windows need not name one.
    DisplayMode& display = DisplayMode::Fixed();
};

} // namespace tevik
