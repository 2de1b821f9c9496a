#include "game/components/TextManager.h"

#include "engine/runtime/Runtime.h"

namespace tevik {

std::string_view TextManager::Draw(const Texts& wordings, std::string_view asker) const {
    // Every list a message can reach holds a wording; an empty one shows as an empty text
    // rather than reading past the end.
    if (wordings.empty()) return {};
    const int count = static_cast<int>(wordings.size());
    const Random::Asking asking(Engine().Platform().random, asker);
    return wordings[static_cast<std::size_t>(Engine().Platform().random.Range(0, count))];
}

} // namespace tevik
