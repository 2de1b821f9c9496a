#pragma once

namespace tevik {

// Whether the game fills the whole display. A desktop window can switch; a phone or a page in
// a browser has no window to switch, and the settings offer no such choice there.
class DisplayMode {
public:
    virtual ~DisplayMode() = default;
    virtual bool CanGoFullScreen() const = 0;
    virtual bool FullScreen() const = 0;
    // Switches when the platform can; a request it cannot follow is ignored.
    virtual void SetFullScreen(bool fullScreen) = 0;

    // The platform without windows, for programs that name no display of their own.
    static DisplayMode& Fixed();
};

// A display that only remembers what it was asked: the headless runner and the tests.
class RecordedDisplayMode final : public DisplayMode {
public:
    bool CanGoFullScreen() const override { return true; }
    bool FullScreen() const override { return fullScreen_; }
    void SetFullScreen(bool fullScreen) override { fullScreen_ = fullScreen; }

private:
    bool fullScreen_ = false;
};

} // namespace tevik
