#pragma once

#include <type_traits>

namespace tevik {

class FieldReader;
class GameObject;
class Runtime;

// The base of every behaviour an object carries. The runtime calls the lifecycle steps:
//   Awake             once, when the object's screen or template copy has been built and every
//                     reference in it resolved (the creation step);
//   Start             once, before the first Update of this component;
//   Update            every frame while the object is active in the hierarchy;
//   OnApplicationQuit once when the application quits, on every started component;
//   OnApplicationPause when the application leaves the foreground, on every started component;
//   OnDestroy         once, when the object leaves the screen (destroy or screen change).
class Component {
public:
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    // Reads this component's own fields from its node in a scene file.
    virtual void ReadFields(FieldReader&) {}

    virtual void Awake() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnApplicationQuit() {}
    virtual void OnApplicationPause() {}
    virtual void OnDestroy() {}
    // Whether Update has work to do as things stand: a component whose Update would only
    // return at once answers no, and the frame leaves it out. The frame asks when it makes its
    // lists again, after the tree changed shape or Runtime::SetPresenting was called, so the
    // answer may rest only on the component's settings from its scene data and on whether
    // anyone is watching.
    virtual bool NeedsUpdate() const { return true; }

    GameObject& Owner() const { return *owner_; }
    Runtime& Engine() const { return *engine_; }

protected:
    Component() = default;

private:
    friend class ComponentRegistry;
    friend class GameObject;
    friend class Runtime;
    GameObject* owner_ = nullptr;
    // The owner's runtime, which never changes. Kept here so that Engine(), asked for all
    // through a frame, is inline: this header cannot see GameObject.
    Runtime* engine_ = nullptr;
    bool started_ = false;
    // False for a type that keeps the empty Update above: the frame's update pass leaves it out.
    bool hasOwnUpdate_ = true;
};

// Whether type T has an Update of its own (the base's empty one otherwise).
template <class T>
constexpr bool HasOwnUpdate = !std::is_same_v<decltype(&T::Update), void (Component::*)()>;

} // namespace tevik
