#include "engine/runtime/DumpRegistry.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Image.h"
#include "engine/scene/Label.h"
#include "game/GameComponents.h"
#include "game/legacy/EventDisplays.h"
#include "game/screens/ActionDisplayers.h"
#include "game/screens/ActionNames.h"
#include "game/screens/ActionsButton.h"
#include "game/screens/Bar.h"
#include "game/screens/BarList.h"
#include "game/screens/BooleanReset.h"
#include "game/screens/CharacterPose.h"
#include "game/screens/DayScenery.h"
#include "game/screens/DestroyGameobject.h"
#include "game/screens/GuitarPlayer.h"
#include "game/screens/LanguageText.h"
#include "game/screens/PluckedNote.h"
#include "game/screens/ReadMeForFucksSake.h"
#include "game/screens/ResetPref.h"
#include "game/screens/ShowHide.h"
#include "game/screens/SoundCue.h"
#include "game/screens/StableButtons.h"
#include "game/screens/StartingScene.h"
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

void RegisterPanels(ComponentRegistry& components) {
    components.Register<Bar>("Bar");
    components.Register<BarList>("BarList");
    components.Register<ActionNames>("ActionNames");
    components.Register<ActionDisplayers>("ActionDisplayers");
    components.Register<StartingScene>("StartingScene");
    components.Operation<StartingScene>("StartingScene", "StartGame", &StartingScene::StartGame);
    components.Operation<StartingScene>("StartingScene", "DeleteKey", &StartingScene::DeleteKey);
}

void RegisterMenu(ComponentRegistry& components) {
    components.Register<ActionsButton>("ActionsButton");
    BoolOperation(components, "ActionsButton", "OpenCategories", &ActionsButton::OpenCategories);
    BoolOperation(components, "ActionsButton", "OpenKillingTimes",
                  &ActionsButton::OpenKillingTimes);
    BoolOperation(components, "ActionsButton", "OpenSelfCare", &ActionsButton::OpenSelfCare);
    BoolOperation(components, "ActionsButton", "OpenOuts", &ActionsButton::OpenOuts);
    BoolOperation(components, "ActionsButton", "OpenOnline", &ActionsButton::OpenOnline);
    BoolOperation(components, "ActionsButton", "OpenNews", &ActionsButton::OpenNews);
    components.Operation<ActionsButton>("ActionsButton", "CloseAll", &ActionsButton::CloseAll);
    components.Operation<ActionsButton>("ActionsButton", "BT_Animations",
                                        &ActionsButton::BT_Animations);
}

void RegisterSmallBehaviours(ComponentRegistry& components) {
    components.Register<GuitarPlayer>("GuitarPlayer");
    components.Operation<GuitarPlayer>("GuitarPlayer", "PickANote", &GuitarPlayer::PickANote);
    components.Operation<GuitarPlayer>("GuitarPlayer", "ChangeSong", &GuitarPlayer::ChangeSong);
    components.Register<PluckedNote>("PluckedNote");
    components.Register<BooleanReset>("BooleanReset");
    components.Register<CharacterPose>("CharacterPose");
    components.Register<DayScenery>("DayScenery");
    components.Register<SoundCue>("SoundCue");
    components.Operation<BooleanReset>("BooleanReset", "ResetAnimatorBooleans",
                                       &BooleanReset::ResetAnimatorBooleans);
    components.Register<DestroyGameobject>("DestroyGameobject");
    components.Operation<DestroyGameobject>("DestroyGameobject", "DestroyIt",
                                            &DestroyGameobject::DestroyIt);
    components.Register<TutorialScript>("TutorialScript");
    components.Register<ReadMeForFucksSake>("ReadMeForFucksSake");
    components.Register<ShowHide>("ShowHide");
    components.Operation<ShowHide>("ShowHide", "Show", &ShowHide::Show);
    components.Operation<ShowHide>("ShowHide", "Hide", &ShowHide::Hide);
    components.Operation<ShowHide>("ShowHide", "Toggle", &ShowHide::Toggle);
    components.Register<LanguageText>("LanguageText");
    components.Register<ResetPref>("ResetPref");
    components.Operation<ResetPref>("ResetPref", "DeleteKey", &ResetPref::DeleteKey);
}

void RegisterEarlierEventList(ComponentRegistry& components) {
    components.Register<EventDisplays>("EventDisplays");
    components.Operation<EventDisplays>("EventDisplays", "GetOrderForToDo",
                                        &EventDisplays::GetOrderForToDo);
    components.Operation<EventDisplays>("EventDisplays", "GetOrderForKnowledge",
                                        &EventDisplays::GetOrderForKnowledge);
}

nlohmann::json LabelText(const Label* label) {
    return label ? nlohmann::json(label->text) : nlohmann::json();
}

nlohmann::json ColourJson(const Color& colour) {
    return {colour.r, colour.g, colour.b, colour.a};
}

// Every status bar: its caption, its percentage text and how full it is; then money, mood, day.
nlohmann::json DumpBars(Runtime& engine, const std::string&) {
    const BarList* panel = engine.FindComponent<BarList>();
    if (!panel) return nullptr;
    nlohmann::json bars = nlohmann::json::array();
    for (const BarList::BarView& view : panel->Bars()) {
        const Image* fill = view.bar ? view.bar->fillingImage : nullptr;
        bars.push_back({{"bar", view.name},
                        {"caption", LabelText(view.caption)},
                        {"percentage", LabelText(view.percentage)},
                        {"fill", fill ? nlohmann::json(fill->fillAmount) : nlohmann::json()}});
    }
    return {{"bars", bars},
            {"money", LabelText(panel->money)},
            {"mood", LabelText(panel->currentState)},
            {"day", LabelText(panel->dayCounter)}};
}

// Every list slot of the screen, top to bottom as the layout orders them.
nlohmann::json DumpSlots(Runtime& engine, const std::string&) {
    nlohmann::json slots = nlohmann::json::array();
    engine.Root().VisitDepthFirst([&slots](GameObject& object) {
        const auto* slot = object.GetComponent<ActionDisplayers>();
        if (!slot) return;
        const GameObject* name = object.FindChild("EventName");
        const GameObject* time = object.FindChild("EventFinishTime");
        const Label* nameLabel = name ? name->GetComponent<Label>() : nullptr;
        const Label* timeLabel = time ? time->GetComponent<Label>() : nullptr;
        const Image* background = object.GetComponent<Image>();
        slots.push_back(
            {{"order", slot->order},
             {"name", LabelText(nameLabel)},
             {"time", LabelText(timeLabel)},
             {"colour", nameLabel ? ColourJson(nameLabel->color) : nlohmann::json()},
             {"picture", background ? nlohmann::json(background->picture) : nlohmann::json()}});
    });
    return slots;
}

} // namespace

// Components of bars, list slots, menu, start screen and small scene behaviours.
void RegisterScreenComponents(ComponentRegistry& components, DumpRegistry& dumps) {
    components.Register<StableButtons>("StableButtons");
    components.Operation<StableButtons>("StableButtons", "EquipMask", &StableButtons::EquipMask);
    RegisterPanels(components);
    RegisterMenu(components);
    RegisterSmallBehaviours(components);
    RegisterEarlierEventList(components);
    dumps.Add("bars", DumpBars);
    dumps.Add("slots", DumpSlots);
}

} // namespace tevik
