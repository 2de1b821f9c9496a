#include "apps/desktop/TapTracker.h"

#include "apps/desktop/DrawList.h"

namespace tevik {

// Remembers the button under the press, if any.
void TapTracker::Press(GameObject& root, Vec2 point) {
    pressed_ = ButtonAt(root, point);
}

// Compares the button under the release with the one pressed.
GameObject* TapTracker::Release(GameObject& root, Vec2 point) {
    GameObject* released = ButtonAt(root, point);
    const bool sameButton = released && released == pressed_;
    pressed_ = nullptr;
    return sameButton ? released : nullptr;
}

// The topmost button at a point, from a fresh layout of the screen.
GameObject* TapTracker::ButtonAt(GameObject& root, Vec2 point) const {
    return DrawList::Collect(root, screen_).TopmostButtonAt(point);
}

} // namespace tevik
