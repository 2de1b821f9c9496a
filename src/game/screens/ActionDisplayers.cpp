#include "game/screens/ActionDisplayers.h"

namespace tevik {

// The slot display arrives with the screens.
void ActionDisplayers::GetOrderForToDo() {}

} // namespace tevik
