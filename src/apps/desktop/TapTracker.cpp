#include "apps/desktop/TapTracker.h"

#include "apps/desktop/DrawList.h"

namespace tevik {

void TapTracker::Press(GameObject& root, Vec2 point) { pressed_ = ButtonAt(root, point); }

GameObject* TapTracker::Release(GameObject& root, Vec2 point) {
    GameObject* released = ButtonAt(root, point);
    const bool sameButton = released && released == pressed_;
    pressed_ = nullptr;
    return sameButton ? released : nullptr;
}

GameObject* TapTracker::ButtonAt(GameObject& root, Vec2 point) const {
    return DrawList::Collect(root, screen_).TopmostButtonAt(point);
}

} // namespace tevik
