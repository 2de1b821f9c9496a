/*
 * Builds a scene of five list slots and a names component over one shared to-do list, then checks
 * what each slot draws for different list contents. A test puts records in the list, runs a
 * refresh, and reads the labels, colours and pictures back from the scene by path. Record i
 * belongs to slot i, and a slot with no record shows the free-time look. The list is shared state,
 * so a change made through it appears on the slots at the next refresh.
 */
#include "engine/scene/Image.h"
#include "game/screens/ActionDisplayers.h"
#include "game/screens/ActionNames.h"
#include "support/GameScreenFixture.h"

#include <sstream>

namespace tevik {
namespace {

constexpr int kSlots = 5;

// Five slots over the shared list and the names component, as the main screen has them.
std::string SlotsScene() {
    // The comma goes before each slot but the first, since JSON allows none after the last. The
    // picture sits on the slot object itself, while name and time are labels on its two children,
    // which the path helpers below rely on.
    std::ostringstream slots;
    for (int i = 0; i < kSlots; ++i) {
        if (i > 0) slots << ',';
        slots << R"({"name": "Slot)" << i
              << R"(", "components": [{"type": "Image", "picture": "start.svg"},)"
              << R"({"type": "ActionDisplayers", "eventSaver": "ToDoList", "order": )" << i << ','
              << R"("killingtimeBackground": "kt.svg", "selfcareBackground": "sc.svg",)"
              << R"("orderBackground": "online.svg", "outBackground": "out.svg",)"
              << R"("newsBackground": "news.svg", "emptyBackground": "empty.svg"}],)"
              << R"("children": [{"name": "EventName", "components": [{"type": "Label"}]},)"
              << R"({"name": "EventFinishTime", "components": [{"type": "Label"}]}]})";
    }
    // Two English names are given here to differ from the built-in ones: "Nap" must appear for
    // sleeping, while "Talk" must not appear for chat.
    return R"({"objects": [{"name": "Names", "components": [{"type": "ActionNames", "doList": "ToDoList",)"
           R"("sc4SleepingActionEn": "Nap", "kt1ChatActionNameEn": "Talk"}]},)" +
           slots.str() + "]}";
}

class ListSlotsTest : public test::GameScreenFixture {
protected:
    ListSlotsTest() {
        Open(SlotsScene());
        list = Get<ActionNames>("/Names").doList;
    }

    // Appends without sorting, so the order of the calls decides the slots. The display name is
    // left unset here; a refresh has to supply it.
    void Add(Actions action, DateTime finish) {
        auto record = std::make_shared<ActionHolder>();
        record->actualAction = action;
        record->finishTime = finish;
        list->actions->push_back(record);
    }
    // The screen refresh as the controller runs it: names first, then every slot.
    void Refresh() {
        Get<ActionNames>("/Names").GetActionNames();
        for (int i = 0; i < kSlots; ++i)
            Slot(i).GetOrderForToDo();
    }
    ActionDisplayers& Slot(int i) const {
        return Get<ActionDisplayers>("/Slot" + std::to_string(i));
    }
    std::string Name(int i) const { return TextAt("/Slot" + std::to_string(i) + "/EventName"); }
    std::string Time(int i) const {
        return TextAt("/Slot" + std::to_string(i) + "/EventFinishTime");
    }
    Color Colour(int i) const {
        return Get<Label>("/Slot" + std::to_string(i) + "/EventName").color;
    }
    Color TimeColour(int i) const {
        return Get<Label>("/Slot" + std::to_string(i) + "/EventFinishTime").color;
    }
    std::string Picture(int i) const { return Get<Image>("/Slot" + std::to_string(i)).picture; }

    std::shared_ptr<ToDoList> list;
    // Hour, minute and second are all below ten, so the expected "09:05:07" also checks the
    // leading zeros.
    DateTime nine = DateTime::FromCalendar(2026, 3, 1, 9, 5, 7);
};

TEST_F(ListSlotsTest, AnEmptyListShowsFreeTimeInEverySlot) {
    Refresh();
    for (int i = 0; i < kSlots; ++i) {
        EXPECT_EQ(Name(i), "Free Time");
        EXPECT_EQ(Time(i), "");
        EXPECT_EQ(Picture(i), "empty.svg");
        EXPECT_EQ(Colour(i), Color::White());
    }
    // Flag 1 selects Turkish. The list is still empty, so this refresh has to replace a free-time
    // text that is already drawn.
    StableButtons::language = 1;
    Refresh();
    EXPECT_EQ(Name(4), "Boş Vakit");
}

TEST_F(ListSlotsTest, TwoActionsFillTheTopSlotsAndTheRestAreFree) {
    Add(Actions::kt3Music, nine);
    Add(Actions::news1Web, nine.AddMinutes(30));
    Refresh();
    EXPECT_EQ(Name(0), "Music");
    EXPECT_EQ(Time(0), "09:05:07");
    EXPECT_EQ(Name(1), "Web Research");
    EXPECT_EQ(Time(1), "09:35:07");
    for (int i = 2; i < kSlots; ++i)
        EXPECT_EQ(Name(i), "Free Time");
}

TEST_F(ListSlotsTest, ALongerListShowsItsHeadAndTheRestMovesUpAsItCompletes) {
    // Seven records for five slots: even positions are sports, odd ones food, each 30 minutes
    // after the one before. Slot 4 shows record 4, at 09:05:07 plus 120 minutes, which is
    // 11:05:07.
    for (int i = 0; i < kSlots + 2; ++i)
        Add(i % 2 ? Actions::sc2EatingFood : Actions::kt8Sports, nine.AddMinutes(30 * i));
    Refresh();
    EXPECT_EQ(Name(4), "Exercise");
    EXPECT_EQ(Time(4), "11:05:07");
    // Dropping two records moves record 2 to slot 0 (plus 60 minutes, 10:05:07) and the so far
    // undrawn record 6 to slot 4 (plus 180, 12:05:07). Both are sports again, so only the times
    // show that the list moved.
    list->actions->erase(list->actions->begin(), list->actions->begin() + 2);
    Refresh();
    EXPECT_EQ(Name(0), "Exercise");
    EXPECT_EQ(Time(0), "10:05:07");
    EXPECT_EQ(Name(4), "Exercise");
    EXPECT_EQ(Time(4), "12:05:07");
}

TEST_F(ListSlotsTest, EachGroupHasItsPictureAndLabelColour) {
    struct Case {
        // A plain number, cast to an action later, so that the table can hold values from the
        // gaps.
        int value;
        const char* picture;
        Color colour;
    };
    // 27 and 58 lie in gaps of their groups and still belong to them.
    const Case cases[] = {
        {10, "kt.svg", Color::Black()},   {19, "kt.svg", Color::Black()},
        {23, "sc.svg", Color::White()},   {27, "sc.svg", Color::White()},
        {33, "out.svg", Color::Black()},  {41, "online.svg", Color::White()},
        {52, "news.svg", Color::White()}, {58, "news.svg", Color::White()},
    };
    for (const Case& c : cases) {
        // Each case gets a new list object, which puts its record at index 0; appended to the old
        // list it would land in slot 1. The slots must therefore read the list's current pointer
        // at each refresh and not hold on to an earlier one.
        list->actions = std::make_shared<ActionList>();
        Add(static_cast<Actions>(c.value), nine);
        Refresh();
        EXPECT_EQ(Picture(0), c.picture) << c.value;
        EXPECT_EQ(Colour(0), c.colour) << c.value;
        EXPECT_EQ(TimeColour(0), c.colour) << c.value;
    }
}

TEST_F(ListSlotsTest, AValueOutsideEveryGroupKeepsTheSlotsLastLook) {
    // Gives slot 0 a known look first, the out picture with black labels, so that a look left
    // unchanged can be recognised.
    Add(Actions::out4Meeting, nine);
    Refresh();
    // 0 and 9 lie below the first group, which starts at 10; 60 and 99 lie above the news group.
    for (const int value : {0, 9, 60, 99}) {
        (*list->actions)[0]->actualAction = static_cast<Actions>(value);
        (*list->actions)[0]->actionDisplayName = "Meeting";
        // This runs the names pass too, and the label must still read "Meeting": a value without a
        // group keeps the name its record already has.
        Refresh();
        EXPECT_EQ(Picture(0), "out.svg") << value;
        EXPECT_EQ(Colour(0), Color::Black()) << value;
        EXPECT_EQ(Name(0), "Meeting") << value;
    }
}

TEST_F(ListSlotsTest, NamesFollowTheLanguageExceptChat) {
    Add(Actions::kt1Chat, nine);
    Add(Actions::online3GlovesOrdering, nine);
    Add(Actions::kt9WatchingSeries, nine);
    Add(Actions::sc4Sleeping, nine);
    Refresh();
    EXPECT_EQ(Name(0), "Chat");
    EXPECT_EQ(Name(1), "Gloves and Mask Ordering");
    EXPECT_EQ(Name(2), "Watching Series");
    // The layout may word a name its own way, though Chat ignores its fields.
    EXPECT_EQ(Name(3), "Nap");
    // The same four records are named again, so a refresh must overwrite names set earlier. The
    // scene has no Turkish wording for sleeping, so the built-in "Uyuma" shows where English had
    // "Nap".
    StableButtons::language = 1;
    Refresh();
    EXPECT_EQ(Name(0), "Chat");
    EXPECT_EQ(Name(1), "Maske ve Eldiven Sipariş Etme");
    EXPECT_EQ(Name(2), "Dizi İzleme");
    EXPECT_EQ(Name(3), "Uyuma");
}

// Ordering food exists as two separate actions, one in the self-care group and one in the online
// group.
TEST_F(ListSlotsTest, TheTwoFoodOrdersShareTheirNames) {
    Add(Actions::sc3OrderingFood, nine);
    Add(Actions::online2FoodOrdering, nine);
    Refresh();
    EXPECT_EQ(Name(0), "Ordering Food");
    EXPECT_EQ(Name(1), "Ordering Food");
}

TEST_F(ListSlotsTest, AnEmptyRecordInTheListShowsAsFreeTime) {
    Add(Actions::kt3Music, nine);
    // Both the names pass and the slot meet this null pointer during the refresh, so both have to
    // step over it.
    list->actions->push_back(nullptr);
    Refresh();
    EXPECT_EQ(Name(0), "Music");
    EXPECT_EQ(Name(1), "Free Time");
}

TEST_F(ListSlotsTest, TheSlotsDumpShowsWhatEachSlotShows) {
    Add(Actions::kt3Music, nine);
    Refresh();
    const auto dump = dumps.Dump(*runtime, "slots", "");
    // The dump has one entry per slot, free ones included. The assertion ends the test before the
    // indexing below could run past a shorter result.
    ASSERT_EQ(dump.size(), static_cast<std::size_t>(kSlots));
    EXPECT_EQ(dump[0]["name"], "Music");
    EXPECT_EQ(dump[0]["time"], "09:05:07");
    EXPECT_EQ(dump[0]["picture"], "kt.svg");
    // Opaque black as red, green, blue and alpha. The extra parentheses keep the macro from
    // splitting the braced list at its commas.
    EXPECT_EQ(dump[0]["colour"], (nlohmann::json{0.0, 0.0, 0.0, 1.0}));
    EXPECT_EQ(dump[1]["name"], "Free Time");
    EXPECT_EQ(dump[1]["order"], 1);
}

} // namespace
} // namespace tevik
