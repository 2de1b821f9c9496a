#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"

namespace tevik {

// A clickable rect. Its handlers run in the order they were wired: first those of the scene
// file, then any added in code.
class Button : public Component {
public:
    using Handler = std::function<void()>;

    bool interactable = true;

    void ReadFields(FieldReader& fields) override;
    void AddHandler(Handler handler) { handlers_.push_back(std::move(handler)); }
    // What a tap on the button does; does nothing while not interactable.
    void Click();

private:
    std::vector<Handler> handlers_;
};

} // namespace tevik
