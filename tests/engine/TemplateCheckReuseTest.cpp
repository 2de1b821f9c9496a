#include <gtest/gtest.h>

#include "engine/runtime/Runtime.h"
#include "engine/scene/FieldReader.h"
#include "engine/scene/SceneError.h"
#include "support/CaseName.h"
#include "support/SceneFiles.h"
#include "support/TestServices.h"

namespace tevik {
namespace {

class Widget : public Component {
public:
    void Poke() {}
};

struct Tally {
    int count = 0;
};

// Two components naming the same shared asset with different types.
class TallyUser : public Component {
public:
    void ReadFields(FieldReader& fields) override { fields.Asset("tally", tally); }
    std::shared_ptr<Tally> tally;
};

class NoteUser : public Component {
public:
    void ReadFields(FieldReader& fields) override { fields.Asset("tally", note); }
    std::shared_ptr<std::string> note;
};

// One opening of screen 0: what the registry holds, the screen's text, and the screen opened
// before it, if any.
struct Opening {
    std::string screen;
    bool widget = true;
    bool poke = true;
    std::string before;
};

struct Reopening {
    const char* what;
    Opening passes;
    Opening refused;
    const char* message;
};

void PrintTo(const Reopening& reopening, std::ostream* out) { *out << reopening.what; }

void Fill(ComponentRegistry& registry, const Opening& opening) {
    registry.Register<TallyUser>("TallyUser");
    registry.Register<NoteUser>("NoteUser");
    if (!opening.widget) return;
    registry.Register<Widget>("Widget");
    if (opening.poke) registry.Operation<Widget>("Widget", "Poke", &Widget::Poke);
}

// Opens screen 0 as `opening` says, with a registry and a runtime of its own, as each game
// of a balance run does.
void Open(const test::SceneFiles& files, const Opening& opening) {
    test::TestServices services;
    ComponentRegistry registry;
    Fill(registry, opening);
    const auto screens = files.WriteScreens({opening.screen, opening.before.empty() ? "{}" : opening.before});
    Runtime runtime(services.all, registry, screens);
    if (!opening.before.empty()) runtime.OpenScreen(1);
    runtime.OpenScreen(0);
}

class TemplateCheckReuseTest : public testing::TestWithParam<Reopening> {};

// A screen whose templates passed once is opened again without checking them anew; whatever
// would make a fresh check refuse them must still refuse them.
TEST_P(TemplateCheckReuseTest, ARefusalIsNeverHiddenByAnEarlierPass) {
    test::SceneFiles files;
    ASSERT_NO_THROW(Open(files, GetParam().passes));
    ASSERT_NO_THROW(Open(files, GetParam().passes)) << "the same opening passes again";
    try {
        Open(files, GetParam().refused);
        FAIL() << "a broken template was accepted: " << GetParam().what;
    } catch (const SceneError& error) {
        EXPECT_NE(std::string(error.what()).find(GetParam().message), std::string::npos) << error.what();
    }
}

const std::string kPokingTemplate = R"({"templates": {"T": {"name": "T", "components": [
    {"type": "Widget"}, {"type": "Button", "onClick": [{"target": ".", "component": "Widget", "call": "Poke"}]}]}}})";
const std::string kTallyTemplate =
    R"({"templates": {"T": {"name": "T", "components": [{"type": "TallyUser", "tally": "shared"}]}}})";

INSTANTIATE_TEST_SUITE_P(
    Cases, TemplateCheckReuseTest,
    testing::Values(
        Reopening{"a registry without the template's component", {kPokingTemplate, true, true, ""},
                  {kPokingTemplate, false, false, ""}, "unknown component \"Widget\""},
        Reopening{"a registry without the template's operation", {kPokingTemplate, true, true, ""},
                  {kPokingTemplate, true, false, ""}, "no operation \"Poke\""},
        Reopening{"a file edited to break its template", {kPokingTemplate, true, true, ""},
                  {R"({"templates": {"T": {"name": "T", "components": [{"type": "Widget", "size": 3}]}}})",
                   true, true, ""},
                  "unknown field"},
        Reopening{"a shared asset already held with another type", {kTallyTemplate, true, true, ""},
                  {kTallyTemplate, true, true,
                   R"({"objects": [{"name": "N", "components": [{"type": "NoteUser", "tally": "shared"}]}]})"},
                  "two different types"}),
    CaseName{});

} // namespace
} // namespace tevik
