#include "engine/runtime/Runtime.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/runtime/InputObserver.h"
#include "engine/scene/Button.h"
#include "engine/scene/InputField.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/SceneError.h"

namespace tevik {

namespace {

// Runs one lifecycle step on every component of the tree, depth first.
template <class Step> void ForEachComponent(GameObject& root, Step&& step) {
    std::vector<Component*> all;
    root.VisitDepthFirst([&](GameObject& object) {
        for (const auto& component : object.Components()) all.push_back(component.get());
    });
    for (Component* component : all) step(*component);
}

} // namespace

Runtime::Runtime(Services& services, const ComponentRegistry& registry, std::vector<std::string> screenFiles)
    : services_(services), registry_(registry), screenFiles_(std::move(screenFiles)),
      root_(std::make_unique<GameObject>(*this, "")) {}

Runtime::~Runtime() = default;

void Runtime::OpenScreen(int index) {
    if (index < 0 || index >= ScreenCount())
        throw std::out_of_range("no screen with index " + std::to_string(index));
    CloseScreen();
    BuildScreen(index);
}

void Runtime::LoadScreen(int index) {
    if (index < 0 || index >= ScreenCount())
        throw std::out_of_range("no screen with index " + std::to_string(index));
    requestedScreen_ = index;
}

void Runtime::CloseScreen() {
    ForEachComponent(*root_, [](Component& component) { component.OnDestroy(); });
    pendingDestroy_.clear();
    screenParts_.clear();
    root_ = std::make_unique<GameObject>(*this, "");
    NoteShapeChange();
    currentScreen_ = -1;
}

namespace {

// Refuses top-level fields other than the three a scene file may have.
void CheckTopLevel(const SceneFile& file) {
    for (const auto& [key, value] : file.document.items())
        if (key != "objects" && key != "templates" && key != "include")
            throw SceneError(file.name, "", key, "unknown top-level field");
    if (file.document.contains("templates") && !file.document["templates"].is_object())
        throw SceneError(file.name, "", "templates", "expected an object of named templates");
    if (file.document.contains("objects") && !file.document["objects"].is_array())
        throw SceneError(file.name, "", "objects", "expected an array of objects");
}

// The screen file followed by the files it includes, which sit beside it. A screen is split
// so that each part of the game keeps its objects in a file of its own.
std::vector<std::shared_ptr<const SceneFile>> LoadWithIncludes(const std::string& path) {
    std::vector<std::shared_ptr<const SceneFile>> files{SceneFile::Load(path)};
    const auto& document = files.front()->document;
    if (!document.contains("include")) return files;
    const auto& includes = document["include"];
    if (!includes.is_array()) throw SceneError(path, "", "include", "expected an array of file names");
    const auto folder = path.substr(0, path.find_last_of('/') + 1);
    for (const auto& include : includes) {
        if (!include.is_string()) throw SceneError(path, "", "include", "expected file names");
        files.push_back(SceneFile::Load(folder + include.get<std::string>()));
        if (files.back()->document.contains("include"))
            throw SceneError(files.back()->name, "", "include", "included files cannot include");
    }
    return files;
}

} // namespace

void Runtime::BuildScreen(int index) {
    const auto files = LoadWithIncludes(screenFiles_[index]);
    for (const auto& file : files) CheckTopLevel(*file);
    // Templates are known screen-wide before any object is built, so a file may copy a
    // template that another part of the screen defines.
    screenParts_ = files;
    std::vector<std::unique_ptr<SceneBuilder>> builders;
    for (const auto& file : files) {
        builders.push_back(std::make_unique<SceneBuilder>(*this, file));
        if (file->document.contains("objects"))
            for (const auto& node : file->document["objects"]) builders.back()->Build(node, *root_);
    }
    // References may cross files, so they resolve once every file's objects exist.
    for (auto& builder : builders) builder->Resolve(*root_);
    currentScreen_ = index;
    CheckTemplatesOnce(files);
    for (auto& builder : builders)
        for (Component* component : builder->Created()) component->Awake();
}

void Runtime::CheckTemplatesOnce(const CheckedScreens::Files& files) {
    auto& checked = CheckedScreens::Shared();
    const auto earlier = checked.Find(files, registry_.Signature());
    if (earlier && ReplayAssetUses(*earlier)) return;
    std::vector<CheckedScreens::AssetUse> uses;
    assetUses_ = &uses;
    try {
        for (const auto& file : files) CheckTemplates(file);
    } catch (...) {
        assetUses_ = nullptr;
        throw;
    }
    assetUses_ = nullptr;
    checked.Add(files, registry_.Signature(), std::move(uses));
}

bool Runtime::ReplayAssetUses(const std::vector<CheckedScreens::AssetUse>& uses) {
    try {
        for (const auto& use : uses) AssetSlot(use.name, *use.type, use.create);
    } catch (const std::logic_error&) {
        // The check itself runs again and refuses the template with its place in the file.
        return false;
    }
    return true;
}

void Runtime::CheckTemplates(const std::shared_ptr<const SceneFile>& file) {
    // A template with broken data is refused now, not when a player first meets it.
    if (!file->document.contains("templates")) return;
    GameObject scratch(*this, "");
    for (const auto& [name, node] : file->document["templates"].items()) {
        SceneBuilder probe(*this, file);
        probe.Resolve(probe.Build(node, scratch));
    }
}

Template Runtime::FindTemplate(const std::string& name) const {
    for (const auto& file : screenParts_)
        if (file->document.contains("templates") && file->document["templates"].contains(name))
            return Template{file, name};
    return {};
}

GameObject* Runtime::Find(const std::string& path) const {
    if (!path.starts_with('/')) return nullptr;
    return root_->FindPath(std::string_view(path).substr(1));
}

GameObject& Runtime::Instantiate(const Template& source, GameObject& parent) {
    return BuildCopy(source, parent, nullptr);
}

GameObject& Runtime::Instantiate(const Template& source, GameObject& parent,
                                 const std::string& rootName) {
    return BuildCopy(source, parent, &rootName);
}

GameObject& Runtime::BuildCopy(const Template& source, GameObject& parent,
                               const std::string* rootName) {
    if (!source.IsSet()) throw std::logic_error("Instantiate called with an unset template");
    SceneBuilder builder(*this, source.file);
    GameObject& copy = builder.Build(source.Node(), parent, rootName);
    builder.Resolve(copy);
    for (Component* component : builder.Created()) component->Awake();
    return copy;
}

void Runtime::Destroy(GameObject& object) {
    if (object.PendingDestroy() || !object.Parent()) return;
    object.MarkDestroyed();
    pendingDestroy_.push_back(&object);
}

template <class Act> void Runtime::Observed(const GameInput& input, Act&& act) {
    if (inputObserver_) inputObserver_->Before(input);
    act();
    if (inputObserver_) inputObserver_->After(input);
}

void Runtime::PressBack() {
    Observed({GameInput::Kind::Back}, [&] { backPressed_ = true; });
}

bool Runtime::Click(GameObject& object) {
    if (!object.ActiveInHierarchy() || object.PendingDestroy()) return false;
    InputField* field = object.GetComponent<InputField>();
    Button* button = field ? nullptr : object.GetComponent<Button>();
    if (!field && (!button || !button->interactable)) return false;
    Observed({GameInput::Kind::Click, 0.0f, &object}, [&] {
        if (field) textEntry_ = field;
        else button->Click();
    });
    return true;
}

void Runtime::EndTextEntry(const InputField* field) {
    // Only the player's Enter is input; the game closing a box on its own is not.
    if (field) {
        if (field == textEntry_) textEntry_ = nullptr;
        return;
    }
    Observed({GameInput::Kind::EndTextEntry}, [&] { textEntry_ = nullptr; });
}

void Runtime::RefreshFrameLists() {
    if (frameLists_.shapeVersion == shapeVersion_) return;
    frameLists_.unstarted.clear();
    frameLists_.updating.clear();
    // Children of an inactive object are skipped whole: nothing below it runs.
    auto visit = [&](auto& self, GameObject& object) -> void {
        if (!object.ActiveSelf() || object.PendingDestroy()) return;
        for (const auto& component : object.components_) {
            if (!component->started_) frameLists_.unstarted.push_back(component.get());
            if (component->hasOwnUpdate_ && component->NeedsUpdate())
                frameLists_.updating.push_back(component.get());
        }
        for (const auto& child : object.children_) self(self, *child);
    };
    visit(visit, *root_);
    frameLists_.shapeVersion = shapeVersion_;
}

void Runtime::RunFrame(float deltaSeconds) {
    Observed({GameInput::Kind::Frame, deltaSeconds}, [&] { RunFrameNow(deltaSeconds); });
}

void Runtime::RunFrameNow(float deltaSeconds) {
    deltaTime_ = deltaSeconds;
    RefreshFrameLists();
    for (Component* component : frameLists_.unstarted) {
        component->started_ = true;
        component->Start();
    }
    frameLists_.unstarted.clear();
    const std::uint64_t listedShape = frameLists_.shapeVersion;
    for (Component* component : frameLists_.updating) {
        // Once the shape changed this frame, an object switched off or destroyed by an earlier
        // Start or Update is skipped.
        if (shapeVersion_ != listedShape &&
            (!component->Owner().ActiveInHierarchy() || component->Owner().PendingDestroy()))
            continue;
        component->Update();
    }
    FinishFrame();
    ++frameCount_;
}

void Runtime::FinishFrame() {
    backPressed_ = false;
    // Most frames queue no task and destroy nothing.
    if (!endOfFrameTasks_.empty()) RunEndOfFrameTasks();
    if (!pendingDestroy_.empty()) FlushDestroyed();
    if (requestedScreen_ >= 0) {
        const int index = std::exchange(requestedScreen_, -1);
        OpenScreen(index);
    }
    FlushPreferences();
}

void Runtime::FlushPreferences() {
    try {
        services_.preferences.Flush();
        preferenceFlushFailing_ = false;
    } catch (const FileError& error) {
        // A disk that stays full fails every frame; one line says it until a write succeeds.
        if (std::exchange(preferenceFlushFailing_, true)) return;
        services_.log.Line(std::string("preferences could not be written: ") + error.what());
    }
}

void Runtime::FlushDestroyed() {
    auto doomed = std::move(pendingDestroy_);
    pendingDestroy_.clear();
    // An object below another doomed object leaves with its ancestor; pick the topmost ones
    // while every pointer is still valid.
    std::erase_if(doomed, [](GameObject* object) { return object->Parent()->PendingDestroy(); });
    for (GameObject* object : doomed) {
        ForEachComponent(*object, [](Component& component) { component.OnDestroy(); });
        object->Parent()->Detach(*object);
    }
}

void Runtime::RunEndOfFrameTasks() {
    // A task may queue another; run until none is left.
    while (!endOfFrameTasks_.empty()) {
        auto tasks = std::move(endOfFrameTasks_);
        endOfFrameTasks_.clear();
        for (auto& task : tasks) task();
    }
}

// A component that has not started has loaded nothing yet; if it saved now it would write its
// construction values over what is on disk. So the quit and pause steps skip it.
void Runtime::Shutdown() {
    Observed({GameInput::Kind::Shutdown}, [&] { ShutdownNow(); });
}

void Runtime::ShutdownNow() {
    ForEachComponent(*root_, [](Component& component) {
        if (component.started_) component.OnApplicationQuit();
    });
    RunEndOfFrameTasks();
    FlushPreferences();
}

void Runtime::Suspend() {
    Observed({GameInput::Kind::Suspend}, [&] { SuspendNow(); });
}

void Runtime::SuspendNow() {
    ForEachComponent(*root_, [](Component& component) {
        if (component.started_) component.OnApplicationPause();
    });
    RunEndOfFrameTasks();
    FlushPreferences();
}

std::shared_ptr<void> Runtime::AssetSlot(const std::string& name, const std::type_info& type,
                                         const std::function<std::shared_ptr<void>()>& create) {
    if (assetUses_) assetUses_->push_back({name, &type, create});
    auto found = assets_.find(name);
    if (found == assets_.end())
        found = assets_.emplace(name, AssetEntry{std::type_index(type), create()}).first;
    if (found->second.type != std::type_index(type))
        throw std::logic_error("asset \"" + name + "\" is used with two different types");
    return found->second.object;
}

} // namespace tevik

