/*
 * Fills a fixed set of numbered slots with card portraits and texts, then lines the texts up in
 * two columns. setDispCardDataDetail hides the slots, shows one per card id and adjusts the
 * columns after the texts are set, since the column widths depend on them. Both steps build node
 * names through getNodeName, so the layout must use the same names, numbered from 0.
 */
#include "Classes/pelmora/parts/gacha/pickup/Dream10ConfirmPopup.h"

#include <algorithm>

#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/zelklib/utils/StrUtil.h"

namespace {
constexpr int kNicknameChars = 15;
constexpr float kColumnGap = 20;
} // namespace

Dream10ConfirmPopup* Dream10ConfirmPopup::create() {
    return engine::createAutoreleased<Dream10ConfirmPopup>();
}

Dream10ConfirmPopup* Dream10ConfirmPopup::createPopup() {
    auto* popup = dynamic_cast<Dream10ConfirmPopup*>(PartsBase::loadUI(kLayout));
    if (popup) popup->setName(getPopupName());
    return popup;
}

std::string Dream10ConfirmPopup::getNodeName(int nodeType, int slot) {
    switch (nodeType) {
    case NODE_THUMBNAIL:
        return PelmoraFormat::format("thumbnail_%d", slot);
    case NODE_NICKNAME:
        return PelmoraFormat::format("nickname_%d", slot);
    case NODE_NAME:
        return PelmoraFormat::format("name_%d", slot);
    default:
        return "";
    }
}

void Dream10ConfirmPopup::setDispCardDataDetail(const std::vector<std::int64_t>& cardIds, int warningCount,
                                                int slotCount) {
    // Slot names have one digit: ten slots at most.
    const int slots = std::min(slotCount, kSlots);
    // Hiding first clears slots left over from an earlier, longer list: after five cards, a call
    // with three and a slotCount of ten leaves slots 3 and 4 hidden.
    for (int i = 0; i < slots; ++i)
        for (int type : {NODE_THUMBNAIL, NODE_NICKNAME, NODE_NAME})
            setNodeVisible(getNodeName(type, i), false);
    // The list is capped separately from slotCount: twelve ids fill slots 0 to 9 and the last two
    // are dropped.
    const int shown = std::min(static_cast<int>(cardIds.size()), kSlots);
    for (int j = 0; j < shown; ++j) {
        const MCard& card = MCardDao::selectById(cardIds[static_cast<std::size_t>(j)]);
        for (int type : {NODE_THUMBNAIL, NODE_NICKNAME, NODE_NAME})
            setNodeVisible(getNodeName(type, j), true);
        auto* thumbnail = dynamic_cast<PartsBase*>(getObject((getNodeName(NODE_THUMBNAIL, j)).c_str()));
        if (!thumbnail) continue;
        thumbnail->setImg("img_prince", PelmoraResourceUtil::getCardImagePath(card.cardId, 1));
        thumbnail->setText("txt_rare", PelmoraFormat::format("\u2605 %d", card.rare));
        setText(getNodeName(NODE_NICKNAME, j), StrUtil::toShortNameString(card.shortDetail, kNicknameChars));
        setText(getNodeName(NODE_NAME, j), card.name);
    }
    adjustNicknameAndNameLabel(std::vector<std::int64_t>(cardIds.begin(), cardIds.begin() + shown));
    if (warningCount > 0) setText("textWarningCount", std::to_string(warningCount));
    // Exactly one of the two notes is made visible; a count of 0 or less selects the no-warning
    // one.
    setNodeVisible("nodeWarningCount", warningCount > 0);
    setNodeVisible("textNoWarning", warningCount < 1);
}

void Dream10ConfirmPopup::adjustNicknameAndNameLabel(const std::vector<std::int64_t>& cardIds) {
    const int count = std::min(static_cast<int>(cardIds.size()), kSlots);
    // Two passes are needed: the widest text of each column must be known before a label can be
    // placed.
    float nicknames = 0;
    float names = 0;
    for (int j = 0; j < count; ++j) {
        if (engine::Node* n = getObject((getNodeName(NODE_NICKNAME, j)).c_str()))
            nicknames = std::max(nicknames, n->getContentSize().width);
        if (engine::Node* n = getObject((getNodeName(NODE_NAME, j)).c_str()))
            names = std::max(names, n->getContentSize().width);
    }
    // Widths of 100 and 160 give nicknameX = -(100 + 20 + 160) / 2 = -140 and nameX = -20, so the
    // pair spans -140 to 140.
    const float nicknameX = -(nicknames + kColumnGap + names) / 2;
    const float nameX = nicknameX + nicknames + kColumnGap;
    for (int j = 0; j < count; ++j) {
        if (engine::Node* n = getObject((getNodeName(NODE_NICKNAME, j)).c_str())) {
            // With the anchor at the left, the x position is the label's left edge, so texts of
            // different widths start on one line.
            n->setAnchorPoint(engine::Vec2::ZERO);
            n->setPositionX(nicknameX);
        }
        if (engine::Node* n = getObject((getNodeName(NODE_NAME, j)).c_str())) {
            n->setAnchorPoint(engine::Vec2::ZERO);
            n->setPositionX(nameX);
        }
    }
}
