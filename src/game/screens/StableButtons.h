#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace tevik {

class GameObject;
class Image;
class NewAnatolianStats;

// The main screen's always-present controls (the mask toggle and the reveal of the info
// button), and the owner of the process-wide language flag that every text and picture choice
// reads at the moment of use.
class StableButtons : public Component {
public:
    // 1 selects Turkish, any other value English. Starts at 1 and is set each time a screen
    // opens (by StableButtons and StartingScene) from the language chosen in the settings, or
    // the system language when the player follows it; the settings panel sets it on a change.
    static inline int language = 1;

    NewAnatolianStats* anatolianStats = nullptr;
    std::string maskPositive;
    std::string maskNegative;
    Image* maskrnot = nullptr;
    GameObject* mask = nullptr;
    GameObject* InfoButton = nullptr;

    void ReadFields(FieldReader& fields) override;
    // Takes the language of the texts from the settings or the phone's system language.
    void Awake() override;

    // Toggles wearing gloves and mask; putting them on needs at least one set in stock.
    void EquipMask();
    // Shows the info button once research has reached its second level.
    void CheckResearchLevel();
};

} // namespace tevik
