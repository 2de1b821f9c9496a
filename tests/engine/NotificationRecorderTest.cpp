/*
 * Replays short strings of calls on a recorder and compares the titles and ids it still lists with
 * those expected.
 */
#include "engine/services/NotificationRecorder.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tevik {
namespace {

NotificationContent Titled(const std::string& title) {
    NotificationContent content;
    content.title = title;
    return content;
}

// The titles and ids scheduled after a run of calls: 's' schedules the next title, 'c' cancels.
struct Case {
    std::string calls;
    std::vector<std::string> titles;
    std::vector<int> ids;
};

TEST(NotificationRecorderTest, ReportsWhatIsStillScheduled) {
    // Ids keep counting across a cancel: in "sscs" the first two are dropped and the next one gets
    // id 3, not 1. A second cancel in a row, as in "sccs", changes nothing.
    const std::vector<Case> cases = {
        {"", {}, {}},
        {"c", {}, {}},
        {"ss", {"n1", "n2"}, {1, 2}},
        {"ssc", {}, {}},
        {"sscs", {"n3"}, {3}},
        {"sscss", {"n3", "n4"}, {3, 4}},
        {"scsc", {}, {}},
        {"sccs", {"n2"}, {2}},
    };
    for (const Case& c : cases) {
        NotificationRecorder recorder;
        // Counts scheduled titles for this case only, in step with the ids of the fresh recorder,
        // so title n3 belongs to id 3.
        int scheduled = 0;
        for (char call : c.calls) {
            if (call == 'c') recorder.CancelAllScheduled();
            else recorder.Schedule(Titled("n" + std::to_string(++scheduled)), "channel");
        }
        std::vector<std::string> titles;
        std::vector<int> ids;
        for (const auto& pending : recorder.Scheduled()) {
            titles.push_back(pending.content.title);
            ids.push_back(pending.id);
            EXPECT_EQ(pending.channelId, "channel");
        }
        EXPECT_EQ(titles, c.titles) << c.calls;
        EXPECT_EQ(ids, c.ids) << c.calls;
    }
}

} // namespace
} // namespace tevik
