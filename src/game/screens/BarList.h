#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace tevik {

class Bar;
class Label;
class NewAnatolianStats;

// The panel of status bars: sixteen fill bars with percentage labels, five captions, the money,
// the day counter and the mood, all rewritten from the character's state in one call.
class BarList : public Component {
public:
    NewAnatolianStats* anatolianStats = nullptr;
    Label* currentState = nullptr;
    Label* money = nullptr;
    Label* dayCounter = nullptr;

    Bar* energyBar = nullptr;
    Bar* hungerBar = nullptr;
    Bar* sleepDeprivationBar = nullptr;
    Bar* waterStockBar = nullptr;
    Bar* foodStockBar = nullptr;
    Bar* cookedFoodStockBar = nullptr;
    Bar* biologicalHealthBar = nullptr;
    Bar* mentalHealthBar = nullptr;
    Bar* liverHealthBar = nullptr;
    Bar* heartHealthBar = nullptr;
    Bar* stomachHealthBar = nullptr;
    Bar* kidneyHealthBar = nullptr;
    Bar* lungHealthBar = nullptr;
    Bar* dopaminHealthBar = nullptr;
    Bar* serotoninHealthBar = nullptr;
    Bar* endorfinHealthBar = nullptr;

    Label* energyPercentage = nullptr;
    Label* hungerPercentage = nullptr;
    Label* sleepPercentage = nullptr;
    Label* waterStockPercentageText = nullptr;
    Label* foodStockPercentageText = nullptr;
    Label* cookedFoodPercentageText = nullptr;
    Label* biologicalHealthPercentageText = nullptr;
    Label* mentalHealthPercentageText = nullptr;
    Label* liverHealthText = nullptr;
    Label* heartHealthText = nullptr;
    Label* stomachHealthText = nullptr;
    Label* kidneyHealthText = nullptr;
    Label* lungHealthText = nullptr;
    Label* dopaminHealthText = nullptr;
    Label* serotoninHealthText = nullptr;
    Label* endorfinHealthText = nullptr;

    Label* waterStockDescriptionText = nullptr;
    Label* foodStockDescriptionText = nullptr;
    Label* cookedFoodDescriptionText = nullptr;
    Label* biologicalHealthDescriptionText = nullptr;
    Label* mentalHealthDescriptionText = nullptr;

    void ReadFields(FieldReader& fields) override;

    // Rewrites every percentage, the money, the mood, the day counter, the captions and the bars.
    void UpdateBar();

    // The text of a percentage label: truncated single-precision value / maximum * 100,
    // "%75" in Turkish and "75%" in English.
    static std::string PercentageText(int value, int maximum, bool turkish);

    // One bar's widgets, in the panel's order, for tools that show the panel.
    struct BarView {
        const char* name;
        const Label* caption;
        const Label* percentage;
        const Bar* bar;
    };
    std::vector<BarView> Bars() const;

private:
    void ShowPercentages(bool turkish);
    void ShowMoney();
    void ShowMood(bool turkish);
    void ShowDay(bool turkish);
    void ShowCaptions(bool turkish);
    void FillBars();
};

} // namespace tevik
