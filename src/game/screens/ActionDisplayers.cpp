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

// "HH:mm:ss" on the 24-hour clock, colons whatever the culture. Every refresh of the list
// writes all sixteen slots, so the digits are set directly rather than through a pattern.
std::string ClockText(DateTime time) {
    std::string text = "00:00:00";
    const int parts[] = {time.Hour(), time.Minute(), time.Second()};
    for (std::size_t i = 0; i < 3; ++i) {
        text[3 * i] = static_cast<char>('0' + parts[i] / 10);
        text[3 * i + 1] = static_cast<char>('0' + parts[i] % 10);
    }
    return text;
}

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
    slot.SetTexts(record->actionDisplayName.value_or(""), ClockText(record->finishTime));
}

} // namespace tevik
