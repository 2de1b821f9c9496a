/*
 * Drives a game from text, one step a line. Run feeds lines to Step, which reads the first word
 * and passes the rest of the stream to the method for that step; these act on the services (clock,
 * random draws) or on the game's engine. Dump writes their state to the output stream as JSON.
 * Errors leave as ScriptError with the line number, which Run must advance before each Step.
 */
#include "apps/tools/headless/ScriptRunner.h"

#include <cctype>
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

// The ticks keep the fraction of a second that the text leaves out.
nlohmann::json DateTimeJson(DateTime time) {
    return {{"ticks", time.Ticks()},
            {"kind", static_cast<int>(time.Kind())},
            {"text", time.Format("yyyy'-'MM'-'dd' 'HH':'mm':'ss", Culture::English)}};
}

// The draws since the last such dump, in order; a last entry counts any the journal dropped.
nlohmann::json DrawsJson(ScriptedRandom& random) {
    nlohmann::json draws = nlohmann::json::array();
    for (const DrawRecord& draw : random.TakeDraws()) {
        // Picks the JSON type to match the draw, so that an int draw is dumped as a whole number.
        nlohmann::json value = draw.isFloat ? nlohmann::json(static_cast<float>(draw.value))
                                            : nlohmann::json(static_cast<int>(draw.value));
        draws.push_back({{"asker", draw.asker},
                         {"range", DrawRangeText(draw)},
                         {"value", std::move(value)},
                         {"from", DrawSourceName(draw.source)}});
    }
    if (const std::size_t dropped = random.TakeDropped()) draws.push_back({{"dropped", dropped}});
    return draws;
}

} // namespace

// Keeps references only, so the services, the game and the stream must outlive the runner.
ScriptRunner::ScriptRunner(HeadlessServices& services, GameSetup& game, std::ostream& out)
    : services_(services), game_(game), out_(out) {}

void ScriptRunner::Run(std::istream& script) {
    std::string line;
    while (std::getline(script, line)) {
        // Blank and comment lines count too, so an error names the line's real place in the
        // script. The count is not reset, so a second Run on the same runner goes on from the
        // first.
        ++line_;
        if (!Step(line)) return;
    }
}

void ScriptRunner::Fail(const std::string& what) const { throw ScriptError(line_, what); }

bool ScriptRunner::Step(const std::string& line) {
    std::istringstream words(line);
    std::string command;
    if (!(words >> command) || command.starts_with('#')) return true;
    // Blank lines and comments have already returned, so they leave the head open. Any other step
    // closes it, even one that then fails.
    if (command != "language" && command != "data") headerOpen_ = false;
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
        else if (command == "enter") game_.Engine().EndTextEntry();
        else if (command == "suspend") game_.Engine().Suspend();
        else if (command == "language" || command == "data") {
            // Read by the launch before the services exist (ReplayHeader).
            if (!headerOpen_) Fail("\"" + command + "\" must come before every other step");
            return true;
        }
        else if (command == "dump") Dump(words);
        else if (command == "shot") Shot(words);
        else if (command == "quit") {
            Quit();
            // False makes Run stop, so lines after "quit" are not read.
            return false;
        } else Fail("unknown step \"" + command + "\"");
    } catch (const ScriptError&) {
        throw;
    } catch (const std::exception& error) {
        // Gives errors thrown by the game or its services the number of the line that caused them.
        Fail(error.what());
    }
    return true;
}

void ScriptRunner::SetClock(std::istream& words) {
    int year, month, day, hour, minute, second;
    char dash1, dash2, colon1, colon2;
    // The separators are read as characters so that the number after a dash is not taken as
    // negative: "2024-03-01" gives 2024, '-', 3, '-', 1.
    if (!(words >> year >> dash1 >> month >> dash2 >> day >> hour >> colon1 >> minute >> colon2 >>
          second) ||
        dash1 != '-' || dash2 != '-' || colon1 != ':' || colon2 != ':')
        Fail("clock needs a local time as YYYY-MM-DD HH:MM:SS");
    DateTime time = DateTime::FromCalendar(year, month, day, hour, minute, second);
    // A fraction of a second, to the clock's tick of 100 ns, as recorded plays write it.
    if (words.peek() == '.') {
        words.get();
        std::string digits;
        while (std::isdigit(words.peek()) && digits.size() < 7) digits += static_cast<char>(words.get());
        // Refuses a dot with no digit after it, and an eighth digit that the loop left in the
        // stream.
        if (digits.empty() || std::isdigit(words.peek())) Fail("clock takes at most 7 digits after the second");
        // Pads on the right to turn a fraction into ticks: ".5" becomes "5000000", half a second,
        // where a bare 5 would mean 500 ns.
        digits.resize(7, '0');
        time = time.AddTicks(std::stoll(digits));
    }
    services_.Clock().Set(time);
}

void ScriptRunner::Advance(std::istream& words) {
    double amount = 0;
    std::string unit;
    // The unit is required, and the amount may be a fraction: "advance 1.5 m" asks for one and a
    // half minutes.
    if (!(words >> amount >> unit) || (unit != "m" && unit != "s"))
        Fail("advance needs an amount and a unit: \"advance 30 m\" or \"advance 90 s\"");
    if (unit == "m") services_.Clock().AdvanceMinutes(amount);
    else services_.Clock().AdvanceSeconds(amount);
}

void ScriptRunner::Queue(std::istream& words) {
    std::string kind;
    words >> kind;
    int whole = 0;
    float number = 0;
    if (kind == "int") {
        if (!(words >> whole)) Fail("queue int needs a whole number");
    } else if (kind == "float") {
        if (!(words >> number)) Fail("queue float needs a number");
    } else Fail("queue takes \"int N\" or \"float X\"");
    std::string word, asker;
    // After the number comes either nothing or "for" and exactly one word. This also catches
    // "queue int 2.5": the number read is 2, and the leftover ".5" is not "for".
    if (words >> word && (word != "for" || !(words >> asker) || !Remainder(words).empty()))
        Fail("a queued value may only be followed by \"for Component.operation\"");
    ScriptedRandom& random = services_.Random();
    const bool isInt = kind == "int";
    // An empty asker means that no "for" was given, so the value is queued without naming who must
    // draw it.
    if (asker.empty() && isInt) random.QueueInt(whole);
    else if (asker.empty()) random.QueueFloat(number);
    else if (isInt) random.QueueIntFor(asker, whole);
    else random.QueueFloatFor(asker, number);
}

void ScriptRunner::RunFrames(std::istream& words) {
    int count = 0;
    if (!(words >> count) || count < 0) Fail("frames needs a count of 0 or more");
    float seconds = 1.0f / 60.0f;
    // A missing or unreadable length keeps the default of 1/60 second, so "frames 60" plays about
    // one second.
    if (float given; words >> given) seconds = given;
    if (seconds < 0) Fail("a frame cannot last less than 0 seconds");
    // Checked before each frame, so no further frame runs once the game has asked to quit, even if
    // the count is not used up.
    for (int i = 0; i < count && !game_.Engine().QuitRequested(); ++i)
        game_.Engine().RunFrame(seconds);
}

// Never returns a missing object: a path that finds nothing ends the script with an error, so
// callers need no null check.
GameObject& ScriptRunner::ObjectAt(const std::string& path) const {
    GameObject* object = game_.Engine().Find(path);
    if (!object) Fail("no object at \"" + path + "\"");
    return *object;
}

void ScriptRunner::Press(std::istream& words) {
    // The path is the whole rest of the line, so object names may contain blanks here.
    const std::string path = Remainder(words);
    if (!game_.Engine().Click(ObjectAt(path)))
        Fail("\"" + path + "\" is not an active, interactable button");
}

void ScriptRunner::Type(std::istream& words) {
    std::string path;
    // The path is a single word here, because what follows it is the text to type.
    words >> path;
    InputField* field = ObjectAt(path).GetComponent<InputField>();
    if (!field) Fail("\"" + path + "\" has no text box to type into");
    // Replaces the box's text rather than adding to it; with nothing after the path the box is
    // emptied.
    field->SetText(Remainder(words));
}

void ScriptRunner::Dump(std::istream& words) {
    std::string name;
    if (!(words >> name)) Fail("dump needs a name");
    const std::string argument = Remainder(words);
    // These five names are answered from the runner's own services and take precedence over a game
    // dump of the same name.
    nlohmann::json value = name == "log" || name == "notification" || name == "clock" ||
                                   name == "draws" || name == "volume"
                               ? DumpOwn(name)
                               : game_.Dumps().Dump(game_.Engine(), name, argument);
    nlohmann::json line{{"dump", name}, {"value", std::move(value)}};
    if (!argument.empty()) line["arg"] = argument;
    // dump() without an indent escapes line breaks inside texts, so each dump stays on one output
    // line.
    out_ << line.dump() << '\n';
}

// Must know each name that Dump sends here, because a name not tested below is answered as
// "notification". Dumping "log" or "draws" takes the entries out, so the next such dump shows only
// newer ones.
nlohmann::json ScriptRunner::DumpOwn(const std::string& name) {
    if (name == "clock") return DateTimeJson(services_.Clock().Now());
    if (name == "draws") return DrawsJson(services_.Random());
    if (name == "volume") return services_.Audio().Volume();
    if (name == "log") {
        nlohmann::json fresh = nlohmann::json::array();
        for (std::string& line : services_.Log().TakeLines())
            fresh.push_back(std::move(line));
        return fresh;
    }
    const auto& scheduled = services_.Notifications().Scheduled();
    // With nothing scheduled the value is JSON null. Otherwise the last entry of the list is
    // described, and pendingCount gives the length of the whole list.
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
    // The taker is empty unless SetShotTaker was called, and calling an empty std::function would
    // throw.
    if (!shotTaker_) Fail("shot needs a program that draws: tevik --script FILE");
    shotTaker_(game_.Engine().Root(), file);
}

// Only the "quit" step comes here. A script that simply ends leaves the game without a shutdown,
// so the caller can go on using it after Run.
void ScriptRunner::Quit() {
    game_.Engine().Quit();
    game_.Engine().Shutdown();
}

} // namespace tevik
