/*
 * Drives a text box through a real Runtime: a click makes the box the runtime's text entry, typed
 * text goes in through that pointer, and the result is read from the Label on the same object.
 */
#include <gtest/gtest.h>

#include "engine/runtime/Runtime.h"
#include "engine/scene/InputField.h"
#include "engine/scene/Label.h"
#include "support/SceneFiles.h"
#include "support/TestServices.h"

namespace tevik {
namespace {

class InputFieldTest : public testing::Test {
protected:
    InputFieldTest() : runtime(services.all, registry, files.WriteScreens({R"({"objects": [
        {"name": "Box", "components": [{"type": "Label"}, {"type": "InputField", "characterLimit": 4}]}]})"})) {
        runtime.OpenScreen(0);
    }
    InputField& Box() { return *runtime.Find("/Box")->GetComponent<InputField>(); }
    const std::string& Shown() { return runtime.Find("/Box")->GetComponent<Label>()->text; }

    // Members are built in this order, and runtime's initializer uses the three above it, so
    // runtime must stay last.
    test::TestServices services;
    test::SceneFiles files;
    ComponentRegistry registry;
    Runtime runtime;
};

TEST_F(InputFieldTest, TypingCountsCharactersNotBytes) {
    EXPECT_TRUE(runtime.Click(*runtime.Find("/Box")));
    ASSERT_EQ(runtime.TextEntry(), &Box());
    runtime.TextEntry()->Append("şı");
    // Two characters are already in the box, so only two of these three fit and the last is
    // dropped.
    runtime.TextEntry()->Append("ğüö");
    EXPECT_EQ(Shown(), "şığü") << "the limit is four characters";
    Box().EraseLast();
    Box().EraseLast();
    EXPECT_EQ(Shown(), "şı") << "erasing takes whole characters";
}

TEST_F(InputFieldTest, ADestroyedBoxGivesUpTheKeyboard) {
    runtime.Click(*runtime.Find("/Box"));
    runtime.Destroy(*runtime.Find("/Box"));
    // The keyboard is checked after one frame has run, not straight after Destroy.
    runtime.RunFrame(0.1f);
    EXPECT_EQ(runtime.TextEntry(), nullptr);
}

} // namespace
} // namespace tevik
