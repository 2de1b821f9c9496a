#include "game/screens/ActionDisplayers.h"

#include "engine/scene/FieldReader.h"
#include "game/screens/StableButtons.h"

#include <array>

namespace tevik {

namespace {

// How each action group paints its slot. Groups are value ranges of ten, so a value in a gap
// of a group looks like the group; a value outside every group keeps the slot's last look.
struct GroupLook {
    bool (*inGroup)(Actions);
    std::string SlotPictures::*picture;
    Color labelColour;
};

constexpr std::array<GroupLook, 5> kGroupLooks{{
    {IsNewsResearch, &SlotPictures::newsBackground, Color::White()},
    {IsSelfCare, &SlotPictures::selfcareBackground, Color::White()},
    {IsKillingTime, &SlotPictures::killingtimeBackground, Color::Black()},
    {IsOnlineOrdering, &SlotPictures::orderBackground, Color::White()},
    {IsGoingOut, &SlotPictures::outBackground, Color::Black()},
}};

} // namespace

void ActionDisplayers::ReadFields(FieldReader& fields) {
    fields.Asset("eventSaver", eventSaver);
    fields.Read("order", order);
    pictures.ReadFields(fields);
}

const ActionHolder* ActionDisplayers::Record() const {
    if (!eventSaver || !eventSaver->actions || order < 0) return nullptr;
    const ActionList& list = *eventSaver->actions;
    if (static_cast<std::size_t>(order) >= list.size()) return nullptr;
    return list[static_cast<std::size_t>(order)].get();
}

void ActionDisplayers::GetOrderForToDo() {
    if (!view_) view_.emplace(Owner());
    SlotView& slot = *view_;
    const ActionHolder* record = Record();
    if (!record) {
        slot.ShowEmpty(pictures.emptyBackground,
                       StableButtons::language == 1 ? "Boş Vakit" : "Free Time");
        return;
    }
    for (const GroupLook& look : kGroupLooks) {
        if (!look.inGroup(record->actualAction)) continue;
        slot.SetPicture(pictures.*look.picture);
        slot.SetLabelColour(look.labelColour);
        break;
    }
    // The time reads the same in every culture: the colons are literal, not the culture's.
    slot.SetTexts(record->actionDisplayName.value_or(""),
                  record->finishTime.Format("HH':'mm':'ss", Culture::English));
}

} // namespace tevik
