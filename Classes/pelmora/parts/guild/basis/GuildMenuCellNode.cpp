#include "Classes/pelmora/parts/guild/basis/GuildMenuCellNode.h"

#include "Classes/pelmora/parts/common/LabeledAttensionBadge.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/2d/Label.h"
#include "engine/base/Log.h"

namespace {
template <class T> bool bindRetained(T*& field, engine::Node* node, const char* name, int line) {
    T* typed = dynamic_cast<T*>(node);
    if (!typed) {
        engine::log(engine::LogLevel::Error, "assertion failed: %s function:%s line:%d (\"%s\")",
                    GuildMenuCellNode::kSourcePath, "onAssignCCBMemberVariable", line, name);
        return true; // the name is ours; the member stays empty
    }
    typed->retain();
    if (field) field->release();
    field = typed;
    return true;
}
} // namespace

GuildMenuCellNode* GuildMenuCellNode::create() {
    return engine::createAutoreleased<GuildMenuCellNode>();
}

GuildMenuCellNode* GuildMenuCellNode::createFromFile() {
    return dynamic_cast<GuildMenuCellNode*>(PartsBase::loadUI(kLayout));
}

GuildMenuCellNode::~GuildMenuCellNode() {
    if (_buttonLabel) _buttonLabel->release();
    if (_badgeNode) _badgeNode->release();
}

bool GuildMenuCellNode::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (target != this || !name) return false;
    const std::string n = name;
    if (n == "_buttonLabel") return bindRetained(_buttonLabel, node, name, __LINE__);
    if (n == "_badgeNode") return bindRetained(_badgeNode, node, name, __LINE__);
    return false;
}

void GuildMenuCellNode::setDispData(GuildMenuItem item) {
    if (_buttonLabel) _buttonLabel->setString(item.label);
    if (!_badgeNode) return;
    // A reused cell hides the badge of its last row again.
    _badgeNode->setVisible(item.badgeCount >= 1);
    if (item.badgeCount >= 1) _badgeNode->setLabelNumText(item.badgeCount, 99);
}
