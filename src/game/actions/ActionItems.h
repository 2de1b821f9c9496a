#pragma once

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Math.h"
#include "engine/scene/SceneFile.h"
#include "game/actions/Actions.h"

namespace tevik {

class FieldReader;

// An object the character holds in his right hand during some actions, with its placement
// relative to the hand.
struct ActionItems {
    std::vector<Actions> ItemOf;
    Template ActionItem;
    // Kept for the layout's authors; the object always goes to the controller's right hand.
    GameObject* ParentMuscle = nullptr;
    Vec3 Position;
    // Euler angles in degrees.
    Vec3 Rotation;
    Vec3 Scale{1.0f, 1.0f, 1.0f};

    // Reads one record of a scene file's item list.
    void ReadFields(FieldReader& fields);
    // True when this object is held during the action.
    bool IsItemOf(Actions action) const;
};

} // namespace tevik
