#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace tevik {

// A fixed caption in both languages (a menu button's name, the start button's word): the label
// on the same object shows the one of the language flag when the screen starts, and again
// whenever the settings change the language.
class LanguageText : public Component {
public:
    std::string textTr;
    std::string textEn;

    void ReadFields(FieldReader& fields) override;
    void Start() override;
    // Shows the caption of the flag's language now.
    void Apply();
};

} // namespace tevik
