/*
 * Edits the records and their entry numbers as two parallel vectors, so a change made to one is
 * made at the same position in the other. Additions and insertions call Grow first, while the size
 * is still the old one, and an edit finishes by advancing the version.
 */
#include "game/todolist/ActionList.h"

#include <algorithm>

namespace tevik {

ActionList::ActionList(std::initializer_list<Entry> entries) {
    // Going through push_back counts each entry as an addition: five entries give capacity 8 (0,
    // 4, then 8) and version 5.
    for (const Entry& entry : entries)
        push_back(entry);
}

ActionList::ActionList(std::vector<Entry> entries, std::int32_t capacity, std::int32_t version)
    : entries_(std::move(entries)),
      capacity_(std::max(capacity, static_cast<std::int32_t>(entries_.size()))), version_(version) {
    entryNumbers_.reserve(entries_.size());
    while (entryNumbers_.size() < entries_.size())
        entryNumbers_.push_back(++lastEntryNumber_);
}

void ActionList::Grow() {
    if (static_cast<std::int32_t>(entries_.size()) < capacity_) return;
    capacity_ = capacity_ == 0 ? 4 : capacity_ * 2;
}

// The counter wraps as the platform's unchecked integer does.
static std::int32_t Next(std::int32_t version) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(version) + 1u);
}

void ActionList::push_back(Entry entry) {
    Grow();
    entries_.push_back(std::move(entry));
    entryNumbers_.push_back(++lastEntryNumber_);
    version_ = Next(version_);
}

void ActionList::insert(const_iterator at, Entry entry) {
    Grow();
    // Taken before the insertion, which can invalidate `at`.
    const auto index = at - entries_.begin();
    entries_.insert(at, std::move(entry));
    entryNumbers_.insert(entryNumbers_.begin() + index, ++lastEntryNumber_);
    version_ = Next(version_);
}

void ActionList::erase(const_iterator at) {
    // The numbers go first, because erasing from entries_ invalidates `at`.
    entryNumbers_.erase(entryNumbers_.begin() + (at - entries_.begin()));
    entries_.erase(at);
    version_ = Next(version_);
}

void ActionList::erase(const_iterator first, const_iterator last) {
    if (first == last) return;
    const auto numbers = entryNumbers_.begin() + (first - entries_.begin());
    entryNumbers_.erase(numbers, numbers + (last - first));
    entries_.erase(first, last);
    version_ = Next(version_);
}

void ActionList::pop_back() {
    erase(entries_.end() - 1);
}

void ActionList::clear() {
    entries_.clear();
    // lastEntryNumber_ is kept, so records added later never reuse a number.
    entryNumbers_.clear();
    version_ = Next(version_);
}

void ActionList::Set(std::size_t index, Entry entry) {
    // An index out of range throws here, before the number or the version changes.
    entries_.at(index) = std::move(entry);
    entryNumbers_[index] = ++lastEntryNumber_;
    version_ = Next(version_);
}

} // namespace tevik
