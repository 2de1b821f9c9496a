#pragma once

#include <string>
#include <vector>

namespace tevik {

class FieldReader;
class GameObject;

// Reading references to plain scene objects, for fields that show and hide whole objects.
class SceneRefs {
public:
    // A list of object paths; each entry is set once the whole screen exists.
    static void Objects(FieldReader& fields, const std::string& field,
                        std::vector<GameObject*>& out);
};

} // namespace tevik
