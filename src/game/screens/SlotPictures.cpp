#include "game/screens/SlotPictures.h"

#include "engine/scene/FieldReader.h"

namespace tevik {

void SlotPictures::ReadFields(FieldReader& fields) {
    fields.Read("killingtimeBackground", killingtimeBackground);
    fields.Read("selfcareBackground", selfcareBackground);
    fields.Read("orderBackground", orderBackground);
    fields.Read("outBackground", outBackground);
    fields.Read("newsBackground", newsBackground);
    fields.Read("emptyBackground", emptyBackground);
}

} // namespace tevik
