/*
 * Runs the condition texts of TextManager on the shipped screen and looks at what reaches the info
 * page and the pop-ups. A condition is chosen by a text key or a Condition value, and an outcome
 * says whether its line is shown, removed or opened as a pop-up. A removal works by wording: it
 * searches the page for the text the condition would use now, so language, changed fields and
 * random draws decide whether it finds the line. The later tests cover the brain panel, whose
 * depth methods write organ labels directly.
 */
#include "TextsScreen.h"

#include <functional>

namespace tevik {
namespace {

// The outcomes as the text-keyed methods expect them, matched exactly: "show on info page" in
// small letters does nothing.
constexpr const char* kPopUp = "Info Pop Up";
constexpr const char* kShow = "Show On Info Page";
constexpr const char* kHide = "Hide On Info Page";

class ConditionTest : public test::TextsScreen {
protected:
    // The non-empty lines of the info page, in slot order.
    std::vector<std::string> Lines() {
        std::vector<std::string> lines;
        // Dropping the empty slots keeps expectations short but hides positions; tests that care
        // about a slot read its label with TextAt.
        for (const std::string line : Dump("info"))
            if (!line.empty()) lines.push_back(line);
        return lines;
    }
};

TEST_F(ConditionTest, ThirstWritesAndRemovesItsFixedLine) {
    texts->ThirstTexts(kShow);
    EXPECT_EQ(Lines(), std::vector<std::string>{"Dehydration"});
    texts->ThirstTexts(kHide);
    EXPECT_TRUE(Lines().empty());

    texts->ThirstTexts(kPopUp);
    EXPECT_EQ(OpenPopUps()[0]["text"], "I'm Thirsty");
    EXPECT_EQ(OpenPopUps()[0]["title"], "");
}

// A removal skips the search when no line on the page has the same length and first letter as
// its own; a look-alike must neither hide the line nor be taken for it, and clearing one of two
// alike lines must not hide the other.
TEST_F(ConditionTest, ARemovalTellsItsLineFromLookAlikes) {
    // Both words have 11 letters and start with D, differing only in the last one, so only a full
    // comparison tells them apart.
    const std::string twin = "Dehydratiom"; // the thirst line's length and first letter
    texts->ShowOnInfo(twin);
    texts->ThirstTexts(kShow);
    texts->ThirstTexts(kHide);
    EXPECT_EQ(Lines(), std::vector<std::string>{twin});

    // The page now holds the twin and two thirst lines. Removing the twin leaves two, the next
    // removal takes one of them, and the last one must still find the other.
    texts->ThirstTexts(kShow);
    texts->ThirstTexts(kShow);
    texts->HideOnInfo(twin);
    texts->ThirstTexts(kHide);
    EXPECT_EQ(Lines(), std::vector<std::string>{"Dehydration"});
    texts->ThirstTexts(kHide);
    EXPECT_TRUE(Lines().empty());
}

TEST_F(ConditionTest, ALineStaysWhenTheLanguageChangedBeforeItsRemoval) {
    StableButtons::language = 1;
    texts->ThirstTexts(kShow);
    StableButtons::language = 0;
    // The removal looks for the English "Dehydration", which is not on the page, so the Turkish
    // line written earlier stays.
    texts->ThirstTexts(kHide);

    EXPECT_EQ(Lines(), std::vector<std::string>{"Dehidrasyon"});
}

TEST_F(ConditionTest, EveryStateLineIsShownAndRemovedByItsOwnWording) {
    // The keys are not the lines: "Happyness" writes "Happy" and "Sleepiness" writes "Sleepy".
    // Each round ends with an empty page, so the next one can expect exactly one line.
    const std::pair<const char*, const char*> states[] = {
        {"Happyness", "Happy"},
        {"Boredom", "Bored"},
        {"Nervous", "Nervous"},
        {"Depression", "Depression"},
        {"Anxiety", "Anxiety"},
        {"Sleepiness", "Sleepy"},
        {"Insomnia", "Insomnia"},
        {"Confused", "Confused"},
        {"First Symptoms", "First symptom of infection"},
    };
    for (const auto& [key, line] : states) {
        SCOPED_TRACE(key);
        texts->StateTexts(key, kShow);
        EXPECT_EQ(Lines(), std::vector<std::string>{line});
        texts->StateTexts(key, kHide);
        EXPECT_TRUE(Lines().empty());
    }
}

TEST_F(ConditionTest, EveryAddictionLineIsShownAndRemoved) {
    // "Smoking Addiction" is the odd one, since its line tells of having quit; the others name the
    // addiction itself.
    const std::pair<const char*, const char*> addictions[] = {
        {"Smoking Addiction", "I quitted smoking"},
        {"Game Addiction", "Game addiction"},
        {"Television Addiction", "Television addiction"},
        {"Social Media Addiction", "Social media Addiction"},
        {"Reading Addiction", "Reading addiction"},
        {"Watching Addiction", "Watching Addiction"},
        {"Chat Addiction", "Chat Addiction"},
        {"Music Addiction", "Music Addiction"},
    };
    for (const auto& [key, line] : addictions) {
        SCOPED_TRACE(key);
        texts->AddictionTexts(key, kShow);
        EXPECT_EQ(Lines(), std::vector<std::string>{line});
        texts->AddictionTexts(key, kHide);
        EXPECT_TRUE(Lines().empty());
    }
}

TEST_F(ConditionTest, EachConditionValueDoesWhatItsTextKeyDoes) {
    // Each of the 29 conditions is played twice, which sends 58 pop-up outcomes, and nothing here
    // closes what they open. The limit is set well above that so that no pop-up is held back and
    // the two ways can be compared.
    texts->popupLimit = 200;
    using Call = std::function<void(const char*)>;
    using ByName = void (TextManager::*)(std::string_view, std::string_view);
    // Binds a family method and its key into a call that takes only the outcome, giving the
    // text-keyed methods the same shape as the call by value. The key is kept as a pointer, which
    // is fine for the literals passed below.
    const auto named = [this](ByName family, const char* key) {
        return Call([this, family, key](const char* joe) { (texts->*family)(key, joe); });
    };
    const std::pair<Condition, Call> cases[] = {
        {Condition::thirst, [this](const char* joe) { texts->ThirstTexts(joe); }},
        {Condition::ribAche, named(&TextManager::AcheTexts, "Rib")},
        {Condition::bellyAche, named(&TextManager::AcheTexts, "Belly")},
        {Condition::heart, named(&TextManager::OrganTexts, "Heart")},
        {Condition::liver, named(&TextManager::OrganTexts, "Liver")},
        {Condition::stomach, named(&TextManager::OrganTexts, "Stomach")},
        {Condition::kidney, named(&TextManager::OrganTexts, "Kidney")},
        {Condition::lung, named(&TextManager::OrganTexts, "Lung")},
        {Condition::happyness, named(&TextManager::StateTexts, "Happyness")},
        {Condition::boredom, named(&TextManager::StateTexts, "Boredom")},
        {Condition::nervous, named(&TextManager::StateTexts, "Nervous")},
        {Condition::depression, named(&TextManager::StateTexts, "Depression")},
        {Condition::anxiety, named(&TextManager::StateTexts, "Anxiety")},
        {Condition::borderline, named(&TextManager::StateTexts, "Borderline")},
        {Condition::tiredness, named(&TextManager::StateTexts, "Tiredness")},
        {Condition::sleepiness, named(&TextManager::StateTexts, "Sleepiness")},
        {Condition::insomnia, named(&TextManager::StateTexts, "Insomnia")},
        {Condition::confused, named(&TextManager::StateTexts, "Confused")},
        {Condition::firstSymptoms, named(&TextManager::StateTexts, "First Symptoms")},
        {Condition::recovered, named(&TextManager::StateTexts, "Recovered")},
        {Condition::knowledge, named(&TextManager::StateTexts, "Knowledge")},
        {Condition::smokingAddiction, named(&TextManager::AddictionTexts, "Smoking Addiction")},
        {Condition::gameAddiction, named(&TextManager::AddictionTexts, "Game Addiction")},
        {Condition::televisionAddiction,
         named(&TextManager::AddictionTexts, "Television Addiction")},
        {Condition::socialMediaAddiction,
         named(&TextManager::AddictionTexts, "Social Media Addiction")},
        {Condition::readingAddiction, named(&TextManager::AddictionTexts, "Reading Addiction")},
        {Condition::watchingAddiction, named(&TextManager::AddictionTexts, "Watching Addiction")},
        {Condition::chatAddiction, named(&TextManager::AddictionTexts, "Chat Addiction")},
        {Condition::musicAddiction, named(&TextManager::AddictionTexts, "Music Addiction")},
    };
    // Ties the table to the enum: when kConditionCount grows, this stops the test until the new
    // condition has a row.
    ASSERT_EQ(std::size(cases), static_cast<std::size_t>(kConditionCount));
    // The page and the pop-ups opened after each outcome, from an empty page and the same draws.
    const auto play = [this](const Call& call) {
        // Clears what the play before left, such as "Borderline", which its own removal does not
        // take away. Lines() returns a fresh list, so hiding lines while looping over it does not
        // disturb the loop.
        for (const std::string& line : Lines())
            texts->HideOnInfo(line);
        // Aches draw their wording at random, so both plays must start from the same seed to draw
        // the same texts.
        services.random.Seed(7);
        // Pop-ups of earlier plays are still open; counting them first lets this play record only
        // its own.
        const std::size_t openBefore = OpenPopUps().size();
        std::vector<std::string> seen;
        // Two shows followed by two removals reveal whether a removal takes one line or more, with
        // a pop-up in between. The last outcome is one no condition knows, which both ways must
        // treat alike.
        for (const char* joe : {kShow, kShow, kHide, kPopUp, kHide, "Unknown"}) {
            call(joe);
            // The outcome is recorded before its results, so equal lines seen after different
            // steps cannot be mistaken for each other.
            seen.push_back(joe);
            for (const std::string& line : Lines())
                seen.push_back(line);
            const auto open = OpenPopUps();
            for (std::size_t i = openBefore; i < open.size(); ++i)
                seen.push_back(open[i]["text"].dump());
        }
        return seen;
    };
    for (const auto& [condition, byName] : cases) {
        SCOPED_TRACE(static_cast<int>(condition));
        // OutcomeOf turns the same text into the outcome value, so its translation is tested
        // together with ConditionTexts.
        const Call byValue = [this, condition](const char* joe) {
            texts->ConditionTexts(condition, TextManager::OutcomeOf(joe));
        };
        // C++ does not fix which play runs first; that does no harm, since each one clears the
        // page and seeds the draws itself.
        EXPECT_EQ(play(byValue), play(byName));
    }
}

TEST_F(ConditionTest, BorderlineStaysOnceShown) {
    texts->StateTexts("Borderline", kShow);
    // Unlike the lines of the states tested above, this one is not taken away by the state's own
    // removal.
    texts->StateTexts("Borderline", kHide);

    EXPECT_EQ(Lines(), std::vector<std::string>{"Borderline"});
}

TEST_F(ConditionTest, AnxietyIsRemovedByItsDefaultWordingOnly) {
    // Showing writes this field, but the removal looks for the fixed word "Anxiety", so the
    // changed line cannot be removed by the state.
    texts->anxietyInfoEn = "Panicking";
    texts->StateTexts("Anxiety", kShow);
    texts->StateTexts("Anxiety", kHide);
    EXPECT_EQ(Lines(), std::vector<std::string>{"Panicking"});

    // With the default word put on the page by hand, the same removal finds and clears it, and
    // "Panicking" still stays.
    texts->ShowOnInfo("Anxiety");
    texts->StateTexts("Anxiety", kHide);
    EXPECT_EQ(Lines(), std::vector<std::string>{"Panicking"});
}

TEST_F(ConditionTest, ConditionPopUpsHaveNoTitle) {
    // Seven pop-ups are opened without closing one, so the limit has to leave room for all of
    // them.
    texts->popupLimit = 10;
    const std::pair<const char*, const char*> popUps[] = {
        {"Boredom", "I'm Bored"},
        {"Anxiety", "Having Anxiety Crisis"},
        {"Tiredness", "I'm worn out, I need some rest"},
        {"Sleepiness", "I wish somebody put some sleep in my drink"},
        {"First Symptoms", "First symptom of infection"},
        {"Recovered", "I overcame the infection, I couldn't have done it without your help"},
    };
    for (const auto& [key, text] : popUps)
        texts->StateTexts(key, kPopUp);
    // Kept out of the table because its wording comes from a list the scene fills; it is compared
    // with that list's first entry, not with a literal.
    texts->StateTexts("Knowledge", kPopUp);

    const auto open = OpenPopUps();
    // Checks the count before indexing; after that, entry i belongs to row i because pop-ups are
    // listed in the order they were opened.
    ASSERT_EQ(open.size(), std::size(popUps) + 1);
    for (std::size_t i = 0; i < std::size(popUps); ++i) {
        EXPECT_EQ(open[i]["text"], popUps[i].second);
        EXPECT_EQ(open[i]["title"], "");
    }
    EXPECT_EQ(open.back()["text"], texts->knowledgePopUpEn[0]);
}

TEST_F(ConditionTest, OrgansOnlyOpenTheirPopUp) {
    texts->popupLimit = 10;
    const std::pair<const char*, TextManager::Texts TextManager::*> organs[] = {
        {"Heart", &TextManager::heartPopUpTextEn},     {"Liver", &TextManager::liverPopUpTextEn},
        {"Stomach", &TextManager::stomachPopUpTextEn}, {"Kidney", &TextManager::kidneyPopUpTextEn},
        {"Lung", &TextManager::lungPopUpTextEn},
    };
    for (const auto& [organ, list] : organs) {
        // Organs have no info line, so this call must change nothing: ten calls in all leave five
        // pop-ups and an empty page.
        texts->OrganTexts(organ, kShow);
        texts->OrganTexts(organ, kPopUp);
    }

    EXPECT_TRUE(Lines().empty());
    const auto open = OpenPopUps();
    ASSERT_EQ(open.size(), std::size(organs));
    for (std::size_t i = 0; i < std::size(organs); ++i) {
        EXPECT_EQ(open[i]["text"], (texts->*organs[i].second)[0]);
        EXPECT_EQ(open[i]["title"], "");
    }
}

TEST_F(ConditionTest, AnAcheLineIsRemovedOnlyWhenTheDrawMatchesIt) {
    texts->ribAcheInfoTextEn = {"first ache", "second ache"};
    // The queued number is the index drawn from the list, so 1 shows "second ache".
    services.random.QueueInt(1);
    texts->AcheTexts("Rib", kShow);
    // A removal draws a wording of its own. Index 0 makes it look for "first ache", which is not
    // on the page, so the line shown stays until a later draw gives 1.
    services.random.QueueInt(0);
    texts->AcheTexts("Rib", kHide);
    EXPECT_EQ(Lines(), std::vector<std::string>{"second ache"});

    services.random.QueueInt(1);
    texts->AcheTexts("Rib", kHide);
    EXPECT_TRUE(Lines().empty());
}

// A removal that finds nothing is remembered, so the rules' removals at every step cost no
// search; whatever can bring the line onto the page, or make it another line, must make the
// next removal look again.
TEST_F(ConditionTest, ARemovalThatFoundNothingLooksAgainOnceThePageOrTheLineChanges) {
    // A copy, because the second case replaces the list and needs the full one to put back.
    const std::vector<GameObject*> shipped = texts->InfoSlots();
    const std::string firstSlot = "/Texts/InfoPage/Slots/Slot0";
    struct Case {
        const char* name;
        std::function<void()> before;  // a line the removal of boredom does not reach
        const char* firstSlotThen;     // what the first slot shows after that removal
        std::function<void()> between; // makes the line one the removal reaches
    };
    // Each case runs the same steps: set up, remove without success, change one thing, remove
    // again. The second removal clears the first slot only if the remembered failure was dropped
    // by that change.
    const Case cases[] = {
        {"the line is written", [] {}, "", [&] { texts->StateTexts("Boredom", kShow); }},
        {"the slots come back",
         [&] {
             texts->StateTexts("Boredom", kShow);
             // Takes the first slot off the list while its label still shows "Bored", so the
             // removal searches the other slots and finds nothing.
             texts->SetInfoSlots({shipped.begin() + 1, shipped.end()});
         },
         "Bored", [&] { texts->SetInfoSlots(shipped); }},
        {"the language changes back",
         [&] {
             // The line is written in Turkish and the flag then returns to English, so the first
             // removal looks for "Bored" and misses it.
             StableButtons::language = 1;
             texts->StateTexts("Boredom", kShow);
             StableButtons::language = 0;
         },
         "Can Sıkıntısı", [] { StableButtons::language = 1; }},
        {"the wording changes", [&] { texts->ShowOnInfo("Weary"); }, "Weary",
         [&] { texts->boredomInfoEn = "Weary"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.before();
        texts->StateTexts("Boredom", kHide);
        // Proves that the first removal really found nothing; had it cleared the slot, the second
        // one would have nothing left to show.
        ASSERT_EQ(TextAt(firstSlot), c.firstSlotThen);
        c.between();
        texts->StateTexts("Boredom", kHide);
        EXPECT_EQ(TextAt(firstSlot), "");
        // The third case ends in Turkish and the fourth with a changed wording, so both are put
        // back before the next case starts.
        StableButtons::language = 0;
        texts->boredomInfoEn = "Bored";
    }
}

TEST_F(ConditionTest, KeysAnOperationDoesNotKnowDoNothing) {
    // Covers a known state with an outcome it lacks, a key spelled or capitalised differently, an
    // outcome in small letters, and "Death", which takes end codes instead of outcomes.
    const std::pair<const char*, const char*> states[] = {
        {"Tiredness", kShow},
        {"Recovered", kShow},
        {"Knowledge", kShow},
        {"Happyness", kPopUp},
        {"Happiness", kShow},
        {"happyness", kShow},
        {"Boredom", "show on info page"},
        {"Death", kPopUp},
    };
    for (const auto& [key, joe] : states)
        texts->StateTexts(key, joe);
    texts->AcheTexts("Rib", kPopUp);
    texts->AcheTexts("Chest", kShow);
    texts->OrganTexts("Brain", kPopUp);
    texts->AddictionTexts("Game Addiction", kPopUp);
    texts->AddictionTexts("Smoking", kShow);
    texts->ThirstTexts("Thirst");

    EXPECT_TRUE(Lines().empty());
    EXPECT_TRUE(OpenPopUps().empty());
    EXPECT_EQ(services.random.Pending(), 0u);
}

TEST_F(ConditionTest, QuittingSmokingPopUpInTurkish) {
    StableButtons::language = 1;
    texts->AddictionTexts("Smoking Addiction", kPopUp);

    EXPECT_EQ(OpenPopUps()[0]["text"], "Sigarayı bıraktım");
}

TEST_F(ConditionTest, SmokingAdviceNamesItsTitleByLanguage) {
    // True gives the advice for a smoker and false the one for a non-smoker; the title depends on
    // the language alone.
    texts->SmokingAfterPopUp(true);
    StableButtons::language = 1;
    texts->SmokingAfterPopUp(false);

    const auto open = OpenPopUps();
    EXPECT_EQ(open[0]["title"], "Info");
    EXPECT_EQ(open[0]["text"], "I'm in risk group due to my smoking habit. I better do some work "
                               "out at home and stay away from smoking.");
    EXPECT_EQ(open[1]["title"], "Bilgilendirme");
    EXPECT_EQ(open[1]["text"],
              "Sigara içmediğim için sağlık durumum normal ama yine de sosyal "
              "mesafe kurallarına ve maske ve eldiven kullanımına dikkat etmeliyim");
}

TEST_F(ConditionTest, TheBrainPanelFollowsTheFlagExceptAtFullDepth) {
    const std::string lung = "/Texts/Brain/Texts/Lung";
    const std::string endorfin = "/Texts/Brain/Texts/Endorfin";
    texts->Brain50InfoTexts();
    EXPECT_EQ(TextAt(lung), texts->lungTextRndmEn);
    StableButtons::language = 1;
    texts->Brain70InfoTexts();
    EXPECT_EQ(TextAt(lung), texts->lungHealthTextTr);
    EXPECT_EQ(TextAt(endorfin), texts->endorfinTextTr);
    texts->Brain100InfoTexts();
    // Kept as text so that the English run below can be compared with it: the full-depth texts
    // have one wording for both languages.
    const std::string fullInTurkish = TextAt(lung);
    StableButtons::language = 0;
    texts->Brain100InfoTexts();

    EXPECT_EQ(TextAt(lung), fullInTurkish);
    EXPECT_EQ(TextAt(lung), texts->lung100text);
    EXPECT_EQ(TextAt(endorfin), texts->endorfin100text);
}

TEST_F(ConditionTest, TheBrainPanelFollowsALanguageChangeAtOneDepth) {
    const std::string heart = "/Texts/Brain/Texts/Heart";
    // Going back to 0 at the same depth matters: a panel that skipped writing because its depth
    // had not changed would still show Turkish in the last round.
    for (int language : {0, 1, 0}) {
        StableButtons::language = language;
        texts->Brain70InfoTexts();
        EXPECT_EQ(TextAt(heart), language == 1 ? texts->heartHealthTextTr : texts->heartHealthTextEn);
    }
}

} // namespace
} // namespace tevik
