#pragma once

#include <cctype>
#include <string>

namespace tevik {

// A parameterised case's name for GoogleTest, from a case table's `what` text: every character
// that is not a letter or a digit becomes an underscore.
struct CaseName {
    template <class Info> std::string operator()(const Info& info) const {
        std::string name = info.param.what;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    }
};

} // namespace tevik
