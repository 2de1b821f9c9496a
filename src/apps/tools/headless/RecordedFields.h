#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "game/simulation/NewAnatolianStats.h"

namespace tevik {

// The numeric fields of the character's record a balance run writes after each step, found by
// name once so that each step reads them straight from the record: the fields of each type in
// a list of their own, each with its place in the row.
class RecordedFields {
public:
    // Throws PlanError for a name that is not a numeric field of the record.
    explicit RecordedFields(const std::vector<std::string>& names);

    std::size_t Count() const { return count_; }
    // Writes the fields' values into `row`, Count() long, in the order of the names (booleans
    // as 0 and 1).
    void Write(const NewAnatolianStats& stats, std::span<double> row) const;

private:
    template <class T> struct Column {
        std::size_t place;
        T NewAnatolianStats::*member;
    };
    template <class T> static void Fill(const std::vector<Column<T>>& columns,
                                        const NewAnatolianStats& stats, double* row);

    std::size_t count_ = 0;
    std::vector<Column<int>> integers_;
    std::vector<Column<float>> reals_;
    std::vector<Column<bool>> flags_;
};

} // namespace tevik
