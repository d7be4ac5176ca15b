#pragma once
// Where the app's packaged asset folder lives on this machine. The host sets it before
// the file system starts; relative paths resolve inside it while assets access is on.
#include <string>

namespace middleware {

void setAssetsDirectory(const std::string& directory);
std::string assetsDirectory();

} // namespace middleware
