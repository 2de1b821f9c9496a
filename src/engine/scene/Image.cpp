/*
 * Reads an image's fields by name; a field the node lacks leaves the member's construction value
 * in place.
 */
#include "engine/scene/Image.h"

#include "engine/scene/FieldReader.h"

namespace tevik {

void Image::ReadFields(FieldReader& fields) {
    fields.Read("picture", picture);
    fields.Read("color", color);
    fields.Read("fillAmount", fillAmount);
    fields.Read("flipX", flipX);
    fields.Read("flipY", flipY);
    fields.Read("blocksTaps", blocksTaps);
}

} // namespace tevik
