/*
 * Shows the stored player settings and carries the panel's buttons through to the store, the
 * platform and the screen. The panel keeps no copy of the settings: an operation loads them,
 * alters one and passes them to Change, which stores, applies and redraws from the store. Full
 * screen takes another path through PlayerSettings, and Update catches switches made elsewhere by
 * comparing the display with shownFullScreen_. A new language also needs ShowLanguage, after the
 * choice is stored.
 */
#include "game/settings/SettingsPanel.h"

#include "engine/runtime/Runtime.h"
#include "engine/scene/FieldReader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Image.h"
#include "engine/scene/Label.h"
#include "game/screens/LanguageText.h"
#include "game/screens/StableButtons.h"
#include "game/screens/StartingScene.h"
#include "game/todolist/ToDoManager.h"

#include <algorithm>

namespace tevik {

namespace {

std::string OnOff(bool on, bool turkish) {
    if (turkish) return on ? "Açık" : "Kapalı";
    return on ? "On" : "Off";
}

} // namespace

void SettingsPanel::ReadFields(FieldReader& fields) {
    fields.Ref("panel", panel);
    fields.Refs("languageButtons", languageButtons);
    fields.Read("chosenColor", chosenColor);
    fields.Read("otherColor", otherColor);
    fields.Ref("soundValue", soundValue);
    fields.Ref("volumeValue", volumeValue);
    fields.Ref("fullScreenRow", fullScreenRow);
    fields.Ref("fullScreenValue", fullScreenValue);
    fields.Ref("notificationNote", notificationNote);
    fields.Read("volumeStep", volumeStep);
}

void SettingsPanel::Start() {
    const Services& platform = Engine().Platform();
    // The row and the note are optional: a scene that leaves a reference null simply goes without
    // it.
    if (fullScreenRow) fullScreenRow->SetActive(platform.display.CanGoFullScreen());
    if (notificationNote)
        notificationNote->SetActive(!platform.notifications.DeliversWhileClosed());
    ShowValues();
}

void SettingsPanel::Update() {
    // ShowValues records the display's state, so one switch causes one redraw and not one at every
    // frame.
    if (Engine().Platform().display.FullScreen() != shownFullScreen_) ShowValues();
}

bool SettingsPanel::NeedsUpdate() const { return Engine().Presenting(); }

void SettingsPanel::Open() {
    // Pop-ups and the tutorial are built at run time as the last objects of the screen; moving
    // to the end again draws the panel over them and lets it take the taps first.
    if (GameObject* parent = Owner().Parent()) Owner().SetParent(*parent);
    if (panel) panel->SetActive(true);
    ShowValues();
}

void SettingsPanel::Close() {
    if (panel) panel->SetActive(false);
}

void SettingsPanel::ChooseLanguage(int choice) {
    PlayerSettings settings = PlayerSettings::Load(Engine().Platform().preferences);
    // The number is clamped before the cast so that it always names a language: 7 becomes 2
    // (English) and -1 becomes 0 (System).
    settings.language = static_cast<LanguageChoice>(std::clamp(choice, 0, 2));
    // Must come before ShowLanguage, which works out the flag from the stored choice. The redraw
    // inside Change still uses the old flag, so ShowLanguage redraws the values again.
    Change(settings);
    ShowLanguage();
}

void SettingsPanel::ToggleSound() {
    PlayerSettings settings = PlayerSettings::Load(Engine().Platform().preferences);
    settings.soundOn = !settings.soundOn;
    Change(settings);
}

void SettingsPanel::ChangeVolume(int steps) {
    PlayerSettings settings = PlayerSettings::Load(Engine().Platform().preferences);
    // With a volumeStep of 10, one step up from 95 gives 105 and is held at 100; one step down
    // from 5 gives -5 and is held at 0. A step down leaves the sound switch alone.
    settings.volume =
        std::clamp(settings.volume + steps * volumeStep, 0, PlayerSettings::kMaxVolume);
    // Turning the volume up is asking to hear it.
    if (steps > 0) settings.soundOn = true;
    Change(settings);
}

void SettingsPanel::ToggleFullScreen() {
    // Does not go through Change, because this call switches the display and remembers the state
    // itself.
    PlayerSettings::ToggleFullScreen(Engine().Platform());
    ShowValues();
}

void SettingsPanel::Change(const PlayerSettings& settings) {
    Services& platform = Engine().Platform();
    // Storing comes first because ShowValues loads the settings back from the store and would
    // otherwise show the old ones.
    settings.Store(platform.preferences);
    settings.ApplyToPlatform(platform);
    ShowValues();
}

void SettingsPanel::ShowValues() {
    const Services& platform = Engine().Platform();
    const PlayerSettings settings = PlayerSettings::Load(platform.preferences);
    // The text follows the flag in force and not settings.language, which may be System and then
    // names no language.
    const bool turkish = StableButtons::language == 1;
    for (std::size_t i = 0; i < languageButtons.size(); ++i) {
        // A button's index is compared with the enum's number, so the scene must list the buttons
        // as System, Turkish, English.
        const bool chosen = static_cast<int>(settings.language) == static_cast<int>(i);
        languageButtons[i]->color = chosen ? chosenColor : otherColor;
    }
    if (soundValue) soundValue->text = OnOff(settings.soundOn, turkish);
    // Turkish writes the percent sign first.
    const std::string volume = std::to_string(settings.volume);
    if (volumeValue) volumeValue->text = turkish ? "%" + volume : volume + "%";
    // Takes the display's real state, not the stored choice, and gives Update its value to compare
    // with.
    shownFullScreen_ = platform.display.FullScreen();
    if (fullScreenValue) fullScreenValue->text = OnOff(shownFullScreen_, turkish);
}

void SettingsPanel::ShowLanguage() {
    // The flag is set before anything is redrawn, since ShowValues at the end picks its words by
    // it.
    StableButtons::language = PlayerSettings::LanguageFlag(Engine().Platform());
    Engine().Root().VisitDepthFirst([](GameObject& object) {
        if (auto* caption = object.GetComponent<LanguageText>()) caption->Apply();
    });
    if (auto* start = Engine().FindComponent<StartingScene>()) start->ShowTitles();
    if (auto* manager = Engine().FindComponent<ToDoManager>()) manager->ShowInLanguage();
    ShowValues();
}

} // namespace tevik
