#include "game/components/DestroyThis.h"

#include "engine/runtime/Runtime.h"
#include "engine/scene/FieldReader.h"
#include "engine/scene/Image.h"
#include "game/components/TextManager.h"

namespace tevik {

void DestroyThis::ReadFields(FieldReader& fields) {
    fields.Refs<Image>("AffectedImages", AffectedImages);
    fields.Refs<Image>("valueBackGrounds", valueBackGrounds);
}

void DestroyThis::Awake() {
    statsHolder = Engine().FindComponent<TextManager>();
}

void DestroyThis::DestroyIt() {
    // A pop-up closed twice in one frame gives its place back once.
    if (Owner().PendingDestroy()) return;
    if (statsHolder) {
        --statsHolder->popupCount;
        if (statsHolder->popupCount < statsHolder->popupLimit)
            statsHolder->popupLimitReached = false;
    }
    Engine().Destroy(Owner());
}

void DestroyThis::JustDestroy() {
    Engine().Destroy(Owner());
}

} // namespace tevik
