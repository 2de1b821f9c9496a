/*
 * Fills the labels of the brain panel with text at one of three depths of research. Each InfoTexts
 * method names its depth by a pointer to a BrainRow member, and WriteBrain walks one shared table,
 * taking that member's text pair from every row. The depth and language last written are kept in
 * brainShown, so a repeated request writes nothing.
 */
#include "engine/scene/Label.h"
#include "game/components/TextManager.h"

namespace tevik {

// One organ or hormone of the brain panel: its label and its text at each depth of research.
// The deepest text has one wording for both languages, so both members name the same field.
struct TextManager::BrainRow {
    Label* TextManager::*holder;
    TextPair rough;
    TextPair health;
    TextPair full;
};

// clang-format off
#define TEVIK_PAIR(stem) TextPair{&TextManager::stem##Tr, &TextManager::stem##En}
#define TEVIK_SAME(field) TextPair{&TextManager::field, &TextManager::field}
// clang-format on

const std::vector<TextManager::BrainRow>& TextManager::BrainTable() {
    static const std::vector<BrainRow> table{
        {&TextManager::lungTextHolder, TEVIK_PAIR(lungTextRndm), TEVIK_PAIR(lungHealthText),
         TEVIK_SAME(lung100text)},
        {&TextManager::stomachTextHolder, TEVIK_PAIR(stomachTextRndm),
         TEVIK_PAIR(stomachHealthText), TEVIK_SAME(stomach100text)},
        {&TextManager::liverTextHolder, TEVIK_PAIR(liverTextRndm), TEVIK_PAIR(liverHealthText),
         TEVIK_SAME(liver100text)},
        {&TextManager::kidneyTextHolder, TEVIK_PAIR(kidneyTextRndm), TEVIK_PAIR(kidneyHealthText),
         TEVIK_SAME(kidney100text)},
        {&TextManager::heartTextHolder, TEVIK_PAIR(heartTextRndm), TEVIK_PAIR(heartHealthText),
         TEVIK_SAME(heart100text)},
        {&TextManager::dopaminTextHolder, TEVIK_PAIR(dopaminTextRndm), TEVIK_PAIR(dopaminText),
         TEVIK_SAME(dopamin100text)},
        {&TextManager::serotoninTextHolder, TEVIK_PAIR(serotoninTextRndm),
         TEVIK_PAIR(serotoninText), TEVIK_SAME(serotonin100text)},
        {&TextManager::endorfinTextHolder, TEVIK_PAIR(endorfinTextRndm), TEVIK_PAIR(endorfinText),
         TEVIK_SAME(endorfin100text)},
    };
    return table;
}

#undef TEVIK_SAME
#undef TEVIK_PAIR

void TextManager::Brain50InfoTexts() {
    WriteBrain(&BrainRow::rough);
}

void TextManager::Brain70InfoTexts() {
    WriteBrain(&BrainRow::health);
}

void TextManager::Brain100InfoTexts() {
    WriteBrain(&BrainRow::full);
}

void TextManager::WriteBrain(TextPair BrainRow::*depth) {
    const bool turkish = Turkish();
    // Depth and language must both match: going from rough to health, or staying at health while
    // the language changes, rewrites the panel. A label or text field changed elsewhere is not
    // noticed here, so such a change has to reset brainShown, as ReadFields does.
    if (brainShown && brainShown->depth == depth && brainShown->turkish == turkish) return;
    // A row whose label is null is skipped and the others are still written.
    for (const auto& row : BrainTable())
        if (Label* holder = this->*row.holder) holder->text = PickIn(row.*depth, turkish);
    brainShown = BrainShown{depth, turkish};
}

} // namespace tevik
