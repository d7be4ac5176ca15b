/*
 * Fills one list row for an item meant for one prince and turns a press of its button into a use,
 * buy or lack callback. setDispData reads the held item, the coins and the shop offer once and
 * stores them with the mode, and btnEvent decides from those stored values, so the row must be
 * filled again after a use or a purchase. While the row is on stage, its own listener takes the
 * button's touches and passes them to the button and to the list.
 */
#include "Classes/pelmora/parts/prince/PrinceTendingListItem.h"
#include "Classes/pelmora/core/ResourceNames.h"

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/data/MShopItemDao.h"
#include "Classes/pelmora/data/MShopItemUnitDao.h"
#include "Classes/pelmora/data/TCoinDao.h"
#include "Classes/pelmora/data/TUserItemDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/parts/prince/SelectButtonTouches.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/utils/Saturate.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/TableView.h"

namespace {
// Compared with the item's itemType. Any other value takes the last branch of the checks in
// setDispData.
constexpr int kSunItem = 1, kMoonItem = 2;
const engine::Color3B kGrey(128, 128, 128);

using cnlang::lang;
} // namespace

PrinceTendingListItem* PrinceTendingListItem::createFromFile() {
    // The cast gives null both when nothing was loaded and when the layout's root is another type,
    // so callers must expect null.
    auto* cell = dynamic_cast<PrinceTendingListItem*>(PartsBase::loadUI(kLayout));
    if (!cell) engine::log(engine::LogLevel::Error, "PrinceTendingListItem: no cell from %s", kLayout);
    return cell;
}

PrinceTendingListItem::~PrinceTendingListItem() {
    // onExit has normally removed the listener already, so removeListener can run twice for one
    // row.
    removeListener();
}

void PrinceTendingListItem::setDispData(const MItem& shown, const TUserCard& tended,
                                        engine::TableView* view) {
    item = shown;
    prince = tended;
    tableView = view;
    const std::int64_t accountId = PlatformUtils::getAccountId<long>();
    heldItem = TUserItemDao::selectById(accountId, item.itemId);
    princeMaster = MCardDao::selectById(prince.cardId);
    coins = TCoinDao::selectById(accountId);
    // The row may be refilled for another item. offerUnit is not cleared, so it may be read only
    // while hasOffer is true.
    hasOffer = false;
    for (auto [it, end] = MShopItemDao::selectAll(); it != end; ++it) {
        // The first matching offer wins; later offers for the same item are ignored.
        if (it->second.objectId != item.itemId) continue;
        offerUnit = MShopItemUnitDao::selectById(it->second.shopItemUnitId);
        hasOffer = true;
        break;
    }

    setText("txt_name", item.itemName);
    // Puts back what an earlier fill may have hidden or greyed, since the branches below only
    // switch these off.
    setNodeVisible("node_select", true);
    setNodeColor("btn_select", PartsBaseObj::_color3BWhite);
    setTextColor("txt_select", PartsBaseObj::_color3BWhite);
    if (heldItem.itemId > 0 && heldItem.num > 0) {
        setText("txt_possessNum", PelmoraFormat::format(lang("02385"), heldItem.num));
        setTextColor("txt_possessNum", PartsBaseObj::_color3BMain);
        setText("txt_select", lang("02386"));
        mode = MODE_USE;
    } else {
        setText("txt_possessNum", lang("02387"));
        setTextColor("txt_possessNum", engine::Color3B::RED);
        setText("txt_select", lang("02388"));
        mode = MODE_BUY;
        // Neither held nor on sale: the button goes, but the mode stays MODE_BUY, so
        // onTouchBeganButton has to keep touches away.
        if (!hasOffer) setNodeVisible("node_select", false);
    }

    const int sun = prince.characterSun, moon = prince.characterMoon;
    // An item helps only if it raises the lower side or, for other types, if the sides differ.
    // With sun 3 and moon 5 a sun item moves the prince and a moon item does not; at 4 and 4
    // nothing does.
    const bool moves = item.itemType == kSunItem    ? sun < moon
                       : item.itemType == kMoonItem ? moon < sun
                                                    : sun != moon;
    if (!moves) {
        // Still pressable: the screen answers with an explanation.
        setNodeColor("btn_select", kGrey);
        setTextColor("txt_select", kGrey);
    }
    // The sign of param picks the text and 0 counts as positive. Types other than sun share the
    // second pair.
    const char* effect = item.itemType == kSunItem ? (item.param < 0 ? "02390" : "02389")
                                                   : (item.param < 0 ? "02392" : "02391");
    setText("txt_effect", PelmoraFormat::format(lang(effect), item.param));
    setImg("img_item", resourcenames::join("images/ui/", item.itemImageId));
}

void PrinceTendingListItem::btnEvent(engine::Ref* sender, unsigned int event) {
    if (!dynamic_cast<engine::ControlButton*>(sender)) return;
    if (event != kTouchUpInside && event != kTouchUpOutside) return;
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
    if (mode == MODE_USE) {
        if (callbackOnUse) callbackOnUse(this);
    } else if (mode == MODE_BUY) {
        // hasOffer is tested first because offerUnit may belong to an earlier item. Coins equal to
        // the price are enough: 100 coins buy at 100. Having no offer ends in callbackOnLack.
        const bool affordable = hasOffer && coins.total() >= offerUnit.coin;
        const Callback& callback = affordable ? callbackOnBuy : callbackOnLack;
        if (callback) callback(this);
    }
}

// --- the button's touches also reach the list, so a drag on it scrolls

void PrinceTendingListItem::removeListener() {
    selectbutton::release(this, listener);
}

void PrinceTendingListItem::onEnter() {
    PartsBase::onEnter();
    // The listener is taken on each entry and released on each exit, as a row can leave the stage
    // and come back.
    selectbutton::takeOver(
        this, getObjectAs<engine::ControlButton>("btn_select"), listener,
        &PrinceTendingListItem::onTouchBeganButton, &PrinceTendingListItem::onTouchMovedButton,
        &PrinceTendingListItem::onTouchEndedButton, &PrinceTendingListItem::onTouchCancelledButton);
}

void PrinceTendingListItem::onExit() {
    removeListener();
    PartsBase::onExit();
}

bool PrinceTendingListItem::onTouchBeganButton(engine::Touch* touch, engine::Event* event) {
    auto* button = getObjectAs<engine::ControlButton>("btn_select");
    // A row with no button (nothing held, nothing on sale) would otherwise still be pressed.
    if (!button || !button->isVisible() || !getNodeVisible("node_select")) return false;
    const bool taken = button->onTouchBegan(touch, event);
    // The list hears of a touch only if the button took it. Returning false also means that no
    // move or end follows, so the list gets no move without a beginning.
    if (taken && tableView) tableView->onTouchBegan(touch, event);
    return taken;
}

void PrinceTendingListItem::onTouchMovedButton(engine::Touch* touch, engine::Event* event) {
    if (auto* button = getObjectAs<engine::ControlButton>("btn_select")) button->onTouchMoved(touch, event);
    if (tableView) tableView->onTouchMoved(touch, event);
}

void PrinceTendingListItem::onTouchEndedButton(engine::Touch* touch, engine::Event* event) {
    if (auto* button = getObjectAs<engine::ControlButton>("btn_select")) button->onTouchEnded(touch, event);
    // The list needs the end as well, or it would go on treating the finger as down.
    if (tableView) tableView->onTouchEnded(touch, event);
}

void PrinceTendingListItem::onTouchCancelledButton(engine::Touch* touch, engine::Event* event) {
    if (auto* button = getObjectAs<engine::ControlButton>("btn_select"))
        button->onTouchCancelled(touch, event);
    // A cancelled touch must reach both too, as it brings no ended call.
    if (tableView) tableView->onTouchCancelled(touch, event);
}
