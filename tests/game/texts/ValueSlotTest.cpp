/*
 * Opens pop-ups with up to four value changes and checks which picture, arrow and background each
 * slot shows. The values go to CreatePop_UP in the order energy, biological health, mental health,
 * knowledge, and the results are read from the first open pop-up, as records or through the images
 * its DestroyThis component holds. A pop-up therefore has to be open before Marks or Closer is
 * called.
 */
#include "TextsScreen.h"
#include "engine/scene/Image.h"
#include "game/components/DestroyThis.h"

namespace tevik {
namespace {

class ValueSlotTest : public test::TextsScreen {
protected:
    // Looks up PopUp1 by name, the one that the first request of a test opens.
    DestroyThis& Closer() {
        return *runtime->Find("/Texts/PopUps/PopUp1")->GetComponent<DestroyThis>();
    }
    // The marks of the open pop-up: each slot's picture and arrow direction, empty slots skipped.
    std::vector<std::pair<std::string, int>> Marks() {
        std::vector<std::pair<std::string, int>> marks;
        const auto popUps = OpenPopUps();
        for (const auto& mark : popUps[0]["values"])
            marks.emplace_back(mark["picture"], mark["sign"]);
        return marks;
    }
};

TEST_F(ValueSlotTest, NonZeroValuesTakeConsecutiveSlotsWithTheirSign) {
    // Energy falls by 1 and mental health rises by 2. The zero between them takes no slot, so
    // mental health moves up to slot 1, and its 2 is reduced to the sign 1.
    texts->CreatePop_UP({"text"}, "Title", -1, 0, 2, 0);

    EXPECT_EQ(Marks(), (std::vector<std::pair<std::string, int>>{{texts->EnergySprite, -1},
                                                                 {texts->MentalHealthSprite, 1}}));
    const auto& slots = Closer().AffectedImages;
    ASSERT_EQ(slots.size(), 4u);
    EXPECT_EQ(slots[0]->color, Color::White());
    const GameObject& fallingArrow = *slots[0]->Owner().Child(0);
    // Both directions use the same upward picture; a fall is that arrow turned 180 degrees about
    // the x axis.
    EXPECT_EQ(fallingArrow.GetComponent<Image>()->picture, texts->UpRisingSprite);
    EXPECT_EQ(fallingArrow.Local().eulerDegrees, (Vec3{180.0f, 0.0f, 0.0f}));
    EXPECT_EQ(slots[1]->Owner().Child(0)->Local().eulerDegrees, Vec3{});
    EXPECT_EQ(slots[2]->picture, texts->DefaultMaskSprite);
    EXPECT_EQ(slots[3]->picture, texts->DefaultMaskSprite);
    // The backgrounds show as a set, also behind the two slots that stay empty.
    for (const Image* background : Closer().valueBackGrounds)
        EXPECT_EQ(background->color, Color::White());
}

TEST_F(ValueSlotTest, AllFourValuesInTheirOrder) {
    texts->CreatePop_UP({"text"}, "Title", 1, -1, 1, -1);

    EXPECT_EQ(Marks(),
              (std::vector<std::pair<std::string, int>>{{texts->EnergySprite, 1},
                                                        {texts->BiologicalHealthSprite, -1},
                                                        {texts->MentalHealthSprite, 1},
                                                        {texts->KnowledgeSprite, -1}}));
}

TEST_F(ValueSlotTest, NoValuesStillShowTheBackgrounds) {
    // Four zeros passed explicitly are not the same as no values: the backgrounds appear here and
    // stay transparent when the arguments are left out.
    texts->CreatePop_UP({"text"}, "Title", 0, 0, 0, 0);

    EXPECT_TRUE(Marks().empty());
    for (const Image* background : Closer().valueBackGrounds)
        EXPECT_EQ(background->color, Color::White());
}

TEST_F(ValueSlotTest, APlainPopUpLeavesTheBackgroundsHidden) {
    texts->CreatePop_UP({"text"}, "Title");

    for (const Image* background : Closer().valueBackGrounds)
        EXPECT_EQ(background->color.a, 0.0f);
}

TEST_F(ValueSlotTest, TheOverflowPopUpShowsNoValues) {
    // With a limit of 1 the second request already becomes the overflow, which drops the four
    // values it was given.
    texts->popupLimit = 1;
    texts->CreatePop_UP({"text"}, "Title");
    texts->CreatePop_UP({"text"}, "Title", 1, 1, 1, 1);

    EXPECT_TRUE(OpenPopUps()[1]["values"].empty());
}

TEST_F(ValueSlotTest, TheDemonstrationDrawsThreeValuesInOrder) {
    for (int value : {1, -2, 0})
        services.random.QueueInt(value);
    texts->Testing();

    const auto popUp = OpenPopUps()[0];
    EXPECT_EQ(popUp["title"], "Sleeping");
    EXPECT_EQ(popUp["text"], "Slept");
    // Knowledge gets no mark, so three slots are filled and the fourth is skipped.
    EXPECT_EQ(Marks(), (std::vector<std::pair<std::string, int>>{{texts->EnergySprite, -1},
                                                                 {texts->BiologicalHealthSprite, 1},
                                                                 {texts->MentalHealthSprite, -1}}));
}

} // namespace
} // namespace tevik
