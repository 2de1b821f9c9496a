#include "apps/desktop/DesktopLoop.h"

#include "apps/desktop/DesktopWindow.h"
#include "apps/desktop/DrawList.h"
#include "apps/desktop/SceneRenderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Animator.h"

#include <SDL.h>
#include <algorithm>
#include <functional>

namespace tevik {

namespace {

// The longest step one frame may take, as phone game engines cap it: after a stall (a
// debugger, a suspended laptop) time-driven code moves one bounded step, not a leap.
constexpr double kMaxDeltaSeconds = 1.0 / 3.0;

// Events that change what the window shows without changing the game.
bool NeedsRedraw(const SDL_Event& event) {
    if (event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET)
        return true;
    if (event.type != SDL_WINDOWEVENT) return false;
    const auto what = event.window.event;
    return what == SDL_WINDOWEVENT_EXPOSED || what == SDL_WINDOWEVENT_SIZE_CHANGED ||
           what == SDL_WINDOWEVENT_RESTORED;
}

} // namespace

DesktopLoop::DesktopLoop(Runtime& runtime, SceneRenderer& renderer)
    : runtime_(runtime), renderer_(renderer), input_(runtime), previousFrame_(Now()) {}

// Events, frame, drawing and pacing until the game ends.
void DesktopLoop::Run() {
    while (Step())
        WaitForInput(SecondsToNextStep());
    runtime_.Shutdown();
}

// Events, frame and drawing once.
bool DesktopLoop::Step() {
    const double frameStart = Now();
    DrainEvents(frameStart);
    if (input_.Closed()) return false;
    runtime_.RunFrame(DeltaSince(previousFrame_, frameStart));
    previousFrame_ = frameStart;
    if (runtime_.QuitRequested()) return false;
    if (!hidden_) DrawIfChanged(frameStart);
    if (runtime_.HasPendingWork()) pacer_.MarkBusy(frameStart);
    return true;
}

double DesktopLoop::SecondsToNextStep() const {
    return pacer_.WaitSeconds(Now(), previousFrame_);
}

// Handles one event; input and display changes speed up the frames.
void DesktopLoop::HandleEvent(const SDL_Event& event, double now) {
    if (event.type == SDL_RENDER_DEVICE_RESET) renderer_.Reset();
    if (event.type == SDL_WINDOWEVENT) NoteVisibility(event.window.event);
    if (NeedsRedraw(event)) mustRedraw_ = true;
    if (input_.Handle(event)) pacer_.MarkBusy(now);
}

// Handles every event waiting in the queue.
void DesktopLoop::DrainEvents(double now) {
    SDL_Event event;
    while (SDL_PollEvent(&event))
        HandleEvent(event, now);
}

// Sleeps until an event arrives or the time is up.
void DesktopLoop::WaitForInput(double seconds) {
    const int milliseconds = static_cast<int>(seconds * 1000.0);
    if (milliseconds <= 0) return;
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, milliseconds)) HandleEvent(event, Now());
}

// A hidden or minimised window draws nothing; showing it again draws it whole.
void DesktopLoop::NoteVisibility(std::uint8_t what) {
    if (what == SDL_WINDOWEVENT_HIDDEN || what == SDL_WINDOWEVENT_MINIMIZED) hidden_ = true;
    if (what == SDL_WINDOWEVENT_SHOWN || what == SDL_WINDOWEVENT_RESTORED ||
        what == SDL_WINDOWEVENT_EXPOSED) {
        hidden_ = false;
        mustRedraw_ = true;
    }
}

// Draws the frame unless the screen would look as it already does.
void DesktopLoop::DrawIfChanged(double now) {
    const DrawList list = DrawList::Collect(runtime_.Root(), DesktopWindow::LogicalScreen());
    // A clip or an easing bar needs frames, though only some of them change the picture; a
    // slow loop alone needs fewer.
    switch (renderer_.Moving() ? Motion::Brisk : MotionOf(list)) {
    case Motion::Brisk:
        pacer_.MarkAnimated(now);
        break;
    case Motion::SlowLoops:
        pacer_.MarkSlowlyAnimated(now);
        break;
    case Motion::None:
        break;
    }
    const std::uint64_t fingerprint = list.Fingerprint(renderer_.LogicalPixel()) ^ PointOut(list);
    if (fingerprint == shownFingerprint_ && !mustRedraw_ && !renderer_.Moving()) return;
    renderer_.Draw(list, mustRedraw_);
    shownFingerprint_ = fingerprint;
    mustRedraw_ = false;
}

// Tells the renderer which button the mouse is over and which one is held down under it, and
// returns a digest of the two, so a change of either redraws.
std::uint64_t DesktopLoop::PointOut(const DrawList& list) {
    const auto pointer = input_.Pointer();
    const auto press = input_.PressPoint();
    const GameObject* hovered = pointer ? list.TopmostButtonAt(*pointer) : nullptr;
    const GameObject* pressed =
        press && pointer && hovered && list.TopmostButtonAt(*press) == hovered ? hovered : nullptr;
    renderer_.PointAt(hovered, pressed);
    return std::hash<const void*>{}(hovered) * 31 + std::hash<const void*>{}(pressed);
}

// How the clips on screen move: any brisk clip (a transition, a strum) decides, else any slow
// loop still changing.
DesktopLoop::Motion DesktopLoop::MotionOf(const DrawList& list) {
    Motion motion = Motion::None;
    for (const DrawItem& item : list.Items())
        if (const Animator* animator = item.object->GetComponent<Animator>())
            if (animator->Moving()) {
                if (!animator->PlayingSlowLoop()) return Motion::Brisk;
                motion = Motion::SlowLoops;
            }
    return motion;
}

// The frame's step in seconds, capped.
float DesktopLoop::DeltaSince(double previousFrame, double now) {
    return static_cast<float>(std::clamp(now - previousFrame, 0.0, kMaxDeltaSeconds));
}

// Seconds on the steady high-resolution clock.
double DesktopLoop::Now() {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

} // namespace tevik
