#include "game/components/DestroyThis.h"

namespace tevik {

void DestroyThis::ReadFields(FieldReader&) {}
void DestroyThis::Awake() {}
void DestroyThis::DestroyIt() {}
void DestroyThis::JustDestroy() {}

} // namespace tevik
