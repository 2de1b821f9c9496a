#include "game/screens/Bar.h"

#include "engine/scene/FieldReader.h"
#include "engine/scene/Image.h"

#include <algorithm>

namespace tevik {

void Bar::ReadFields(FieldReader& fields) {
    fields.Ref("fillingImage", fillingImage);
}

void Bar::FillAmount(int value, int maxValue) {
    FillAmount(static_cast<float>(value), static_cast<float>(maxValue));
}

void Bar::FillAmount(float value, float maxValue) {
    if (!fillingImage) return;
    // A value past its maximum shows a full bar and a negative one an empty bar; 0 of 0 is no
    // number at all and shows empty.
    const float fraction = value / maxValue;
    fillingImage->fillAmount = fraction > 0.0f ? std::min(fraction, 1.0f) : 0.0f;
}

} // namespace tevik
