#include "engine/runtime/Runtime.h"
#include "engine/scene/Button.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Image.h"
#include "engine/scene/Label.h"
#include "game/components/TextManager.h"
#include "game/screens/StableButtons.h"
#include "game/simulation/NewAnatolianStats.h"

#include <array>
#include <bit>

namespace tevik {

namespace {

using S = NewAnatolianStats;

// What a research level does to the symbols of the brain panel.
enum class Symbols { Untouched, Shown, Hidden };

// One research level: its flag, the flag of its knowledge pop-up, its brain texts, what it
// does to the panel, and the line of its pop-up in Turkish and English.
struct BrainLevel {
    bool S::*reached;
    bool S::*popUpShown;
    void (TextManager::*infoTexts)();
    Symbols symbols;
    bool fullBrainPicture;
    const char* topicTr;
    const char* topicEn;
};

// In order: at level 4 all three run, so the panel ends with the level-4 texts, no symbols.
constexpr std::array<BrainLevel, 3> kBrainLevels{{
    {&S::research2, &S::knowdledge, &TextManager::Brain50InfoTexts, Symbols::Untouched, false,
     "Artık beyninin %50'ini kullanıyorsun", "Now that you use 50% of your brain"},
    {&S::research3, &S::knowdledge2, &TextManager::Brain70InfoTexts, Symbols::Shown, false,
     "Artık beyninin %70'ini kullanıyorsun", "Now that you use 70% of your brain"},
    {&S::research4, &S::knowdledge3, &TextManager::Brain100InfoTexts, Symbols::Hidden, true,
     "Artık beyninin %100'ini kullanıyorsun", "Now that you use 100% of your brain"},
}};

// Sets a label's text when the object and its label exist.
void SetText(Label* label, const std::string& text) {
    if (label) label->text = text;
}

} // namespace

// Brings the brain panel up to the research levels reached.
void NewAnatolianStats::ShowBrainLevels(bool popUps) {
    const unsigned reached = LevelsReached();
    if (reached == 0) return;
    // This runs twice a step, nearly always for the levels the panel already shows.
    if (reached != brainPanelLevels) ShowBrainPanel();
    brainPanelLevels = reached;
    if (popUps) OpenKnowledgePopUps();
    // The texts of the last level reached stand. They follow the language too, so they are
    // asked for at every showing; the text manager skips a writing that changes nothing.
    const BrainLevel& lastReached = kBrainLevels[std::bit_width(reached) - 1];
    (textManager->*lastReached.infoTexts)();
}

// One bit for each research level reached, in the order of kBrainLevels.
unsigned NewAnatolianStats::LevelsReached() const {
    unsigned reached = 0;
    for (std::size_t i = 0; i < kBrainLevels.size(); ++i)
        if (this->*kBrainLevels[i].reached) reached |= 1u << i;
    return reached;
}

// Shows the button, the texts and the picture of the levels reached, and the symbols as the
// last level reached that speaks of them leaves them.
void NewAnatolianStats::ShowBrainPanel() {
    ShowBrainButton();
    ShowAll(brainTexts, true);
    Symbols symbols = Symbols::Untouched;
    for (const BrainLevel& level : kBrainLevels) {
        if (!(this->*level.reached)) continue;
        if (level.fullBrainPicture)
            if (Image* picture = BrainPicture()) picture->picture = brain100;
        if (level.symbols != Symbols::Untouched) symbols = level.symbols;
    }
    if (symbols != Symbols::Untouched) ShowAll(brainSymbols, symbols == Symbols::Shown);
}

// The knowledge pop-up of each level reached, the first time it is shown.
void NewAnatolianStats::OpenKnowledgePopUps() {
    for (const BrainLevel& level : kBrainLevels) {
        if (!(this->*level.reached) || this->*level.popUpShown) continue;
        OpenKnowledgePopUp(StableButtons::language == 1 ? level.topicTr : level.topicEn);
        this->*level.popUpShown = true;
    }
}

// Copies the knowledge pop-up under its parent and writes the level's line into it. It is not
// one of the text pop-ups, so their cap does not hold it back.
void NewAnatolianStats::OpenKnowledgePopUp(const std::string& topic) {
    GameObject& popUp = Engine().Instantiate(KnowledgePopUp, *KnowledgeParent);
    popUp.Local().eulerDegrees = Owner().Local().eulerDegrees;
    popUp.Local().position = {0.0f, 0.0f, 0.0f};
    popUp.Local().scale = {1.0f, 1.0f, 1.0f};
    knowledgePopUp = &popUp;
    const bool turkish = StableButtons::language == 1;
    if (GameObject* holder = popUp.FindChild("TopicHolder"))
        SetText(holder->GetComponent<Label>(), topic);
    if (GameObject* button = popUp.FindChild("Button"))
        SetText(button->GetComponentInChildren<Label>(), turkish ? "Tamam" : "Okay");
    if (GameObject* title = popUp.FindChild("RealTopic"))
        SetText(title->GetComponentInChildren<Label>(),
                turkish ? "Tebrikler!" : "Congratulations!");
}

// Shows or hides every object of a list.
void NewAnatolianStats::ShowAll(const std::vector<GameObject*>& objects, bool shown) {
    for (GameObject* object : objects)
        object->SetActive(shown);
}

Image* NewAnatolianStats::BrainPicture() {
    if (!brainPicture) brainPicture = Info70->Owner().GetComponentInChildren<Image>();
    return brainPicture;
}

// The brain button comes with the first research level.
void NewAnatolianStats::ShowBrainButton() {
    Info70->Owner().SetActive(true);
}

} // namespace tevik
