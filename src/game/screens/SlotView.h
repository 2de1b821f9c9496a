#pragma once

#include "engine/scene/Math.h"

#include <string>

namespace tevik {

class GameObject;
class Image;
class Label;

// The widgets of one list slot: the slot's own background image and the two labels of its
// children "EventName" and "EventFinishTime". Both list displays, the current one and the
// earlier event list, draw their slots through this.
class SlotView {
public:
    // Finds the widgets on the slot object; any that are missing are skipped when drawing.
    explicit SlotView(GameObject& slot);

    void SetPicture(const std::string& picture);
    // Gives both labels the same colour, as the groups are told apart by it.
    void SetLabelColour(Color colour);
    void SetTexts(const std::string& name, const std::string& finishTime);
    // Draws a slot with nothing in it: its picture, the free-time text, no time, white labels.
    void ShowEmpty(const std::string& picture, const std::string& freeTimeText);

private:
    Image* background_;
    Label* name_;
    Label* finishTime_;
};

} // namespace tevik
