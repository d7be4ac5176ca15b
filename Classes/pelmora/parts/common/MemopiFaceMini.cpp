#include "Classes/pelmora/parts/common/MemopiFaceMini.h"

#include "Classes/pelmora/core/PelmoraFormat.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/pelmora/startup/CCINIParserManager.h"
#include "engine/2d/Sprite.h"

namespace {
constexpr int kRarities[] = {1, 2, 3, 4, 5};
}

MemopiFaceMini* MemopiFaceMini::create() {
    return engine::createAutoreleased<MemopiFaceMini>();
}

void MemopiFaceMini::onExit() {
    // The picture is released with the cell.
    if (auto* bk = getObjectAs<engine::Sprite>("img_bk")) bk->setTexture(nullptr);
    PartsBase::onExit();
}

void MemopiFaceMini::setMemopiImg(std::int64_t memoryPieceId, bool maxLimitBreak, bool relation, bool normalFrame,
                                  bool empty, bool rarityVisible) {
    setNodeVisible("img_frame_base", !normalFrame);
    if (empty || !MMemoryPieceDao::isById(memoryPieceId)) {
        for (const char* member : {"node_rarity", "node_status", "node_possession_count", "img_bk", "node_relation"})
            setNodeVisible(member, false);
        return;
    }
    m_piece = MMemoryPieceDao::selectById(memoryPieceId);
    const std::string star = PelmoraResourceUtil::getRarityStarPath(maxLimitBreak);
    for (int r : kRarities) {
        const std::string member = PelmoraFormat::format("img_rarity_%d", r);
        const bool shown = r <= m_piece.rare;
        setNodeVisible(member, shown);
        if (shown) setImg(member, star);
    }
    setNodeVisible("node_rarity", rarityVisible);
    setImg(std::string("img_bk"),
           PelmoraResourceUtil::getMemopiImagePath(memoryPieceId, PelmoraResourceUtil::MEMOPI_IMAGE_SMALL));
    setNodeVisible("img_bk", true);
    setNodeVisible("node_relation", relation);
    runAnimationsForSequenceNamed(normalFrame ? "NormalFrame" : "Default Timeline", 0);
}

void MemopiFaceMini::setStatusVisible(bool visible) {
    setNodeVisible("node_status", visible);
}

void MemopiFaceMini::showStatus(const char* caption, const std::string& value, bool green, int count,
                                const std::string& materialWithoutCount) {
    setNodeVisible("node_possession_count", false);
    setNodeVisible("node_status", true);
    setText("txt_statusCaption", caption);
    setTextColor("txt_statusValue", _color3BWhite);
    if (isMaterial()) {
        if (count == -1) {
            setText("txt_statusValue", materialWithoutCount);
        } else {
            setText("txt_statusCaption", "");
            setText("txt_statusValue", PelmoraFormat::format("×%d", count));
        }
    } else {
        setText("txt_statusValue", value);
        if (green) setTextColor("txt_statusValue", _color3BGreen);
    }
    repositionStatusLabel();
}

void MemopiFaceMini::setStatusToLevel(int level, int maxLevel, int count) {
    showStatus("Lv:", PelmoraFormat::format("%d", level), level >= maxLevel, count, "--");
}

void MemopiFaceMini::setStatusToAttack(int attack, int count) {
    showStatus("", PelmoraFormat::format("%d", attack), false, count, "--");
}

void MemopiFaceMini::setStatusToHP(int hp, int count) {
    showStatus("", PelmoraFormat::format("%d", hp), false, count, "--");
}

void MemopiFaceMini::setStatusToRecovery(int recovery, int count) {
    showStatus("", PelmoraFormat::format("%d", recovery), false, count, "--");
}

void MemopiFaceMini::setStatusToCost(int count) {
    showStatus("", PelmoraFormat::format("%d", m_piece.cost), false, count, "--");
}

void MemopiFaceMini::setStatusToLimitBreak(int limitBreak, int maxLimitBreak, int count) {
    auto* lang = CCINIParserManager::getInstance();
    showStatus("", PelmoraFormat::format(lang->getCNLang("01818"), limitBreak, maxLimitBreak),
               limitBreak >= maxLimitBreak, count, lang->getCNLang("01819"));
}

void MemopiFaceMini::repositionStatusLabel() {
    engine::Node* caption = getObject("txt_statusCaption");
    engine::Node* value = getObject("txt_statusValue");
    if (!caption || !value) return;
    const float captionWidth = caption->getContentSize().width;
    float w = captionWidth + value->getContentSize().width;
    if (w > 32) {
        const float scale = w < 40 ? 0.9f : 0.8f;
        caption->setScale(scale);
        value->setScale(scale);
        w *= scale;
    }
    const float x = -w / 2;
    caption->setPositionX(x);
    value->setPositionX(x + captionWidth);
}
