/*
 * Drives a Runtime over small JSON scenes and checks which lifecycle calls reach components, and
 * in what order. Probe components append "tag:step" entries to one journal owned by the fixture,
 * and the tests compare that journal whole or by single entries. Open writes the scene texts to
 * files, builds the runtime and opens screen 0, which already runs the awake steps, so a journal
 * begins with those before any frame. The later tests use the same setup for template copies,
 * button wiring and look-ups.
 */
#include <gtest/gtest.h>

#include "engine/runtime/Runtime.h"
#include "engine/scene/FieldReader.h"
#include "engine/scene/Label.h"
#include "support/SceneFiles.h"
#include "support/TestServices.h"

namespace tevik {
namespace {

// Writes every lifecycle call it receives into a shared journal, tagged with its name.
class Probe : public Component {
public:
    // Static because the runtime creates the probes from scene text, leaving a test no moment to
    // hand each one its journal. It must point at a live vector before a screen opens, since Note
    // dereferences it unchecked.
    static inline std::vector<std::string>* journal = nullptr;
    std::string tag;
    Probe* partner = nullptr;
    std::vector<GameObject*> watched;
    Template spawn;
    bool destroySelfOnUpdate = false;
    bool loadScreenOnUpdate = false;

    // Keys missing from a scene entry leave the member's default, so most scenes here give little
    // more than a tag.
    void ReadFields(FieldReader& fields) override {
        fields.Read("tag", tag);
        fields.Ref("partner", partner);
        fields.Refs("watched", watched);
        fields.Read("spawn", spawn);
        fields.Read("destroySelfOnUpdate", destroySelfOnUpdate);
        fields.Read("loadScreenOnUpdate", loadScreenOnUpdate);
    }
    void Awake() override { Note("awake"); }
    void Start() override { Note("start"); }
    // The step is noted before either request is made, so "a:update" stands in the journal even
    // for a probe that destroys itself in that same call.
    void Update() override {
        Note("update");
        if (destroySelfOnUpdate) Engine().Destroy(Owner());
        if (loadScreenOnUpdate) Engine().LoadScreen(1);
    }
    void OnApplicationQuit() override { Note("quit"); }
    void OnApplicationPause() override { Note("pause"); }
    void OnDestroy() override { Note("destroy"); }
    void Hello() { Note("hello"); }

private:
    void Note(const std::string& step) { journal->push_back(tag + ":" + step); }
};

class RuntimeLifecycleTest : public testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so the static pointer is aimed at that test's
    // own empty journal here, before Open can create a probe.
    RuntimeLifecycleTest() {
        Probe::journal = &journal;
        registry.Register<Probe>("Probe");
        // A scene's onClick entry finds Hello through these two strings, as its "component" and
        // "call".
        registry.Operation<Probe>("Probe", "Hello", &Probe::Hello);
    }

    // A runtime whose screens are the given scene texts, screen 0 open.
    Runtime& Open(const std::vector<std::string>& screens) {
        // The order of the texts gives the screen numbers: the second text is the one
        // LoadScreen(1) opens.
        runtime = std::make_unique<Runtime>(services.all, registry, files.WriteScreens(screens));
        runtime->OpenScreen(0);
        return *runtime;
    }

    std::vector<std::string> journal;
    test::TestServices services;
    test::SceneFiles files;
    ComponentRegistry registry;
    // Declared last so that it is destroyed first, while the services, files and registry it was
    // built from still exist.
    std::unique_ptr<Runtime> runtime;
};

// B sits below A, so its path is "/A/B" and switching A off also stops B.
const char* kTwoProbes = R"({"objects": [
    {"name": "A", "components": [{"type": "Probe", "tag": "a"}],
     "children": [{"name": "B", "components": [{"type": "Probe", "tag": "b"}]}]}]})";

// Both starts come before the first update, and the second frame adds updates only, because a
// component starts once.
TEST_F(RuntimeLifecycleTest, StepsRunInOrderParentsFirst) {
    Runtime& engine = Open({kTwoProbes});
    EXPECT_EQ(journal, (std::vector<std::string>{"a:awake", "b:awake"}));
    engine.RunFrame(0.1f);
    engine.RunFrame(0.1f);
    engine.Shutdown();
    EXPECT_EQ(journal, (std::vector<std::string>{"a:awake", "b:awake", "a:start", "b:start",
                                                 "a:update", "b:update", "a:update", "b:update",
                                                 "a:quit", "b:quit"}));
}

// The first Suspend comes before any frame, when nothing has started, so it leaves no entry. B is
// inactive during the only frame and never starts, so the second Suspend and the Shutdown reach A
// alone.
TEST_F(RuntimeLifecycleTest, QuitAndPauseReachOnlyStartedComponents) {
    Runtime& engine = Open({kTwoProbes});
    engine.Find("/A/B")->SetActive(false);
    engine.Suspend();
    engine.RunFrame(0.1f);
    engine.Suspend();
    engine.Shutdown();
    EXPECT_EQ(journal, (std::vector<std::string>{"a:awake", "b:awake", "a:start", "a:update",
                                                 "a:pause", "a:quit"}))
        << "a component that never started has loaded nothing it could save";
}

// The size of 2 is the two awake entries from opening the screen. Once A is active again, one
// frame adds a:start, b:start, a:update and b:update at indexes 2 to 5.
TEST_F(RuntimeLifecycleTest, InactiveObjectsAndTheirChildrenGetNoFrames) {
    Runtime& engine = Open({kTwoProbes});
    engine.Find("/A")->SetActive(false);
    engine.RunFrame(0.1f);
    EXPECT_EQ(journal.size(), 2u) << "nothing below an inactive object starts or updates";
    engine.Find("/A")->SetActive(true);
    engine.RunFrame(0.1f);
    EXPECT_EQ(journal.back(), "b:update");
    EXPECT_EQ(journal[2], "a:start") << "start waits for the first active frame";
}

// All three probes start before A's update asks for the destruction. Child then gets no update,
// while C, outside the destroyed subtree, still gets its own before the destroy steps run.
TEST_F(RuntimeLifecycleTest, DestroyTakesEffectAtTheEndOfTheFrame) {
    Runtime& engine = Open({R"({"objects": [
        {"name": "A", "components": [{"type": "Probe", "tag": "a", "destroySelfOnUpdate": true}],
         "children": [{"name": "Child", "components": [{"type": "Probe", "tag": "child"}]}]},
        {"name": "C", "components": [{"type": "Probe", "tag": "c"}]}]})"});
    engine.RunFrame(0.1f);
    EXPECT_EQ(engine.Find("/A"), nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:awake", "child:awake", "c:awake", "a:start",
                                                 "child:start", "c:start", "a:update", "c:update",
                                                 "a:destroy", "child:destroy"}))
        << "children of a destroyed object skip the rest of the frame and leave with it";
}

// B still updates after A has asked for the switch. The old screen's destroy steps come before the
// new screen's awake, and N has no start entry because that waits for the next frame.
TEST_F(RuntimeLifecycleTest, ScreenSwitchWaitsForTheEndOfTheFrame) {
    Runtime& engine = Open({R"({"objects": [
        {"name": "A", "components": [{"type": "Probe", "tag": "a", "loadScreenOnUpdate": true}]},
        {"name": "B", "components": [{"type": "Probe", "tag": "b"}]}]})",
                            R"({"objects": [{"name": "N", "components": [{"type": "Probe", "tag": "n"}]}]})"});
    engine.RunFrame(0.1f);
    EXPECT_EQ(engine.CurrentScreen(), 1);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:awake", "b:awake", "a:start", "b:start",
                                                 "a:update", "b:update", "a:destroy", "b:destroy",
                                                 "n:awake"}));
}

TEST_F(RuntimeLifecycleTest, TemplateCopiesReferToThemselves) {
    Runtime& engine = Open({R"({
        "templates": {"Pair": {"name": "Pair", "components": [{"type": "Probe", "tag": "outer", "partner": "Inner"}],
                               "children": [{"name": "Inner", "components": [{"type": "Probe", "tag": "inner"}]}]}},
        "objects": [{"name": "Holder", "components": [{"type": "Probe", "tag": "holder", "spawn": "Pair",
                                                      "watched": ["/Holder", "."]}]}]})"});
    Probe& holder = *engine.Find("/Holder")->GetComponent<Probe>();
    // A path without a leading slash begins at the scene's root, not at the object holding the
    // field, so "." on Holder gives the root.
    EXPECT_EQ(holder.watched, (std::vector<GameObject*>{engine.Find("/Holder"), &engine.Root()}));
    GameObject& first = engine.Instantiate(holder.spawn, *engine.Find("/Holder"));
    GameObject& second = engine.Instantiate(holder.spawn, *engine.Find("/Holder"));
    // "Inner" is looked up inside each copy. If copies shared the template's reference, or the
    // first copy's, one of these two checks would fail.
    EXPECT_EQ(first.GetComponent<Probe>()->partner, first.Child(0)->GetComponent<Probe>());
    EXPECT_EQ(second.GetComponent<Probe>()->partner, second.Child(0)->GetComponent<Probe>());
    EXPECT_NE(first.Child(0), second.Child(0));
    EXPECT_EQ(journal.back(), "inner:awake") << "a copy's creation step runs at once";
}

// The given name replaces only that of the copy's top object, so the partner path "Inner", which
// starts below it, still resolves.
TEST_F(RuntimeLifecycleTest, ACopyMayTakeANameOfItsOwn) {
    Runtime& engine = Open({R"({
        "templates": {"Pair": {"name": "Pair", "components": [{"type": "Probe", "tag": "outer", "partner": "Inner"}],
                               "children": [{"name": "Inner", "components": [{"type": "Probe", "tag": "inner"}]}]}},
        "objects": [{"name": "Holder", "components": [{"type": "Probe", "tag": "holder", "spawn": "Pair"}]}]})"});
    GameObject& holder = *engine.Find("/Holder");
    const Template& spawn = holder.GetComponent<Probe>()->spawn;
    GameObject& copy = engine.Instantiate(spawn, holder, "Copy");
    EXPECT_EQ(copy.Name(), "Copy");
    EXPECT_EQ(copy.GetComponent<Probe>()->partner, copy.Child(0)->GetComponent<Probe>());
    EXPECT_EQ(engine.Instantiate(spawn, holder).Name(), "Pair") << "a plain copy keeps the template's name";
}

// Click runs the wired calls at once, with no frame in between. The two targets show both path
// forms, "/Target" and the plain "Label", and the second call passes its "arg" to SetText.
TEST_F(RuntimeLifecycleTest, ButtonsCallWiredOperationsOnlyWhileActive) {
    Runtime& engine = Open({R"({"objects": [
        {"name": "Target", "components": [{"type": "Probe", "tag": "t"}]},
        {"name": "Press", "components": [{"type": "Button", "onClick": [
            {"target": "/Target", "component": "Probe", "call": "Hello"},
            {"target": "Label", "component": "Label", "call": "SetText", "arg": "pressed"}]}]},
        {"name": "Label", "components": [{"type": "Label", "text": "idle"}]}]})"});
    EXPECT_TRUE(engine.Click(*engine.Find("/Press")));
    EXPECT_EQ(journal.back(), "t:hello");
    EXPECT_EQ(engine.Find("/Label")->GetComponent<Label>()->text, "pressed");
    engine.Find("/Press")->SetActive(false);
    EXPECT_FALSE(engine.Click(*engine.Find("/Press")));
}

// Deep lies two levels below Top and Second only one, so a breadth-first search would return
// "second" instead of "deep". An index past the last child, here 2 of two children, gives null
// rather than an error.
TEST_F(RuntimeLifecycleTest, LookUpsFindChildrenAndComponentsDepthFirst) {
    Runtime& engine = Open({R"({"objects": [{"name": "Top", "children": [
        {"name": "First", "children": [{"name": "Deep", "components": [{"type": "Label", "text": "deep"}]}]},
        {"name": "Second", "components": [{"type": "Label", "text": "second"}]}]}]})"});
    GameObject& top = *engine.Find("/Top");
    EXPECT_EQ(top.Child(1)->Name(), "Second");
    EXPECT_EQ(top.FindChild("First")->Path(), "/Top/First");
    EXPECT_EQ(top.Child(2), nullptr);
    EXPECT_EQ(top.GetComponentInChildren<Label>()->text, "deep");
    EXPECT_EQ(engine.FindComponent<Label>()->text, "deep");
}

} // namespace
} // namespace tevik
