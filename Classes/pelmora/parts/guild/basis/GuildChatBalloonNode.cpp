/*
 * Shows one guild chat message as a balloon that grows with its text. setDispData spreads a
 * GuildChatDto over the labels and the prince's face, then stores the chat's id. Pressing delete
 * removes nothing here: it dispatches a custom event with that id, and a listener has to do the
 * rest. The layout must be loaded first, because the setters skip nodes that aren't bound.
 */
#include "Classes/pelmora/parts/guild/basis/GuildChatBalloonNode.h"

#include "Classes/pelmora/core/TextLabelUtil.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/guild/GuildBasisDao.h"
#include "Classes/pelmora/data/guild/GuildMemberDao.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PrinceFace.h"
#include "Classes/pelmora/parts/guild/basis/GuildCellMembers.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/2d/Label.h"
#include "engine/events/EventDispatcher.h"

GuildChatBalloonNode* GuildChatBalloonNode::create() {
    return engine::createAutoreleased<GuildChatBalloonNode>();
}

GuildChatBalloonNode* GuildChatBalloonNode::createFromFile() {
    // Null both when loading fails and when the layout's root is of another class.
    return dynamic_cast<GuildChatBalloonNode*>(PartsBase::loadUI(kLayout));
}

GuildChatBalloonNode::~GuildChatBalloonNode() {
    // Balances the retain of each bound member; a newly bound member needs an entry here.
    for (engine::Node* node :
         {_topAlignedNode, _bottomAlignedNode, static_cast<engine::Node*>(_messageLabel),
          static_cast<engine::Node*>(_nickNameLabel), static_cast<engine::Node*>(_timeLabel),
          static_cast<engine::Node*>(_princeFace), _nodeDelete})
        if (node) node->release();
}

bool GuildChatBalloonNode::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                     engine::Node* node) {
    if (target != this || !name) return false;
    const std::string n = name;
    if (n == "_topAlignedNode")
        return guildcell::bindRetained(_topAlignedNode, node, name, kSourcePath, __LINE__);
    if (n == "_bottomAlignedNode")
        return guildcell::bindRetained(_bottomAlignedNode, node, name, kSourcePath, __LINE__);
    if (n == "_messageLabel")
        return guildcell::bindRetained(_messageLabel, node, name, kSourcePath, __LINE__);
    if (n == "_nickNameLabel")
        return guildcell::bindRetained(_nickNameLabel, node, name, kSourcePath, __LINE__);
    if (n == "_timeLabel") return guildcell::bindRetained(_timeLabel, node, name, kSourcePath, __LINE__);
    if (n == "_princeFace") return guildcell::bindRetained(_princeFace, node, name, kSourcePath, __LINE__);
    // The layout's name for this node differs from the member's; the string has to match the
    // layout, not the field.
    if (n == "node_delete") return guildcell::bindRetained(_nodeDelete, node, name, kSourcePath, __LINE__);
    return false;
}

engine::SEL_CCControlHandler GuildChatBalloonNode::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                 const char* name) {
    static constexpr handlertable::Button<GuildChatBalloonNode> kButtons[] = {
        {"onClickedDeleteButton", &GuildChatBalloonNode::onClickedDeleteButton},
    };
    // Another target gets no handler, since the table's methods belong to this class.
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

void GuildChatBalloonNode::setNickName(const std::string& nickName) {
    if (_nickNameLabel) _nickNameLabel->setString(nickName);
}

void GuildChatBalloonNode::setMessage(const std::string& message) {
    if (!_messageLabel) return;
    // Has to be measured before the text changes, as the growth is the difference between the two
    // heights.
    const float before = _messageLabel->getContentSize().height;
    // The line breaks are worked out for this label, so the converted text is what determines its
    // new height.
    _messageLabel->setString(TextLabelUtil::convertLineBreakedString(_messageLabel, message, false));
    const float grown = _messageLabel->getContentSize().height - before;
    // For a label that goes from 20 to 60 high, grown is 40: the top node moves up by 40 and the
    // balloon gets 40 higher, while the bottom node stays. A shorter text gives a negative value
    // and shrinks both. Since only the difference is applied, repeated calls don't add up.
    if (_topAlignedNode) _topAlignedNode->setPositionY(_topAlignedNode->getPositionY() + grown);
    engine::Size size = getContentSize();
    // The content size is updated as well, so that whoever lays out the balloons by size leaves
    // room for the whole text.
    size.height += grown;
    setContentSize(size);
}

void GuildChatBalloonNode::setChatDate(std::int64_t chatDate) {
    if (_timeLabel) _timeLabel->setString(DateUtil::format("%m/%d %H:%M", chatDate));
}

void GuildChatBalloonNode::setLeaderCardId(std::int64_t cardId, bool isLeaderLimitBreakMax, bool isLove,
                                           int dearnessLevel) {
    if (!_princeFace) return;
    _princeFace->setDispData(cardId, isLeaderLimitBreakMax, isLove, dearnessLevel, true);
    // The face serves as a picture only, so its info button is hidden after the face has been
    // filled.
    _princeFace->setInfoButtonVisible(false);
}

void GuildChatBalloonNode::setDispData(const GuildChatDto& chat) {
    setNickName(chat.nickName);
    setMessage(chat.message);
    setChatDate(chat.chatDate);
    setLeaderCardId(chat.leaderCardId, chat.isLeaderLimitBreakMax, chat.isLove, chat.dearnessLevel);
    // The style is applied after setLeaderCardId, which fills the face with the card first.
    if (_princeFace) _princeFace->setStyleImg(chat.princeStyleId);
    // Messages of a retired account are greyed out in all three labels; the face keeps its
    // colours.
    if (chat.isRetiredAccount)
        for (engine::Label* label : {_messageLabel, _nickNameLabel, _timeLabel})
            if (label) label->setColor(engine::Color3B(125, 125, 125));
    // Needed by onClickedDeleteButton, which reads it when the button is pressed.
    _guildChatId = chat.guildChatId;
    // The guild's setting decides about the delete node only if the player's account is among the
    // members held by GuildMemberDao. Otherwise the node keeps the visibility it already has.
    if (_nodeDelete &&
        GuildMemberDao::getInstance()->containsAccountId(PlatformUtils::getAccountId<long long>()))
        _nodeDelete->setVisible(GuildBasisDao::getInstance()->find().isDeleteChatEnabledCN);
}

void GuildChatBalloonNode::onClickedDeleteButton(engine::Ref*, unsigned int) {
    // Listeners get the address of the member, not a copy. They must read it as the type of
    // _guildChatId, and copy the id if they need it after this node may be gone.
    getEventDispatcher()->dispatchCustomEvent(kDeleteEvent, &_guildChatId);
}
