#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace tevik {

class Runtime;

// Named views of the running game as JSON, for the headless runner's "dump" step and for
// tools. Each part of the game registers what it can show.
class DumpRegistry {
public:
    // `argument` is the rest of the script line after the dump's name (may be empty).
    using Dumper = std::function<nlohmann::json(Runtime&, const std::string& argument)>;

    DumpRegistry();
    void Add(const std::string& name, Dumper dumper) { dumpers_[name] = std::move(dumper); }
    // Throws std::invalid_argument naming the known dumps when `name` is not one of them.
    nlohmann::json Dump(Runtime& runtime, const std::string& name, const std::string& argument) const;
    std::vector<std::string> Names() const;

private:
    std::map<std::string, Dumper> dumpers_;
};

} // namespace tevik
