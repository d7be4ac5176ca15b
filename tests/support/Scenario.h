#pragma once
// A scenario folder of the fixture server (tests/fixtures/server/<name>/): game-server replies
// under "api/", plain files under "files/", and an optional "scenario.json" naming a base
// scenario ({"base": "startup"}) whose files are used where this one has none, and an optional
// fixed "serverTime".
#include <optional>
#include <string>
#include <vector>

namespace fixture {

class Scenario {
public:
    // An empty dir gives a scenario without files. A missing folder or a broken base chain is
    // logged; the folders that could be read are still used.
    explicit Scenario(const std::string& dir);

    // The full path of `relative` in this scenario or its bases, nearest first; nullopt when no
    // folder holds a regular file there or when `relative` is unsafe (see isSafeRelativePath).
    std::optional<std::string> find(const std::string& relative) const;

    // The folders searched, this scenario first.
    const std::vector<std::string>& dirs() const { return _dirs; }

    // The nearest "serverTime" of the chain's scenario.json files ("yyyy-mm-dd hh:mm:ss"): the
    // clock of a road that depends on the time of day. Empty: the server's own setting.
    const std::string& serverTime() const { return _serverTime; }

    // A relative path made of plain names only: no empty, "." or ".." component, no leading "/",
    // no backslash and no control byte. Everything a client names passes through this check.
    static bool isSafeRelativePath(const std::string& relative);

    // The whole file, or nullopt when it cannot be read.
    static std::optional<std::string> readFile(const std::string& path);

    // tests/fixtures/server/<name> of the source tree (PELMORA_SOURCE_DIR when set).
    static std::string path(const std::string& name);
    // The folder of the scenario of that name: a plain name (no "/", "." or "..") of a folder
    // under the scenarios' folder; nullopt for anything else.
    static std::optional<std::string> named(const std::string& name);

private:
    std::vector<std::string> _dirs;
    std::string _serverTime;
};

} // namespace fixture
