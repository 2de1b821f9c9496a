/*
 * Builds small object trees and checks the flat list collected from them: which objects are in it,
 * in what order, where they lie, and which button a tap or the acknowledge key reaches. Order ties
 * these together, since items are drawn first to last and taps are resolved from the last one
 * back. The fingerprint tests collect the list twice around a change and compare digests, which
 * must differ exactly when the picture on screen would. Lists are snapshots, so the tests collect
 * again after each change to the tree.
 */
#include "apps/desktop/DrawList.h"

#include "ScreenFixture.h"
#include "engine/scene/AcknowledgeKey.h"
#include "engine/scene/Button.h"
#include "engine/scene/DrawnOnTop.h"
#include "engine/scene/Image.h"
#include "engine/scene/Label.h"

#include <functional>
#include <string>
#include <vector>

namespace tevik {
namespace {

const WorldRect kScreen = WorldRect::Screen(1080, 1920);

class DrawListTest : public ScreenFixture {
protected:
    std::vector<std::string> DrawnNames() {
        std::vector<std::string> names;
        const DrawList list = DrawList::Collect(runtime.Root(), kScreen);
        for (const DrawItem& item : list.Items())
            names.push_back(item.object->Name());
        return names;
    }
    // Gives the name of the button hit, or "" for none, so objects in these tests need non-empty
    // names. The hit belongs to the runtime's tree and stays valid after the temporary list is
    // gone.
    std::string ButtonAt(Vec2 point) {
        GameObject* hit = DrawList::Collect(runtime.Root(), kScreen).TopmostButtonAt(point);
        return hit ? hit->Name() : "";
    }
};

TEST_F(DrawListTest, DrawsParentsBeforeChildrenDepthFirst) {
    GameObject& panel = AddObject("Panel", {0, 0}, {500, 500});
    // Header is created while the arguments are evaluated, so it is in the tree before Title is
    // added to it. Title then comes ahead of Body, because Header's whole branch is finished
    // before its next sibling.
    AddObject("Title", {0, 0}, {100, 100}, &AddObject("Header", {0, 0}, {500, 100}, &panel));
    AddObject("Body", {0, 100}, {500, 400}, &panel);
    AddObject("Footer", {0, 500}, {500, 100});
    EXPECT_EQ(DrawnNames(),
              (std::vector<std::string>{"Panel", "Header", "Title", "Body", "Footer"}));
}

// UnderHidden is itself active and drops out only through its parent. Doomed must be missing right
// after Destroy, without the runtime having been stepped in between.
TEST_F(DrawListTest, LeavesOutInactiveBranchesAndObjectsBeingDestroyed) {
    GameObject& hidden = AddObject("Hidden", {0, 0}, {100, 100});
    AddObject("UnderHidden", {0, 0}, {10, 10}, &hidden);
    hidden.SetActive(false);
    GameObject& doomed = AddObject("Doomed", {0, 0}, {100, 100});
    runtime.Destroy(doomed);
    AddObject("Shown", {0, 0}, {100, 100});
    EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"Shown"}));
}

TEST_F(DrawListTest, ChildRectFollowsItsParent) {
    GameObject& panel = AddObject("Panel", {100, 200}, {500, 500});
    AddObject("Child", {10, 20}, {30, 40}, &panel);
    const DrawList list = DrawList::Collect(runtime.Root(), kScreen);
    ASSERT_EQ(list.Items().size(), 2u);
    EXPECT_EQ(list.Items()[1].rect.x, 110);
    EXPECT_EQ(list.Items()[1].rect.y, 220);
}

// Inner sits at its parent's corner, so it covers 400 to 450 on both axes. The point 420 therefore
// lies in Back, Panel and Inner, and the child, drawn last, wins. At 650 Back has already ended at
// 500, which leaves Panel; at 900 there is nothing.
TEST_F(DrawListTest, TapReachesTheButtonDrawnLast) {
    Add<Button>(AddObject("Back", {0, 0}, {500, 500}));
    Add<Button>(AddObject("Front", {100, 100}, {100, 100}));
    GameObject& panel = AddObject("Panel", {400, 400}, {300, 300});
    Add<Button>(panel);
    Add<Button>(AddObject("Inner", {0, 0}, {50, 50}, &panel));

    EXPECT_EQ(ButtonAt({150, 150}), "Front");
    EXPECT_EQ(ButtonAt({50, 50}), "Back");
    EXPECT_EQ(ButtonAt({420, 420}), "Inner");
    EXPECT_EQ(ButtonAt({650, 650}), "Panel");
    EXPECT_EQ(ButtonAt({900, 900}), "");
}

// Picture is drawn over Button and covers it fully, but an image lets taps through unless its
// blocksTaps is set.
TEST_F(DrawListTest, TapPassesObjectsWithoutButtonAndInactiveButtons) {
    Add<Button>(AddObject("Button", {0, 0}, {200, 200}));
    Add<Image>(AddObject("Picture", {0, 0}, {200, 200}));
    GameObject& off = AddObject("Off", {0, 0}, {200, 200});
    Add<Button>(off);
    off.SetActive(false);
    EXPECT_EQ(ButtonAt({100, 100}), "Button");
}

// The pop-up covers 50 to 150 and Close 50 to 70. A tap at 55 meets Close first, as the child is
// drawn after its parent; a tap at 100 meets only the blocking panel and must not fall through to
// Menu.
TEST_F(DrawListTest, TapStopsAtAPanelThatBlocksTaps) {
    Add<Button>(AddObject("Menu", {0, 0}, {200, 200}));
    GameObject& popUp = AddObject("PopUp", {50, 50}, {100, 100});
    Add<Image>(popUp).blocksTaps = true;
    Add<Button>(AddObject("Close", {0, 0}, {20, 20}, &popUp));
    EXPECT_EQ(ButtonAt({100, 100}), "") << "the menu under the pop-up is out of reach";
    EXPECT_EQ(ButtonAt({55, 55}), "Close");
    EXPECT_EQ(ButtonAt({10, 10}), "Menu");
}

// Plain depth-first order would be Texts, End, Restart, PopUps, Gear. DrawnOnTop moves End behind
// all the others in the list, and its child Restart goes with it. Only the order changes: Restart
// still starts at 100 + 10 = 110 across. Gear fills the screen, yet it gets taps only outside End,
// such as at 50.
TEST_F(DrawListTest, AScreenDrawnOnTopCoversWhatComesLaterAndKeepsItsTaps) {
    GameObject& texts = AddObject("Texts", {0, 0}, {1080, 1920});
    GameObject& end = AddObject("End", {100, 100}, {800, 800}, &texts);
    Add<DrawnOnTop>(end);
    Add<Image>(end).blocksTaps = true;
    Add<Button>(AddObject("Restart", {10, 20}, {100, 100}, &end));
    AddObject("PopUps", {0, 0}, {1080, 1920}, &texts);
    Add<Button>(AddObject("Gear", {0, 0}, {1080, 1920}));

    EXPECT_EQ(DrawnNames(),
              (std::vector<std::string>{"Texts", "PopUps", "Gear", "End", "Restart"}));
    const DrawList list = DrawList::Collect(runtime.Root(), kScreen);
    EXPECT_EQ(list.Items()[4].rect.x, 110) << "the branch keeps its place in its parent";
    EXPECT_EQ(ButtonAt({500, 500}), "") << "the gear under the end screen is out of reach";
    EXPECT_EQ(ButtonAt({150, 150}), "Restart");
    EXPECT_EQ(ButtonAt({50, 50}), "Gear");
}

// One change to a drawn object, and whether the screen would look different after it.
struct LookChange {
    const char* what;
    std::function<void(GameObject&, Image&, Label&)> change;
    bool looksDifferent;
};

// ScreenFixture already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class DrawListFingerprint : public ScreenFixture, public testing::WithParamInterface<LookChange> {};

TEST_P(DrawListFingerprint, ChangesExactlyWhenTheLookChanges) {
    GameObject& object = AddObject("Card", {10, 10}, {200, 100});
    Image& image = Add<Image>(object);
    Label& label = Add<Label>(object);
    label.text = "Merhaba";
    // A second object keeps the list from being empty in the case that hides the card.
    Add<Button>(AddObject("Other", {0, 500}, {100, 100}));
    const auto before = DrawList::Collect(runtime.Root(), kScreen).Fingerprint();
    GetParam().change(object, image, label);
    const auto after = DrawList::Collect(runtime.Root(), kScreen).Fingerprint();
    // Works in both directions: a visible change that leaves the digest alone fails, and so does
    // an invisible one that alters it.
    EXPECT_EQ(before != after, GetParam().looksDifferent) << GetParam().what;
}

// Each case alters one property, so a failure points at what the digest misses. The "nothing" case
// shows that two collections of the same tree agree. For position, 10 to 11 is a whole pixel and
// counts, while 10 to 10.3 stays on the same pixel and does not.
INSTANTIATE_TEST_SUITE_P(
    Cases, DrawListFingerprint,
    testing::Values(
        LookChange{"nothing", [](GameObject&, Image&, Label&) {}, false},
        LookChange{"text", [](GameObject&, Image&, Label& l) { l.text = "Hoşça kal"; }, true},
        LookChange{"text colour", [](GameObject&, Image&, Label& l) { l.color.a = 0.5f; }, true},
        LookChange{"text size", [](GameObject&, Image&, Label& l) { l.size = 40; }, true},
        LookChange{"alignment", [](GameObject&, Image&, Label& l) { l.align = TextAlign::Left; },
                   true},
        LookChange{"picture", [](GameObject&, Image& i, Label&) { i.picture = "room"; }, true},
        LookChange{"fill", [](GameObject&, Image& i, Label&) { i.fillAmount = 0.4f; }, true},
        LookChange{"flip", [](GameObject&, Image& i, Label&) { i.flipY = true; }, true},
        LookChange{"tint", [](GameObject&, Image& i, Label&) { i.color.g = 0; }, true},
        LookChange{"position", [](GameObject& o, Image&, Label&) { o.Local().position.x = 11; },
                   true},
        LookChange{"turn", [](GameObject& o, Image&, Label&) { o.Local().eulerDegrees.z = 5; },
                   true},
        LookChange{"a move of less than half a pixel",
                   [](GameObject& o, Image&, Label&) { o.Local().position.x = 10.3f; }, false},
        LookChange{"hidden", [](GameObject& o, Image&, Label&) { o.SetActive(false); }, true}));

// A picture's scale shows only through its box, so a breath too slight to move an edge by a
// pixel redraws nothing; a label's text is rendered at the scaled size, so there it counts.
TEST_F(DrawListTest, ScaleCountsForAPictureOnlyWhenItsBoxChangesByAPixel) {
    GameObject& tevik = AddObject("Tevik", {100, 100}, {400, 600});
    Add<Image>(tevik);
    GameObject& caption = AddObject("Caption", {0, 1000}, {400, 100});
    Add<Label>(caption).text = "Merhaba";
    // Collects anew on each call, since a list does not follow later changes. Index 0 is Tevik and
    // 1 is Caption, in the order they were added.
    const auto digests = [this] {
        return DrawList::Collect(runtime.Root(), kScreen).ItemFingerprints();
    };
    const auto before = digests();

    // 600 px times 1.0005 is 600.3, too little to move an edge by a pixel. The caption's box grows
    // by only 0.2 px, from 100 to 100.2, but its digest has to change all the same.
    tevik.Local().scale = {1.0f, 1.0005f};
    caption.Local().scale = {1.0f, 1.002f};
    const auto slight = digests();
    EXPECT_EQ(slight[0], before[0]) << "the picture grew by a third of a pixel";
    EXPECT_NE(slight[1], before[1]) << "the text is rendered at another size";

    // 600 times 1.012 is 607.2, so now the box itself changes.
    tevik.Local().scale = {1.0f, 1.012f};
    EXPECT_NE(digests()[0], before[0]) << "the picture grew by seven pixels";
    // The height is back to its first value, so the negative width scale alone has to show in the
    // digest.
    tevik.Local().scale = {-1.0f, 1.0f};
    EXPECT_NE(digests()[0], before[0]) << "mirrored";
}

} // namespace
} // namespace tevik

namespace tevik {
namespace {

class DrawListAcknowledge : public ScreenFixture {};

// The plain button is drawn last but has no AcknowledgeKey, so the search passes over it. Among
// the two that have one, the later drawn wins; hiding it hands the key to the one below, and with
// both hidden the result is null.
TEST_F(DrawListAcknowledge, EnterPressesTheTopmostPopUpsOkayButton) {
    GameObject& first = AddObject("First", {0, 0}, {100, 100});
    Add<Button>(first);
    Add<AcknowledgeKey>(first);
    GameObject& second = AddObject("Second", {0, 0}, {100, 100});
    Add<Button>(second);
    Add<AcknowledgeKey>(second);
    Add<Button>(AddObject("PlainButtonOnTop", {0, 0}, {100, 100}));
    EXPECT_EQ(DrawList::Collect(runtime.Root(), kScreen).TopmostAcknowledgeButton(), &second);
    second.SetActive(false);
    EXPECT_EQ(DrawList::Collect(runtime.Root(), kScreen).TopmostAcknowledgeButton(), &first);
    first.SetActive(false);
    EXPECT_EQ(DrawList::Collect(runtime.Root(), kScreen).TopmostAcknowledgeButton(), nullptr);
}

} // namespace
} // namespace tevik
