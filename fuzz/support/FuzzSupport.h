#pragma once
// Shared set-up of the fuzz targets: no log output, one temporary folder per process
// (the file utilities' writable path and the settings file point at it), removed at exit.
#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzzsupport {

// Idempotent: the first call silences the log and prepares the folder.
void init();
// The folder, ending with "/".
const std::string& root();
// Writes the bytes to root() + name (folders created); the full path.
std::string writeFile(const std::string& name, const std::uint8_t* data, std::size_t size);

} // namespace fuzzsupport
