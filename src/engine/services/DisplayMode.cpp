#include "engine/services/DisplayMode.h"

namespace tevik {

namespace {

// Always the whole screen, as on a phone; holds no state, so one instance serves everyone.
class FixedDisplayMode final : public DisplayMode {
public:
    bool CanGoFullScreen() const override { return false; }
    bool FullScreen() const override { return true; }
    void SetFullScreen(bool) override {}
};

} // namespace

DisplayMode& DisplayMode::Fixed() {
    static FixedDisplayMode fixed;
    return fixed;
}

} // namespace tevik
