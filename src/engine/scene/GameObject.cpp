/*
 * Keeps one node's place in the screen tree and answers questions by walking its links, upward
 * through parent_ for activity and paths, downward through children_ for lookups. AddChild sets
 * the link at both ends and Detach clears it at both, and SetParent is the two joined. Changes to
 * the active flag, children, components or destroy marks call NoteShapeChange on the runtime.
 */
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <stdexcept>

#include "engine/runtime/Runtime.h"

namespace tevik {

GameObject::GameObject(Runtime& runtime, std::string name)
    : runtime_(runtime), name_(std::move(name)) {}

GameObject::~GameObject() = default;

void GameObject::ToggleActive() {
    active_ = !active_;
    runtime_.NoteShapeChange();
}

bool GameObject::ActiveInHierarchy() const {
    for (const GameObject* object = this; object; object = object->parent_)
        if (!object->active_) return false;
    return true;
}

GameObject* GameObject::Child(std::size_t index) const {
    return index < children_.size() ? children_[index].get() : nullptr;
}

GameObject* GameObject::FindChild(std::string_view name) const {
    for (const auto& child : children_)
        if (child->name_ == name) return child.get();
    return nullptr;
}

GameObject* GameObject::FindPath(std::string_view path) {
    GameObject* current = this;
    while (current && !path.empty()) {
        const auto slash = path.find('/');
        const auto name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Empty names and "." stay on the current object, so "A//B" and "./A/B" both reach B under
        // A, and an empty path gives this object itself.
        if (!name.empty() && name != ".") current = current->FindChild(name);
    }
    return current;
}

GameObject& GameObject::AddChild(std::unique_ptr<GameObject> child) {
    child->parent_ = this;
    children_.push_back(std::move(child));
    runtime_.NoteShapeChange();
    return *children_.back();
}

void GameObject::SetParent(GameObject& newParent) {
    if (!parent_) throw std::logic_error("the screen root cannot be moved: " + Path());
    // Checked before anything is detached, so a refused move leaves the tree as it was. Without it
    // the object would end up owned by its own descendant, cut off from the root.
    for (const GameObject* up = &newParent; up; up = up->parent_)
        if (up == this) throw std::logic_error("cannot move " + Path() + " below itself");
    newParent.AddChild(parent_->Detach(*this));
}

std::string GameObject::Path() const {
    if (!parent_) return "";
    return parent_->Path() + "/" + name_;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    component->owner_ = this;
    component->engine_ = &runtime_;
    components_.push_back(std::move(component));
    runtime_.NoteShapeChange();
}

std::unique_ptr<GameObject> GameObject::Detach(GameObject& child) {
    auto found = std::find_if(children_.begin(), children_.end(),
                              [&](const auto& owned) { return owned.get() == &child; });
    if (found == children_.end()) throw std::logic_error(child.Path() + " is not a child");
    // Ownership is moved out first, as erase destroys whatever the slot still holds.
    auto detached = std::move(*found);
    children_.erase(found);
    detached->parent_ = nullptr;
    runtime_.NoteShapeChange();
    return detached;
}

void GameObject::MarkDestroyed() {
    VisitDepthFirst([](GameObject& object) { object.pendingDestroy_ = true; });
    runtime_.NoteShapeChange();
}

} // namespace tevik
