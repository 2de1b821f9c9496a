#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/FieldReader.h"
#include "engine/scene/SceneFile.h"

namespace tevik {

class ComponentRegistry;
class Runtime;

// Builds object trees from a scene file in two passes: first every object and component with
// its plain fields, then every reference, once all objects exist. Used for a whole screen and
// for each copy of a template.
class SceneBuilder {
public:
    SceneBuilder(Runtime& runtime, std::shared_ptr<const SceneFile> file);

    // Builds the object node and everything below it as the last child of `parent`. Given a
    // `rootName`, the node's object takes that name instead of its own (a template's copy).
    GameObject& Build(const nlohmann::json& node, GameObject& parent,
                      const std::string* rootName = nullptr);
    // Resolves every reference recorded so far; relative paths start at `root`.
    void Resolve(GameObject& root);
    // The components created, in depth-first order, for the creation step.
    const std::vector<Component*>& Created() const { return created_; }

    const SceneFile& File() const { return *file_; }
    // Whether readers keep their lookups with the file for later builds.
    bool KeepsLookups() const { return keepsLookups_; }
    const std::shared_ptr<const SceneFile>& FileHandle() const { return file_; }
    Runtime& Engine() const { return runtime_; }
    const ComponentRegistry& Registry() const;
    // Records a reference to resolve. The path views the scene data (a text of the file, or of
    // a clip kept with it), which outlives the build, so it is not copied.
    void Defer(std::string_view path, RefSite site, std::function<void(GameObject&, const RefSite&)> bind);
    // Keeps a reader's context for as long as the references recorded under it.
    const std::string& KeepContext(std::string context);
    // The lookups of a reader about to read `node` on an earlier build, or nullptr: by its
    // place in the build when the object the build started from keeps the places, else
    // from the file.
    const NodeLookups* EarlierLookups(const nlohmann::json& node);
    // Keeps a reader's lookups with the file; the starting object's reader, done last, keeps
    // the places of the readers made after it.
    void KeepLookups(const nlohmann::json& node, NodeLookups lookups);
    // Whether the readers made from now on take places: not those of a read that later
    // builds skip.
    void PlaceReaders(bool placed) { placesReaders_ = placed; }
    // An empty list for a reader to note the fields it read in, and its return once the
    // reader is done. A returned list keeps its room, so the thousands of readers of a build
    // share the few lists of those alive at once.
    std::vector<const nlohmann::json*> LendReadList();
    void TakeBackReadList(std::vector<const nlohmann::json*> list);

private:
    GameObject& BuildObject(const nlohmann::json& node, GameObject& parent, const std::string* rootName,
                            const NodeLookups* earlier);
    void BuildComponents(const nlohmann::json& components, GameObject& object);
    // "components[index]", kept once for every object's component at that index.
    const std::string& ComponentContext(std::size_t index);
    void ReadTransform(FieldReader& fields, GameObject& object);
    GameObject* Lookup(std::string_view path, GameObject& root) const;

    struct Pending {
        std::string_view path;
        RefSite site;
        std::function<void(GameObject&, const RefSite&)> bind;
    };

    Runtime& runtime_;
    std::shared_ptr<const SceneFile> file_;
    bool keepsLookups_;
    std::vector<Pending> pending_;
    std::vector<Component*> created_;
    // A deque, so that a context keeps its address as more are kept.
    std::deque<std::string> contexts_;
    // The kept "components[i]" contexts, by index.
    std::vector<const std::string*> componentContexts_;
    std::vector<std::vector<const nlohmann::json*>> spareReadLists_;
    // While an object is built from the top: the readers' lookups by place, kept from an
    // earlier build, and the place of the next reader; or, when the object has none kept yet
    // and this build keeps them, the nodes of the readers made so far.
    std::span<const NodeLookups::Place> following_;
    std::size_t nextPlace_ = 0;
    bool placesReaders_ = true;
    const nlohmann::json* recordedStart_ = nullptr;
    std::vector<const nlohmann::json*> made_;
};

} // namespace tevik
