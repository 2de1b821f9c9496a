#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/GameObject.h"
#include "engine/scene/Math.h"
#include "engine/scene/SceneFile.h"

namespace tevik {

class SceneBuilder;

// Where a reference stands in a scene file, kept until the reference is resolved. The file,
// the object and the reader's context (kept by the builder) outlive the resolving; the object's
// path and the context's field are only spelt out for a refusal, as a screen records thousands
// of references and refuses none of them.
struct RefSite {
    const SceneFile* file;
    const GameObject* object;
    const std::string* context;
    std::string field;

    [[noreturn]] void Fail(const std::string& what) const;
    // The first component of type T on the target, or a refusal naming this site.
    template <class T> T* Require(GameObject& target) const {
        T* component = target.GetComponent<T>();
        if (!component) Fail(target.Path() + " has no component of the kind this field needs");
        return component;
    }
};

// Hands a component the fields of its node in a scene file. Every Read leaves the target as it
// was when the field is absent, so construction values are the defaults. A field of the wrong
// type, a reference that names nothing, or a field no component reads is refused with the
// file, the object path and the field in the message.
class FieldReader {
public:
    // `context` ("components[0].onClick[1]", empty for an object's own node) names the node in
    // refusals; it must outlive the references recorded, so the builder keeps it.
    FieldReader(SceneBuilder& builder, const nlohmann::json& node, GameObject& object,
                const std::string& context);
    // The same, with the node's lookups on an earlier build (nullptr when none) already found.
    FieldReader(SceneBuilder& builder, const nlohmann::json& node, GameObject& object,
                const std::string& context, const NodeLookups* earlier);
    ~FieldReader();
    FieldReader(const FieldReader&) = delete;
    FieldReader& operator=(const FieldReader&) = delete;

    bool Has(std::string_view field) const;
    void Read(std::string_view field, int& out);
    void Read(std::string_view field, float& out);
    void Read(std::string_view field, bool& out);
    void Read(std::string_view field, std::string& out);
    void Read(std::string_view field, Color& out);
    void Read(std::string_view field, Vec3& out);
    void Read(std::string_view field, std::vector<int>& out);
    void Read(std::string_view field, std::vector<float>& out);
    void Read(std::string_view field, std::vector<std::string>& out);
    // The field's text, refused unless a string; empty when the field is absent. It views the
    // scene file, which outlives every build from it.
    std::string_view Text(std::string_view field);
    // Exactly out.size() numbers, refused as "expected <shape>" when the list has another
    // length; false when the field is absent.
    bool ReadNumbers(std::string_view field, std::span<float> out, const char* shape);
    // A template by name: of the same file first, else of any file of the screen.
    void Read(std::string_view field, Template& out);

    // An object by path: "/A/B" from the screen root, "A/B" from the root of what is being
    // built (the screen, or the template copy), "." for that root itself.
    void Ref(std::string_view field, GameObject*& out);
    // The first component of type T on the object at a path.
    template <class T> void Ref(std::string_view field, T*& out) {
        if (const std::string* path = StringAt(field))
            DeferRef(field, *path,
                     [&out](GameObject& target, const RefSite& site) { out = site.Require<T>(target); });
    }
    // A list of paths, each naming an object.
    void Refs(std::string_view field, std::vector<GameObject*>& out);
    // A list of paths, each naming an object with a component of type T.
    template <class T> void Refs(std::string_view field, std::vector<T*>& out) {
        const nlohmann::json* paths = StringsAt(field);
        if (!paths) return;
        out.assign(paths->size(), nullptr);
        for (std::size_t i = 0; i < paths->size(); ++i)
            DeferRef(field, (*paths)[i].get_ref<const std::string&>(),
                     [&out, i](GameObject& target, const RefSite& site) { out[i] = site.Require<T>(target); });
    }
    // An application-wide data asset by name, created on first use and shared by every screen.
    template <class T> void Asset(std::string_view field, std::shared_ptr<T>& out) {
        if (const std::string* name = StringAt(field)) out = SharedAsset<T>(*name);
    }
    // Button wiring: an array of {"target": path, "component": type, "call": operation,
    // "arg": value}; each resolved handler is passed to `add` in order.
    void Handlers(std::string_view field, const std::function<void(std::function<void()>)>& add);
    // An array of nested records; `each` reads one record's fields.
    void Records(std::string_view field, const std::function<void(FieldReader&)>& each);
    // Runs `bind` with the object at `path` once the whole tree exists. The path is kept as a
    // view: a text of the scene file, or of a clip kept with it, which outlives the build.
    void DeferRef(std::string_view field, const std::string& path,
                  std::function<void(GameObject&, const RefSite&)> bind);
    RefSite Site(std::string_view field) const;

    // T read whole from this node by T::Read(FieldReader&), kept with the parsed file: the
    // first build reads it (refusing the node as usual), later ones share it and count every
    // field of the node as read. Only for data that depends on nothing but the node and that
    // nobody changes once read; references in it are deferred afresh by each build.
    template <class T> std::shared_ptr<const T> ReadOnce() {
        if (auto kept = Kept(typeid(T))) {
            wholeRead_ = true;
            return std::static_pointer_cast<const T>(kept);
        }
        auto made = std::make_shared<T>();
        // Later builds take the data whole and make none of the readers this read makes.
        PlaceReaders(false);
        made->Read(*this);
        PlaceReaders(true);
        RejectUnread();
        Keep(typeid(T), made);
        return made;
    }

    // Refuses the scene: "file: /object/path: field: what".
    [[noreturn]] void Fail(std::string_view field, const std::string& what) const;
    // Refuses any field of the node that nothing read. A reader that read the fields an
    // earlier build's reader read, in the same order, is spared the check: that reader passed it.
    void RejectUnread();

    GameObject& Object() const { return object_; }
    const nlohmann::json& Node() const { return node_; }
    const nlohmann::json& Raw(std::string_view field);
    // The field's value, noted as read; nullptr when the node has no such field.
    const nlohmann::json* Found(std::string_view field) {
        // Most builds of a node ask what an earlier one asked, in the same order.
        if (asEarlier_ && repeated_ < earlierCount_ && earlier_->NameOf(earlier_->lookups[repeated_]) == field)
            return earlier_->lookups[repeated_++].value;
        return FoundOtherwise(field);
    }

private:
    const nlohmann::json* FoundOtherwise(std::string_view field);
    const nlohmann::json* Search(std::string_view field) const;
    // Whether this reader keeps its lookups for later builds: none were kept before it, and
    // its builder keeps them.
    bool Records() const;
    // Notes as read what the lookups repeated from the earlier build found, and repeats no more.
    void StopRepeating();
    // Found, refused unless of the type.
    const nlohmann::json* Take(std::string_view field, nlohmann::json::value_t type,
                               const char* typeName);
    const nlohmann::json& Typed(const nlohmann::json& value, std::string_view field,
                                nlohmann::json::value_t type, const char* typeName) const;
    // The field's text, refused unless a string; nullptr when the field is absent.
    const std::string* StringAt(std::string_view field);
    // The field's array, refused unless every item is a string; nullptr when absent.
    const nlohmann::json* StringsAt(std::string_view field);
    float Number(const nlohmann::json& value, std::string_view field) const;
    std::shared_ptr<const void> Kept(const std::type_info& type) const;
    // Whether the builder gives the readers made from now on places in the build's order.
    void PlaceReaders(bool placed);
    void Keep(const std::type_info& type, std::shared_ptr<const void> data) const;
    std::shared_ptr<void> AssetSlot(const std::string& name, const std::type_info& type,
                                    const std::function<std::shared_ptr<void>()>& create);

    template <class T> std::shared_ptr<T> SharedAsset(const std::string& name) {
        auto slot = AssetSlot(name, typeid(T), [] { return std::make_shared<T>(); });
        return std::static_pointer_cast<T>(slot);
    }

    SceneBuilder& builder_;
    const nlohmann::json& node_;
    GameObject& object_;
    const std::string& context_;
    // The values of the node's fields read so far (a node has a handful), in a list lent by
    // the builder and handed back when the reader is done.
    std::vector<const nlohmann::json*> read_;
    // Set when the node's data came whole from an earlier build, which read every field.
    bool wholeRead_ = false;
    // The node's lookups on an earlier build, if any, and how many of them this reader has
    // made again in the same order; once it asks otherwise, `asEarlier_` is false. While it
    // repeats them, what they found is left out of `read_`.
    const NodeLookups* earlier_;
    std::size_t earlierCount_;
    std::size_t repeated_ = 0;
    bool asEarlier_ = true;
    // Without an earlier build's lookups: this reader's own, kept with the file if it refuses
    // nothing.
    NodeLookups asked_;
};

} // namespace tevik
