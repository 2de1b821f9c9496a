#include <algorithm>

#include "engine/runtime/Runtime.h"
#include "engine/scene/Image.h"
#include "game/screens/ActionDisplayers.h"
#include "game/screens/ActionNames.h"
#include "game/screens/BarList.h"
#include "game/simulation/NewAnatolianStats.h"
#include "game/todolist/ToDoManager.h"

namespace tevik {

namespace {

// Effect operations of the character, by the action whose completion calls them.
using Effect = void (NewAnatolianStats::*)();
struct EffectRow {
    Actions action;
    Effect effect;
};
constexpr EffectRow kEffects[] = {
    {Actions::kt1Chat, &NewAnatolianStats::chat},
    {Actions::kt2KillingTime, &NewAnatolianStats::killingTime},
    {Actions::kt3Music, &NewAnatolianStats::music},
    {Actions::kt4MusicPlus, &NewAnatolianStats::musicPlus},
    {Actions::kt5PlayingGames, &NewAnatolianStats::playinGames},
    {Actions::kt6ReadingBook, &NewAnatolianStats::readingBooks},
    {Actions::kt7SocialMedia, &NewAnatolianStats::SocialMedia},
    {Actions::kt8Sports, &NewAnatolianStats::spor},
    {Actions::kt9WatchingSeries, &NewAnatolianStats::watchingSeries},
    {Actions::kt10WatchingMovies, &NewAnatolianStats::watchingMovies},
    {Actions::sc1CookingFood, &NewAnatolianStats::cooking},
    {Actions::sc2EatingFood, &NewAnatolianStats::eatingFood},
    {Actions::sc3OrderingFood, &NewAnatolianStats::orderingFood},
    {Actions::sc4Sleeping, &NewAnatolianStats::sleeping},
    {Actions::sc5Smoking, &NewAnatolianStats::smoking},
    {Actions::out1FoodShopping, &NewAnatolianStats::outFoodShopping},
    {Actions::out2GlovesShopping, &NewAnatolianStats::outSGlovesNMask},
    {Actions::out3WaterShopping, &NewAnatolianStats::outWaterShopping},
    {Actions::out4Meeting, &NewAnatolianStats::outMeeting},
    {Actions::online1WaterOrdering, &NewAnatolianStats::onlineWaterShopping},
    {Actions::online2FoodOrdering, &NewAnatolianStats::onlineFoodShopping},
    {Actions::online3GlovesOrdering, &NewAnatolianStats::onlineGlovesNMask},
    {Actions::online4OnlineShopping, &NewAnatolianStats::onlineShopping},
    {Actions::news1Web, &NewAnatolianStats::researchWeb},
    {Actions::news2Television, &NewAnatolianStats::researchTelevision},
    {Actions::news3SocialMedia, &NewAnatolianStats::researchSocialMedia},
};

} // namespace

void ToDoManager::ApplyEffect(Actions action) {
    // A value that names no action has no effect; the state update that follows still runs.
    for (const auto& row : kEffects)
        if (row.action == action) {
            (anatolianStats->*row.effect)();
            return;
        }
}

void ToDoManager::UpdateToDoListVisually() {
    barList->UpdateBar();
    names->GetActionNames();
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
    // Looking at any entry at all lets go of what the hand held, match or not.
    const bool anyEntry = std::any_of(Items.begin(), Items.end(),
                                      [](const ActionItems& item) { return !item.ItemOf.empty(); });
    if (anyEntry && CurrentItem) {
        Engine().Destroy(*CurrentItem);
        CurrentItem = nullptr;
    }
    for (const ActionItems& item : Items) {
        if (!item.IsItemOf(action)) continue;
        GameObject& copy = Engine().Instantiate(item.ActionItem, *RightHandTransform);
        copy.Local().position = item.Position;
        // The engine keeps Euler angles in degrees, the unit the records are written in.
        copy.Local().eulerDegrees = item.Rotation;
        copy.Local().scale = item.Scale;
        CurrentItem = &copy;
        return;
    }
}

} // namespace tevik
