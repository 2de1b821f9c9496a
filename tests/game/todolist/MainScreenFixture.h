#pragma once

#include <memory>

#include "game/persistence/PreferenceKeys.h"
#include "game/todolist/ToDoManager.h"
#include "support/GameScreenFixture.h"

namespace tevik::testing {

// The main screen of the real scene files, on a day of its own (the clock starts at 10:00 on
// 14 March) and with its own seed for the draws no test scripts.
class MainScreenFixture : public test::GameScreenFixture {
protected:
    MainScreenFixture() {
        services.clock.Set(At(10, 0));
        services.random.Seed(7);
        UseShippedScreens();
    }

    // A time today, as the player's phone shows it.
    static DateTime At(int hour, int minute, int second = 0) {
        return DateTime::FromCalendar(2026, 3, 14, hour, minute, second);
    }

    // Puts a record in the shared list, as a loaded save would.
    void Saved(Actions action, DateTime finish) {
        auto record = std::make_shared<ActionHolder>();
        record->actualAction = action;
        record->finishTime = finish;
        List().push_back(record);
    }
    // Marks a game under way, so the screen opens as a continuation.
    void GameUnderWay() { services.preferences.SetInt(PreferenceKeys::Started, 1); }

    // Builds the main screen; its start operation runs with the first frame.
    void OpenMain() {
        OpenScreen(kMainScreen);
        ASSERT_NE(manager, nullptr);
        ASSERT_NE(stats, nullptr);
    }
    // Opens the main screen and runs its first frame.
    void OpenAndStart() {
        OpenMain();
        Frame();
    }
};

} // namespace tevik::testing
