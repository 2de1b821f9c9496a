#include "game/actions/ActionFields.h"

#include "engine/scene/FieldReader.h"

namespace tevik {

namespace {

// The action of a name read from `field`, or a refusal naming the field.
Actions Named(FieldReader& fields, const std::string& field, const std::string& name) {
    const auto action = ActionFromName(name);
    if (!action) fields.Fail(field, "no action named \"" + name + "\"");
    return *action;
}

} // namespace

void ReadAction(FieldReader& fields, const std::string& field, Actions& out) {
    if (!fields.Has(field)) return;
    std::string name;
    fields.Read(field, name);
    out = Named(fields, field, name);
}

void ReadActionList(FieldReader& fields, const std::string& field, std::vector<Actions>& out) {
    if (!fields.Has(field)) return;
    std::vector<std::string> names;
    fields.Read(field, names);
    out.clear();
    for (const auto& name : names)
        out.push_back(Named(fields, field, name));
}

} // namespace tevik
