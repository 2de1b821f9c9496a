/*
 * Plays Animator clips inside a real Runtime and reads the result off the objects they move. Each
 * test opens a screen from JSON text, steps time with RunFrame and compares transforms, pictures
 * and colours with the layout. Time counts from the first frame after a clip starts: that frame
 * shows the clip's beginning whatever its length, so the tests spend one frame on the start before
 * they measure. The last part feeds in broken clips and expects OpenScreen to refuse them by
 * naming the field at fault.
 */
#include <gtest/gtest.h>

#include "engine/runtime/Runtime.h"
#include "engine/scene/Animator.h"
#include "engine/scene/Image.h"
#include "engine/scene/SceneError.h"
#include "support/SceneFiles.h"
#include "support/TestServices.h"

namespace tevik {
namespace {

// A character whose breathing loops by default, who blinks by a picture swap, and whose "Wave"
// state turns his hand once and holds it.
constexpr const char* kScene = R"({"objects": [
    {"name": "Body", "rect": [100, 100, 200, 400],
     "components": [{"type": "Image", "picture": "body.svg"},
        {"type": "Animator", "parameters": ["Wave"], "defaultClip": "Breathe",
         "clips": [
            {"name": "Breathe", "length": 2, "loop": true, "tracks": [
                {"property": "scale", "ease": "linear",
                 "keys": [{"at": 0, "to": [1, 1]}, {"at": 1, "to": [1, 1.1]}, {"at": 2, "to": [1, 1]}]},
                {"property": "picture",
                 "keys": [{"at": 0, "picture": "body.svg"}, {"at": 1.5, "picture": "blink.svg"}]}]},
            {"name": "Wave", "length": 0.5, "loop": false, "tracks": [
                {"target": "Body/Hand", "property": "rotation", "ease": "out",
                 "keys": [{"at": 0, "to": [0]}, {"at": 0.5, "to": [40]}]},
                {"target": "Body/Hand", "property": "alpha", "ease": "linear",
                 "keys": [{"at": 0, "to": [0]}, {"at": 0.5, "to": [1]}]}]}],
         "states": [{"name": "Waving", "when": ["Wave"], "clip": "Wave"}]}],
     "children": [{"name": "Hand", "rect": [150, 200, 50, 50], "rotation": [0, 0, 10],
                   "components": [{"type": "Image", "color": [1, 1, 1, 0.8]}]}]}]})";

class AnimatorClipTest : public testing::Test {
protected:
    // The runtime is built from services, registry and files, so those three must stay declared
    // before it.
    AnimatorClipTest() : runtime(services.all, registry, files.WriteScreens({kScene})) {
        runtime.OpenScreen(0);
    }
    GameObject& Body() { return *runtime.Find("/Body"); }
    GameObject& Hand() { return *runtime.Find("/Body/Hand"); }
    Animator& Controls() { return *Body().GetComponent<Animator>(); }
    void Run(int frames, float seconds) {
        for (int i = 0; i < frames; ++i) runtime.RunFrame(seconds);
    }

    test::TestServices services;
    test::SceneFiles files;
    ComponentRegistry registry;
    Runtime runtime;
};

TEST_F(AnimatorClipTest, ALoopEasesBetweenKeysAndSwapsPicturesAtTheirKeys) {
    // Starts the clip at time 0 without using up any of it.
    Run(1, 0.0f);
    Run(5, 0.1f);
    // Half a second is halfway between the keys at 0 and 1, so y stands halfway from 1 to 1.1.
    EXPECT_NEAR(Body().Local().scale.y, 1.05f, 1e-4);
    EXPECT_EQ(Body().GetComponent<Image>()->picture, "body.svg");
    // Pictures do not blend: body.svg stays until the key at 1.5 is passed.
    Run(11, 0.1f); // 1.6 s
    EXPECT_EQ(Body().GetComponent<Image>()->picture, "blink.svg");
    Run(5, 0.1f); // 2.1 s: round again
    // The clip is 2 seconds long, so 2.1 wraps to 0.1, a tenth of the way to 1.1.
    EXPECT_NEAR(Body().Local().scale.y, 1.01f, 1e-3);
    EXPECT_EQ(Body().GetComponent<Image>()->picture, "body.svg");
    EXPECT_TRUE(Controls().Moving());
}

TEST_F(AnimatorClipTest, ANewStatePutsBackWhatTheOldClipMovedAndPlaysOnceFromTheLayout) {
    Run(1, 0.0f);
    Run(16, 0.1f); // mid-blink, mid-breath
    Controls().SetBool("Wave", true);
    Run(1, 0.0f);
    // Wave has no track for scale or picture, so both must be restored from the layout when
    // Breathe is left at 1.6 seconds. Otherwise the body would stay stretched and blinking.
    EXPECT_EQ(Body().Local().scale.y, 1.0f);
    EXPECT_EQ(Body().GetComponent<Image>()->picture, "body.svg");
    Run(10, 0.1f);
    // Rotation keys are added to the layout's value, 10 + 40 = 50, while alpha keys multiply it, 1
    // * 0.8. One second is well past the clip's half second, so both rest on their last key.
    EXPECT_NEAR(Hand().Local().eulerDegrees.z, 50.0f, 1e-4) << "turned from its own 10 degrees";
    EXPECT_NEAR(Hand().GetComponent<Image>()->color.a, 0.8f, 1e-4) << "alpha multiplies its own";
    EXPECT_FALSE(Controls().Moving()) << "a clip played once holds its end";
    Controls().Replay();
    Run(1, 0.0f);
    // Replay measures from the layout again, 10 + 0, and not from the 50 degrees the hand had
    // reached.
    EXPECT_NEAR(Hand().Local().eulerDegrees.z, 10.0f, 1e-4);
}

TEST_F(AnimatorClipTest, ShowingAgainStartsTheClipAfresh) {
    Run(1, 0.0f);
    Run(5, 0.1f);
    Body().SetActive(false);
    Run(3, 0.1f);
    Body().SetActive(true);
    // This frame lasts 0.1 seconds, yet the breath is still at its start. Had the clip gone on
    // from 0.5, or counted this frame, y would be above 1.
    Run(1, 0.1f);
    EXPECT_EQ(Body().Local().scale.y, 1.0f);
}

// Nobody watching leaves the frames to the rules: the clip stands still, and a watcher coming
// back sees it start from its beginning, as after a hidden spell.
TEST_F(AnimatorClipTest, NobodyWatchingHoldsTheClipAndAWatcherSeesItAfresh) {
    runtime.SetPresenting(false);
    Run(6, 0.1f);
    EXPECT_EQ(Body().Local().scale.y, 1.0f);
    runtime.SetPresenting(true);
    // Spent on the fresh start, so the five frames after it make up exactly half a second of the
    // clip.
    Run(1, 0.0f);
    Run(5, 0.1f);
    EXPECT_NEAR(Body().Local().scale.y, 1.05f, 1e-4);
    runtime.SetPresenting(false);
    Run(3, 0.1f);
    EXPECT_NEAR(Body().Local().scale.y, 1.05f, 1e-4) << "held where the watcher left it";
    runtime.SetPresenting(true);
    // The held 1.05 gives way to the clip's beginning on the first watched frame, and that frame's
    // own 0.1 seconds are not counted.
    Run(1, 0.1f);
    EXPECT_EQ(Body().Local().scale.y, 1.0f);
}

// A template whose clip turns the copy's own hand a quarter turn in a second.
constexpr const char* kWaverScene = R"({"templates": {"Waver": {"name": "Waver",
    "components": [{"type": "Animator", "defaultClip": "Turn", "clips": [{"name": "Turn", "length": 1,
        "loop": false, "tracks": [{"target": "Hand", "property": "rotation", "ease": "linear",
                                   "keys": [{"at": 0, "to": [0]}, {"at": 1, "to": [90]}]}]}]}],
    "children": [{"name": "Hand", "components": [{"type": "Image"}]}]}}})";

// Copies of a template share the clip read from its node; each moves its own objects on its
// own time.
TEST(AnimatorSharedClip, EachCopyMovesItsOwnObjects) {
    test::TestServices services;
    test::SceneFiles files;
    ComponentRegistry registry;
    Runtime runtime(services.all, registry, files.WriteScreens({kWaverScene}));
    runtime.OpenScreen(0);
    GameObject& first = runtime.Instantiate(runtime.FindTemplate("Waver"), runtime.Root());
    runtime.RunFrame(0.0f);
    for (int frame = 0; frame < 5; ++frame) runtime.RunFrame(0.1f);
    // Made when the first copy is half a second in. If the shared clip carried the time or the
    // objects, the two hands would show the same angle; instead the first is at 45 of its 90
    // degrees and the second at 0.
    GameObject& second = runtime.Instantiate(runtime.FindTemplate("Waver"), runtime.Root());
    runtime.RunFrame(0.0f);
    EXPECT_NEAR(first.FindChild("Hand")->Local().eulerDegrees.z, 45.0f, 1e-3);
    EXPECT_NEAR(second.FindChild("Hand")->Local().eulerDegrees.z, 0.0f, 1e-3);
}

// One way to spoil an Animator: clips is a piece of JSON holding further fields of the component,
// and named is text that the error message must contain.
struct BrokenClip {
    const char* what;
    const char* clips;
    const char* named;
};

void PrintTo(const BrokenClip& clip, std::ostream* out) { *out << clip.what; }

class AnimatorClipRefused : public testing::TestWithParam<BrokenClip> {};

// Each game opens the screen afresh and clips read once are shared, so the second opening is
// refused as the first was.
TEST_P(AnimatorClipRefused, NamesTheFieldOnEveryOpening) {
    test::TestServices services;
    test::SceneFiles files;
    ComponentRegistry registry;
    // The piece is set in after the Animator's type, so it has to be bare fields without braces of
    // their own; the closing text ends the component and everything around it.
    const std::string text = std::string(R"({"objects": [{"name": "A", "components": [
        {"type": "Image"}, {"type": "Animator", )") + GetParam().clips + "}]}]}";
    const auto screens = files.WriteScreens({text});
    for (int opening = 0; opening < 2; ++opening) {
        Runtime runtime(services.all, registry, screens);
        try {
            runtime.OpenScreen(0);
            // FAIL returns from the test at once, so a clip accepted at the first opening is not
            // tried a second time.
            FAIL() << "accepted at opening " << opening << ": " << GetParam().what;
        } catch (const SceneError& error) {
            EXPECT_NE(std::string(error.what()).find(GetParam().named), std::string::npos)
                << error.what();
        }
    }
}

// The spelling "lenght" is the point of its case: an unknown field has to be refused with its full
// path instead of being ignored. The state case looks for the missing clip's name, the others for
// the field that is wrong.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnimatorClipRefused,
    testing::Values(
        BrokenClip{"unknown property",
                   R"("clips": [{"name": "C", "tracks": [{"property": "size", "keys": [{"at": 0}]}]}])",
                   "property"},
        BrokenClip{"wrong count of numbers",
                   R"("clips": [{"name": "C", "tracks": [{"property": "scale", "keys": [{"at": 0, "to": [1]}]}]}])",
                   "to"},
        BrokenClip{"keys out of order",
                   R"("clips": [{"name": "C", "tracks": [{"property": "alpha", "keys": [{"at": 1, "to": [1]}, {"at": 0, "to": [0]}]}]}])",
                   "at"},
        BrokenClip{"state naming no clip", R"("states": [{"name": "S", "clip": "Nope"}])", "Nope"},
        BrokenClip{"misspelt clip field",
                   R"("clips": [{"name": "C", "lenght": 2, "tracks": [{"property": "alpha", "keys": [{"at": 0, "to": [1]}]}]}])",
                   "clips[0].lenght"},
        BrokenClip{"target naming nothing",
                   R"("clips": [{"name": "C", "tracks": [{"target": "A/Nope", "property": "alpha", "keys": [{"at": 0, "to": [1]}]}]}])",
                   "target"}));

} // namespace
} // namespace tevik
