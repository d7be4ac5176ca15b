/*
 * Shows a limited offer as one to three gift slots, a price and a countdown. showShopLimitPopup
 * attaches the popup, has setDispData fill the slots and start a repeating tick, and keeps the
 * offer's map, from which each tick reads the start and end dates. The tick runs under a fixed key
 * until the close button or the destructor stops it.
 */
#include "Classes/pelmora/parts/main/Mypage/CN_topShopLimitSale.h"

#include <cstdlib>
#include <cstring>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/base/PelmoraTimeUtils.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "engine/2d/Label.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"
#include "engine/ui/ControlButton.h"
#include "file-magic-pro/SafePathJoin.h"

namespace {
using R = PartsBaseReader;
constexpr const char* kCountdown = "CN_topShopLimitSale::countdown";
// The three slots, each a picture and its count.
constexpr const char* kPictures[] = {"img_item", "img_item1", "img_item2"};
constexpr const char* kCounts[] = {"item1text", "item2text", "item3text"};

using cnlang::lang;
} // namespace

CN_topShopLimitSale* CN_topShopLimitSale::create() {
    return engine::createAutoreleased<CN_topShopLimitSale>();
}

CN_topShopLimitSale* CN_topShopLimitSale::createPopup() {
    // The cast fails both when nothing was loaded and when the layout's root is of another class;
    // the caller gets null in either case.
    auto* popup = dynamic_cast<CN_topShopLimitSale*>(PartsBase::loadUI(kLayout));
    if (!popup) {
        engine::log(engine::LogLevel::Error, "CN_topShopLimitSale: no popup from %s", kLayout);
        return nullptr;
    }
    popup->initRemovedOnClose();
    return popup;
}

CN_topShopLimitSale::~CN_topShopLimitSale() {
    // The tick's lambda holds a bare this, so it must not outlive the popup.
    stopCountdown();
}

bool CN_topShopLimitSale::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                    engine::Node* node) {
    // The popup base has first pick of a member; what it leaves is kept by name, which is how
    // setText, setImg and getObject reach it later.
    if (PelmoraPopupBase::onAssignCCBMemberVariable(target, name, node)) return true;
    if (!name || !node) return false;
    return PartsBaseObj::onAssignCCBMemberVariable(name, node);
}

engine::SEL_CCControlHandler CN_topShopLimitSale::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                const char* name) {
    static constexpr handlertable::Button<CN_topShopLimitSale> kButtons[] = {
        {"onClickedYes", &CN_topShopLimitSale::onClickedYes},
        {"btnEvent:", &CN_topShopLimitSale::btnEvent},
    };
    if (auto handler = handlertable::find(kButtons, name)) return handler;
    return PelmoraPopupBase::onResolveCCBCCControlSelector(target, name);
}

void CN_topShopLimitSale::showShopLimitPopup(engine::Node* parent, const engine::ValueMap& map) {
    // Without a parent the popup is still filled, and the caller has to attach it.
    if (parent) parent->addChild(this, kZOrder);
    setDispData(map);
    // The countdown takes its dates from this copy and not from the map given to setDispData.
    _offer = map;
}

void CN_topShopLimitSale::closeBase() {
    close();
    // This may drop the last reference, so nothing may touch the popup after it.
    removeFromParent();
}

void CN_topShopLimitSale::stopCountdown() {
    unschedule(kCountdown);
}

void CN_topShopLimitSale::setDispData(const engine::ValueMap& map) {
    // An empty map changes nothing: earlier gifts and a running countdown stay.
    if (map.empty()) return;
    _giftList = R::getDataVec(map, "packGiftMsgDto");
    // The old tick goes before a new one is added under the same key, so refilling the popup
    // leaves a single countdown.
    stopCountdown();
    schedule([this](float dt) { setTimerTextUpdate(dt); }, kTick, kCountdown);
    if (!_giftList.empty()) {
        _gifts.clear();
        for (std::size_t i = 0; i < _giftList.size(); ++i) {
            // Records are keyed by list position. An entry that is no map leaves a gap, which the
            // operator[] below fills with a blank record.
            if (_giftList[i].getType() != engine::Value::Type::MAP) continue;
            const engine::ValueMap& gift = _giftList[i].asValueMap();
            MyPageTopShopSaleItemStuts record;
            record.images = R::getDataStr(gift, "images");
            record.giftName = R::getDataStr(gift, "giftName");
            // Not a number shows as 0.
            record.giftNum = std::to_string(std::atoi(R::getDataStr(gift, "giftNum").c_str()));
            record.giftType = R::getDataInt(gift, "giftType");
            _gifts[static_cast<int>(i)] = record;
        }
    }
    // Which slots show the gifts, by their count: the middle one, the outer two, or all three.
    static const std::vector<int> kSlots[] = {{}, {1}, {0, 2}, {0, 1, 2}};
    const std::size_t count = _giftList.size();
    // kSlots is defined for 0 to 3 only, so this check must come before the lookup. With another
    // count the slots and the yes button keep what they showed.
    if (count < 1 || count > 3) return;
    const std::vector<int>& slots = kSlots[count];
    // An earlier offer may have used other slots, so all are hidden first. With two gifts, gift 0
    // goes to slot 0 and gift 1 to slot 2, and slot 1 stays hidden.
    for (int slot = 0; slot < 3; ++slot) {
        setNodeVisible(kPictures[slot], false);
        setNodeVisible(kCounts[slot], false);
    }
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const MyPageTopShopSaleItemStuts& gift = _gifts[static_cast<int>(i)];
        const int slot = slots[i];
        // The picture's name comes with the offer: only a plain name under images/ui is read.
        std::string picture;
        if (SafePathJoin::join("images/ui/", gift.images, picture))
            setImg(kPictures[slot], picture);
        else
            engine::log(engine::LogLevel::Warn, "CN_topShopLimitSale: gift picture name refused (%zu bytes)",
                        gift.images.size());
        // The slot is shown with its count even when the picture's name was refused; it then keeps
        // the picture it had.
        setText(kCounts[slot], "x" + gift.giftNum);
        setNodeVisible(kPictures[slot], true);
        setNodeVisible(kCounts[slot], true);
    }
    setText("txtyes", R::getDataStr(R::getDataMap(map, "sendPaymentDto"), "amount") + "元购买");
}

// The tick's length is ignored: the time left is worked out anew from the synced clock, so late
// ticks add no drift.
void CN_topShopLimitSale::setTimerTextUpdate(float) {
    const std::int64_t now = TimeSyncLogic::getInstance()->getSyncedUnixTime();
    const std::int64_t start = PelmoraTimeUtils::zonedTextToLocalTime(R::getDataStr(_offer, "startDate"));
    const std::int64_t end = PelmoraTimeUtils::zonedTextToLocalTime(R::getDataStr(_offer, "endDate"));
    // Outside the window the label keeps its last text.
    if (now < start || now > end) return;
    // The largest fitting unit is shown, rounded down. 90000 seconds are 1500 minutes, so "1" with
    // text 10403; 7500 seconds are 125 minutes, so "2" with text 10404; 59 seconds are 0 minutes
    // and select the last-minute text; exactly 0 shows "0".
    const std::int64_t remaining = end - now;
    const std::int64_t minutes = remaining / 60;
    if (minutes >= 1440)
        setShopTime(std::to_string(remaining / 86400), lang("10403"), false);
    else if (minutes >= 60)
        setShopTime(std::to_string(minutes / 60), lang("10404"), false);
    else if (minutes >= 1)
        setShopTime(std::to_string(minutes), lang("10405"), false);
    else if (remaining >= 1)
        setShopTime("", "", true);
    else
        setShopTime("0", lang("10405"), false);
}

void CN_topShopLimitSale::setShopTime(const std::string& value, const std::string& unit, bool lastMinute) {
    if (!getObject("txt_time1")) return;
    // In the last minute a fixed text replaces both value and unit, so the caller may pass them
    // empty.
    setText("txt_time1", lastMinute ? lang("10398") : value + unit);
}

void CN_topShopLimitSale::onClickedYes(engine::Ref*, unsigned int) {
    if (_onYes) _onYes();
}

void CN_topShopLimitSale::btnEvent(engine::Ref* sender, unsigned int event) {
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    // Other controls may be wired to this same handler; the node name tells the close button
    // apart.
    if (!button || button->getName() != "btn_close") return;
    if (event != PartsBase::kTouchUpInside && event != PartsBase::kTouchUpOutside) return;
    stopCountdown();
    close();
    // The button's handler is still running: the popup goes at the end of the frame.
    retain();
    autorelease();
    removeFromParent();
}
