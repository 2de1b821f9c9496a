#include "game/screens/ResetPref.h"

#include "engine/runtime/Runtime.h"

namespace tevik {

void ResetPref::DeleteKey() {
    Engine().Platform().preferences.DeleteKey("Started");
}

} // namespace tevik
