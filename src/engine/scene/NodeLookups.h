#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace tevik {

// What the reader of one node of a scene file looked up there, on a build that refused
// nothing: each field in the order asked, with its value (nullptr for a field the node lacks),
// and the reader's context. A parsed file never changes, so the answers hold for every later
// build of the node; the same code reads the node then, asking the same fields in the same
// order, so a later reader takes each answer from here with one comparison of names instead of
// a search of the node.
struct NodeLookups {
    struct Lookup {
        std::string field;
        const nlohmann::json* value;
    };
    std::vector<Lookup> lookups;
    // Spelt from where the node sits in its file (object, component index, record fields and
    // indexes), which is the same at every build.
    std::string context;
};

} // namespace tevik
