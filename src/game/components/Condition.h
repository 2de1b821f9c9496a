#pragma once

namespace tevik {

// A condition the rules report, named by a value rather than by its text key: the rules report
// a dozen at every step, and a value leads straight to its table row where a text key needs a
// search of the table. The text keys stay for the scene files, the scripts and the tests.
enum class Condition : unsigned char {
    thirst,
    ribAche,
    bellyAche,
    heart,
    liver,
    stomach,
    kidney,
    lung,
    happyness,
    boredom,
    nervous,
    depression,
    anxiety,
    borderline,
    tiredness,
    sleepiness,
    insomnia,
    confused,
    firstSymptoms,
    recovered,
    knowledge,
    smokingAddiction,
    gameAddiction,
    televisionAddiction,
    socialMediaAddiction,
    readingAddiction,
    watchingAddiction,
    chatAddiction,
    musicAddiction,
};

inline constexpr int kConditionCount = static_cast<int>(Condition::musicAddiction) + 1;

// What a report asks of a condition: its pop-up, its info-page line shown, or that line
// removed; none for a key that names no outcome. The rules hand it over as a value, for the
// same reason as the condition.
enum class ConditionOutcome : unsigned char { popUp, show, hide, none };

} // namespace tevik
