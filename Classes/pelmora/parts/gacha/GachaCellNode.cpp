/*
 * Makes the bare cell; its banner operations stay empty.
 */
#include "Classes/pelmora/parts/gacha/GachaCellNode.h"

GachaCellNode* GachaCellNode::create() {
    return engine::createAutoreleased<GachaCellNode>();
}
