#pragma once

#include <string>

namespace tevik {

// The language the device is set to, as a lower-case ISO 639-1 code ("tr", "en", ...).
class SystemLanguage {
public:
    virtual ~SystemLanguage() = default;
    virtual std::string Code() const = 0;
    bool IsTurkish() const { return Code() == "tr"; }
};

// A language chosen up front: tests, the headless runner, and the --lang switch.
class FixedLanguage final : public SystemLanguage {
public:
    explicit FixedLanguage(std::string code) : code_(std::move(code)) {}
    std::string Code() const override { return code_; }

private:
    std::string code_;
};

} // namespace tevik
