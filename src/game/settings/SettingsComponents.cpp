/*
 * Makes the settings panel usable from scene wiring by name and adds a "settings" dump of the
 * current choices. RegisterSettingsComponents is the entry point. The panel's operations come in
 * two shapes: plain ones pass a member function directly, while those with an int go through
 * IntOperation, which binds the number from the wiring into the handler. The dump reads the
 * preference store and the display itself, so it needs no panel.
 */
#include "engine/runtime/DumpRegistry.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/GameComponents.h"
#include "game/screens/StableButtons.h"
#include "game/settings/PlayerSettings.h"
#include "game/settings/SettingsPanel.h"

namespace tevik {

namespace {

// Lets a button call a panel operation that takes one int, given as the wiring's "arg".
void IntOperation(ComponentRegistry& components, const std::string& name,
                  void (SettingsPanel::*op)(int)) {
    // The outer lambda runs with a panel and its wiring and gives back the handler to call later.
    // The handler refers to the panel without owning it, so the panel must outlive the handler.
    components.Operation<SettingsPanel>(
        "SettingsPanel", name, [op](SettingsPanel& target, FieldReader& wiring) -> Button::Handler {
            // Starts at 0, so if the read stores nothing, ChooseLanguage follows the system and
            // ChangeVolume leaves the volume as it is.
            int value = 0;
            wiring.Read("arg", value);
            // The number is copied into the handler because the local ends with this call.
            return [&target, op, value] { (target.*op)(value); };
        });
}

const char* ChoiceName(LanguageChoice choice) {
    switch (choice) {
    case LanguageChoice::Turkish:
        return "tr";
    case LanguageChoice::English:
        return "en";
    // Leaves the switch so that the final return serves both System and a value outside the
    // enumerators.
    case LanguageChoice::System:
        break;
    }
    return "system";
}

// The stored settings, the language flag they give, and what the platform was handed.
nlohmann::json DumpSettings(Runtime& engine, const std::string&) {
    const Services& platform = engine.Platform();
    const PlayerSettings settings = PlayerSettings::Load(platform.preferences);
    // The stored choice and the state in force stand side by side because they can differ:
    // "language" may be "system" while "languageFlag" is 1.
    return {{"language", ChoiceName(settings.language)},
            {"sound", settings.soundOn},
            {"volume", settings.volume},
            {"fullScreen", settings.fullScreen},
            {"languageFlag", StableButtons::language},
            {"displayFullScreen", platform.display.FullScreen()}};
}

} // namespace

// The settings panel and the settings dump.
void RegisterSettingsComponents(ComponentRegistry& components, DumpRegistry& dumps) {
    components.Register<SettingsPanel>("SettingsPanel");
    components.Operation<SettingsPanel>("SettingsPanel", "Open", &SettingsPanel::Open);
    components.Operation<SettingsPanel>("SettingsPanel", "Close", &SettingsPanel::Close);
    components.Operation<SettingsPanel>("SettingsPanel", "ToggleSound",
                                        &SettingsPanel::ToggleSound);
    components.Operation<SettingsPanel>("SettingsPanel", "ToggleFullScreen",
                                        &SettingsPanel::ToggleFullScreen);
    IntOperation(components, "ChooseLanguage", &SettingsPanel::ChooseLanguage);
    IntOperation(components, "ChangeVolume", &SettingsPanel::ChangeVolume);
    dumps.Add("settings", DumpSettings);
}

} // namespace tevik
