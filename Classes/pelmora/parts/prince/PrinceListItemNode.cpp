/*
 * Each button press hands the item itself to its callback, and a press with no callback set does
 * nothing.
 */
#include "Classes/pelmora/parts/prince/PrinceListItemNode.h"

PrinceListItemNode* PrinceListItemNode::create() {
    return engine::createAutoreleased<PrinceListItemNode>();
}

void PrinceListItemNode::onClickedSelectButton(engine::Ref*, unsigned int) {
    if (_onSelect) _onSelect(this);
}

void PrinceListItemNode::onClickedInfoButton(engine::Ref*, unsigned int) {
    if (_onInfo) _onInfo(this);
}
