/*
 * Checks an incremental algorithm against a full one. Two ActionNames objects each own a list, and
 * the same sequence of edits is applied to both; after each edit one names only new records with
 * NameNewRecords while the other renames through GetActionNames, and the resulting names must
 * agree. The edits build on each other, so their order is part of the test.
 */
#include "game/screens/ActionNames.h"
#include "game/screens/StableButtons.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace tevik {
namespace {

// One edit, made alike on two lists: a record is made afresh for each list.
using Edit = std::function<void(std::shared_ptr<ToDoList>&)>;

std::shared_ptr<ActionHolder> Record(Actions action, std::optional<std::string> name = {}) {
    auto record = std::make_shared<ActionHolder>();
    record->actualAction = action;
    record->actionDisplayName = std::move(name);
    return record;
}

// An absent record shows as "(none)", which keeps it apart from a record that is present but has
// no name.
std::vector<std::optional<std::string>> NamesOf(const ActionList& list) {
    std::vector<std::optional<std::string>> names;
    for (const auto& record : list)
        names.push_back(record ? record->actionDisplayName : std::optional<std::string>("(none)"));
    return names;
}

// Naming only the new records must leave the list exactly as naming all of them does, after
// every kind of edit: records put in anywhere, removed, a list loaded in place of the old one,
// the language changed.
TEST(ActionNamesTest, NamingTheNewRecordsLeavesWhatNamingThemAllDoes) {
    // The language is a static shared with other tests, so it is put back at the end. The checks
    // in between are non-fatal, so a mismatch does not skip that last line.
    const int savedLanguage = StableButtons::language;
    const std::vector<std::pair<const char*, Edit>> edits = {
        {"add", [](auto& list) { list->actions->push_back(Record(Actions::kt3Music)); }},
        {"add a second", [](auto& list) { list->actions->push_back(Record(Actions::sc4Sleeping)); }},
        {"remove the head", [](auto& list) { list->actions->erase(list->actions->begin()); }},
        {"insert at the head",
         [](auto& list) { list->actions->insert(list->actions->begin(), Record(Actions::kt1Chat)); }},
        {"add an absent record", [](auto& list) { list->actions->push_back(nullptr); }},
        {"add a value with no name",
         [](auto& list) { list->actions->push_back(Record(static_cast<Actions>(60), "Kept")); }},
        {"assign over the head", [](auto& list) { list->actions->Set(0, Record(Actions::news1Web)); }},
        {"Turkish", [](auto&) { StableButtons::language = 1; }},
        {"add in Turkish", [](auto& list) { list->actions->push_back(Record(Actions::out4Meeting)); }},
        {"English", [](auto&) { StableButtons::language = 0; }},
        {"remove the last", [](auto& list) { list->actions->pop_back(); }},
        {"load a list with other names",
         [](auto& list) {
             // The list object itself is replaced, not edited: four records give way to two that
             // already carry names. Whatever is remembered about the old list no longer applies.
             list->actions = std::make_shared<ActionList>(
                 std::vector<ActionList::Entry>{Record(Actions::kt6ReadingBook, "Kitap"),
                                                Record(Actions::kt8Sports, "Spor")},
                 4, 9);
         }},
        {"remove a range",
         [](auto& list) { list->actions->erase(list->actions->begin(), list->actions->begin() + 1); }},
        {"clear", [](auto& list) { list->actions->clear(); }},
        {"add after clearing", [](auto& list) { list->actions->push_back(Record(Actions::kt2KillingTime)); }},
    };
    StableButtons::language = 0;
    ActionNames following;
    ActionNames reference;
    // The lists are separate and each edit makes its own records, so a name written through one
    // object cannot show up in the other.
    following.doList = std::make_shared<ToDoList>();
    reference.doList = std::make_shared<ToDoList>();
    for (const auto& [what, edit] : edits) {
        edit(following.doList);
        edit(reference.doList);
        following.NameNewRecords();
        reference.GetActionNames();
        EXPECT_EQ(NamesOf(*following.doList->actions), NamesOf(*reference.doList->actions)) << what;
    }
    // Agreement alone would also hold if neither object named anything, so the end is checked
    // against a literal: after the clear, only the killing-time record is left.
    EXPECT_EQ(NamesOf(*following.doList->actions),
              (std::vector<std::optional<std::string>>{"Killing Time"}));
    StableButtons::language = savedLanguage;
}

} // namespace
} // namespace tevik
