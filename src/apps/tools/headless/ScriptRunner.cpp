#include "apps/tools/headless/ScriptRunner.h"

#include <sstream>

#include "engine/scene/InputField.h"

namespace tevik {

namespace {

// The rest of a line after the words read so far, without its leading blanks.
std::string Remainder(std::istream& words) {
    std::string rest;
    std::getline(words, rest);
    const auto start = rest.find_first_not_of(" \t");
    return start == std::string::npos ? "" : rest.substr(start);
}

nlohmann::json DateTimeJson(DateTime time) {
    return {{"ticks", time.Ticks()},
            {"kind", static_cast<int>(time.Kind())},
            {"text", time.Format("yyyy'-'MM'-'dd' 'HH':'mm':'ss", Culture::English)}};
}

} // namespace

ScriptRunner::ScriptRunner(HeadlessServices& services, GameSetup& game, std::ostream& out)
    : services_(services), game_(game), out_(out) {}

void ScriptRunner::Run(std::istream& script) {
    std::string line;
    while (std::getline(script, line)) {
        ++line_;
        if (!Step(line)) return;
    }
}

void ScriptRunner::Fail(const std::string& what) const { throw ScriptError(line_, what); }

bool ScriptRunner::Step(const std::string& line) {
    std::istringstream words(line);
    std::string command;
    if (!(words >> command) || command.starts_with('#')) return true;
    try {
        if (command == "clock") SetClock(words);
        else if (command == "advance") Advance(words);
        else if (command == "seed") {
            std::uint64_t seed = 0;
            if (!(words >> seed)) Fail("seed needs a whole number");
            services_.Random().Seed(seed);
        } else if (command == "queue") Queue(words);
        else if (command == "open") {
            int index = -1;
            if (!(words >> index)) Fail("open needs a screen index");
            game_.Engine().OpenScreen(index);
        } else if (command == "frames") RunFrames(words);
        else if (command == "press") Press(words);
        else if (command == "type") Type(words);
        else if (command == "back") game_.Engine().PressBack();
        else if (command == "dump") Dump(words);
        else if (command == "shot") Shot(words);
        else if (command == "quit") {
            Quit();
            return false;
        } else Fail("unknown step \"" + command + "\"");
    } catch (const ScriptError&) {
        throw;
    } catch (const std::exception& error) {
        Fail(error.what());
    }
    return true;
}

void ScriptRunner::SetClock(std::istream& words) {
    int year, month, day, hour, minute, second;
    char dash1, dash2, colon1, colon2;
    if (!(words >> year >> dash1 >> month >> dash2 >> day >> hour >> colon1 >> minute >> colon2 >>
          second) ||
        dash1 != '-' || dash2 != '-' || colon1 != ':' || colon2 != ':')
        Fail("clock needs a local time as YYYY-MM-DD HH:MM:SS");
    services_.Clock().Set(DateTime::FromCalendar(year, month, day, hour, minute, second));
}

void ScriptRunner::Advance(std::istream& words) {
    double amount = 0;
    std::string unit;
    if (!(words >> amount >> unit) || (unit != "m" && unit != "s"))
        Fail("advance needs an amount and a unit: \"advance 30 m\" or \"advance 90 s\"");
    if (unit == "m") services_.Clock().AdvanceMinutes(amount);
    else services_.Clock().AdvanceSeconds(amount);
}

void ScriptRunner::Queue(std::istream& words) {
    std::string kind;
    words >> kind;
    if (kind == "int") {
        int value;
        if (!(words >> value)) Fail("queue int needs a whole number");
        services_.Random().QueueInt(value);
    } else if (kind == "float") {
        float value;
        if (!(words >> value)) Fail("queue float needs a number");
        services_.Random().QueueFloat(value);
    } else Fail("queue takes \"int N\" or \"float X\"");
}

void ScriptRunner::RunFrames(std::istream& words) {
    int count = 0;
    if (!(words >> count) || count < 0) Fail("frames needs a count of 0 or more");
    float seconds = 1.0f / 60.0f;
    if (float given; words >> given) seconds = given;
    if (seconds < 0) Fail("a frame cannot last less than 0 seconds");
    for (int i = 0; i < count && !game_.Engine().QuitRequested(); ++i)
        game_.Engine().RunFrame(seconds);
}

GameObject& ScriptRunner::ObjectAt(const std::string& path) const {
    GameObject* object = game_.Engine().Find(path);
    if (!object) Fail("no object at \"" + path + "\"");
    return *object;
}

void ScriptRunner::Press(std::istream& words) {
    const std::string path = Remainder(words);
    if (!game_.Engine().Click(ObjectAt(path)))
        Fail("\"" + path + "\" is not an active, interactable button");
}

void ScriptRunner::Type(std::istream& words) {
    std::string path;
    words >> path;
    InputField* field = ObjectAt(path).GetComponent<InputField>();
    if (!field) Fail("\"" + path + "\" has no text box to type into");
    field->SetText(Remainder(words));
}

void ScriptRunner::Dump(std::istream& words) {
    std::string name;
    if (!(words >> name)) Fail("dump needs a name");
    const std::string argument = Remainder(words);
    nlohmann::json value = name == "log" || name == "notification" || name == "clock"
                               ? DumpOwn(name)
                               : game_.Dumps().Dump(game_.Engine(), name, argument);
    nlohmann::json line{{"dump", name}, {"value", std::move(value)}};
    if (!argument.empty()) line["arg"] = argument;
    out_ << line.dump() << '\n';
}

nlohmann::json ScriptRunner::DumpOwn(const std::string& name) {
    if (name == "clock") return DateTimeJson(services_.Clock().Now());
    if (name == "log") {
        const auto& lines = services_.Log().Lines();
        nlohmann::json fresh = nlohmann::json::array();
        for (std::size_t i = logShown_; i < lines.size(); ++i) fresh.push_back(lines[i]);
        logShown_ = lines.size();
        return fresh;
    }
    const auto& scheduled = services_.Notifications().Scheduled();
    if (scheduled.empty()) return nullptr;
    const auto& pending = scheduled.back();
    return {{"channel", pending.channelId},
            {"title", pending.content.title},
            {"text", pending.content.text},
            {"smallIcon", pending.content.smallIcon},
            {"largeIcon", pending.content.largeIcon},
            {"autoCancel", pending.content.autoCancel},
            {"fireTime", DateTimeJson(pending.content.fireTime)},
            {"pendingCount", scheduled.size()}};
}

void ScriptRunner::Shot(std::istream& words) {
    const std::string file = Remainder(words);
    if (file.empty()) Fail("shot needs a file name");
    if (!shotTaker_) Fail("shot needs a program that draws: tevik --script FILE");
    shotTaker_(game_.Engine().Root(), file);
}

void ScriptRunner::Quit() {
    game_.Engine().Quit();
    game_.Engine().Shutdown();
}

} // namespace tevik
