#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace tevik {

class Image;
class TextManager;

// The closing behaviour of a pop-up copy: its close button gives the pop-up's place under the
// cap back to the TextManager, and its value slots are listed here for the opener to fill.
class DestroyThis : public Component {
public:
    std::vector<Image*> AffectedImages;
    std::vector<Image*> valueBackGrounds;

    void ReadFields(FieldReader& fields) override;

    // Releases the pop-up's place under the cap, then destroys the pop-up.
    void DestroyIt();
    // Destroys the object without touching the cap.
    void JustDestroy();

private:
    // The screen's TextManager, whose cap the pop-up counts under; nullptr when it has none.
    TextManager* Texts();
    TextManager* statsHolder = nullptr;
};

} // namespace tevik
