#include <algorithm>
#include <array>
#include <cstdint>

#include "engine/runtime/Runtime.h"
#include "engine/scene/Image.h"
#include "game/screens/ActionDisplayers.h"
#include "game/screens/ActionNames.h"
#include "game/screens/BarList.h"
#include "game/simulation/NewAnatolianStats.h"
#include "game/todolist/ToDoManager.h"

namespace tevik {

namespace {

// Effect operations of the character, by the action whose completion calls them, with the
// name their random draws are reported under.
using Effect = void (NewAnatolianStats::*)();
struct EffectRow {
    Actions action;
    Effect effect;
    const char* asker;
};
#define TEVIK_EFFECT(action, effect)                                                           \
    { Actions::action, &NewAnatolianStats::effect, "NewAnatolianStats." #effect }
constexpr EffectRow kEffects[] = {
    TEVIK_EFFECT(kt1Chat, chat),
    TEVIK_EFFECT(kt2KillingTime, killingTime),
    TEVIK_EFFECT(kt3Music, music),
    TEVIK_EFFECT(kt4MusicPlus, musicPlus),
    TEVIK_EFFECT(kt5PlayingGames, playinGames),
    TEVIK_EFFECT(kt6ReadingBook, readingBooks),
    TEVIK_EFFECT(kt7SocialMedia, SocialMedia),
    TEVIK_EFFECT(kt8Sports, spor),
    TEVIK_EFFECT(kt9WatchingSeries, watchingSeries),
    TEVIK_EFFECT(kt10WatchingMovies, watchingMovies),
    TEVIK_EFFECT(sc1CookingFood, cooking),
    TEVIK_EFFECT(sc2EatingFood, eatingFood),
    TEVIK_EFFECT(sc3OrderingFood, orderingFood),
    TEVIK_EFFECT(sc4Sleeping, sleeping),
    TEVIK_EFFECT(sc5Smoking, smoking),
    TEVIK_EFFECT(out1FoodShopping, outFoodShopping),
    TEVIK_EFFECT(out2GlovesShopping, outSGlovesNMask),
    TEVIK_EFFECT(out3WaterShopping, outWaterShopping),
    TEVIK_EFFECT(out4Meeting, outMeeting),
    TEVIK_EFFECT(online1WaterOrdering, onlineWaterShopping),
    TEVIK_EFFECT(online2FoodOrdering, onlineFoodShopping),
    TEVIK_EFFECT(online3GlovesOrdering, onlineGlovesNMask),
    TEVIK_EFFECT(online4OnlineShopping, onlineShopping),
    TEVIK_EFFECT(news1Web, researchWeb),
    TEVIK_EFFECT(news2Television, researchTelevision),
    TEVIK_EFFECT(news3SocialMedia, researchSocialMedia),
};
#undef TEVIK_EFFECT

// One past the highest action value that has an effect.
constexpr std::size_t kEffectValueLimit = [] {
    std::int32_t highest = 0;
    for (const auto& row : kEffects) highest = std::max(highest, ActionValue(row.action));
    return static_cast<std::size_t>(highest) + 1;
}();

// The row of kEffects for each action value (nullptr where none), made at compile time: every
// completion looks its effect up.
constexpr auto kEffectByValue = [] {
    std::array<const EffectRow*, kEffectValueLimit> byValue{};
    for (const auto& row : kEffects)
        byValue[static_cast<std::size_t>(ActionValue(row.action))] = &row;
    return byValue;
}();

// The effect row of an action, or nullptr for a value that names none (a negative value wraps
// to one past the table).
const EffectRow* EffectOf(Actions action) {
    const auto value = static_cast<std::size_t>(ActionValue(action));
    return value < kEffectByValue.size() ? kEffectByValue[value] : nullptr;
}

} // namespace

void ToDoManager::ApplyEffect(Actions action) {
    // A value that names no action has no effect; the state update that follows still runs.
    const EffectRow* row = EffectOf(action);
    if (!row) return;
    const Random::Asking asking(Engine().Platform().random, row->asker);
    (anatolianStats->*row->effect)();
}

void ToDoManager::UpdateToDoListVisually() {
    // The records' names are saved with the list, so they are kept up whether seen or not.
    names->NameNewRecords();
    if (!Engine().Presenting()) return;
    barList->UpdateBar();
    for (ActionDisplayers* slot : actionDisplayers)
        slot->GetOrderForToDo();
    CheckBackGround();
    UpdateHeldItem();
}

void ToDoManager::CheckBackGround() {
    const bool sick = anatolianStats->firstSymptom;
    const std::shared_ptr<ActionHolder> head = List().empty() ? nullptr : List().front();
    const Actions action = head ? head->actualAction : Actions{};
    std::string picture = defaultBackGround;
    bool guitarShown = true;
    if (head && IsGoingOut(action) && !sick) {
        picture = outBackGround;
        guitarShown = false;
    } else if (head && (action == Actions::sc1CookingFood || action == Actions::sc2EatingFood) &&
               !sick) {
        picture = kitchenBackGround;
        guitarShown = false;
    }
    // A sick character is in hospital whatever the list says.
    if (sick) {
        picture = hospitalBackGround;
        guitarShown = false;
    }
    if (BG) BG->picture = picture;
    if (guitar) guitar->SetActive(guitarShown);
    if (guitarHead) guitarHead->SetActive(guitarShown);
}

void ToDoManager::UpdateHeldItem() {
    if (List().empty() || !List().front() || !RightHandTransform) return;
    const Actions action = List().front()->actualAction;
    const auto wanted = std::find_if(Items.begin(), Items.end(),
                                     [&](const ActionItems& item) { return item.IsItemOf(action); });
    const ActionItems* source = wanted == Items.end() ? nullptr : &*wanted;
    // The hand keeps its copy while the action in progress wants the same object.
    if (CurrentItem && source == currentItemSource_) return;
    if (CurrentItem) {
        Engine().Destroy(*CurrentItem);
        CurrentItem = nullptr;
    }
    currentItemSource_ = source;
    if (!source) return;
    GameObject& copy = Engine().Instantiate(source->ActionItem, *RightHandTransform);
    copy.Local().position = source->Position;
    // The engine keeps Euler angles in degrees, the unit the records are written in.
    copy.Local().eulerDegrees = source->Rotation;
    copy.Local().scale = source->Scale;
    CurrentItem = &copy;
}

} // namespace tevik
