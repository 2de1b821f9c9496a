/*
 * Wires up the services a game gets when it runs without a window. The constructor builds the
 * concrete parts, hands them over as one Services object, and keeps them for as long as this
 * object lives.
 */
#include "apps/tools/headless/HeadlessServices.h"

#include "engine/services/DiskDataFolder.h"
#include "engine/services/SeededRandom.h"
#include "engine/services/XmlPreferenceStore.h"

namespace tevik {

// Members are built in the order the header declares them: folder_ and log_ must stay above
// preferences_, and services_ last, since it is put together from the others.
HeadlessServices::HeadlessServices(const std::string& dataDir, const std::string& languageCode,
                                   bool overridesChoice)
    : random_(std::make_unique<SeededRandom>(0)),
      folder_(std::make_unique<DiskDataFolder>(dataDir)),
      preferences_(std::make_unique<XmlPreferenceStore>(*folder_, log_)),
      language_(languageCode, overridesChoice ? FixedLanguage::Strength::Override
                                              : FixedLanguage::Strength::System),
      services_(std::make_unique<Services>(Services{clock_, random_, log_, *preferences_, *folder_,
                                                    notifications_, language_, audio_, display_})) {}

HeadlessServices::~HeadlessServices() = default;

} // namespace tevik
