/*
 * Reaches the runtime through the owner, which must be set first.
 */
#include "engine/scene/Component.h"

#include "engine/scene/GameObject.h"

namespace tevik {

Runtime& Component::Engine() const { return owner_->Engine(); }

} // namespace tevik
