#include "game/todolist/ToDoManager.h"

namespace tevik {

// Saving arrives with the save files; until then the list and timestamps live in memory only.
void ToDoManager::Save() {}

// Loading arrives with the save files; a continued game then finds what is already in memory.
void ToDoManager::Load() {}

// Erasing arrives with the save files.
void ToDoManager::DeleteSaves(Runtime&) {}

} // namespace tevik
