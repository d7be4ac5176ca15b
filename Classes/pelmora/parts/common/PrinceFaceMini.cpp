#include "Classes/pelmora/parts/common/PrinceFaceMini.h"

#include <map>
#include <string>

#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/parts/common/FaceStatusLine.h"
#include "Classes/pelmora/startup/CCINIParserManager.h"
#include "engine/2d/Sprite.h"

namespace {

constexpr int kRarities[] = {1, 2, 3, 4, 5, 6, 7};

// Attributes outside 1 to 5 keep the frame the layout gives.
std::string attrFrame(int attr) {
    static const std::map<int, std::string> frames = {
        {1, "images/ui/fra_passion.png"}, {2, "images/ui/fra_cool.png"}, {3, "images/ui/fra_gentle.png"},
        {4, "images/ui/fra_cute.png"},    {5, "images/ui/fra_sexy.png"},
    };
    auto it = frames.find(attr);
    return it == frames.end() ? std::string() : it->second;
}

} // namespace

PrinceFaceMini* PrinceFaceMini::create() {
    return engine::createAutoreleased<PrinceFaceMini>();
}

void PrinceFaceMini::onExit() {
    if (auto* picture = getObjectAs<engine::Sprite>("img_prince"))
        picture->setTexture(static_cast<engine::Texture2D*>(nullptr));
    PartsBase::onExit();
}

void PrinceFaceMini::setPrinceImg(std::int64_t cardId, bool isMaxLimitBreak, bool isLove, int dearnessLevel,
                                  bool showAttr) {
    m_card = MCardDao::selectById(cardId);
    setImg("bg_tmb_s", "images/ui/bg_tmb_s.png");
    setImg("img_prince", PelmoraResourceUtil::getCardImagePath(cardId, 1));
    setNodeVisible("img_prince", true);
    if (!showAttr) {
        setAttrVisible(false);
        return;
    }
    setImg("img_frame", attrFrame(m_card.attr));
    const std::string star = PelmoraResourceUtil::getRarityStarPath(isMaxLimitBreak);
    for (int rarity : kRarities) {
        const std::string name = facestatus::format("img_rarity_%d", rarity);
        const bool lit = rarity <= m_card.rare;
        setNodeVisible(name, lit);
        if (lit) setImg(name, star);
    }
    setAttrVisible(true);
    setNodeVisible("img_heart", isLove);
    setNodeVisible("_dearnessPlusImage", dearnessLevel > 0);
}

void PrinceFaceMini::setEmptyPrince() {
    setNodeVisible("img_prince", false);
    setAttrVisible(false);
    setImg("bg_tmb_s", "images/ui/btn_00207.png");
    setNodeVisible("img_rea", false);
}

void PrinceFaceMini::setCardAttrFrame(int attr) {
    setNodeVisible("node_frame", true);
    setNodeVisible("node_rarity", false);
    setImg("img_frame", attrFrame(attr));
}

void PrinceFaceMini::setAttrVisible(bool visible) {
    setNodeVisible("node_frame", visible);
    setNodeVisible("node_rarity", visible);
    setNodeVisible("img_heart", visible);
}

void PrinceFaceMini::setStatusVisible(bool visible) {
    setNodeVisible("node_status", visible);
}

void PrinceFaceMini::setPrinceImgColor(const engine::Color3B& colour) {
    setNodeColor("img_frame", colour);
    setNodeColor("img_prince", colour);
    for (int rarity : kRarities)
        setNodeColor(facestatus::format("img_rarity_%d", rarity), colour);
}

void PrinceFaceMini::setBeforeEvolutionBadge(CharacterType type, int sunPoints, int moonPoints) {
    if (type != CharacterType::Twinkle || sunPoints == moonPoints) {
        setNodeVisible("img_rea", false);
        return;
    }
    setNodeVisible("img_rea", true);
    setNodeVisible("_reaimage01", sunPoints > moonPoints);
    setNodeVisible("_reaimage02", sunPoints <= moonPoints);
    setNodeVisible("_reaimage03", false);
}

void PrinceFaceMini::setStatusToLevel(int level, int maxLevel, int count) {
    facestatus::fill(*this, isMaterial(), count, "Lv:", facestatus::format("%d", level), level >= maxLevel);
    repositionStatusLabel();
}

void PrinceFaceMini::setStatusToAttack(int attack, int count) {
    facestatus::fill(*this, isMaterial(), count, "", facestatus::format("%d", attack), false);
    repositionStatusLabel();
}

void PrinceFaceMini::setStatusToHP(int hp, int count) {
    facestatus::fill(*this, isMaterial(), count, "", facestatus::format("%d", hp), false);
    repositionStatusLabel();
}

void PrinceFaceMini::setStatusToRecovery(int recovery, int count) {
    facestatus::fill(*this, isMaterial(), count, "", facestatus::format("%d", recovery), false);
    repositionStatusLabel();
}

void PrinceFaceMini::setStatusToCost(int count) {
    facestatus::fill(*this, isMaterial(), count, "", facestatus::format("%d", m_card.cost), false);
    repositionStatusLabel();
}

void PrinceFaceMini::setStatusToLimitBreak(int limitBreaks, int maxLimitBreaks, int count) {
    auto* texts = CCINIParserManager::getInstance();
    const std::string a = std::to_string(limitBreaks), b = std::to_string(maxLimitBreaks);
    facestatus::fill(*this, isMaterial(), count, "", texts->getCNLang("01822", "2", a.c_str(), b.c_str()),
                     limitBreaks >= maxLimitBreaks, texts->getCNLang("01823"));
    repositionStatusLabel();
}

void PrinceFaceMini::setStatusToSkillLevel(int skillLevel, int maxSkillLevel, int count) {
    const std::string value = std::to_string(skillLevel) + "/" + std::to_string(maxSkillLevel);
    facestatus::fill(*this, isMaterial(), count, "", value, skillLevel >= maxSkillLevel);
    repositionStatusLabel();
}

void PrinceFaceMini::setStatusToSkillCount(int skillCount, int count) {
    facestatus::fill(*this, isMaterial(), count, "", facestatus::format("%d", skillCount), false);
    repositionStatusLabel();
}

void PrinceFaceMini::setStatusToItemAmount(int amount, int) {
    facestatus::fillItemAmount(*this, amount);
}

void PrinceFaceMini::repositionStatusLabel() {
    facestatus::reposition(*this, 4.2f);
}
