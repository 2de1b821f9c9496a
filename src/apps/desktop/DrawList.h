#pragma once

#include "apps/desktop/WorldRect.h"
#include "engine/scene/GameObject.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace tevik {

// One object to draw and where it lands.
struct DrawItem {
    GameObject* object = nullptr;
    WorldRect rect;
};

// The objects of a screen in the order they are drawn: depth first, parents before children,
// only those active in the hierarchy, and the branches marked DrawnOnTop after all the rest.
// Later items cover earlier ones, so the same order decides which button a tap reaches.
class DrawList {
public:
    // Lays out everything below `root` (the screen root, which has no rect of its own).
    static DrawList Collect(GameObject& root, const WorldRect& screen);

    // The objects to draw, first drawn first.
    const std::vector<DrawItem>& Items() const { return items_; }
    // The object drawn last that takes taps (a button or a text box) and whose rect holds the
    // point, or nullptr; a panel that blocks taps hides what lies beneath it.
    GameObject* TopmostButtonAt(Vec2 point) const;
    // The acknowledging button (AcknowledgeKey) drawn last, which Enter and Space press, or
    // nullptr when no pop-up with one is open.
    GameObject* TopmostAcknowledgeButton() const;
    // A digest of everything the list would put on screen; equal digests draw the same picture.
    // Places count to the nearest `pixel` (logical pixels per pixel on screen), so a slow clip
    // (a breath) changes the digest only when it moves something by a pixel.
    std::uint64_t Fingerprint(float pixel = 1.0f) const;
    // A digest of each item's object, rect, image and label, in item order: an item whose
    // digest is unchanged draws the same pixels as before. Worked out once per pixel size: the
    // loop's change check and the renderer's redraw regions both ask for them each frame.
    const std::vector<std::uint64_t>& ItemFingerprints(float pixel = 1.0f) const;

private:
    void Add(GameObject& object, const WorldRect& parentRect, std::vector<DrawItem>* onTop);

    std::vector<DrawItem> items_;
    mutable std::vector<std::uint64_t> digests_;
    mutable std::optional<float> digestPixel_;
};

} // namespace tevik
