#pragma once

#include <string>

namespace tevik {

class PreferenceStore;
struct Services;

// The languages the player can pick in the settings.
enum class LanguageChoice { System = 0, Turkish = 1, English = 2 };

// The player's own choices: language, sound and full screen. They live in the preference file
// under keys of their own, beside the character's state and apart from it: erasing a saved game
// keeps them, and no state key reads or writes them.
struct PlayerSettings {
    static constexpr const char* LanguageKey = "settings.language";
    static constexpr const char* SoundKey = "settings.sound";
    static constexpr const char* VolumeKey = "settings.volume";
    static constexpr const char* FullScreenKey = "settings.fullScreen";
    static constexpr int kMaxVolume = 100;

    LanguageChoice language = LanguageChoice::System;
    bool soundOn = true;
    int volume = kMaxVolume; // percent of the clips' own loudness
    bool fullScreen = false;

    // The stored choices; a missing or unusable entry gives that setting's default.
    static PlayerSettings Load(const PreferenceStore& store);
    // Writes every choice.
    void Store(PreferenceStore& store) const;
    // What the sound output plays at: the volume, or nothing while the sound is off.
    float AudioLevel() const;
    // Hands sound and full screen to the platform's output and display.
    void ApplyToPlatform(Services& services) const;

    // The language flag's value (1 Turkish, 0 English): a language asked for on the command
    // line first, then the player's choice, then the system language.
    static int LanguageFlag(const Services& services);
    // Switches between window and full screen and remembers the new state (the settings'
    // switch and F11 both come here).
    static void ToggleFullScreen(Services& services);
    // Deletes every preference entry but the settings.
    static void DeleteAllButSettings(PreferenceStore& store);
};

} // namespace tevik
