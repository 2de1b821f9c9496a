#pragma once

#include "engine/scene/FieldReader.h"

#include <string>
#include <vector>

namespace tevik {

// Reads a list of object paths into the objects they name, once the whole tree exists.
inline void ReadObjectRefs(FieldReader& fields, const std::string& field,
                           std::vector<GameObject*>& out) {
    if (!fields.Has(field)) return;
    std::vector<std::string> paths;
    fields.Read(field, paths);
    out.assign(paths.size(), nullptr);
    for (std::size_t i = 0; i < paths.size(); ++i)
        fields.DeferRef(field, paths[i],
                        [&out, i](GameObject& object, const RefSite&) { out[i] = &object; });
}

} // namespace tevik
