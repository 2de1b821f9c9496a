/*
 * Makes the text, pop-up and tutorial components known to scene files and buttons, and adds three
 * JSON views of what the player reads for the headless runner. RegisterTextComponents ties names
 * to types, methods and dump functions. Each dump finds the TextManager anew and reads labels from
 * the scene tree as it stands at the call, so nothing is cached between dumps.
 */
#include "engine/runtime/DumpRegistry.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Image.h"
#include "engine/scene/Label.h"
#include "game/GameComponents.h"
#include "game/components/DestroyThis.h"
#include "game/components/TextManager.h"
#include "game/components/TutorialPages.h"

namespace tevik {

namespace {

using nlohmann::json;

// The text of the first label in the object or below it; "" when there is none.
std::string TextIn(const GameObject* object) {
    // Accepts null so that callers can pass the result of a child lookup without testing it first.
    const Label* label = object ? object->GetComponentInChildren<Label>() : nullptr;
    return label ? label->text : std::string();
}

// The marked value slots of a pop-up: each value's picture and the direction of its arrow.
json ValueMarks(const DestroyThis& closer, const std::string& emptyPicture) {
    json marks = json::array();
    for (const Image* slot : closer.AffectedImages) {
        // A slot still showing the default mask picture carries no value and is left out.
        if (!slot || slot->picture == emptyPicture) continue;
        const GameObject* arrow = slot->Owner().Child(0);
        // Only a turn of exactly 180 degrees about x counts as falling; a slot without an arrow
        // child, or with another angle, gives sign 1.
        const bool falling = arrow && arrow->Local().eulerDegrees.x == 180.0f;
        marks.push_back({{"picture", slot->picture}, {"sign", falling ? -1 : 1}});
    }
    return marks;
}

// Every pop-up open now, oldest first, with the path its close button is pressed by.
json DumpPopUps(Runtime& engine, const std::string&) {
    json popUps = json::array();
    const TextManager* texts = engine.FindComponent<TextManager>();
    // Here the dump is a bare empty array rather than the object with counters returned below, so
    // a reader has to accept both shapes.
    if (!texts || !texts->parentCanvas) return popUps;
    for (std::size_t i = 0; i < texts->parentCanvas->ChildCount(); ++i) {
        const GameObject& popUp = *texts->parentCanvas->Child(i);
        const auto* closer = popUp.GetComponent<DestroyThis>();
        // DestroyIt lowers popupCount before the object is gone, so a pop-up pending destruction
        // is skipped to keep the list in step with the counter.
        if (!closer || popUp.PendingDestroy() || !popUp.FindChild("Pop Up Text")) continue;
        // The title and text are found by child name but the button by position, so the close
        // button must stay the second child of the pop-up.
        popUps.push_back({{"path", popUp.Path()},
                          {"title", TextIn(popUp.FindChild("TopicHolder"))},
                          {"text", TextIn(popUp.FindChild("Pop Up Text"))},
                          {"button", TextIn(popUp.Child(1))},
                          {"values", ValueMarks(*closer, texts->DefaultMaskSprite)}});
    }
    // The count is the TextManager's own counter, not the length of the list; the two can differ,
    // since JustDestroy removes a pop-up without lowering it.
    return {{"count", texts->popupCount},
            {"limit", texts->popupLimit},
            {"limitReached", texts->popupLimitReached},
            {"open", popUps}};
}

// The info page's slots in display order; an empty slot shows "".
json DumpInfo(Runtime& engine, const std::string&) {
    json lines = json::array();
    if (const TextManager* texts = engine.FindComponent<TextManager>())
        for (const GameObject* slot : texts->InfoSlots())
            lines.push_back(TextIn(slot));
    return lines;
}

// The end screen: whether it shows, its title and description and the summary lines.
json DumpEndScreen(Runtime& engine, const std::string&) {
    const TextManager* texts = engine.FindComponent<TextManager>();
    // A null pointer becomes JSON null, which tells a missing end screen from one that exists but
    // is hidden.
    if (!texts || !texts->endGameScreen) return nullptr;
    const GameObject& screen = *texts->endGameScreen;
    // Readers know a summary line by its place alone, so this order is part of the output: index 0
    // is music, index 12 cigarettes. A missing label still adds "", which keeps later lines from
    // shifting.
    const Label* const summary[] = {
        texts->hadMusicText,       texts->hadPlayText,        texts->hadReadText,
        texts->hadSportText,       texts->hadSocialMediaText, texts->hadMoviesText,
        texts->hadChatText,        texts->hadSeriesText,      texts->hadCookText,
        texts->hadOrderFoodText,   texts->hadGoneOutText,     texts->hadMasknGlovesText,
        texts->hadCigaretteText,   texts->hadSleepText,       texts->hadTelevisionNews,
        texts->hadSocialMediaNews, texts->hadInternetNews,
    };
    json lines = json::array();
    for (const Label* label : summary)
        lines.push_back(label ? label->text : std::string());
    return {{"shown", screen.ActiveInHierarchy()},
            {"title", TextIn(screen.FindChild("Title"))},
            {"description", TextIn(screen.FindChild("Deathcription"))},
            {"summary", lines}};
}

// Wires SmokingAfterPopUp to a button with its true or false argument.
Button::Handler BindSmokingAdvice(TextManager& texts, FieldReader& wiring) {
    bool smoker = false;
    wiring.Read("arg", smoker);
    // The argument is read once at wiring and copied into the handler, but the TextManager is held
    // by reference and must outlive the button's handler.
    return [&texts, smoker] { texts.SmokingAfterPopUp(smoker); };
}

} // namespace

// Components of texts, pop-ups, onboarding and the end screen.
void RegisterTextComponents(ComponentRegistry& components, DumpRegistry& dumps) {
    components.Register<TextManager>("TextManager");
    components.Register<DestroyThis>("DestroyThis");
    components.Register<TutorialPages>("TutorialPages");

    // These operations take no argument and so share one member pointer type; SmokingAfterPopUp
    // needs a bool and goes through its own binder below.
    const std::pair<const char*, void (TextManager::*)()> textOperations[] = {
        {"CreateInfoPop_Up", &TextManager::CreateInfoPop_Up},
        {"Brain50InfoTexts", &TextManager::Brain50InfoTexts},
        {"Brain70InfoTexts", &TextManager::Brain70InfoTexts},
        {"Brain100InfoTexts", &TextManager::Brain100InfoTexts},
        {"Testing", &TextManager::Testing},
        {"EndGameTexts", &TextManager::EndGameTexts},
    };
    for (const auto& [name, operation] : textOperations)
        components.Operation<TextManager>("TextManager", name, operation);
    components.Operation<TextManager>("TextManager", "SmokingAfterPopUp", BindSmokingAdvice);
    components.Operation<DestroyThis>("DestroyThis", "DestroyIt", &DestroyThis::DestroyIt);
    components.Operation<DestroyThis>("DestroyThis", "JustDestroy", &DestroyThis::JustDestroy);
    components.Operation<TutorialPages>("TutorialPages", "Next", &TutorialPages::Next);

    dumps.Add("popups", DumpPopUps);
    dumps.Add("info", DumpInfo);
    dumps.Add("endscreen", DumpEndScreen);
}

} // namespace tevik
