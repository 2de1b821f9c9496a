#pragma once

namespace tevik {

// Proportional thresholds ("energy below 33 % of its maximum") are single-precision: the
// maximum as a float times a float constant, compared with the value as a float. The rounding
// of that product decides the integer limits, so no other arithmetic may stand in for it.
inline float Share(int maximum, float fraction) {
    return static_cast<float>(maximum) * fraction;
}

// True when `value` is below the share of `maximum`.
inline bool BelowShare(int value, int maximum, float fraction) {
    return static_cast<float>(value) < Share(maximum, fraction);
}

// True when `value` is above the share of `maximum`.
inline bool AboveShare(int value, int maximum, float fraction) {
    return static_cast<float>(value) > Share(maximum, fraction);
}

// Lowers `value` to `low` when below it, then to `high` when above it. Written out rather than
// std::clamp because a maximum may have been lowered beneath the floor, where the later bound
// has to win instead of the call being undefined.
inline void BoundTo(int& value, int low, int high) {
    if (value < low) value = low;
    if (value > high) value = high;
}

} // namespace tevik
