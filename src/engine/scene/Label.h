#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace tevik {

enum class TextAlign { Left, Center, Right };

// A text label. With bestFit the renderer shrinks the text between minSize and size until it
// fits the object's rect; otherwise it draws at size and wraps at the rect's width.
class Label : public Component {
public:
    std::string text;
    Color color = Color::Black();
    std::string font = "DejaVuSans";
    int size = 32;
    bool bestFit = false;
    int minSize = 10;
    TextAlign align = TextAlign::Center;

    void ReadFields(FieldReader& fields) override;
};

} // namespace tevik
