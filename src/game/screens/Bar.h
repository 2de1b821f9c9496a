#pragma once

#include "engine/scene/Component.h"

namespace tevik {

class Image;

// One status bar: an image whose fill amount shows a value against its maximum.
class Bar : public Component {
public:
    Image* fillingImage = nullptr;

    void ReadFields(FieldReader& fields) override;

    // Fills the bar to value / maxValue, both taken as single-precision floats.
    void FillAmount(int value, int maxValue);
    void FillAmount(float value, float maxValue);
};

} // namespace tevik
