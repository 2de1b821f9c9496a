/*
 * Steps through page objects using their own active flags as the only record of the current page.
 */
#include "game/components/TutorialPages.h"

#include "engine/scene/FieldReader.h"
#include "engine/runtime/Runtime.h"

namespace tevik {

void TutorialPages::ReadFields(FieldReader& fields) {
    fields.Refs("pages", pages);
}

void TutorialPages::Awake() {
    for (std::size_t i = 0; i < pages.size(); ++i)
        pages[i]->SetActive(i == 0);
}

void TutorialPages::Next() {
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (!pages[i]->ActiveSelf()) continue;
        pages[i]->SetActive(false);
        if (i + 1 < pages.size()) {
            pages[i + 1]->SetActive(true);
            return;
        }
    }
    // Reached after the last page, and also when no page is active or the list is empty.
    Engine().Destroy(Owner());
}

} // namespace tevik
