#pragma once
// The scene dump: one line per node (type, name, tag, position, size, visible,
// opacity and the node's own state), as text or JSON. Tests and the host read it
// to see what a player would see.
#include <string>
#include <utility>
#include <vector>

namespace engine {

class Node;

// Collects the extra fields of one node's dump line, in the order they are added.
class DumpWriter {
public:
    void add(const std::string& key, const std::string& value) { _fields.emplace_back(key, value); }
    void add(const std::string& key, const char* value) { _fields.emplace_back(key, value ? value : ""); }
    void add(const std::string& key, int value) { _fields.emplace_back(key, std::to_string(value)); }
    void add(const std::string& key, float value);
    void add(const std::string& key, bool value) { _fields.emplace_back(key, value ? "true" : "false"); }
    const std::vector<std::pair<std::string, std::string>>& fields() const { return _fields; }

private:
    std::vector<std::pair<std::string, std::string>> _fields;
};

struct SceneDumpOptions {
    bool includeInvisible = true; // invisible subtrees are listed, marked visible=false
};

// Text: one line per node, indented two spaces per depth.
std::string dumpSceneText(const Node* root, const SceneDumpOptions& options = {});
// JSON: nested objects {"type", "name", "tag", "x", "y", "w", "h", "visible", "opacity", ..., "children"}.
std::string dumpSceneJson(const Node* root, const SceneDumpOptions& options = {});
// The running scene of the director, as text.
std::string dumpRunningScene();

} // namespace engine
