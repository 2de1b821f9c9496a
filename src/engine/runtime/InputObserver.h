#pragma once

namespace tevik {

class GameObject;

// One thing that reached the game from outside: a frame of some length, a tap on an object,
// the back key, a text box losing the keyboard, the app leaving the foreground, the quit step.
struct GameInput {
    enum class Kind { Frame, Click, Back, EndTextEntry, Suspend, Shutdown };
    Kind kind;
    float seconds = 0.0f;              // Frame
    const GameObject* object = nullptr; // Click: only read before the click runs
};

// Sees every input the runtime is given, just before it acts on it and just after; a recorder
// of plays sets the clock the game reads in Before and writes the input down in After, once
// the random draws it caused are known.
class InputObserver {
public:
    virtual ~InputObserver() = default;
    virtual void Before(const GameInput& input) = 0;
    virtual void After(const GameInput& input) = 0;
};

} // namespace tevik
