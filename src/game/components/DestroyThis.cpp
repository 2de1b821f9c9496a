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

TextManager* DestroyThis::Texts() {
    // Looked for at the first close rather than at every copy: finding it walks the whole
    // screen, and most pop-ups of a long game are copied while others still stand.
    if (!statsHolder) statsHolder = Engine().FindComponent<TextManager>();
    return statsHolder;
}

void DestroyThis::DestroyIt() {
    // A pop-up closed twice in one frame gives its place back once.
    if (Owner().PendingDestroy()) return;
    if (TextManager* texts = Texts()) {
        --texts->popupCount;
        if (texts->popupCount < texts->popupLimit) texts->popupLimitReached = false;
    }
    Engine().Destroy(Owner());
}

void DestroyThis::JustDestroy() {
    Engine().Destroy(Owner());
}

} // namespace tevik
