/*
 * Checks how lines take up and leave the slots of the info page. A new line goes into the first
 * empty slot, a removal empties the first slot whose text matches exactly, and the other lines
 * never move up.
 */
#include "TextsScreen.h"

namespace tevik {
namespace {

class InfoPageTest : public test::TextsScreen {
protected:
    std::vector<std::string> Lines() { return Dump("info"); }
    std::vector<std::string> Page(std::vector<std::string> lines) {
        // The dump lists empty slots too, so the expected lines are padded with empty strings to
        // the page's length.
        lines.resize(texts->InfoSlots().size());
        return lines;
    }
};

TEST_F(InfoPageTest, TheSameLineTwiceFillsTwoSlotsAndOneRemovalClearsTheFirst) {
    texts->ShowOnInfo("Bored");
    texts->ShowOnInfo("Bored");
    texts->HideOnInfo("Bored");

    EXPECT_EQ(Lines(), Page({"", "Bored"}));
}

TEST_F(InfoPageTest, AClearedSlotIsTheNextToBeFilledAndTheOthersStay) {
    for (const char* line : {"one", "two", "three"})
        texts->ShowOnInfo(line);
    texts->HideOnInfo("two");
    texts->ShowOnInfo("four");

    EXPECT_EQ(Lines(), Page({"one", "four", "three"}));
}

TEST_F(InfoPageTest, RemovalMatchesTheWholeLineExactly) {
    texts->ShowOnInfo("Bored");
    for (const char* other : {"bored", "Bore", "Bored ", "Not shown"})
        texts->HideOnInfo(other);

    EXPECT_EQ(Lines(), Page({"Bored"}));
}

TEST_F(InfoPageTest, AFullPageDropsTheLine) {
    std::vector<std::string> full;
    for (std::size_t i = 0; i < texts->InfoSlots().size(); ++i) {
        full.push_back("line " + std::to_string(i));
        texts->ShowOnInfo(full.back());
    }
    // With no empty slot left, the new line is dropped and no older one gives way.
    texts->ShowOnInfo("one too many");

    EXPECT_EQ(Lines(), full);
}

} // namespace
} // namespace tevik
