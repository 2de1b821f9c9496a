/*
 * Starts the peer through a shell, collects its standard output until end of file, and turns a
 * failed start or a non-zero exit into an exception.
 */
#include "peer/MonoPeer.h"

#include <array>
#include <cstdio>
#include <stdexcept>

namespace {

// Single-quotes an argument for the shell.
std::string Quoted(const std::string& text) {
    std::string quoted = "'";
    // Single quotes admit no escapes, so a quote inside closes the string, adds an escaped quote
    // and reopens it: a'b becomes 'a'\''b'.
    for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

} // namespace

std::string MonoPeer::Run(const std::vector<std::string>& arguments) const {
    std::string command = Quoted(TEVIK_MONO) + " " + Quoted(assembly_);
    for (const std::string& argument : arguments) command += " " + Quoted(argument);
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) throw std::runtime_error("cannot start: " + command);
    std::string output;
    std::array<char, 4096> chunk{};
    while (const std::size_t count = std::fread(chunk.data(), 1, chunk.size(), pipe)) output.append(chunk.data(), count);
    if (pclose(pipe) != 0) throw std::runtime_error("peer failed: " + command);
    return output;
}
