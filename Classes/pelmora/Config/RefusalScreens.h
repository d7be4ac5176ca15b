#pragma once
// The request paths whose screens read a refusal's status themselves (a table of codes, a
// popup of their own, their own way back). A refusal of any other path, one that no request
// reader claims either, takes the error road: the screen's error handling and the common
// popup with the reply's message, so that no screen takes a refusal for a success.
#include <initializer_list>
#include <string_view>

namespace refusalscreens {

// Adds paths (texts of static storage: literal path constants); returns true, for a static
// flag.
bool add(std::initializer_list<std::string_view> paths);
// True when a screen reads the refusals of the path.
bool reads(std::string_view path);

} // namespace refusalscreens
