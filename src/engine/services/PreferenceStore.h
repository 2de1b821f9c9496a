#pragma once

#include <string>

namespace tevik {

// A key-value store of integers and floats that survives between runs, as on a phone.
// A key holds one type at a time; reading it as the other type gives the default.
class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;
    virtual int GetInt(const std::string& key, int defaultValue = 0) const = 0;
    virtual float GetFloat(const std::string& key, float defaultValue = 0.0f) const = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual bool HasKey(const std::string& key) const = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    virtual void DeleteAll() = 0;
    // Makes every change so far durable. The runtime calls it at the end of each frame and on
    // quit, so a burst of changes inside one frame costs one write.
    virtual void Flush() = 0;
};

} // namespace tevik
