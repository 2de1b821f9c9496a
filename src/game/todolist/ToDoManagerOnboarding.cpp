#include "engine/runtime/Runtime.h"
#include "engine/scene/Button.h"
#include "engine/scene/Label.h"
#include "game/components/TextManager.h"
#include "game/screens/StableButtons.h"
#include "game/simulation/NewAnatolianStats.h"
#include "game/todolist/ToDoManager.h"

namespace tevik {

namespace {

// One page of the tutorial template and the texts it shows.
struct TutorialPage {
    const char* name;
    std::string (TextManager::*body)() const;
    std::string (TextManager::*title)() const;
};

constexpr TutorialPage kTutorialPages[] = {
    {"Pop_Txt_Tut_Welcoming", &TextManager::WelcomingText, &TextManager::WelcomingTopicText},
    {"Pop_Txt_Tut_Bar_Energy", &TextManager::EnergyBarText, &TextManager::EnergyTopicText},
    {"Pop_Txt_Tut_Bar_Hunger", &TextManager::HungerBarText, &TextManager::HungerTopicText},
    {"Pop_Txt_Tut_Bar_Sleepiness", &TextManager::SleepinessBarText,
     &TextManager::SleepinessTopicText},
    {"Pop_Txt_Tut_Button_Info", &TextManager::InfoButtonText, &TextManager::InfoTopicText},
    {"Pop_Txt_Tut_Button_Todo", &TextManager::ToDoButtonText, &TextManager::ToDoTopicText},
    {"Pop_Txt_Tut_Button_Mask", &TextManager::MaskButtonText, &TextManager::MaskTopicText},
    {"Pop_Txt_Tut_CurrEvent", &TextManager::CurrEventText, &TextManager::CurrEventTopicText},
    {"Pop_Txt_Tut_Difficulty", &TextManager::DifficultyText, &TextManager::DifficultyTopicText},
};

constexpr const char* kDifficultyPage = "Pop_Txt_Tut_Difficulty";

// One text of the difficulty question window, in both languages.
struct QuestionText {
    const char* child;
    const char* tr;
    const char* en;
};

constexpr QuestionText kQuestionTexts[] = {
    {"Question", "Zorluk Seviyesi?", "Difficulty?"},
    {"No Button", "Normal", "Normal"},
    {"Yes Button", "Zor", "Hard"},
    {"Topic", "Zorluk", "Difficulty"},
};

// Sets the first label in the object or below it; a missing object or label is left alone.
void SetLabel(GameObject* object, const std::string& text) {
    if (Label* label = object ? object->GetComponentInChildren<Label>() : nullptr)
        label->text = text;
}

// The button on the child at `index`, or nullptr.
Button* ButtonAt(GameObject& parent, std::size_t index) {
    GameObject* child = parent.Child(index);
    return child ? child->GetComponentInChildren<Button>() : nullptr;
}

} // namespace

void ToDoManager::TutorialStart() {
    Tutorial = &Engine().Instantiate(TutStarter, Engine().Root());
    for (const TutorialPage& page : kTutorialPages) {
        GameObject* popUp = Tutorial->FindChild(page.name);
        if (!popUp) continue;
        SetLabel(popUp->Child(0), (textManager->*page.body)());
        SetLabel(popUp->Child(1), textManager->GotItText());
        SetLabel(popUp->Child(2), (textManager->*page.title)());
    }
    GameObject* difficulty = Tutorial->FindChild(kDifficultyPage);
    Button* acknowledge = difficulty ? difficulty->GetComponentInChildren<Button>() : nullptr;
    if (acknowledge) acknowledge->AddHandler([this] { SmokingQuestion(); });
}

void ToDoManager::SmokingQuestion() {
    Engine().Platform().log.Line("Question asked");
    questionSmoking = &Engine().Instantiate(DifficultyQuestion, *smokingQuestionParent);
    // Either answer sets the difficulty, then lets the clock run again.
    const std::pair<std::size_t, bool> answers[] = {{2, true}, {3, false}};
    for (const auto& [index, smoker] : answers) {
        Button* answer = ButtonAt(*questionSmoking, index);
        if (!answer) continue;
        answer->AddHandler([this, smoker = smoker] { anatolianStats->Smokes(smoker); });
        answer->AddHandler([this] { Owner().SetActive(true); });
    }
    questionSmoking->Local().position = {0.0f, 0.0f, 0.0f};
    questionSmoking->Local().scale = {1.0f, 1.0f, 1.0f};
    // An inactive controller gets no frames, so no action completes while the question is open.
    Owner().SetActive(false);
    const bool turkish = StableButtons::language == 1;
    for (const QuestionText& text : kQuestionTexts)
        SetLabel(questionSmoking->FindChild(text.child), turkish ? text.tr : text.en);
}

void ToDoManager::Day1(bool x) {
    SetDayEvents(day1Events, x);
    if (!x) return;
    Day2(false);
    Day3(false);
}

void ToDoManager::Day2(bool x) {
    SetDayEvents(day2Events, x);
    if (!x) return;
    Day1(false);
    Day3(false);
}

void ToDoManager::Day3(bool x) {
    SetDayEvents(day3Events, x);
    if (!x) return;
    Day2(false);
    Day1(false);
}

void ToDoManager::SetDayEvents(const std::vector<GameObject*>& events, bool shown) {
    for (GameObject* event : events)
        if (event) event->SetActive(shown);
}

void ToDoManager::Restart() {
    // The start screen opens at the end of this frame, so the clean-up below still runs here.
    Engine().LoadScreen(0);
    Engine().Platform().preferences.DeleteKey("Started");
    doList->actions = std::make_shared<ActionList>();
    DeleteSaves(Engine());
}

} // namespace tevik
