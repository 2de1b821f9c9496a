#include "game/legacy/EventDisplays.h"

#include "engine/scene/FieldReader.h"
#include "game/screens/SlotView.h"

#include <array>

namespace tevik {

namespace {

// How each event group paints its slot: a background picture and the colour of both labels.
struct GroupLook {
    eventType group;
    std::string SlotPictures::*picture;
    Color labelColour;
};

constexpr std::array<GroupLook, 5> kGroupLooks{{
    {eventType::News, &SlotPictures::newsBackground, Color::White()},
    {eventType::SelfCare, &SlotPictures::selfcareBackground, Color::White()},
    {eventType::KillingTime, &SlotPictures::killingtimeBackground, Color::Black()},
    {eventType::OnlineShopping, &SlotPictures::orderBackground, Color::White()},
    {eventType::OutShopping, &SlotPictures::outBackground, Color::Black()},
}};

} // namespace

void EventDisplays::ReadFields(FieldReader& fields) {
    fields.Asset("eventSaver", eventSaver);
    fields.Read("order", order);
    pictures.ReadFields(fields);
}

void EventDisplays::GetOrderForToDo() {
    Refresh();
}

void EventDisplays::GetOrderForKnowledge() {
    Refresh();
}

// Draws the entry this slot stands for, or free time when the list is shorter.
void EventDisplays::Refresh() {
    SlotView slot(Owner());
    if (!eventSaver || order < 0 ||
        static_cast<std::size_t>(order) >= eventSaver->timesList.size()) {
        slot.ShowEmpty(pictures.emptyBackground, "Free Time");
        return;
    }
    const EventTimes& entry = eventSaver->timesList[static_cast<std::size_t>(order)];
    for (const GroupLook& look : kGroupLooks) {
        if (look.group != entry.eventType) continue;
        slot.SetPicture(pictures.*look.picture);
        slot.SetLabelColour(look.labelColour);
        break;
    }
    // The earlier list showed times on the 12-hour clock without the day half.
    slot.SetTexts(entry.eventName, entry.finishTime.Format("hh':'mm':'ss", Culture::English));
}

} // namespace tevik
