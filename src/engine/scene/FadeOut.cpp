/*
 * Refuses a fade outside its limits while the scene is read; both limits themselves pass.
 */
#include "engine/scene/FadeOut.h"

#include "engine/scene/FieldReader.h"

namespace tevik {

void FadeOut::ReadFields(FieldReader& fields) {
    fields.Read("seconds", seconds);
    if (seconds < 0.0f || seconds > 0.2f) fields.Fail("seconds", "a fade lasts 0 to 0.2 seconds");
}

} // namespace tevik
