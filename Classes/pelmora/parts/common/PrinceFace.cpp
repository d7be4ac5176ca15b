/*
 * Fills a prince icon from a card id and a few flags, and passes a press on its information button
 * to the owner's callback. setDispData writes the picture, heart, dearness level, attribute and
 * stars; setStyleImg then replaces just the picture, so it has to be called after setDispData,
 * which writes the same node.
 */
#include "Classes/pelmora/parts/common/PrinceFace.h"

#include <cstring>

#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/parts/common/FaceStatusLine.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"

PrinceFace* PrinceFace::create() {
    return engine::createAutoreleased<PrinceFace>();
}

engine::SEL_CCControlHandler PrinceFace::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                       const char* name) {
    static constexpr handlertable::Button<PrinceFace> kButtons[] = {
        {"btnInfo:", &PrinceFace::btnInfo},
    };
    if (target == this) {
        if (auto handler = handlertable::find(kButtons, name)) return handler;
    }
    return PartsBase::onResolveCCBCCControlSelector(target, name);
}

void PrinceFace::setDispData(std::int64_t cardId, bool isMaxLimitBreak, bool isLove, int dearnessLevel,
                             bool showRarity) {
    // An unknown card id returns before a node is touched, so a reused icon goes on showing what
    // it had.
    if (!MCardDao::isById(cardId)) return;
    const MCard& card = MCardDao::selectById(cardId);
    setImg("img_chara", PelmoraResourceUtil::getCardImagePath(cardId, 1));
    setNodeVisible("img_heart", isLove);
    setNodeVisible("_dearnessLevelLabel", dearnessLevel > 0);
    setText("_dearnessLevelLabel", facestatus::format("%d", dearnessLevel));
    for (const char* group :
         {"node_rare", "node_rare_7", "node_limit_break_rare", "node_limit_break_rare7", "img_attr"})
        setNodeVisible(group, showRarity);
    if (!showRarity) return;

    setImg("img_attr", PelmoraResourceUtil::getCardAttrImagePath(card.attr, 1));
    // A rarity outside 1 to 7 counts as 0, which hides the six single stars in the loop below.
    const int stars = card.rare >= 1 && card.rare <= 7 ? card.rare : 0;
    setNodeVisible("node_limit_break_rare", isMaxLimitBreak);
    setNodeVisible("node_rare", !isMaxLimitBreak);
    // Seven stars have their own groups, so both six-star groups are hidden and the single stars
    // need no update.
    if (stars == 7) {
        setNodeVisible("node_rare", false);
        setNodeVisible("node_limit_break_rare", false);
        setNodeVisible("node_limit_break_rare7", isMaxLimitBreak);
        setNodeVisible("node_rare_7", !isMaxLimitBreak);
        return;
    }
    // Needed when the icon showed a seven-star card before.
    setNodeVisible("node_rare_7", false);
    setNodeVisible("node_limit_break_rare7", false);
    // With 4 stars at maximum limit break, img_limit_break_rare1 to 4 are shown and 5 and 6
    // hidden; the plain row is already hidden through its group.
    for (int n = 1; n <= 6; ++n)
        setNodeVisible(facestatus::format(isMaxLimitBreak ? "img_limit_break_rare%d" : "img_rare%d", n),
                       n <= stars);
}

void PrinceFace::setStyleImg(std::int64_t styleId) {
    // Id 0 means no style and keeps the card's own picture.
    if (styleId != 0) setImg("img_chara", PelmoraResourceUtil::getCardImagePath(styleId, 1));
}

void PrinceFace::setInfoButtonVisible(bool visible) {
    setNodeVisible("btn_info", visible);
}

void PrinceFace::btnInfo(engine::Ref*, unsigned int event) {
    if (event != kTouchUpInside) return;
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
    if (m_callbackInfo) m_callbackInfo(this);
}
