#include <array>

#include "engine/runtime/Runtime.h"
#include "engine/scene/Animator.h"
#include "game/components/TextManager.h"
#include "game/simulation/NewAnatolianStats.h"
#include "game/todolist/ToDoManager.h"

namespace tevik {

namespace {

// The idle animations of the character, one boolean parameter each; the draw picks one by index.
constexpr std::array<const char*, 3> kIdleAnimations{"Animation1", "Animation2", "Animation3"};

} // namespace

void ToDoManager::Update() {
    CheckAnimCooldown();
    CheckActionTime(0);
    if (Engine().BackPressed()) {
        Engine().Quit();
        WriteLog("called method: Applican Quit ");
    }
}

void ToDoManager::CheckAnimCooldown() {
    randomAnimCooldown -= Engine().DeltaTime();
    if (randomAnimCooldown > 0.0f) return;
    Random& random = Engine().Platform().random;
    const Random::Asking asking(random, "ToDoManager.CheckAnimCooldown");
    // Cleared from the last to the first, then exactly one is set.
    for (auto name = kIdleAnimations.rbegin(); name != kIdleAnimations.rend(); ++name)
        animator->SetBool(*name, false);
    const int drawn = random.Range(0, static_cast<int>(kIdleAnimations.size()));
    animator->SetBool(kIdleAnimations[static_cast<std::size_t>(drawn)], true);
    randomAnimCooldown = random.Range(minAnimCooldown, maxAnimCooldown);
}

void ToDoManager::CheckActionTime(int x) {
    if (x < 0 || static_cast<std::size_t>(x) >= List().size()) return;
    // Read only before its completion erases it; the completion holds on to it itself.
    const ActionHolder* record = List()[static_cast<std::size_t>(x)].get();
    // An absent record (only a damaged save holds one) is never due; testing it must not crash.
    if (record && record->finishTime < Now() && !CompleteAction(static_cast<std::size_t>(x)))
        return;
    // Once an action has completed, the character is never left without one.
    if (List().empty()) AddToList(Actions::kt2KillingTime);
}

bool ToDoManager::CompleteAction(std::size_t index) {
    const std::shared_ptr<ActionHolder> record = List()[index];
    ApplyEffect(record->actualAction);
    anatolianStats->checkStates();
    // The mask stays on only if one was ever used; the stock in hand is not what counts here.
    ShowMask(anatolianStats->isGlovesNMaskOn && anatolianStats->hadMasknGloves > 0);
    lastEventTime = record->finishTime;
    List().erase(List().begin() + static_cast<std::ptrdiff_t>(index));
    UpdateToDoListVisually();
    if (!anatolianStats->isEnded) return true;
    textManager->EndGameTexts();
    return false;
}

} // namespace tevik
