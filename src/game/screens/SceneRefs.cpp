#include "game/screens/SceneRefs.h"

#include "engine/scene/FieldReader.h"

namespace tevik {

void SceneRefs::Objects(FieldReader& fields, const std::string& field,
                        std::vector<GameObject*>& out) {
    if (!fields.Has(field)) return;
    std::vector<std::string> paths;
    fields.Read(field, paths);
    out.assign(paths.size(), nullptr);
    for (std::size_t i = 0; i < paths.size(); ++i)
        fields.DeferRef(field, paths[i],
                        [&out, i](GameObject& target, const RefSite&) { out[i] = &target; });
}

} // namespace tevik
