/*
 * Drives the settings panel of the shipped screens through its buttons and checks that each choice
 * does three things: it changes the running game, is stored in the preferences, and shows on the
 * panel. Most tests open a screen, open the panel by its gear, press entries on the card, and
 * compare texts with stored values. The platform's abilities, such as having a window, must be set
 * before the screen opens. The last test needs no screen and reads damaged entries straight from a
 * preference store.
 */
#include "engine/scene/Image.h"
#include "game/settings/PlayerSettings.h"
#include "game/todolist/MainScreenFixture.h"

namespace tevik {
namespace {

constexpr int kStartScreen = 0;
// Ends in a slash so that an entry's name can be appended directly.
const std::string kCard = "/Settings/Panel/Card/";

// The shipped start and main screens with their settings panel, driven by its buttons.
class SettingsPanelTest : public testing::MainScreenFixture {
protected:
    // Returns nothing because ASSERT_TRUE needs a void function. A failure in it leaves only this
    // helper, and the calling test runs on.
    void OpenPanelOn(int screen) {
        OpenScreen(screen);
        Frame();
        Press("/Settings/Gear");
        ASSERT_TRUE(Object("/Settings/Panel").ActiveSelf());
    }
    // A missing key reads as -1, which keeps it apart from a stored 0, itself a real value for the
    // language, the sound and the full-screen switch.
    int Stored(const char* key) const { return services.preferences.GetInt(key, -1); }
};

TEST_F(SettingsPanelTest, ALanguageChoiceShowsAtOnceAndIsStored) {
    services.language = FixedLanguage("en");
    OpenPanelOn(kStartScreen);
    EXPECT_EQ(TextAt("/Start/StartButton/Caption"), "Start");
    Press(kCard + "Turkish");
    EXPECT_EQ(StableButtons::language, 1);
    EXPECT_EQ(Stored(PlayerSettings::LanguageKey), 1);
    EXPECT_EQ(TextAt("/Start/StartButton/Caption"), "Başla");
    EXPECT_EQ(Get<Image>("/Start/Title").picture, "start_title_tr.svg");
    EXPECT_EQ(TextAt(kCard + "Title"), "Ayarlar");
    EXPECT_EQ(TextAt(kCard + "Sound/Value"), "Açık");

    // Following the system again gives the system's language back.
    Press(kCard + "System");
    // Following the system is stored as 0; the key is not removed.
    EXPECT_EQ(Stored(PlayerSettings::LanguageKey), 0);
    EXPECT_EQ(TextAt("/Start/StartButton/Caption"), "Start");
    EXPECT_EQ(Get<Image>("/Start/Title").picture, "start_title_en.svg");
}

TEST_F(SettingsPanelTest, TheMainScreenRedrawsItsTextsInTheChosenLanguage) {
    services.language = FixedLanguage("tr");
    OpenPanelOn(kMainScreen);
    // The texts start in Turkish from the system language, so the English ones below can only come
    // from the button.
    EXPECT_EQ(TextAt("/ToDoPanel/Sleep8"), "8 Saat");
    EXPECT_EQ(TextAt("/Menu/MenuButton/Caption"), "Menü");
    Press(kCard + "English");
    EXPECT_EQ(TextAt("/ToDoPanel/Sleep8"), "8 Hours");
    EXPECT_EQ(TextAt("/Menu/MenuButton/Caption"), "Menu");
    EXPECT_EQ(Dump("slots")[0]["name"], "Free Time");
    // The panel is drawn over the tutorial the new game opened after it.
    EXPECT_EQ(runtime->Root().Child(runtime->Root().ChildCount() - 1)->Name(), "Settings");
}

TEST_F(SettingsPanelTest, SoundAndVolumeReachTheOutputAtOnce) {
    OpenPanelOn(kStartScreen);
    EXPECT_EQ(TextAt(kCard + "VolumeValue"), "100%");
    Press(kCard + "Sound");
    // Switching the sound off sends volume 0 to the output, while the chosen level of 100% is kept
    // apart from it.
    EXPECT_EQ(services.audio.Volume(), 0.0f);
    EXPECT_EQ(TextAt(kCard + "Sound/Value"), "Off");
    EXPECT_EQ(Stored(PlayerSettings::SoundKey), 0);
    // Three steps of 10 bring the stored level from 100 to 70, while the output stays at 0.
    for (int i = 0; i < 3; ++i)
        Press(kCard + "VolumeDown");
    EXPECT_EQ(Stored(PlayerSettings::VolumeKey), 70);
    EXPECT_EQ(services.audio.Volume(), 0.0f) << "lowering the volume leaves the sound off";
    // One step up from 70 gives 80 and also ends the silence, so the output receives 0.8.
    Press(kCard + "VolumeUp");
    EXPECT_EQ(TextAt(kCard + "VolumeValue"), "80%");
    EXPECT_FLOAT_EQ(services.audio.Volume(), 0.8f) << "raising it turns the sound on";
    EXPECT_EQ(TextAt(kCard + "Sound/Value"), "On");
    // Five steps up from 80 would reach 130; the level stops at 100.
    for (int i = 0; i < 5; ++i)
        Press(kCard + "VolumeUp");
    EXPECT_EQ(Stored(PlayerSettings::VolumeKey), 100);
    // Ten steps already bring 100 down to 0, so the last two check that the level does not go
    // below it.
    for (int i = 0; i < 12; ++i)
        Press(kCard + "VolumeDown");
    EXPECT_EQ(TextAt(kCard + "VolumeValue"), "0%");
}

TEST_F(SettingsPanelTest, FullScreenFollowsTheSwitchAndF11Alike) {
    OpenPanelOn(kMainScreen);
    // The same state is read in three places: the window itself, the stored entry and the text on
    // the switch.
    Press(kCard + "FullScreen/Switch");
    EXPECT_TRUE(services.display.FullScreen());
    EXPECT_EQ(Stored(PlayerSettings::FullScreenKey), 1);
    EXPECT_EQ(TextAt(kCard + "FullScreen/Switch/Value"), "On");
    // F11 goes the same way round; the open panel shows it by the next frame.
    PlayerSettings::ToggleFullScreen(services.all);
    Frame();
    EXPECT_FALSE(services.display.FullScreen());
    EXPECT_EQ(Stored(PlayerSettings::FullScreenKey), 0);
    EXPECT_EQ(TextAt(kCard + "FullScreen/Switch/Value"), "Off");
    Press(kCard + "Close");
    EXPECT_FALSE(Object("/Settings/Panel").ActiveSelf());
}

// Nobody watching, the panel leaves F11 unshown; someone watching again sees it by the next frame.
TEST_F(SettingsPanelTest, AWatcherComingBackSeesF11ByTheNextFrame) {
    OpenPanelOn(kMainScreen);
    // While nobody is watching, the switch keeps its old text through a whole frame, although the
    // display has already changed.
    runtime->SetPresenting(false);
    PlayerSettings::ToggleFullScreen(services.all);
    Frame();
    EXPECT_EQ(TextAt(kCard + "FullScreen/Switch/Value"), "Off");
    runtime->SetPresenting(true);
    Frame();
    EXPECT_EQ(TextAt(kCard + "FullScreen/Switch/Value"), "On");
}

// A platform without windows (a phone) offers no full-screen row.
TEST_F(SettingsPanelTest, NoFullScreenRowWhereThereIsNoWindow) {
    // The same test services, but with no display among them, which is how a platform without
    // windows presents itself.
    Services phone{services.clock,       services.random,     services.log,
                   services.preferences, services.dataFolder, services.notifications,
                   services.language,    services.audio};
    // The platform has to be in place before the shipped screens are set up and opened, since the
    // panel decides about its rows from the services it is given.
    UsePlatform(phone);
    UseShippedScreens();
    OpenPanelOn(kStartScreen);
    EXPECT_FALSE(Object(kCard + "FullScreen").ActiveSelf());
}

// Only a platform that cannot show the list-done notification while the game is closed (a
// browser page) says so on the panel, in the chosen language.
class SettingsNotificationNote : public SettingsPanelTest,
                                 public ::testing::WithParamInterface<bool> {};

TEST_P(SettingsNotificationNote, ShowsOnlyWhereNotificationsWaitForTheGame) {
    const bool delivers = GetParam();
    // Set before the panel opens, so that its first drawing already knows whether the note is
    // needed.
    services.notifications.SetDeliversWhileClosed(delivers);
    services.language = FixedLanguage("en");
    OpenPanelOn(kMainScreen);
    EXPECT_EQ(Object(kCard + "NotificationNote").ActiveSelf(), !delivers);
    // With notifications delivered while the game is closed the note stays hidden, so there is no
    // text left to check.
    if (delivers) return;
    Frame();
    // Looks for a single word in each language, so the rest of the sentence can be reworded
    // freely.
    EXPECT_NE(TextAt(kCard + "NotificationNote").find("notification"), std::string::npos);
    Press(kCard + "Turkish");
    EXPECT_NE(TextAt(kCard + "NotificationNote").find("bildirim"), std::string::npos);
}

// Runs the test once with false and once with true.
INSTANTIATE_TEST_SUITE_P(DesktopAndBrowser, SettingsNotificationNote, ::testing::Bool());

TEST_F(SettingsPanelTest, ErasingTheSavedGameKeepsTheSettings) {
    OpenPanelOn(kStartScreen);
    Press(kCard + "English");
    // The sound is on by default, so one press turns it off, which the check for a stored 0 at the
    // end relies on.
    Press(kCard + "Sound");
    services.preferences.SetInt(PreferenceKeys::Started, 1);
    services.preferences.SetInt("money", 5);
    Press("/Start/EraseButton");
    EXPECT_FALSE(services.preferences.HasKey(PreferenceKeys::Started));
    EXPECT_FALSE(services.preferences.HasKey("money"));
    // Four entries remain although only two settings were pressed, so storing one choice writes
    // the others too. The count also shows that nothing of the game is left behind.
    EXPECT_EQ(services.preferences.Entries().size(), 4u);
    EXPECT_EQ(Stored(PlayerSettings::LanguageKey), 2);
    EXPECT_EQ(Stored(PlayerSettings::SoundKey), 0);
}

// Entries written by hand may hold anything; what the panel cannot offer reads as the default.
TEST(PlayerSettingsTest, UnusableEntriesReadAsTheDefaults) {
    // 7 is no language choice and 250 lies above the highest volume. The sound entry is a float
    // where a whole number is expected, so it reads as on, although a stored whole 0 would mean
    // off.
    MemoryPreferenceStore store;
    store.SetInt(PlayerSettings::LanguageKey, 7);
    store.SetInt(PlayerSettings::VolumeKey, 250);
    store.SetFloat(PlayerSettings::SoundKey, 0.0f);
    const PlayerSettings settings = PlayerSettings::Load(store);
    EXPECT_EQ(settings.language, LanguageChoice::System);
    EXPECT_EQ(settings.volume, 100);
    EXPECT_TRUE(settings.soundOn);
    // This entry was not written at all, and a missing one reads as windowed.
    EXPECT_FALSE(settings.fullScreen);
}

} // namespace
} // namespace tevik
