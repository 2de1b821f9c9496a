#pragma once

#include <cstdint>
#include <ostream>
#include <string>

#include "engine/runtime/InputObserver.h"
#include "engine/services/Clock.h"
#include "engine/services/ScriptedRandom.h"
#include "engine/services/SettableClock.h"

namespace tevik {

class InputField;
class Runtime;

// Writes everything that reaches a game as a script tevik-headless replays: the language and
// a copy of the starting data folder at its head, then per input the wall clock the game was
// shown, the value of every random draw it caused (queued for its asker), and the input itself
// (frames with their length, presses by object path, back, Enter, text typed, suspend, quit).
//
// The game reads `gameClock`, which the recorder sets from `wall` just before each input, so
// the time written down is exactly the time the game saw; draws come from `random`, whose
// journal the recorder empties after each input.
class PlayRecorder final : public InputObserver {
public:
    PlayRecorder(std::ostream& out, Runtime& runtime, const Clock& wall, SettableClock& gameClock,
                 ScriptedRandom& random);

    // The head of the script; `startCopy` is the folder holding the data as it was at the start.
    void Begin(const std::string& language, const std::string& startCopy);
    // Opens the first screen at once, as a start-up does, writing it down with its draws.
    void OpenScreen(int index);

    void Before(const GameInput& input) override;
    void After(const GameInput& input) override;

    // "2026-03-14 10:00:00.1234567", as the script's clock step reads it.
    static std::string ClockText(DateTime time);

private:
    void WriteTypedText();
    void WriteClockAndDraws();

    std::ostream& out_;
    Runtime& runtime_;
    const Clock& wall_;
    SettableClock& gameClock_;
    ScriptedRandom& random_;
    std::int64_t writtenTicks_ = -1;
    std::string pressed_; // the path of the object being clicked, read before the click
    const InputField* typedField_ = nullptr;
    std::string typedText_;
};

} // namespace tevik
