#include "engine/runtime/DumpRegistry.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/GameComponents.h"
#include "game/legacy/EventDisplays.h"
#include "game/screens/ActionsButton.h"
#include "game/screens/BooleanReset.h"
#include "game/screens/DestroyGameobject.h"
#include "game/screens/GuitarPlayer.h"
#include "game/screens/PluckedNote.h"
#include "game/screens/ReadMeForFucksSake.h"
#include "game/screens/ResetPref.h"
#include "game/screens/StableButtons.h"
#include "game/screens/TutorialScript.h"

namespace tevik {

namespace {

// Lets a button call an operation that takes one bool, given as the wiring's "arg".
template <class T>
void BoolOperation(ComponentRegistry& components, const std::string& type, const std::string& name,
                   void (T::*op)(bool)) {
    components.Operation<T>(type, name, [op](T& target, FieldReader& wiring) -> Button::Handler {
        bool active = false;
        wiring.Read("arg", active);
        return [&target, op, active] { (target.*op)(active); };
    });
}

void RegisterMenu(ComponentRegistry& components) {
    components.Register<ActionsButton>("ActionsButton");
    BoolOperation(components, "ActionsButton", "OpenCategories", &ActionsButton::OpenCategories);
    BoolOperation(components, "ActionsButton", "OpenKillingTimes", &ActionsButton::OpenKillingTimes);
    BoolOperation(components, "ActionsButton", "OpenSelfCare", &ActionsButton::OpenSelfCare);
    BoolOperation(components, "ActionsButton", "OpenOuts", &ActionsButton::OpenOuts);
    BoolOperation(components, "ActionsButton", "OpenOnline", &ActionsButton::OpenOnline);
    BoolOperation(components, "ActionsButton", "OpenNews", &ActionsButton::OpenNews);
    BoolOperation(components, "ActionsButton", "OpenSleepHours", &ActionsButton::OpenSleepHours);
    components.Operation<ActionsButton>("ActionsButton", "CloseAll", &ActionsButton::CloseAll);
    components.Operation<ActionsButton>("ActionsButton", "BT_Animations", &ActionsButton::BT_Animations);
}

void RegisterSmallBehaviours(ComponentRegistry& components) {
    components.Register<GuitarPlayer>("GuitarPlayer");
    components.Operation<GuitarPlayer>("GuitarPlayer", "PickANote", &GuitarPlayer::PickANote);
    components.Operation<GuitarPlayer>("GuitarPlayer", "ChangeSong", &GuitarPlayer::ChangeSong);
    components.Register<PluckedNote>("PluckedNote");
    components.Register<BooleanReset>("BooleanReset");
    components.Operation<BooleanReset>("BooleanReset", "ResetAnimatorBooleans",
                                       &BooleanReset::ResetAnimatorBooleans);
    components.Register<DestroyGameobject>("DestroyGameobject");
    components.Operation<DestroyGameobject>("DestroyGameobject", "DestroyIt", &DestroyGameobject::DestroyIt);
    components.Register<TutorialScript>("TutorialScript");
    components.Register<ReadMeForFucksSake>("ReadMeForFucksSake");
    components.Register<ResetPref>("ResetPref");
    components.Operation<ResetPref>("ResetPref", "DeleteKey", &ResetPref::DeleteKey);
}

void RegisterEarlierEventList(ComponentRegistry& components) {
    components.Register<EventDisplays>("EventDisplays");
    components.Operation<EventDisplays>("EventDisplays", "GetOrderForToDo", &EventDisplays::GetOrderForToDo);
    components.Operation<EventDisplays>("EventDisplays", "GetOrderForKnowledge",
                                        &EventDisplays::GetOrderForKnowledge);
}

} // namespace

// Components of bars, list slots, menu, start screen and small scene behaviours.
void RegisterScreenComponents(ComponentRegistry& components, DumpRegistry&) {
    components.Register<StableButtons>("StableButtons");
    components.Operation<StableButtons>("StableButtons", "EquipMask", &StableButtons::EquipMask);
    RegisterMenu(components);
    RegisterSmallBehaviours(components);
    RegisterEarlierEventList(components);
}

} // namespace tevik
