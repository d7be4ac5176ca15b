/*
 * Fills and closes a popup that presents one badge reward of an area group. After create,
 * setDispData puts the reward, the texts and the gauge into the layout and installs the OK
 * handlers, which lead back to closeCallback. The back key presses the same button, so both ways
 * out take one path.
 */
#include "Classes/pelmora/parts/quest/AreaScoreBadgePopup.h"

#include <string>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/QuestRankingDtos.h"
#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/pelmora/data/quest/MAreaGroupBadgeDao.h"
#include "Classes/pelmora/data/quest/MAreaGroupDao.h"
#include "Classes/pelmora/logic/MemopiLogic.h"
#include "Classes/pelmora/parts/common/ItemBox.h"
#include "Classes/pelmora/parts/quest/QuestScoreBadgePopup.h"

namespace {
constexpr int kObjectTypeMemoryPiece = 16;
} // namespace

AreaScoreBadgePopup* AreaScoreBadgePopup::create() {
    return engine::createAutoreleased<AreaScoreBadgePopup>();
}

void AreaScoreBadgePopup::onEnter() {
    PartsBase::onEnter();
    scorebadge::centreInWindow(this);
}

void AreaScoreBadgePopup::setDispData(const AreaBagdeReward& reward, std::int64_t areaGroupId, int badgeCount,
                                      int badgeTotal) {
    auto* item = getObjectAs<ItemBox>("item");
    if (!item) return;
    // Every reward type counts as framed except a memory piece, which does so only when
    // MemopiLogic calls it a material. The one result is passed for both flags of the item box.
    bool framed = true;
    if (reward.objectType == kObjectTypeMemoryPiece)
        framed = MemopiLogic::isMaterial(MMemoryPieceDao::selectById(reward.objectId));
    item->setDispData(static_cast<GameObjectType>(reward.objectType), static_cast<long>(reward.objectId),
                      framed, framed);
    item->setKirakiraParticle(false);
    setText("title", MAreaGroupDao::selectById(areaGroupId).areaGroupName);
    setText("item_name",
            PelmoraResourceUtil::createItemNameAndCountString(static_cast<GameObjectType>(reward.objectType),
                                                              reward.count, reward.objectId, "", false));
    setText("needed_badge_info",
            PelmoraFormat::format(CCINIParserManager::getInstance()->getCNLang("02435"),
                                  MAreaGroupBadgeDao::selectById(reward.badgeId).clearNeedCount));
    // A total below 1 gives an empty gauge instead of a division by zero. With 3 badges of 5 the
    // bar is scaled to 0.6; without the casts the integer division would give 0.
    const float ratio =
        badgeTotal < 1 ? 0.f : static_cast<float>(badgeCount) / static_cast<float>(badgeTotal);
    setNodeScale("img_bar_gage", ratio, 1.0f);
    setText("txt_gage", PelmoraFormat::format("%d/%d", badgeCount, badgeTotal));
    // closeCallback is looked up when the handler runs, so the owner may also set it after this
    // call.
    scorebadge::installOkHandlers(this, [this] {
        if (closeCallback) closeCallback(this);
    });
}

void AreaScoreBadgePopup::keyBackClicked() {
    invokeButtonEvent("btn_ok");
}
