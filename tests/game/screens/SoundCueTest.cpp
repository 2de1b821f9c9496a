#include "support/GameScreenFixture.h"

namespace tevik {
namespace {

// A step chime on the character's counter and a pop-up whose opening plucks a note.
const char* kCueScene = R"({"objects": [
    {"name": "Character", "components": [{"type": "NewAnatolianStats"}]},
    {"name": "Chime", "components": [{"type": "AudioSource"},
        {"type": "PluckedNote", "frequency": 494, "seconds": 0.05, "volume": 0.1},
        {"type": "SoundCue", "onStep": "/Character"}]}],
 "templates": {"PopUp": {"name": "PopUp", "components": [{"type": "AudioSource"},
        {"type": "PluckedNote", "frequency": 659, "seconds": 0.05}, {"type": "SoundCue"}]}}})";

class SoundCueTest : public test::GameScreenFixture {
protected:
    SoundCueTest() { Open(kCueScene); }
    int Plays() const { return services.audio.Plays(); }
};

TEST_F(SoundCueTest, AFinishedActionChimesOnceAndAPopUpPlucksAsItOpens) {
    auto& character = Get<NewAnatolianStats>("/Character");
    character.daysCount = 30; // a catch-up before the first frame makes no sound
    runtime->RunFrame(0.1f);
    EXPECT_EQ(Plays(), 0);

    character.daysCount = 31;
    runtime->RunFrame(0.1f);
    runtime->RunFrame(0.1f);
    EXPECT_EQ(Plays(), 1) << "one step, one chime";

    character.daysCount = 0; // a new game
    runtime->RunFrame(0.1f);
    EXPECT_EQ(Plays(), 1);

    runtime->Instantiate(runtime->FindTemplate("PopUp"), runtime->Root());
    runtime->RunFrame(0.1f);
    EXPECT_EQ(Plays(), 2);
}

// Nobody listens to a balance run: its steps make no chime. A listener coming back hears one
// chime for the steps finished meanwhile, as after a hidden spell.
TEST_F(SoundCueTest, NobodyListeningHearsNoChime) {
    auto& character = Get<NewAnatolianStats>("/Character");
    runtime->RunFrame(0.1f);
    runtime->SetPresenting(false);
    for (int step = 1; step <= 3; ++step) {
        character.daysCount = step;
        runtime->RunFrame(0.1f);
    }
    EXPECT_EQ(Plays(), 0);
    runtime->SetPresenting(true);
    runtime->RunFrame(0.1f);
    runtime->RunFrame(0.1f);
    EXPECT_EQ(Plays(), 1);
}

} // namespace
} // namespace tevik
