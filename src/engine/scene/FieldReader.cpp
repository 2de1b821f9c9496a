/*
 * Turns the fields of one JSON node into typed values, and a wrong type or unknown name into a
 * SceneError that says where it stands. Read leaves the caller's value alone when a field is
 * missing, so defaults survive. Lookups note what they found, and RejectUnread, called last,
 * refuses fields nobody asked for. Where the builder has kept the lookups of an earlier reader of
 * the same node, a new reader follows those, and falls back to single searches once it asks
 * differently. References to objects are only recorded here; the builder binds them later.
 */
#include "engine/scene/FieldReader.h"

#include <algorithm>

#include "engine/runtime/Runtime.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/SceneError.h"

namespace tevik {

using nlohmann::json;

namespace {

// "context.field", a field's name as a refusal spells it.
std::string Qualified(const std::string& context, std::string_view field) {
    return context.empty() ? std::string(field) : std::string(context).append(".").append(field);
}

} // namespace

void RefSite::Fail(const std::string& what) const {
    throw SceneError(file->name, object->Path(), Qualified(*context, field), what);
}

FieldReader::FieldReader(SceneBuilder& builder, const json& node, GameObject& object,
                         const std::string& context)
    : FieldReader(builder, node, object, context, builder.EarlierLookups(node)) {}

FieldReader::FieldReader(SceneBuilder& builder, const json& node, GameObject& object,
                         const std::string& context, const NodeLookups* earlier)
    : builder_(builder), node_(node), object_(object), context_(context),
      read_(builder.LendReadList()), earlier_(earlier),
      earlierCount_(earlier ? earlier->lookups.size() : 0) {
    // Room for every field at once: most readers read them all.
    if (!node_.is_object()) return;
    read_.reserve(node_.size());
    if (Records()) asked_.lookups.reserve(node_.size());
}

// The list was lent by the builder and goes back to it, so the builder must outlive its readers.
FieldReader::~FieldReader() { builder_.TakeBackReadList(std::move(read_)); }

// Looks without marking the field as read: one that is only asked about here still counts as
// unknown in RejectUnread.
bool FieldReader::Has(std::string_view field) const {
    return node_.is_object() && node_.contains(field);
}

void FieldReader::Fail(std::string_view field, const std::string& what) const {
    throw SceneError(builder_.File().name, object_.Path(), Qualified(context_, field), what);
}

// The site holds the file, object and context by address. All three must live until the reference
// is bound, which is after this reader is done.
RefSite FieldReader::Site(std::string_view field) const {
    return {&builder_.File(), &object_, &context_, std::string(field)};
}

// For a field that must be there: when it is missing, at() throws the JSON library's own
// exception, not a SceneError.
const json& FieldReader::Raw(std::string_view field) {
    const json* value = Found(field);
    return value ? *value : node_.at(field);
}

const json* FieldReader::FoundOtherwise(std::string_view field) {
    const json* value = nullptr;
    if (earlier_) {
        // The reader has left the earlier order. If the earlier one asked for a, b, c and this one
        // asks for a, then c, the value of a is first noted as read, then c is looked up by name
        // among the earlier lookups.
        StopRepeating();
        const auto& lookups = earlier_->lookups;
        const auto found = std::find_if(lookups.begin(), lookups.end(),
                                        [&](const auto& lookup) { return earlier_->NameOf(lookup) == field; });
        // A lookup kept with a null value is an answer too: the field was missing then, so the
        // node is not searched again.
        value = found != lookups.end() ? found->value : Search(field);
    } else {
        value = Search(field);
        // Misses are recorded as well as finds, so that a later reader can repeat the whole run of
        // questions in order.
        if (Records()) asked_.Add(field, value);
    }
    if (value) read_.push_back(value);
    return value;
}

bool FieldReader::Records() const {
    return !earlier_ && builder_.KeepsLookups();
}

// While lookups are repeated only their number is counted. This turns the count into entries of
// the read list, which the unread check needs. The flag then goes down, so a second call adds
// nothing twice.
void FieldReader::StopRepeating() {
    if (earlier_ && asEarlier_)
        for (std::size_t i = 0; i < repeated_; ++i)
            if (const json* value = earlier_->lookups[i].value) read_.push_back(value);
    asEarlier_ = false;
}

const json* FieldReader::Search(std::string_view field) const {
    if (!node_.is_object()) return nullptr;
    const auto found = node_.find(field);
    return found == node_.end() ? nullptr : &*found;
}

const json& FieldReader::Typed(const json& value, std::string_view field, json::value_t type,
                               const char* typeName) const {
    // The JSON library has separate types for signed, unsigned and floating numbers. A plain 5 is
    // parsed as unsigned and would fail a strict comparison, so any kind of number passes where a
    // number type is asked for.
    const bool isNumber = value.is_number() && (type == json::value_t::number_float ||
                                                type == json::value_t::number_integer);
    if (!isNumber && value.type() != type) Fail(field, std::string("expected ") + typeName);
    return value;
}

// Null means the field is missing; a field of the wrong type throws and never comes back as null.
const json* FieldReader::Take(std::string_view field, json::value_t type, const char* typeName) {
    const json* value = Found(field);
    return value ? &Typed(*value, field, type, typeName) : nullptr;
}

float FieldReader::Number(const json& value, std::string_view field) const {
    if (!value.is_number()) Fail(field, "expected a number");
    return value.get<float>();
}

void FieldReader::Read(std::string_view field, int& out) {
    const json* value = Found(field);
    if (!value) return;
    if (!value->is_number_integer()) Fail(field, "expected an integer");
    // Read wide first, so that a value such as 3000000000 is still whole when the range check
    // refuses it.
    const auto wide = value->get<long long>();
    if (wide < INT32_MIN || wide > INT32_MAX) Fail(field, "integer out of 32-bit range");
    out = static_cast<int>(wide);
}

void FieldReader::Read(std::string_view field, float& out) {
    if (const json* value = Found(field)) out = Number(*value, field);
}

void FieldReader::Read(std::string_view field, bool& out) {
    if (const json* value = Take(field, json::value_t::boolean, "true or false")) out = value->get<bool>();
}

void FieldReader::Read(std::string_view field, std::string& out) {
    if (const json* value = Take(field, json::value_t::string, "a string"))
        out = value->get_ref<const std::string&>();
}

// A missing field and an empty string look the same here; StringAt tells them apart. The view
// points into the document and copies nothing.
std::string_view FieldReader::Text(std::string_view field) {
    const std::string* text = StringAt(field);
    return text ? std::string_view(*text) : std::string_view();
}

const std::string* FieldReader::StringAt(std::string_view field) {
    const json* value = Take(field, json::value_t::string, "a string");
    return value ? &value->get_ref<const std::string&>() : nullptr;
}

void FieldReader::Read(std::string_view field, Color& out) {
    const json* found = Take(field, json::value_t::array, "[r, g, b] or [r, g, b, a]");
    if (!found) return;
    const json& value = *found;
    if (value.size() != 3 && value.size() != 4) Fail(field, "expected [r, g, b] or [r, g, b, a]");
    // Three numbers make an opaque colour: [1, 0.5, 0] gets an alpha of 1.
    out = {Number(value[0], field), Number(value[1], field), Number(value[2], field),
           value.size() == 4 ? Number(value[3], field) : 1.0f};
}

void FieldReader::Read(std::string_view field, Vec3& out) {
    const json* found = Take(field, json::value_t::array, "[x, y, z]");
    if (!found) return;
    const json& value = *found;
    if (value.size() != 3) Fail(field, "expected [x, y, z]");
    out = {Number(value[0], field), Number(value[1], field), Number(value[2], field)};
}

void FieldReader::Read(std::string_view field, std::vector<int>& out) {
    const json* found = Take(field, json::value_t::array, "an array of integers");
    if (!found) return;
    const json& value = *found;
    // Defaults in the list go only once the field is known to be there. The items are checked
    // while the list fills, so a bad one throws with the list half filled.
    out.clear();
    out.reserve(value.size());
    for (const auto& item : value) {
        if (!item.is_number_integer()) Fail(field, "expected an array of integers");
        out.push_back(item.get<int>());
    }
}

void FieldReader::Read(std::string_view field, std::vector<float>& out) {
    const json* found = Take(field, json::value_t::array, "an array of numbers");
    if (!found) return;
    const json& value = *found;
    out.clear();
    out.reserve(value.size());
    for (const auto& item : value) out.push_back(Number(item, field));
}

// Checks every item before returning, so callers may take the strings without a check and have not
// yet touched their own list.
const json* FieldReader::StringsAt(std::string_view field) {
    const json* found = Take(field, json::value_t::array, "an array of strings");
    if (!found) return nullptr;
    for (const auto& item : *found)
        if (!item.is_string()) Fail(field, "expected an array of strings");
    return found;
}

bool FieldReader::ReadNumbers(std::string_view field, std::span<float> out, const char* shape) {
    const json* found = Take(field, json::value_t::array, "an array of numbers");
    if (!found) return false;
    // Every item is checked before the length, as for a list of any length.
    for (std::size_t i = 0; i < found->size(); ++i) {
        const float number = Number((*found)[i], field);
        // Items past the end are checked but not stored. With room for three and five numbers
        // given, three are written and then the length is refused, so the output may have changed
        // when this throws.
        if (i < out.size()) out[i] = number;
    }
    if (found->size() != out.size()) Fail(field, std::string("expected ") + shape);
    return true;
}

void FieldReader::Read(std::string_view field, std::vector<std::string>& out) {
    const json* found = StringsAt(field);
    if (!found) return;
    out.clear();
    out.reserve(found->size());
    for (const auto& item : *found) out.push_back(item.get_ref<const std::string&>());
}

void FieldReader::Read(std::string_view field, Template& out) {
    const std::string* found = StringAt(field);
    if (!found) return;
    const std::string& name = *found;
    const json& document = builder_.File().document;
    // The file's own templates win over those the engine finds by the same name. The first test
    // also guards the second, as indexing a constant document by a missing key is not allowed.
    if (document.contains("templates") && document["templates"].contains(name)) {
        out = Template{builder_.FileHandle(), name};
        return;
    }
    out = builder_.Engine().FindTemplate(name);
    if (!out.IsSet()) Fail(field, "no template named \"" + name + "\" in this screen");
}

// The lambda keeps a reference to the caller's pointer, which must stay at the same address until
// the reference is bound. Until then it keeps its old value.
void FieldReader::Ref(std::string_view field, GameObject*& out) {
    if (const std::string* path = StringAt(field))
        DeferRef(field, *path, [&out](GameObject& target, const RefSite&) { out = &target; });
}

void FieldReader::Refs(std::string_view field, std::vector<GameObject*>& out) {
    const json* paths = StringsAt(field);
    if (!paths) return;
    // The list gets its full size now, with nulls, because each binding writes to its own index
    // later. The caller must not shrink or move it before then.
    out.assign(paths->size(), nullptr);
    for (std::size_t i = 0; i < paths->size(); ++i)
        DeferRef(field, (*paths)[i].get_ref<const std::string&>(),
                 [&out, i](GameObject& target, const RefSite&) { out[i] = &target; });
}

void FieldReader::DeferRef(std::string_view field, const std::string& path,
                           std::function<void(GameObject&, const RefSite&)> bind) {
    builder_.Defer(path, Site(field), std::move(bind));
}

void FieldReader::Records(std::string_view field, const std::function<void(FieldReader&)>& each) {
    const json* found = Take(field, json::value_t::array, "an array of records");
    if (!found) return;
    const json& records = *found;
    for (std::size_t i = 0; i < records.size(); ++i) {
        // Looked up here and handed to the reader, since the context below depends on it too.
        const NodeLookups* earlier = builder_.EarlierLookups(records[i]);
        // A record's context only says where it sits in the file: an earlier build's serves.
        const std::string& context =
            earlier ? earlier->context
                    : builder_.KeepContext(Qualified(context_, field) + "[" + std::to_string(i) + "]");
        // With the context "Button" and the field "onClick", the first record reports its errors
        // under "Button.onClick[0]".
        FieldReader record(builder_, records[i], object_, context, earlier);
        if (!records[i].is_object()) record.Fail("", "expected a record");
        each(record);
        // Each record is checked on its own, as the check on the outer node only sees that the
        // array itself was read.
        record.RejectUnread();
    }
}

void FieldReader::Handlers(std::string_view field,
                           const std::function<void(std::function<void()>)>& add) {
    // References resolve in the order they were recorded, so handlers keep the wiring order.
    Records(field, [&](FieldReader& wiring) {
        const std::string_view type = wiring.Text("component");
        const std::string_view call = wiring.Text("call");
        // Checked at once, so a wrong operation name is refused before the target is looked for.
        const auto* binder = builder_.Registry().FindOperation(type, call);
        if (!binder)
            wiring.Fail("call", "no operation \"" + std::string(call) + "\" on component \"" +
                                    std::string(type) + "\"");
        const std::string* target = wiring.StringAt("target");
        if (!target) wiring.Fail("target", "missing");
        // Marks the optional argument as read, or the unread check would refuse it. Its value is
        // only used at binding.
        wiring.Found("arg");
        // Copied into locals so that the lambda below captures these and not the readers, which
        // are gone when it runs. The add function is captured by copy for the same reason.
        SceneBuilder* builder = &builder_;
        const json* node = &wiring.Node();
        GameObject* button = &object_;
        wiring.DeferRef("target", *target,
                        [=, context = &wiring.context_](GameObject& target, const RefSite& site) {
                            // The operation casts its target to the type it was registered for, so
                            // the component is found by that same type name.
                            Component* component = builder->Registry().Find(type, target);
                            if (!component) site.Fail(target.Path() + " has no " + std::string(type));
                            // A second reader over the same wiring node, now that the target is
                            // known. It carries the button, so a bad argument is reported there
                            // and not at the target.
                            FieldReader argument(*builder, *node, *button, *context);
                            add((*binder)(*component, argument));
                        });
    });
}

void FieldReader::RejectUnread() {
    if (wholeRead_) return;
    // The same lookups read the same fields, and the earlier reader refused none of them.
    if (earlier_ && asEarlier_ && repeated_ == earlierCount_) return;
    StopRepeating();
    if (node_.is_object())
        for (auto field = node_.begin(); field != node_.end(); ++field)
            if (std::find(read_.begin(), read_.end(), &*field) == read_.end())
                Fail(field.key(), "unknown field");
    // Kept only after the check has passed, which is what lets a reader that repeats every lookup
    // skip it. The lookups are moved away, so this must come last.
    if (Records()) {
        asked_.context = context_;
        builder_.KeepLookups(node_, std::move(asked_));
    }
}

// Asks by node and type together, the same pair that Keep stores under.
std::shared_ptr<const void> FieldReader::Kept(const std::type_info& type) const {
    return builder_.File().Kept(node_, type);
}

void FieldReader::PlaceReaders(bool placed) { builder_.PlaceReaders(placed); }

void FieldReader::Keep(const std::type_info& type, std::shared_ptr<const void> data) const {
    builder_.File().Keep(node_, type, std::move(data));
}

std::shared_ptr<void> FieldReader::AssetSlot(const std::string& name, const std::type_info& type,
                                             const std::function<std::shared_ptr<void>()>& create) {
    try {
        return builder_.Engine().AssetSlot(name, type, create);
    } catch (const std::logic_error& error) {
        // Restated as a scene error, so that the message names the file and object that asked for
        // the asset.
        Fail("", error.what());
    }
}

} // namespace tevik
