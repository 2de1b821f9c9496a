#pragma once

#include <cstdint>
#include <string>
#include <string_view>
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
        std::uint32_t nameStart;
        std::uint32_t nameSize;
        const nlohmann::json* value;
    };
    std::vector<Lookup> lookups;
    // The fields' names one after another: the first build records every node of a screen,
    // and one text a node costs far less than one a field.
    std::string names;
    // Spelt from where the node sits in its file (object, component index, record fields and
    // indexes), which is the same at every build.
    std::string context;
    // Only for an object a build starts from (a screen's top-level object, a template): the
    // node and lookups of every reader made after the object's own in that build, in the order
    // made. A later build of the object makes its readers in the same order, so each takes its
    // lookups from here by place instead of asking the file. A reader that kept none there
    // (a clip's, read whole) keeps none on any later build either.
    struct Place {
        const nlohmann::json* node;
        const NodeLookups* lookups;
    };
    std::vector<Place> following;

    std::string_view NameOf(const Lookup& lookup) const {
        return std::string_view(names).substr(lookup.nameStart, lookup.nameSize);
    }
    void Add(std::string_view field, const nlohmann::json* value) {
        lookups.push_back({static_cast<std::uint32_t>(names.size()),
                           static_cast<std::uint32_t>(field.size()), value});
        names.append(field);
    }
};

} // namespace tevik
