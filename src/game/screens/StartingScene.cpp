#include "game/screens/StartingScene.h"

#include "engine/runtime/Runtime.h"
#include "engine/scene/FieldReader.h"
#include "engine/scene/Image.h"
#include "game/screens/StableButtons.h"
#include "game/settings/PlayerSettings.h"
#include "game/todolist/ToDoManager.h"

namespace tevik {

namespace {

// The main screen's index in the screens manifest.
constexpr int kMainScreen = 1;

} // namespace

void StartingScene::ReadFields(FieldReader& fields) {
    fields.Asset("list", list);
    fields.Ref("title", title);
    fields.Ref("lilTitle", lilTitle);
    fields.Read("titleTr", titleTr);
    fields.Read("titleEn", titleEn);
    fields.Read("lilTitleTr", lilTitleTr);
    fields.Read("lilTitleEn", lilTitleEn);
}

void StartingScene::Awake() {
    StableButtons::language = PlayerSettings::LanguageFlag(Engine().Platform());
}

void StartingScene::Start() {
    ShowTitles();
}

void StartingScene::ShowTitles() {
    const bool turkish = StableButtons::language == 1;
    if (title) title->picture = turkish ? titleTr : titleEn;
    if (lilTitle) lilTitle->picture = turkish ? lilTitleTr : lilTitleEn;
}

void StartingScene::StartGame() {
    Engine().LoadScreen(kMainScreen);
}

// A new list object rather than a cleared one: nothing may keep the old one alive by mistake.
void StartingScene::DeleteKey() {
    if (list) list->actions = std::make_shared<ActionList>();
    ToDoManager::DeleteSaves(Engine());
}

} // namespace tevik
