#include "game/screens/StableButtons.h"

#include "engine/runtime/Runtime.h"
#include "engine/scene/FieldReader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Image.h"
#include "game/settings/PlayerSettings.h"
#include "game/simulation/NewAnatolianStats.h"

namespace tevik {

// Reads the character, the mask pictures and objects, and the info button.
void StableButtons::ReadFields(FieldReader& fields) {
    fields.Ref("anatolianStats", anatolianStats);
    fields.Read("maskPositive", maskPositive);
    fields.Read("maskNegative", maskNegative);
    fields.Ref("maskrnot", maskrnot);
    fields.Ref("mask", mask);
    fields.Ref("InfoButton", InfoButton);
}

// The player's chosen language, else Turkish texts for Turkish phones and English for every
// other language.
void StableButtons::Awake() {
    language = PlayerSettings::LanguageFlag(Engine().Platform());
}

// The mask can always come off, but goes on only while a set is in stock; wearing it uses
// nothing until the character goes out.
void StableButtons::EquipMask() {
    if (anatolianStats->isGlovesNMaskOn) {
        anatolianStats->isGlovesNMaskOn = false;
        maskrnot->picture = maskNegative;
        mask->SetActive(false);
    } else if (anatolianStats->MasknGloves >= 1) {
        anatolianStats->isGlovesNMaskOn = true;
        maskrnot->picture = maskPositive;
        mask->SetActive(true);
    }
}

// Once shown, the info button stays: research levels are never lost.
void StableButtons::CheckResearchLevel() {
    if (anatolianStats->research2) InfoButton->SetActive(true);
}

} // namespace tevik
