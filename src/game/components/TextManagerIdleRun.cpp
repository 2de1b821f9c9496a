/*
 * Delays the end-screen writes noted during a scoped run until that run's scope ends.
 */
#include "engine/scene/Label.h"
#include "game/components/TextManager.h"

#include <utility>

namespace tevik {

TextManager::IdleRun::IdleRun(TextManager* texts) : texts_(texts) {
    if (texts_) texts_->BeginIdleRun();
}

TextManager::IdleRun::~IdleRun() {
    if (texts_) texts_->EndIdleRun();
}

void TextManager::BeginIdleRun() {
    idleRun = {};
    idleRun.on = true;
}

void TextManager::EndIdleRun() {
    // Taking the notes and clearing the run first means the writes below happen with it off, in
    // the order endingLast gives.
    EndScreenNotes notes = std::move(idleRun.endScreen);
    idleRun = {};
    if (notes.ending && notes.endingLast && notes.summary) WriteSummary(*notes.summary);
    if (notes.ending) WriteEndingIn(notes.ending->code, notes.ending->turkish);
    if (notes.summary && !notes.endingLast) WriteSummary(*notes.summary);
}

} // namespace tevik
