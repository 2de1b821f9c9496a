#include "apps/desktop/DrawList.h"

#include "engine/scene/AcknowledgeKey.h"
#include "engine/scene/Button.h"
#include "engine/scene/DrawnOnTop.h"
#include "engine/scene/Image.h"
#include "engine/scene/InputField.h"
#include "engine/scene/Label.h"
#include "engine/text/NumberText.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>

namespace tevik {

namespace {

// Folds values into a running 64-bit digest (FNV-1a over each value's hash).
class Digest {
public:
    void Add(std::uint64_t value) {
        state_ ^= value;
        state_ *= 0x100000001b3ULL;
    }
    void Add(float value) { Add(static_cast<std::uint64_t>(FloatBits(value))); }
    void Add(const std::string& text) {
        Add(static_cast<std::uint64_t>(std::hash<std::string>{}(text)));
    }
    void Add(const Color& color) {
        for (float channel : {color.r, color.g, color.b, color.a})
            Add(channel);
    }
    // Places count to the nearest `pixel`, and so do turns: to the turn that moves the rect's
    // corners by a pixel. The box already holds the scale, so of a picture's scale only the
    // mirroring counts: a breath that grows Tevik by less than a pixel draws nothing new.
    void Add(const WorldRect& rect, float pixel) {
        for (float value : {rect.x, rect.y, rect.width, rect.height})
            Add(std::round(value / pixel));
        const float reach = std::max(1.0f, std::hypot(rect.width, rect.height) / 2.0f);
        const float degreesPerPixel = pixel / reach * 180.0f / std::numbers::pi_v<float>;
        Add(std::round(rect.degrees / degreesPerPixel));
        Add(static_cast<std::uint64_t>(rect.MirroredX()) << 1 |
            static_cast<std::uint64_t>(rect.MirroredY()));
    }
    // A text is rendered at its size times the scale, so for a label the scale counts finely.
    void AddTextScale(const WorldRect& rect) { Add(std::round(rect.scale.y * 1000.0f)); }
    std::uint64_t Value() const { return state_; }

private:
    std::uint64_t state_ = 0xcbf29ce484222325ULL;
};

// Adds what an image shows.
void AddImage(Digest& digest, const Image& image) {
    digest.Add(image.picture);
    digest.Add(image.color);
    digest.Add(image.fillAmount);
    digest.Add(static_cast<std::uint64_t>(image.flipX) << 1 |
               static_cast<std::uint64_t>(image.flipY));
}

// Adds what a label shows.
void AddLabel(Digest& digest, const Label& label) {
    digest.Add(label.text);
    digest.Add(label.font);
    digest.Add(label.color);
    digest.Add(static_cast<std::uint64_t>(label.size));
    digest.Add(static_cast<std::uint64_t>(label.bestFit ? label.minSize : -1));
    digest.Add(static_cast<std::uint64_t>(label.align));
}

} // namespace

// Walks the screen from the root's children down, then the branches marked DrawnOnTop.
DrawList DrawList::Collect(GameObject& root, const WorldRect& screen) {
    DrawList list;
    std::vector<DrawItem> onTop;
    for (std::size_t i = 0; i < root.ChildCount(); ++i)
        list.Add(*root.Child(i), screen, &onTop);
    for (const DrawItem& branch : onTop)
        list.Add(*branch.object, branch.rect, nullptr);
    return list;
}

// Adds an object and its children, skipping switched-off branches. While `onTop` collects,
// a marked branch goes there with its parent's rect instead, to be added after the rest.
void DrawList::Add(GameObject& object, const WorldRect& parentRect, std::vector<DrawItem>* onTop) {
    if (!object.ActiveSelf() || object.PendingDestroy()) return;
    if (onTop && object.GetComponent<DrawnOnTop>()) {
        onTop->push_back({&object, parentRect});
        return;
    }
    const WorldRect rect = parentRect.Place(object.Local());
    items_.push_back({&object, rect});
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        Add(*object.Child(i), rect, onTop);
}

// Searches from the last drawn item back; a tap-blocking image without a button ends the search.
GameObject* DrawList::TopmostButtonAt(Vec2 point) const {
    for (auto item = items_.rbegin(); item != items_.rend(); ++item) {
        if (!item->rect.Contains(point)) continue;
        if (item->object->GetComponent<Button>() || item->object->GetComponent<InputField>())
            return item->object;
        const Image* image = item->object->GetComponent<Image>();
        if (image && image->blocksTaps) return nullptr;
    }
    return nullptr;
}

// Searches from the last drawn item back.
GameObject* DrawList::TopmostAcknowledgeButton() const {
    for (auto item = items_.rbegin(); item != items_.rend(); ++item)
        if (item->object->GetComponent<AcknowledgeKey>() && item->object->GetComponent<Button>())
            return item->object;
    return nullptr;
}

// Hashes each item's object, rect, image and label.
const std::vector<std::uint64_t>& DrawList::ItemFingerprints(float pixel) const {
    if (digestPixel_ == pixel) return digests_;
    digestPixel_ = pixel;
    std::vector<std::uint64_t>& digests = digests_;
    digests.clear();
    digests.reserve(items_.size());
    for (const DrawItem& item : items_) {
        Digest digest;
        digest.Add(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(item.object)));
        digest.Add(item.rect, pixel);
        if (const Image* image = item.object->GetComponent<Image>()) AddImage(digest, *image);
        if (const Label* label = item.object->GetComponent<Label>()) {
            AddLabel(digest, *label);
            digest.AddTextScale(item.rect);
        }
        digests.push_back(digest.Value());
    }
    return digests;
}

// Folds the items' digests, in order.
std::uint64_t DrawList::Fingerprint(float pixel) const {
    Digest digest;
    for (std::uint64_t item : ItemFingerprints(pixel)) digest.Add(item);
    return digest.Value();
}

} // namespace tevik
