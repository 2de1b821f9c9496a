/*
 * Turns the arguments of a balance run into played games and writes their results as a text
 * summary, CSV and plots. Parse fills the command's fields and refuses bad values, so the later
 * steps can count on ranges such as 1 to 45 days. Run then plays either one game, recording its
 * steps, or one game for each seed on a pool of threads, keeping just the endings. Both ways load
 * the plan first and keep it until the games are done, as a simulation holds a reference to it.
 */
#include "apps/tools/headless/SimulateCommand.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <map>
#include <ostream>
#include <sstream>
#include <thread>

#include "apps/common/Platform.h"
#include "apps/tools/headless/BalancePlot.h"
#include "apps/tools/headless/Simulation.h"
#include "engine/text/NumberText.h"

namespace tevik {

namespace {

// The whole text must be one unsigned decimal number: a sign, a space, an empty text or a value
// past 64 bits is refused. For "12x" the conversion itself succeeds, but it stops at the "x", so
// the test of the end pointer refuses it.
std::uint64_t SeedNumber(const std::string& text, const std::string& option) {
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        throw UsageError(option + " takes whole numbers, not \"" + text + "\"");
    return value;
}

// Empty parts are dropped, so "a,,b" gives a and b. Spaces are kept as part of a name.
std::vector<std::string> Split(const std::string& list) {
    std::vector<std::string> parts;
    std::stringstream words(list);
    for (std::string part; std::getline(words, part, ',');)
        if (!part.empty()) parts.push_back(part);
    return parts;
}

// A file that did not open makes the write do nothing and stays in a failed state, so the one test
// after the flush covers opening, writing and flushing. Binary mode keeps line ends the same on
// every platform.
void WriteFile(const std::string& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary);
    file << text;
    if (!file.flush()) throw std::runtime_error("cannot write " + path);
}

std::string Number(double value) {
    return ShortestText(value);
}

// The header names and the values of a row line up because both follow the order of result.fields.
// The values are views into the result's table, so the result must still be alive here.
std::string Csv(const SimulationResult& result) {
    std::ostringstream csv;
    csv << "step,day,time,action";
    for (const auto& field : result.fields) csv << ',' << field;
    csv << '\n';
    for (const auto& step : result.steps) {
        csv << step.step << ',' << Number(step.Day()) << ','
            << step.finish.Format("yyyy'-'MM'-'dd' 'HH':'mm':'ss", Culture::English) << ','
            << ActionName(step.action);
        for (const double value : step.values) csv << ',' << Number(value);
        csv << '\n';
    }
    return csv.str();
}

// The recorded fields: those asked for, with what a plot needs after them.
std::vector<std::string> WithPlotted(std::vector<std::string> fields, bool plotted) {
    if (!plotted) return fields;
    // Appending keeps the chosen fields first and in their order, and the search keeps a field
    // from being recorded twice. The added fields also become columns of the CSV when both outputs
    // are asked for.
    for (const auto& field : PlottedSimulationFields())
        if (std::find(fields.begin(), fields.end(), field) == fields.end()) fields.push_back(field);
    return fields;
}

} // namespace

SimulateCommand SimulateCommand::Parse(const std::vector<std::string>& arguments) {
    SimulateCommand command;
    std::vector<std::string> shared;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Moves the index on to the value, so the loop does not read it again as an option. The
        // reference to the option was bound before that and still names it in the message.
        const auto value = [&]() -> const std::string& {
            if (i + 1 >= arguments.size()) throw UsageError(argument + " needs a value");
            return arguments[++i];
        };
        if (argument == "--plan") command.planPath = value();
        else if (argument == "--days") {
            // The range is tested on the 64-bit number, before the cast to int could cut a large
            // one down to a valid day count.
            const auto days = SeedNumber(value(), "--days");
            if (days < 1 || days > 45) throw UsageError("--days takes 1 to 45");
            command.days = static_cast<int>(days);
        } else if (argument == "--seed") {
            // The last of --seed and --seeds wins: after "--seeds 3..7 --seed 5" both ends are 5
            // and the range flag is off again.
            command.firstSeed = command.lastSeed = SeedNumber(value(), "--seed");
            command.seedRange = false;
        } else if (argument == "--seeds") {
            const std::string& range = value();
            const auto dots = range.find("..");
            if (dots == std::string::npos) throw UsageError("--seeds takes a range A..B");
            // For "10..20" the dots are at 2, so the parts are "10" and, from 4 on, "20". A
            // missing end, as in "..5", is an empty text, which SeedNumber refuses.
            command.firstSeed = SeedNumber(range.substr(0, dots), "--seeds");
            command.lastSeed = SeedNumber(range.substr(dots + 2), "--seeds");
            if (command.lastSeed < command.firstSeed) throw UsageError("--seeds A..B needs A <= B");
            command.seedRange = true;
        } else if (argument == "--csv") command.csvPath = value();
        else if (argument == "--plot") command.plotPath = value();
        else if (argument == "--fields") command.fields = Split(value());
        else if (argument == "--threads") {
            const auto threads = SeedNumber(value(), "--threads");
            // 0 is refused because the field uses it to mean that no number was given.
            if (threads < 1 || threads > 1024) throw UsageError("--threads takes 1 to 1024");
            command.threads = static_cast<unsigned>(threads);
        } else shared.push_back(argument);
    }
    // Arguments not known here go to the shared launch options, and what those leave over is an
    // error.
    command.launch = LaunchOptions::Parse(shared);
    if (!command.launch.rest.empty())
        throw UsageError("unexpected argument \"" + command.launch.rest.front() + "\"");
    if (command.planPath.empty()) throw UsageError("simulate needs --plan PLAN.json");
    return command;
}

std::string SimulateCommand::Usage() {
    return "usage: tevik-headless simulate --plan PLAN.json [--days 45] [--seed N | --seeds A..B]\n"
           "           [--csv OUT.csv] [--plot OUT.svg] [--fields a,b,...] [--threads N]\n"
           "           [--lang tr|en] [--assets DIR]\n";
}

// The flag decides, not the seeds: "--seeds 4..4" still gives the table, with one game in it.
int SimulateCommand::Run(std::ostream& out) const {
    return seedRange ? RunRange(out) : RunOne(out);
}

int SimulateCommand::RunOne(std::ostream& out) const {
    const Plan plan = Plan::Load(planPath);
    // Fields from the command line come before the plan's own, and the default set serves when
    // both are empty.
    const auto chosen = !fields.empty() ? fields : !plan.fields.empty() ? plan.fields : DefaultSimulationFields();
    Simulation simulation(launch.assetDir, launch.lang.value_or("en"), plan, firstSeed,
                          WithPlotted(chosen, !plotPath.empty()));
    const SimulationResult result = simulation.Run(days);
    // The files come before the summary, so a failed write throws and no summary is printed.
    if (!csvPath.empty()) WriteFile(csvPath, Csv(result));
    if (!plotPath.empty())
        WriteFile(plotPath, RunPlot(result, plan.name + ", seed " + std::to_string(firstSeed), days));
    out << plan.name << ", seed " << firstSeed << ": " << result.ending.how << " after step "
        << result.ending.step << " (day " << Number(result.ending.Day()) << "), "
        << result.steps.size() << " steps\n";
    return 0;
}

int SimulateCommand::RunRange(std::ostream& out) const {
    const Plan plan = Plan::Load(planPath);
    // Both ends count: 3..7 is 5 games. Each ending has its own place from the start, so the
    // threads write without a lock and the vector never grows under them.
    const std::size_t count = static_cast<std::size_t>(lastSeed - firstSeed + 1);
    std::vector<SimulationEnding> endings(count);
    std::atomic<std::size_t> next{0};
    std::atomic<bool> failed{false};
    std::string failure;
    // No more threads than games are started. The inner maximum is there because
    // hardware_concurrency may return 0 when it cannot tell.
    const unsigned workers =
        std::min<std::size_t>(count, threads ? threads : std::max(1u, std::thread::hardware_concurrency()));
    // Each game has its own services and runtime; the threads share only the plan.
    const auto work = [&] {
        // An exception that left a thread's function would end the whole program, so it is kept as
        // text and thrown again after the join.
        try {
            // Each thread takes the next index nobody has had, so long and short games even out.
            // After a failure no new game starts, but those being played run to their end. No
            // fields are recorded, as just the ending is kept.
            for (std::size_t i = next++; i < count && !failed; i = next++)
                endings[i] = Simulation(launch.assetDir, launch.lang.value_or("en"), plan,
                                        firstSeed + i, {})
                                 .Run(days)
                                 .ending;
        } catch (const std::exception& error) {
            // The exchange returns the old value, so one thread alone writes the text, and it is
            // read only after the join.
            if (!failed.exchange(true)) failure = error.what();
        }
    };
    std::vector<std::thread> pool;
    for (unsigned w = 0; w < workers; ++w) pool.emplace_back(work);
    for (auto& thread : pool) thread.join();
    if (failed) throw std::runtime_error(failure);

    // Grouped by ending name. A group exists only once a game has ended that way, so the first,
    // middle and last values below are there to read.
    std::map<std::string, std::vector<double>> byEnding;
    std::size_t survived = 0;
    for (const auto& ending : endings) {
        byEnding[ending.how].push_back(ending.Day());
        // Counts 1 for a game that survived, which includes one still running when the days ran
        // out.
        survived += ending.Survived();
    }
    char line[160];
    out << plan.name << ", seeds " << firstSeed << ".." << lastSeed << ", " << days << " days\n";
    std::snprintf(line, sizeof line, "%-16s %7s %7s %9s %9s %9s\n", "ending", "games", "share",
                  "first day", "median", "last day");
    out << line;
    for (auto& [how, daysOf] : byEnding) {
        // The columns need sorted days. For 9, 4, 12 and 7 the order is 4, 7, 9, 12, and index 4 /
        // 2 = 2 shows 9 as the median.
        std::sort(daysOf.begin(), daysOf.end());
        std::snprintf(line, sizeof line, "%-16s %7zu %6.1f%% %9.2f %9.2f %9.2f\n", how.c_str(),
                      daysOf.size(), 100.0 * daysOf.size() / count, daysOf.front(),
                      daysOf[daysOf.size() / 2], daysOf.back());
        out << line;
    }
    std::snprintf(line, sizeof line, "survived: %zu of %zu (%.1f%%)\n", survived, count, 100.0 * survived / count);
    out << line;
    if (!csvPath.empty()) {
        std::ostringstream csv;
        csv << "seed,ending,step,day\n";
        // Rows follow the seeds, whatever order the threads finished in.
        for (std::size_t i = 0; i < count; ++i)
            csv << firstSeed + i << ',' << endings[i].how << ',' << endings[i].step << ','
                << Number(endings[i].Day()) << '\n';
        WriteFile(csvPath, csv.str());
    }
    if (!plotPath.empty())
        WriteFile(plotPath, SeedPlot(endings, plan.name + ", seeds " + std::to_string(firstSeed) +
                                                  ".." + std::to_string(lastSeed), days));
    return 0;
}

} // namespace tevik
