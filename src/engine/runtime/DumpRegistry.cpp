/*
 * Turns parts of a running object tree into JSON, chosen by name. Dump looks the name up among the
 * registered functions and passes the argument on unread; for the two built in here it is an
 * object path. Both walk the tree depth first from that object, and an unknown name or path ends
 * in std::invalid_argument.
 */
#include "engine/runtime/DumpRegistry.h"

#include <stdexcept>

#include "engine/runtime/Runtime.h"
#include "engine/scene/Label.h"

namespace tevik {

namespace {

// Every label under the object at `path`, depth first, with its path and text.
nlohmann::json DumpLabels(Runtime& runtime, const std::string& path) {
    // An empty path and "/" both mean the root, which is taken directly rather than looked up.
    GameObject* top = path.empty() || path == "/" ? &runtime.Root() : runtime.Find(path);
    if (!top) throw std::invalid_argument("no object at \"" + path + "\"");
    // Starting from an explicit array makes a subtree without labels give [] instead of null.
    nlohmann::json labels = nlohmann::json::array();
    top->VisitDepthFirst([&](GameObject& object) {
        if (const Label* label = object.GetComponent<Label>())
            labels.push_back({{"path", object.Path()},
                              {"text", label->text},
                              {"active", object.ActiveInHierarchy()}});
    });
    return labels;
}

// The objects under a path with their active flags: what a player could see.
nlohmann::json DumpObjects(Runtime& runtime, const std::string& path) {
    GameObject* top = path.empty() || path == "/" ? &runtime.Root() : runtime.Find(path);
    if (!top) throw std::invalid_argument("no object at \"" + path + "\"");
    nlohmann::json objects = nlohmann::json::array();
    top->VisitDepthFirst([&](GameObject& object) {
        // The root is left out of the list, though its children are still visited; a top object
        // named by path is listed itself.
        if (&object != &runtime.Root())
            objects.push_back({{"path", object.Path()}, {"active", object.ActiveInHierarchy()}});
    });
    return objects;
}

} // namespace

DumpRegistry::DumpRegistry() {
    Add("labels", DumpLabels);
    Add("objects", DumpObjects);
}

nlohmann::json DumpRegistry::Dump(Runtime& runtime, const std::string& name,
                                  const std::string& argument) const {
    const auto found = dumpers_.find(name);
    if (found == dumpers_.end()) {
        std::string known;
        // The separator goes before each name but the first, so the list has no trailing comma.
        for (const auto& entry : Names()) known += (known.empty() ? "" : ", ") + entry;
        throw std::invalid_argument("unknown dump \"" + name + "\" (known: " + known + ")");
    }
    return found->second(runtime, argument);
}

std::vector<std::string> DumpRegistry::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, dumper] : dumpers_) names.push_back(name);
    return names;
}

} // namespace tevik
