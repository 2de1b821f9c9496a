/*
 * Turns a parsed object node into GameObjects under a parent, recursing through its children and
 * giving each component its own node through a FieldReader. References met on the way wait in
 * pending_ until Resolve binds them, so Resolve must follow once the tree stands. If keepsLookups_
 * is set and the start node has no lookups yet, the build notes the order in which readers are
 * made. A later build hands out the kept lookups by that order, and asks the file when a place
 * does not fit.
 */
#include "engine/scene/SceneBuilder.h"

#include <array>

#include "engine/runtime/Runtime.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneError.h"

namespace tevik {

using nlohmann::json;

SceneBuilder::SceneBuilder(Runtime& runtime, std::shared_ptr<const SceneFile> file)
    : runtime_(runtime), file_(std::move(file)), keepsLookups_(!file_->FirstBuild()) {}

const ComponentRegistry& SceneBuilder::Registry() const { return runtime_.Registry(); }

GameObject& SceneBuilder::Build(const json& node, GameObject& parent, const std::string* rootName) {
    const NodeLookups* earlier = file_->LookupsOf(node);
    following_ = earlier ? std::span(earlier->following) : std::span<const NodeLookups::Place>();
    nextPlace_ = 0;
    placesReaders_ = true;
    // A build either records places or follows earlier ones: recording needs a start node that has
    // no lookups yet.
    recordedStart_ = !earlier && keepsLookups_ ? &node : nullptr;
    made_.clear();
    GameObject& object = BuildObject(node, parent, rootName, earlier);
    following_ = {};
    recordedStart_ = nullptr;
    return object;
}

namespace {

// An object node's "name". Every object's reader asks it first, so an earlier build's reader of
// the node holds it as its first lookup, without a search of the node.
const json* NameField(const json& node, const NodeLookups* earlier) {
    if (earlier && !earlier->lookups.empty() && earlier->NameOf(earlier->lookups.front()) == "name")
        return earlier->lookups.front().value;
    const auto found = node.find("name");
    return found == node.end() ? nullptr : &*found;
}

} // namespace

GameObject& SceneBuilder::BuildObject(const json& node, GameObject& parent, const std::string* rootName,
                                      const NodeLookups* earlier) {
    if (!node.is_object()) throw SceneError(file_->name, parent.Path(), "children", "expected an object");
    const json* name = NameField(node, earlier);
    if (!name || !name->is_string() || name->get_ref<const std::string&>().empty())
        throw SceneError(file_->name, parent.Path() + "/?", "name", "expected a non-empty string");
    // The object joins its parent before its other fields are read, so a refusal can give its full
    // path. rootName renames just the top object, as the recursion below passes nullptr.
    GameObject& object = parent.AddChild(
        std::make_unique<GameObject>(runtime_, rootName ? *rootName : name->get<std::string>()));

    // Static because the reader holds its context by reference, and the references it records
    // still need that text after this call returns.
    static const std::string objectNode;
    FieldReader fields(*this, node, object, objectNode, earlier);
    // The name was already used above; asking again through the reader counts it as read for
    // RejectUnread and makes it the first kept lookup, where NameField expects it.
    fields.Found("name");
    bool active = true;
    fields.Read("active", active);
    object.SetActive(active);
    ReadTransform(fields, object);
    const json* components = fields.Found("components");
    const json* children = fields.Found("children");
    // This runs before the type checks, so a value that is not an array counts as zero here and is
    // refused further down.
    object.Reserve(children && children->is_array() ? children->size() : 0,
                   components && components->is_array() ? components->size() : 0);
    if (components) BuildComponents(*components, object);
    if (children) {
        if (!children->is_array()) fields.Fail("children", "expected an array of objects");
        for (const auto& child : *children) BuildObject(child, object, nullptr, EarlierLookups(child));
    }
    fields.RejectUnread();
    return object;
}

void SceneBuilder::ReadTransform(FieldReader& fields, GameObject& object) {
    Transform& transform = object.Local();
    std::array<float, 4> rect;
    // The array is filled only when the field is present; otherwise position and size keep their
    // defaults. For example, [10, 20, 200, 50] gives position (10, 20, 0) and size (200, 50).
    if (fields.ReadNumbers("rect", rect, "[x, y, width, height]")) {
        transform.position = {rect[0], rect[1], 0.0f};
        transform.size = {rect[2], rect[3]};
    }
    fields.Read("rotation", transform.eulerDegrees);
    fields.Read("scale", transform.scale);
}

void SceneBuilder::BuildComponents(const json& components, GameObject& object) {
    if (!components.is_array())
        throw SceneError(file_->name, object.Path(), "components", "expected an array");
    for (std::size_t i = 0; i < components.size(); ++i) {
        const std::string& context = ComponentContext(i);
        FieldReader fields(*this, components[i], object, context);
        if (!components[i].is_object()) fields.Fail("", "expected an object");
        const std::string_view type = fields.Text("type");
        auto component = Registry().Create(type);
        if (!component) fields.Fail("type", "unknown component \"" + std::string(type) + "\"");
        Component& added = object.AddComponent(std::move(component));
        added.ReadFields(fields);
        fields.RejectUnread();
        // Added once its fields are accepted. As components are built before children, an object's
        // own components come before those of its descendants.
        created_.push_back(&added);
    }
}

const std::string& SceneBuilder::ComponentContext(std::size_t index) {
    // Texts are made once per index and shared by all objects of this builder: asking for index 2
    // first makes those for 0, 1 and 2. The list holds pointers, so KeepContext must return
    // references that stay valid as more are added.
    while (componentContexts_.size() <= index) {
        const std::size_t next = componentContexts_.size();
        componentContexts_.push_back(&KeepContext("components[" + std::to_string(next) + "]"));
    }
    return *componentContexts_[index];
}

void SceneBuilder::Defer(std::string_view path, RefSite site,
                         std::function<void(GameObject&, const RefSite&)> bind) {
    pending_.push_back({path, std::move(site), std::move(bind)});
}

const std::string& SceneBuilder::KeepContext(std::string context) {
    return contexts_.emplace_back(std::move(context));
}

const NodeLookups* SceneBuilder::EarlierLookups(const json& node) {
    // Readers made during a whole read take no place, since a later build that shares the kept
    // data makes none of them. Counting them would shift every place after them.
    if (!placesReaders_) return file_->LookupsOf(node);
    if (recordedStart_) made_.push_back(&node);
    if (nextPlace_ < following_.size()) {
        // A build that reads otherwise than the earlier one makes other readers: each checks
        // that its place is its node's.
        const NodeLookups::Place& place = following_[nextPlace_++];
        if (place.node == &node) return place.lookups;
    }
    return file_->LookupsOf(node);
}

void SceneBuilder::KeepLookups(const json& node, NodeLookups lookups) {
    // The start object's reader finishes after those of its components and children, so their
    // lookups can already be found in the file when the places are written.
    if (&node == recordedStart_) {
        lookups.following.reserve(made_.size());
        for (const json* made : made_) lookups.following.push_back({made, file_->LookupsOf(*made)});
    }
    file_->KeepLookups(node, std::move(lookups));
}

std::vector<const json*> SceneBuilder::LendReadList() {
    if (spareReadLists_.empty()) return {};
    std::vector<const json*> list = std::move(spareReadLists_.back());
    spareReadLists_.pop_back();
    return list;
}

void SceneBuilder::TakeBackReadList(std::vector<const json*> list) {
    // Clearing leaves the vector its capacity, so the next reader to borrow it can usually note
    // its fields without allocating.
    list.clear();
    spareReadLists_.push_back(std::move(list));
}

GameObject* SceneBuilder::Lookup(std::string_view path, GameObject& root) const {
    if (path.starts_with('/')) return runtime_.Root().FindPath(path.substr(1));
    return root.FindPath(path);
}

void SceneBuilder::Resolve(GameObject& root) {
    // Binding may record further references (button wiring), so walk by index and take each
    // out of the list before it grows.
    for (std::size_t i = 0; i < pending_.size(); ++i) {
        const Pending pending = std::move(pending_[i]);
        // Paths are followed only now, so a reference may name an object built after the one that
        // holds it.
        GameObject* target = Lookup(pending.path, root);
        if (!target) pending.site.Fail("no object at \"" + std::string(pending.path) + "\"");
        pending.bind(*target, pending.site);
    }
    pending_.clear();
}

} // namespace tevik
