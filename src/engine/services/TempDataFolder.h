#pragma once

#include "engine/services/DiskDataFolder.h"

namespace tevik {

// The data folder's test double: a real folder made fresh under the system's temporary folder
// and removed with everything in it when this object goes away. Tests and tools use it.
class TempDataFolder final : public DiskDataFolder {
public:
    explicit TempDataFolder(FaultHook fault = {});
    ~TempDataFolder() override;
};

} // namespace tevik
