#pragma once

#include "support/GameScreenFixture.h"

namespace tevik::test {

// The main screen's own texts file, next to a bare character record, opened as a screen of its
// own. Tests meet the pop-up template, the info page and the end screen exactly as the game
// ships them.
class TextsScreen : public GameScreenFixture {
protected:
    TextsScreen() {
        OpenParts({{"controller.json", kInactiveController},
                   {"character.json", R"({"objects": [{"name": "Character",
                       "components": [{"type": "NewAnatolianStats"}]}]})"},
                   {"texts.json", ShippedMainFile("texts.json")}});
    }
};

} // namespace tevik::test
