#pragma once

#include <string>

namespace tevik {

class FieldReader;

// The background pictures of a list slot: one per action group and one for an empty slot.
struct SlotPictures {
    std::string killingtimeBackground;
    std::string selfcareBackground;
    std::string orderBackground;
    std::string outBackground;
    std::string newsBackground;
    std::string emptyBackground;

    // Reads the six pictures from the slot component's node, by these names.
    void ReadFields(FieldReader& fields);
};

} // namespace tevik
