#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tevik {

// How an error message shows a bad value taken from a file: control characters written as
// \xNN so the message stays one line, and the text cut after `limit` bytes (at a character
// boundary) with its full length named, so a damaged file cannot flood the log with itself.
std::string Excerpt(std::string_view value, std::size_t limit = 80);
// The excerpt in double quotes.
std::string QuotedExcerpt(std::string_view value, std::size_t limit = 80);

} // namespace tevik
