#pragma once

// The SDL2 desktop backend of the game: window, drawing, input, sound and the frame loop.
//
// Implemented:
//  [X] Window: portrait, resizable, 1080x1920 logical screen letterboxed into it, full screen
//      by F11 or the settings, remembered between runs.
//  [X] Drawing: images (SVG drawn at their on-screen size, PNG), tint, fill from the left,
//      turn, flips, plain and missing-picture boxes; labels with wrapping, alignment, colour
//      and best fit (DejaVu fonts).
//  [X] Input: mouse and single-finger taps on the topmost button; Escape and the phone's back
//      key; window close and system termination quit; focus loss and backgrounding suspend.
//  [X] Sound: clips through SDL_mixer, stoppable by handle; silence when there is no device.
//  [X] Pacing: display rate for input, half of it while clips play, ten a second while only
//      slow loops play, slow frames sleeping on input when still; nothing drawn while the window is hidden or minimised.
//  [X] Redrawing only the part of the screen that changed, from a kept canvas.
//  [X] Animator clips (breathing, poses, zooms) and bars easing to new values.
// Missing:
//  [ ] Notifications: recorded, not shown by the desktop.
//  [ ] Text entry (the list editor's fields) and keyboard focus.
//  [ ] Drags, scrolling and multi-touch gestures.
//  [ ] Pictures and text drawn at the window's pixel density (they use logical pixels).

#include "apps/desktop/DesktopInput.h"
#include "apps/desktop/FramePacer.h"

#include <cstdint>

union SDL_Event;

namespace tevik {

class DrawList;
class Runtime;
class SceneRenderer;

// Runs the game's frames in the window: events, then the runtime's frame, then drawing when
// the picture changed, then a wait paced by FramePacer.
class DesktopLoop {
public:
    // Drives `runtime`, taking input from the window's events and drawing with `renderer`.
    DesktopLoop(Runtime& runtime, SceneRenderer& renderer);

    // Runs until the window closes or the game quits; the runtime's quit step has run by then.
    void Run();
    // One pass of Run without its wait, for a host that owns the loop (a browser page): events,
    // the frame, drawing. False once the game should end; the caller then runs the quit step.
    bool Step();
    // How long the loop would wait for input after the last pass, in seconds.
    double SecondsToNextStep() const;

private:
    void HandleEvent(const SDL_Event& event, double now);
    void DrainEvents(double now);
    void WaitForInput(double seconds);
    void DrawIfChanged(double now);
    void NoteVisibility(std::uint8_t what);
    // What the clips on screen need of the frame rate.
    enum class Motion { None, SlowLoops, Brisk };
    static Motion MotionOf(const DrawList& list);
    std::uint64_t PointOut(const DrawList& list);
    static float DeltaSince(double previousFrame, double now);
    static double Now();

    Runtime& runtime_;
    SceneRenderer& renderer_;
    DesktopInput input_;
    FramePacer pacer_;
    double previousFrame_ = 0;
    std::uint64_t shownFingerprint_ = 0;
    bool mustRedraw_ = true;
    bool hidden_ = false;
};

} // namespace tevik
