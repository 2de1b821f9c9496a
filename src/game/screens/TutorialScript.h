#pragma once

#include "engine/scene/Component.h"

namespace tevik {

// A marker the tutorial's objects carry; it has no fields and does nothing.
class TutorialScript : public Component {};

} // namespace tevik
