#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace tevik {

class Animator;
class NewAnatolianStats;
class ToDoList;

// Shows on the character what he is doing: every frame it sets his animator's flags from the
// head of the to-do list and his state, and the animator plays the clip of the state they
// select. "Sick" while he shows symptoms, "Sleeping" during a sleep, and one group flag
// ("KillingTime", "SelfCare", "Out", "Online", "News") for the action under way; killing time,
// which fills an empty list, is his idle and sets none. It only reads
// the rules' data, so the rules play the same with or without it.
class CharacterPose : public Component {
public:
    Animator* animator = nullptr;
    std::shared_ptr<ToDoList> doList;
    NewAnatolianStats* anatolianStats = nullptr;

    void ReadFields(FieldReader& fields) override;
    void Update() override;
    bool NeedsUpdate() const override;
};

} // namespace tevik
