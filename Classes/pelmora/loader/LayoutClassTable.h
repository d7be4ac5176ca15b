#pragma once
// The game's layout class table: every layout class name its layout files may carry,
// in registration order, each with the factory of the loader that builds it. A row
// whose class is not in the program yet has no factory and is skipped.
#include <cstddef>
#include <span>

namespace engine {
class NodeLoader;
}

// How a row's loader is made (the loader kinds of the table file).
enum class LayoutLoaderKind {
    Pending,      // the class does not exist yet
    BaseNode,     // BaseNodeLoader<T>
    Named,        // a loader class of its own (XxxLoader)
    Particle,     // PelmoraParticleLoader<T>
    ScrollButton, // ScrollButtonLoader<T>
};

struct LayoutClassRow {
    const char* className; // as layout files spell it
    LayoutLoaderKind kind;
    const char* builtBy; // the class (BaseNode, Particle, ScrollButton) or loader class (Named)
    engine::NodeLoader* (*makeLoader)(); // null for a pending row
};

// All rows of the game's table, pending ones included.
std::span<const LayoutClassRow> layoutClassTable();
