#include "game/components/TextManager.h"
#include "game/simulation/NewAnatolianStats.h"

namespace tevik {

using S = NewAnatolianStats;

// One pastime. Every completion pays `always`; the reward comes only while the level-one
// addiction flag is clear, and `whenAddicted` replaces it while the flag is set. `after` holds
// the level-two effects and the counter. A pastime without `fails` can never fail and leaves
// `isFailed` alone.
struct NewAnatolianStats::Pastime {
    std::string_view key;
    bool (*fails)(const S&) = nullptr;
    void (*always)(S&) = nullptr;
    bool S::*levelOne = nullptr;
    void (*reward)(S&) = nullptr;
    void (*whenAddicted)(S&) = nullptr;
    ActionSigns succeedSigns{};
    ActionSigns addictedSigns{};
    void (*after)(S&) = nullptr;
};

namespace {

// The tired can still do something, but not below 2 energy.
bool BelowTwoEnergy(const S& s) {
    return s.energy < 2;
}

// The reward of every screen pastime: films, series and social media.
void WatchingReward(S& s) {
    s.serotonin += 3;
    s.dopamin += 7;
}

// Films, series and social media share one addiction; its second level turns calm into worry.
void AfterWatching(S& s) {
    if (s.moviesAddiction2)
        s.anxiety += 1;
    else
        s.serotonin += 1;
    s.moviesCount += 5;
}

} // namespace

// Films.
void NewAnatolianStats::watchingMovies() {
    static const Pastime pastime{.key = "Watching Movies",
                                 .fails = BelowTwoEnergy,
                                 .always =
                                     [](S& s) {
                                         s.energy -= 2;
                                         s.hadMovies += 1;
                                     },
                                 .levelOne = &S::moviesAddiction,
                                 .reward = WatchingReward,
                                 .succeedSigns = {-1, 0, 1, 0},
                                 .addictedSigns = {-1, 0, 0, 0},
                                 .after = AfterWatching};
    RunPastime(pastime);
}

// Series.
void NewAnatolianStats::watchingSeries() {
    static const Pastime pastime{.key = "Watching Series",
                                 .fails = BelowTwoEnergy,
                                 .always =
                                     [](S& s) {
                                         s.energy -= 2;
                                         s.hadSeries += 1;
                                     },
                                 .levelOne = &S::moviesAddiction,
                                 .reward = WatchingReward,
                                 .succeedSigns = {-1, 0, 1, 0},
                                 .addictedSigns = {-1, 0, -1, 0},
                                 .after = AfterWatching};
    RunPastime(pastime);
}

// Scrolling social media as a pastime; it feeds the watching addiction, not the news one.
void NewAnatolianStats::SocialMedia() {
    static const Pastime pastime{.key = "Social Media",
                                 .fails = BelowTwoEnergy,
                                 .always =
                                     [](S& s) {
                                         s.energy -= 2;
                                         s.hadSocialMedia += 1;
                                     },
                                 .levelOne = &S::moviesAddiction,
                                 .reward = WatchingReward,
                                 .succeedSigns = {-1, 0, 1, 0},
                                 .addictedSigns = {-1, 0, -1, 0},
                                 .after = AfterWatching};
    RunPastime(pastime);
}

// Doing nothing in particular; also what fills time spent with an empty list.
void NewAnatolianStats::killingTime() {
    static const Pastime pastime{.key = "Killing Time",
                                 .fails = BelowTwoEnergy,
                                 .always =
                                     [](S& s) {
                                         s.energy -= 1;
                                         s.killingTimeCount += 1;
                                         s.endorfin -= 1;
                                     },
                                 .succeedSigns = {-1, 0, -1, 0}};
    RunPastime(pastime);
}

// Video games.
void NewAnatolianStats::playinGames() {
    static const Pastime pastime{.key = "Playing Games",
                                 .fails = [](const S& s) { return s.energy < 3; },
                                 .always =
                                     [](S& s) {
                                         s.energy -= 3;
                                         s.playinGamesCount += 5;
                                         s.dopamin += 4;
                                         s.hadPlay += 1;
                                     },
                                 .levelOne = &S::playingAddiction,
                                 .reward = [](S& s) { s.endorfin += 5; },
                                 .succeedSigns = {-1, 0, 1, 0},
                                 .addictedSigns = {-1, 0, -1, 0},
                                 .after =
                                     [](S& s) {
                                         if (s.playingAddiction2)
                                             s.anxiety += 1;
                                         else
                                             s.serotonin += 3;
                                     }};
    RunPastime(pastime);
}

// Reading counts as research and makes the character sleepy; too sleepy a character cannot.
void NewAnatolianStats::readingBooks() {
    static const Pastime pastime{
        .key = "Reading Books",
        .fails = [](const S& s) { return s.energy < 2 || s.melatonin >= 61; },
        .always =
            [](S& s) {
                s.energy -= 3;
                s.melatonin += 3;
                s.hadRead += 1;
                s.knowledgeResearch += 1;
                s.researchCount += 1;
            },
        .levelOne = &S::readingAddiction,
        .reward = [](S& s) { s.dopamin += 7; },
        .succeedSigns = {-1, 0, 1, 1},
        .addictedSigns = {-1, 0, -1, 1},
        .after =
            [](S& s) {
                if (s.readingAddiction2) {
                    s.anxiety += 1;
                } else {
                    s.serotonin += 1;
                    s.endorfin += 3;
                }
            }};
    RunPastime(pastime);
}

// Exercise at home. Only a character both drained and very sleepy is refused; the sleepiness
// limit is compared in double precision, unlike the single-precision thresholds of the step.
void NewAnatolianStats::spor() {
    static const Pastime pastime{
        .key = "Sport",
        .fails = [](const S& s) { return s.energy <= 10 && s.melatonin > s.melatoninMax * 0.66; },
        .always =
            [](S& s) {
                s.energy -= 10;
                s.hunger += 5;
                s.dopamin += 5;
                s.hadSport += 1;
                s.heartHealth += 4;
                s.kidneyHealth += 4;
                s.liverHealth += 4;
                s.lungHealth += 4;
                s.stomachHealth += 4;
            },
        .succeedSigns = {-1, 1, 1, 0}};
    RunPastime(pastime);
}

// Listening to music. Addiction gives more endorphin, not less: 10 in all instead of 1.
void NewAnatolianStats::music() {
    static const Pastime pastime{.key = "Music",
                                 .always =
                                     [](S& s) {
                                         s.anxiety -= 1;
                                         s.energy -= 1;
                                         s.endorfin += 1;
                                         s.dopamin += 1;
                                         s.hadMusic += 1;
                                     },
                                 .levelOne = &S::musicAddiction,
                                 .whenAddicted = [](S& s) { s.endorfin += 9; },
                                 .succeedSigns = {-1, 0, 1, 0},
                                 .addictedSigns = {-1, 0, 1, 0},
                                 .after =
                                     [](S& s) {
                                         if (s.musicAddiction2) {
                                             s.dopamin += 5;
                                             s.serotonin += 3;
                                         }
                                     }};
    RunPastime(pastime);
}

// Anatolian rock, played on the guitar: no energy needed, and the strongest lift of all.
void NewAnatolianStats::musicPlus() {
    static const Pastime pastime{.key = "Music Plus",
                                 .always =
                                     [](S& s) {
                                         s.musicCount += 5;
                                         s.endorfin += 10;
                                         s.anxiety -= 7;
                                         s.dopamin += 15;
                                         s.hadMusic += 1;
                                     },
                                 .succeedSigns = {0, 0, 1, 0}};
    RunPastime(pastime);
}

// Chatting with friends on the phone.
void NewAnatolianStats::chat() {
    static const Pastime pastime{.key = "Chat",
                                 .always =
                                     [](S& s) {
                                         s.energy -= 1;
                                         s.chattingCount += 5;
                                         s.hadChat += 1;
                                         s.dopamin += 1;
                                     },
                                 .levelOne = &S::chattingAddiction,
                                 .reward =
                                     [](S& s) {
                                         s.serotonin += 3;
                                         s.anxiety -= 1;
                                     },
                                 .succeedSigns = {-1, 0, 1, 0},
                                 .addictedSigns = {-1, 0, 1, 0},
                                 .after =
                                     [](S& s) {
                                         if (!s.chattingAddiction2) s.endorfin += 7;
                                         if (s.chattingAddiction) s.anxiety += 1;
                                     }};
    RunPastime(pastime);
}

// The common course of a pastime: the gate, the cost, the reward or the addiction, level two.
// The flags read are those of the last step, so the completion that crosses a threshold still
// reports success.
void NewAnatolianStats::RunPastime(const Pastime& pastime) {
    if (pastime.fails) {
        if (pastime.fails(*this)) isFailed = true;
        if (isFailed) {
            FailAction(pastime.key);
            return;
        }
    }
    pastime.always(*this);
    if (pastime.levelOne && this->*pastime.levelOne) {
        if (pastime.whenAddicted) pastime.whenAddicted(*this);
        Report(pastime.key, addiction, pastime.addictedSigns);
    } else {
        if (pastime.reward) pastime.reward(*this);
        Report(pastime.key, succeed, pastime.succeedSigns);
    }
    if (pastime.after) pastime.after(*this);
    if (pastime.fails) isFailed = false;
}

// Sends an action's result to the texts.
void NewAnatolianStats::Report(std::string_view action, std::string_view joe, ActionSigns signs) {
    textManager->ActionTexts(action, joe, signs.energy, signs.physicalHealth, signs.mentalHealth,
                             signs.knowledge);
}

// Shows an action's failure and clears the failure for the next action.
void NewAnatolianStats::FailAction(std::string_view action) {
    Report(action, fail, {});
    isFailed = false;
}

} // namespace tevik
