/*
 * Asks for pop-ups through CreatePop_UP with the limit lowered to three, and checks how the open
 * count, the limit flag and the overflow pop-up change together. Tests close pop-ups by scene path
 * and read them back from OpenPopUps or from the labels themselves. Whether a request gives a
 * regular pop-up, the overflow or nothing depends on what was opened and closed before it, so the
 * number of requests ahead of each check matters. The language is static state and has to be set
 * before the request whose wording it should choose.
 */
#include "TextsScreen.h"
#include "game/components/DestroyThis.h"

namespace tevik {
namespace {

constexpr const char* kOverflowEn =
    "There has been lots of things since you had gone, I bearly remember them";

class PopUpCapTest : public test::TextsScreen {
protected:
    PopUpCapTest() { texts->popupLimit = 3; }

    void Request(const std::string& text = "hello") { texts->CreatePop_UP({text}, "Title"); }
    // The texts of the open pop-ups, oldest first.
    std::vector<std::string> OpenTexts() {
        std::vector<std::string> shown;
        for (const auto& popUp : OpenPopUps())
            shown.push_back(popUp["text"]);
        return shown;
    }
};

TEST_F(PopUpCapTest, FiveRequestsAtALimitOfThreeOpenThreeAndTheOverflow) {
    for (const char* text : {"one", "two", "three", "four", "five"})
        Request(text);

    EXPECT_EQ(OpenTexts(), (std::vector<std::string>{"one", "two", "three", kOverflowEn}));
    // The overflow counts as an open pop-up too: three regular ones and the overflow make 4, and
    // the fifth request leaves no trace.
    EXPECT_EQ(texts->popupCount, 4);
    EXPECT_TRUE(texts->popupLimitReached);
    EXPECT_EQ(OpenPopUps()[3]["path"], "/Texts/PopUps/PopUp4");
}

TEST_F(PopUpCapTest, TheFlagClearsOnlyAfterTheSecondClose) {
    // Three regular pop-ups, the overflow and one dropped request, so the closes below start from
    // a count of 4.
    for (int i = 0; i < 5; ++i)
        Request();

    Close("/Texts/PopUps/PopUp1");
    EXPECT_EQ(texts->popupCount, 3);
    // Three are still open, which is the limit itself, so the flag holds and the next request is
    // dropped without a second overflow.
    EXPECT_TRUE(texts->popupLimitReached);
    Request("dropped");
    EXPECT_EQ(OpenPopUps().size(), 3u);

    Close("/Texts/PopUps/PopUp2");
    EXPECT_EQ(texts->popupCount, 2);
    EXPECT_FALSE(texts->popupLimitReached);

    // The freed names are taken again, lowest first: a regular pop-up, then a second overflow
    // while the first overflow is still open.
    Request("regular");
    Request("over the cap");
    EXPECT_EQ(TextAt("/Texts/PopUps/PopUp1/Pop Up Text"), "regular");
    EXPECT_EQ(TextAt("/Texts/PopUps/PopUp2/Pop Up Text"), kOverflowEn);
    EXPECT_EQ(TextAt("/Texts/PopUps/PopUp4/Pop Up Text"), kOverflowEn);
    EXPECT_EQ(texts->popupCount, 4);
    EXPECT_TRUE(texts->popupLimitReached);
}

TEST_F(PopUpCapTest, TheOverflowShowsNoTitleAndTheTemplatesCaption) {
    StableButtons::language = 1;
    for (int i = 0; i < 4; ++i)
        Request();
    // The wording was chosen when the pop-up was made, so switching back here does not change the
    // Turkish text read below.
    StableButtons::language = 0;

    const auto overflow = OpenPopUps()[3];
    EXPECT_EQ(overflow["title"], "");
    EXPECT_EQ(overflow["text"], "Sen gittiğinden beri çok şey oldu, bazılarını unuttum");
    // The template's caption, not the English one of a regular pop-up.
    EXPECT_EQ(overflow["button"], "Tamam");
    EXPECT_EQ(LabelAt("/Texts/PopUps/PopUp4/Pop Up Text")->font, texts->defaultFont);
    EXPECT_TRUE(LabelAt("/Texts/PopUps/PopUp4/Pop Up Text")->bestFit);
}

TEST_F(PopUpCapTest, ATitleGetsThePopUpFontAndAnEmptyTitleKeepsTheTemplates) {
    texts->CreatePop_UP({"with"}, "Title");
    texts->CreatePop_UP({"without"}, "");

    const Label* titled = LabelAt("/Texts/PopUps/PopUp1/TopicHolder");
    EXPECT_EQ(titled->text, "Title");
    EXPECT_EQ(titled->font, texts->defaultFont);
    EXPECT_TRUE(titled->bestFit);
    const Label* untitled = LabelAt("/Texts/PopUps/PopUp2/TopicHolder");
    EXPECT_EQ(untitled->text, "");
    // Font and best fit are set together with a title; an empty one leaves the label as the
    // template has it.
    EXPECT_NE(untitled->font, texts->defaultFont);
    EXPECT_FALSE(untitled->bestFit);
    EXPECT_EQ(TextAt("/Texts/PopUps/PopUp1/Button"), "Okay");
}

TEST_F(PopUpCapTest, EachShowingDrawsOneWordingOfTheList) {
    const std::vector<std::string> wordings{"first", "second", "third"};
    // The queued numbers are indexes into the wordings, so 2, 0, 1 must show "third", "first",
    // "second".
    for (int index : {2, 0, 1})
        services.random.QueueInt(index);
    for (int i = 0; i < 3; ++i)
        texts->CreatePop_UP(wordings, "");

    EXPECT_EQ(OpenTexts(), (std::vector<std::string>{"third", "first", "second"}));
    EXPECT_EQ(services.random.Pending(), 0u);
}

TEST_F(PopUpCapTest, ThePopUpsOwnCloseButtonGivesItsPlaceBack) {
    Request();
    Close("/Texts/PopUps/PopUp1");

    EXPECT_EQ(texts->popupCount, 0);
    EXPECT_EQ(runtime->Find("/Texts/PopUps/PopUp1"), nullptr);
}

TEST_F(PopUpCapTest, JustDestroyLeavesTheCountAlone) {
    Request();
    runtime->Find("/Texts/PopUps/PopUp1")->GetComponent<DestroyThis>()->JustDestroy();
    // The object is looked for only after a frame has run; the count stays at 1 although no pop-up
    // is left.
    runtime->RunFrame(0.02f);

    EXPECT_EQ(texts->popupCount, 1);
    EXPECT_EQ(runtime->Find("/Texts/PopUps/PopUp1"), nullptr);
}

TEST_F(PopUpCapTest, TheHintsPopUpFollowsTheFlag) {
    services.random.QueueInt(0);
    texts->CreateInfoPop_Up();
    StableButtons::language = 1;
    // One draw is queued for each hint, and index 0 picks the first text of the list for the
    // current language.
    services.random.QueueInt(0);
    texts->CreateInfoPop_Up();

    const auto open = OpenPopUps();
    EXPECT_EQ(open[0]["title"], "Hints");
    EXPECT_EQ(open[0]["text"], texts->InfoTextsEn[0]);
    EXPECT_EQ(open[1]["title"], "Bilgi");
    EXPECT_EQ(open[1]["text"], texts->InfoTextsTr[0]);
}

} // namespace
} // namespace tevik
