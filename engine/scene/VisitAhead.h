#pragma once
// Whether a visit fetches the nodes it is about to reach ahead of time. It pays only in a
// tree too big for the caches; in a small one it costs the fetch instructions alone, so
// it is decided each frame from the number of nodes the last frame's visits reached.
namespace engine::visitahead {

// The director calls it before it visits the scene of a frame.
void frameBegins();

} // namespace engine::visitahead
