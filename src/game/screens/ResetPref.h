#pragma once

#include "engine/scene/Component.h"

namespace tevik {

// A button that forgets a game is under way, so the next main screen starts a new game while
// the save files and the other state keys stay.
class ResetPref : public Component {
public:
    // Removes the preference key "Started" only.
    void DeleteKey();
};

} // namespace tevik
