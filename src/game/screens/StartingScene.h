#pragma once

#include "engine/scene/Component.h"
#include "game/todolist/ToDoList.h"

#include <memory>
#include <string>

namespace tevik {

class Image;

// The start screen: the titles in the current language, the start button that opens the main
// screen and the erase button that forgets the saved game.
class StartingScene : public Component {
public:
    void ReadFields(FieldReader& fields) override;
    // Sets the language flag as the main screen's StableButtons does, so that the first
    // launch already speaks the player's language.
    void Awake() override;
    // Shows the titles of the current language.
    void Start() override;
    // Shows the titles of the flag's language now (also after the settings change it).
    void ShowTitles();

    // Opens the main screen in place of this one.
    void StartGame();
    // Empties the shared list and erases the save files and every preference key, so the next
    // main screen begins a new game.
    void DeleteKey();

private:
    std::shared_ptr<ToDoList> list;
    Image* title = nullptr;
    Image* lilTitle = nullptr;
    std::string titleTr;
    std::string titleEn;
    std::string lilTitleTr;
    std::string lilTitleEn;
};

} // namespace tevik
