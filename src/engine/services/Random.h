#pragma once

#include <string_view>

namespace tevik {

// Uniform random draws. Integers come from a half-open range (the upper bound is never drawn);
// floats from a closed range.
//
// Every draw is made on behalf of someone: the innermost live `Asking` names it, as
// "Component.operation". The name changes no value; doubles that report or steer draws by who
// asks read it with Asker().
class Random {
public:
    virtual ~Random() = default;
    // An integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    virtual int Range(int minInclusive, int maxExclusive) = 0;
    // A float in [minInclusive, maxInclusive].
    virtual float Range(float minInclusive, float maxInclusive) = 0;

    // Who the draws made now are for; empty outside every Asking.
    std::string_view Asker() const { return asker_; }

    // Names the asker of every draw made while it lives, unless an inner one is made. The name
    // must outlive the draws (a string literal): reporting doubles keep it as it is.
    class Asking {
    public:
        Asking(Random& random, std::string_view asker) : random_(random), outer_(random.asker_) {
            random.asker_ = asker;
        }
        ~Asking() { random_.asker_ = outer_; }
        Asking(const Asking&) = delete;
        Asking& operator=(const Asking&) = delete;

    private:
        Random& random_;
        std::string_view outer_;
    };

private:
    std::string_view asker_;
};

} // namespace tevik
