#include "game/components/TextManager.h"

namespace tevik {

TextManager::TextManager() = default;

void TextManager::ReadFields(FieldReader&) {}

std::string TextManager::WelcomingText() const { return {}; }
std::string TextManager::EnergyBarText() const { return {}; }
std::string TextManager::HungerBarText() const { return {}; }
std::string TextManager::SleepinessBarText() const { return {}; }
std::string TextManager::InfoButtonText() const { return {}; }
std::string TextManager::ToDoButtonText() const { return {}; }
std::string TextManager::MaskButtonText() const { return {}; }
std::string TextManager::CurrEventText() const { return {}; }
std::string TextManager::DifficultyText() const { return {}; }
std::string TextManager::GotItText() const { return {}; }
std::string TextManager::WelcomingTopicText() const { return {}; }
std::string TextManager::EnergyTopicText() const { return {}; }
std::string TextManager::HungerTopicText() const { return {}; }
std::string TextManager::SleepinessTopicText() const { return {}; }
std::string TextManager::InfoTopicText() const { return {}; }
std::string TextManager::ToDoTopicText() const { return {}; }
std::string TextManager::MaskTopicText() const { return {}; }
std::string TextManager::CurrEventTopicText() const { return {}; }
std::string TextManager::DifficultyTopicText() const { return {}; }

void TextManager::CreatePop_UP(const std::vector<std::string>&, const std::string&) {}
void TextManager::CreatePop_UP(const std::vector<std::string>&, const std::string&, int, int, int,
                               int) {}
void TextManager::CreateInfoPop_Up() {}
void TextManager::ShowOnInfo(const std::string&) {}
void TextManager::HideOnInfo(const std::string&) {}
void TextManager::ActionTexts(const std::string&, const std::string&, int, int, int, int) {}
void TextManager::ThirstTexts(const std::string&) {}
void TextManager::AcheTexts(const std::string&, const std::string&) {}
void TextManager::OrganTexts(const std::string&, const std::string&) {}
void TextManager::StateTexts(const std::string&, const std::string&) {}
void TextManager::AddictionTexts(const std::string&, const std::string&) {}
void TextManager::Brain100InfoTexts() {}
void TextManager::Brain70InfoTexts() {}
void TextManager::Brain50InfoTexts() {}
void TextManager::SmokingAfterPopUp(bool) {}
void TextManager::Testing() {}
void TextManager::EndGameTexts() {}

} // namespace tevik
