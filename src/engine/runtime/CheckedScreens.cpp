/*
 * Remembers passes in a list guarded by one mutex, since runtimes on different threads may share
 * it. Find scans the list and returns a copy of the uses, so a later Add cannot disturb what a
 * caller holds.
 */
#include "engine/runtime/CheckedScreens.h"

#include <algorithm>

namespace tevik {

CheckedScreens& CheckedScreens::Shared() {
    static CheckedScreens shared;
    return shared;
}

bool CheckedScreens::Pass::Matches(const Files& others, const std::string& otherSignature) const {
    if (files.size() != others.size() || signature != otherSignature) return false;
    // Files are compared by identity and position, so the same files in another order don't match.
    // An expired entry locks to null, which equals no live file.
    for (std::size_t i = 0; i < files.size(); ++i)
        if (files[i].lock() != others[i]) return false;
    return true;
}

std::optional<std::vector<CheckedScreens::AssetUse>> CheckedScreens::Find(
    const Files& files, const std::string& signature) const {
    const std::lock_guard lock(mutex_);
    for (const Pass& pass : passes_)
        if (pass.Matches(files, signature)) return pass.uses;
    return std::nullopt;
}

void CheckedScreens::Add(const Files& files, const std::string& signature, std::vector<AssetUse> uses) {
    const std::lock_guard lock(mutex_);
    // A pass whose files are gone can never match again.
    std::erase_if(passes_, [](const Pass& pass) {
        return std::any_of(pass.files.begin(), pass.files.end(),
                           [](const auto& file) { return file.expired(); });
    });
    passes_.push_back({{files.begin(), files.end()}, signature, std::move(uses)});
}

} // namespace tevik
