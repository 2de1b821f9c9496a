#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace tevik {

// Lets a button show or hide other objects of the screen: the info page, the sleep-duration
// choices. Nothing else about those objects changes.
class ShowHide : public Component {
public:
    std::vector<GameObject*> targets;

    void ReadFields(FieldReader& fields) override;

    void Show();
    void Hide();
    // Shows every target when the first is hidden, else hides them all.
    void Toggle();

private:
    void SetShown(bool shown);
};

} // namespace tevik
