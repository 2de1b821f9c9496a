/*
 * Plays a short run of frames by hand and checks what is left on screen after an object
 * disappears. Each frame collects the fixture runtime's draw list and hands it to the afterimages
 * with a time, so the test needs no real waiting. The calls must go in time order, because what
 * fades now depends on what earlier frames noted.
 */
#include "apps/desktop/Afterimages.h"
#include "engine/scene/FadeOut.h"

#include "ScreenFixture.h"

#include <gtest/gtest.h>

namespace tevik {
namespace {

const WorldRect kScreen = WorldRect::Screen(1080, 1920);

class AfterimagesTest : public ScreenFixture {
protected:
    void Frame(double now) {
        const DrawList list = DrawList::Collect(runtime.Root(), kScreen);
        std::vector<ScreenBox> boxes;
        for (const DrawItem& item : list.Items()) boxes.push_back(ScreenBox::Around(item.rect));
        // Opacities and boxes run parallel to the list's items, one entry for each; here
        // everything is fully opaque.
        afterimages.Note(list, std::vector<float>(list.Items().size(), 1.0f), boxes, now);
    }
    int PiecesDrawn(double now) {
        int pieces = 0;
        afterimages.Draw(now, [&](const Afterimages::Piece&, float) { ++pieces; });
        return pieces;
    }
    Afterimages afterimages;
};

TEST_F(AfterimagesTest, AGonePopUpFadesForItsSecondsThenItsPlaceIsDrawnOnceMore) {
    GameObject& popUp = AddObject("PopUp", {100, 100}, {200, 100});
    Add<Image>(popUp);
    Add<FadeOut>(popUp).seconds = 0.15f;
    Add<Label>(AddObject("Text", {10, 10}, {100, 30}, &popUp)).text = "Okay";
    Add<Image>(AddObject("Unmarked", {500, 500}, {10, 10}));
    Frame(1.0);
    EXPECT_FALSE(afterimages.Fading()) << "shown, nothing fades";

    popUp.SetActive(false);
    Frame(1.05);
    EXPECT_TRUE(afterimages.Fading());
    EXPECT_EQ(PiecesDrawn(1.1), 2) << "the pop-up and its text, not the other object";
    EXPECT_TRUE(afterimages.Region().Overlaps({150, 120, 160, 130}));
    EXPECT_FALSE(afterimages.Region().Overlaps({500, 500, 510, 510}));

    // The fade lasts 0.15 s: counted from 1.0 or from 1.05, it still runs at 1.1 and is over by
    // 1.25.
    Frame(1.25);
    EXPECT_FALSE(afterimages.Fading());
    EXPECT_FALSE(afterimages.Region().Empty()) << "its place is drawn clean once more";
    Frame(1.3);
    EXPECT_TRUE(afterimages.Region().Empty());
}

} // namespace
} // namespace tevik
