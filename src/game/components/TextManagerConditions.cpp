#include "engine/scene/Label.h"
#include "game/components/SameKey.h"
#include "game/components/TextManager.h"

#include <bit>
#include <cstdint>
#include <optional>
#include <string_view>

namespace tevik {

// Where an info-page line of a condition comes from: a text pair of the catalogue, one wording
// of a list drawn afresh at every use, or a fixed wording. All empty: the row has no such line.
struct TextManager::InfoLine{
    TextPair text;
    ListPair drawn;
    const char* fixedTr = nullptr;
    const char* fixedEn = nullptr;
};

// One condition key with what each outcome key does for it.
struct TextManager::ConditionRow {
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
        {"Thirst", TEVIK_POP(thirstPopUp), TEVIK_FIXED("Dehidrasyon", "Dehydration"),
         TEVIK_FIXED("Dehidrasyon", "Dehydration")},
    };
    return table;
}

const std::vector<TextManager::ConditionRow>& TextManager::AcheTable() {
    static const std::vector<ConditionRow> table{
        {"Rib", {}, TEVIK_DRAWN(ribAcheInfoText), TEVIK_DRAWN(ribAcheInfoText)},
        {"Belly", {}, TEVIK_DRAWN(bellyAcheInfoText), TEVIK_DRAWN(bellyAcheInfoText)},
    };
    return table;
}

const std::vector<TextManager::ConditionRow>& TextManager::OrganTable() {
    static const std::vector<ConditionRow> table{
        {"Heart", TEVIK_POP(heartPopUpText), {}, {}},
        {"Liver", TEVIK_POP(liverPopUpText), {}, {}},
        {"Stomach", TEVIK_POP(stomachPopUpText), {}, {}},
        {"Kidney", TEVIK_POP(kidneyPopUpText), {}, {}},
        {"Lung", TEVIK_POP(lungPopUpText), {}, {}},
    };
    return table;
}

const std::vector<TextManager::ConditionRow>& TextManager::StateTable() {
    static const std::vector<ConditionRow> table{
        {"Happyness", {}, TEVIK_LINE(happynessInfo), TEVIK_LINE(happynessInfo)},
        {"Boredom", TEVIK_POP(boredomPopUp), TEVIK_LINE(boredomInfo), TEVIK_LINE(boredomInfo)},
        {"Nervous", {}, TEVIK_LINE(nervousInfo), TEVIK_LINE(nervousInfo)},
        {"Depression", {}, TEVIK_LINE(depressionInfo), TEVIK_LINE(depressionInfo)},
        // The anxiety line is removed by its default wording, whatever the scene shows.
        {"Anxiety", TEVIK_POP(anxietyPopUp), TEVIK_LINE(anxietyInfo),
         TEVIK_FIXED("Anksiyete", "Anxiety")},
        // Borderline is never cleared once it shows, so it has no removal.
        {"Borderline", {}, TEVIK_LINE(borderlineInfo), {}},
        {"Tiredness", TEVIK_POP(tirednessPopUp), {}, {}},
        {"Sleepiness", TEVIK_POP(sleepinessPopUp), TEVIK_LINE(sleepinessInfo),
         TEVIK_LINE(sleepinessInfo)},
        {"Insomnia", {}, TEVIK_LINE(insomniaInfo), TEVIK_LINE(insomniaInfo)},
        {"Confused", {}, TEVIK_LINE(confusedInfo), TEVIK_LINE(confusedInfo)},
        {"First Symptoms", TEVIK_POP(symptomsPopUp), TEVIK_LINE(symptomsInfo),
         TEVIK_LINE(symptomsInfo)},
        {"Recovered", TEVIK_POP(recoveryPopUp), {}, {}},
        {"Knowledge", TEVIK_POP(knowledgePopUp), {}, {}},
    };
    return table;
}

const std::vector<TextManager::ConditionRow>& TextManager::AddictionTable() {
    static const std::vector<ConditionRow> table{
        {"Smoking Addiction", TEVIK_POP(quitSmokingPopUp), TEVIK_LINE(quitSmokingInfo),
         TEVIK_LINE(quitSmokingInfo)},
        {"Game Addiction", {}, TEVIK_LINE(gameInfo), TEVIK_LINE(gameInfo)},
        {"Television Addiction", {}, TEVIK_LINE(televisionInfo), TEVIK_LINE(televisionInfo)},
        {"Social Media Addiction", {}, TEVIK_LINE(socialMediaInfo), TEVIK_LINE(socialMediaInfo)},
        {"Reading Addiction", {}, TEVIK_LINE(readingInfo), TEVIK_LINE(readingInfo)},
        {"Watching Addiction", {}, TEVIK_LINE(watchingInfo), TEVIK_LINE(watchingInfo)},
        {"Chat Addiction", {}, TEVIK_LINE(chatInfo), TEVIK_LINE(chatInfo)},
        {"Music Addiction", {}, TEVIK_LINE(musicInfo), TEVIK_LINE(musicInfo)},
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

std::optional<std::string_view> TextManager::LineOf(const InfoLine& line) const {
    if (line.text.tr) return Pick(line.text);
    if (line.drawn.tr) return Draw(Pick(line.drawn), "TextManager.ApplyCondition");
    if (line.fixedTr) return Pick(line.fixedTr, line.fixedEn);
    return std::nullopt;
}

namespace {

// The slot of an idle run's call memory for a key and an outcome text, from their addresses.
std::size_t CallSlot(std::string_view key, std::string_view joe, std::size_t slots) {
    const auto mixed = (reinterpret_cast<std::uintptr_t>(key.data()) * 0x9E3779B97F4A7C15u) ^
                       reinterpret_cast<std::uintptr_t>(joe.data());
    return static_cast<std::size_t>((mixed >> 7) % slots);
}

} // namespace

const TextManager::ConditionRow* TextManager::FindRow(const std::vector<ConditionRow>& table,
                                                      std::string_view key) {
    for (const auto& row : table)
        if (SameKey(row.key, key)) return &row;
    return nullptr;
}

TextManager::Outcome TextManager::OutcomeOf(std::string_view joe) {
    if (SameKey(joe, kInfoPopUp)) return Outcome::popUp;
    if (SameKey(joe, kShowOnInfoPage)) return Outcome::show;
    if (SameKey(joe, kHideOnInfoPage)) return Outcome::hide;
    return Outcome::none;
}

// Flattened: the rules make a dozen of these calls at every step, and the calls cost more than
// the work once a run has seen them.
[[gnu::flatten]] void TextManager::ApplyCondition(const std::vector<ConditionRow>& table,
                                                  std::string_view key, std::string_view joe) {
    if (idleRun.on) return ApplyInIdleRun(table, key, joe);
    if (const ConditionRow* row = FindRow(table, key)) ApplyOutcome(*row, OutcomeOf(joe));
}

void TextManager::ApplyOutcome(const ConditionRow& row, Outcome outcome) {
    switch (outcome) {
    case Outcome::popUp:
        if (row.popUp.tr) CreatePop_UP(Pick(row.popUp), "");
        break;
    case Outcome::show:
        if (const auto line = LineOf(row.show)) ShowOnInfo(*line);
        break;
    case Outcome::hide:
        if (const auto line = LineOf(row.hide)) HideConditionLine(*line);
        break;
    case Outcome::none:
        break;
    }
}

void TextManager::ApplyInIdleRun(const std::vector<ConditionRow>& table, std::string_view key,
                                 std::string_view joe) {
    const std::size_t slot = CallSlot(key, joe, idleRun.conditions.size());
    RunCondition& seen = idleRun.conditions[slot];
    if (seen.table != &table || seen.key.data() != key.data() || seen.key.size() != key.size() ||
        seen.joe.data() != joe.data() || seen.joe.size() != joe.size()) {
        seen = RunCondition{&table, key, joe, FindRow(table, key), OutcomeOf(joe), false, {}};
        idleRun.absentSlots &= ~(std::uint64_t{1} << slot);
    }
    if (!seen.row) return;
    if (seen.outcome != Outcome::hide) return ApplyOutcome(*seen.row, seen.outcome);
    const InfoLine& hidden = seen.row->hide;
    if (seen.lineAbsent && !hidden.drawn.tr) return;
    // A drawn wording is drawn first, as outside a run, so the draws stay the same.
    const auto line = LineOf(hidden);
    if (!line || seen.lineAbsent) return;
    // A line shown twice is still on the page after one removal: only a miss is remembered.
    if (ClearInfoLine(*line) || OnPage(hidden)) return;
    seen.lineAbsent = true;
    seen.absentLine = *line;
    idleRun.absentSlots |= std::uint64_t{1} << slot;
}

bool TextManager::CanRead(const InfoLine& line, std::string_view text) const {
    if (!line.drawn.tr) return LineOf(line) == text;
    for (const std::string& wording : Pick(line.drawn))
        if (wording == text) return true;
    return false;
}

bool TextManager::OnPage(const InfoLine& line) {
    for (const Label* slot : SlotLabels())
        if (slot && CanRead(line, slot->text)) return true;
    return false;
}

void TextManager::LineWritten(std::string_view line) {
    for (std::uint64_t slots = idleRun.absentSlots; slots != 0; slots &= slots - 1) {
        const int slot = std::countr_zero(slots);
        RunCondition& seen = idleRun.conditions[static_cast<std::size_t>(slot)];
        const bool mayBeThisLine =
            seen.row->hide.drawn.tr ? CanRead(seen.row->hide, line) : seen.absentLine == line;
        if (!mayBeThisLine) continue;
        seen.lineAbsent = false;
        idleRun.absentSlots &= ~(std::uint64_t{1} << slot);
    }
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
