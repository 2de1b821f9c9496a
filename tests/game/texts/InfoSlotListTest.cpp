#include "TextsScreen.h"

namespace tevik {
namespace {

// The info page's labels are looked up once per slot list; a list changed after lines were
// written must be followed, not the labels of the list it replaced.
class InfoSlotListTest : public test::TextsScreen {
protected:
    // The slots of the shipped page, last first.
    std::vector<GameObject*> Reversed() {
        return {texts->InfoSlots().rbegin(), texts->InfoSlots().rend()};
    }
};

TEST_F(InfoSlotListTest, ANewSlotOrderIsFilledFromItsOwnFirstSlot) {
    texts->ShowOnInfo("Bored");
    texts->SetInfoSlots(Reversed());
    texts->ShowOnInfo("Nervous");

    EXPECT_EQ(TextAt("/Texts/InfoPage/Slots/Slot0"), "Bored");
    EXPECT_EQ(TextAt("/Texts/InfoPage/Slots/Slot9"), "Nervous");
}

TEST_F(InfoSlotListTest, RemovalSearchesOnlyTheSlotsNowListed) {
    texts->ShowOnInfo("Bored");
    texts->SetInfoSlots({texts->InfoSlots().begin() + 1, texts->InfoSlots().end()});
    texts->HideOnInfo("Bored");

    EXPECT_EQ(TextAt("/Texts/InfoPage/Slots/Slot0"), "Bored");
}

TEST_F(InfoSlotListTest, AListEmptiedAndRestoredDropsOnlyTheLineWrittenMeanwhile) {
    const std::vector<GameObject*> shipped = texts->InfoSlots();
    texts->ShowOnInfo("Bored");
    texts->SetInfoSlots({});
    texts->ShowOnInfo("Nervous");
    texts->SetInfoSlots(shipped);
    texts->ShowOnInfo("Sleepy");

    EXPECT_EQ(TextAt("/Texts/InfoPage/Slots/Slot0"), "Bored");
    EXPECT_EQ(TextAt("/Texts/InfoPage/Slots/Slot1"), "Sleepy");
}

} // namespace
} // namespace tevik
