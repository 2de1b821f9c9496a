#pragma once

#include "game/todolist/ActionHolder.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

namespace tevik {

// The ordered records of the to-do list. An entry may be null (a loaded file can hold one).
//
// Besides its records the list keeps the two numbers the save file holds with them, as the
// platform's growable list keeps them: the length of its backing array, which starts at four
// and doubles only when an addition finds it full, and the modification counter, raised by
// one on every addition, insertion, removal, clearing and element assignment. A list loaded
// from a file starts from that file's numbers, so a save made after a load writes what the
// platform's serializer would.
//
// Apart from those, every record put in (added, inserted or assigned) takes the next entry
// number of its list, so a reader that remembers the last number it saw can tell the records
// new to it from those it has seen. Nothing saves the entry numbers.
class ActionList {
public:
    using Entry = std::shared_ptr<ActionHolder>;
    using const_iterator = std::vector<Entry>::const_iterator;

    ActionList() = default;
    ActionList(std::initializer_list<Entry> entries);
    // The records of a loaded list and the numbers it was saved with; a capacity below the
    // record count is raised to it.
    ActionList(std::vector<Entry> entries, std::int32_t capacity, std::int32_t version);

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    const Entry& operator[](std::size_t index) const { return entries_[index]; }
    const Entry& front() const { return entries_.front(); }
    const Entry& back() const { return entries_.back(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

    void push_back(Entry entry);
    void insert(const_iterator at, Entry entry);
    void erase(const_iterator at);
    // Removes a range: one modification, none for an empty range.
    void erase(const_iterator first, const_iterator last);
    void pop_back();
    void clear();
    // Replaces the record at `index`: the list's element assignment.
    void Set(std::size_t index, Entry entry);

    // The backing array's length and the modification counter.
    std::int32_t Capacity() const { return capacity_; }
    std::int32_t Version() const { return version_; }

    // The entry number of the record at `index`, and the last number this list has given.
    std::uint64_t EntryNumber(std::size_t index) const { return entryNumbers_[index]; }
    std::uint64_t LastEntryNumber() const { return lastEntryNumber_; }

private:
    // Makes room for one more record, doubling the array when it is full.
    void Grow();

    std::vector<Entry> entries_;
    // In step with entries_.
    std::vector<std::uint64_t> entryNumbers_;
    std::uint64_t lastEntryNumber_ = 0;
    std::int32_t capacity_ = 0;
    std::int32_t version_ = 0;
};

} // namespace tevik
