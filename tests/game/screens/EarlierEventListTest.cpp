/*
 * Tests the EventDisplays slots, which show one entry of an EventSaver's list as a name, a finish
 * time, a background picture and a label colour. Tests put entries into the saver's list and then
 * call one of the slot's GetOrder methods, which redraws the slot from the entry at its order. A
 * slot whose order lies beyond the list shows free time instead.
 */
#include "engine/scene/Image.h"
#include "game/legacy/EventDisplays.h"
#include "support/GameScreenFixture.h"

namespace tevik {
namespace {

// Slot0 has a different picture for each group, so a mix-up shows. Slot1 has only the empty
// picture, and its name label starts black so that turning white is a visible change.
const char* kEventSlots = R"({"objects": [
    {"name": "Slot0", "components": [{"type": "Image"}, {"type": "EventDisplays", "eventSaver": "EventSaver",
        "order": 0, "killingtimeBackground": "kt.svg", "selfcareBackground": "sc.svg",
        "orderBackground": "online.svg", "outBackground": "out.svg", "newsBackground": "news.svg",
        "emptyBackground": "empty.svg"}],
     "children": [{"name": "EventName", "components": [{"type": "Label"}]},
                  {"name": "EventFinishTime", "components": [{"type": "Label"}]}]},
    {"name": "Slot1", "components": [{"type": "Image"}, {"type": "EventDisplays", "eventSaver": "EventSaver",
        "order": 1, "emptyBackground": "empty.svg"}],
     "children": [{"name": "EventName", "components": [{"type": "Label", "color": [0, 0, 0, 1]}]},
                  {"name": "EventFinishTime", "components": [{"type": "Label"}]}]}]})";

class EarlierEventListTest : public test::GameScreenFixture {
protected:
    EarlierEventListTest() {
        Open(kEventSlots);
        // The saver is taken from Slot0, so entries added through it are the ones that slot draws.
        events = Get<EventDisplays>("/Slot0").eventSaver;
    }
    // Entries are appended, so the first one added after a clear is the one Slot0, with order 0,
    // displays.
    void Add(eventType group, const char* name, DateTime finish) {
        EventTimes entry;
        entry.eventType = group;
        entry.eventName = name;
        entry.finishTime = finish;
        events->timesList.push_back(entry);
    }

    std::shared_ptr<EventSaver> events;
};

TEST_F(EarlierEventListTest, TimesShowOnTheTwelveHourClockWithoutTheDayHalf) {
    // Hours 0 and 12 both show as 12, and 14 shows as 02 with its leading zero kept. Nothing in
    // the text tells morning from afternoon.
    const std::pair<DateTime, const char*> cases[] = {
        {DateTime::FromCalendar(2026, 3, 1, 14, 5, 9), "02:05:09"},
        {DateTime::FromCalendar(2026, 3, 1, 0, 30, 0), "12:30:00"},
        {DateTime::FromCalendar(2026, 3, 1, 12, 0, 1), "12:00:01"},
        {DateTime::FromCalendar(2026, 3, 1, 9, 59, 59), "09:59:59"},
        {DateTime::FromCalendar(2026, 3, 1, 23, 1, 2), "11:01:02"},
    };
    for (const auto& [finish, text] : cases) {
        // Without the clear, the first case would stay at index 0 and be drawn each time.
        events->timesList.clear();
        Add(eventType::News, "Haberler", finish);
        Get<EventDisplays>("/Slot0").GetOrderForToDo();
        EXPECT_EQ(TextAt("/Slot0/EventFinishTime"), text);
        EXPECT_EQ(TextAt("/Slot0/EventName"), "Haberler");
    }
}

TEST_F(EarlierEventListTest, EachGroupHasItsPictureAndLabelColour) {
    struct Case {
        eventType group;
        const char* picture;
        Color colour;
    };
    const Case cases[] = {
        {eventType::KillingTime, "kt.svg", Color::Black()},
        {eventType::SelfCare, "sc.svg", Color::White()},
        {eventType::OutShopping, "out.svg", Color::Black()},
        {eventType::OnlineShopping, "online.svg", Color::White()},
        {eventType::News, "news.svg", Color::White()},
    };
    for (const Case& c : cases) {
        events->timesList.clear();
        Add(c.group, "x", DateTime::FromCalendar(2026, 3, 1, 8, 0, 0));
        // This test redraws through GetOrderForKnowledge, the others through GetOrderForToDo, so
        // both entry points are exercised.
        Get<EventDisplays>("/Slot0").GetOrderForKnowledge();
        EXPECT_EQ(Get<Image>("/Slot0").picture, c.picture);
        EXPECT_EQ(Get<Label>("/Slot0/EventName").color, c.colour);
        EXPECT_EQ(Get<Label>("/Slot0/EventFinishTime").color, c.colour);
    }
}

TEST_F(EarlierEventListTest, ASlotPastTheEndShowsFreeTimeInWhite) {
    // One entry fills index 0 only, so order 1 is the first position past the end. The time label
    // must be emptied there, not filled with a placeholder.
    Add(eventType::SelfCare, "Uyku", DateTime::FromCalendar(2026, 3, 1, 8, 0, 0));
    Get<EventDisplays>("/Slot1").GetOrderForToDo();
    EXPECT_EQ(TextAt("/Slot1/EventName"), "Free Time");
    EXPECT_EQ(TextAt("/Slot1/EventFinishTime"), "");
    EXPECT_EQ(Get<Image>("/Slot1").picture, "empty.svg");
    EXPECT_EQ(Get<Label>("/Slot1/EventName").color, Color::White());
}

} // namespace
} // namespace tevik
