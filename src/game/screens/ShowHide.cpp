#include "game/screens/ShowHide.h"

#include "engine/scene/FieldReader.h"
#include "engine/scene/GameObject.h"

namespace tevik {

void ShowHide::ReadFields(FieldReader& fields) {
    fields.Refs("targets", targets);
}

void ShowHide::Show() {
    SetShown(true);
}

void ShowHide::Hide() {
    SetShown(false);
}

void ShowHide::Toggle() {
    if (!targets.empty()) SetShown(!targets.front()->ActiveSelf());
}

void ShowHide::SetShown(bool shown) {
    for (GameObject* target : targets)
        target->SetActive(shown);
}

} // namespace tevik
