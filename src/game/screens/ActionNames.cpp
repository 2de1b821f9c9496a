/*
 * Gives the records of the to-do list their display names in the current language. One table ties
 * an action to its two name fields and their defaults, and it drives the constructor, the field
 * reading and the lookup alike. The constructor sets the defaults, and ReadFields then goes
 * through the same fields and takes the list's owner. Naming writes into the records themselves
 * and notes which list, language and entry number it has reached, so that NameNewRecords can leave
 * already named records alone. A different list or language makes that note worthless and leads to
 * a full pass through GetActionNames.
 */
#include "game/screens/ActionNames.h"

#include "engine/scene/FieldReader.h"
#include "game/screens/StableButtons.h"

#include <array>
#include <cstdint>

namespace tevik {

namespace {

// One action's two name fields and their default wordings.
struct NameRow {
    Actions action;
    // The string is the key given to FieldReader, and the member pointer after it says where the
    // value goes. Changing the spelling of the string changes which field is asked for, even if
    // the member is renamed along with it.
    const char* turkishField;
    // A pointer to member names no particular object, so one constant table serves any ActionNames
    // instance.
    std::string ActionNames::*turkish;
    const char* turkishDefault;
    const char* englishField;
    std::string ActionNames::*english;
    const char* englishDefault;
};

using N = ActionNames;
using A = Actions;

// The size must equal the number of rows. With a row removed and 26 kept, the last element would
// be zero-initialised, and the constructor would write through its null member pointers. The order
// of the rows is free, since lookups go through kRowOfValue.
constexpr std::array<NameRow, 26> kNames{{
    {A::kt1Chat, "kt1ChatActionNameTr", &N::kt1ChatActionNameTr, "Chat", "kt1ChatActionNameEn",
     &N::kt1ChatActionNameEn, "Chat"},
    {A::kt2KillingTime, "kt2KillingTimeActionTr", &N::kt2KillingTimeActionTr, "Vakit Öldürme",
     "kt2KillingTimeActionEn", &N::kt2KillingTimeActionEn, "Killing Time"},
    {A::kt3Music, "kt3MusicActionTr", &N::kt3MusicActionTr, "Müzik", "kt3MusicActionEn",
     &N::kt3MusicActionEn, "Music"},
    {A::kt4MusicPlus, "kt4MusicPlusActionTr", &N::kt4MusicPlusActionTr, "Anadolu Rock",
     "kt4MusicPlusActionEn", &N::kt4MusicPlusActionEn, "Anatolian Rock"},
    {A::kt5PlayingGames, "kt5PlayingGamesActionTr", &N::kt5PlayingGamesActionTr, "Oyun Oynama",
     "kt5PlayingGamesActionEn", &N::kt5PlayingGamesActionEn, "Playing Games"},
    {A::kt6ReadingBook, "kt6ReadingBookActionTr", &N::kt6ReadingBookActionTr, "Kitap Okuma",
     "kt6ReadingBookActionEn", &N::kt6ReadingBookActionEn, "Reading Book"},
    {A::kt7SocialMedia, "kt7SocialMediaActionTr", &N::kt7SocialMediaActionTr, "Sosyal Medya",
     "kt7SocialMediaActionEn", &N::kt7SocialMediaActionEn, "Social Media"},
    {A::kt8Sports, "kt8SportsActionTr", &N::kt8SportsActionTr, "Egzersiz", "kt8SportsActionEn",
     &N::kt8SportsActionEn, "Exercise"},
    {A::kt9WatchingSeries, "kt9WatchingSeriesTr", &N::kt9WatchingSeriesTr, "Dizi İzleme",
     "kt9WatchingSeriesEn", &N::kt9WatchingSeriesEn, "Watching Series"},
    {A::kt10WatchingMovies, "kt10WatchingMoviesTr", &N::kt10WatchingMoviesTr, "Film İzleme",
     "kt10WatchingMoviesEn", &N::kt10WatchingMoviesEn, "Watching Movies"},
    {A::news1Web, "news1WebActionTr", &N::news1WebActionTr, "İnternet Araştırması",
     "news1WebActionEn", &N::news1WebActionEn, "Web Research"},
    {A::news2Television, "news2TelevisionActionTr", &N::news2TelevisionActionTr,
     "Televizyon Haberleri", "news2TelevisionActionEn", &N::news2TelevisionActionEn,
     "Television News"},
    {A::news3SocialMedia, "news3SocialMediaActionTr", &N::news3SocialMediaActionTr,
     "Sosyal Medya Haberleri", "news3SocialMediaActionEn", &N::news3SocialMediaActionEn,
     "Social Media News"},
    {A::sc1CookingFood, "sc1CookingFoodActionTr", &N::sc1CookingFoodActionTr, "Yemek Pişirme",
     "sc1CookingFoodActionEn", &N::sc1CookingFoodActionEn, "Cooking Food"},
    {A::sc2EatingFood, "sc2EatingFoodActionTr", &N::sc2EatingFoodActionTr, "Yemek Yeme",
     "sc2EatingFoodActionEn", &N::sc2EatingFoodActionEn, "Eating Food"},
    {A::sc3OrderingFood, "sc3OrderingFoodActionTr", &N::sc3OrderingFoodActionTr,
     "Yemek Sipariş Etme", "sc3OrderingFoodActionEn", &N::sc3OrderingFoodActionEn, "Ordering Food"},
    {A::sc4Sleeping, "sc4SleepingActionTr", &N::sc4SleepingActionTr, "Uyuma", "sc4SleepingActionEn",
     &N::sc4SleepingActionEn, "Sleeping"},
    {A::sc5Smoking, "sc5SmokingActionTr", &N::sc5SmokingActionTr, "Sigara İçme",
     "sc5SmokingActionEn", &N::sc5SmokingActionEn, "Smoking"},
    {A::out1FoodShopping, "out1FoodShoppingActionTr", &N::out1FoodShoppingActionTr,
     "Yemek Alışverişi", "out1FoodShoppingActionEn", &N::out1FoodShoppingActionEn, "Food Shopping"},
    {A::out2GlovesShopping, "out2GlovesShoppingActionTr", &N::out2GlovesShoppingActionTr,
     "Maske ve Eldiven Alışverişi", "out2GlovesShoppingActionEn", &N::out2GlovesShoppingActionEn,
     "Gloves and Mask Shopping"},
    {A::out3WaterShopping, "out3WaterShoppingActionTr", &N::out3WaterShoppingActionTr,
     "Su Alışverişi", "out3WaterShoppingActionEn", &N::out3WaterShoppingActionEn, "Water Shopping"},
    {A::out4Meeting, "out4MeetingActionTr", &N::out4MeetingActionTr, "Buluşma",
     "out4MeetingActionEn", &N::out4MeetingActionEn, "Meeting"},
    {A::online1WaterOrdering, "online1WaterOrderingActionTr", &N::online1WaterOrderingActionTr,
     "Su Sipariş Etme", "online1WaterOrderingActionEn", &N::online1WaterOrderingActionEn,
     "Water Ordering"},
    {A::online2FoodOrdering, "online2FoodOrderingActionTr", &N::online2FoodOrderingActionTr,
     "Yemek Sipariş Etme", "online2FoodOrderingActionEn", &N::online2FoodOrderingActionEn,
     "Ordering Food"},
    {A::online3GlovesOrdering, "online3GlovesOrderingActionTr", &N::online3GlovesOrderingActionTr,
     "Maske ve Eldiven Sipariş Etme", "online3GlovesOrderingAcitonEn",
     &N::online3GlovesOrderingAcitonEn, "Gloves and Mask Ordering"},
    {A::online4OnlineShopping, "online4ShoppingActionTr", &N::online4ShoppingActionTr,
     "Online Alışveriş", "online4ShoppingActionEn", &N::online4ShoppingActionEn, "Online Shopping"},
}};

// Chat reads the same in both languages and its fields are never consulted.
const std::string kChatName = "Chat";

// Past the largest action value; values from 0 up to it index kRowOfValue.
constexpr std::size_t kValueLimit = 64;
// Cannot be mistaken for a row as long as the table has at most 255 rows, numbered 0 to 254.
constexpr std::uint8_t kNoRow = 0xFF;

// The place in kNames of each action value, kNoRow for a value with no name. The list's names
// are rewritten after every edit and every finished action, so no lookup scans the table.
constexpr std::array<std::uint8_t, kValueLimit> kRowOfValue = [] {
    std::array<std::uint8_t, kValueLimit> rows{};
    // The fill has to come first: a zero left in an unused place would point to row 0 and give an
    // unnamed value the name of Chat.
    rows.fill(kNoRow);
    // kt3Music stands third in the table, so the place of its value receives 2. This runs at
    // compile time, where an action value outside 0 to 63 would index past the array and stop the
    // build. Should two rows share an action, the later one would win.
    for (std::size_t i = 0; i < kNames.size(); ++i)
        rows[static_cast<std::size_t>(ActionValue(kNames[i].action))] = static_cast<std::uint8_t>(i);
    return rows;
}();

} // namespace

ActionNames::ActionNames() {
    for (const NameRow& row : kNames) {
        this->*row.turkish = row.turkishDefault;
        this->*row.english = row.englishDefault;
    }
}

// Both languages are read whatever the current one is, so a later change of language needs no
// second reading.
void ActionNames::ReadFields(FieldReader& fields) {
    fields.Asset("doList", doList);
    for (const NameRow& row : kNames) {
        fields.Read(row.turkishField, this->*row.turkish);
        fields.Read(row.englishField, this->*row.english);
    }
}

// Returns a pointer to the stored text, not a copy, so it must not outlive this object. Null means
// that the value has no name.
const std::string* ActionNames::DisplayName(Actions action) const {
    if (action == Actions::kt1Chat) return &kChatName;
    // The unsigned cast lets one comparison reject both ends: -1 becomes 4294967295, which is not
    // below 64. Such values can occur, since a saved list loads numbers that name no action. The
    // limit is tested before the array is indexed.
    const auto value = static_cast<std::uint32_t>(ActionValue(action));
    if (value >= kValueLimit || kRowOfValue[value] == kNoRow) return nullptr;
    const NameRow& row = kNames[kRowOfValue[value]];
    // The language is looked up at each call and not remembered; 1 selects Turkish and any other
    // value English.
    return &(this->*(StableButtons::language == 1 ? row.turkish : row.english));
}

// A record whose action has no name keeps the display name it already had, for instance the one
// loaded from the save.
void ActionNames::Name(ActionHolder& record) const {
    if (const std::string* name = DisplayName(record.actualAction)) record.actionDisplayName = *name;
}

// The list must not be null; both paths to this call have checked it. Holding the shared pointer
// keeps the named list alive, so a later list cannot be created at the same address and pass for
// it.
void ActionNames::NoteNamed(const std::shared_ptr<ActionList>& list) {
    namedList_ = list;
    namedLanguage_ = StableButtons::language;
    namedThrough_ = list->LastEntryNumber();
}

// Names all records whatever their entry number, which is what a change of language needs, as the
// old names are in the other language.
void ActionNames::GetActionNames() {
    if (!doList || !doList->actions) return;
    for (const auto& record : *doList->actions)
        if (record) Name(*record);
    NoteNamed(doList->actions);
}

void ActionNames::NameNewRecords() {
    if (!doList || !doList->actions) return;
    const ActionList& list = *doList->actions;
    // On the first call nothing has been noted yet, so the addresses differ and the full pass
    // runs. It updates the note itself, which is why this branch can return at once.
    if (&list != namedList_.get() || namedLanguage_ != StableButtons::language) {
        GetActionNames();
        return;
    }
    // The refresh after a finished action finds no record put in since the last naming.
    if (list.LastEntryNumber() == namedThrough_) return;
    // The entry number, not the position, marks a new record, so the whole list is searched. If
    // naming had reached 12 and the list now holds 5, 13, 9 and 14, only 13 and 14 are named, and
    // the note moves on to the list's last number.
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list.EntryNumber(i) > namedThrough_ && list[i]) Name(*list[i]);
    namedThrough_ = list.LastEntryNumber();
}

} // namespace tevik
