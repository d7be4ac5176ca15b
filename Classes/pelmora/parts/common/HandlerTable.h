#pragma once
// The names a layout file gives its buttons and timeline callbacks, and the member each one
// calls: one table per class, read by its onResolveCCB... members while the layout loads.
// Included by most screens: keep it to the string view and the engine's selector shape.
#include <cstddef>
#include <string_view>

namespace engine {
class Ref;
class Node;
} // namespace engine

namespace handlertable {

// A name and the member of Owner it calls.
template <class Owner, class... Args> struct Row {
    std::string_view name;
    void (Owner::*handler)(Args...);
};

// A button: the sender and the control event bits (engine::SEL_CCControlHandler).
template <class Owner> using Button = Row<Owner, engine::Ref*, unsigned int>;
// A timeline callback: the node it is called for (engine::SEL_CallFuncN).
template <class Owner> using Callback = Row<Owner, engine::Node*>;

// The handler of the first row with that name, as the engine's selector; null for a null
// name and for a name no row has.
template <class Owner, class... Args, std::size_t N>
auto find(const Row<Owner, Args...> (&rows)[N], const char* name) -> void (engine::Ref::*)(Args...) {
    if (!name) return nullptr;
    const std::string_view wanted(name);
    for (const auto& row : rows)
        if (row.name == wanted) return static_cast<void (engine::Ref::*)(Args...)>(row.handler);
    return nullptr;
}

} // namespace handlertable
