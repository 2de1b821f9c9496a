#include "game/components/TextManager.h"

#include "engine/runtime/Runtime.h"
#include "game/screens/StableButtons.h"

namespace tevik {

bool TextManager::Turkish() {
    return StableButtons::language == 1;
}

const std::string& TextManager::Pick(TextPair pair) const {
    return PickIn(pair, Turkish());
}

const std::string& TextManager::PickIn(TextPair pair, bool turkish) const {
    return turkish ? this->*pair.tr : this->*pair.en;
}

const TextManager::Texts& TextManager::Pick(ListPair pair) const {
    return Turkish() ? this->*pair.tr : this->*pair.en;
}

const char* TextManager::Pick(const char* tr, const char* en) {
    return Turkish() ? tr : en;
}

std::string_view TextManager::Draw(const Texts& wordings, std::string_view asker) const {
    // Every list a message can reach holds a wording; an empty one shows as an empty text
    // rather than reading past the end.
    if (wordings.empty()) return {};
    const int count = static_cast<int>(wordings.size());
    const Random::Asking asking(Engine().Platform().random, asker);
    return wordings[static_cast<std::size_t>(Engine().Platform().random.Range(0, count))];
}

} // namespace tevik
