/*
 * Tests BarList, the panel that turns a character's stats into bar fills, percentage labels,
 * captions, mood, money and day texts. A table of widget names drives both the generated JSON
 * scene and the checks, so each bar is built, wired and verified from the same row. Tests write
 * stats directly on the character, call UpdateBar, and only then read labels and fills. The
 * percentage text is a static function and is tested without a scene.
 */
#include "engine/scene/Image.h"
#include "game/screens/BarList.h"

#include "game/screens/Bar.h"
#include "support/GameScreenFixture.h"
#include "game/simulation/NewAnatolianStats.h"

#include <sstream>

namespace tevik {
namespace {

// The sixteen bars as the panel names them: bar, percentage label and, for five, a caption.
struct BarWidgets {
    const char* bar;
    const char* percentage;
    // Null for a bar without a caption; the scene then gets neither a label nor a field for it.
    const char* caption;
};

// The order matters: the stat and maximum tables in the test of all bars are matched to these rows
// by index, and the dump test expects energyBar at index 0 and waterStockBar at index 3.
const std::vector<BarWidgets> kBarWidgets{
    {"energyBar", "energyPercentage", nullptr},
    {"hungerBar", "hungerPercentage", nullptr},
    {"sleepDeprivationBar", "sleepPercentage", nullptr},
    {"waterStockBar", "waterStockPercentageText", "waterStockDescriptionText"},
    {"foodStockBar", "foodStockPercentageText", "foodStockDescriptionText"},
    {"cookedFoodStockBar", "cookedFoodPercentageText", "cookedFoodDescriptionText"},
    {"biologicalHealthBar", "biologicalHealthPercentageText", "biologicalHealthDescriptionText"},
    {"mentalHealthBar", "mentalHealthPercentageText", "mentalHealthDescriptionText"},
    {"liverHealthBar", "liverHealthText", nullptr},
    {"heartHealthBar", "heartHealthText", nullptr},
    {"stomachHealthBar", "stomachHealthText", nullptr},
    {"kidneyHealthBar", "kidneyHealthText", nullptr},
    {"lungHealthBar", "lungHealthText", nullptr},
    {"dopaminHealthBar", "dopaminHealthText", nullptr},
    {"serotoninHealthBar", "serotoninHealthText", nullptr},
    {"endorfinHealthBar", "endorfinHealthText", nullptr},
};

// A panel with every widget it knows, each bar a child "<bar>" with its fill image, each label
// a child named after its field, over a character at /Character.
std::string PanelScene() {
    // The child objects and the panel's fields that point at them are collected side by side, then
    // joined into one scene at the end.
    std::ostringstream objects;
    std::ostringstream fields;
    fields
        << R"("type": "BarList", "anatolianStats": "/Character", "currentState": "/Bars/currentState",)"
        << R"( "money": "/Bars/money", "dayCounter": "/Bars/dayCounter")";
    // The text Calm is none of the moods tested, so a test can tell whether UpdateBar left this
    // label alone.
    objects << R"({"name": "currentState", "components": [{"type": "Label", "text": "Calm"}]},)"
            << R"({"name": "money", "components": [{"type": "Label"}]},)"
            << R"({"name": "dayCounter", "components": [{"type": "Label"}]})";
    for (const BarWidgets& row : kBarWidgets) {
        // The fill starts at 0.5, a value no test expects, so a bar that was never updated fails
        // its check.
        objects << R"(,{"name": ")" << row.bar
                << R"(", "components": [{"type": "Image", "fillAmount": 0.5},)"
                << R"({"type": "Bar", "fillingImage": "/Bars/)" << row.bar << R"("}]})";
        objects << R"(,{"name": ")" << row.percentage
                << R"(", "components": [{"type": "Label"}]})";
        // For the first row this adds "energyBar": "/Bars/energyBar" and "energyPercentage":
        // "/Bars/energyPercentage". The leading comma is right for each row because fixed fields
        // are written before the loop.
        fields << R"(, ")" << row.bar << R"(": "/Bars/)" << row.bar << R"(", ")"
               << row.percentage << R"(": "/Bars/)" << row.percentage << '"';
        // Skipping here also matters for the streams, since writing a null character pointer to
        // one is undefined.
        if (!row.caption) continue;
        objects << R"(,{"name": ")" << row.caption << R"(", "components": [{"type": "Label"}]})";
        fields << R"(, ")" << row.caption << R"(": "/Bars/)" << row.caption << '"';
    }
    return R"({"objects": [{"name": "Character", "components": [{"type": "NewAnatolianStats"}]},)"
           R"({"name": "Bars", "components": [{)" +
           fields.str() + R"(}], "children": [)" + objects.str() + "]}]}";
}

class BarListTest : public test::GameScreenFixture {
protected:
    // Both pointers lead into the scene opened here. Changing a stat alone does not alter the
    // panel; the tests call UpdateBar to carry it over.
    BarListTest() {
        Open(PanelScene());
        stats = &Get<NewAnatolianStats>("/Character");
        panel = &Get<BarList>("/Bars");
    }
    std::string Label(const std::string& name) const { return TextAt("/Bars/" + name); }
    float Fill(const std::string& bar) const { return Get<Image>("/Bars/" + bar).fillAmount; }

    NewAnatolianStats* stats = nullptr;
    BarList* panel = nullptr;
};

TEST(BarListPercentage, TruncatesTheSinglePrecisionShare) {
    struct Case {
        int value;
        int maximum;
        const char* english;
        const char* turkish;
    };
    // The share is divided first, in single precision, then multiplied by 100 and cut, not
    // rounded. For 53 of 100 the nearest float to 0.53 lies just below it, the product stays under
    // 53, and the text is 52%; 530 of 1000 and 106 of 200 give the same share and the same text.
    // Integer arithmetic would give 53. Shares below zero or above one are not clamped, and
    // Turkish puts the sign in front, even before a minus.
    const Case cases[] = {
        {33, 100, "33%", "%33"},      {2, 3, "66%", "%66"},         {53, 100, "52%", "%52"},
        {59, 100, "58%", "%58"},      {530, 1000, "52%", "%52"},    {106, 200, "52%", "%52"},
        {1000, 1000, "100%", "%100"}, {1250, 1000, "125%", "%125"}, {-30, 120, "-25%", "%-25"},
        {0, 144, "0%", "%0"},         {97, 96, "101%", "%101"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BarList::PercentageText(c.value, c.maximum, false), c.english)
            << c.value << "/" << c.maximum;
        EXPECT_EQ(BarList::PercentageText(c.value, c.maximum, true), c.turkish)
            << c.value << "/" << c.maximum;
    }
}

// Each bar must read its own stat: distinct values show which label got which.
TEST_F(BarListTest, EveryBarShowsItsOwnStatAgainstItsOwnMaximum) {
    int NewAnatolianStats::*const values[] = {
        &NewAnatolianStats::energy,         &NewAnatolianStats::hunger,
        &NewAnatolianStats::melatonin,      &NewAnatolianStats::waterStok,
        &NewAnatolianStats::foodStok,       &NewAnatolianStats::cookedFoodStok,
        &NewAnatolianStats::biologicHealth, &NewAnatolianStats::mentalHealth,
        &NewAnatolianStats::liverHealth,    &NewAnatolianStats::heartHealth,
        &NewAnatolianStats::stomachHealth,  &NewAnatolianStats::kidneyHealth,
        &NewAnatolianStats::lungHealth,     &NewAnatolianStats::dopamin,
        &NewAnatolianStats::serotonin,      &NewAnatolianStats::endorfin};
    // Same order as the values above. The two null entries are physical and mental health, which
    // have no maximum field to set here.
    int NewAnatolianStats::*const maxima[] = {&NewAnatolianStats::energyMax,
                                              &NewAnatolianStats::hungerMax,
                                              &NewAnatolianStats::melatoninMax,
                                              &NewAnatolianStats::waterStokMax,
                                              &NewAnatolianStats::foodStokMax,
                                              &NewAnatolianStats::cookedFoodStokMax,
                                              nullptr,
                                              nullptr,
                                              &NewAnatolianStats::liverHealthMax,
                                              &NewAnatolianStats::heartHealthMax,
                                              &NewAnatolianStats::stomachHealthMax,
                                              &NewAnatolianStats::kidneyHealthMax,
                                              &NewAnatolianStats::lungHealthMax,
                                              &NewAnatolianStats::dopaminMax,
                                              &NewAnatolianStats::serotoninMax,
                                              &NewAnatolianStats::endorfinMax};
    for (std::size_t i = 0; i < kBarWidgets.size(); ++i) {
        // With a maximum of 400, the value (i + 1) * 4 comes to i + 1 percent: 4 of 400 is 1% for
        // the first bar and 64 of 400 is 16% for the last. A bar that reads a neighbour's stat
        // therefore shows a wrong number.
        if (maxima[i]) stats->*maxima[i] = 400;
        stats->*values[i] = static_cast<int>(i + 1) * 4;
    }
    // Physical and mental health are measured against 1000 and 200.
    stats->biologicHealth = 70;
    // The loop had set 32 here, which would be 16% of 200; 16 gives the 8% that index 7 calls for,
    // just as 70 of 1000 gives 7% at index 6.
    stats->mentalHealth = 16;
    panel->UpdateBar();
    for (std::size_t i = 0; i < kBarWidgets.size(); ++i) {
        EXPECT_EQ(Label(kBarWidgets[i].percentage), std::to_string(i + 1) + "%") << kBarWidgets[i].bar;
        EXPECT_FLOAT_EQ(Fill(kBarWidgets[i].bar), static_cast<float>(i + 1) / 100.0f)
            << kBarWidgets[i].bar;
    }
}

TEST_F(BarListTest, BarsStayWithinEmptyAndFull) {
    stats->biologicHealth = 1250;
    // The maximum is left at its default, and the label depends on it: -5 reads as -4% only if
    // energyMax is above 100 and no more than 125. The fill is clamped to zero while the text
    // keeps the negative share.
    stats->energy = -5;
    panel->UpdateBar();
    EXPECT_EQ(Label("biologicalHealthPercentageText"), "125%");
    EXPECT_FLOAT_EQ(Fill("biologicalHealthBar"), 1.0f);
    EXPECT_FLOAT_EQ(Fill("energyBar"), 0.0f);
    EXPECT_EQ(Label("energyPercentage"), "-4%");
}

TEST_F(BarListTest, TheFirstMoodThatHoldsWins) {
    struct Case {
        std::vector<bool NewAnatolianStats::*> flags;
        const char* english;
        const char* turkish;
    };
    using S = NewAnatolianStats;
    // In each case the first flag listed is the one expected to win; the flags after it are set
    // only to be outranked.
    const Case cases[] = {
        {{&S::isTerrified, &S::isHappy}, "Terrified", "Dehşete Düşmüş"},
        {{&S::isDepressed, &S::isNervous, &S::isBored}, "Depressed", "Depresif"},
        {{&S::isNervous, &S::isHappy}, "Nervous", "Gergin"},
        {{&S::isBored, &S::isHappy}, "Bored", "Canı Sıkkın"},
        {{&S::isHappy}, "Happy", "Mutlu"},
    };
    for (const Case& c : cases) {
        // The character is shared by all cases, so a mood left over from the previous one could
        // outrank the mood under test.
        for (auto flag :
             {&S::isTerrified, &S::isDepressed, &S::isNervous, &S::isBored, &S::isHappy})
            stats->*flag = false;
        for (auto flag : c.flags)
            stats->*flag = true;
        StableButtons::language = 0;
        panel->UpdateBar();
        EXPECT_EQ(Label("currentState"), c.english);
        StableButtons::language = 1;
        panel->UpdateBar();
        EXPECT_EQ(Label("currentState"), c.turkish);
    }
}

TEST_F(BarListTest, WithNoMoodTheLabelKeepsItsText) {
    panel->UpdateBar();
    EXPECT_EQ(Label("currentState"), "Calm");
    stats->isBored = true;
    panel->UpdateBar();
    // With the last mood gone UpdateBar writes nothing to this label, so it goes on showing Bored
    // instead of returning to Calm.
    stats->isBored = false;
    panel->UpdateBar();
    EXPECT_EQ(Label("currentState"), "Bored");
}

TEST_F(BarListTest, TheDayCounterCountsWholeDaysOfFortyEightSteps) {
    // The values sit on both sides of a day's edge: 47 steps are still day 0 and 48 are day 1, 95
    // are day 1 and 96 are day 2. 2160 / 48 is exactly 45.
    const std::pair<int, const char*> cases[] = {{0, "0"},  {3, "0"},  {47, "0"},   {48, "1"},
                                                 {95, "1"}, {96, "2"}, {2160, "45"}};
    for (const auto& [steps, day] : cases) {
        stats->daysCount = steps;
        StableButtons::language = 0;
        panel->UpdateBar();
        EXPECT_EQ(Label("dayCounter"), std::string("Day:") + day) << steps;
        StableButtons::language = 1;
        panel->UpdateBar();
        EXPECT_EQ(Label("dayCounter"), std::string("Gün:") + day) << steps;
    }
}

TEST_F(BarListTest, MoneyAndCaptionsFollowTheLanguage) {
    stats->money = 0;
    panel->UpdateBar();
    EXPECT_EQ(Label("money"), "$0");
    // The %24 is part of the caption and keeps its sign in front in English too, unlike the
    // percentages on the bars.
    EXPECT_EQ(Label("cookedFoodDescriptionText"), "Meal Stock (1 Portion = %24)");
    EXPECT_EQ(Label("biologicalHealthDescriptionText"), "Physical Health");
    StableButtons::language = 1;
    // The minus follows the currency sign, and the amount is written the same way in both
    // languages.
    stats->money = -120;
    panel->UpdateBar();
    EXPECT_EQ(Label("money"), "$-120");
    EXPECT_EQ(Label("waterStockDescriptionText"), "Su Stoğu");
    EXPECT_EQ(Label("foodStockDescriptionText"), "Yiyecek Stoğu");
    EXPECT_EQ(Label("cookedFoodDescriptionText"), "Hazır Yemek Stoğu (1 Porsiyon = %24)");
    EXPECT_EQ(Label("mentalHealthDescriptionText"), "Akıl Sağlığı");
}

TEST_F(BarListTest, TheBarsDumpShowsEveryBar) {
    panel->UpdateBar();
    // No stat is set in this test, so 54%, $3045 and day 0 come from the character's starting
    // values; changing those defaults means changing these expectations. A bar without a caption
    // must appear in the dump with null.
    const auto dump = dumps.Dump(*runtime, "bars", "");
    ASSERT_EQ(dump["bars"].size(), kBarWidgets.size());
    EXPECT_EQ(dump["bars"][0]["bar"], "energyBar");
    EXPECT_EQ(dump["bars"][0]["percentage"], "54%");
    EXPECT_TRUE(dump["bars"][0]["caption"].is_null());
    EXPECT_EQ(dump["bars"][3]["caption"], "Water Stock");
    EXPECT_EQ(dump["money"], "$3045");
    EXPECT_EQ(dump["day"], "Day:0");
}

} // namespace
} // namespace tevik
