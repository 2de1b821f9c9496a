#pragma once

#include "engine/scene/Component.h"

namespace tevik {

// A marker kept on scene objects as a note to whoever edits the layout; it does nothing.
class ReadMeForFucksSake : public Component {};

} // namespace tevik
