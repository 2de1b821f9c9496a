#pragma once

#include "apps/desktop/DrawList.h"
#include "apps/desktop/ScreenBox.h"
#include "engine/scene/Image.h"
#include "engine/scene/Label.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace tevik {

// What the pop-ups and panels marked FadeOut looked like when last drawn, so that once they
// are hidden or destroyed their picture can fade away over the screen for a moment. The
// pieces are copies: the objects may be gone.
class Afterimages {
public:
    // One drawn object of a faded subtree.
    struct Piece {
        WorldRect rect;
        std::unique_ptr<Image> image;
        std::unique_ptr<Label> label;
        float fill = 1.0f;
    };
    using DrawPiece = std::function<void(const Piece&, float alpha)>;

    // Notes the frame about to be drawn at `now` (seconds): copies each FadeOut subtree shown
    // (its items' shown fills in `fills`, boxes in `boxes`), and starts fading those gone.
    void Note(const DrawList& list, const std::vector<float>& fills,
              const std::vector<ScreenBox>& boxes, double now);
    // Where afterimages are, or were until this frame: to be drawn again.
    ScreenBox Region() const;
    // True while any afterimage is still fading.
    bool Fading() const { return !fading_.empty(); }
    // Draws the afterimages over the frame, fainter as they age.
    void Draw(double now, const DrawPiece& draw) const;

private:
    struct Snapshot {
        std::vector<Piece> pieces;
        ScreenBox box;
        float seconds = 0.0f;
        double goneAt = 0.0;
    };

    static Snapshot Take(const DrawList& list, std::size_t root, const std::vector<float>& fills,
                         const std::vector<ScreenBox>& boxes, float seconds);

    std::map<const GameObject*, Snapshot> shown_;
    std::vector<Snapshot> fading_;
    ScreenBox ended_;
};

} // namespace tevik
