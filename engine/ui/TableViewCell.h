#pragma once
// A row of a table view: a plain node that knows which index it shows.
#include <sys/types.h>

#include "engine/scene/Node.h"

namespace engine {

class TableViewCell : public Node {
public:
    static constexpr ssize_t INVALID_INDEX = -1;

    static TableViewCell* create();

    ssize_t getIdx() const { return _idx; }
    void setIdx(ssize_t idx) { _idx = idx; }
    // Forgets the index when the cell goes to the reuse queue.
    void reset() { _idx = INVALID_INDEX; }

    const char* getTypeName() const override { return "TableViewCell"; }
    void dumpProperties(DumpWriter& out) const override;

private:
    ssize_t _idx = INVALID_INDEX;
};

} // namespace engine
