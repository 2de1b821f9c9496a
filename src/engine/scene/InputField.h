#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace tevik {

class Label;

// A text box the player types into. A tap gives it the keyboard (Runtime::Click); the label
// it names, or the one on its own object, shows what was typed.
class InputField : public Component {
public:
    std::string text;
    // The longest text in characters; 0 for no limit.
    int characterLimit = 0;
    Label* textComponent = nullptr;

    void ReadFields(FieldReader& fields) override;
    void Awake() override;
    void OnDestroy() override;

    // Replaces the whole text, cut to the limit.
    void SetText(std::string_view value);
    // Adds typed UTF-8 text at the end, as far as the limit allows.
    void Append(std::string_view typed);
    // Removes the last character (a whole UTF-8 sequence).
    void EraseLast();

private:
    void Show();
};

} // namespace tevik
