#pragma once
// The table load under way on this thread, so that a column reader may keep what it
// worked out for one cell text and reuse it for the same text later in that load (a
// date's local-time conversion asks the system's time zone each time).
namespace gamedata {

// A number that names the load running on this thread; 0 outside any load.
unsigned currentLoad();

// Marks a load for its lifetime; loads inside it belong to the outer one.
class LoadScope {
public:
    LoadScope();
    ~LoadScope();
    LoadScope(const LoadScope&) = delete;
    LoadScope& operator=(const LoadScope&) = delete;
};

} // namespace gamedata
