#pragma once

#include "engine/scene/Component.h"
#include "game/todolist/ToDoList.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace tevik {

// Writes the display name of every record of the list in the current language. The names are
// fields so the layout may word them differently; each starts with the game's own wording.
class ActionNames : public Component {
public:
    std::shared_ptr<ToDoList> doList;

    std::string kt1ChatActionNameTr, kt1ChatActionNameEn;
    std::string kt2KillingTimeActionTr, kt2KillingTimeActionEn;
    std::string kt3MusicActionTr, kt3MusicActionEn;
    std::string kt4MusicPlusActionTr, kt4MusicPlusActionEn;
    std::string kt5PlayingGamesActionTr, kt5PlayingGamesActionEn;
    std::string kt6ReadingBookActionTr, kt6ReadingBookActionEn;
    std::string kt7SocialMediaActionTr, kt7SocialMediaActionEn;
    std::string kt8SportsActionTr, kt8SportsActionEn;
    std::string kt9WatchingSeriesTr, kt9WatchingSeriesEn;
    std::string kt10WatchingMoviesTr, kt10WatchingMoviesEn;
    std::string news1WebActionTr, news1WebActionEn;
    std::string news2TelevisionActionTr, news2TelevisionActionEn;
    std::string news3SocialMediaActionTr, news3SocialMediaActionEn;
    std::string sc1CookingFoodActionTr, sc1CookingFoodActionEn;
    std::string sc2EatingFoodActionTr, sc2EatingFoodActionEn;
    std::string sc3OrderingFoodActionTr, sc3OrderingFoodActionEn;
    std::string sc4SleepingActionTr, sc4SleepingActionEn;
    std::string sc5SmokingActionTr, sc5SmokingActionEn;
    std::string out1FoodShoppingActionTr, out1FoodShoppingActionEn;
    std::string out2GlovesShoppingActionTr, out2GlovesShoppingActionEn;
    std::string out3WaterShoppingActionTr, out3WaterShoppingActionEn;
    std::string out4MeetingActionTr, out4MeetingActionEn;
    std::string online1WaterOrderingActionTr, online1WaterOrderingActionEn;
    std::string online2FoodOrderingActionTr, online2FoodOrderingActionEn;
    std::string online3GlovesOrderingActionTr, online3GlovesOrderingAcitonEn;
    std::string online4ShoppingActionTr, online4ShoppingActionEn;

    // Fills every name field with its default wording.
    ActionNames();
    void ReadFields(FieldReader& fields) override;

    // Rewrites actionDisplayName of every record from the current language.
    void GetActionNames();
    // Leaves the list as GetActionNames would, naming only the records put in since the last
    // naming of the same list in the same language: the screen refreshes after every edit and
    // every finished action, which mostly add one record or none. It counts on what the game
    // does: a record's action is never changed in place (records are only re-timed), and the
    // name fields keep what the layout gave them.
    void NameNewRecords();
    // The name of one action in the current language, or nothing for a value with no name.
    const std::string* DisplayName(Actions action) const;

private:
    // Writes one record's name; a value with no name of its own keeps whatever name it had.
    void Name(ActionHolder& record) const;
    // Notes that every record of the list now has its name in the current language.
    void NoteNamed(const std::shared_ptr<ActionList>& list);

    // What the last naming covered. The list is held so that no later list can take its place
    // in memory and pass for it.
    std::shared_ptr<const ActionList> namedList_;
    std::optional<int> namedLanguage_;
    std::uint64_t namedThrough_ = 0;
};

} // namespace tevik
