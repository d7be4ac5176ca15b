#pragma once
// What the shop's cells share: language texts and the grey tint of a button holder.
#include <string>

namespace engine {
class Node;
}

namespace shopcell {
// The language text of a key.
std::string lang(const char* key);
// Tints the holder and its direct children grey (true) or white (false).
void tintHolder(engine::Node* holder, bool grey);
// Replaces every backslash-n pair by a line break.
std::string withLineBreaks(const std::string& text);
} // namespace shopcell
