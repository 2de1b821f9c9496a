#pragma once

#include <string>
#include <vector>

// Runs the compiled C# peer under Mono and hands back what it printed.
class MonoPeer {
public:
    explicit MonoPeer(std::string assembly) : assembly_(std::move(assembly)) {}

    // Runs one peer command; throws with the command line when the peer fails.
    std::string Run(const std::vector<std::string>& arguments) const;

private:
    std::string assembly_;
};
