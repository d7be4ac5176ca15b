/*
 * Shows one visiting prince as a card picture with an optional level mark. The layout binds three
 * nodes, and the setters write to them independently, in any order, once the layout is loaded. The
 * node stores neither the card id nor the level, so the caller decides whether the prince is still
 * locked and says so through setOpenLevelVisible.
 */
#include "Classes/pelmora/parts/guild/basis/FacilityVisitPrinceNode.h"

#include <string>

#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/parts/guild/basis/GuildCellMembers.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"

FacilityVisitPrinceNode* FacilityVisitPrinceNode::create() {
    return engine::createAutoreleased<FacilityVisitPrinceNode>();
}

FacilityVisitPrinceNode::~FacilityVisitPrinceNode() {
    // Drops the references taken at binding; the null check covers nodes the layout didn't supply.
    for (engine::Node* node : {static_cast<engine::Node*>(_cardImage), _openLevelNode,
                               static_cast<engine::Node*>(_openLevelLabel)})
        if (node) node->release();
}

bool FacilityVisitPrinceNode::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                        engine::Node* node) {
    if (target != this || !name) return false;
    const std::string n = name;
    if (n == "_cardImage") return guildcell::bindRetained(_cardImage, node, name, kSourcePath, __LINE__);
    if (n == "_openLevelNode")
        return guildcell::bindRetained(_openLevelNode, node, name, kSourcePath, __LINE__);
    if (n == "_openLevelLabel")
        return guildcell::bindRetained(_openLevelLabel, node, name, kSourcePath, __LINE__);
    return false;
}

void FacilityVisitPrinceNode::setCardId(std::int64_t cardId) {
    if (_cardImage) _cardImage->setTexture(PelmoraResourceUtil::getCardImagePath(cardId, 1));
}

void FacilityVisitPrinceNode::setOpenLevel(int level) {
    // Changes the text only; whether it can be seen depends on setOpenLevelVisible.
    if (_openLevelLabel) _openLevelLabel->setString(PelmoraFormat::format("Lv:%d", level));
}

void FacilityVisitPrinceNode::setOpenLevelVisible(bool visible) {
    if (_openLevelNode) _openLevelNode->setVisible(visible);
    // The sprite's colour multiplies its texture: black leaves just the silhouette, and white
    // restores the picture unchanged.
    if (_cardImage) _cardImage->setColor(visible ? engine::Color3B(0, 0, 0) : engine::Color3B(255, 255, 255));
}
