#pragma once
// Joins a name that came from outside (a server list, a stored list) to a local
// root, refusing names that could reach outside it: empty names, absolute names,
// "." / ".." / empty components, backslashes, NUL and other control bytes.
#include <string>

class SafePathJoin {
public:
    // True when name is a plain relative path.
    static bool isSafeRelativeName(const std::string& name);
    // True for "" and for a safe relative name followed by one "/" (a folder prefix
    // such as an asset list's "path").
    static bool isSafeRelativeFolder(const std::string& folder);
    // root + name in out, when name is safe and the result lies under root; false
    // (out untouched) otherwise. root should end with "/".
    static bool join(const std::string& root, const std::string& name, std::string& out);
};
