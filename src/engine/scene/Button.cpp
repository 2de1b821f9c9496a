#include "engine/scene/Button.h"

#include "engine/scene/FieldReader.h"

namespace tevik {

void Button::ReadFields(FieldReader& fields) {
    fields.Read("interactable", interactable);
    fields.Handlers("onClick", [this](Handler handler) { AddHandler(std::move(handler)); });
}

void Button::Click() {
    if (!interactable) return;
    // A handler may add handlers or destroy things; walk a copy.
    const auto handlers = handlers_;
    for (const auto& handler : handlers) handler();
}

} // namespace tevik
