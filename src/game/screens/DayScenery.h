#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "engine/scene/Component.h"

namespace tevik {

class NewAnatolianStats;

// Shows the scenery of the day the day counter reads. `days` holds, for each day from the
// first ("Day:0"), the calls wired to show it; `afterwards` the calls for every later day. The
// calls of a day run once when the counter first reads it (and when the screen opens), so the
// layout decides what each day shows.
class DayScenery : public Component {
public:
    NewAnatolianStats* anatolianStats = nullptr;

    void ReadFields(FieldReader& fields) override;
    void Update() override;

private:
    using Calls = std::vector<std::function<void()>>;
    // A deque: the wiring fills each day's calls once all objects exist, after more days came.
    std::deque<Calls> days_;
    Calls afterwards_;
    int shownDay_ = -1;
};

} // namespace tevik
