#include "game/screens/DayScenery.h"

#include "engine/scene/FieldReader.h"
#include "game/simulation/NewAnatolianStats.h"

namespace tevik {

void DayScenery::ReadFields(FieldReader& fields) {
    fields.Ref("anatolianStats", anatolianStats);
    fields.Records("days", [this](FieldReader& day) {
        Calls& calls = days_.emplace_back();
        day.Handlers("onShow", [&calls](std::function<void()> call) { calls.push_back(call); });
    });
    fields.Handlers("afterwards", [this](std::function<void()> call) {
        afterwards_.push_back(std::move(call));
    });
}

// Runs the calls of the day the counter reads whenever that day is not the one shown.
void DayScenery::Update() {
    if (!anatolianStats) return;
    const int day = anatolianStats->daysCount / NewAnatolianStats::StepsPerDay;
    if (day == shownDay_) return;
    // Past the last day with scenery, the later days all look alike: call them once.
    const bool later = day < 0 || day >= static_cast<int>(days_.size());
    const int lastDay = static_cast<int>(days_.size());
    if (later && shownDay_ == lastDay) return;
    shownDay_ = later ? lastDay : day;
    for (const auto& call : later ? afterwards_ : days_[static_cast<std::size_t>(day)]) call();
}

} // namespace tevik
