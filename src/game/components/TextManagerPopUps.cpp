#include "engine/runtime/Runtime.h"
#include "engine/scene/Image.h"
#include "engine/scene/Label.h"
#include "game/components/DestroyThis.h"
#include "game/components/SameKey.h"
#include "game/components/TextManager.h"

#include <cstdint>
#include <string>
#include <utility>

namespace tevik {

namespace {

// The first label in the object or below it, or nullptr for a missing object.
Label* LabelIn(GameObject* object) {
    return object ? object->GetComponentInChildren<Label>() : nullptr;
}

// Gives a title or message the pop-up font and lets it shrink to fit its box.
void UseDefaultFont(Label& label, const std::string& font) {
    label.font = font;
    label.bestFit = true;
}

// The lowest "PopUp<n>" not taken under the parent. Each open copy gets a path of its own, so
// the runner and tests can press one pop-up's button without meeting another's; a copy still
// waiting for the end of the frame to leave keeps its name until it is gone.
std::string FreePopUpName(const GameObject& parent) {
    for (int number = 1;; ++number) {
        std::string name = "PopUp" + std::to_string(number);
        if (!parent.FindChild(name)) return name;
    }
}

// The first value slot that still shows the empty-slot picture. A marked slot shows another
// picture, so the marks of one pop-up take consecutive slots in the order they are made.
Image* FreeSlot(const DestroyThis& closer, const std::string& emptyPicture) {
    for (Image* slot : closer.AffectedImages)
        if (slot && slot->picture == emptyPicture) return slot;
    return nullptr;
}

// Shows a value's picture in the slot and its trend arrow, upside down for a falling value.
void MarkSlot(Image& slot, const std::string& picture, const std::string& arrowPicture,
              bool falling) {
    slot.color = Color::White();
    slot.picture = picture;
    GameObject* arrowObject = slot.Owner().Child(0);
    Image* arrow = arrowObject ? arrowObject->GetComponent<Image>() : nullptr;
    if (!arrow) return;
    arrow->picture = arrowPicture;
    arrow->color = Color::White();
    // Pop-ups are not rotated, so the arrow's own half turn about the horizontal axis is its
    // turn on screen.
    if (falling) arrowObject->Local().eulerDegrees = {180.0f, 0.0f, 0.0f};
}

} // namespace

void TextManager::CreatePop_UP(const Texts& pop_UpText, const std::string& topicString) {
    if (GameObject* popUp = OpenUnderCap(pop_UpText, topicString)) WriteCaption(*popUp);
}

void TextManager::CreatePop_UP(const Texts& pop_UpText, const std::string& topicString, int energy,
                               int physicalHealth, int mentalHealth, int knowledge) {
    GameObject* popUp = OpenUnderCap(pop_UpText, topicString);
    if (!popUp) return;
    MarkValues(*popUp, energy, physicalHealth, mentalHealth, knowledge);
    WriteCaption(*popUp);
}

void TextManager::CreateNoticePop_UP(const std::string& text, const std::string& topicString) {
    GameObject& popUp = CopyPopUp();
    WriteMessage(popUp, {text}, topicString);
    WriteCaption(popUp);
}

void TextManager::CreateInfoPop_Up() {
    CreatePop_UP(Pick(ListPair{&TextManager::InfoTextsTr, &TextManager::InfoTextsEn}),
                 Pick("Bilgi", "Hints"));
}

GameObject* TextManager::OpenUnderCap(const Texts& wordings, const std::string& topicString) {
    if (popupCount < popupLimit) {
        ++popupCount;
        GameObject& popUp = CopyPopUp();
        WriteMessage(popUp, wordings, topicString);
        return &popUp;
    }
    // One overflow pop-up stands for every message dropped until the player closes some.
    if (!popupLimitReached) OpenOverflow();
    return nullptr;
}

GameObject& TextManager::CopyPopUp() {
    GameObject& popUp =
        Engine().Instantiate(pop_UpDefault, *parentCanvas, FreePopUpName(*parentCanvas));
    popUp.Local().position = {0.0f, 0.0f, 0.0f};
    popUp.Local().scale = {1.0f, 1.0f, 1.0f};
    pop_UpHolder = &popUp;
    return popUp;
}

void TextManager::WriteMessage(GameObject& popUp, const Texts& wordings,
                               const std::string& topicString) {
    if (Label* text = LabelIn(popUp.FindChild("Pop Up Text"))) text->text = Draw(wordings, "TextManager.CreatePop_UP");
    Label* title = LabelIn(popUp.FindChild("TopicHolder"));
    if (!title) return;
    title->text = topicString;
    if (!topicString.empty()) UseDefaultFont(*title, defaultFont);
}

void TextManager::OpenOverflow() {
    GameObject& popUp = CopyPopUp();
    if (Label* title = LabelIn(popUp.FindChild("TopicHolder"))) title->text.clear();
    if (Label* text = LabelIn(popUp.FindChild("Pop Up Text"))) {
        text->text =
            Pick("Sen gittiğinden beri çok şey oldu, bazılarını unuttum",
                 "There has been lots of things since you had gone, I bearly remember them");
        UseDefaultFont(*text, defaultFont);
    }
    popupLimitReached = true;
    ++popupCount;
}

void TextManager::MarkValues(GameObject& popUp, int energy, int physicalHealth, int mentalHealth,
                             int knowledge) const {
    auto* closer = popUp.GetComponent<DestroyThis>();
    if (!closer) return;
    const std::pair<int, const std::string*> values[] = {
        {energy, &EnergySprite},
        {physicalHealth, &BiologicalHealthSprite},
        {mentalHealth, &MentalHealthSprite},
        {knowledge, &KnowledgeSprite},
    };
    for (const auto& [value, picture] : values) {
        if (value == 0) continue;
        if (Image* slot = FreeSlot(*closer, DefaultMaskSprite))
            MarkSlot(*slot, *picture, UpRisingSprite, value < 0);
    }
    for (Image* background : closer->valueBackGrounds)
        if (background) background->color = Color::White();
}

void TextManager::WriteCaption(GameObject& popUp) {
    if (Label* caption = LabelIn(popUp.Child(1))) caption->text = Pick("Tamam", "Okay");
}

void TextManager::SetInfoSlots(std::vector<GameObject*> slots) {
    infoSlots = std::move(slots);
    slotLabelsStale = true;
}

const std::vector<Label*>& TextManager::SlotLabels() {
    if (slotLabelsStale) {
        slotLabels.clear();
        for (GameObject* slot : infoSlots)
            slotLabels.push_back(LabelIn(slot));
        slotLabelsStale = false;
        MarkLinesOnPage();
    }
    return slotLabels;
}

void TextManager::ShowOnInfo(std::string_view infoString) {
    for (Label* line : SlotLabels()) {
        if (line && line->text.empty()) {
            line->text = infoString;
            linesOnPage |= LineMark(infoString);
            return;
        }
    }
}

void TextManager::HideOnInfo(std::string_view infoString) {
    ClearInfoLine(infoString);
}

void TextManager::MarkLinesOnPage() {
    linesOnPage = 0;
    for (const Label* line : slotLabels)
        if (line) linesOnPage |= LineMark(line->text);
}

bool TextManager::ClearInfoLine(std::string_view infoString) {
    // The page's lines often share a length with the one looked for, seldom its first letter.
    for (Label* line : SlotLabels()) {
        if (line && SameKey(line->text, infoString)) {
            line->text.clear();
            MarkLinesOnPage();
            return true;
        }
    }
    return false;
}

void TextManager::Testing() {
    // Drawn one by one so the order of the draws is fixed.
    const Random::Asking asking(Engine().Platform().random, "TextManager.Testing");
    const int physicalHealth = Engine().Platform().random.Range(-2, 2);
    const int mentalHealth = Engine().Platform().random.Range(-2, 2);
    const int knowledge = Engine().Platform().random.Range(-2, 2);
    CreatePop_UP({"Slept"}, "Sleeping", -1, physicalHealth, mentalHealth, knowledge);
}

} // namespace tevik
