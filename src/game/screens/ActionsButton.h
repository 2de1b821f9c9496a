#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace tevik {

class Animator;

// The two-level action menu: a category level and one panel per action group. Opening a level
// closes everything else, so exactly one level shows at a time, and restarts the entrance
// animations of the menu buttons.
class ActionsButton : public Component {
public:
    Animator* readingBook = nullptr;
    Animator* music = nullptr;
    std::vector<GameObject*> sleepHourButtons;
    std::vector<GameObject*> categoryObjects;
    std::vector<GameObject*> killingTimes;
    std::vector<GameObject*> selfCare;
    std::vector<GameObject*> outs;
    std::vector<GameObject*> onlines;
    std::vector<GameObject*> news;
    std::vector<Animator*> topFieldObjects;
    std::vector<Animator*> midLeftFieldObjects;
    std::vector<Animator*> midRightFieldObjects;
    std::vector<Animator*> lowLeftFieldObjects;
    std::vector<Animator*> lowRightFieldObjects;
    std::vector<Animator*> lowestLeftFieldObjects;
    std::vector<Animator*> lowestRightFieldObjects;

    void ReadFields(FieldReader& fields) override;

    void OpenCategories(bool active);
    void OpenKillingTimes(bool active);
    void OpenSelfCare(bool active);
    void OpenOuts(bool active);
    void OpenOnline(bool active);
    void OpenNews(bool active);
    // Hides the category level, every panel and the sleep-duration buttons.
    void CloseAll();
    // Restarts the entrance animation of every menu button.
    void BT_Animations();

private:
    // Hides a panel, or opens it in place of whatever level was showing.
    void OpenPanel(const std::vector<GameObject*>& panel, bool active, bool animateIcons);
    static void Show(const std::vector<GameObject*>& objects, bool active);
};

} // namespace tevik
