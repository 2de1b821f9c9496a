#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>

#include "engine/scene/Button.h"
#include "engine/scene/Component.h"
#include "engine/scene/FieldReader.h"
#include "engine/scene/GameObject.h"

namespace tevik {

// Every component type a scene file may name, each registered once by name, and the
// operations of each type that buttons may be wired to.
class ComponentRegistry {
public:
    // Turns the wiring entry of a button (its optional "arg" field) into the handler to run.
    using Binder = std::function<Button::Handler(Component& target, FieldReader& wiring)>;

    // The registry with the engine's own components and operations.
    ComponentRegistry();

    template <class T> void Register(const std::string& type) {
        types_[type] = Entry{[]() -> std::unique_ptr<Component> {
                                 auto made = std::make_unique<T>();
                                 made->hasOwnUpdate_ = HasOwnUpdate<T>;
                                 return made;
                             },
                             [](GameObject& object) -> Component* { return object.GetComponent<T>(); },
                             {}};
        Note("type", type, typeid(T));
    }
    // A button may call this no-argument operation of a registered type.
    template <class T> void Operation(const std::string& type, const std::string& name, void (T::*op)()) {
        Operation<T>(type, name, [op](T& target, FieldReader&) -> Button::Handler {
            return [&target, op] { (target.*op)(); };
        });
    }
    // A button may call this operation; `bind` reads the wiring's argument and makes the call.
    template <class T>
    void Operation(const std::string& type, const std::string& name,
                   std::function<Button::Handler(T&, FieldReader&)> bind) {
        EntryFor(type).operations[name] = [bind](Component& target, FieldReader& wiring) {
            return bind(static_cast<T&>(target), wiring);
        };
        Note("operation", type + "." + name, bind.target_type());
    }

    // A fresh component of the named type, or nullptr for a name nobody registered.
    std::unique_ptr<Component> Create(std::string_view type) const;
    // The component of the named type on an object, or nullptr.
    Component* Find(std::string_view type, GameObject& object) const;
    const Binder* FindOperation(std::string_view type, std::string_view name) const;

    // Every registration in the order it was made: each name with the C++ type registered
    // under it. Two registries with the same signature build and refuse the same scene data
    // alike, which lets a screen's template check stand for every game of a balance run.
    const std::string& Signature() const { return signature_; }

private:
    struct Entry {
        std::function<std::unique_ptr<Component>()> create;
        std::function<Component*(GameObject&)> find;
        std::map<std::string, Binder, std::less<>> operations;
    };
    Entry& EntryFor(const std::string& type);
    void Note(const char* kind, const std::string& name, const std::type_info& registered);

    // Hashes a type's name and the views a scene file's text gives alike, so that every
    // component of a build finds its type without a search of the names in order.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    // By name, looked up by the views a scene file's text gives.
    std::unordered_map<std::string, Entry, NameHash, std::equal_to<>> types_;
    std::string signature_;
};

} // namespace tevik
