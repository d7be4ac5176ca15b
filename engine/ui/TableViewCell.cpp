/*
 * Makes autoreleased table cells and adds the shown row index, narrowed to int, to the node dump.
 */
#include "engine/ui/TableViewCell.h"

#include "engine/scene/SceneDump.h"

namespace engine {

TableViewCell* TableViewCell::create() {
    return createAutoreleased<TableViewCell>();
}

void TableViewCell::dumpProperties(DumpWriter& out) const {
    Node::dumpProperties(out);
    out.add("idx", static_cast<int>(_idx));
}

} // namespace engine
