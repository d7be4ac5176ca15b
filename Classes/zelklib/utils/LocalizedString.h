#pragma once
// Fixed texts of the error/retry popups, from "Localized_jp" or "Localized_en" by the
// device language. The returned text lives as long as the process (or is the key).
const char* LocalizedString(const char* key, const char* comment);

// Tests: forget the loaded table.
void LocalizedStringResetForTests();
