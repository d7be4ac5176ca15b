#pragma once
// Replacing a file so that a crash at any moment leaves the old or the new content:
// a temporary file in the same folder, synced, renamed over the target, then the
// folder synced so the rename itself survives.
#include <cstddef>
#include <string>

namespace engine {

// For tests: where a write stops as if the process had died there.
enum class AtomicWriteStop { None, TempWritten, TempSynced, Renamed };

// False (logged with `who` as the subject) when the file could not be replaced; the
// old content is then untouched and no temporary file is left behind. A stopped
// write also returns false and leaves what a crash at that point would.
bool writeFileAtomically(const std::string& path, const void* bytes, std::size_t size, const char* who,
                         AtomicWriteStop stopAfter = AtomicWriteStop::None);

// Removes what writes cut short by a kill left under `folder` and its sub-folders: files
// named "<name>.tmp.<process>.<count>" and downloads' "<name>.part.part", unless a live writer
// holds them (its lock; without locks, a running process of that id). Links are not followed.
// The number of files removed; run once at launch.
int removeAbandonedTemporaryFiles(const std::string& folder);

} // namespace engine
