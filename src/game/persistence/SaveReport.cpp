/*
 * Reads a save without changing it and describes it in two ways: as JSON of its contents, or as a
 * list of reasons why the game would not load it. The dump guards its parts separately, so one
 * unreadable file shows an error in its own place while the others still appear. The check looks
 * at the preferences first and goes on to the save files only when they say that a game is under
 * way. Both take the preference file through ReadPreferenceFile, where a missing file counts as an
 * empty one.
 */
#include "game/persistence/SaveReport.h"

#include "engine/persistence/nrbf/NrbfError.h"
#include "engine/services/PreferenceXml.h"
#include "engine/services/XmlPreferenceStore.h"
#include "game/persistence/PreferenceKeys.h"
#include "game/persistence/SaveCheck.h"
#include "game/persistence/SaveFile.h"
#include "game/persistence/Serializer.h"

namespace tevik {
namespace {

const char* KindName(DateTimeKind kind) {
    switch (kind) {
    case DateTimeKind::Utc:
        return "Utc";
    case DateTimeKind::Local:
        return "Local";
    case DateTimeKind::Unspecified:
        break;
    }
    return "Unspecified";
}

nlohmann::json TimeJson(DateTime time) {
    return {{"ticks", time.Ticks()}, {"kind", KindName(time.Kind())}};
}

// A missing text becomes JSON null, which keeps it apart from a text that is present but empty.
nlohmann::json OptionalText(const std::optional<std::string>& text) {
    return text ? nlohmann::json(*text) : nlohmann::json(nullptr);
}

// The number stands beside the name because a loaded record may hold a value that names no action;
// the number still tells such values apart.
nlohmann::json RecordJson(const ActionHolder& record) {
    return {{"actualAction", ActionName(record.actualAction)},
            {"value", ActionValue(record.actualAction)},
            {"finishTimeString", OptionalText(record.finishTimeString)},
            {"actionDisplayName", OptionalText(record.actionDisplayName)},
            {"finishTime", TimeJson(record.finishTime)},
            {"AddictionAction", record.AddictionAction}};
}

// Runs `read` and gives its JSON, or the error that stopped it.
template <class Read> nlohmann::json OrError(Read read) {
    // Only the two save-file errors are turned into an "error" object. Anything else thrown by the
    // read goes on to the caller of the report.
    try {
        return read();
    } catch (const FileError& error) {
        return {{"error", error.what()}};
    } catch (const NrbfError& error) {
        return {{"error", error.what()}};
    }
}

// The preference file as the store would find it at start: missing reads as empty.
struct PreferenceFile {
    bool present = false;
    PreferenceXmlResult parsed;
};

// The root is joined to the file name as it stands, with no separator added, so it must have the
// same form as the folder's own path text.
PreferenceFile ReadPreferenceFile(const DataFolder& folder, const std::string& root) {
    const std::string path = root + XmlPreferenceStore::FileName;
    if (!folder.Exists(path)) return {false, {true, {}, {}}};
    const Bytes bytes = folder.Read(path);
    // The view borrows the bytes without copying them, so they have to stay alive until the parser
    // has returned.
    return {true, ParsePreferenceXml(
                      std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()))};
}

} // namespace

nlohmann::json SaveReport::Dump(const DataFolder& folder) {
    nlohmann::json times = nlohmann::json::object();
    for (const SaveFile& file : SaveFiles) {
        if (file.kind != SaveFile::Kind::DateTime) continue;
        // The entry holds either "ticks" and "kind" or "error"; the file name is added afterwards,
        // so it is there in both cases.
        nlohmann::json entry =
            OrError([&] { return TimeJson(Serializer::Load<DateTime>(folder, file.name)); });
        entry["file"] = file.name;
        times[std::string(file.field)] = entry;
    }
    return {{"list", DumpList(folder)},
            {"timestamps", times},
            {"preferences", DumpPreferences(folder)}};
}

nlohmann::json SaveReport::DumpList(const DataFolder& folder) {
    return OrError([&] {
        const auto list = Serializer::Load<std::shared_ptr<ActionList>>(folder, SaveFile::ToDoList);
        // Starting from an explicit array makes an empty list come out as [] and not as null. The
        // records are followed without a null check because the decoder creates a holder for each
        // one.
        nlohmann::json records = nlohmann::json::array();
        for (const auto& record : *list)
            records.push_back(RecordJson(*record));
        return records;
    });
}

nlohmann::json SaveReport::DumpPreferences(const DataFolder& folder) {
    return OrError([&] {
        const PreferenceFile file = ReadPreferenceFile(folder, folder.PathText());
        // A parse failure is returned, not thrown, so OrError would miss it; it is given the same
        // "error" shape here.
        if (!file.parsed.ok) return nlohmann::json{{"error", file.parsed.error}};
        nlohmann::json entries = nlohmann::json::array();
        // Indexed by the position of the value's type in its variant, so the order here must
        // follow that of the alternatives: an entry with index 2 is reported as "string".
        static constexpr const char* kKinds[] = {"int", "float", "string"};
        for (const auto& [key, value] : file.parsed.entries) {
            entries.push_back(
                {{"key", key},
                 {"kind", kKinds[value.index()]},
                 {"value", std::visit([](const auto& v) { return nlohmann::json(v); }, value)}});
        }
        return entries;
    });
}

std::vector<std::string> SaveReport::Check(const DataFolder& folder) {
    return Check(folder, folder.PathText());
}

std::vector<std::string> SaveReport::Check(const DataFolder& folder, const std::string& root) {
    const std::string preferences = XmlPreferenceStore::FileName;
    try {
        const PreferenceFile file = ReadPreferenceFile(folder, root);
        // A damaged preference file is set aside at start and the store begins empty.
        if (!file.parsed.ok) return {preferences + " could not be read: " + file.parsed.error};
        // The store keeps a string entry aside, where the game's look-ups do not see it.
        const auto started = file.parsed.entries.find(PreferenceKeys::Started);
        // The key's presence decides, not its value: an int or float entry counts as a game under
        // way even when it is 0.
        if (started == file.parsed.entries.end() ||
            std::holds_alternative<std::string>(started->second)) {
            return {std::string("no game under way: ") +
                    (file.present ? preferences + " has no key \"Started\""
                                  : preferences + " is missing")};
        }
    } catch (const FileError& error) {
        return {preferences + " could not be read: " + error.what()};
    }
    std::vector<std::string> reasons;
    // Here all problems are gathered, whereas a fault in the preferences above ends the check with
    // a single reason. An empty result means that neither stage found one.
    for (const SaveFileProblem& problem : SaveCheck::Problems(folder, root)) {
        reasons.push_back(std::string(problem.file) + ": " + problem.reason);
    }
    return reasons;
}

} // namespace tevik
