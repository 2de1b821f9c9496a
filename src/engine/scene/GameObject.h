#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace tevik {

class Runtime;

// A node of a screen: a name, an active flag, a transform, components and ordered children.
// A parent owns its children and an object owns its components.
class GameObject {
public:
    GameObject(Runtime& runtime, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& Name() const { return name_; }
    Runtime& Engine() const { return runtime_; }
    Transform& Local() { return transform_; }
    const Transform& Local() const { return transform_; }

    bool ActiveSelf() const { return active_; }
    // Inline, as most calls find the object already so: a panel shown again at every step.
    void SetActive(bool active) {
        if (active != active_) ToggleActive();
    }
    // True when this object and every ancestor are active.
    bool ActiveInHierarchy() const;
    bool PendingDestroy() const { return pendingDestroy_; }

    GameObject* Parent() const { return parent_; }
    std::size_t ChildCount() const { return children_.size(); }
    GameObject* Child(std::size_t index) const;
    // The first direct child with this name, or nullptr.
    GameObject* FindChild(std::string_view name) const;
    // Follows a slash-separated chain of child names ("Panel/Title"), or nullptr.
    GameObject* FindPath(std::string_view path);
    GameObject& AddChild(std::unique_ptr<GameObject> child);
    // Room for this many children and components, for a builder that knows how many come.
    void Reserve(std::size_t children, std::size_t components) {
        children_.reserve(children);
        components_.reserve(components);
    }
    // Moves this object under another parent, keeping its local transform.
    void SetParent(GameObject& newParent);
    // The names from the screen root down to this object, "/Canvas/Panel/Title".
    std::string Path() const;

    template <class T> T& AddComponent(std::unique_ptr<T> component) {
        T& added = *component;
        if constexpr (!std::is_same_v<T, Component>) added.hasOwnUpdate_ = HasOwnUpdate<T>;
        Attach(std::move(component));
        return added;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // The first component of type T on this object, or nullptr.
    template <class T> T* GetComponent() const {
        for (const auto& component : components_)
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        return nullptr;
    }
    // The first component of type T on this object or below it, depth first.
    template <class T> T* GetComponentInChildren() const {
        if (T* own = GetComponent<T>()) return own;
        for (const auto& child : children_)
            if (T* found = child->GetComponentInChildren<T>()) return found;
        return nullptr;
    }

    // Visits this object and everything below it, parents before children.
    template <class Visitor> void VisitDepthFirst(Visitor&& visit) {
        visit(*this);
        for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->VisitDepthFirst(visit);
    }

private:
    friend class Runtime;
    void ToggleActive();
    void Attach(std::unique_ptr<Component> component);
    std::unique_ptr<GameObject> Detach(GameObject& child);
    void MarkDestroyed();

    Runtime& runtime_;
    std::string name_;
    bool active_ = true;
    bool pendingDestroy_ = false;
    Transform transform_;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

} // namespace tevik
