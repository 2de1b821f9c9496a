/*
 * Fills one held-item record from a scene file, refusing it without a template, and answers by a
 * linear search of its action list whether the item goes with an action.
 */
#include "game/actions/ActionItems.h"

#include <algorithm>

#include "engine/scene/FieldReader.h"
#include "game/actions/ActionFields.h"

namespace tevik {

void ActionItems::ReadFields(FieldReader& fields) {
    ReadActionList(fields, "ItemOf", ItemOf);
    fields.Read("ActionItem", ActionItem);
    if (!ActionItem.IsSet())
        fields.Fail("ActionItem", "a held item needs the template of its object");
    fields.Ref("ParentMuscle", ParentMuscle);
    fields.Read("Position", Position);
    fields.Read("Rotation", Rotation);
    fields.Read("Scale", Scale);
}

bool ActionItems::IsItemOf(Actions action) const {
    // An empty list matches no action.
    return std::find(ItemOf.begin(), ItemOf.end(), action) != ItemOf.end();
}

} // namespace tevik
