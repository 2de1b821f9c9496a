#pragma once

#include <array>
#include <string_view>

namespace tevik {

// One of the six files a saved game is kept in: its name inside the data folder and whether
// it holds the to-do list or a single date-time.
struct SaveFile {
    enum class Kind { List, DateTime };

    std::string_view name;
    Kind kind;

    // The names are appended to the folder's path as they are; the leading backslash is part
    // of each name, not a separator.
    static constexpr std::string_view ToDoList = "\\todolisttimes";
    static constexpr std::string_view LastEventTime = "\\lasteventtime";
    static constexpr std::string_view AdWatchTime = "\\adwatchtime";
    static constexpr std::string_view SpecialAdWatchTime = "\\specialadwatchtime";
    static constexpr std::string_view InfoCooldown = "\\InfoCooldown";
    static constexpr std::string_view SpecialActionCooldown = "\\SpecialActionCooldown";
};

// Every save file, in the order a save writes them.
inline constexpr std::array<SaveFile, 6> SaveFiles{{
    {SaveFile::ToDoList, SaveFile::Kind::List},
    {SaveFile::LastEventTime, SaveFile::Kind::DateTime},
    {SaveFile::AdWatchTime, SaveFile::Kind::DateTime},
    {SaveFile::SpecialAdWatchTime, SaveFile::Kind::DateTime},
    {SaveFile::InfoCooldown, SaveFile::Kind::DateTime},
    {SaveFile::SpecialActionCooldown, SaveFile::Kind::DateTime},
}};

} // namespace tevik
