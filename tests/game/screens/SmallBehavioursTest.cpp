/*
 * Exercises small screen components one at a time, each in a scene written for the test: the
 * guitar and its synthesized notes, the animation reset, self-removal, the show-hide toggle and
 * the captions. Most tests call the component directly and read the result from the scene. Where
 * an effect waits for a frame, the test checks the state both before and after running one. The
 * guitar keeps its place in the song between calls, so the order of picks and song changes matters
 * there.
 */
#include "engine/scene/Animator.h"
#include "engine/scene/AudioSource.h"
#include "game/screens/BooleanReset.h"
#include "game/screens/DestroyGameobject.h"
#include "game/screens/GuitarPlayer.h"
#include "game/screens/PluckedString.h"
#include "support/GameScreenFixture.h"
#include "game/screens/ShowHide.h"

namespace tevik {
namespace {

// A guitar with a three-note first song and a two-note second song.
const char* kGuitarScene = R"({"objects": [
    {"name": "N0", "components": [{"type": "AudioSource"}, {"type": "PluckedNote", "frequency": 330, "seconds": 0.05}]},
    {"name": "N1", "components": [{"type": "AudioSource"}, {"type": "PluckedNote", "frequency": 392, "seconds": 0.05}]},
    {"name": "N2", "components": [{"type": "AudioSource"}, {"type": "PluckedNote", "frequency": 440, "seconds": 0.05}]},
    {"name": "M0", "components": [{"type": "AudioSource"}, {"type": "PluckedNote", "frequency": 262, "seconds": 0.05}]},
    {"name": "M1", "components": [{"type": "AudioSource"}, {"type": "PluckedNote", "frequency": 294, "seconds": 0.05}]},
    {"name": "Guitar", "components": [{"type": "GuitarPlayer", "currentSong": "Ballad",
        "song1": "Ballad", "song2": "March",
        "notesInOrder": ["/N0", "/N1", "/N2"], "notesInOrder2": ["/M0", "/M1"]}]}]})";

// Gives each guitar test a freshly opened scene with no note picked yet and "Ballad" as the
// current song.
class GuitarTest : public test::GameScreenFixture {
protected:
    GuitarTest() {
        Open(kGuitarScene);
        guitar = &Get<GuitarPlayer>("/Guitar");
    }
    // The notes now sounding, by object name.
    std::vector<std::string> Sounding() const {
        // Names come out in the fixed order of this array, not in the order the notes were picked.
        // An empty result means silence.
        std::vector<std::string> names;
        for (const char* name : {"N0", "N1", "N2", "M0", "M1"})
            if (Get<AudioSource>(std::string("/") + name).IsPlaying()) names.emplace_back(name);
        return names;
    }

    // Owned by the scene, so it stays valid only while the screen opened in the constructor does.
    GuitarPlayer* guitar = nullptr;
};

using Names = std::vector<std::string>;

TEST_F(GuitarTest, PicksPlayTheSongInOrderAndLoopEachStoppingTheNoteBefore) {
    // Five picks over three notes: the fourth wraps round to N0. Each entry holds one name, so the
    // note before must have stopped by then.
    const Names expected[] = {{"N0"}, {"N1"}, {"N2"}, {"N0"}, {"N1"}};
    for (const Names& sounding : expected) {
        guitar->PickANote();
        EXPECT_EQ(Sounding(), sounding) << "order now " << guitar->order;
    }
}

// The first pick plays N0 and sets the order to 1; the three under an unknown song raise it to 4
// and stop nothing, so N0 is still sounding.
TEST_F(GuitarTest, APickWithNoSongSelectedPlaysNothingButStillCounts) {
    guitar->PickANote();
    guitar->currentSong = "Unknown";
    guitar->PickANote();
    guitar->PickANote();
    guitar->PickANote();
    EXPECT_EQ(guitar->order, 4);
    EXPECT_EQ(Sounding(), Names{"N0"});
    // Back on a song, an order past its end starts it over and silences its last note.
    guitar->currentSong = "Ballad";
    // Order 4 is past the end of a three-note song, so the pick starts from N0 and leaves the
    // order at 1.
    guitar->PickANote();
    EXPECT_EQ(Sounding(), (Names{"N0"}));
    EXPECT_EQ(guitar->order, 1);
}

TEST_F(GuitarTest, ChangingSongSilencesEverythingAndTwiceReturnsToTheFirst) {
    guitar->PickANote();
    guitar->PickANote();
    // The order goes back to 0 along with the change. Kept at 2, it would point past the end of
    // the two-note song.
    guitar->ChangeSong();
    EXPECT_EQ(guitar->currentSong, "March");
    EXPECT_EQ(guitar->order, 0);
    EXPECT_TRUE(Sounding().empty());
    // Three picks on two notes play M0, M1 and M0 again, so the second song loops by its own
    // length and not by that of the first.
    guitar->PickANote();
    guitar->PickANote();
    guitar->PickANote();
    EXPECT_EQ(Sounding(), Names{"M0"});
    guitar->ChangeSong();
    EXPECT_EQ(guitar->currentSong, "Ballad");
    EXPECT_EQ(guitar->order, 0);
    EXPECT_TRUE(Sounding().empty());
}

// The current name matches neither of the two songs, so there is no other one to change to.
TEST_F(GuitarTest, AnUnknownSongStaysWhenChanged) {
    guitar->currentSong = "Unknown";
    guitar->ChangeSong();
    EXPECT_EQ(guitar->currentSong, "Unknown");
}

TEST(PluckedStringTest, ANoteRingsThenFades) {
    const auto clip = PluckedString::Synthesize(220.0f, 1.0f);
    // One second of sound must hold exactly as many samples as the sample rate. The windows below
    // also rely on this size, as they read 2000 samples from each end.
    ASSERT_EQ(clip->samples.size(), static_cast<std::size_t>(PluckedString::SampleRate));
    // The highest absolute sample in a window, which the caller must keep inside the clip. Samples
    // are widened to int before abs, so the lowest value of a narrower type has a positive
    // counterpart.
    const auto loudest = [&](std::size_t from, std::size_t count) {
        int peak = 0;
        for (std::size_t i = from; i < from + count; ++i)
            peak = std::max(peak, std::abs(int{clip->samples[i]}));
        return peak;
    };
    const int start = loudest(0, 2000);
    const int end = loudest(clip->samples.size() - 2000, 2000);
    EXPECT_GT(start, 10000);
    // The end must be below a quarter of the start: with a first peak of 12000, the last 2000
    // samples have to stay under 3000.
    EXPECT_LT(end, start / 4);
    // A frequency of zero has no wave to build; the result is a clip without samples, not a null
    // pointer.
    EXPECT_TRUE(PluckedString::Synthesize(0.0f, 1.0f)->samples.empty());
}

class SceneBehavioursTest : public test::GameScreenFixture {};

TEST_F(SceneBehavioursTest, ResetClearsAllFourIdleAnimationFlags) {
    Open(R"({"objects": [{"name": "Tevik", "components": [
        {"type": "Animator", "parameters": ["Animation1", "Animation2", "Animation3", "Animation4", "Walk"]},
        {"type": "BooleanReset", "animator": "/Tevik"}]}]})");
    auto& animator = Get<Animator>("/Tevik");
    // Walk is raised as well, as a control: it must survive the reset, which shows that only the
    // four named flags are cleared and not every parameter.
    for (const char* flag : {"Animation1", "Animation2", "Animation3", "Animation4", "Walk"})
        animator.SetBool(flag, true);
    Get<BooleanReset>("/Tevik").ResetAnimatorBooleans();
    for (const char* flag : {"Animation1", "Animation2", "Animation3", "Animation4"})
        EXPECT_FALSE(animator.GetBool(flag)) << flag;
    EXPECT_TRUE(animator.GetBool("Walk"));
}

TEST_F(SceneBehavioursTest, AnObjectRemovesItselfWithEverythingBelowAtTheEndOfTheFrame) {
    Open(R"({"objects": [{"name": "Card", "components": [{"type": "DestroyGameobject"}],
        "children": [{"name": "Close", "components": [{"type": "Button", "onClick": [
            {"target": "/Card", "component": "DestroyGameobject", "call": "DestroyIt"}]}]}]},
        {"name": "Other"}]})");
    runtime->Click(Object("/Card/Close"));
    // The clicked button lies inside the card it removes, so the card has to outlast the click. It
    // is gone, with its child, only once the frame has run.
    EXPECT_NE(runtime->Find("/Card"), nullptr);
    runtime->RunFrame(0.02f);
    EXPECT_EQ(runtime->Find("/Card"), nullptr);
    EXPECT_EQ(runtime->Find("/Card/Close"), nullptr);
    EXPECT_NE(runtime->Find("/Other"), nullptr);
}

TEST_F(SceneBehavioursTest, AToggleFollowsItsFirstTarget) {
    Open(R"({"objects": [{"name": "Page", "active": false}, {"name": "Other"},
        {"name": "Info", "components": [{"type": "ShowHide", "targets": ["/Page", "/Other"]}]}]})");
    auto& toggle = Get<ShowHide>("/Info");
    // Page starts hidden and Other shown. The toggle looks at Page alone and shows both; flipping
    // each target by itself would have hidden Other here.
    toggle.Toggle();
    EXPECT_TRUE(Object("/Page").ActiveSelf());
    EXPECT_TRUE(Object("/Other").ActiveSelf());
    toggle.Toggle();
    EXPECT_FALSE(Object("/Page").ActiveSelf());
    EXPECT_FALSE(Object("/Other").ActiveSelf());
    // Showing twice leaves the page shown, unlike toggling twice.
    toggle.Show();
    toggle.Show();
    EXPECT_TRUE(Object("/Page").ActiveSelf());
}

TEST_F(SceneBehavioursTest, CaptionsTakeTheLanguageOfTheFlagWhenTheScreenStarts) {
    const char* scene = R"({"objects": [{"name": "Start", "components": [{"type": "Label", "text": "?"},
        {"type": "LanguageText", "textTr": "Başla", "textEn": "Start"}]}]})";
    for (const auto& [flag, caption] : {std::pair{1, "Başla"}, std::pair{0, "Start"}}) {
        // Set before the scene opens, because the caption is chosen during the first frame. Until
        // then the label keeps the "?" from the layout.
        StableButtons::language = flag;
        Open(scene);
        EXPECT_EQ(TextAt("/Start"), "?");
        runtime->RunFrame(0.02f);
        EXPECT_EQ(TextAt("/Start"), caption);
    }
}

// Checks only that the two type names are known to the registry and that an object carrying them
// loads.
TEST_F(SceneBehavioursTest, MarkerComponentsLoad) {
    Open(R"({"objects": [{"name": "Tutorial", "components": [{"type": "TutorialScript"},
        {"type": "ReadMeForFucksSake"}]}]})");
    EXPECT_NE(runtime->Find("/Tutorial"), nullptr);
}

} // namespace
} // namespace tevik
