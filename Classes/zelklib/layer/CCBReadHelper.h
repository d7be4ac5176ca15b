#pragma once
// Reads "<path>.ccbi" with a fresh reader over the global loader library after
// registering the loader under the class name (the registration stays).
namespace engine {
class Node;
class NodeLoader;
} // namespace engine

namespace ccbread {
engine::Node* readObjectFromFile(const char* path, const char* className, engine::NodeLoader* loader);
}
