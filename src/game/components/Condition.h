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

} // namespace tevik
