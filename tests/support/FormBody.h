#pragma once
// Decoding of form bodies ("a=1&b=2") as the fixture server reads them, whatever the request's
// Content-Type said.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace fixture {

// "%41" → "A"; with plusIsSpace "+" → " ". A "%" not followed by two hex digits stays as it is.
std::string percentDecode(std::string_view text, bool plusIsSpace = true);

// The name/value pairs of a form body in their order; a field without "=" has an empty value.
std::vector<std::pair<std::string, std::string>> parseFormBody(std::string_view body);

} // namespace fixture
