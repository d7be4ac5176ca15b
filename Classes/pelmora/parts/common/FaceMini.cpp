#include "Classes/pelmora/parts/common/FaceMini.h"

#include <string>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/parts/common/FaceStatusLine.h"
#include "engine/2d/Sprite.h"

void FaceMini::onExit() {
    if (auto* picture = getObjectAs<engine::Sprite>(m_look.picture))
        picture->setTexture(static_cast<engine::Texture2D*>(nullptr));
    PartsBase::onExit();
}

void FaceMini::showRarityStars(int rare, bool isMaxLimitBreak) {
    const std::string star = PelmoraResourceUtil::getRarityStarPath(isMaxLimitBreak);
    for (int rarity : m_look.rarities) {
        const std::string name = facestatus::format("img_rarity_%d", rarity);
        const bool lit = rarity <= rare;
        setNodeVisible(name, lit);
        if (lit) setImg(name, star);
    }
}

void FaceMini::setRarityColor(const engine::Color3B& colour) {
    for (int rarity : m_look.rarities)
        setNodeColor(facestatus::format("img_rarity_%d", rarity), colour);
}

void FaceMini::setStatusVisible(bool visible) {
    setNodeVisible("node_status", visible);
}

void FaceMini::setStatusToLevel(int level, int maxLevel, int count) {
    facestatus::fill(*this, isMaterial(), count, "Lv:", facestatus::format("%d", level), level >= maxLevel);
    repositionStatusLabel();
}

void FaceMini::setStatusToAttack(int attack, int count) {
    facestatus::fill(*this, isMaterial(), count, "", facestatus::format("%d", attack), false);
    repositionStatusLabel();
}

void FaceMini::setStatusToHP(int hp, int count) {
    facestatus::fill(*this, isMaterial(), count, "", facestatus::format("%d", hp), false);
    repositionStatusLabel();
}

void FaceMini::setStatusToRecovery(int recovery, int count) {
    facestatus::fill(*this, isMaterial(), count, "", facestatus::format("%d", recovery), false);
    repositionStatusLabel();
}

void FaceMini::setStatusToCost(int count) {
    facestatus::fill(*this, isMaterial(), count, "", facestatus::format("%d", getCost()), false);
    repositionStatusLabel();
}

void FaceMini::setStatusToLimitBreak(int limitBreaks, int maxLimitBreaks, int count) {
    auto* texts = CCINIParserManager::getInstance();
    const std::string a = std::to_string(limitBreaks), b = std::to_string(maxLimitBreaks);
    facestatus::fill(*this, isMaterial(), count, "",
                     texts->getCNLang(m_look.limitBreakTextId, "2", a.c_str(), b.c_str()),
                     limitBreaks >= maxLimitBreaks, texts->getCNLang(m_look.noLimitBreakTextId));
    repositionStatusLabel();
}

void FaceMini::setStatusToSkillLevel(int skillLevel, int maxSkillLevel, int count) {
    const std::string value = std::to_string(skillLevel) + "/" + std::to_string(maxSkillLevel);
    facestatus::fill(*this, isMaterial(), count, "", value, skillLevel >= maxSkillLevel);
    repositionStatusLabel();
}

void FaceMini::setStatusToItemAmount(int amount, int) {
    facestatus::fillItemAmount(*this, amount);
}

void FaceMini::repositionStatusLabel() {
    facestatus::reposition(*this, m_look.statusCentreX);
}
