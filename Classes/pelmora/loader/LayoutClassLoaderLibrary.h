#pragma once
// Hands the loader of every layout class of the game to the layout reader's shared
// loader library, and lets a feature put another loader under one name later (so an
// unchanged layout file builds another class).
#include <span>
#include <vector>

#include "Classes/pelmora/loader/LayoutClassTable.h"

namespace engine {
class NodeLoader;
}

struct CustomClassLoaderEntry {
    const char* className; // points into the table; never copied or freed
    engine::NodeLoader* nodeLoader;
};

class LayoutClassLoaderLibrary {
public:
    // The shared registry, built with a new loader for every row on first use.
    static LayoutClassLoaderLibrary* getInstance();

    // The game's table.
    LayoutClassLoaderLibrary();
    // Any table of rows (pending rows are skipped); for tools and tests.
    explicit LayoutClassLoaderLibrary(std::span<const LayoutClassRow> rows);
    ~LayoutClassLoaderLibrary();
    LayoutClassLoaderLibrary(const LayoutClassLoaderLibrary&) = delete;
    LayoutClassLoaderLibrary& operator=(const LayoutClassLoaderLibrary&) = delete;

    // Registers every entry in table order. The library keeps the first loader
    // registered under a name, so a name's first row wins.
    void registerCustomClassLoader();
    // Puts nodeLoader under the first entry named className (exact, case-sensitive)
    // and re-registers it; an unknown name changes nothing.
    void changeRegisterCustomClassLoader(const char* className, engine::NodeLoader* nodeLoader);
    // Unregisters every entry's name; the table is left as it is.
    void unregisterCustomClassLoader();
    static void purgeSharedCustomClassLoaderLibrary();

    const std::vector<CustomClassLoaderEntry>& getEntries() const { return m_entries; }

private:
    void build(std::span<const LayoutClassRow> rows);
    std::vector<CustomClassLoaderEntry> m_entries;
};

// The launch code's name for the same registry.
using CCBCustomClassLoaderLibrary = LayoutClassLoaderLibrary;
