/*
 * Shows the friend-point gacha cell and carries a tap through to a confirmed draw. setDispData
 * sorts the entries into free, ticket, single and multi maps and lays out the buttons from them
 * and the points owned. btnEvent then calls openDraw, which records the draw kind and opens a
 * popup; the popup's right button returns to touchUpRightBtn, which hands the matching entry to
 * the screen's callback. The buttons stay disabled while a popup is open, and _isDrawHandedOver
 * decides whether closing it enables them again. Separately, a self-renewing timer cross-fades the
 * banner images.
 */
#include "Classes/pelmora/parts/gacha/friend/GachaFriendNormal.h"
#include "Classes/pelmora/core/ResourceNames.h"

#include "Classes/pelmora/Config/ConfigGacha.h"
#include "Classes/pelmora/Config/ConfigGachaList.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/MGachaDao.h"
#include "Classes/pelmora/logic/PrinceWarehouseLogic.h"
#include "Classes/pelmora/parts/gacha/GachaBannerPages.h"
#include "Classes/pelmora/parts/gacha/GachaPartsUtil.h"
#include "Classes/pelmora/parts/gacha/others/GachaPopupBase.h"
#include "Classes/pelmora/parts/gacha/others/GachaPopupConfirm.h"
#include "Classes/zelklib/utils/Saturate.h"
#include "engine/2d/ClippingNode.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ControlButton.h"

using gachaparts::lang;
using gachaparts::present;

GachaFriendNormal* GachaFriendNormal::create() {
    return engine::createAutoreleased<GachaFriendNormal>();
}

// The pending timer calls back through a bare this pointer, so rotation is switched off and the
// actions are stopped before the members go.
GachaFriendNormal::~GachaFriendNormal() {
    _isRotating = false;
    stopAllActions();
}

void GachaFriendNormal::onEnter() {
    PartsBase::onEnter();
}

// Free comes before ticket and ticket before single, the same order openDraw follows, so the
// banner and the draw agree. With neither of the first two present it returns the single entry,
// even if that is empty; the multi entry is never returned.
engine::ValueMap& GachaFriendNormal::getActiveGachaData() {
    if (present(_freeData)) return _freeData;
    if (present(_ticketData)) return _ticketData;
    return _singleData;
}

void GachaFriendNormal::setEnableBtn(bool enable) {
    setBtnEnable("btn_normal", enable);
    setBtnEnable("btn_sequence", enable);
    setBtnEnable("btn_free", enable);
}

void GachaFriendNormal::setDispData(const engine::ValueVector& entries) {
    const std::string unit = PelmoraResourceUtil::getObjectUnit(static_cast<GameObjectType>(9), 0, true);
    for (const engine::Value& value : entries) {
        // Anything that is not a map is skipped, since reading it as one would be invalid.
        if (value.getType() != engine::Value::Type::MAP) continue;
        const engine::ValueMap& entry = value.asValueMap();
        const int expend = getDataInt(entry, "gachaExpendType");
        const int detail = getDataInt(entry, "gachaDetailType");
        // Paid draws need both fields to match: expend type 4 with detail 30 is the single draw,
        // with detail 31 the multi draw. Free and ticket entries are told by expend type alone.
        // When two entries match the same slot, the later one replaces the earlier.
        if (expend == 4 && detail == 30) _singleData = entry;
        if (expend == 4 && detail == 31) _multiData = entry;
        if (expend == 5) _freeData = entry;
        if (expend == 1) _ticketData = entry;
    }
    _ownFriendPoint = getDataInt(ConfigGachaList::getInstance()->getUserGachaDto(), "ownFriendPoint");
    // One free or ticket entry is enough to hide both paid buttons, and the free text wins if both
    // are present.
    if (present(_freeData) || present(_ticketData)) {
        setText("txt_free", lang(present(_freeData) ? "01940" : "01941"));
        setNodeVisible("node_normal", false);
        setNodeVisible("node_sequence", false);
    } else {
        setNodeVisible("node_free", false);
        setNodeVisible("img_sale", getDataInt(_singleData, "rebateExpendAmount") != 0);
        setNodeVisible("img_saleSequence", getDataInt(_multiData, "rebateExpendAmount") != 0);
        // The count must be stored before the price, which multiplies by it: 200 points a draw and
        // a count of 10 give 2000.
        _multiCount = getDataInt(_multiData, "userGachaCount");
        // The product is a float's; the clamp keeps an amount out of the int's range defined.
        _multiPrice = saturate::clamp<int>(getDataFloat(_multiData, "oneExpendAmount") * _multiCount);
        // The multi button needs more than one draw and enough points for the whole set. A price
        // of 2000 is offered with exactly 2000 points but hidden with 1999.
        if (present(_multiData) && _multiCount > 1 && _multiPrice <= _ownFriendPoint) {
            setText("txt_sequence", PelmoraFormat::format(lang("01942"), _multiPrice, unit, _multiCount));
        } else {
            setNodeVisible("node_sequence", false);
            // Only a missing multi entry moves the single button to the free button's place; one
            // that is merely hidden for its price or count leaves it where it is.
            if (!present(_multiData)) {
                if (engine::Node* center = getObject("node_free"))
                    setNodePosition("node_normal", center->getPositionX(), center->getPositionY());
            }
        }
        const int price = getDataInt(_singleData, "oneExpendAmount");
        // This changes colours only. The button still takes taps, and openDraw makes its own
        // decision from price and points.
        if (getDataInt(_singleData, "userGachaCount") == 0) {
            for (const char* member : {"btn_normal", "txt_normal", "img_stoneNormal", "img_sale"})
                setNodeColor(member, _color3BGray);
        }
        setText("txt_normal", PelmoraFormat::format(lang("01943"), price, unit));
        // Five digits need more room, so 9999 stays put while 10000 moves icon and text 9 to the
        // left.
        if (price > 9999) {
            for (const char* member : {"img_stoneNormal", "txt_normal"})
                setNodePositionX(member, getNodePositionX(member) - 9);
        }
    }
    // Must follow the sorting loop, because the choice depends on which maps have been filled. The
    // id taken from it replaces any set earlier and later supplies the gacha name in openDraw.
    const engine::ValueMap& active = getActiveGachaData();
    setNodeVisible("node_info", getDataInt(active, "headerInformationId") > 0);
    _gachaId = getDataLL(active, "gachaId");
    _bannerImages.push_back(resourcenames::join("images/ui/", MGachaDao::selectById(_gachaId).headerImageId));
    setImg(std::string("img_banner1"), _bannerImages[static_cast<std::size_t>(_bannerIndex)]);
    if (_bannerImages.size() >= 2) {
        _isRotating = true;
        setBannerTimer();
    }
    gachabanner::maskFrame(this);
    setText("txt_coin", longToStringWithComma(_ownFriendPoint, false));
}

void GachaFriendNormal::setBannerTimer() {
    if (_bannerImages.size() < 3) return;
    // Dropping the pending action keeps a single timer running. It is a one-shot that
    // changeBannerImg renews, and the fades run on the sprites, so stopping the cell's own actions
    // does not cut them off.
    stopAllActions();
    runAction(engine::Sequence::create(engine::DelayTime::create(4.f),
                                       engine::CallFunc::create([this] { changeBannerImg(); })));
}

void GachaFriendNormal::changeBannerImg() {
    if (!_isRotating || _bannerImages.empty()) return;
    // Wraps at the end: with three images, index 2 goes to (2 + 1) % 3 = 0.
    _bannerIndex = (_bannerIndex + 1) % static_cast<int>(_bannerImages.size());
    auto* first = getObjectAs<engine::Sprite>("img_banner1");
    auto* second = getObjectAs<engine::Sprite>("img_banner2");
    // The sprite that is not showing receives the next image. The fades last 0.5 s against a 4 s
    // wait, so by the next turn one sprite has settled at opacity 0 and the two swap roles.
    engine::Sprite* target = first && first->getOpacity() > 0 ? second : first;
    engine::Sprite* other = target == first ? second : first;
    if (target) {
        // Made transparent before its image changes, so the new picture appears only through the
        // fade.
        target->setOpacity(0);
        setImg(target, _bannerImages[static_cast<std::size_t>(_bannerIndex)].c_str());
        target->runAction(engine::FadeIn::create(0.5f));
    }
    if (other) other->runAction(engine::FadeOut::create(0.5f));
    setBannerTimer();
}

void GachaFriendNormal::restartAnimation() {
    auto* info = getObjectAs<PartsBase>("_infoCcbFile");
    if (!info) return;
    info->runAnimationsForSequenceNamed("Default Timeline", 0);
    if (engine::LayoutAnimationManager* manager = info->getAnimationManager()) manager->setDelegate(info);
}

void GachaFriendNormal::btnEvent(engine::Ref* sender, unsigned int event) {
    if (getIsMovePage()) return;
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    // A release outside the button counts as a tap as well; other control events are dropped
    // before the sound plays.
    if (!button || (event != kTouchUpInside && event != kTouchUpOutside)) return;
    gachaparts::playSE("11001");
    const std::string& name = button->getName();
    // Both buttons take the same path, since openDraw works out from the stored entries whether
    // the draw is free, by ticket or paid.
    if (name == "btn_normal" || name == "btn_free") {
        openDraw(false);
    } else if (name == "btn_sequence") {
        openDraw(true);
    } else if (name == "btn_info") {
        if (_nodeInfoCallback) _nodeInfoCallback(_headerInfoId);
    }
}

void GachaFriendNormal::openDraw(bool multi) {
    GachaPopupBase* popup = GachaPopupBase::createFromFile();
    if (!popup) return;
    // Holds the popup until the scene takes it over; on the early return below it is simply let
    // go.
    engine::RefPtr<GachaPopupBase> keep(popup);
    popup->setName("GachaPopupConfirm");
    // The popup's callbacks each hold a counted reference, so the cell stays alive until they are
    // released, even if it leaves its table meanwhile.
    engine::RefPtr<GachaFriendNormal> cell(this);
    popup->setCallbackOnRight([cell](GachaPopupBase* p) { cell->touchUpRightBtn(p); });
    engine::ValueMap disp;
    disp[paramGachaPopupBase[GachaPopupBase::kTxtRightBtn]] = engine::Value(lang("01944"));
    disp[paramGachaPopupBase[GachaPopupBase::kTxtLeftBtn]] = engine::Value(lang("01945"));
    // Checked before the buttons are disabled, because this exit shows no popup whose closing
    // would enable them again.
    if (PrinceWarehouseLogic::isOverCardLimit()) {
        if (_cardLimitCallback) _cardLimitCallback();
        return;
    }
    // Off from the tap until the screen answers a handed draw; back on after any other close.
    setEnableBtn(false);
    // Clears what an earlier draw may have left; a stale true would keep the buttons disabled
    // after a plain cancel.
    _isDrawHandedOver = false;
    // The flag is read when the popup closes, not now, so it reflects whether handOver ran in
    // between.
    popup->setCloseCallback([cell] {
        if (!cell->_isDrawHandedOver) cell->setEnableBtn(true);
    });
    const std::string name = MGachaDao::selectById(_gachaId).gachaName;
    const char* key = paramGachaPopupBase[GachaPopupBase::kDispType];
    GachaPopupConfirm* content = nullptr;
    // Both helpers capture locals by reference, so they are only good for calls within this
    // function.
    auto priced = [&](int price) {
        content = dynamic_cast<GachaPopupConfirm*>(PartsBase::loadUI(GachaPopupConfirm::kLayout));
        if (content)
            content->setDispData(lang("01950"), std::to_string(price), lang("01939"), name,
                                 PelmoraFormat::format(lang("01952"), _ownFriendPoint), 4, 0,
                                 GachaPopupConfirm::kCurrentMode, false);
    };
    // Leaves the content null and gives the popup a message instead. kDrawShort has no case in
    // touchUpRightBtn, so confirming the notice draws nothing.
    auto shortage = [&] {
        _drawKind = kDrawShort;
        disp[key] = engine::Value(7);
        disp[paramGachaPopupBase[GachaPopupBase::kMessage]] = engine::Value(lang("01949"));
    };
    if (!multi) {
        const int price = getDataInt(_singleData, "oneExpendAmount");
        // Free and ticket are settled before the price is compared, so lacking points does not
        // block them. For a paid draw the comparison is strict: 200 points pay a price of 200,
        // while 199 lead to the shortage notice.
        if (present(_freeData)) {
            _drawKind = kDrawFree;
            disp[key] = engine::Value(2);
            content = dynamic_cast<GachaPopupConfirm*>(PartsBase::loadUI(GachaPopupConfirm::kLayout));
            if (content) content->setDispData(name, GachaPopupConfirm::kCurrentMode);
        } else if (present(_ticketData)) {
            _drawKind = kDrawTicket;
            disp[key] = engine::Value(5);
            content = dynamic_cast<GachaPopupConfirm*>(PartsBase::loadUI(GachaPopupConfirm::kLayout));
            const std::int64_t item = getDataLL(_ticketData, "expendId");
            if (content)
                content->setDispData(lang("01946"), "1", lang("01939"), name,
                                     PelmoraFormat::format(lang("01948"), gachaparts::ownedItemCount(item)),
                                     getDataInt(_ticketData, "gachaExpendType"), item,
                                     GachaPopupConfirm::kCurrentMode, false);
        } else if (price > _ownFriendPoint) {
            shortage();
        } else {
            _drawKind = kDrawSingle;
            disp[key] = engine::Value(2);
            priced(price);
        }
        if (engine::Scene* scene = engine::Director::getInstance()->getRunningScene()) scene->addChild(popup);
        popup->setDispData(disp, content);
        return;
    }
    disp[key] = engine::Value(2);
    // The price is not compared again here; setDispData shows the multi button only when the
    // points cover it. The shortage helper overwrites the display type set just above.
    if (_multiCount == 0) {
        shortage();
    } else {
        _drawKind = kDrawMulti;
        priced(_multiPrice);
    }
    popup->setDispData(disp, content);
    if (engine::Scene* scene = engine::Director::getInstance()->getRunningScene()) scene->addChild(popup);
}

void GachaFriendNormal::handOver(const engine::ValueMap& entry, int animMode) {
    // Set before the draw is passed on, so a close during that call already sees it. Without a
    // callback nobody would answer the draw, so the flag stays false and closing enables the
    // buttons.
    if (_cbGacha) _isDrawHandedOver = true;
    gachaparts::handOverDraw(
        entry, animMode, true,
        [this](engine::ValueMap& params) {
            // Calls a local copy, so replacing the stored callback during the call does not
            // destroy the function being run.
            if (DrawCallback callback = _cbGacha) callback(params, this);
        },
        static_cast<bool>(_cbGacha));
}

void GachaFriendNormal::touchUpRightBtn(GachaPopupBase*) {
    // Relies on openDraw having recorded the kind when the popup opened. Each kind sends its own
    // entry, the multi draw with animation mode 4 and the others with 3; a shortage falls to the
    // default and does nothing.
    switch (_drawKind) {
    case kDrawSingle:
        handOver(_singleData, 3);
        break;
    case kDrawMulti:
        handOver(_multiData, 4);
        break;
    case kDrawFree:
        handOver(_freeData, 3);
        break;
    case kDrawTicket:
        handOver(_ticketData, 3);
        break;
    default:
        break;
    }
}
