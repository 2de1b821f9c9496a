#include "game/screens/ActionNames.h"

namespace tevik {

// The display names arrive with the screens.
void ActionNames::GetActionNames() {}

} // namespace tevik
