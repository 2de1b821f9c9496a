#pragma once

#include <functional>
#include <istream>
#include <ostream>
#include <stdexcept>
#include <string>

#include "apps/common/GameSetup.h"
#include "apps/tools/headless/HeadlessServices.h"

namespace tevik {

// A script step that cannot run; the message names the line.
class ScriptError : public std::runtime_error {
public:
    ScriptError(int line, const std::string& what)
        : std::runtime_error("script line " + std::to_string(line) + ": " + what) {}
};

// Plays the game from a script, one step a line, and writes what it is asked to dump as JSON
// lines. The step language is documented in the README.
class ScriptRunner {
public:
    ScriptRunner(HeadlessServices& services, GameSetup& game, std::ostream& out);

    // Takes a picture of the open screen into the named file: the "shot FILE" step. Only a
    // program that can draw has one.
    using ShotTaker = std::function<void(GameObject& root, const std::string& file)>;

    // Runs every line; stops at "quit" or at the end. Throws ScriptError.
    void Run(std::istream& script);
    // Lets the script take pictures; without a taker a "shot" step is an error.
    void SetShotTaker(ShotTaker taker) { shotTaker_ = std::move(taker); }

private:
    // Runs one line; returns false once the game has quit.
    bool Step(const std::string& line);
    void SetClock(std::istream& words);
    void Advance(std::istream& words);
    void Queue(std::istream& words);
    void RunFrames(std::istream& words);
    void Press(std::istream& words);
    void Type(std::istream& words);
    void Dump(std::istream& words);
    nlohmann::json DumpOwn(const std::string& name) ;
    void Shot(std::istream& words);
    void Quit();
    GameObject& ObjectAt(const std::string& path) const;
    [[noreturn]] void Fail(const std::string& what) const;

    HeadlessServices& services_;
    GameSetup& game_;
    std::ostream& out_;
    int line_ = 0;
    bool headerOpen_ = true; // no step but "language" and "data" has run yet
    ShotTaker shotTaker_;
};

} // namespace tevik
