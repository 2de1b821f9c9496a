#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/scene/SceneFile.h"

namespace tevik {

// The screens whose templates passed the check at load, shared by every runtime of the
// process: a balance run opens the same screen for each of its games, and building every
// template into a scratch object each time costs more than the rest of the screen.
//
// A pass stands only for the same parsed files (a file whose text changed is parsed anew and
// so is another file) checked with a registry of the same signature: what else the check
// reads, the screen's own objects and templates, follows from those two. The one thing it
// takes from outside the screen are the shared assets its templates name, so the uses are
// kept with the pass and made again, in order, on each later opening.
class CheckedScreens {
public:
    struct AssetUse {
        std::string name;
        const std::type_info* type;
        std::function<std::shared_ptr<void>()> create;
    };
    using Files = std::vector<std::shared_ptr<const SceneFile>>;

    static CheckedScreens& Shared();

    // The asset uses of the pass for these files and registry, or nothing when none passed.
    std::optional<std::vector<AssetUse>> Find(const Files& files, const std::string& signature) const;
    void Add(const Files& files, const std::string& signature, std::vector<AssetUse> uses);

private:
    struct Pass {
        // Weak, so that a pass neither keeps an edited file's old parse alive nor outlives it.
        std::vector<std::weak_ptr<const SceneFile>> files;
        std::string signature;
        std::vector<AssetUse> uses;

        bool Matches(const Files& others, const std::string& otherSignature) const;
    };

    mutable std::mutex mutex_;
    std::vector<Pass> passes_;
};

} // namespace tevik
