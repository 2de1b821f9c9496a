#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "game/settings/PlayerSettings.h"

#include <vector>

namespace tevik {

class GameObject;
class Image;
class Label;

// The settings panel of the start and the main screen, opened by the gear button: language,
// sound and its volume, full screen, and a few words on the keys. Every change is stored at
// once and shows at once on the open screen.
class SettingsPanel : public Component {
public:
    // Shown while the panel is open.
    GameObject* panel = nullptr;
    // The three language buttons, in the order of LanguageChoice; the chosen one is tinted.
    std::vector<Image*> languageButtons;
    Color chosenColor = Color::White();
    Color otherColor = Color::White();
    Label* soundValue = nullptr;
    Label* volumeValue = nullptr;
    // The full-screen row, hidden where the platform has no window to switch.
    GameObject* fullScreenRow = nullptr;
    Label* fullScreenValue = nullptr;
    // Tells the player that the list-done notification waits for the game to be open again,
    // shown only where the platform cannot deliver it while the game is closed.
    GameObject* notificationNote = nullptr;
    int volumeStep = 10;

    void ReadFields(FieldReader& fields) override;
    // Shows the stored values, offers full screen only where it can be had and the note on
    // notifications only where it holds.
    void Start() override;
    // F11 switches full screen behind the panel's back; the open panel follows it.
    void Update() override;
    // The panel is only for the eye: while nobody watches it follows nothing, and someone
    // watching again finds it caught up at the next frame.
    bool NeedsUpdate() const override;

    void Open();
    void Close();
    // 0 follows the system, 1 Turkish, 2 English.
    void ChooseLanguage(int choice);
    void ToggleSound();
    // Raises or lowers the volume by `steps` of volumeStep, within 0 and 100.
    void ChangeVolume(int steps);
    void ToggleFullScreen();

private:
    // Stores the settings, hands them to the platform and shows them.
    void Change(const PlayerSettings& settings);
    void ShowValues();
    // Sets the language flag anew and redraws every text of the open screen in it.
    void ShowLanguage();

    bool shownFullScreen_ = false;
};

} // namespace tevik
