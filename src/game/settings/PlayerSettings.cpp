#include "game/settings/PlayerSettings.h"

#include "engine/services/Services.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace tevik {

namespace {

constexpr const char* kKeys[] = {PlayerSettings::LanguageKey, PlayerSettings::SoundKey,
                                 PlayerSettings::VolumeKey, PlayerSettings::FullScreenKey};

// An entry written by hand (or by a later version) may hold any number; only the choices the
// panel offers are taken.
LanguageChoice ChoiceFrom(int stored) {
    switch (stored) {
    case static_cast<int>(LanguageChoice::Turkish):
        return LanguageChoice::Turkish;
    case static_cast<int>(LanguageChoice::English):
        return LanguageChoice::English;
    default:
        return LanguageChoice::System;
    }
}

} // namespace

PlayerSettings PlayerSettings::Load(const PreferenceStore& store) {
    PlayerSettings settings;
    settings.language = ChoiceFrom(store.GetInt(LanguageKey));
    settings.soundOn = store.GetInt(SoundKey, 1) != 0;
    settings.volume = std::clamp(store.GetInt(VolumeKey, kMaxVolume), 0, kMaxVolume);
    settings.fullScreen = store.GetInt(FullScreenKey, 0) != 0;
    return settings;
}

void PlayerSettings::Store(PreferenceStore& store) const {
    store.SetInt(LanguageKey, static_cast<int>(language));
    store.SetInt(SoundKey, soundOn ? 1 : 0);
    store.SetInt(VolumeKey, volume);
    store.SetInt(FullScreenKey, fullScreen ? 1 : 0);
}

float PlayerSettings::AudioLevel() const {
    return soundOn ? static_cast<float>(volume) / kMaxVolume : 0.0f;
}

void PlayerSettings::ApplyToPlatform(Services& services) const {
    services.audio.SetVolume(AudioLevel());
    services.display.SetFullScreen(fullScreen);
}

int PlayerSettings::LanguageFlag(const Services& services) {
    const SystemLanguage& system = services.language;
    if (!system.OverridesChoice()) {
        const LanguageChoice chosen = Load(services.preferences).language;
        if (chosen != LanguageChoice::System) return chosen == LanguageChoice::Turkish ? 1 : 0;
    }
    return system.IsTurkish() ? 1 : 0;
}

void PlayerSettings::ToggleFullScreen(Services& services) {
    DisplayMode& display = services.display;
    if (!display.CanGoFullScreen()) return;
    display.SetFullScreen(!display.FullScreen());
    PlayerSettings settings = Load(services.preferences);
    settings.fullScreen = display.FullScreen();
    settings.Store(services.preferences);
}

void PlayerSettings::DeleteAllButSettings(PreferenceStore& store) {
    std::vector<std::pair<const char*, int>> kept;
    for (const char* key : kKeys)
        if (store.HasKey(key)) kept.emplace_back(key, store.GetInt(key));
    store.DeleteAll();
    for (const auto& [key, value] : kept)
        store.SetInt(key, value);
}

} // namespace tevik
