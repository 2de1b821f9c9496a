/*
 * Keeps fading pictures of FadeOut subtrees after their objects have left the draw list. Each Note
 * copies the subtrees now listed into shown_, moves those that were in the previous frame but not
 * in this one to fading_, and drops the ones whose time is up. Region and Draw then read that
 * state, so Note has to run first in a frame. Object pointers held between frames are only
 * compared, never followed, because the objects may be destroyed.
 */
#include "apps/desktop/Afterimages.h"

#include "engine/scene/FadeOut.h"

#include <algorithm>

namespace tevik {

namespace {

// An object counts as within itself, so a subtree's own root passes too.
bool IsWithin(const GameObject* object, const GameObject* root) {
    for (; object; object = object->Parent())
        if (object == root) return true;
    return false;
}

// Fields are copied one by one, so a new Image field that affects its look must be added here or
// the afterimage will lack it.
std::unique_ptr<Image> CopyOf(const Image& image) {
    auto copy = std::make_unique<Image>();
    copy->picture = image.picture;
    copy->color = image.color;
    copy->flipX = image.flipX;
    copy->flipY = image.flipY;
    return copy;
}

std::unique_ptr<Label> CopyOf(const Label& label) {
    auto copy = std::make_unique<Label>();
    copy->text = label.text;
    copy->color = label.color;
    copy->font = label.font;
    copy->size = label.size;
    copy->bestFit = label.bestFit;
    copy->minSize = label.minSize;
    copy->align = label.align;
    return copy;
}

} // namespace

// Copies the root item and every item below it, which follow it in the list.
Afterimages::Snapshot Afterimages::Take(const DrawList& list, std::size_t root,
                                        const std::vector<float>& fills,
                                        const std::vector<ScreenBox>& boxes, float seconds) {
    Snapshot snapshot;
    snapshot.seconds = seconds;
    const auto& items = list.Items();
    // The index i also reads fills and boxes, so both must hold one entry per list item, in the
    // same order. The copy stops at the first item outside the root's subtree.
    for (std::size_t i = root; i < items.size() && IsWithin(items[i].object, items[root].object);
         ++i) {
        Piece piece;
        piece.rect = items[i].rect;
        piece.fill = fills[i];
        if (const Image* image = items[i].object->GetComponent<Image>()) piece.image = CopyOf(*image);
        if (const Label* label = items[i].object->GetComponent<Label>()) piece.label = CopyOf(*label);
        snapshot.box = snapshot.box.Union(boxes[i]);
        snapshot.pieces.push_back(std::move(piece));
    }
    return snapshot;
}

void Afterimages::Note(const DrawList& list, const std::vector<float>& fills,
                       const std::vector<ScreenBox>& boxes, double now) {
    std::map<const GameObject*, Snapshot> shown;
    for (std::size_t i = 0; i < list.Items().size(); ++i)
        if (const FadeOut* fade = list.Items()[i].object->GetComponent<FadeOut>())
            shown.emplace(list.Items()[i].object, Take(list, i, fills, boxes, fade->seconds));
    for (auto& [object, snapshot] : shown_)
        if (!shown.contains(object)) {
            // Moving out of shown_ is harmless here, since the whole map is replaced right after
            // the loop.
            snapshot.goneAt = now;
            fading_.push_back(std::move(snapshot));
        }
    shown_ = std::move(shown);
    // Ended boxes last for one Note only, enough for Region to have the vacated area redrawn once.
    ended_ = {};
    std::erase_if(fading_, [&](const Snapshot& snapshot) {
        // A duration of zero ends in the very Note that starts it, so Draw never divides by zero.
        const bool over = now - snapshot.goneAt >= snapshot.seconds;
        if (over) ended_ = ended_.Union(snapshot.box);
        return over;
    });
}

ScreenBox Afterimages::Region() const {
    ScreenBox region = ended_;
    for (const Snapshot& snapshot : fading_) region = region.Union(snapshot.box);
    return region;
}

void Afterimages::Draw(double now, const DrawPiece& draw) const {
    for (const Snapshot& snapshot : fading_) {
        // With seconds 0.5 and goneAt 10.0, a draw at 10.125 gives 0.75; the clamp covers times
        // outside the fade.
        const float left = 1.0f - static_cast<float>((now - snapshot.goneAt) / snapshot.seconds);
        for (const Piece& piece : snapshot.pieces) draw(piece, std::clamp(left, 0.0f, 1.0f));
    }
}

} // namespace tevik
