#include "game/screens/LanguageText.h"

#include "engine/scene/FieldReader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Label.h"
#include "game/screens/StableButtons.h"

namespace tevik {

void LanguageText::ReadFields(FieldReader& fields) {
    fields.Read("textTr", textTr);
    fields.Read("textEn", textEn);
}

// The flag is set as a screen is created, before any Start.
void LanguageText::Start() {
    Apply();
}

void LanguageText::Apply() {
    if (auto* label = Owner().GetComponent<Label>())
        label->text = StableButtons::language == 1 ? textTr : textEn;
}

} // namespace tevik
