#include "game/screens/CharacterPose.h"

#include <array>

#include "engine/runtime/Runtime.h"
#include "engine/scene/Animator.h"
#include "engine/scene/FieldReader.h"
#include "game/actions/Actions.h"
#include "game/simulation/NewAnatolianStats.h"
#include "game/todolist/ToDoList.h"

namespace tevik {

namespace {

// The flag of each group of actions, by the first action of the group.
struct GroupFlag {
    Actions first;
    const char* flag;
};

constexpr std::array<GroupFlag, 5> kGroupFlags{{{Actions::kt1Chat, "KillingTime"},
                                                 {Actions::sc1CookingFood, "SelfCare"},
                                                 {Actions::out1FoodShopping, "Out"},
                                                 {Actions::online1WaterOrdering, "Online"},
                                                 {Actions::news1Web, "News"}}};

} // namespace

void CharacterPose::ReadFields(FieldReader& fields) {
    fields.Ref("animator", animator);
    fields.Asset("doList", doList);
    fields.Ref("anatolianStats", anatolianStats);
}

void CharacterPose::Update() {
    if (!NeedsUpdate()) return;
    const ActionHolder* head =
        doList && !doList->actions->empty() ? doList->actions->front().get() : nullptr;
    // Killing time fills an empty list: it is his idle, shown by the idle clips, not a pose.
    const bool busy = head && head->actualAction != Actions::kt2KillingTime;
    for (const GroupFlag& group : kGroupFlags)
        animator->SetBool(group.flag, busy && InGroupOf(head->actualAction, group.first));
    animator->SetBool("Sleeping", head && head->actualAction == Actions::sc4Sleeping);
    animator->SetBool("Sick", anatolianStats && anatolianStats->firstSymptom);
}

// A pose is only for the eye.
bool CharacterPose::NeedsUpdate() const { return animator && Engine().Presenting(); }

} // namespace tevik
