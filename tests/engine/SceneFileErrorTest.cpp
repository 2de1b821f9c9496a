/*
 * Runs a table of broken scene texts through Runtime::OpenScreen and requires a SceneError for
 * each, checking the wording of its message. The table at the end supplies the parameters, and
 * each entry becomes a test with its own file, registry and runtime, so the cases share no state.
 * Covering another kind of mistake takes only another entry.
 */
#include <gtest/gtest.h>

#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneError.h"
#include "support/CaseName.h"
#include "support/SceneFiles.h"
#include "support/TestServices.h"

namespace tevik {
namespace {

// The parts are searched for one by one, so their order in the message is free; text that must
// stand together has to be a single part.
struct BrokenScene {
    const char* what;
    const char* text;
    std::vector<std::string> messageParts;
};

// GoogleTest finds this by argument-dependent lookup and shows the case's words in its output
// instead of the struct's raw bytes.
void PrintTo(const BrokenScene& scene, std::ostream* out) { *out << scene.what; }

class SceneFileErrorTest : public testing::TestWithParam<BrokenScene> {};

// Each broken file is refused with the file, the object path and the field in the message.
TEST_P(SceneFileErrorTest, IsRefusedWithItsPlace) {
    test::TestServices services;
    test::SceneFiles files;
    // Nothing is registered here; the cases count on Label, Button and Image being known already,
    // and on "Wobble" being unknown.
    ComponentRegistry registry;
    const std::string path = files.Write("broken.json", GetParam().text);
    // Built outside the try block, so the refusal has to come from opening the screen, not from
    // constructing the runtime.
    Runtime runtime(services.all, registry, {path});
    try {
        runtime.OpenScreen(0);
        FAIL() << "a broken scene was accepted: " << GetParam().what;
    } catch (const SceneError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find(path), std::string::npos) << message;
        for (const auto& part : GetParam().messageParts)
            EXPECT_NE(message.find(part), std::string::npos) << message << " lacks " << part;
    }
}

// Some entries pin down more than their mistake. The broken template is used by no object, yet
// opening the screen must still refuse it, and its true is not taken as a number. The rect [0,
// "wide"] is wrong in both type and length, and the expected message shows that the type is
// reported first. Text that is not JSON has no object path to name, so only the file and the
// reason are asked for.
INSTANTIATE_TEST_SUITE_P(
    Cases, SceneFileErrorTest,
    testing::Values(
        BrokenScene{"unknown component",
                    R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "Wobble"}]}]}]})",
                    {"/A/B", "components[0].type", "unknown component \"Wobble\""}},
        BrokenScene{"dangling reference",
                    R"({"objects": [{"name": "A", "components": [{"type": "Button", "onClick": [
                        {"target": "/Nowhere", "component": "Label", "call": "SetText"}]}]}]})",
                    {"/A", "onClick[0].target", "/Nowhere"}},
        BrokenScene{"wrongly typed field",
                    R"({"objects": [{"name": "A", "components": [{"type": "Label", "size": "big"}]}]})",
                    {"/A", "components[0].size", "expected an integer"}},
        BrokenScene{"misspelt field",
                    R"({"objects": [{"name": "A", "components": [{"type": "Label", "txet": "x"}]}]})",
                    {"/A", "txet", "unknown field"}},
        BrokenScene{"unknown operation",
                    R"({"objects": [{"name": "A", "components": [{"type": "Button", "onClick": [
                        {"target": "/A", "component": "Label", "call": "Explode"}]}]}]})",
                    {"/A", "call", "Explode"}},
        BrokenScene{"broken template",
                    R"({"templates": {"T": {"name": "T", "components": [{"type": "Image", "fillAmount": true}]}}})",
                    {"/T", "fillAmount", "expected a number"}},
        BrokenScene{"object without a name", R"({"objects": [{"rect": [0, 0, 1, 1]}]})",
                    {"name"}},
        BrokenScene{"rect of three numbers", R"({"objects": [{"name": "A", "rect": [0, 0, 1]}]})",
                    {"/A: rect: expected [x, y, width, height]"}},
        BrokenScene{"rect with a word, of the wrong length too",
                    R"({"objects": [{"name": "A", "rect": [0, "wide"]}]})", {"/A: rect: expected a number"}},
        BrokenScene{"wiring without a target",
                    R"({"objects": [{"name": "A", "components": [{"type": "Button", "onClick": [
                        {"component": "Label", "call": "SetText"}]}]}]})",
                    {"/A: components[0].onClick[0].target: missing"}},
        BrokenScene{"not JSON", R"({"objects": [)", {"not valid JSON"}}),
    CaseName{});

} // namespace
} // namespace tevik
