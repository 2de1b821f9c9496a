/*
 * Checks which pop-up ActionTexts opens for an action and its outcome, in Turkish and in English.
 * A table lists the accepted pairs with their text lists, titles and whether value marks are
 * shown, and each row runs once per language. The test sets the language and queues the random
 * draw first, because ActionTexts uses both while it builds the pop-up, and then reads the open
 * pop-ups back as JSON. A second, smaller table holds pairs that must open nothing.
 */
#include "TextsScreen.h"

namespace tevik {
namespace {

using Texts = TextManager::Texts;

// One outcome of an action's result: the list it shows, its title in both languages and
// whether the pop-up marks the values.
struct Result {
    // Together with the next field this forms the key handed to ActionTexts. Matching is exact,
    // including case and spaces, so the spelling here has to equal the one ActionTexts expects.
    const char* action;
    const char* joe;
    // Pointers to members rather than the lists themselves, because the table is built before any
    // TextManager exists; the test applies them to the fixture's object.
    Texts TextManager::*listTr;
    Texts TextManager::*listEn;
    const char* titleTr;
    const char* titleEn;
    // When false, the pop-up must carry no marks even though the test passes effects that are not
    // zero.
    bool values;
};

// clang-format off
#define TEVIK_LISTS(stem) &TextManager::stem##Tr, &TextManager::stem##En
// clang-format on

const Result kResults[] = {
    {"Sleep", "Fail", TEVIK_LISTS(sleepFailPopUp), "Uyku", "Sleep", false},
    {"Sleep", "Insomnia", TEVIK_LISTS(sleepInsomniaPopUp), "Uyku", "Sleep", true},
    {"Sleep", "Succeed", TEVIK_LISTS(sleepSucceedPopUp), "Uyku", "Sleep", true},
    {"Web News", "Fail", TEVIK_LISTS(webNewsFailPopUp), "İnternet Araştırması", "Web News", false},
    {"Web News", "Research Fail", TEVIK_LISTS(webNewsResearchFailPopUp), "İnternet Araştırması",
     "Web News", true},
    {"Web News", "Succeed", TEVIK_LISTS(webNewsSucceedPopUp), "İnternet Araştırması", "Web News",
     true},
    {"TV News", "Fail", TEVIK_LISTS(webTvFailPopUp), "Televizyon Haberleri", "Television News",
     false},
    {"TV News", "Addiction", TEVIK_LISTS(webTvAddictionPopUp), "Televizyon Haberleri",
     "Television News", true},
    {"TV News", "Succeed", TEVIK_LISTS(webTvSucceedPopUp), "Televizyon Haberleri",
     "Television News", true},
    {"Social Media News", "Fail", TEVIK_LISTS(webSocialMediaFailPopUp), "Sosyal Medya Haberleri",
     "Social Media News", false},
    {"Social Media News", "Addiction", TEVIK_LISTS(webSocialMediaAddictionPopUp),
     "Sosyal Medya Haberleri", "Social Media News", true},
    {"Social Media News", "Succeed", TEVIK_LISTS(webSocialMediaSucceedPopUp),
     "Sosyal Medya Haberleri", "Social Media News", true},
    {"Killing Time", "Fail", TEVIK_LISTS(killingTimeFailPopUp), "Vakit Öldürme", "Killing Time",
     false},
    {"Killing Time", "Succeed", TEVIK_LISTS(killingTimeSucceedPopUp), "Vakit Öldürme",
     "Killing Time", true},
    {"Watching Movies", "Fail", TEVIK_LISTS(watchingMoviesFailPopUp), "Film İzleme",
     "Watching Movie", false},
    {"Watching Movies", "Addiction", TEVIK_LISTS(watchingMoviesAddictionPopUp), "Film İzleme",
     "Watching Movie", true},
    {"Watching Movies", "Succeed", TEVIK_LISTS(watchingMoviesSucceedPopUp), "Film İzleme",
     "Watching Movie", true},
    {"Watching Series", "Fail", TEVIK_LISTS(watchingSeriesFailPopUp), "Dizi İzleme",
     "Watching Series", false},
    {"Watching Series", "Addiction", TEVIK_LISTS(watchingSeriesAddictionPopUp), "Dizi İzleme",
     "Watching Series", true},
    {"Watching Series", "Succeed", TEVIK_LISTS(watchingSeriesSucceedPopUp), "Dizi İzleme",
     "Watching Series", true},
    {"Social Media", "Fail", TEVIK_LISTS(socialMediaFailPopUp), "Sosyal Medya", "Social Media",
     false},
    {"Social Media", "Addiction", TEVIK_LISTS(socialMediaAddictionPopUp), "Sosyal Medya",
     "Social Media", true},
    {"Social Media", "Succeed", TEVIK_LISTS(socialMediaSucceedPopUp), "Sosyal Medya",
     "Social Media", true},
    {"Playing Games", "Fail", TEVIK_LISTS(playingGamesFailPopUp), "Oyun Oynama", "Playing Games",
     false},
    {"Playing Games", "Addiction", TEVIK_LISTS(playingGamesAddictionPopUp), "Oyun Oynama",
     "Playing Games", true},
    {"Playing Games", "Succeed", TEVIK_LISTS(playingGamesSucceedPopUp), "Oyun Oynama",
     "Playing Games", true},
    {"Music", "Addiction", TEVIK_LISTS(musicAddictionPopUp), "Müzik", "Music", true},
    {"Music", "Succeed", TEVIK_LISTS(musicSucceedPopUp), "Müzik", "Music", true},
    {"Music Plus", "Succeed", TEVIK_LISTS(musicplusSucceedPopUp), "Anadolu Rock", "Anatolian Rock",
     true},
    {"Chat", "Addiction", TEVIK_LISTS(chatAddictionPopUp), "Chat", "Chat", true},
    {"Chat", "Succeed", TEVIK_LISTS(chatSucceedPopUp), "Chat", "Chat", true},
    {"Reading Books", "Fail", TEVIK_LISTS(readingBooksFailPopUp), "Kitap Okuma", "Reading Books",
     false},
    {"Reading Books", "Addiction", TEVIK_LISTS(readingBooksAddictionPopUp), "Kitap Okuma",
     "Reading Books", true},
    {"Reading Books", "Succeed", TEVIK_LISTS(readingBooksSucceedPopUp), "Kitap Okuma",
     "Reading Books", true},
    {"Sport", "Fail", TEVIK_LISTS(sportFailPopUp), "Egzersiz", "Exercise", false},
    {"Sport", "Succeed", TEVIK_LISTS(sportSucceedPopUp), "Egzersiz", "Exercise", true},
    {"Smoking", "Fail", TEVIK_LISTS(smokingFailPopUp), "Sigara İçme", "Smoking", false},
    {"Smoking", "Succeed", TEVIK_LISTS(smokingSucceedPopUp), "Sigara İçme", "Smoking", true},
    {"Ordering Food", "Fail", TEVIK_LISTS(orderinFoodFailPopUp), "Yemek Siparişi", "Ordering Food",
     false},
    {"Ordering Food", "Succeed", TEVIK_LISTS(orderinFoodSucceedPopUp), "Yemek Siparişi",
     "Ordering Food", true},
    {"Eating Food", "Fail", TEVIK_LISTS(eatingFoodFailPopUp), "Yemek Yeme", "Eating Food", false},
    {"Eating Food", "Succeed", TEVIK_LISTS(eatingFoodSucceedPopUp), "Yemek Yeme", "Eating Food",
     true},
    {"Cook", "Fail", TEVIK_LISTS(cookingFoodFailPopUp), "Yemek Pişirme", "Cooking Food", false},
    {"Cook", "Succeed", TEVIK_LISTS(cookingFoodSucceedPopUp), "Yemek Pişirme", "Cooking Food",
     true},
    {"Online Water", "Fail", TEVIK_LISTS(onlineWaterFailPopUp), "Online Su Siparişi",
     "Online Water Shopping", false},
    {"Online Water", "Failed To Fulfill", TEVIK_LISTS(onlineWaterFulfillPopUp),
     "Online Su Siparişi", "Online Water Shopping", false},
    {"Online Water", "Succeed", TEVIK_LISTS(onlineWaterSucceedPopUp), "Online Su Siparişi",
     "Online Water Shopping", false},
    {"Online Food", "Fail", TEVIK_LISTS(onlineFoodFailPopUp), "Online Yemek Siparişi",
     "Online Food Shopping", false},
    {"Online Food", "Failed To Fulfill", TEVIK_LISTS(onlineFoodFulfillPopUp),
     "Online Yemek Siparişi", "Online Food Shopping", false},
    {"Online Food", "Succeed", TEVIK_LISTS(onlineFoodSucceedPopUp), "Online Yemek Siparişi",
     "Online Food Shopping", false},
    {"Online Shopping", "Fail", TEVIK_LISTS(onlineShoppingFailPopUp), "Online Alışveriş",
     "Online Shopping", false},
    {"Online Shopping", "Succeed", TEVIK_LISTS(onlineShoppingSucceedPopUp), "Online Alışveriş",
     "Online Shopping", true},
    {"Online Gloves", "Fail", TEVIK_LISTS(onlineGlovesFailPopUp), "Online Maske, Eldiven Siparişi",
     "Ordering Mask and Gloves", false},
    {"Online Gloves", "Succeed", TEVIK_LISTS(onlineGlovesSucceedPopUp),
     "Online Maske, Eldiven Siparişi", "Ordering Mask and Gloves", false},
    {"Out Food Shopping", "Fail", TEVIK_LISTS(outFoodShoppingFailPopUp), "Yemek Alışverişi",
     "Food Shopping", true},
    {"Out Food Shopping", "Failed To Fulfill", TEVIK_LISTS(outFoodShoppingFulfillPopUp),
     "Yemek Alışverişi", "Food Shopping", true},
    {"Out Food Shopping", "Succeed", TEVIK_LISTS(outFoodShoppingSucceedPopUp), "Yemek Alışverişi",
     "Food Shopping", true},
    {"Out Water Shopping", "Fail", TEVIK_LISTS(outWaterShoppingFailPopUp), "Su Alışverişi",
     "Water Shopping", false},
    {"Out Water Shopping", "Failed To Fulfill", TEVIK_LISTS(outWaterShoppingFulfillPopUp),
     "Su Alışverişi", "Water Shopping", true},
    {"Out Water Shopping", "Succeed", TEVIK_LISTS(outWaterShoppingSucceedPopUp), "Su Alışverişi",
     "Water Shopping", true},
    {"Out Gloves Shopping", "GlovesOn", TEVIK_LISTS(outGlovesShoppingWMaskPopUp),
     "Maske Ve Eldiven Alışverişi", "Mask and Gloves Shopping", true},
    {"Out Gloves Shopping", "GlovesOff", TEVIK_LISTS(outGlovesShoppingWoutMaskPopUp),
     "Maske Ve Eldiven Alışverişi", "Mask and Gloves Shopping", true},
    {"Out Meeting", "Fail", TEVIK_LISTS(outMeetingPopUp), "Buluşma", "Meeting", true},
};

#undef TEVIK_LISTS

// The second half of the tuple is the language, 1 for Turkish and 0 for English.
class ActionResultTest : public test::TextsScreen,
                         public testing::WithParamInterface<std::tuple<Result, int>> {};

// Each case opens exactly one pop-up and checks its title, wording and marks, and then that the
// queued draw was used up. Title and wording are both picked by language, so a pop-up that mixed
// the two languages would fail on one of them.
TEST_P(ActionResultTest, OpensItsListUnderItsTitle) {
    const auto& [result, language] = GetParam();
    // The language is shared state and not part of the fixture's object, so each case has to set
    // its own before the call rather than rely on what the previous one left.
    StableButtons::language = language;
    const bool turkish = language == 1;
    // A reference to the manager's own list, so the draw queued below and the wording expected
    // later both follow its real length. For a list of five wordings the draw is 4, which is also
    // the index of back(). The list must not be empty, or the draw would be -1 and back()
    // undefined.
    const Texts& list = texts->*(turkish ? result.listTr : result.listEn);
    // The last wording of the list, so a draw that ignored the list's length would show.
    services.random.QueueInt(static_cast<int>(list.size()) - 1);

    // The four numbers are the effects of the action. Only the first and third are not zero, and
    // they differ in sign: the 1 should give an energy mark with sign 1, the -1 a mental health
    // mark with sign -1, and the two zeros no mark at all.
    texts->ActionTexts(result.action, result.joe, 1, 0, -1, 0);

    const auto open = OpenPopUps();
    // An ASSERT and not an EXPECT, because the lines below index the first element and must not
    // run when nothing was opened.
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0]["title"], turkish ? result.titleTr : result.titleEn);
    EXPECT_EQ(open[0]["text"], list.back());
    // The explicit array call keeps the outer braces from being read as a JSON object, while each
    // inner list of key and value pairs becomes one. The order matters in the comparison: energy
    // comes before mental health, as in the arguments.
    const auto expectedMarks =
        result.values
            ? nlohmann::json::array({{{"picture", texts->EnergySprite}, {"sign", 1}},
                                     {{"picture", texts->MentalHealthSprite}, {"sign", -1}}})
            : nlohmann::json::array();
    EXPECT_EQ(open[0]["values"], expectedMarks);
    // Nothing left in the queue proves that the wording really was drawn; a pop-up with a fixed
    // text would leave the draw pending.
    EXPECT_EQ(services.random.Pending(), 0u);
}

// Builds the readable part of a test's name, such as WebNews_ResearchFail_Tr for the pair "Web
// News" and "Research Fail" in Turkish. GoogleTest requires these names to be unique within the
// suite, so a row that repeats an action and outcome already listed would be rejected when the
// tests are registered.
std::string CaseName(const testing::TestParamInfo<std::tuple<Result, int>>& info) {
    const auto& [result, language] = info.param;
    std::string name =
        std::string(result.action) + "_" + result.joe + (language == 1 ? "_Tr" : "_En");
    // GoogleTest accepts only letters, digits and underscores in these names, and many keys
    // contain spaces. A new key with other punctuation would need the same treatment here.
    std::erase_if(name, [](char c) { return c == ' '; });
    return name;
}

// Combine pairs every row with both languages, so a new row in the table yields two tests without
// further changes.
INSTANTIATE_TEST_SUITE_P(EveryOutcome, ActionResultTest,
                         testing::Combine(testing::ValuesIn(kResults), testing::Values(1, 0)),
                         CaseName);

// Keys the table does not hold, differing only in case or spacing, or outcomes a row refuses.
class UnknownResultTest : public test::TextsScreen,
                          public testing::WithParamInterface<std::pair<const char*, const char*>> {
};

// All four effects are 1 here, so an empty result cannot be put down to an action without effects.
// No draw is queued, since a refused key should never get as far as choosing a wording.
TEST_P(UnknownResultTest, OpensNothing) {
    texts->ActionTexts(GetParam().first, GetParam().second, 1, 1, 1, 1);

    EXPECT_TRUE(OpenPopUps().empty());
    // Checked besides the list of open pop-ups, so a refused key may not advance the manager's
    // counter either.
    EXPECT_EQ(texts->popupCount, 0);
}

// The first rows join a known action with an outcome it does not have, such as "Chat" with "Fail",
// although other actions do fail. The later ones are near misses of valid keys: "sleep" for
// "Sleep", a trailing space after "Social Media News", or "Gloves On" for "GlovesOn". They guard
// against a lookup that ignores case or trims spaces. Without a name generator these cases are
// simply numbered, so the spaces in them do no harm.
INSTANTIATE_TEST_SUITE_P(
    RefusedKeys, UnknownResultTest,
    testing::Values(std::pair{"Chat", "Fail"}, std::pair{"Music Plus", "Addiction"},
                    std::pair{"Music Plus", "Fail"}, std::pair{"Out Meeting", "Succeed"},
                    std::pair{"Out Gloves Shopping", "Succeed"},
                    std::pair{"Out Gloves Shopping", "Fail"},
                    std::pair{"Killing Time", "Addiction"}, std::pair{"Sleep", "Addiction"},
                    std::pair{"sleep", "Succeed"}, std::pair{"Sleep", "succeed"},
                    std::pair{"SOCIAL MEDIA", "Succeed"},
                    std::pair{"Social Media News ", "Succeed"},
                    std::pair{"Online Water", "Failed to fulfill"},
                    std::pair{"Out Gloves Shopping", "Gloves On"}, std::pair{"", ""}));

} // namespace
} // namespace tevik
