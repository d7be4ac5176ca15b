#pragma once
// Which of its requests has answered: a screen's table of request paths and the member that
// reads each reply, in place of comparing the path with every request in turn.
#include <cstddef>
#include <initializer_list>
#include <string_view>
#include <type_traits>
#include <utility>

class ConfigBase;
class INetworkManager;

namespace replytable {

// A request path and the member of Owner that reads its reply. The path is only viewed: it
// must outlive the table (a path constant, a member; a computed path goes in a local first).
template <class Owner, class... Args> struct Row {
    std::string_view path;
    void (Owner::*handler)(Args...);
};

// Calls the handler of the first row for `path` on owner, with args; false when no row has
// that path (the caller's fallback then runs, as after a chain of comparisons).
template <class Owner, class... Args, std::size_t N, class... Given>
bool dispatch(std::type_identity_t<Owner>& owner, const Row<Owner, Args...> (&rows)[N], std::string_view path,
              Given&&... args) {
    for (const auto& row : rows)
        if (row.path == path) {
            (owner.*row.handler)(std::forward<Given>(args)...);
            return true;
        }
    return false;
}

// Leaves each request that still reports to `delegate` without one, so that a late reply
// never reaches an object that is gone; a null request is skipped. A request that already
// reports to another keeps it: a screen built before this one goes may already have taken the
// request, and would otherwise lose its reply and wait with no end.
void unhook(INetworkManager* delegate, std::initializer_list<ConfigBase*> requests);

} // namespace replytable
