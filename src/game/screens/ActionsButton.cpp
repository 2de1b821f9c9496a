/*
 * Switches the action menu between its category level and its panels. A call that opens a level
 * first runs CloseAll, then activates its own objects and ends in BT_Animations; a call that
 * closes one only deactivates that level's objects. The object lists and animators come from the
 * scene through ReadFields, and one entrance table drives both the reading of the button fields
 * and their animations.
 */
#include "game/screens/ActionsButton.h"

#include "engine/scene/Animator.h"
#include "engine/scene/FieldReader.h"
#include "engine/scene/GameObject.h"
#include "game/screens/AnimatorStates.h"

#include <array>

namespace tevik {

namespace {

// The menu's button fields and the entrance animation each field's buttons play, in the
// order the animations are started.
struct EntranceField {
    const char* field;
    // Pointer to a member, so one constant table serves whichever menu object applies it with
    // this->*.
    std::vector<Animator*> ActionsButton::*buttons;
    const char* state;
};

constexpr std::array<EntranceField, 7> kEntranceFields{{
    {"topFieldObjects", &ActionsButton::topFieldObjects, "A_AnimationTop"},
    {"midLeftFieldObjects", &ActionsButton::midLeftFieldObjects, "A_AnimationMidLeft"},
    {"midRightFieldObjects", &ActionsButton::midRightFieldObjects, "A_AnimationMidRight"},
    {"lowLeftFieldObjects", &ActionsButton::lowLeftFieldObjects, "A_AnimationLowLeft"},
    {"lowRightFieldObjects", &ActionsButton::lowRightFieldObjects, "A_AnimationLowRight"},
    {"lowestLeftFieldObjects", &ActionsButton::lowestLeftFieldObjects, "A_AnimationLowestLeft"},
    {"lowestRightFieldObjects", &ActionsButton::lowestRightFieldObjects, "A_AnimationLowestRight"},
}};

} // namespace

void ActionsButton::ReadFields(FieldReader& fields) {
    fields.Ref("readingBook", readingBook);
    fields.Ref("music", music);
    fields.Refs("sleepHourButtons", sleepHourButtons);
    fields.Refs("categoryObjects", categoryObjects);
    fields.Refs("killingTimes", killingTimes);
    fields.Refs("selfCare", selfCare);
    fields.Refs("outs", outs);
    fields.Refs("onlines", onlines);
    fields.Refs("news", news);
    for (const EntranceField& entrance : kEntranceFields)
        fields.Refs(entrance.field, this->*entrance.buttons);
}

void ActionsButton::Show(const std::vector<GameObject*>& objects, bool active) {
    for (GameObject* object : objects)
        object->SetActive(active);
}

void ActionsButton::OpenCategories(bool active) {
    if (!active) {
        Show(categoryObjects, false);
        return;
    }
    // CloseAll comes back here with active false and leaves at the early return above, so the two
    // do not recurse without end. Showing the objects before this call would hide them again.
    CloseAll();
    Show(categoryObjects, true);
    BT_Animations();
}

void ActionsButton::OpenPanel(const std::vector<GameObject*>& panel, bool active,
                              bool animateIcons) {
    if (!active) {
        Show(panel, false);
        return;
    }
    CloseAll();
    Show(panel, true);
    // Runs after the panel is shown, so an object listed in both the panel and the categories ends
    // up hidden.
    OpenCategories(false);
    if (animateIcons) {
        // Either icon may be missing from the scene; the other still moves.
        if (readingBook) AnimatorStates::Play(*readingBook, "Reading");
        if (music) AnimatorStates::Play(*music, "Music");
    }
    BT_Animations();
}

// The killing-time panel's two icons move when it opens.
void ActionsButton::OpenKillingTimes(bool active) {
    OpenPanel(killingTimes, active, true);
}

void ActionsButton::OpenSelfCare(bool active) {
    OpenPanel(selfCare, active, false);
}

void ActionsButton::OpenOuts(bool active) {
    OpenPanel(outs, active, false);
}

void ActionsButton::OpenOnline(bool active) {
    OpenPanel(onlines, active, false);
}

void ActionsButton::OpenNews(bool active) {
    OpenPanel(news, active, false);
}

void ActionsButton::CloseAll() {
    OpenCategories(false);
    OpenKillingTimes(false);
    OpenSelfCare(false);
    OpenOuts(false);
    OpenOnline(false);
    OpenNews(false);
    // Only the first two are the sleep-duration choices; the list holds no others today.
    for (std::size_t i = 0; i < sleepHourButtons.size() && i < 2; ++i)
        sleepHourButtons[i]->SetActive(false);
}

// Each button goes through AnimatorStates::Play, which clears its other true flags, so a button
// listed in two fields ends in the state of the later row.
void ActionsButton::BT_Animations() {
    for (const EntranceField& entrance : kEntranceFields)
        for (Animator* button : this->*entrance.buttons)
            AnimatorStates::Play(*button, entrance.state);
}

} // namespace tevik
