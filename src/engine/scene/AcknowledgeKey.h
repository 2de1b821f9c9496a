#pragma once

#include "engine/scene/Component.h"

namespace tevik {

// Marks the button that acknowledges its pop-up ("Okay", "Got it!"): on a desktop, Enter or
// Space presses the topmost such button on screen, as a tap on it would.
class AcknowledgeKey : public Component {};

} // namespace tevik
