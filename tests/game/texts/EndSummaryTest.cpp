/*
 * Checks the texts of the end screen, which come from two separate calls. EndGameTexts turns the
 * counters of the player's record into the summary lines, and StateTexts with the key "Death" and
 * an end code writes the title and description. Both use the language set at the time of the call
 * and replace what was there before. Neither of them shows the screen.
 */
#include "TextsScreen.h"

namespace tevik {
namespace {

class EndSummaryTest : public test::TextsScreen {
protected:
    std::vector<std::string> Summary() { return Dump("endscreen")["summary"]; }
};

// A counter of the record, the value it is given, and the line it gives in each language:
// half-hour counters are halved into hours and spaced; counts follow their number directly,
// and the screen's count texts begin with their own space.
struct SummaryLine {
    // A member pointer lets the test write each counter from the table in one loop.
    int NewAnatolianStats::*counter;
    int value;
    const char* tr;
    const char* en;
};

// The rows stand in the order of the screen's lines, since whole lists are compared. Halving is
// integer division, which drops the remainder towards zero: 5 gives 2, 1 gives 0 and -3 gives -1.
// Meals ordered, outings, masks and cigarettes are counts and stay whole, so 3 orders remain 3.
const SummaryLine kLines[] = {
    {&NewAnatolianStats::hadMusic, 5, "2 saat müzik dinledin", "2 Hours long listened to music"},
    {&NewAnatolianStats::hadPlay, 1, "0 saat oyun oynadın", "0 hours long played games"},
    {&NewAnatolianStats::hadRead, 7, "3 saat kitap okudun", "3 hours long read boooks"},
    {&NewAnatolianStats::hadSport, 8, "4 saat spor yaptın", "4 hours long had exercises"},
    {&NewAnatolianStats::hadSocialMedia, 11, "5 saat sosyal medyada takıldın",
     "5 hours long had social media"},
    {&NewAnatolianStats::hadMovies, 13, "6 saat film izledin", "6 hours long watched movies"},
    {&NewAnatolianStats::hadChat, 2, "1 saat yazıştın", "1 hours long texted"},
    {&NewAnatolianStats::hadSeries, 14, "7 saat dizi izledin", "7 hours long watched series"},
    {&NewAnatolianStats::hadCook, 4, "2 saat yemek yaptın", "2 hours long cooked food"},
    {&NewAnatolianStats::hadOrderFood, 3, "3 kere yemek sipariş ettin", "3 times ordered food"},
    {&NewAnatolianStats::hadGoneOut, 9, "9 kez dışarı çıktın", "9 times gone out"},
    {&NewAnatolianStats::hadMasknGloves, 1, "1 tane maske ve eldiven kullandın",
     "1 pieces of mask and gloves used"},
    {&NewAnatolianStats::hadCigarette, 12, "12 tane sigara içtin", "12 times smoked"},
    {&NewAnatolianStats::hadSleep, 0, "0 saat uyudun", "0 hours long slept"},
    {&NewAnatolianStats::hadTelevisionNews, 21, "10 saat televizyondan haber izledin",
     "10 hours long watched news on TV"},
    {&NewAnatolianStats::hadSocialMediaNews, 200, "100 saat sosyal medyadan haberlere baktın",
     "100 hours long checked news on social media"},
    {&NewAnatolianStats::hadInternetNews, -3, "-1 saat internetten haberleri araştırdın",
     "-1 hours long checked news on the internet"},
};

TEST_F(EndSummaryTest, EveryLineInBothLanguages) {
    std::vector<std::string> turkish, english;
    for (const SummaryLine& line : kLines) {
        // All counters are set before the first call, because one call writes the complete summary
        // from the record.
        stats->*line.counter = line.value;
        turkish.push_back(line.tr);
        english.push_back(line.en);
    }

    texts->EndGameTexts();
    EXPECT_EQ(Summary(), english);
    StableButtons::language = 1;
    // The second call must replace the English lines; if it added to them, the list would be twice
    // as long and fail.
    texts->EndGameTexts();
    EXPECT_EQ(Summary(), turkish);
}

// An end code with the title and description it gives in each language.
struct Ending {
    const char* code;
    const char* titleTr;
    const char* titleEn;
    std::string TextManager::*descriptionTr;
    std::string TextManager::*descriptionEn;
};

// Codes 1 to 3 share one title and differ only in the description, while 4 is the recovery.
// Despite their names, the deathTitle fields hold the descriptions.
const Ending kEndings[] = {
    {"1", "Öldün... Yeniden Başla?", "You died...Restart?", &TextManager::deathTitle1Tr,
     &TextManager::deathTitle1En},
    {"2", "Öldün... Yeniden Başla?", "You died...Restart?", &TextManager::deathTitle2Tr,
     &TextManager::deathTitle2En},
    {"3", "Öldün... Yeniden Başla?", "You died...Restart?", &TextManager::deathTitle3Tr,
     &TextManager::deathTitle3En},
    {"4", "İyileştin", "You're recovered", &TextManager::deathTitle4Tr,
     &TextManager::deathTitle4En},
};

TEST_F(EndSummaryTest, EachEndCodeWritesItsTitleAndDescription) {
    for (const Ending& ending : kEndings) {
        for (const int language : {0, 1}) {
            SCOPED_TRACE(std::string(ending.code) + " in language " + std::to_string(language));
            StableButtons::language = language;
            // For "Death" the second argument is the end code, not one of the show, hide or pop-up
            // outcomes.
            texts->StateTexts("Death", ending.code);
            const auto screen = Dump("endscreen");
            EXPECT_EQ(screen["title"], language == 1 ? ending.titleTr : ending.titleEn);
            EXPECT_EQ(screen["description"],
                      texts->*(language == 1 ? ending.descriptionTr : ending.descriptionEn));
        }
    }
}

TEST_F(EndSummaryTest, TheLastCodeDecidesAndUnknownCodesChangeNothing) {
    texts->StateTexts("Death", "4");
    texts->StateTexts("Death", "2");
    // Codes are compared as whole text, so "01" is not taken for "1", and an unknown or empty code
    // leaves the texts of code 2 in place.
    for (const char* unknown : {"5", "0", "", "01", "Fail"})
        texts->StateTexts("Death", unknown);

    const auto screen = Dump("endscreen");
    EXPECT_EQ(screen["title"], "You died...Restart?");
    EXPECT_EQ(screen["description"],
              "Not too fast huh? 45 days of quarantine... Wanna do it again?");
}

TEST_F(EndSummaryTest, FillingTheTextsDoesNotShowTheScreen) {
    texts->EndGameTexts();
    texts->StateTexts("Death", "1");

    // Showing the screen is a step of its own, so the texts can be filled beforehand without the
    // player seeing them.
    EXPECT_FALSE(Dump("endscreen")["shown"]);
}

} // namespace
} // namespace tevik
