/*
 * Ties the component names in scene files to the functions that make and find each type, and to
 * the operations buttons may call. The constructor enters the engine's own types; look-ups answer
 * null for an unknown name.
 */
#include "engine/scene/ComponentRegistry.h"

#include "engine/scene/AcknowledgeKey.h"
#include "engine/scene/Animator.h"
#include "engine/scene/AudioSource.h"
#include "engine/scene/DrawnOnTop.h"
#include "engine/scene/FadeOut.h"
#include "engine/scene/Image.h"
#include "engine/scene/InputField.h"
#include "engine/scene/Label.h"

#include <stdexcept>

namespace tevik {

ComponentRegistry::ComponentRegistry() {
    Register<Label>("Label");
    Register<Image>("Image");
    Register<Button>("Button");
    Register<Animator>("Animator");
    Register<AcknowledgeKey>("AcknowledgeKey");
    Register<FadeOut>("FadeOut");
    Register<DrawnOnTop>("DrawnOnTop");
    Register<AudioSource>("AudioSource");
    Register<InputField>("InputField");
    // Operations follow their types: EntryFor throws for a type not yet registered, and
    // registering a type again would empty its operations.
    Operation<Animator>("Animator", "Replay", &Animator::Replay);
    // The text is read once, at binding, and copied into the handler. The label is held by
    // reference, so it must outlive the handler.
    Operation<Label>("Label", "SetText", [](Label& label, FieldReader& wiring) -> Button::Handler {
        std::string text;
        wiring.Read("arg", text);
        return [&label, text] { label.text = text; };
    });
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view type) const {
    const auto found = types_.find(type);
    return found == types_.end() ? nullptr : found->second.create();
}

Component* ComponentRegistry::Find(std::string_view type, GameObject& object) const {
    const auto found = types_.find(type);
    return found == types_.end() ? nullptr : found->second.find(object);
}

// The pointer leads into the registry's own map. Adding other types or operations leaves it valid;
// registering the same type again does not.
const ComponentRegistry::Binder* ComponentRegistry::FindOperation(std::string_view type,
                                                                  std::string_view name) const {
    const auto found = types_.find(type);
    if (found == types_.end()) return nullptr;
    const auto op = found->second.operations.find(name);
    return op == found->second.operations.end() ? nullptr : &op->second;
}

ComponentRegistry::Entry& ComponentRegistry::EntryFor(const std::string& type) {
    const auto found = types_.find(type);
    if (found == types_.end())
        throw std::logic_error("operation registered for unknown component type " + type);
    return found->second;
}

void ComponentRegistry::Note(const char* kind, const std::string& name, const std::type_info& registered) {
    signature_.append(kind).append(" ").append(name).append(" ").append(registered.name()).append("\n");
}

} // namespace tevik
