#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/runtime/CheckedScreens.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneFile.h"
#include "engine/services/Services.h"

namespace tevik {

class InputField;
class InputObserver;
struct GameInput;

// The engine: the platform services, the screens by index, the objects of the open screen and
// the frame loop. Apps own one and drive it: input first, then RunFrame, then ask whether to
// quit. Everything runs on one thread.
//
// Frame contract:
//   1. Start runs on every component of an object active in the hierarchy that has not
//      started yet, parents before children.
//   2. Update runs on every component of an object active in the hierarchy.
//   3. End of frame: the end-of-frame tasks run, destroyed objects leave (OnDestroy first), a
//      requested screen replaces the open one (its components' Awake runs at once), and the
//      preference store is flushed.
class Runtime {
public:
    // `screenFiles` are the scene files by screen index.
    Runtime(Services& services, const ComponentRegistry& registry, std::vector<std::string> screenFiles);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    Services& Platform() const { return services_; }
    const ComponentRegistry& Registry() const { return registry_; }

    // Opens a screen at once (start-up). Throws SceneError for a broken file.
    void OpenScreen(int index);
    // Opens a screen at the end of the frame.
    void LoadScreen(int index);
    int CurrentScreen() const { return currentScreen_; }
    int ScreenCount() const { return static_cast<int>(screenFiles_.size()); }
    GameObject& Root() const { return *root_; }
    // The object at an absolute path such as "/Canvas/Panel", or nullptr.
    GameObject* Find(const std::string& path) const;
    // The single component of type T in the open screen, depth first, or nullptr.
    template <class T> T* FindComponent() const { return root_->GetComponentInChildren<T>(); }

    // The template of this name in any file of the open screen, or an unset one.
    Template FindTemplate(const std::string& name) const;

    // Builds a fresh copy of a template as the last child of `parent` and runs its creation
    // step. Throws SceneError when the template's data is broken.
    GameObject& Instantiate(const Template& source, GameObject& parent);
    // The same with the copy's root named `rootName` from the start, so that references and
    // creation steps inside the copy already see that name.
    GameObject& Instantiate(const Template& source, GameObject& parent, const std::string& rootName);
    // Removes the object and everything below it at the end of the frame.
    void Destroy(GameObject& object);

    // Runs one frame of `deltaSeconds`.
    void RunFrame(float deltaSeconds);
    float DeltaTime() const { return deltaTime_; }
    int FrameCount() const { return frameCount_; }

    // Input of the coming frame: the back key (Escape on the desktop, the phone's back button).
    void PressBack();
    bool BackPressed() const { return backPressed_; }
    // Taps the object as a player would: its button runs, or its text box takes the keyboard.
    // Returns false for an inactive object or one with neither.
    bool Click(GameObject& object);
    // The text box that has the keyboard, or nullptr.
    InputField* TextEntry() const { return textEntry_; }
    // Takes the keyboard from `field` (from any text box when nullptr).
    void EndTextEntry(const InputField* field = nullptr);

    // Shows every input to `observer` (nullptr for none); it must outlive its use here.
    void SetInputObserver(InputObserver* observer) { inputObserver_ = observer; }

    // Developer mode shows tools a player never sees (the list editor); set by --debug.
    void SetDeveloperMode(bool enabled) { developerMode_ = enabled; }
    bool DeveloperMode() const { return developerMode_; }

    // Whether anyone sees the screen and hears the sound. A balance run has nobody and switches
    // it off: the work done only for the eye and the ear (clips playing, the list drawn, notes
    // made) is skipped, and everything the rules decide or save runs as in play. On unless
    // switched off.
    void SetPresenting(bool presenting) {
        presenting_ = presenting;
        // Components doing work only for the eye leave the update list or come back to it.
        NoteShapeChange();
    }
    bool Presenting() const { return presenting_; }

    // Asks the application to quit; the app ends the loop after this frame.
    void Quit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }
    // The quit step: OnApplicationQuit on every started component, then the end-of-frame tasks.
    void Shutdown();
    // The application left the foreground, where the system may kill it without warning:
    // OnApplicationPause on every started component, then the end-of-frame tasks at once.
    void Suspend();

    // Work to run once at the end of this frame, or at once on quit or suspend (a pending save).
    // Tasks should capture data rather than screen objects, which may be gone by then.
    void AtEndOfFrame(std::function<void()> task) { endOfFrameTasks_.push_back(std::move(task)); }
    // True when something awaits the end of the frame: a destroy, a screen load, a task.
    bool HasPendingWork() const {
        return !pendingDestroy_.empty() || requestedScreen_ >= 0 || !endOfFrameTasks_.empty();
    }

    // A shared asset by name, created on first use; the same name with another type throws.
    std::shared_ptr<void> AssetSlot(const std::string& name, const std::type_info& type,
                                    const std::function<std::shared_ptr<void>()>& create);

private:
    friend class GameObject;
    // An object was switched on or off, added, moved, doomed or given a component: the frame
    // loop's lists are made again before the next use.
    void NoteShapeChange() { ++shapeVersion_; }
    // The components the frame loop visits, in the tree's depth-first order, kept while the
    // screen keeps its shape: those active that have not started yet, and those active that
    // have an Update of their own with work to do (Component::NeedsUpdate).
    struct FrameLists {
        std::vector<Component*> unstarted;
        std::vector<Component*> updating;
        std::uint64_t shapeVersion = ~std::uint64_t{0};
    };
    void RefreshFrameLists();
    void CloseScreen();
    void BuildScreen(int index);
    GameObject& BuildCopy(const Template& source, GameObject& parent, const std::string* rootName);
    void CheckTemplatesOnce(const CheckedScreens::Files& files);
    void CheckTemplates(const std::shared_ptr<const SceneFile>& file);
    // Makes the asset uses of an earlier pass again; false when one now clashes with an asset
    // of another type.
    bool ReplayAssetUses(const std::vector<CheckedScreens::AssetUse>& uses);
    void FinishFrame();
    void FlushDestroyed();
    void RunEndOfFrameTasks();
    // Runs `act` between the observer's two looks at `input`.
    template <class Act> void Observed(const GameInput& input, Act&& act);
    void RunFrameNow(float deltaSeconds);
    void ShutdownNow();
    void SuspendNow();
    // Writes the preference store's changes; a failure is logged (once until a write works)
    // and the game goes on, with the changes kept for the next try.
    void FlushPreferences();

    Services& services_;
    const ComponentRegistry& registry_;
    std::vector<std::string> screenFiles_;
    std::unique_ptr<GameObject> root_;
    int currentScreen_ = -1;
    int requestedScreen_ = -1;
    std::vector<std::shared_ptr<const SceneFile>> screenParts_;
    std::vector<GameObject*> pendingDestroy_;
    std::vector<std::function<void()>> endOfFrameTasks_;
    struct AssetEntry {
        std::type_index type;
        std::shared_ptr<void> object;
    };
    std::map<std::string, AssetEntry> assets_;
    // Where the asset uses are noted while the templates are checked, else nullptr.
    std::vector<CheckedScreens::AssetUse>* assetUses_ = nullptr;
    float deltaTime_ = 0.0f;
    int frameCount_ = 0;
    FrameLists frameLists_;
    std::uint64_t shapeVersion_ = 0;
    bool backPressed_ = false;
    bool quitRequested_ = false;
    bool developerMode_ = false;
    bool presenting_ = true;
    bool preferenceFlushFailing_ = false;
    InputField* textEntry_ = nullptr;
    InputObserver* inputObserver_ = nullptr;
};

} // namespace tevik
