#pragma once

#include "engine/services/AudioOutput.h"
#include "engine/services/BoundedLog.h"
#include "engine/services/DataFolder.h"
#include "engine/services/DisplayMode.h"
#include "engine/services/NotificationRecorder.h"
#include "engine/services/PreferenceStore.h"
#include "engine/services/ScriptedRandom.h"
#include "engine/services/Services.h"
#include "engine/services/SettableClock.h"
#include "engine/services/SystemLanguage.h"

#include <memory>
#include <string>

namespace tevik {

// The services of a run without a window: a clock that moves only when told, scripted random
// draws, the newest and oldest log lines and notifications, no sound (its volume remembered), a
// display that remembers whether it was asked for full screen, and real save files in a folder.
class HeadlessServices {
public:
    // `languageCode` is the system language, or one asked for on the command line when
    // `overridesChoice`.
    HeadlessServices(const std::string& dataDir, const std::string& languageCode,
                     bool overridesChoice = false);
    ~HeadlessServices();

    Services& All() { return *services_; }
    SettableClock& Clock() { return clock_; }
    ScriptedRandom& Random() { return random_; }
    BoundedLog& Log() { return log_; }
    NotificationRecorder& Notifications() { return notifications_; }
    const SilentAudio& Audio() const { return audio_; }

private:
    SettableClock clock_;
    ScriptedRandom random_;
    BoundedLog log_;
    std::unique_ptr<DataFolder> folder_;
    std::unique_ptr<PreferenceStore> preferences_;
    NotificationRecorder notifications_;
    FixedLanguage language_;
    SilentAudio audio_;
    RecordedDisplayMode display_;
    std::unique_ptr<Services> services_;
};

} // namespace tevik
