#include "Classes/pelmora/parts/prince/story/PrinceBookItem.h"

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/deck/TUserDeck.h"
#include "Classes/pelmora/logic/CardSupporterLogic.h"
#include "Classes/pelmora/logic/FavoritePrinceLogic.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/ui/ControlButton.h"

namespace {
const char* const kMarks[] = {"img_lock",  "img_mask",       "icon_profile", "icon_favorite",
                              "icon_deck", "icon_supporter", "num_badge",    "img_select"};
}

PrinceBookItem* PrinceBookItem::create() {
    return engine::createAutoreleased<PrinceBookItem>();
}

PrinceBookItem* PrinceBookItem::createFromFile() {
    return dynamic_cast<PrinceBookItem*>(PartsBase::loadUI(kLayout));
}

void PrinceBookItem::btnEvent(engine::Ref* sender, unsigned int event) {
    if (!dynamic_cast<engine::ControlButton*>(sender) || event != kTouchUpInside) return;
    // The list reloads in the callback and may drop this item while its button still
    // handles the touch: it stays until the frame ends.
    retain();
    autorelease();
    if (_onClick) _onClick(this);
}

void PrinceBookItem::setDispDataTuserCard(const TUserCard& card, ImprovedPageView* pageView,
                                          engine::TableView* tableView) {
    _card = card;
    _pageView = pageView;
    _tableView = tableView;
    setText("txt_name", MCardDao::selectById(card.cardId).name);
    updateLockStatus_wemdolq();
}

void PrinceBookItem::updateLockStatus_wemdolq() {
    _card = TUserCardDao::isById(_card.userCardId) ? TUserCardDao::selectById(_card.userCardId) : _card;
    setNodeVisible("img_lock", _card.protectionExists == 1);
}

void PrinceBookItem::setWarehouseStatus(long userCardId, bool lockIcon, bool battleMember, int badgeNo,
                                        bool masked, ImprovedPageView* pageView, bool inPageView) {
    for (const char* mark : kMarks)
        setNodeVisible(mark, false);
    setNodeVisible("img_lock", lockIcon);
    const char* badge = nullptr;
    if (TAccountDao::selectById(PlatformUtils::getAccountId<long>()).profileUserCardId == userCardId)
        badge = "icon_profile";
    else if (FavoritePrinceLogic::isFavoritePrince(userCardId))
        badge = "icon_favorite";
    else if (battleMember)
        badge = "icon_deck";
    else if (CardSupporterLogic::isCurrentSupporterCard(userCardId))
        badge = "icon_supporter";
    if (badge) {
        setNodeVisible("img_mask", true);
        setNodeVisible(badge, true);
        setNodeVisible("img_lock", false);
    } else if (badgeNo > 0) {
        if (_badgeNumbered) {
            setText("num_badge", std::to_string(badgeNo));
            setNodeVisible("num_badge", true);
        } else {
            setNodeVisible("img_select", true);
        }
    } else if (masked) {
        setNodeVisible("img_mask", true);
    }
    // The outfit picture and the hand-over of sideways drags to the page view belong to the
    // full item; the warehouse lists need neither yet.
    _pageView = pageView;
    _inPageView = inPageView;
}

void PrinceBookItem::setDeckStatus(const TUserDeck& deck, int slotNo) {
    for (const char* mark : kMarks)
        setNodeVisible(mark, false);
    setNodeVisible("icon_remove", false);
    setText("txt_message", "");
    const MCard& mine = MCardDao::selectById(_card.cardId);
    bool inSlot = false;
    bool leaderInSlot = false;
    bool elsewhere = false;
    bool samePrince = false;
    int othersCost = 0;
    for (const TUserDeckCard& slot : deck.deckCardList) {
        if (slot.userCardId == 0) continue;
        if (slot.slotNo == slotNo) {
            if (slot.userCardId == _card.userCardId) {
                inSlot = true;
                leaderInSlot = slot.leaderFlg == 1;
            }
            continue;
        }
        if (slot.userCardId == _card.userCardId) {
            elsewhere = true;
            continue;
        }
        const std::int64_t cardId = TUserCardDao::selectById(slot.userCardId).cardId;
        if (cardId == _card.cardId) samePrince = true;
        othersCost += MCardDao::selectById(cardId).cost;
    }
    const bool overCost =
        !inSlot &&
        othersCost + mine.cost > TAccountDao::selectById(PlatformUtils::getAccountId<long>()).attackCostLimit;
    if (inSlot && !leaderInSlot) {
        _dispType = kDispTypeRemovable;
        setNodeVisible("img_mask", true);
        setNodeVisible("img_select", true);
        setNodeVisible("icon_remove", true);
    } else if (inSlot || elsewhere || samePrince || overCost) {
        _dispType = kDispTypeNotSelectable;
        setNodeVisible("img_mask", true);
        if (inSlot || elsewhere) setNodeVisible("icon_deck", true);
        if (samePrince)
            setText("txt_message", CCINIParserManager::getInstance()->getCNLang("02356"));
        else if (overCost)
            setText("txt_message", CCINIParserManager::getInstance()->getCNLang("02357"));
    } else {
        _dispType = kDispTypeSelectable;
    }
}

void PrinceBookItem::updateCardInfo(int sortType) {
    _sortType = sortType;
    std::string status = PelmoraFormat::format("Lv%d", _card.cardLevel);
    if (_selectedCount != 0) status += PelmoraFormat::format(" x%d", _selectedCount);
    setText("txt_status", status);
}

void PrinceBookItem::applyPrinceStyle() {
    // The outfit picture belongs to the full item; the lists that use it show the card face.
}
