#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace tevik {

class GameObject;

// Shows the tutorial's pages one at a time: each page's button moves on to the next, and the
// last page's button closes the tutorial.
class TutorialPages : public Component {
public:
    // The pages in the order they are shown.
    std::vector<GameObject*> pages;

    void ReadFields(FieldReader& fields) override;
    // Shows the first page only.
    void Awake() override;
    // Hides the page on show and shows the one after it, or closes the tutorial after the last.
    void Next();
};

} // namespace tevik
