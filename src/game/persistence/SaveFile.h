#pragma once

#include <array>
#include <string_view>

namespace tevik {

// One of the six files a saved game is kept in: its name inside the data folder, whether it
// holds the to-do list or a single date-time, and the controller's field it keeps.
struct SaveFile {
    enum class Kind { List, DateTime };

    std::string_view name;
    Kind kind;
    std::string_view field;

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
    {SaveFile::ToDoList, SaveFile::Kind::List, "doList.actions"},
    {SaveFile::LastEventTime, SaveFile::Kind::DateTime, "lastEventTime"},
    {SaveFile::AdWatchTime, SaveFile::Kind::DateTime, "adWatchedTime"},
    {SaveFile::SpecialAdWatchTime, SaveFile::Kind::DateTime, "specialAdTimes"},
    {SaveFile::InfoCooldown, SaveFile::Kind::DateTime, "InfoCooldown"},
    {SaveFile::SpecialActionCooldown, SaveFile::Kind::DateTime, "SpecialActionCooldown"},
}};

} // namespace tevik
