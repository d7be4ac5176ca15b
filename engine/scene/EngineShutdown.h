#pragma once

namespace engine {

// Ends the director and frees every engine service and cache, in an order where
// nothing outlives what it uses; the next use of any of them starts afresh. The
// host calls it at exit and tests between cases. The settings store is flushed.
void shutdownEngine();

} // namespace engine
