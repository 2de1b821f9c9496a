/*
 * Checks what the character's research count makes visible on screen. A test sets the count or
 * performs research activities, runs checkStates for a step, then looks up scene objects by path
 * and reads the pop-ups under the knowledge parent. The levels come at counts of 15, 40 and 60.
 * Pop-ups gather under that parent in level order until they are closed, so child 0 belongs to
 * level two and child 1 to level three.
 */
#include "CharacterFixture.h"
#include "engine/scene/Image.h"
#include "engine/scene/Label.h"

namespace tevik::test {
namespace {

// These are the last path segments under both "/Texts/Brain/Texts" and "/Texts/Brain/Symbols", so
// the spelling has to match the scene's object names.
constexpr const char* kOrgans[] = {"Lung",  "Stomach", "Liver",     "Kidney",
                                   "Heart", "Dopamin", "Serotonin", "Endorfin"};

// The research levels as the step shows them: the brain panel and the knowledge pop-ups.
class BrainPanelTest : public CharacterFixture {
protected:
    GameObject& KnowledgeParent() { return Object("/Texts/KnowledgeParent"); }

    // The three texts of the knowledge pop-up at this position under its parent.
    std::vector<std::string> KnowledgeTexts(std::size_t index) {
        // The child is dereferenced unchecked, so a pop-up must exist at this index.
        GameObject& popUp = *KnowledgeParent().Child(index);
        return {popUp.FindChild("TopicHolder")->GetComponent<Label>()->text,
                popUp.FindChild("Button")->GetComponentInChildren<Label>()->text,
                popUp.FindChild("RealTopic")->GetComponentInChildren<Label>()->text};
    }
    // True when every brain object of the group ("Texts" or "Symbols") is shown.
    bool AllShown(const std::string& group, bool shown) {
        // With shown false this asks that the whole group be hidden, which is not the opposite of
        // AllShown(group, true): a half-shown group fails both.
        for (const char* organ : kOrgans)
            if (Object("/Texts/Brain/" + group + "/" + organ).ActiveSelf() != shown) return false;
        return true;
    }
};

TEST_F(BrainPanelTest, NothingBeforeLevelTwo) {
    // 14 is the highest count that still leaves the panel hidden.
    stats->researchCount = 14;
    stats->checkStates();
    EXPECT_FALSE(Object("/Texts/Brain/Info70").ActiveSelf());
    EXPECT_TRUE(AllShown("Texts", false));
    EXPECT_EQ(KnowledgeParent().ChildCount(), 0u);
}

TEST_F(BrainPanelTest, LevelTwoShowsThePanelAndOnePopUp) {
    stats->researchCount = 15;
    stats->checkStates();
    EXPECT_TRUE(stats->research2);
    EXPECT_TRUE(Object("/Texts/Brain/Info70").ActiveSelf());
    EXPECT_TRUE(AllShown("Texts", true));
    EXPECT_TRUE(AllShown("Symbols", false));
    // An assertion rather than an expectation, because the lines below read child 0.
    ASSERT_EQ(KnowledgeParent().ChildCount(), 1u);
    EXPECT_EQ(KnowledgeTexts(0), (std::vector<std::string>{"Now that you use 50% of your brain",
                                                           "Okay", "Congratulations!"}));
    // The pop-up must sit at its parent's origin at full size, with no offset or scale picked up
    // on being attached.
    const Transform& placed = KnowledgeParent().Child(0)->Local();
    EXPECT_EQ(placed.position, (Vec3{0.0f, 0.0f, 0.0f}));
    EXPECT_EQ(placed.scale, (Vec3{1.0f, 1.0f, 1.0f}));

    // A second step at the same count must not announce the level again.
    stats->checkStates();
    EXPECT_EQ(KnowledgeParent().ChildCount(), 1u);
}

TEST_F(BrainPanelTest, LevelThreeShowsTheSymbols) {
    // The count jumps from its starting value past 15 straight to 40, so a single step reaches two
    // levels and opens both pop-ups, the lower level's first.
    stats->researchCount = 40;
    stats->checkStates();
    EXPECT_TRUE(AllShown("Symbols", true));
    EXPECT_EQ(KnowledgeParent().ChildCount(), 2u);
    EXPECT_EQ(KnowledgeTexts(1)[0], "Now that you use 70% of your brain");
}

TEST_F(BrainPanelTest, LevelFourEndsWithTheFullBrainAndNoSymbols) {
    stats->researchCount = 60;
    stats->checkStates();
    EXPECT_TRUE(AllShown("Texts", true));
    // The symbols belong to level three alone: shown at 40, hidden again at 60, while the texts
    // stay.
    EXPECT_TRUE(AllShown("Symbols", false));
    EXPECT_EQ(Object("/Texts/Brain/Info70").GetComponent<Image>()->picture, stats->brain100);
    ASSERT_EQ(KnowledgeParent().ChildCount(), 3u);
    EXPECT_EQ(KnowledgeTexts(2)[0], "Now that you use 100% of your brain");
    EXPECT_TRUE(stats->knowdledge && stats->knowdledge2 && stats->knowdledge3);
}

// The panel is written again only when the levels reached change, so each rise must show in
// the step that brings it, and the steps between must leave it as it was.
TEST_F(BrainPanelTest, ThePanelFollowsEachRiseOfTheLevels) {
    struct Rise {
        int researchCount;
        bool symbolsShown;
        bool fullBrain;
    };
    // At 15 only the texts show, at 40 the symbols join them, and at 60 the symbols go and the
    // button takes the full brain picture.
    const Rise rises[] = {{15, false, false}, {40, true, false}, {60, false, true}};
    for (const Rise& rise : rises) {
        SCOPED_TRACE(rise.researchCount);
        stats->researchCount = rise.researchCount;
        // The first step brings the rise, and the second runs with an unchanged count and must
        // show the same panel.
        for (int step = 0; step < 2; ++step) {
            stats->checkStates();
            EXPECT_TRUE(Object("/Texts/Brain/Info70").ActiveSelf());
            EXPECT_TRUE(AllShown("Texts", true));
            EXPECT_TRUE(AllShown("Symbols", rise.symbolsShown));
            const Image& button = *Object("/Texts/Brain/Info70").GetComponent<Image>();
            EXPECT_EQ(button.picture == stats->brain100, rise.fullBrain);
        }
    }
    // Six steps have run, but each level announced itself once, which leaves three pop-ups.
    EXPECT_EQ(KnowledgeParent().ChildCount(), 3u);
}

TEST_F(BrainPanelTest, TurkishPopUp) {
    // Creating a StableButtons component overwrites this static value from the system language, so
    // it is set after the fixture has opened the screen.
    StableButtons::language = 1;
    stats->researchCount = 15;
    stats->checkStates();
    EXPECT_EQ(KnowledgeTexts(0), (std::vector<std::string>{"Artık beyninin %50'ini kullanıyorsun",
                                                           "Tamam", "Tebrikler!"}));
}

TEST_F(BrainPanelTest, TheFourteenthResearchReachesLevelTwoInItsOwnStep) {
    // After these 13 activities the level is still out of reach; one reading session then brings
    // the count to exactly 15, which shows that both kinds of activity count as research.
    for (int research = 1; research <= 13; ++research) {
        stats->researchTelevision();
        stats->checkStates();
    }
    EXPECT_FALSE(stats->research2);
    stats->readingBooks();
    stats->checkStates();
    EXPECT_EQ(stats->researchCount, 15);
    EXPECT_TRUE(stats->research2);
    EXPECT_EQ(KnowledgeParent().ChildCount(), 1u);
}

TEST_F(BrainPanelTest, TheKnowledgePopUpClosesWithItsButton) {
    stats->researchCount = 15;
    stats->checkStates();
    ASSERT_TRUE(runtime->Click(*KnowledgeParent().Child(0)->FindChild("Button")));
    // The pop-up is counted only after a frame has run, so its removal need not happen inside the
    // click.
    runtime->RunFrame(0.02f);
    EXPECT_EQ(KnowledgeParent().ChildCount(), 0u);
}

} // namespace
} // namespace tevik::test
