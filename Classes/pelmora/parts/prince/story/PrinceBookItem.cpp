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
const char* const kMarks[] = {"img_lock",  "img_mask",       "icon_profile", "icon_favorite",
                              "icon_deck", "icon_supporter", "num_badge",    "img_select"};
}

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
