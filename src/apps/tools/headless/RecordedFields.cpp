/*
 * Resolves field names to member pointers once, then copies those members from a character's
 * record into a row of doubles. The constructor sorts the fields into three lists by type, and
 * Write runs through each list, so the work per step needs neither name lookups nor type tests.
 */
#include "apps/tools/headless/RecordedFields.h"

#include <variant>

#include "apps/tools/headless/Plan.h"

namespace tevik {

namespace {

NewAnatolianStats::FieldMember FieldNamed(const std::string& name) {
    for (const auto& field : NewAnatolianStats::Fields())
        if (name == field.name) {
            // A text field has no number to write, so it ends in the same error as an unknown
            // name.
            if (std::holds_alternative<std::string NewAnatolianStats::*>(field.member)) break;
            return field.member;
        }
    throw PlanError("the character has no numeric field \"" + name + "\"");
}

} // namespace

// With a float, an int and a float named in that order, reals_ gets places 0 and 2 and integers_
// gets place 1. Each place lands in exactly one list, so Write leaves no gap in the row.
RecordedFields::RecordedFields(const std::vector<std::string>& names) : count_(names.size()) {
    for (std::size_t place = 0; place < names.size(); ++place) {
        const auto member = FieldNamed(names[place]);
        if (const auto* integer = std::get_if<int NewAnatolianStats::*>(&member))
            integers_.push_back({place, *integer});
        else if (const auto* real = std::get_if<float NewAnatolianStats::*>(&member))
            reals_.push_back({place, *real});
        else
            flags_.push_back({place, std::get<bool NewAnatolianStats::*>(member)});
    }
}

template <class T>
void RecordedFields::Fill(const std::vector<Column<T>>& columns, const NewAnatolianStats& stats,
                          double* row) {
    for (const Column<T>& column : columns) row[column.place] = static_cast<double>(stats.*column.member);
}

// The row's length is not checked; it must hold at least Count() values.
void RecordedFields::Write(const NewAnatolianStats& stats, std::span<double> row) const {
    Fill(integers_, stats, row.data());
    Fill(reals_, stats, row.data());
    Fill(flags_, stats, row.data());
}

} // namespace tevik
