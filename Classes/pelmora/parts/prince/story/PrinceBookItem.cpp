#include "Classes/pelmora/parts/prince/story/PrinceBookItem.h"

#include <cmath>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/deck/TUserDeck.h"
#include "Classes/pelmora/logic/CardSupporterLogic.h"
#include "Classes/pelmora/logic/FavoritePrinceLogic.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/widget/ImprovedPageView.h"
#include "engine/events/Touch.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/TableView.h"

namespace {
// Hidden, in this order, before every status is shown.
const char* const kMarks[] = {"ccb_new",      "node_mask",     "img_base",   "img_lock",
                              "node_support", "node_member",   "img_select", "node_select",
                              "txt_msg",      "node_name",     "ccb_light",  "node_badge_base",
                              "node_profile", "node_favorite", "img_style",  "img_rea"};
} // namespace

PrinceBookItem* PrinceBookItem::create() {
    return engine::createAutoreleased<PrinceBookItem>();
}

PrinceBookItem* PrinceBookItem::createFromFile() {
    return dynamic_cast<PrinceBookItem*>(PartsBase::loadUI(kLayout));
}

PrinceBookItem::~PrinceBookItem() {
    unschedule(kTapTimerKey);
    _elapsed = 0;
}

void PrinceBookItem::onEnter() {
    PartsBase::onEnter();
    selectbutton::takeOver(this, selectButton(), _listener, &PrinceBookItem::onTouchBeganButton,
                           &PrinceBookItem::onTouchMovedButton, &PrinceBookItem::onTouchEndedButton,
                           &PrinceBookItem::onTouchCancelledButton);
}

void PrinceBookItem::onExit() {
    selectbutton::release(this, _listener);
    PartsBase::onExit();
}

engine::ControlButton* PrinceBookItem::selectButton() {
    return getObjectAs<engine::ControlButton>("btn_select");
}

void PrinceBookItem::setButtonEnable(bool enable) {
    if (engine::ControlButton* button = selectButton()) button->setEnabled(enable);
}

void PrinceBookItem::report(const Callback& callback) {
    if (!callback || _moved) return;
    retain();
    autorelease();
    callback(this);
}

void PrinceBookItem::startTapTimer() {
    schedule([this](float dt) { updateTapEvent(dt); }, kTapTimerKey);
}

void PrinceBookItem::stopTapTimer() {
    unschedule(kTapTimerKey);
}

bool PrinceBookItem::onTouchBeganButton(engine::Touch* touch, engine::Event* event) {
    if (_tableView) {
        // A prince scrolled out of the list's view takes no touch; the view is the table's own
        // rectangle, in its own space.
        const engine::Vec2 inTable = _tableView->convertToNodeSpace(touch->getStartLocation());
        const engine::Size size = _tableView->getViewSize();
        if (!engine::Rect(0, 0, size.width, size.height).containsPoint(inTable)) return false;
    }
    engine::ControlButton* button = selectButton();
    if (!button || !button->onTouchBegan(touch, event)) return false;
    auto pageBegan = [&] {
        if (!_pageView) return;
        if (_callScrollTouchBegan) _pageView->handlePressLogic(touch);
        _pageView->onTouchBegan(touch, event);
    };
    if (_inPageView) {
        if (_tableView) _tableView->onTouchBegan(touch, event);
        pageBegan();
    } else if (_tableView) {
        _tableView->onTouchBegan(touch, event);
    } else {
        pageBegan();
    }
    if (!_doubleTapEnable) {
        _touchStart = touch->getLocation();
        _moved = false;
        _longPressFired = false;
        _elapsed = 0;
        startTapTimer();
        return true;
    }
    // A third tap inside the window is taken and ignored.
    if (_tapCount > 1 && _elapsed != 0 && _elapsed < kDoubleTapWindow) return true;
    if (_tapCount > 1) _tapCount = 0;
    _touchStart = touch->getLocation();
    _moved = false;
    _releasedAfterFirstTap = false;
    _longPressFired = false;
    if (++_tapCount == 1) {
        _elapsed = 0;
        startTapTimer();
    }
    return true;
}

void PrinceBookItem::onTouchMovedButton(engine::Touch* touch, engine::Event* event) {
    if (engine::ControlButton* button = selectButton()) button->onTouchMoved(touch, event);
    const engine::Vec2 p = touch->getLocation();
    const float dx = std::fabs(p.x - _touchStart.x);
    const float dy = std::fabs(p.y - _touchStart.y);
    if (!_inPageView) {
        if (dx > kMoveThreshold || dy > kMoveThreshold) _moved = true;
        if (_tableView)
            _tableView->onTouchMoved(touch, event);
        else if (_pageView)
            _pageView->onTouchMoved(touch, event);
        return;
    }
    if (dx <= kMoveThreshold && dy <= kMoveThreshold) return;
    const int axis = dx >= dy ? 0 : 1;
    if (!_moved) _lockedAxis = axis;
    if (axis == _lockedAxis) {
        if (axis == 0 && _pageView) _pageView->onTouchMoved(touch, event);
        if (axis == 1 && _tableView) _tableView->onTouchMoved(touch, event);
    }
    _moved = true;
}

void PrinceBookItem::onTouchEndedButton(engine::Touch* touch, engine::Event* event) {
    // The button may report the tap and the list drop this item.
    engine::RefPtr<PrinceBookItem> keep(this);
    if (engine::ControlButton* button = selectButton()) button->onTouchEnded(touch, event);
    _releasedAfterFirstTap = _tapCount == 1;
    if (_inPageView) {
        if (_tableView) _tableView->onTouchEnded(touch, event);
        if (_pageView) _pageView->onTouchEnded(touch, event);
    } else if (_tableView) {
        _tableView->onTouchEnded(touch, event);
    } else if (_pageView) {
        _pageView->onTouchEnded(touch, event);
    }
}

void PrinceBookItem::onTouchCancelledButton(engine::Touch* touch, engine::Event* event) {
    if (engine::ControlButton* button = selectButton()) button->onTouchCancelled(touch, event);
    if (_inPageView) {
        // Both containers end their drag as if the finger were lifted.
        if (_tableView) _tableView->onTouchEnded(touch, event);
        if (_pageView) _pageView->onTouchEnded(touch, event);
    } else if (_tableView) {
        _tableView->onTouchCancelled(touch, event);
    } else if (_pageView) {
        _pageView->onTouchCancelled(touch, event);
    }
}

void PrinceBookItem::updateTapEvent(float dt) {
    _elapsed += dt;
    if (!_doubleTapEnable) {
        if (_elapsed < kLongPressTime) return;
        stopTapTimer();
        _tapCount = 0;
        _elapsed = 0;
        _longPressFired = true;
        report(_onLongClick);
        return;
    }
    if (_tapCount == 2 && _elapsed < kLongPressTime) {
        stopTapTimer();
        _tapCount = 0;
        _elapsed = 0;
        report(_onDoubleClick);
    } else if (_elapsed >= kDoubleTapWindow && _elapsed < kLongPressTime && _tapCount == 1 &&
               _releasedAfterFirstTap) {
        stopTapTimer();
        _tapCount = 0;
        _elapsed = 0;
        report(_onClick);
    } else if (_elapsed >= kLongPressTime) {
        stopTapTimer();
        _longPressFired = true;
        _elapsed = 0;
        const bool held = _tapCount == 1 && !_releasedAfterFirstTap;
        report(held ? _onLongClick : _onClick);
        _tapCount = 0;
    }
}

void PrinceBookItem::btnEvent(engine::Ref* sender, unsigned int event) {
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    if (!button || button->getName() != "btn_select") return;
    if (event != kTouchUpInside && event != kTouchUpOutside) return;
    // With double taps on, the timer decides.
    if (_doubleTapEnable || _longPressFired) return;
    stopTapTimer();
    _elapsed = 0;
    report(_onClick);
}

void PrinceBookItem::setDispDataTuserCard(const TUserCard& card, ImprovedPageView* pageView,
                                          engine::TableView* tableView) {
    _card = card;
    _master = MCardDao::selectById(card.cardId);
    _pageView = pageView;
    _tableView = tableView;
    setText("txt_name", _master.name);
    updateLockStatus_wemdolq();
}

void PrinceBookItem::updateLockStatus_wemdolq() {
    _card = TUserCardDao::isById(_card.userCardId) ? TUserCardDao::selectById(_card.userCardId) : _card;
    setNodeVisible("img_lock", _card.protectionExists == 1);
}

void PrinceBookItem::setWarehouseStatus(long userCardId, bool lockIcon, bool battleMember, int badgeNo,
                                        bool masked, ImprovedPageView* pageView, bool inPageView) {
    disappearParts();
    _dispType = kDispTypeSelectable;
    setNodeVisible("img_lock", lockIcon);
    const char* badge = nullptr;
    if (TAccountDao::selectById(PlatformUtils::getAccountId<long>()).profileUserCardId == userCardId)
        badge = "node_profile";
    else if (FavoritePrinceLogic::isFavoritePrince(userCardId))
        badge = "node_favorite";
    else if (battleMember)
        badge = "node_member";
    else if (CardSupporterLogic::isCurrentSupporterCard(userCardId))
        badge = "node_support";
    if (badge) {
        _dispType = kDispTypeNotSelectable;
        setNodeVisible("node_mask", true);
        setNodeVisible(badge, true);
        setNodeVisible("img_lock", false);
    } else if (badgeNo > 0) {
        if (_badgeNumbered) {
            setText("num_badge", std::to_string(badgeNo));
            setNodeVisible("node_badge_base", true);
        } else {
            setNodeVisible("node_select", true);
        }
    } else if (masked) {
        setNodeVisible("node_mask", true);
    }
    // The outfit picture and the hand-over of sideways drags to the page view belong to the
    // full item; the warehouse lists need neither yet.
    _pageView = pageView;
    _inPageView = inPageView;
}

void PrinceBookItem::setDeckStatus(const TUserDeck& deck, int slotNo) {
    disappearParts();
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
        setNodeVisible("node_mask", true);
        setNodeVisible("node_select", true);
        setNodeVisible("node_name", true);
    } else if (inSlot || elsewhere || samePrince || overCost) {
        _dispType = kDispTypeNotSelectable;
        setNodeVisible("node_mask", true);
        if (inSlot && leaderInSlot) setNodeVisible("node_select", true);
        if (elsewhere) setNodeVisible("node_member", true);
        const char* reason = samePrince ? "02356" : overCost ? "02357" : nullptr;
        if (reason && !inSlot && !elsewhere) {
            setText("txt_msg", CCINIParserManager::getInstance()->getCNLang(reason));
            setNodeVisible("txt_msg", true);
        }
    } else {
        _dispType = kDispTypeSelectable;
    }
}

void PrinceBookItem::disappearParts() {
    for (const char* mark : kMarks)
        setNodeVisible(mark, false);
    if (engine::Node* badge = getChildByTag(kSlotBadgeTag)) badge->setVisible(false);
}

void PrinceBookItem::setGoodbyStatus(long userCardId, bool locked, bool member, bool profile, bool favorite,
                                     bool selected, bool selectionFull, int selectedCount) {
    disappearParts();
    _dispType = kDispTypeSelectable;
    setNodeVisible("node_selected_count_base", false);
    const char* badge = profile                                                  ? "node_profile"
                        : favorite                                               ? "node_favorite"
                        : member                                                 ? "node_member"
                        : CardSupporterLogic::isCurrentSupporterCard(userCardId) ? "node_support"
                                                                                 : nullptr;
    if (badge) {
        _dispType = kDispTypeNotSelectable;
        setNodeVisible("node_mask", true);
        setNodeVisible(badge, true);
    } else if (locked) {
        setNodeVisible("node_mask", true);
        setNodeVisible("img_lock", true);
    } else if (selected) {
        setNodeVisible("node_mask", false);
        setNodeVisible("node_selected_count_base", true);
        setNodeVisible("node_selected_count", true);
        // A prince that goes as a whole shows the frame without a count.
        const bool whole = MCardDao::selectById(_card.cardId).deckAssignType != 0;
        setNodeVisible("node_base", !whole);
        if (!whole) setText("txt_count", PelmoraFormat::format("x%d", selectedCount));
    } else if (selectionFull) {
        setNodeVisible("node_mask", true);
    }
}

void PrinceBookItem::setEvolutionStatus(bool member, bool light, bool mask, bool locked) {
    disappearParts();
    setNodeVisible("ccb_light", light);
    const long userCardId = static_cast<long>(_card.userCardId);
    if (TAccountDao::selectById(PlatformUtils::getAccountId<long>()).profileUserCardId == userCardId)
        setNodeVisible("node_profile", true);
    else if (FavoritePrinceLogic::isFavoritePrince(userCardId))
        setNodeVisible("node_favorite", true);
    else if (member)
        setNodeVisible("node_member", true);
    else if (CardSupporterLogic::isCurrentSupporterCard(userCardId))
        setNodeVisible("node_support", true);
    setNodeVisible("node_mask", mask);
    setNodeVisible("img_lock", locked);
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
