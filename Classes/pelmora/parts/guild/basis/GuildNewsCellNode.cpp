/*
 * Shows one news message with its age and resizes the row to fit the text. The layout's nodes are
 * bound and retained first; setMessage then measures how much the label grew and applies that
 * difference to the background, the label's position and the cell. A list that reads a cell's size
 * when adding it, as GuildNewsLayout does, needs the message set beforehand.
 */
#include "Classes/pelmora/parts/guild/basis/GuildNewsCellNode.h"

#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/guild/basis/GuildCellMembers.h"
#include "engine/2d/Label.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/base/Log.h"

namespace {
bool bindMember(auto*& field, engine::Node* node, const char* name, int line) {
    return guildcell::bindRetained(field, node, name, GuildNewsCellNode::kSourcePath, line);
}
} // namespace

GuildNewsCellNode* GuildNewsCellNode::create() {
    return engine::createAutoreleased<GuildNewsCellNode>();
}

GuildNewsCellNode* GuildNewsCellNode::createFromFile() {
    return dynamic_cast<GuildNewsCellNode*>(PartsBase::loadUI(kLayout));
}

GuildNewsCellNode::~GuildNewsCellNode() {
    if (_backgroundImage) _backgroundImage->release();
    if (_messageLabel) _messageLabel->release();
    if (_dateLabel) _dateLabel->release();
}

bool GuildNewsCellNode::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (target != this || !name) return false;
    const std::string n = name;
    if (n == "_backgroundImage") return bindMember(_backgroundImage, node, name, __LINE__);
    if (n == "_messageLabel") return bindMember(_messageLabel, node, name, __LINE__);
    if (n == "_dateLabel") return bindMember(_dateLabel, node, name, __LINE__);
    return false;
}

void GuildNewsCellNode::setMessage(const std::string& text) {
    if (!_messageLabel) return;
    // Must be read before setString, which changes the height. If a label goes from 20 to 60 high,
    // growth is 40: a background of 80 becomes 120 and a cell of 100 becomes 140. A later text 20
    // high gives -40 and brings both back.
    const float before = _messageLabel->getContentSize().height;
    _messageLabel->setString(text);
    // Each call adds only the change from the label's previous height.
    const float growth = _messageLabel->getContentSize().height - before;
    if (_backgroundImage) {
        const engine::Size size = _backgroundImage->getContentSize();
        _backgroundImage->setContentSize(engine::Size(size.width, size.height + growth));
    }
    // The cell grows by the same amount, so the label's anchor point keeps its distance from the
    // cell's top edge.
    _messageLabel->setPositionY(_messageLabel->getPositionY() + growth);
    const engine::Size own = getContentSize();
    setContentSize(engine::Size(own.width, own.height + growth));
}

void GuildNewsCellNode::setDate(std::int64_t date) {
    if (!_dateLabel) return;
    // The age is worked out once, against the synced time at this call; it does not advance while
    // the row is shown.
    _dateLabel->setString(DateUtil::pastTimeString(date, TimeSyncLogic::getInstance()->getSyncedUnixTime()));
}
