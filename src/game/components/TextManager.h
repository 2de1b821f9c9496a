#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/SceneFile.h"
#include "game/components/Condition.h"
#include "game/screens/StableButtons.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tevik {

class GameObject;
class Label;
class NewAnatolianStats;

// Every word the player reads during a game, in Turkish and in English, and the operations that
// put those words on screen: pop-ups, info-page lines, the brain panel and the end screen.
// Fields ending in Tr and En are the two members of one message; the language flag of
// StableButtons picks one at the moment of use, so nothing here is cached by language.
// Lists hold interchangeable wordings, one of which is drawn at random at every showing.
class TextManager : public Component {
public:
    using Texts = std::vector<std::string>;

    // Fills every family that has a construction default.
    TextManager();

    void ReadFields(FieldReader& fields) override;

    // ---- screen references
    GameObject* endGameScreen = nullptr;
    NewAnatolianStats* anatolianStats = nullptr;
    std::string defaultFont;

    // ---- Pop Up Values
    std::string DefaultMaskSprite;
    std::string EnergySprite;
    std::string MentalHealthSprite;
    std::string BiologicalHealthSprite;
    std::string KnowledgeSprite;
    std::string UpRisingSprite;

    // ---- Info Texts
    Texts InfoTextsTr, InfoTextsEn;

    // ---- Pop Up
    GameObject* pop_UpHolder = nullptr;
    Template pop_UpDefault;
    GameObject* parentCanvas = nullptr;
    int popupCount = 0;
    int popupLimit = 1;
    bool popupLimitReached = false;

    // ---- Brain Texts Holders
    Label* lungTextHolder = nullptr;
    Label* liverTextHolder = nullptr;
    Label* stomachTextHolder = nullptr;
    Label* kidneyTextHolder = nullptr;
    Label* heartTextHolder = nullptr;
    Label* dopaminTextHolder = nullptr;
    Label* endorfinTextHolder = nullptr;
    Label* serotoninTextHolder = nullptr;

    // ---- Random Brain Texts
    std::string lungTextRndmTr, lungTextRndmEn;
    std::string liverTextRndmTr, liverTextRndmEn;
    std::string stomachTextRndmTr, stomachTextRndmEn;
    std::string kidneyTextRndmTr, kidneyTextRndmEn;
    std::string heartTextRndmTr, heartTextRndmEn;
    std::string dopaminTextRndmTr, dopaminTextRndmEn;
    std::string endorfinTextRndmTr, endorfinTextRndmEn;
    std::string serotoninTextRndmTr, serotoninTextRndmEn;

    // ---- Brain Texts
    std::string lungHealthTextTr, lungHealthTextEn;
    std::string liverHealthTextTr, liverHealthTextEn;
    std::string stomachHealthTextTr, stomachHealthTextEn;
    std::string kidneyHealthTextTr, kidneyHealthTextEn;
    std::string heartHealthTextTr, heartHealthTextEn;
    std::string dopaminTextTr, dopaminTextEn;
    std::string serotoninTextTr, serotoninTextEn;
    std::string endorfinTextTr, endorfinTextEn;

    // ---- Brain 100 Texts (one wording for both languages)
    std::string lung100text;
    std::string liver100text;
    std::string stomach100text;
    std::string kidney100text;
    std::string heart100text;
    std::string dopamin100text;
    std::string serotonin100text;
    std::string endorfin100text;

    // ---- Ache Texts
    Texts ribAcheInfoTextTr, ribAcheInfoTextEn;
    Texts bellyAcheInfoTextTr, bellyAcheInfoTextEn;

    // ---- Organ Texts
    Texts heartPopUpTextTr, heartPopUpTextEn;
    Texts liverPopUpTextTr, liverPopUpTextEn;
    Texts stomachPopUpTextTr, stomachPopUpTextEn;
    Texts kidneyPopUpTextTr, kidneyPopUpTextEn;
    Texts lungPopUpTextTr, lungPopUpTextEn;

    // ---- State Texts
    Texts knowledgePopUpTr, knowledgePopUpEn;
    Texts thirstPopUpTr, thirstPopUpEn;
    std::string happynessInfoTr, happynessInfoEn;
    Texts boredomPopUpTr, boredomPopUpEn;
    std::string boredomInfoTr, boredomInfoEn;
    std::string nervousInfoTr, nervousInfoEn;
    std::string depressionInfoTr, depressionInfoEn;
    Texts anxietyPopUpTr, anxietyPopUpEn;
    std::string anxietyInfoTr, anxietyInfoEn;
    std::string borderlineInfoTr, borderlineInfoEn;
    Texts tirednessPopUpTr, tirednessPopUpEn;
    Texts sleepinessPopUpTr, sleepinessPopUpEn;
    std::string sleepinessInfoTr, sleepinessInfoEn;
    std::string insomniaInfoTr, insomniaInfoEn;
    std::string confusedInfoTr, confusedInfoEn;
    Texts symptomsPopUpTr, symptomsPopUpEn;
    std::string symptomsInfoTr, symptomsInfoEn;
    Texts recoveryPopUpTr, recoveryPopUpEn;

    // ---- End Game Texts
    std::string deathTitle1Tr, deathTitle1En;
    std::string deathTitle2Tr, deathTitle2En;
    std::string deathTitle3Tr, deathTitle3En;
    std::string deathTitle4Tr, deathTitle4En;
    std::string endGameTitleTr, endGameTitleEn;
    std::string endHadMusicTr, endHadMusicEn;
    std::string endHadPlayTr, endHadPlayEn;
    std::string endHadReadTr, endHadReadEn;
    std::string endHadSportTr, endHadSportEn;
    std::string endHadSocialMediaTr, endHadSocialMediaEn;
    std::string endHadMoviesTr, endHadMoviesEn;
    std::string endHadChatTr, endHadChatEn;
    std::string endHadSeriesTr, endHadSeriesEn;
    std::string endHadCookTr, endHadCookEn;
    std::string endHadOrderedFoodTr, endHadOrderedFoodEn;
    std::string endHadGoneOutTr, endHadGoneOutEn;
    std::string endHadMaskTr, endHadMaskEn;
    std::string endHadCigaretteTr, endHadCigaretteEn;
    std::string endHadSleepTr, endHadSleepEn;
    std::string endHadTelevisionNewsTr, endHadTelevisionNewsEn;
    std::string endHadSocialMediaNewsTr, endHadSocialMediaNewsEn;
    std::string endHadInternetNewsTr, endHadInternetNewsEn;

    // ---- End Game Text Holders
    Label* hadMusicText = nullptr;
    Label* hadPlayText = nullptr;
    Label* hadReadText = nullptr;
    Label* hadSportText = nullptr;
    Label* hadSocialMediaText = nullptr;
    Label* hadMoviesText = nullptr;
    Label* hadChatText = nullptr;
    Label* hadSeriesText = nullptr;
    Label* hadCookText = nullptr;
    Label* hadOrderFoodText = nullptr;
    Label* hadGoneOutText = nullptr;
    Label* hadMasknGlovesText = nullptr;
    Label* hadCigaretteText = nullptr;
    Label* hadSleepText = nullptr;
    Label* hadTelevisionNews = nullptr;
    Label* hadSocialMediaNews = nullptr;
    Label* hadInternetNews = nullptr;

    // ---- Addiction Texts
    Texts quitSmokingPopUpTr, quitSmokingPopUpEn;
    std::string quitSmokingInfoTr, quitSmokingInfoEn;
    std::string gameInfoTr, gameInfoEn;
    std::string televisionInfoTr, televisionInfoEn;
    std::string socialMediaInfoTr, socialMediaInfoEn;
    std::string readingInfoTr, readingInfoEn;
    std::string watchingInfoTr, watchingInfoEn;
    std::string chatInfoTr, chatInfoEn;
    std::string musicInfoTr, musicInfoEn;

    // ---- Action Texts
    Texts sleepFailPopUpTr, sleepFailPopUpEn;
    Texts sleepInsomniaPopUpTr, sleepInsomniaPopUpEn;
    Texts sleepSucceedPopUpTr, sleepSucceedPopUpEn;
    Texts webNewsFailPopUpTr, webNewsFailPopUpEn;
    Texts webNewsResearchFailPopUpTr, webNewsResearchFailPopUpEn;
    Texts webNewsSucceedPopUpTr, webNewsSucceedPopUpEn;
    Texts webTvFailPopUpTr, webTvFailPopUpEn;
    Texts webTvAddictionPopUpTr, webTvAddictionPopUpEn;
    Texts webTvSucceedPopUpTr, webTvSucceedPopUpEn;
    Texts webSocialMediaFailPopUpTr, webSocialMediaFailPopUpEn;
    Texts webSocialMediaAddictionPopUpTr, webSocialMediaAddictionPopUpEn;
    Texts webSocialMediaSucceedPopUpTr, webSocialMediaSucceedPopUpEn;
    Texts killingTimeFailPopUpTr, killingTimeFailPopUpEn;
    Texts killingTimeSucceedPopUpTr, killingTimeSucceedPopUpEn;
    Texts watchingMoviesFailPopUpTr, watchingMoviesFailPopUpEn;
    Texts watchingMoviesAddictionPopUpTr, watchingMoviesAddictionPopUpEn;
    Texts watchingMoviesSucceedPopUpTr, watchingMoviesSucceedPopUpEn;
    Texts watchingSeriesFailPopUpTr, watchingSeriesFailPopUpEn;
    Texts watchingSeriesAddictionPopUpTr, watchingSeriesAddictionPopUpEn;
    Texts watchingSeriesSucceedPopUpTr, watchingSeriesSucceedPopUpEn;
    Texts socialMediaFailPopUpTr, socialMediaFailPopUpEn;
    Texts socialMediaAddictionPopUpTr, socialMediaAddictionPopUpEn;
    Texts socialMediaSucceedPopUpTr, socialMediaSucceedPopUpEn;
    Texts playingGamesFailPopUpTr, playingGamesFailPopUpEn;
    Texts playingGamesAddictionPopUpTr, playingGamesAddictionPopUpEn;
    Texts playingGamesSucceedPopUpTr, playingGamesSucceedPopUpEn;
    Texts musicAddictionPopUpTr, musicAddictionPopUpEn;
    Texts musicSucceedPopUpTr, musicSucceedPopUpEn;
    Texts musicplusSucceedPopUpTr, musicplusSucceedPopUpEn;
    Texts chatAddictionPopUpTr, chatAddictionPopUpEn;
    Texts chatSucceedPopUpTr, chatSucceedPopUpEn;
    Texts readingBooksFailPopUpTr, readingBooksFailPopUpEn;
    Texts readingBooksAddictionPopUpTr, readingBooksAddictionPopUpEn;
    Texts readingBooksSucceedPopUpTr, readingBooksSucceedPopUpEn;
    Texts sportFailPopUpTr, sportFailPopUpEn;
    Texts sportSucceedPopUpTr, sportSucceedPopUpEn;
    Texts smokingFailPopUpTr, smokingFailPopUpEn;
    Texts smokingSucceedPopUpTr, smokingSucceedPopUpEn;
    Texts orderinFoodFailPopUpTr, orderinFoodFailPopUpEn;
    Texts orderinFoodSucceedPopUpTr, orderinFoodSucceedPopUpEn;
    Texts eatingFoodFailPopUpTr, eatingFoodFailPopUpEn;
    Texts eatingFoodSucceedPopUpTr, eatingFoodSucceedPopUpEn;
    Texts cookingFoodFailPopUpTr, cookingFoodFailPopUpEn;
    Texts cookingFoodSucceedPopUpTr, cookingFoodSucceedPopUpEn;
    Texts onlineWaterFailPopUpTr, onlineWaterFailPopUpEn;
    Texts onlineWaterFulfillPopUpTr, onlineWaterFulfillPopUpEn;
    Texts onlineWaterSucceedPopUpTr, onlineWaterSucceedPopUpEn;
    Texts onlineFoodFailPopUpTr, onlineFoodFailPopUpEn;
    Texts onlineFoodFulfillPopUpTr, onlineFoodFulfillPopUpEn;
    Texts onlineFoodSucceedPopUpTr, onlineFoodSucceedPopUpEn;
    Texts onlineShoppingFailPopUpTr, onlineShoppingFailPopUpEn;
    Texts onlineShoppingSucceedPopUpTr, onlineShoppingSucceedPopUpEn;
    Texts onlineGlovesFailPopUpTr, onlineGlovesFailPopUpEn;
    Texts onlineGlovesSucceedPopUpTr, onlineGlovesSucceedPopUpEn;
    Texts outFoodShoppingFailPopUpTr, outFoodShoppingFailPopUpEn;
    Texts outFoodShoppingFulfillPopUpTr, outFoodShoppingFulfillPopUpEn;
    Texts outFoodShoppingSucceedPopUpTr, outFoodShoppingSucceedPopUpEn;
    Texts outWaterShoppingFailPopUpTr, outWaterShoppingFailPopUpEn;
    Texts outWaterShoppingFulfillPopUpTr, outWaterShoppingFulfillPopUpEn;
    Texts outWaterShoppingSucceedPopUpTr, outWaterShoppingSucceedPopUpEn;
    Texts outGlovesShoppingWMaskPopUpTr, outGlovesShoppingWMaskPopUpEn;
    Texts outGlovesShoppingWoutMaskPopUpTr, outGlovesShoppingWoutMaskPopUpEn;
    Texts outMeetingPopUpTr, outMeetingPopUpEn;

    // ---- Tutorial texts, in the language of the moment of reading
    std::string WelcomingText() const;
    std::string EnergyBarText() const;
    std::string HungerBarText() const;
    std::string SleepinessBarText() const;
    std::string InfoButtonText() const;
    std::string ToDoButtonText() const;
    std::string MaskButtonText() const;
    std::string CurrEventText() const;
    std::string DifficultyText() const;
    std::string GotItText() const;
    std::string WelcomingTopicText() const;
    std::string EnergyTopicText() const;
    std::string HungerTopicText() const;
    std::string SleepinessTopicText() const;
    std::string InfoTopicText() const;
    std::string ToDoTopicText() const;
    std::string MaskTopicText() const;
    std::string CurrEventTopicText() const;
    std::string DifficultyTopicText() const;

    // ---- Pop-ups and the info page
    // Opens a pop-up with one of the wordings and the title ("" for none), within the cap.
    void CreatePop_UP(const std::vector<std::string>& pop_UpText, const std::string& topicString);
    // The same, marking each non-zero value with its picture and an up or down arrow.
    void CreatePop_UP(const std::vector<std::string>& pop_UpText, const std::string& topicString,
                      int energy, int physicalHealth, int mentalHealth, int knowledge);
    // Opens a pop-up outside the cap, for a notice the player must not miss (a failed save).
    void CreateNoticePop_UP(const std::string& text, const std::string& topicString);
    // Opens the hints pop-up; bound to a button.
    void CreateInfoPop_Up();
    // Writes the line into the first empty info-page slot; a full page drops it.
    void ShowOnInfo(std::string_view infoString);
    // Clears the first info-page slot that shows exactly this line.
    void HideOnInfo(std::string_view infoString);
    // The info page's slots, in the order they are filled.
    const std::vector<GameObject*>& InfoSlots() const { return infoSlots; }
    // Gives the info page other slots; lines already written stay where they are.
    void SetInfoSlots(std::vector<GameObject*> slots);

    // ---- Messages of the simulation
    // The pop-up for the outcome `joe` of a finished action.
    void ActionTexts(std::string_view action, std::string_view joe, int energy, int physicalHealth,
                     int mentalHealth, int knowledge);
    void ThirstTexts(std::string_view joe);
    void AcheTexts(std::string_view acheType, std::string_view joe);
    void OrganTexts(std::string_view organ, std::string_view joe);
    // Moods and states; the key "Death" with an end code fills the end screen's title.
    void StateTexts(std::string_view stateName, std::string_view joe);
    void AddictionTexts(std::string_view addiction, std::string_view joe);
    // The same for a condition and an outcome named by their values, as the rules name theirs.
    void ConditionTexts(Condition condition, ConditionOutcome outcome);
    // The outcome an outcome key names ("Info Pop Up", "Show On Info Page", "Hide On Info
    // Page"); none for any other key.
    static ConditionOutcome OutcomeOf(std::string_view joe);
    void Brain100InfoTexts();
    void Brain70InfoTexts();
    void Brain50InfoTexts();
    // Advice on smoking for a smoker (true) or a non-smoker (false); bound to a button.
    void SmokingAfterPopUp(bool x);
    // Opens a pop-up with random value marks, to look at the value slots.
    void Testing();
    // Writes the seventeen summary lines of the end screen from the character's counters.
    void EndGameTexts();

    // A run of idle passes, during which only the passes touch these texts: nothing else writes
    // the info page, changes its slots or the catalogue, or reads the end screen. A long absence
    // is thousands of passes of the same few conditions, so during a run:
    // - the end screen's writes are only noted (the counters, the end code and the language of
    //   that moment): past the quarantine every pass ends the game again, and the release
    //   writes the last of them once, in the order they came;
    // - a line found not to be on the page is not looked for again until the same line is
    //   written there (a drawn wording is still drawn, so the draws stay the same).
    class IdleRun {
    public:
        explicit IdleRun(TextManager* texts);
        ~IdleRun();
        IdleRun(const IdleRun&) = delete;
        IdleRun& operator=(const IdleRun&) = delete;

    private:
        TextManager* texts_;
    };

private:
    // The Tr and En members of one text, and of one list of wordings.
    struct TextPair {
        std::string TextManager::*tr = nullptr;
        std::string TextManager::*en = nullptr;
    };
    struct ListPair {
        Texts TextManager::*tr = nullptr;
        Texts TextManager::*en = nullptr;
    };

    // True when the language flag selects Turkish at this moment.
    static bool Turkish() { return StableButtons::language == 1; }
    // The member of a pair for the language of this moment. Inline: the rules' condition
    // reports pick a line at nearly every one of their dozen calls a step.
    const std::string& Pick(TextPair pair) const { return PickIn(pair, Turkish()); }
    const Texts& Pick(ListPair pair) const { return Turkish() ? this->*pair.tr : this->*pair.en; }
    static const char* Pick(const char* tr, const char* en) { return Turkish() ? tr : en; }
    // One wording of a list, drawn at random for `asker`; it lives as long as the list.
    std::string_view Draw(const Texts& wordings, std::string_view asker) const;

    struct CatalogueText;
    struct CatalogueList;
    struct ResultOutcome;
    struct ResultRow;
    struct InfoLine;
    struct ConditionRow;
    struct BrainRow;
    struct SummaryRow;

    // Tables of the catalogue: every text and list field with its scene name and default.
    static const std::vector<CatalogueText>& TextFields();
    static const std::vector<CatalogueList>& ListFields();
    static const std::vector<CatalogueText>& TitleFields();
    // Each action key with its title and the outcomes it accepts.
    static const std::vector<ResultRow>& ResultTable();
    // The condition keys of each message operation.
    static const std::vector<ConditionRow>& ThirstTable();
    static const std::vector<ConditionRow>& AcheTable();
    static const std::vector<ConditionRow>& OrganTable();
    static const std::vector<ConditionRow>& StateTable();
    static const std::vector<ConditionRow>& AddictionTable();
    // The eight organs and hormones of the brain panel.
    static const std::vector<BrainRow>& BrainTable();
    // The seventeen lines of the end screen's summary.
    static constexpr std::size_t kSummaryLines = 17;
    static const std::array<SummaryRow, kSummaryLines>& SummaryTable();

    // Gives every field with a construction default its default wording.
    void AssignDefaults();
    // Scene fields by kind: screen objects, pictures and the cap; labels; wordings.
    void ReadScreenFields(FieldReader& fields);
    void ReadLabelFields(FieldReader& fields);
    void ReadTextFields(FieldReader& fields);

    // A new pop-up copy under parentCanvas, placed, named and kept in pop_UpHolder.
    GameObject& CopyPopUp();
    // Opens a regular pop-up and returns it, or the overflow pop-up or nothing at the cap.
    GameObject* OpenUnderCap(const Texts& wordings, const std::string& topicString);
    // Fills the regular pop-up's message and title.
    void WriteMessage(GameObject& popUp, const Texts& wordings, const std::string& topicString);
    // The single pop-up shown when the cap is reached.
    void OpenOverflow();
    // Marks each non-zero value in the next free value slot of the pop-up.
    void MarkValues(GameObject& popUp, int energy, int physicalHealth, int mentalHealth,
                    int knowledge) const;
    // Sets the caption of the pop-up's close button.
    static void WriteCaption(GameObject& popUp);
    // The label of each info-page slot (nullptr for a slot without one). The rules look for
    // lines at every step, so the slots are searched for their labels once per slot list: after
    // the scene gives the list, and after SetInfoSlots.
    const std::vector<Label*>& SlotLabels();

    // The line an info-page entry shows or removes now; empty when the row has none. An empty
    // line would change nothing either way: an empty slot already reads it, and no slot holds it.
    std::string_view LineOf(const InfoLine& line) const;
    // Runs the effect of `joe` for the row of `key` in a condition table.
    void ApplyCondition(const std::vector<ConditionRow>& table, std::string_view key,
                        std::string_view joe);
    // What the summary shows: each row's counter and the language, read at one moment.
    struct SummaryNote {
        std::array<int, kSummaryLines> counts{};
        bool turkish = false;
    };
    // An end code and the language it was given in.
    struct EndingNote {
        std::string code;
        bool turkish = false;
    };
    // The end screen's writes noted during an idle run; the one noted last comes last.
    struct EndScreenNotes {
        std::optional<SummaryNote> summary;
        std::optional<EndingNote> ending;
        bool endingLast = false;
    };
    // The last action result an idle run looked up, by the texts' addresses.
    struct RunResult {
        std::string_view action;
        std::string_view joe;
        const ResultRow* row = nullptr;
        const ResultOutcome* outcome = nullptr;
    };
    // What an idle run keeps: the end screen's notes and the last result looked up.
    struct IdleRunState {
        bool on = false;
        EndScreenNotes endScreen;
        RunResult lastResult;
    };

    // The member of a pair for the given language.
    const std::string& PickIn(TextPair pair, bool turkish) const {
        return turkish ? this->*pair.tr : this->*pair.en;
    }
    // Notes the summary as the character's counters and the language flag give it now.
    void NoteSummary(SummaryNote& note) const;
    // Writes the seventeen summary lines as noted.
    void WriteSummary(const SummaryNote& note);
    // Fills the end screen's title and description for an end code, now or when the hold ends.
    void WriteEnding(std::string_view code);
    void WriteEndingIn(std::string_view code, bool turkish);
    // Starts an idle run, and ends it writing what it noted for the end screen.
    void BeginIdleRun();
    void EndIdleRun();
    // Clears the first slot showing the line; false when none does.
    bool ClearInfoLine(std::string_view infoString);
    // The outcome `joe` of the action's result row, and that row; nullptr when there is none.
    const ResultOutcome* FindResult(std::string_view action, std::string_view joe,
                                    const ResultRow*& row);
    // The row of a condition: every table row names its condition, and they are indexed once.
    static const ConditionRow& RowOf(Condition condition);
    // Every condition's row, by its value.
    using RowIndex = std::array<const ConditionRow*, kConditionCount>;
    static RowIndex IndexRows();
    static const RowIndex conditionRows;
    // The row of `key` in a condition table, or nullptr.
    static const ConditionRow* FindRow(const std::vector<ConditionRow>& table,
                                       std::string_view key);
    // Does what the outcome asks of the row.
    void ApplyOutcome(const ConditionRow& row, ConditionOutcome outcome);
    // Opens a condition's pop-up, without a title, with one of its wordings.
    void OpenConditionPopUp(ListPair wordings);
    // Fills every holder of the brain panel at one depth of research.
    void WriteBrain(TextPair BrainRow::*depth);
    // The depth and language the brain panel's holders were last filled in. The rules bring the
    // panel up twice a step, nearly always to what it already reads; its holders are written
    // only by WriteBrain, and the catalogue and the holders are fixed once the scene is read
    // (ReadFields forgets this), so the texts are copied again only for another depth or
    // language.
    struct BrainShown {
        TextPair BrainRow::*depth = nullptr;
        bool turkish = false;
    };
    std::optional<BrainShown> brainShown;
    // Writes one of the end screen's two lines, found by the child's name.
    void SetEndScreenLine(const char* child, std::string_view text);
    // Writes a number and its words over a summary line, with a space between when spaced.
    static void WriteSummaryLine(std::string& line, int number, bool spaced,
                                 std::string_view words);
    // True when the line already reads the number, the space if spaced, and the words.
    static bool SummaryLineReads(std::string_view line, std::string_view number, bool spaced,
                                 std::string_view words);

    IdleRunState idleRun;

    // The info page is this component's own: its slots are written only by ShowOnInfo and
    // cleared only by HideOnInfo. The rules ask at every step to remove a dozen lines, nearly
    // all of them not on the page, so the page keeps a mark of each line it holds (its
    // length and first letter, folded into one of 64 bits): a line whose mark is not set is not
    // there, and no slot is searched.
    // Clears the condition line as HideOnInfo does, unless its mark shows it is not there.
    void HideConditionLine(std::string_view line);
    // The bit a line sets in linesOnPage. An empty text sets none: an empty slot holds no
    // line, and clearing one changes nothing.
    static std::uint64_t LineMark(std::string_view line) {
        if (line.empty()) return 0;
        const auto first = static_cast<unsigned char>(line.front());
        return std::uint64_t{1} << ((line.size() * 7 + first) % 64);
    }
    // The marks of the lines on the page as its slots are now. Inline: the rules ask before
    // every removal.
    std::uint64_t LinesOnPage() {
        if (slotLabelsStale) SlotLabels();
        return linesOnPage;
    }
    // Marks every line the slots hold now.
    void MarkLinesOnPage();
    std::uint64_t linesOnPage = 0;

    std::vector<GameObject*> infoSlots;
    // The labels SlotLabels found in infoSlots, and linesOnPage with them; stale until the list
    // has been searched.
    std::vector<Label*> slotLabels;
    bool slotLabelsStale = true;

    // ---- Action Titles (fixed at construction, not set by the scene)
    std::string sleepTitleTextTr, sleepTitleTextEn;
    std::string webNewsTitleTextTr, webNewsTitleTextEn;
    std::string webTvTitleTextTr, webTvTitleTextEn;
    std::string webSocialMediaTitleTextTr, webSocialMediaTitleTextEn;
    std::string killingTimeTitleTextTr, killingTimeTitleTextEn;
    std::string watchingMoviesTitleTextTr, watchingMoviesTitleTextEn;
    std::string watchingSeriesTitleTextTr, watchingSeriesTitleTextEn;
    std::string socialMediaTitleTextTr, socialMediaTitleTextEn;
    std::string playingGamesTitleTextTr, playingGamesTitleTextEn;
    std::string musicTitleTextTr, musicTitleTextEn;
    std::string musicplusTitleTextTr, musicplusTitleTextEn;
    std::string chatTitleTextTr, chatTitleTextEn;
    std::string readingBooksTitleTextTr, readingBooksTitleTextEn;
    std::string sportTitleTextTr, sportTitleTextEn;
    std::string smokingTitleTextTr, smokingTitleTextEn;
    std::string orderinFoodTitleTextTr, orderinFoodTitleTextEn;
    std::string eatingFoodTitleTextTr, eatingFoodTitleTextEn;
    std::string cookingFoodTitleTextTr, cookingFoodTitleTextEn;
    std::string onlineWaterTitleTextTr, onlineWaterTitleTextEn;
    std::string onlineFoodTitleTextTr, onlineFoodTitleTextEn;
    std::string onlineShoppingTitleTextTr, onlineShoppingTitleTextEn;
    std::string onlineGlovesTitleTextTr, onlineGlovesTitleTextEn;
    std::string outFoodShoppingTitleTextTr, outFoodShoppingTitleTextEn;
    std::string outWaterShoppingTitleTextTr, outWaterShoppingTitleTextEn;
    std::string outGlovesShoppingTitleTextTr, outGlovesShoppingTitleTextEn;
    std::string outMeetingTitleTextTr, outMeetingTitleTextEn;
};

} // namespace tevik
