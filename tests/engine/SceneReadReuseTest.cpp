#include <gtest/gtest.h>

#include "engine/runtime/Runtime.h"
#include "engine/scene/FieldReader.h"
#include "engine/scene/SceneError.h"
#include "support/CaseName.h"
#include "support/SceneFiles.h"
#include "support/TestServices.h"

namespace tevik {
namespace {

// Reads its field "extra", and each record's, only in developer mode: a component whose reads
// depend on more than its node.
class Moody : public Component {
public:
    void ReadFields(FieldReader& fields) override {
        ReadExtra(fields);
        fields.Records("items", [this](FieldReader& item) { ReadExtra(item); });
    }

private:
    void ReadExtra(FieldReader& fields) {
        if (Engine().DeveloperMode()) fields.Read("extra", extra_);
    }
    int extra_ = 0;
};

struct Rebuild {
    const char* what;
    const char* screen;
    const char* message;
};

void PrintTo(const Rebuild& rebuild, std::ostream* out) { *out << rebuild.what; }

// Opens the screen with a runtime of its own, as each game of a balance run does.
void Open(const std::string& path, bool developerMode) {
    test::TestServices services;
    ComponentRegistry registry;
    registry.Register<Moody>("Moody");
    Runtime runtime(services.all, registry, {path});
    runtime.SetDeveloperMode(developerMode);
    runtime.OpenScreen(0);
}

class SceneReadReuseTest : public testing::TestWithParam<Rebuild> {};

// Later builds of a node reuse what an earlier build looked up there; one that reads other
// fields than the first is checked afresh and refused as a first build would be.
TEST_P(SceneReadReuseTest, AReadOfOtherFieldsIsCheckedAfresh) {
    test::SceneFiles files;
    const std::string path = files.Write("moody.json", GetParam().screen);
    ASSERT_NO_THROW(Open(path, true));
    ASSERT_NO_THROW(Open(path, true)) << "the same reads pass again";
    try {
        Open(path, false);
        FAIL() << "an unread field was accepted: " << GetParam().what;
    } catch (const SceneError& error) {
        EXPECT_NE(std::string(error.what()).find(GetParam().message), std::string::npos) << error.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SceneReadReuseTest,
    testing::Values(
        Rebuild{"a component's field",
                R"({"objects": [{"name": "A", "components": [{"type": "Moody", "extra": 1}]}]})",
                "/A: components[0].extra: unknown field"},
        Rebuild{"a record's field",
                R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [
                    {"type": "Label"}, {"type": "Moody", "items": [{}, {"extra": 2}]}]}]}]})",
                "/A/B: components[1].items[1].extra: unknown field"}),
    CaseName{});

} // namespace
} // namespace tevik
