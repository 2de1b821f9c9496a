/*
 * Copies the character's numbers into the panel's labels and bars. The kBars table ties each bar
 * to its scene fields, its value and its maximum; ReadFields, the percentage, caption and filling
 * passes and Bars() walk that same table, so a row added there needs no further code in them.
 * UpdateBar checks the stats once, and the private helpers rely on that check. No value is cached:
 * each call works from the current state, in the language set at that moment.
 */
#include "game/screens/BarList.h"

#include "engine/scene/FieldReader.h"
#include "engine/scene/Label.h"
#include "game/screens/Bar.h"
#include "game/screens/StableButtons.h"
#include "game/simulation/NewAnatolianStats.h"

#include <array>

namespace tevik {

namespace {

// One status bar: its scene fields, the state it shows and, for five of them, a caption.
// Physical and mental health have no maximum field in the state, so their rows carry a fixed
// maximum instead.
struct BarRow {
    const char* barField;
    Bar* BarList::*bar;
    const char* percentageField;
    Label* BarList::*percentage;
    int NewAnatolianStats::*value;
    int NewAnatolianStats::*maximum;
    // Read only when maximum is null; rows with a maximum field put 0 here, and that 0 is never
    // used.
    int fixedMaximum;
    // A row that names no caption leaves these four null, and caption is the one tested before the
    // others are used.
    const char* captionField = nullptr;
    Label* BarList::*caption = nullptr;
    const char* captionTr = nullptr;
    const char* captionEn = nullptr;

    // For mental health, maximum is null and the result is 200; for energy it is whatever
    // energyMax holds at the time of the call.
    int Maximum(const NewAnatolianStats& stats) const {
        return maximum ? stats.*maximum : fixedMaximum;
    }
};

using S = NewAnatolianStats;
using B = BarList;

// The row order is also the order of Bars(). The array size must match the number of rows: a
// larger size would leave a row of null member pointers, which ReadFields would dereference.
const std::array<BarRow, 16> kBars{{
    {"energyBar", &B::energyBar, "energyPercentage", &B::energyPercentage, &S::energy,
     &S::energyMax, 0},
    {"hungerBar", &B::hungerBar, "hungerPercentage", &B::hungerPercentage, &S::hunger,
     &S::hungerMax, 0},
    {"sleepDeprivationBar", &B::sleepDeprivationBar, "sleepPercentage", &B::sleepPercentage,
     &S::melatonin, &S::melatoninMax, 0},
    {"waterStockBar", &B::waterStockBar, "waterStockPercentageText", &B::waterStockPercentageText,
     &S::waterStok, &S::waterStokMax, 0, "waterStockDescriptionText", &B::waterStockDescriptionText,
     "Su Stoğu", "Water Stock"},
    {"foodStockBar", &B::foodStockBar, "foodStockPercentageText", &B::foodStockPercentageText,
     &S::foodStok, &S::foodStokMax, 0, "foodStockDescriptionText", &B::foodStockDescriptionText,
     "Yiyecek Stoğu", "Food Stock"},
    {"cookedFoodStockBar", &B::cookedFoodStockBar, "cookedFoodPercentageText",
     &B::cookedFoodPercentageText, &S::cookedFoodStok, &S::cookedFoodStokMax, 0,
     "cookedFoodDescriptionText", &B::cookedFoodDescriptionText,
     "Hazır Yemek Stoğu (1 Porsiyon = %24)", "Meal Stock (1 Portion = %24)"},
    {"biologicalHealthBar", &B::biologicalHealthBar, "biologicalHealthPercentageText",
     &B::biologicalHealthPercentageText, &S::biologicHealth, nullptr, 1000,
     "biologicalHealthDescriptionText", &B::biologicalHealthDescriptionText, "Fiziksel Sağlık",
     "Physical Health"},
    {"mentalHealthBar", &B::mentalHealthBar, "mentalHealthPercentageText",
     &B::mentalHealthPercentageText, &S::mentalHealth, nullptr, 200, "mentalHealthDescriptionText",
     &B::mentalHealthDescriptionText, "Akıl Sağlığı", "Mental Health"},
    {"liverHealthBar", &B::liverHealthBar, "liverHealthText", &B::liverHealthText, &S::liverHealth,
     &S::liverHealthMax, 0},
    {"heartHealthBar", &B::heartHealthBar, "heartHealthText", &B::heartHealthText, &S::heartHealth,
     &S::heartHealthMax, 0},
    {"stomachHealthBar", &B::stomachHealthBar, "stomachHealthText", &B::stomachHealthText,
     &S::stomachHealth, &S::stomachHealthMax, 0},
    {"kidneyHealthBar", &B::kidneyHealthBar, "kidneyHealthText", &B::kidneyHealthText,
     &S::kidneyHealth, &S::kidneyHealthMax, 0},
    {"lungHealthBar", &B::lungHealthBar, "lungHealthText", &B::lungHealthText, &S::lungHealth,
     &S::lungHealthMax, 0},
    {"dopaminHealthBar", &B::dopaminHealthBar, "dopaminHealthText", &B::dopaminHealthText,
     &S::dopamin, &S::dopaminMax, 0},
    {"serotoninHealthBar", &B::serotoninHealthBar, "serotoninHealthText", &B::serotoninHealthText,
     &S::serotonin, &S::serotoninMax, 0},
    {"endorfinHealthBar", &B::endorfinHealthBar, "endorfinHealthText", &B::endorfinHealthText,
     &S::endorfin, &S::endorfinMax, 0},
}};

// The moods in the order they win: a terrified character shows terrified even when happy too.
struct MoodRow {
    bool NewAnatolianStats::*flag;
    const char* turkish;
    const char* english;
};

const std::array<MoodRow, 5> kMoods{{
    {&S::isTerrified, "Dehşete Düşmüş", "Terrified"},
    {&S::isDepressed, "Depresif", "Depressed"},
    {&S::isNervous, "Gergin", "Nervous"},
    {&S::isBored, "Canı Sıkkın", "Bored"},
    {&S::isHappy, "Mutlu", "Happy"},
}};

// Lets a layout leave out a label: the text for it is dropped and the rest of the update goes on.
void SetText(Label* label, const std::string& text) {
    if (label) label->text = text;
}

} // namespace

void BarList::ReadFields(FieldReader& fields) {
    fields.Ref("anatolianStats", anatolianStats);
    fields.Ref("currentState", currentState);
    fields.Ref("money", money);
    fields.Ref("dayCounter", dayCounter);
    for (const BarRow& row : kBars) {
        fields.Ref(row.barField, this->*row.bar);
        fields.Ref(row.percentageField, this->*row.percentage);
        if (row.caption) fields.Ref(row.captionField, this->*row.caption);
    }
}

std::string BarList::PercentageText(int value, int maximum, bool turkish) {
    // Single precision on purpose: 53 of 100 comes out just under 53 and shows 52.
    const float share = static_cast<float>(value) / static_cast<float>(maximum) * 100.0f;
    // The cast drops the fraction toward zero, and nothing is clamped: 150 of 200 gives 75, while
    // 250 of 200 gives 125 even though its bar stops at full.
    const std::string number = std::to_string(static_cast<int>(share));
    return turkish ? "%" + number : number + "%";
}

void BarList::UpdateBar() {
    // Without stats the panel keeps whatever it last showed.
    if (!anatolianStats) return;
    // Language 1 selects Turkish; every other value gives English.
    ShowPercentages(StableButtons::language == 1);
    ShowMoney();
    ShowMood(StableButtons::language == 1);
    ShowDay(StableButtons::language == 1);
    ShowCaptions(StableButtons::language == 1);
    FillBars();
}

void BarList::ShowPercentages(bool turkish) {
    for (const BarRow& row : kBars)
        SetText(this->*row.percentage,
                PercentageText(anatolianStats->*row.value, row.Maximum(*anatolianStats), turkish));
}

void BarList::ShowMoney() {
    SetText(money, "$" + std::to_string(anatolianStats->money));
}

// The first mood that holds names the label; with none, the label keeps its last mood.
void BarList::ShowMood(bool turkish) {
    // With both isBored and isHappy set and the earlier flags clear, the fourth row matches first
    // and ends the loop, so the label reads Bored.
    for (const MoodRow& row : kMoods) {
        if (!(anatolianStats->*row.flag)) continue;
        SetText(currentState, turkish ? row.turkish : row.english);
        return;
    }
}

void BarList::ShowDay(bool turkish) {
    // Integer division, so the number moves on only once a full StepsPerDay has passed; a count
    // from 0 to just below one day reads 0.
    const std::string day = std::to_string(anatolianStats->daysCount / NewAnatolianStats::StepsPerDay);
    SetText(dayCounter, (turkish ? "Gün:" : "Day:") + day);
}

void BarList::ShowCaptions(bool turkish) {
    for (const BarRow& row : kBars)
        if (row.caption) SetText(this->*row.caption, turkish ? row.captionTr : row.captionEn);
}

std::vector<BarList::BarView> BarList::Bars() const {
    std::vector<BarView> views;
    // The views point at the scene's own widgets, null where the layout has none, and name points
    // at the table's literal, so the caller owns none of it.
    for (const BarRow& row : kBars)
        views.push_back({row.barField, row.caption ? this->*row.caption : nullptr,
                         this->*row.percentage, this->*row.bar});
    return views;
}

void BarList::FillBars() {
    // A missing bar skips only its own row; its percentage and caption are still written by the
    // other passes.
    for (const BarRow& row : kBars)
        if (Bar* bar = this->*row.bar)
            bar->FillAmount(anatolianStats->*row.value, row.Maximum(*anatolianStats));
}

} // namespace tevik
