#pragma once

#include <string>

namespace tevik {

// The language the device is set to, as a lower-case ISO 639-1 code ("tr", "en", ...).
class SystemLanguage {
public:
    virtual ~SystemLanguage() = default;
    virtual std::string Code() const = 0;
    // True when this language was asked for one run (a command-line switch): it then stands
    // above the language the player chose in the settings.
    virtual bool OverridesChoice() const { return false; }
    bool IsTurkish() const { return Code() == "tr"; }
};

// A language chosen up front: tests, the headless runner, and the --lang switch.
class FixedLanguage final : public SystemLanguage {
public:
    enum class Strength { System, Override };
    explicit FixedLanguage(std::string code, Strength strength = Strength::System)
        : code_(std::move(code)), strength_(strength) {}
    std::string Code() const override { return code_; }
    bool OverridesChoice() const override { return strength_ == Strength::Override; }

private:
    std::string code_;
    Strength strength_;
};

} // namespace tevik
