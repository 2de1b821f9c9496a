#pragma once

#include "engine/scene/Component.h"

namespace tevik {

// Marks a screen that must stand alone above everything else while it is shown (the end
// screen): it is drawn after every other object of the screen, whatever file or parent it
// comes from, so a panel included later (the settings gear) can neither cover it nor take its
// taps.
class DrawnOnTop : public Component {};

} // namespace tevik
