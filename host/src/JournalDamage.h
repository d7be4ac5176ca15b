#pragma once
// The hostile-file mode's journal side: before a run, every file the paid-order journal is
// held in is damaged in one way, as a device's storage can leave it.
#include <string>

namespace host {

// The kinds: "folder" (a folder in its place), "unreadable" (no permission; a link to itself
// when permissions do not stop this user), "empty", "cut" (half its bytes), "flip" (bytes
// flipped in its middle), "end" (its last bytes removed), "foreign" (another file's bytes).
bool isJournalDamageKind(const std::string& kind);

// Damages the journal's files under the writable folder; false (with `why`) when none holds
// anything to damage.
bool damageJournal(const std::string& kind, std::string& why);

} // namespace host
