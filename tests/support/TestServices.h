#pragma once

#include <memory>

#include "engine/services/AudioOutput.h"
#include "engine/services/CapturedLog.h"
#include "engine/services/DisplayMode.h"
#include "engine/services/MemoryPreferenceStore.h"
#include "engine/services/NotificationRecorder.h"
#include "engine/services/ScriptedRandom.h"
#include "engine/services/SeededRandom.h"
#include "engine/services/Services.h"
#include "engine/services/SettableClock.h"
#include "engine/services/SystemLanguage.h"
#include "engine/services/TempDataFolder.h"

namespace tevik::test {

// Every service as its test double: a clock set by hand, scripted random draws over seed 1,
// captured log lines, preferences in memory, a fresh temporary data folder.
struct TestServices {
    SettableClock clock{DateTime::FromCalendar(2026, 3, 1, 10, 0, 0)};
    ScriptedRandom random{std::make_unique<SeededRandom>(1)};
    CapturedLog log;
    MemoryPreferenceStore preferences;
    TempDataFolder dataFolder;
    NotificationRecorder notifications;
    FixedLanguage language{"en"};
    SilentAudio audio;
    RecordedDisplayMode display;
    Services all{clock,         random,   log,   preferences, dataFolder,
                 notifications, language, audio, display};
};

} // namespace tevik::test
