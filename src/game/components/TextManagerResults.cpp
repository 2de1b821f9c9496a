/*
 * Turns an action key and an outcome key into a pop-up with a title, a wording and, for some
 * outcomes, value marks. ActionTexts asks FindResult for the matching row and outcome, has Pick
 * choose one language from each pair, and hands the result to CreatePop_UP, which may drop it at
 * the pop-up cap. FindResult searches one constant table through an index by key length, both
 * built on first use and then kept. During an idle run the last answer stays in idleRun and is
 * reused while the caller passes the same views.
 */
#include "game/components/SameKey.h"
#include "game/components/TextManager.h"

#include <string_view>
#include <vector>

namespace tevik {

// One outcome an action accepts: the wordings shown and whether the pop-up marks the values.
struct TextManager::ResultOutcome {
    // Owns no characters; the table fills it from string literals, which last as long as the
    // program.
    std::string_view key;
    ListPair texts;
    // When false, ActionTexts calls the overload without values, so the four numbers it was given
    // are not shown.
    bool withValues;
};

// One action key of the result table with the title of its pop-ups.
struct TextManager::ResultRow {
    std::string_view action;
    TextPair title;
    std::vector<ResultOutcome> outcomes;
};

// clang-format off
#define TEVIK_TITLE(stem) {&TextManager::stem##Tr, &TextManager::stem##En}
// One stem names both language members: sleepFailPopUp stands for sleepFailPopUpTr and
// sleepFailPopUpEn, so a new outcome needs both in TextManager.
#define TEVIK_PLAIN(key, stem) {key, {&TextManager::stem##Tr, &TextManager::stem##En}, false}
#define TEVIK_VALUES(key, stem) {key, {&TextManager::stem##Tr, &TextManager::stem##En}, true}
// clang-format on

const std::vector<TextManager::ResultRow>& TextManager::ResultTable() {
    // The entries are pointers to members, not texts, so the wordings are looked up at each call.
    // FindResult hands out addresses inside this table, so it must not change once built.
    static const std::vector<ResultRow> table{
        {"Sleep",
         TEVIK_TITLE(sleepTitleText),
         {TEVIK_PLAIN("Fail", sleepFailPopUp), TEVIK_VALUES("Insomnia", sleepInsomniaPopUp),
          TEVIK_VALUES("Succeed", sleepSucceedPopUp)}},
        {"Web News",
         TEVIK_TITLE(webNewsTitleText),
         {TEVIK_PLAIN("Fail", webNewsFailPopUp),
          TEVIK_VALUES("Research Fail", webNewsResearchFailPopUp),
          TEVIK_VALUES("Succeed", webNewsSucceedPopUp)}},
        {"TV News",
         TEVIK_TITLE(webTvTitleText),
         {TEVIK_PLAIN("Fail", webTvFailPopUp), TEVIK_VALUES("Addiction", webTvAddictionPopUp),
          TEVIK_VALUES("Succeed", webTvSucceedPopUp)}},
        {"Social Media News",
         TEVIK_TITLE(webSocialMediaTitleText),
         {TEVIK_PLAIN("Fail", webSocialMediaFailPopUp),
          TEVIK_VALUES("Addiction", webSocialMediaAddictionPopUp),
          TEVIK_VALUES("Succeed", webSocialMediaSucceedPopUp)}},
        {"Killing Time",
         TEVIK_TITLE(killingTimeTitleText),
         {TEVIK_PLAIN("Fail", killingTimeFailPopUp),
          TEVIK_VALUES("Succeed", killingTimeSucceedPopUp)}},
        {"Watching Movies",
         TEVIK_TITLE(watchingMoviesTitleText),
         {TEVIK_PLAIN("Fail", watchingMoviesFailPopUp),
          TEVIK_VALUES("Addiction", watchingMoviesAddictionPopUp),
          TEVIK_VALUES("Succeed", watchingMoviesSucceedPopUp)}},
        {"Watching Series",
         TEVIK_TITLE(watchingSeriesTitleText),
         {TEVIK_PLAIN("Fail", watchingSeriesFailPopUp),
          TEVIK_VALUES("Addiction", watchingSeriesAddictionPopUp),
          TEVIK_VALUES("Succeed", watchingSeriesSucceedPopUp)}},
        {"Social Media",
         TEVIK_TITLE(socialMediaTitleText),
         {TEVIK_PLAIN("Fail", socialMediaFailPopUp),
          TEVIK_VALUES("Addiction", socialMediaAddictionPopUp),
          TEVIK_VALUES("Succeed", socialMediaSucceedPopUp)}},
        {"Playing Games",
         TEVIK_TITLE(playingGamesTitleText),
         {TEVIK_PLAIN("Fail", playingGamesFailPopUp),
          TEVIK_VALUES("Addiction", playingGamesAddictionPopUp),
          TEVIK_VALUES("Succeed", playingGamesSucceedPopUp)}},
        {"Music",
         TEVIK_TITLE(musicTitleText),
         {TEVIK_VALUES("Addiction", musicAddictionPopUp),
          TEVIK_VALUES("Succeed", musicSucceedPopUp)}},
        {"Music Plus",
         TEVIK_TITLE(musicplusTitleText),
         {TEVIK_VALUES("Succeed", musicplusSucceedPopUp)}},
        {"Chat",
         TEVIK_TITLE(chatTitleText),
         {TEVIK_VALUES("Addiction", chatAddictionPopUp),
          TEVIK_VALUES("Succeed", chatSucceedPopUp)}},
        {"Reading Books",
         TEVIK_TITLE(readingBooksTitleText),
         {TEVIK_PLAIN("Fail", readingBooksFailPopUp),
          TEVIK_VALUES("Addiction", readingBooksAddictionPopUp),
          TEVIK_VALUES("Succeed", readingBooksSucceedPopUp)}},
        {"Sport",
         TEVIK_TITLE(sportTitleText),
         {TEVIK_PLAIN("Fail", sportFailPopUp), TEVIK_VALUES("Succeed", sportSucceedPopUp)}},
        {"Smoking",
         TEVIK_TITLE(smokingTitleText),
         {TEVIK_PLAIN("Fail", smokingFailPopUp), TEVIK_VALUES("Succeed", smokingSucceedPopUp)}},
        {"Ordering Food",
         TEVIK_TITLE(orderinFoodTitleText),
         {TEVIK_PLAIN("Fail", orderinFoodFailPopUp),
          TEVIK_VALUES("Succeed", orderinFoodSucceedPopUp)}},
        {"Eating Food",
         TEVIK_TITLE(eatingFoodTitleText),
         {TEVIK_PLAIN("Fail", eatingFoodFailPopUp),
          TEVIK_VALUES("Succeed", eatingFoodSucceedPopUp)}},
        {"Cook",
         TEVIK_TITLE(cookingFoodTitleText),
         {TEVIK_PLAIN("Fail", cookingFoodFailPopUp),
          TEVIK_VALUES("Succeed", cookingFoodSucceedPopUp)}},
        {"Online Water",
         TEVIK_TITLE(onlineWaterTitleText),
         {TEVIK_PLAIN("Fail", onlineWaterFailPopUp),
          TEVIK_PLAIN("Failed To Fulfill", onlineWaterFulfillPopUp),
          TEVIK_PLAIN("Succeed", onlineWaterSucceedPopUp)}},
        {"Online Food",
         TEVIK_TITLE(onlineFoodTitleText),
         {TEVIK_PLAIN("Fail", onlineFoodFailPopUp),
          TEVIK_PLAIN("Failed To Fulfill", onlineFoodFulfillPopUp),
          TEVIK_PLAIN("Succeed", onlineFoodSucceedPopUp)}},
        {"Online Shopping",
         TEVIK_TITLE(onlineShoppingTitleText),
         {TEVIK_PLAIN("Fail", onlineShoppingFailPopUp),
          TEVIK_VALUES("Succeed", onlineShoppingSucceedPopUp)}},
        {"Online Gloves",
         TEVIK_TITLE(onlineGlovesTitleText),
         {TEVIK_PLAIN("Fail", onlineGlovesFailPopUp),
          TEVIK_PLAIN("Succeed", onlineGlovesSucceedPopUp)}},
        {"Out Food Shopping",
         TEVIK_TITLE(outFoodShoppingTitleText),
         {TEVIK_VALUES("Fail", outFoodShoppingFailPopUp),
          TEVIK_VALUES("Failed To Fulfill", outFoodShoppingFulfillPopUp),
          TEVIK_VALUES("Succeed", outFoodShoppingSucceedPopUp)}},
        {"Out Water Shopping",
         TEVIK_TITLE(outWaterShoppingTitleText),
         {TEVIK_PLAIN("Fail", outWaterShoppingFailPopUp),
          TEVIK_VALUES("Failed To Fulfill", outWaterShoppingFulfillPopUp),
          TEVIK_VALUES("Succeed", outWaterShoppingSucceedPopUp)}},
        {"Out Gloves Shopping",
         TEVIK_TITLE(outGlovesShoppingTitleText),
         {TEVIK_VALUES("GlovesOn", outGlovesShoppingWMaskPopUp),
          TEVIK_VALUES("GlovesOff", outGlovesShoppingWoutMaskPopUp)}},
        {"Out Meeting", TEVIK_TITLE(outMeetingTitleText), {TEVIK_VALUES("Fail", outMeetingPopUp)}},
    };
    return table;
}

#undef TEVIK_VALUES
#undef TEVIK_PLAIN
#undef TEVIK_TITLE

// For example, "Sleep" and "Insomnia" with -1, 0, 2, 0 mark energy in the first free slot with its
// arrow turned down, skip the zeros, and mark mental health in the next slot. With "Fail" the same
// numbers are ignored.
void TextManager::ActionTexts(std::string_view action, std::string_view joe, int energy,
                              int physicalHealth, int mentalHealth, int knowledge) {
    const ResultRow* row = nullptr;
    const ResultOutcome* outcome = FindResult(action, joe, row);
    // An unknown action or outcome opens nothing and does not count towards the pop-up cap. Past
    // this check row is set too, since FindResult sets the two together.
    if (!outcome) return;
    const Texts& wordings = Pick(outcome->texts);
    const std::string& title = Pick(row->title);
    if (outcome->withValues)
        CreatePop_UP(wordings, title, energy, physicalHealth, mentalHealth, knowledge);
    else
        CreatePop_UP(wordings, title);
}

// Returns nullptr and leaves row null when either key is unknown. Otherwise both pointers lead
// into the static table and stay valid after the call.
const TextManager::ResultOutcome*
TextManager::FindResult(std::string_view action, std::string_view joe, const ResultRow*& row) {
    // An idle run asks for killing time's result at every pass, with the same texts.
    RunResult& last = idleRun.lastResult;
    // Compares where the views point and how long they are, not their characters. Equal text at
    // another address merely falls through to the search, but one buffer must not be refilled with
    // different text of the same length during a run.
    if (idleRun.on && last.action.data() == action.data() && last.action.size() == action.size() &&
        last.joe.data() == joe.data() && last.joe.size() == joe.size()) {
        row = last.row;
        return last.outcome;
    }
    // The rows by the length of their action key, in table order: keys of one length are few,
    // so a look-up compares only those.
    static const auto rowsByLength = [] {
        std::vector<std::vector<const ResultRow*>> byLength;
        // By reference, because the address of the table's own row is stored; the address of a
        // copy would dangle after its pass.
        for (const auto& candidate : ResultTable()) {
            const std::size_t length = candidate.action.size();
            // Lengths arrive in table order, not sorted: "Sleep" makes 6 buckets, "Web News" grows
            // them to 9, and "TV News" with its 7 characters then fits.
            if (byLength.size() <= length) byLength.resize(length + 1);
            byLength[length].push_back(&candidate);
        }
        return byLength;
    }();
    const ResultOutcome* found = nullptr;
    row = nullptr;
    static const std::vector<const ResultRow*> noRows;
    // Both choices are const vectors that outlive the call, so the reference binds without a copy.
    // A key longer than the longest action, 19 characters, gets the empty list.
    const auto& sameLength =
        action.size() < rowsByLength.size() ? rowsByLength[action.size()] : noRows;
    // "Killing Time" has 12 characters, so it is compared only with the rows for Killing Time,
    // Social Media and Online Water.
    for (const ResultRow* candidate : sameLength) {
        if (!SameKey(candidate->action, action)) continue;
        for (const auto& outcome : candidate->outcomes) {
            if (!SameKey(outcome.key, joe)) continue;
            row = candidate;
            found = &outcome;
            break;
        }
        // Each action has one row, so once its key matches no later row can help, even if the
        // outcome was not found, as with "Fail" for "Music".
        break;
    }
    // A miss is kept as well, so repeating it also skips the search.
    if (idleRun.on) last = RunResult{action, joe, row, found};
    return found;
}

} // namespace tevik
