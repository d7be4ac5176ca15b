/*
 * Fills one reusable menu row from a GuildMenuItem. Loading the layout passes its label and badge
 * through onAssignCCBMemberVariable, which keeps a reference to each, and setDispData then writes
 * the item into whichever of them was bound. The item's action is not touched here, since the cell
 * only displays.
 */
#include "Classes/pelmora/parts/guild/basis/GuildMenuCellNode.h"

#include "Classes/pelmora/parts/common/LabeledAttensionBadge.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/guild/basis/GuildCellMembers.h"
#include "engine/2d/Label.h"
#include "engine/base/Log.h"

namespace {
bool bindMember(auto*& field, engine::Node* node, const char* name, int line) {
    return guildcell::bindRetained(field, node, name, GuildMenuCellNode::kSourcePath, line);
}
} // namespace

GuildMenuCellNode* GuildMenuCellNode::create() {
    return engine::createAutoreleased<GuildMenuCellNode>();
}

GuildMenuCellNode* GuildMenuCellNode::createFromFile() {
    return dynamic_cast<GuildMenuCellNode*>(PartsBase::loadUI(kLayout));
}

// Gives back the references taken on binding; a member the layout never supplied is still null and
// is skipped.
GuildMenuCellNode::~GuildMenuCellNode() {
    if (_buttonLabel) _buttonLabel->release();
    if (_badgeNode) _badgeNode->release();
}

bool GuildMenuCellNode::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (target != this || !name) return false;
    const std::string n = name;
    if (n == "_buttonLabel") return bindMember(_buttonLabel, node, name, __LINE__);
    if (n == "_badgeNode") return bindMember(_badgeNode, node, name, __LINE__);
    return false;
}

void GuildMenuCellNode::setDispData(const GuildMenuItem& item) {
    if (_buttonLabel) _buttonLabel->setString(item.label);
    if (!_badgeNode) return;
    // A reused cell hides the badge of its last row again.
    _badgeNode->setVisible(item.badgeCount >= 1);
    // With a count of 0 or -1 the badge is only hidden and its number text stays as it was.
    if (item.badgeCount >= 1) _badgeNode->setLabelNumText(item.badgeCount, 99);
}
