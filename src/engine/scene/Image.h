#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace tevik {

// A picture drawn over the object's rect. `picture` names a file under assets/pictures (an
// empty name draws a plain rectangle in `color`); `fillAmount` reveals the picture from the
// left, from 0 (nothing) to 1 (all), as status bars need.
class Image : public Component {
public:
    std::string picture;
    Color color = Color::White();
    float fillAmount = 1.0f;
    bool flipX = false;
    bool flipY = false;
    // A panel that stops taps from reaching buttons drawn beneath it (a pop-up's backdrop).
    bool blocksTaps = false;

    void ReadFields(FieldReader& fields) override;
};

} // namespace tevik
