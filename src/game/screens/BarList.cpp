#include "game/screens/BarList.h"

namespace tevik {

// The status bars arrive with the screens.
void BarList::UpdateBar() {}

} // namespace tevik
