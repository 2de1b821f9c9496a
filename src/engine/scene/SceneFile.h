#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/scene/NodeLookups.h"

namespace tevik {

// One parsed scene file, kept alive by every template that points into it.
struct SceneFile {
    std::string name;
    nlohmann::json document;

    // Reads and parses a file; a missing file or broken JSON throws SceneError.
    static std::shared_ptr<const SceneFile> Load(const std::string& path);
    static std::shared_ptr<const SceneFile> Parse(const std::string& name, const std::string& text);

    // What a build read whole from one node of this file and keeps for every later build
    // (a clip), by the type read; nullptr when nothing is kept. The document never changes, so
    // what was read from a node once holds for good.
    std::shared_ptr<const void> Kept(const nlohmann::json& node, const std::type_info& type) const;
    void Keep(const nlohmann::json& node, const std::type_info& type, std::shared_ptr<const void> data) const;

    // The lookups of a reader of `node` on an earlier build that refused nothing, or nullptr.
    // What this returns stays in place, unchanged, for as long as the file lives.
    const NodeLookups* LookupsOf(const nlohmann::json& node) const;
    // Keeps a reader's lookups for later builds; the first kept for a node stays.
    void KeepLookups(const nlohmann::json& node, NodeLookups lookups) const;
    // Counts a build from this file, and tells whether it is the first. Keeping lookups costs
    // more than it saves on a node read once, so the first build (a screen's objects, or a
    // template's check) keeps none.
    bool FirstBuild() const { return buildsStarted_.fetch_add(1) == 0; }

private:
    mutable std::mutex keptMutex_;
    mutable std::atomic<unsigned> buildsStarted_{0};
    // A build from an object whose readers' lookups are kept by place asks here only for its
    // starting object's; other builds ask for every reader's, from each thread of a balance run
    // at once, so the lookups are read under a shared lock.
    mutable std::shared_mutex lookupsMutex_;
    mutable std::map<std::pair<const nlohmann::json*, std::type_index>, std::shared_ptr<const void>> kept_;
    // By node; an unordered map keeps its values in place as it grows.
    mutable std::unordered_map<const nlohmann::json*, NodeLookups> lookups_;
};

// A named object tree of a scene file that can be copied into a screen any number of times.
// Each copy is built afresh from the data, so references inside it point into the copy.
struct Template {
    std::shared_ptr<const SceneFile> file;
    std::string name;

    bool IsSet() const { return file != nullptr; }
    const nlohmann::json& Node() const { return file->document.at("templates").at(name); }
};

} // namespace tevik
