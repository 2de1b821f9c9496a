#include "engine/scene/GameObject.h"
#include "engine/scene/Label.h"
#include "game/components/TextManager.h"
#include "game/simulation/NewAnatolianStats.h"

#include <charconv>
#include <iterator>
#include <limits>

namespace tevik {

// One line of the end screen's summary. Most counters count half-hour actions, so their lines
// halve the count to read as hours; the others count times and are shown as they are.
struct TextManager::SummaryRow {
    Label* TextManager::*label;
    int NewAnatolianStats::*counter;
    bool hours;
    TextPair text;
};

// clang-format off
#define TEVIK_LINE(label, counter, hours, stem) \
    {&TextManager::label, &NewAnatolianStats::counter, hours, \
     TextPair{&TextManager::stem##Tr, &TextManager::stem##En}}
#define TEVIK_HOURS(label, counter, stem) TEVIK_LINE(label, counter, true, stem)
#define TEVIK_TIMES(label, counter, stem) TEVIK_LINE(label, counter, false, stem)
// clang-format on

const std::array<TextManager::SummaryRow, TextManager::kSummaryLines>& TextManager::SummaryTable() {
    static const std::array<SummaryRow, kSummaryLines> table{{
        TEVIK_HOURS(hadMusicText, hadMusic, endHadMusic),
        TEVIK_HOURS(hadPlayText, hadPlay, endHadPlay),
        TEVIK_HOURS(hadReadText, hadRead, endHadRead),
        TEVIK_HOURS(hadSportText, hadSport, endHadSport),
        TEVIK_HOURS(hadSocialMediaText, hadSocialMedia, endHadSocialMedia),
        TEVIK_HOURS(hadMoviesText, hadMovies, endHadMovies),
        TEVIK_HOURS(hadChatText, hadChat, endHadChat),
        TEVIK_HOURS(hadSeriesText, hadSeries, endHadSeries),
        TEVIK_HOURS(hadCookText, hadCook, endHadCook),
        TEVIK_TIMES(hadOrderFoodText, hadOrderFood, endHadOrderedFood),
        TEVIK_TIMES(hadGoneOutText, hadGoneOut, endHadGoneOut),
        TEVIK_TIMES(hadMasknGlovesText, hadMasknGloves, endHadMask),
        TEVIK_TIMES(hadCigaretteText, hadCigarette, endHadCigarette),
        TEVIK_HOURS(hadSleepText, hadSleep, endHadSleep),
        TEVIK_HOURS(hadTelevisionNews, hadTelevisionNews, endHadTelevisionNews),
        TEVIK_HOURS(hadSocialMediaNews, hadSocialMediaNews, endHadSocialMediaNews),
        TEVIK_HOURS(hadInternetNews, hadInternetNews, endHadInternetNews),
    }};
    return table;
}

#undef TEVIK_TIMES
#undef TEVIK_HOURS
#undef TEVIK_LINE

void TextManager::EndGameTexts() {
    if (!anatolianStats) return;
    if (!idleRun.on) {
        SummaryNote note;
        NoteSummary(note);
        return WriteSummary(note);
    }
    EndScreenNotes& notes = idleRun.endScreen;
    NoteSummary(notes.summary ? *notes.summary : notes.summary.emplace());
    notes.endingLast = false;
}

void TextManager::NoteSummary(SummaryNote& note) const {
    note.turkish = Turkish();
    const auto& table = SummaryTable();
    for (std::size_t row = 0; row < kSummaryLines; ++row)
        note.counts[row] = anatolianStats->*table[row].counter;
}

void TextManager::WriteSummary(const SummaryNote& note) {
    for (std::size_t row = 0; row < kSummaryLines; ++row) {
        const SummaryRow& line = SummaryTable()[row];
        Label* label = this->*line.label;
        if (!label) continue;
        const int count = note.counts[row];
        // Count texts carry no leading space of their own, so they follow the digits directly.
        WriteSummaryLine(label->text, line.hours ? count / 2 : count, line.hours,
                         PickIn(line.text, note.turkish));
    }
}

void TextManager::WriteSummaryLine(std::string& line, int number, bool spaced,
                                   std::string_view words) {
    char digits[std::numeric_limits<int>::digits10 + 2];
    char* end = std::to_chars(std::begin(digits), std::end(digits), number).ptr;
    const std::string_view shown(digits, static_cast<std::size_t>(end - digits));
    // Once the game has ended the summary is rewritten at every step, nearly always with what
    // it already reads; such a line is left alone, and any other is written over its old text,
    // keeping its storage.
    if (SummaryLineReads(line, shown, spaced, words)) return;
    line.assign(shown);
    if (spaced) line += ' ';
    line += words;
}

bool TextManager::SummaryLineReads(std::string_view line, std::string_view number, bool spaced,
                                   std::string_view words) {
    const std::size_t wordsAt = number.size() + (spaced ? 1 : 0);
    return line.size() == wordsAt + words.size() && line.starts_with(number) &&
           (!spaced || line[number.size()] == ' ') && line.substr(wordsAt) == words;
}

void TextManager::WriteEnding(std::string_view code) {
    if (!idleRun.on) return WriteEndingIn(code, Turkish());
    EndScreenNotes& notes = idleRun.endScreen;
    if (!notes.ending) notes.ending.emplace();
    notes.ending->code = code;
    notes.ending->turkish = Turkish();
    notes.endingLast = true;
}

void TextManager::WriteEndingIn(std::string_view code, bool turkish) {
    static const std::pair<const char*, TextPair> descriptions[] = {
        {"1", {&TextManager::deathTitle1Tr, &TextManager::deathTitle1En}},
        {"2", {&TextManager::deathTitle2Tr, &TextManager::deathTitle2En}},
        {"3", {&TextManager::deathTitle3Tr, &TextManager::deathTitle3En}},
        {"4", {&TextManager::deathTitle4Tr, &TextManager::deathTitle4En}},
    };
    for (const auto& [endCode, description] : descriptions) {
        if (code != endCode) continue;
        // Only getting over the infection has a title of its own; every other end, surviving
        // the quarantine included, shows the common end title.
        const std::string_view title =
            code == "4" ? std::string_view(turkish ? "İyileştin" : "You're recovered")
                        : std::string_view(PickIn(
                              TextPair{&TextManager::endGameTitleTr, &TextManager::endGameTitleEn},
                              turkish));
        SetEndScreenLine("Title", title);
        SetEndScreenLine("Deathcription", PickIn(description, turkish));
        return;
    }
}

void TextManager::SetEndScreenLine(const char* child, std::string_view text) {
    GameObject* line = endGameScreen ? endGameScreen->FindChild(child) : nullptr;
    if (Label* label = line ? line->GetComponentInChildren<Label>() : nullptr) label->text = text;
}

} // namespace tevik
