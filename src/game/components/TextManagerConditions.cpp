#include "game/components/SameKey.h"
#include "game/components/TextManager.h"

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string_view>

namespace tevik {

// Where an info-page line of a condition comes from: a text pair of the catalogue, one wording
// of a list drawn afresh at every use, or a fixed wording. All empty: the row has no such line.
struct TextManager::InfoLine{
    TextPair text;
    ListPair drawn;
    std::string_view fixedTr = {};
    std::string_view fixedEn = {};
};

// One condition, by its value and its key, with what each outcome key does for it.
struct TextManager::ConditionRow {
    Condition condition;
    std::string_view key;
    ListPair popUp;
    InfoLine show;
    InfoLine hide;
};

namespace {

constexpr std::string_view kInfoPopUp = "Info Pop Up";
constexpr std::string_view kShowOnInfoPage = "Show On Info Page";
constexpr std::string_view kHideOnInfoPage = "Hide On Info Page";

} // namespace

// clang-format off
#define TEVIK_POP(stem) ListPair{&TextManager::stem##Tr, &TextManager::stem##En}
#define TEVIK_LINE(stem) InfoLine{{&TextManager::stem##Tr, &TextManager::stem##En}, {}}
#define TEVIK_DRAWN(stem) InfoLine{{}, {&TextManager::stem##Tr, &TextManager::stem##En}}
#define TEVIK_FIXED(tr, en) InfoLine{{}, {}, tr, en}
// clang-format on

const std::vector<TextManager::ConditionRow>& TextManager::ThirstTable() {
    static const std::vector<ConditionRow> table{
        {Condition::thirst, "Thirst",
         TEVIK_POP(thirstPopUp), TEVIK_FIXED("Dehidrasyon", "Dehydration"),
         TEVIK_FIXED("Dehidrasyon", "Dehydration")},
    };
    return table;
}

const std::vector<TextManager::ConditionRow>& TextManager::AcheTable() {
    static const std::vector<ConditionRow> table{
        {Condition::ribAche, "Rib", {}, TEVIK_DRAWN(ribAcheInfoText), TEVIK_DRAWN(ribAcheInfoText)},
        {Condition::bellyAche, "Belly",
         {}, TEVIK_DRAWN(bellyAcheInfoText), TEVIK_DRAWN(bellyAcheInfoText)},
    };
    return table;
}

const std::vector<TextManager::ConditionRow>& TextManager::OrganTable() {
    static const std::vector<ConditionRow> table{
        {Condition::heart, "Heart", TEVIK_POP(heartPopUpText), {}, {}},
        {Condition::liver, "Liver", TEVIK_POP(liverPopUpText), {}, {}},
        {Condition::stomach, "Stomach", TEVIK_POP(stomachPopUpText), {}, {}},
        {Condition::kidney, "Kidney", TEVIK_POP(kidneyPopUpText), {}, {}},
        {Condition::lung, "Lung", TEVIK_POP(lungPopUpText), {}, {}},
    };
    return table;
}

const std::vector<TextManager::ConditionRow>& TextManager::StateTable() {
    static const std::vector<ConditionRow> table{
        {Condition::happyness, "Happyness",
         {}, TEVIK_LINE(happynessInfo), TEVIK_LINE(happynessInfo)},
        {Condition::boredom, "Boredom",
         TEVIK_POP(boredomPopUp), TEVIK_LINE(boredomInfo), TEVIK_LINE(boredomInfo)},
        {Condition::nervous, "Nervous", {}, TEVIK_LINE(nervousInfo), TEVIK_LINE(nervousInfo)},
        {Condition::depression, "Depression",
         {}, TEVIK_LINE(depressionInfo), TEVIK_LINE(depressionInfo)},
        // The anxiety line is removed by its default wording, whatever the scene shows.
        {Condition::anxiety, "Anxiety", TEVIK_POP(anxietyPopUp), TEVIK_LINE(anxietyInfo),
         TEVIK_FIXED("Anksiyete", "Anxiety")},
        // Borderline is never cleared once it shows, so it has no removal.
        {Condition::borderline, "Borderline", {}, TEVIK_LINE(borderlineInfo), {}},
        {Condition::tiredness, "Tiredness", TEVIK_POP(tirednessPopUp), {}, {}},
        {Condition::sleepiness, "Sleepiness",
         TEVIK_POP(sleepinessPopUp), TEVIK_LINE(sleepinessInfo), TEVIK_LINE(sleepinessInfo)},
        {Condition::insomnia, "Insomnia", {}, TEVIK_LINE(insomniaInfo), TEVIK_LINE(insomniaInfo)},
        {Condition::confused, "Confused", {}, TEVIK_LINE(confusedInfo), TEVIK_LINE(confusedInfo)},
        {Condition::firstSymptoms, "First Symptoms",
         TEVIK_POP(symptomsPopUp), TEVIK_LINE(symptomsInfo), TEVIK_LINE(symptomsInfo)},
        {Condition::recovered, "Recovered", TEVIK_POP(recoveryPopUp), {}, {}},
        {Condition::knowledge, "Knowledge", TEVIK_POP(knowledgePopUp), {}, {}},
    };
    return table;
}

const std::vector<TextManager::ConditionRow>& TextManager::AddictionTable() {
    static const std::vector<ConditionRow> table{
        {Condition::smokingAddiction, "Smoking Addiction",
         TEVIK_POP(quitSmokingPopUp), TEVIK_LINE(quitSmokingInfo), TEVIK_LINE(quitSmokingInfo)},
        {Condition::gameAddiction, "Game Addiction",
         {}, TEVIK_LINE(gameInfo), TEVIK_LINE(gameInfo)},
        {Condition::televisionAddiction, "Television Addiction",
         {}, TEVIK_LINE(televisionInfo), TEVIK_LINE(televisionInfo)},
        {Condition::socialMediaAddiction, "Social Media Addiction",
         {}, TEVIK_LINE(socialMediaInfo), TEVIK_LINE(socialMediaInfo)},
        {Condition::readingAddiction, "Reading Addiction",
         {}, TEVIK_LINE(readingInfo), TEVIK_LINE(readingInfo)},
        {Condition::watchingAddiction, "Watching Addiction",
         {}, TEVIK_LINE(watchingInfo), TEVIK_LINE(watchingInfo)},
        {Condition::chatAddiction, "Chat Addiction",
         {}, TEVIK_LINE(chatInfo), TEVIK_LINE(chatInfo)},
        {Condition::musicAddiction, "Music Addiction",
         {}, TEVIK_LINE(musicInfo), TEVIK_LINE(musicInfo)},
    };
    return table;
}

#undef TEVIK_FIXED
#undef TEVIK_DRAWN
#undef TEVIK_LINE
#undef TEVIK_POP

void TextManager::ThirstTexts(std::string_view joe) {
    ApplyCondition(ThirstTable(), "Thirst", joe);
}

void TextManager::AcheTexts(std::string_view acheType, std::string_view joe) {
    ApplyCondition(AcheTable(), acheType, joe);
}

void TextManager::OrganTexts(std::string_view organ, std::string_view joe) {
    ApplyCondition(OrganTable(), organ, joe);
}

void TextManager::StateTexts(std::string_view stateName, std::string_view joe) {
    if (SameKey(stateName, "Death"))
        WriteEnding(joe);
    else
        ApplyCondition(StateTable(), stateName, joe);
}

void TextManager::AddictionTexts(std::string_view addiction, std::string_view joe) {
    ApplyCondition(AddictionTable(), addiction, joe);
}

// Flattened as ApplyCondition is.
[[gnu::flatten]] void TextManager::ConditionTexts(Condition condition,
                                                  ConditionOutcome outcome) {
    ApplyOutcome(RowOf(condition), outcome);
}

std::string_view TextManager::LineOf(const InfoLine& line) const {
    if (line.text.tr) return Pick(line.text);
    if (line.drawn.tr) return Draw(Pick(line.drawn), "TextManager.ApplyCondition");
    return Turkish() ? line.fixedTr : line.fixedEn;
}

// Indexed when the program starts rather than at the first report: a first-use guard in the
// flattened ConditionTexts made every call of it save the registers the indexing needs.
const TextManager::RowIndex TextManager::conditionRows = IndexRows();

const TextManager::ConditionRow& TextManager::RowOf(Condition condition) {
    return *conditionRows[static_cast<std::size_t>(condition)];
}

TextManager::RowIndex TextManager::IndexRows() {
    RowIndex rows{};
    for (const auto* table :
         {&ThirstTable(), &AcheTable(), &OrganTable(), &StateTable(), &AddictionTable()})
        for (const ConditionRow& row : *table)
            rows[static_cast<std::size_t>(row.condition)] = &row;
    return rows;
}

const TextManager::ConditionRow* TextManager::FindRow(const std::vector<ConditionRow>& table,
                                                      std::string_view key) {
    for (const auto& row : table)
        if (SameKey(row.key, key)) return &row;
    return nullptr;
}

ConditionOutcome TextManager::OutcomeOf(std::string_view joe) {
    // Nearly every call by a key is a removal, so that key is tried first.
    if (SameKey(joe, kHideOnInfoPage)) return ConditionOutcome::hide;
    if (SameKey(joe, kShowOnInfoPage)) return ConditionOutcome::show;
    if (SameKey(joe, kInfoPopUp)) return ConditionOutcome::popUp;
    return ConditionOutcome::none;
}

// Flattened: the rules make a dozen of these calls at every step, and the calls cost more than
// the work once a run has seen them.
[[gnu::flatten]] void TextManager::ApplyCondition(const std::vector<ConditionRow>& table,
                                                  std::string_view key, std::string_view joe) {
    if (const ConditionRow* row = FindRow(table, key)) ApplyOutcome(*row, OutcomeOf(joe));
}

void TextManager::ApplyOutcome(const ConditionRow& row, ConditionOutcome outcome) {
    switch (outcome) {
    case ConditionOutcome::popUp:
        if (row.popUp.tr) OpenConditionPopUp(row.popUp);
        break;
    case ConditionOutcome::show:
        if (const std::string_view line = LineOf(row.show); !line.empty()) ShowOnInfo(line);
        break;
    case ConditionOutcome::hide:
        if (const std::string_view line = LineOf(row.hide); !line.empty()) HideConditionLine(line);
        break;
    case ConditionOutcome::none:
        break;
    }
}

// Not inlined: a pop-up is rare, and its title's text taken into the flattened ConditionTexts
// would make every call of it, nearly all removals, set up a frame for it.
[[gnu::noinline]] void TextManager::OpenConditionPopUp(ListPair wordings) {
    CreatePop_UP(Pick(wordings), "");
}

// Beside ApplyOutcome, so that the flattened ConditionTexts takes the check in.
void TextManager::HideConditionLine(std::string_view line) {
    if (LinesOnPage() & LineMark(line)) ClearInfoLine(line);
}

void TextManager::SmokingAfterPopUp(bool x) {
    const char* advice =
        x ? Pick("Sigara içmek organlarıma zarar verdiği için risk grubundayım. Evde spor yapıp "
                 "sigaradan uzak durmalıyım.",
                 "I'm in risk group due to my smoking habit. I better do some work out at home and "
                 "stay away from smoking.")
          : Pick(
                "Sigara içmediğim için sağlık durumum normal ama yine de sosyal mesafe kurallarına "
                "ve maske ve eldiven kullanımına dikkat etmeliyim",
                "Since I'm not smoking my health status are okay but I better keep social "
                "distancing and using mask and gloves");
    CreatePop_UP({advice}, Pick("Bilgilendirme", "Info"));
}

} // namespace tevik
