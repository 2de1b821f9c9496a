/*
 * Holds the fast simulation to the ordinary game: a plan is simulated, then played again through
 * menu presses, clock settings and single frames, and the character's numbers are compared after
 * each step. Both sides must begin from the same seed and make the same draws in the same order,
 * so one extra draw on either side can shift what follows. The other tests cover how plans and
 * command lines are refused, and that a range of seeds gives the same endings as single runs.
 */
#include "apps/tools/headless/Plan.h"
#include "apps/tools/headless/ScriptRunner.h"
#include "apps/tools/headless/SimulateCommand.h"
#include "apps/tools/headless/Simulation.h"
#include "engine/services/TempDataFolder.h"
#include "game/simulation/NewAnatolianStats.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <charconv>
#include <fstream>
#include <map>
#include <sstream>

namespace tevik {
namespace {

// A field of the dumped record as the CSV has it, booleans as 0 and 1.
double Number(const nlohmann::json& value) {
    // The JSON library throws when a boolean is read as a double, so flags are converted by hand.
    return value.is_boolean() ? (value.get<bool>() ? 1.0 : 0.0) : value.get<double>();
}

// Every number and flag of the character, so nothing the rules keep can drift unseen.
std::vector<std::string> NumericFields() {
    // The order of these names matters: the simulation is given the same list, and its values are
    // matched to the names by index.
    std::vector<std::string> names;
    for (const auto& field : NewAnatolianStats::Fields())
        if (!std::holds_alternative<std::string NewAnatolianStats::*>(field.member))
            names.emplace_back(field.name);
    return names;
}

// Plays a plan as a plain script would, one step line at a time: menu presses to keep the
// list topped up, the clock set past the head's finish, a frame, a dump of the character.
class ScriptedPlay {
public:
    explicit ScriptedPlay(std::uint64_t seed)
        : services_(folder_.PathText(), "en"), game_(services_.All(), TEVIK_ASSET_DIR),
          runner_(services_, game_, out_) {
        Run("seed " + std::to_string(seed));
    }

    nlohmann::json Run(const std::string& line) {
        // The runner writes to this one stream for the whole play, so the last step's output is
        // cleared first. A step that prints nothing gives a null value; one that prints must print
        // a single JSON document, or the parse fails.
        out_.str("");
        std::istringstream step(line);
        runner_.Run(step);
        const std::string printed = out_.str();
        return printed.empty() ? nlohmann::json() : nlohmann::json::parse(printed)["value"];
    }

    void Begin(const Plan& plan) {
        Run("open 1");
        Run("frames 1");
        for (const char* page : {"Welcoming", "Bar_Energy", "Bar_Hunger", "Bar_Sleepiness",
                                 "Button_Info", "Button_Todo", "Button_Mask", "CurrEvent", "Difficulty"})
            Run(std::string("press /Tutorial/Pop_Txt_Tut_") + page + "/Button");
        Run("frames 1");
        Run(std::string("press /Texts/PopUps/DifficultyQuestion/") + (plan.smoker ? "Yes" : "No") + " Button");
        Run("frames 1");
        if (plan.mask) Run("press /ToDoPanel/MaskButton");
    }

    // Opens the menu at the action's group, presses its button, closes the menu.
    void Add(Actions action) {
        const std::string name = ActionName(action);
        // The name's prefix gives the menu group: online4OnlineShopping is found at
        // /Menu/Online/online4OnlineShopping. A name that matches no prefix is taken for news.
        const std::string group = name.starts_with("kt")       ? "KillingTime"
                                  : name.starts_with("sc")     ? "SelfCare"
                                  : name.starts_with("online") ? "Online"
                                  : name.starts_with("out")    ? "Out"
                                                               : "News";
        Run("press /Menu/MenuButton");
        Run("press /Menu/Categories/" + group);
        Run("press /Menu/" + group + "/" + name);
        Run("press /Menu/" + group + "/Close");
    }

private:
    // The order of these members matters: each is built from those above it, and they are
    // destroyed in reverse, so the folder outlives the services and the game that use it.
    TempDataFolder folder_;
    HeadlessServices services_;
    GameSetup game_;
    std::ostringstream out_;
    ScriptRunner runner_;
};

// A balance run is a plain play sped up, with nobody watching: the same plan played through
// the menu and the script's clock, the screen kept up, gives the same character after every
// step, draws and all.
TEST(SimulationTest, EachStepMatchesAPlainScriptedPlayOfThePlan) {
    struct Case {
        const char* plan;
        int days;
        std::uint64_t seed;
    };
    for (const Case& c : {Case{"careful.json", 2, 3}, Case{"careless.json", 3, 11}}) {
        SCOPED_TRACE(c.plan);
        const Plan plan = Plan::Load(std::string(TEVIK_ASSET_DIR) + "/plans/" + c.plan);
        const auto fields = NumericFields();
        const SimulationResult run = Simulation(TEVIK_ASSET_DIR, "en", plan, c.seed, fields).Run(c.days);
        // Without this a run that ended early would leave the loop below with little or nothing to
        // compare, and the test would pass.
        ASSERT_GT(run.steps.size(), 40u);

        ScriptedPlay play(c.seed);
        play.Begin(plan);
        std::size_t cursor = 0;
        for (const SimulationStep& expected : run.steps) {
            // The list is dumped again after each addition because its size cannot be counted
            // along: an addiction can insert a compelled action behind the one just added. The
            // cursor runs on from step to step and wraps at the plan's end.
            nlohmann::json list = play.Run("dump list");
            while (static_cast<int>(list.size()) < plan.threshold) {
                play.Add(plan.actions[cursor]);
                cursor = (cursor + 1) % plan.actions.size();
                list = play.Run("dump list");
            }
            const DateTime finish(list[0]["finishTime"]["ticks"].get<std::int64_t>());
            ASSERT_EQ(finish, expected.finish) << "step " << expected.step;
            // The text carries whole seconds only, so the added second keeps the clock past the
            // finish: 10:30:00.4 becomes 10:30:01.4 and is written as 10:30:01. The one frame that
            // follows then completes the head of the list.
            play.Run("clock " + finish.AddSeconds(1).Format("yyyy'-'MM'-'dd' 'HH':'mm':'ss", Culture::English));
            play.Run("frames 1");
            const nlohmann::json character = play.Run("dump character");
            // The values must be exactly equal, with no tolerance. The first difference stops the
            // test, since later steps build on it.
            for (std::size_t i = 0; i < fields.size(); ++i)
                ASSERT_EQ(Number(character[fields[i]]), expected.values[i])
                    << fields[i] << " after step " << expected.step;
        }
    }
}

TEST(SimulationTest, BadPlansAreRefusedNamingTheField) {
    const std::pair<const char*, const char*> cases[] = {
        {"[]", "plan p.json: : expected an object"},
        {"{\"day\": [\"kt3Music\"], \"refill\": {}}", "plan p.json: day: a plan has either"},
        {"{\"day\": [\"kt3Musik\"]}", "plan p.json: day: no action is called \"kt3Musik\""},
        {"{\"day\": [\"kt3Music x0\"]}", "plan p.json: day: \"kt3Music x0\": a count is written x1 to x36"},
        {"{\"day\": [\"kt3Music\"], \"keep\": 40}", "plan p.json: keep: expected a whole number from 1 to 36"},
        {"{\"refill\": {\"below\": 2}}", "plan p.json: refill: expected"},
        {"{\"day\": [\"kt3Music\"], \"mask\": 1}", "plan p.json: mask: expected true or false"},
        {"{\"day\": [\"kt3Music\"], \"colour\": 1}", "plan p.json: colour: unknown field"},
        {"{\"day\": ", "plan p.json: not JSON"},
    };
    for (const auto& [text, message] : cases) {
        try {
            Plan::Parse("p.json", text);
            // Records the failure without leaving the loop, so the remaining plans are still
            // tried.
            ADD_FAILURE() << text << " was taken";
        } catch (const PlanError& error) {
            EXPECT_TRUE(std::string(error.what()).starts_with(message)) << error.what();
        }
    }
    // A count is unrolled in place: "sc4Sleeping x2" becomes two entries ahead of kt3Music. The
    // number under "below" becomes the threshold.
    const Plan plan = Plan::Parse("p.json", "{\"refill\": {\"below\": 3, \"add\": [\"sc4Sleeping x2\", \"kt3Music\"]}}");
    EXPECT_EQ(plan.kind, Plan::Kind::Refill);
    EXPECT_EQ(plan.threshold, 3);
    EXPECT_EQ(plan.actions, (std::vector<Actions>{Actions::sc4Sleeping, Actions::sc4Sleeping, Actions::kt3Music}));
    // The unknown field is refused on construction, before a step is played.
    EXPECT_THROW(Simulation(TEVIK_ASSET_DIR, "en", plan, 1, {"noSuchField"}), PlanError);
}

} // namespace
} // namespace tevik

namespace tevik {
namespace {

TEST(SimulateCommandTest, WrongCommandLinesAreRefusedNamingTheArgument) {
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{}, "simulate needs --plan PLAN.json"},
        {{"--plan"}, "--plan needs a value"},
        {{"--plan", "p", "--days", "46"}, "--days takes 1 to 45"},
        {{"--plan", "p", "--seeds", "5..2"}, "--seeds A..B needs A <= B"},
        {{"--plan", "p", "--seeds", "5"}, "--seeds takes a range A..B"},
        {{"--plan", "p", "--seed", "-1"}, "--seed takes whole numbers, not \"-1\""},
        {{"--plan", "p", "--threads", "0"}, "--threads takes 1 to 1024"},
        {{"--plan", "p", "--colour"}, "unknown option --colour"},
        {{"--plan", "p", "extra"}, "unexpected argument \"extra\""},
    };
    for (const auto& [arguments, message] : cases) {
        try {
            SimulateCommand::Parse(arguments);
            ADD_FAILURE() << message << " was not refused";
        } catch (const UsageError& error) {
            // The whole message is compared here, where the plan errors above are matched by their
            // beginning only.
            EXPECT_EQ(std::string(error.what()), message);
        }
    }
    const auto range = SimulateCommand::Parse({"--plan", "p", "--seeds", "3..7", "--fields", "energy,money"});
    EXPECT_TRUE(range.seedRange);
    EXPECT_EQ(range.firstSeed, 3u);
    EXPECT_EQ(range.lastSeed, 7u);
    EXPECT_EQ(range.fields, (std::vector<std::string>{"energy", "money"}));
}

// A range of seeds gives each seed the game that seed alone gives, whatever thread plays it.
TEST(SimulateCommandTest, ASeedRangeEndsEachGameAsItsSingleSeedRunDoes) {
    const std::string plan = std::string(TEVIK_ASSET_DIR) + "/plans/careless.json";
    const TempDataFolder scratch;
    const std::string csv = scratch.PathText() + "seeds.csv";
    // Six games share three threads and may finish in any order, but the rows must still come out
    // by seed, from 1 to 6 with both ends included.
    const auto command = SimulateCommand::Parse({"--plan", plan, "--seeds", "1..6", "--days", "20",
                                                 "--threads", "3", "--csv", csv, "--assets", TEVIK_ASSET_DIR});
    std::ostringstream table;
    ASSERT_EQ(command.Run(table), 0);
    std::ostringstream expected;
    expected << "seed,ending,step,day\n";
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        const auto ending = Simulation(TEVIK_ASSET_DIR, "en", Plan::Load(plan), seed, {}).Run(20).ending;
        // to_chars writes no terminator, so one byte of the buffer is held back for the zero put
        // at the end of the digits.
        char day[32];
        *std::to_chars(day, day + sizeof day - 1, ending.Day()).ptr = '\0';
        expected << seed << ',' << ending.how << ',' << ending.step << ',' << day << '\n';
    }
    std::ifstream written(csv);
    std::stringstream rows;
    rows << written.rdbuf();
    EXPECT_EQ(rows.str(), expected.str());
    EXPECT_NE(table.str().find("survived: "), std::string::npos);
}

} // namespace
} // namespace tevik
