#pragma once
// A name from a reply or a table row joined to the resource folder it belongs in. A name
// that would reach outside the folder (a "..", an absolute name, a backslash) gives no path,
// with a log line, so that nothing is loaded from or written to another place.
#include <string>

namespace resourcenames {

// folder + name (the folder alone for an empty name); "" (logged) when the name is not a
// plain relative name. folder ends with "/".
std::string join(const std::string& folder, const std::string& name);

// True for a plain relative name (no "..", not absolute, no backslash); false, logged, otherwise.
bool isPlainName(const std::string& name);
// name + "/" when name is a plain relative name (a folder named by a reply or a table row
// that paths are then put under); "" (logged) otherwise, and "" for an empty name.
std::string folder(const std::string& name);

// The folder every layout lies under.
inline constexpr const char* kLayoutFolder = "ccbi/";

// A whole path named by a reply or a table row that must lie under folder: the path when it
// does; "" when it is empty, and "" with an error line when it names a place outside the
// folder (another folder, a "..", an absolute path, a backslash).
std::string inside(const std::string& folder, const std::string& path);

} // namespace resourcenames
