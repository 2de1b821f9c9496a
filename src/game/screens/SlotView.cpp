#include "game/screens/SlotView.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Image.h"
#include "engine/scene/Label.h"

namespace tevik {

namespace {

// The label on the named child of the slot, or nullptr.
Label* ChildLabel(GameObject& slot, const char* name) {
    GameObject* child = slot.FindChild(name);
    return child ? child->GetComponent<Label>() : nullptr;
}

} // namespace

SlotView::SlotView(GameObject& slot)
    : background_(slot.GetComponent<Image>()), name_(ChildLabel(slot, "EventName")),
      finishTime_(ChildLabel(slot, "EventFinishTime")) {}

void SlotView::SetPicture(const std::string& picture) {
    if (background_) background_->picture = picture;
}

void SlotView::SetLabelColour(Color colour) {
    if (name_) name_->color = colour;
    if (finishTime_) finishTime_->color = colour;
}

void SlotView::SetTexts(const std::string& name, const std::string& finishTime) {
    if (name_) name_->text = name;
    if (finishTime_) finishTime_->text = finishTime;
}

void SlotView::ShowEmpty(const std::string& picture, const std::string& freeTimeText) {
    SetPicture(picture);
    SetTexts(freeTimeText, "");
    SetLabelColour(Color::White());
}

} // namespace tevik
