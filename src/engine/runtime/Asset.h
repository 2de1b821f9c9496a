#pragma once

namespace tevik {

// A data object shared by every screen for the life of the application (a list, a catalogue).
// Scene files name assets; the runtime creates each on first use and keeps it.
class Asset {
public:
    virtual ~Asset() = default;
};

} // namespace tevik
