#include "Classes/pelmora/parts/guild/basis/GuildNewsCellNode.h"

#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/2d/Label.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/base/Log.h"

namespace {
template <class T> bool bindRetained(T*& field, engine::Node* node, const char* name, int line) {
    T* typed = dynamic_cast<T*>(node);
    if (!typed) {
        engine::log(engine::LogLevel::Error, "assertion failed: %s function:%s line:%d (\"%s\")",
                    GuildNewsCellNode::kSourcePath, "onAssignCCBMemberVariable", line, name);
        return true; // the name is ours; the member stays empty
    }
    typed->retain();
    if (field) field->release();
    field = typed;
    return true;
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
    if (n == "_backgroundImage") return bindRetained(_backgroundImage, node, name, __LINE__);
    if (n == "_messageLabel") return bindRetained(_messageLabel, node, name, __LINE__);
    if (n == "_dateLabel") return bindRetained(_dateLabel, node, name, __LINE__);
    return false;
}

void GuildNewsCellNode::setMessage(const std::string& text) {
    if (!_messageLabel) return;
    const float before = _messageLabel->getContentSize().height;
    _messageLabel->setString(text);
    // Each call adds only the change from the label's previous height.
    const float growth = _messageLabel->getContentSize().height - before;
    if (_backgroundImage) {
        const engine::Size size = _backgroundImage->getContentSize();
        _backgroundImage->setContentSize(engine::Size(size.width, size.height + growth));
    }
    _messageLabel->setPositionY(_messageLabel->getPositionY() + growth);
    const engine::Size own = getContentSize();
    setContentSize(engine::Size(own.width, own.height + growth));
}

void GuildNewsCellNode::setDate(std::int64_t date) {
    if (!_dateLabel) return;
    _dateLabel->setString(DateUtil::pastTimeString(date, TimeSyncLogic::getInstance()->getSyncedUnixTime()));
}
