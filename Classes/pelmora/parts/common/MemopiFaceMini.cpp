#include "Classes/pelmora/parts/common/MemopiFaceMini.h"

#include <string>

#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/pelmora/parts/common/FaceStatusLine.h"
#include "Classes/pelmora/startup/CCINIParserManager.h"
#include "engine/2d/Sprite.h"

namespace {
constexpr int kRarities[] = {1, 2, 3, 4, 5};
}

MemopiFaceMini* MemopiFaceMini::create() {
    return engine::createAutoreleased<MemopiFaceMini>();
}

void MemopiFaceMini::onEnter() {
    PartsBase::onEnter();
}

void MemopiFaceMini::onExit() {
    if (auto* picture = getObjectAs<engine::Sprite>("img_bk"))
        picture->setTexture(static_cast<engine::Texture2D*>(nullptr));
    PartsBase::onExit();
}

void MemopiFaceMini::setMemopiImg(std::int64_t memoryPieceId, bool isMaxLimitBreak, bool isRelation,
                                  bool isNormalFrame, bool isEmpty, bool showRarity) {
    setNodeVisible("img_frame_base", !isNormalFrame);
    if (isEmpty || !MMemoryPieceDao::isById(memoryPieceId)) {
        for (const char* name :
             {"node_rarity", "node_status", "node_possession_count", "img_bk", "node_relation"})
            setNodeVisible(name, false);
        return;
    }
    m_piece = MMemoryPieceDao::selectById(memoryPieceId);
    const std::string star = PelmoraResourceUtil::getRarityStarPath(isMaxLimitBreak);
    for (int rarity : kRarities) {
        const std::string name = facestatus::format("img_rarity_%d", rarity);
        const bool lit = rarity <= m_piece.rare;
        setNodeVisible(name, lit);
        if (lit) setImg(name, star);
    }
    setNodeVisible("node_rarity", showRarity);
    setImg("img_bk", PelmoraResourceUtil::getMemopiImagePath(memoryPieceId, 0));
    setNodeVisible("img_bk", true);
    setNodeVisible("node_relation", isRelation);
    runAnimationsForSequenceNamed(isNormalFrame ? "NormalFrame" : "Default Timeline", 0);
}

void MemopiFaceMini::setMemopiImgColor(const engine::Color3B& colour) {
    for (const char* name : {"img_frame", "img_frame_base", "img_bk"})
        setNodeColor(name, colour);
    for (int rarity : kRarities)
        setNodeColor(facestatus::format("img_rarity_%d", rarity), colour);
}

void MemopiFaceMini::setStatusVisible(bool visible) {
    setNodeVisible("node_status", visible);
}

void MemopiFaceMini::setStatusToLevel(int level, int maxLevel, int count) {
    facestatus::fill(*this, isMaterial(), count, "Lv:", facestatus::format("%d", level), level >= maxLevel);
    repositionStatusLabel();
}

void MemopiFaceMini::setStatusToAttack(int attack, int count) {
    facestatus::fill(*this, isMaterial(), count, "", facestatus::format("%d", attack), false);
    repositionStatusLabel();
}

void MemopiFaceMini::setStatusToHP(int hp, int count) {
    facestatus::fill(*this, isMaterial(), count, "", facestatus::format("%d", hp), false);
    repositionStatusLabel();
}

void MemopiFaceMini::setStatusToRecovery(int recovery, int count) {
    facestatus::fill(*this, isMaterial(), count, "", facestatus::format("%d", recovery), false);
    repositionStatusLabel();
}

void MemopiFaceMini::setStatusToCost(int count) {
    facestatus::fill(*this, isMaterial(), count, "", facestatus::format("%d", m_piece.cost), false);
    repositionStatusLabel();
}

void MemopiFaceMini::setStatusToLimitBreak(int limitBreaks, int maxLimitBreaks, int count) {
    auto* texts = CCINIParserManager::getInstance();
    const std::string a = std::to_string(limitBreaks), b = std::to_string(maxLimitBreaks);
    facestatus::fill(*this, isMaterial(), count, "", texts->getCNLang("01818", "2", a.c_str(), b.c_str()),
                     limitBreaks >= maxLimitBreaks, texts->getCNLang("01819"));
    repositionStatusLabel();
}

void MemopiFaceMini::setStatusToSkillLevel(int skillLevel, int maxSkillLevel, int count) {
    const std::string value = std::to_string(skillLevel) + "/" + std::to_string(maxSkillLevel);
    facestatus::fill(*this, isMaterial(), count, "", value, skillLevel >= maxSkillLevel);
    repositionStatusLabel();
}

void MemopiFaceMini::setStatusToItemAmount(int amount, int) {
    facestatus::fillItemAmount(*this, amount);
}

void MemopiFaceMini::repositionStatusLabel() {
    facestatus::reposition(*this, 0.0f);
}
