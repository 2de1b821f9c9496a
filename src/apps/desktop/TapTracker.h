#pragma once

#include "apps/desktop/WorldRect.h"

namespace tevik {

class GameObject;

// Follows one pointer from press to release over a screen. A tap clicks a button only when
// it is let go over the same button it went down on, so sliding off a button cancels it, as
// on phones.
class TapTracker {
public:
    // Taps on objects laid out in `screen`.
    explicit TapTracker(WorldRect screen) : screen_(screen) {}

    // The pointer went down at `point` on the screen below `root`.
    void Press(GameObject& root, Vec2 point);
    // The pointer came up at `point`; returns the button object to click, or nullptr.
    GameObject* Release(GameObject& root, Vec2 point);

private:
    GameObject* ButtonAt(GameObject& root, Vec2 point) const;

    WorldRect screen_;
    // Only compared with the button under the release, never followed: a screen change in
    // between may have destroyed it.
    const GameObject* pressed_ = nullptr;
};

} // namespace tevik
