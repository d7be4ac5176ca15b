/*
 * Fills and drives the two popups of a training key quest: one confirms a use of owned keys, the
 * other offers ways to get them. A popup is built from its layout, whose named nodes arrive
 * through onAssignCCBMemberVariable and whose button names are resolved through
 * onResolveCCBCCControlSelector. Both classes leave the shared nodes to TrainingKeyForm::bind and
 * the shared display to TrainingKeyForm::fill, and handle just their own parts themselves.
 * setDispData writes into the bound nodes, so it belongs after createFromFile. A tap only runs the
 * action the owner has set; no key is spent or bought here.
 */
#include "Classes/pelmora/parts/main/keyquest/TrainingKeyPopups.h"
#include "Classes/pelmora/core/ResourceNames.h"

#include <string>
#include <string_view>
#include <vector>

#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/data/MKeyquestDao.h"
#include "Classes/pelmora/data/quest/MKeyquestOpenItem.h"
#include "Classes/pelmora/logic/KeyquestLogic.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/MemberBinding.h"
#include "Classes/pelmora/parts/main/keyquest/KeyquestPopupSupport.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/base/Selectors.h"

using keyquestpopup::setNodeVisible;
using keyquestpopup::setText;
using keyquestpopup::text;

namespace {

// Where the buy popup's cancel button stands when it is alone with the exchange button.
constexpr float kCancelX = -63.f;
// The daily form replaces the frame's height with this value and keeps the width the layout gave.
constexpr float kDailyFrameHeight = 300.f;
// Added to the node's current y, unlike the frame height above, which is absolute.
constexpr float kDailyIconRise = 56.f;
// Must equal the length of the _timePlan…Label arrays in both popups, since fill indexes them up
// to this bound.
constexpr std::size_t kColumnSlots = 3;
// Two columns of kColumnSlots; a larger value would make i / 2 in fill run past the label arrays.
constexpr std::size_t kShownSlots = 6;

// The texts that differ between the two popups.
struct TrainingTexts {
    // Text ids, not texts: fill looks them up with text(). dailyUse takes the key amount and then
    // the item name, dailyName the quest name, addTime the minutes.
    const char* dailyUse;
    const char* dailyName;
    const char* addTime;
};

} // namespace

// What both popups bind and show: the daily or the free-time form and the key's icon.
struct TrainingKeyForm {
    // The members both layouts have; false for a name of none of them.
    template <class Popup> static bool bind(Popup& p, const char* name, engine::Node* node) {
        // The macro returns true from bind when the name matches, and takes name and node from the
        // surrounding scope, so these two parameters must keep their names. As a template, bind
        // also needs both popups to spell the shared fields alike.
        PELMORA_BIND_MEMBER("_itemImageSprite", p._itemImageSprite)
        PELMORA_BIND_MEMBER("_infoImageSprite", p._infoImageSprite)
        PELMORA_BIND_MEMBER("_timePlanCenterNode", p._timePlanCenterNode)
        PELMORA_BIND_MEMBER("_timePlanLeftNode", p._timePlanLeftNode)
        PELMORA_BIND_MEMBER("_timePlanRightNode", p._timePlanRightNode)
        const std::string_view n(name);
        // The label arrays go through bindEntry, which gets the whole array and its base name. The
        // || chain stops at the first array that accepts the name.
        if (keyquestpopup::bindEntry(p._timePlanCenterLabel, "_timePlanCenterLabel", n, node, __FILE__,
                                     __LINE__) ||
            keyquestpopup::bindEntry(p._timePlanLeftLabel, "_timePlanLeftLabel", n, node, __FILE__,
                                     __LINE__) ||
            keyquestpopup::bindEntry(p._timePlanRightLabel, "_timePlanRightLabel", n, node, __FILE__,
                                     __LINE__))
            return true;
        PELMORA_BIND_MEMBER("use_item_label", p.use_item_label)
        PELMORA_BIND_MEMBER("add_time_label", p.add_time_label)
        PELMORA_BIND_MEMBER("_itemAmountLabel", p._itemAmountLabel)
        PELMORA_BIND_MEMBER("keyquest_name_label", p.keyquest_name_label)
        PELMORA_BIND_MEMBER("use_daily_item_label", p.use_daily_item_label)
        PELMORA_BIND_MEMBER("daily_add_time_label", p.daily_add_time_label)
        PELMORA_BIND_MEMBER("daily_txt_node", p.daily_txt_node)
        PELMORA_BIND_MEMBER("time_txt_node", p.time_txt_node)
        PELMORA_BIND_MEMBER("time_plan_node", p.time_plan_node)
        PELMORA_BIND_MEMBER("img_btn_node", p.img_btn_node)
        PELMORA_BIND_MEMBER("txt_training_extend", p.txt_training_extend)
        return false;
    }

    // The daily or the free-time form and the key's icon; the owned count is the caller's.
    template <class Popup>
    static void fill(Popup& p, const MKeyquestOpenItem& o, const MItem& item, const MKeyquest& k,
                     const TrainingTexts& texts) {
        // The free-time list alone decides between the two forms, except that a daily quest takes
        // the daily form even when it has slots.
        const std::vector<std::string> slots = KeyquestLogic::getTodayFreeTimeList(o.keyquestId);
        const bool daily = KeyquestLogic::isDailyKeyquest(o.keyquestId);
        if (slots.empty() || daily) {
            // A quest that is not daily but has no slots today also lands here; it gets the daily
            // layout without this extra label.
            setNodeVisible(p.txt_training_extend.get(), daily);
            setNodeVisible(p.time_plan_node.get(), false);
            setNodeVisible(p.time_txt_node.get(), false);
            setNodeVisible(p.daily_txt_node.get(), true);
            if (engine::Scale9Sprite* frame = p.getFrame())
                frame->setContentSize(engine::Size(frame->getContentSize().width, kDailyFrameHeight));
            // The move is relative: a node at y 10 goes to 66, and a second fill of the same popup
            // would take it to 122.
            if (p.img_btn_node) p.img_btn_node->setPositionY(p.img_btn_node->getPositionY() + kDailyIconRise);
            setText(p.use_daily_item_label.get(),
                    PelmoraFormat::format(text(texts.dailyUse), o.needItemAmount, item.itemName));
            setText(p.keyquest_name_label.get(),
                    PelmoraFormat::format(text(texts.dailyName), k.keyquestName));
            setText(p.daily_add_time_label.get(), KeyquestLogic::getOpenTimeTextByMinutes(o.openTimeMinutes));
        } else {
            setNodeVisible(p.time_plan_node.get(), true);
            setNodeVisible(p.time_txt_node.get(), true);
            setNodeVisible(p.daily_txt_node.get(), false);
            // The row names a whole path, read as stored; one that could leave the resources is refused.
            if (!k.popupImage.empty() && resourcenames::isPlainName(k.popupImage) && p._infoImageSprite)
                p._infoImageSprite->setTexture(k.popupImage);
            // Up to three slots fit the centre column; from four on, the left and right columns
            // replace it.
            const bool single = slots.size() <= kColumnSlots;
            setNodeVisible(p._timePlanCenterNode.get(), single);
            setNodeVisible(p._timePlanLeftNode.get(), !single);
            setNodeVisible(p._timePlanRightNode.get(), !single);
            // Two columns are filled row by row: slots 0, 1, 2, 3 go to left 0, right 0, left 1,
            // right 1. A seventh slot and later ones are not shown. Labels past the end of a short
            // list are not written and keep the text they have.
            for (std::size_t i = 0; i < slots.size() && i < kShownSlots; ++i) {
                if (single)
                    setText(p._timePlanCenterLabel[i].get(), slots[i]);
                else
                    setText((i % 2 == 0 ? p._timePlanLeftLabel : p._timePlanRightLabel)[i / 2].get(),
                            slots[i]);
            }
            // Here the text receives the bare number of minutes, while the daily form has
            // KeyquestLogic word the duration.
            setText(p.add_time_label.get(), PelmoraFormat::format(text(texts.addTime), o.openTimeMinutes));
            // Both popups share this text id, which is why it is not part of TrainingTexts.
            setText(p.use_item_label.get(),
                    PelmoraFormat::format(text("10367"), o.needItemAmount, item.itemName));
        }
        std::string icon = item.itemImageId;
        // The icon's name is the item image's with another prefix: "ite_5" becomes "ico_5". A name
        // with another prefix is used as it is, and an empty or shorter one just fails the
        // comparison, since compare at position 0 is valid for any length.
        if (icon.compare(0, 3, "ite") == 0) icon.replace(0, 3, "ico");
        keyquestpopup::setPicture(p._itemImageSprite.get(), resourcenames::join("images/ui/", icon));
    }
};

// ---- open

TrainingQuestOpenPopup* TrainingQuestOpenPopup::create() {
    return engine::createAutoreleased<TrainingQuestOpenPopup>();
}

TrainingQuestOpenPopup* TrainingQuestOpenPopup::createFromFile() {
    // Goes through the same readPopup helper as UsingKeyPopup, so the result can be null and needs
    // a check before use.
    return keyquestpopup::readPopup<TrainingQuestOpenPopup>(kLayout);
}

// Releases every bound member (each field holds its reference) and drops the actions.
TrainingQuestOpenPopup::~TrainingQuestOpenPopup() = default;

bool TrainingQuestOpenPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                       engine::Node* node) {
    // The null check has to come before bind, which builds a string_view from the name. Names that
    // bind does not know, and those meant for another target, go on to the base class.
    if (target == this && name && TrainingKeyForm::bind(*this, name, node)) return true;
    return PelmoraPopupBase::onAssignCCBMemberVariable(target, name, node);
}

engine::SEL_CCControlHandler TrainingQuestOpenPopup::onResolveCCBCCControlSelector(engine::Ref*,
                                                                                   const char* name) {
    using P = TrainingQuestOpenPopup;
    // Each name with and without the colon the layouts write after some of them.
    static constexpr handlertable::Button<P> kButtons[] = {
        {"onClickedOpenButton", &P::onClickedOpenButton},
        {"onClickedOpenButton:", &P::onClickedOpenButton},
        {"onClickedCancelButton", &P::onClickedCancelButton},
        {"onClickedCancelButton:", &P::onClickedCancelButton},
    };
    // Only the name decides; the target is not compared, unlike in the member binding above.
    return handlertable::find(kButtons, name);
}

void TrainingQuestOpenPopup::onClickedOpenButton(engine::Ref*, unsigned int) {
    // Calling an empty std::function throws, so a popup whose action was never set must ignore the
    // tap.
    if (_onOpen) _onOpen();
}

void TrainingQuestOpenPopup::onClickedCancelButton(engine::Ref*, unsigned int) {
    if (_onCancel) _onCancel();
}

void TrainingQuestOpenPopup::setDispData(const MKeyquestOpenItem& o, int owned) {
    const MItem& item = keyquestpopup::shownItem(o.needItemId);
    const MKeyquest& k = MKeyquestDao::selectById(o.keyquestId);
    // The owned count is not part of the shared fill, so it is written separately below.
    TrainingKeyForm::fill(*this, o, item, k, TrainingTexts{"02176", "10332", "02178"});
    setText(_itemAmountLabel.get(), std::to_string(owned));
}

// ---- buy

TrainingKeyBuyPopup* TrainingKeyBuyPopup::create() {
    return engine::createAutoreleased<TrainingKeyBuyPopup>();
}

TrainingKeyBuyPopup* TrainingKeyBuyPopup::createFromFile() {
    return keyquestpopup::readPopup<TrainingKeyBuyPopup>(kLayout);
}

// Releases every bound member (each field holds its reference) and drops the actions.
TrainingKeyBuyPopup::~TrainingKeyBuyPopup() = default;

bool TrainingKeyBuyPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                    engine::Node* node) {
    if (target == this && name) {
        // The shared names are tried first; what follows are the nodes only the buy popup has.
        if (TrainingKeyForm::bind(*this, name, node)) return true;
        PELMORA_BIND_MEMBER("_notHaveKeyLabel", _notHaveKeyLabel)
        PELMORA_BIND_MEMBER("_lastMessageLabel", _lastMessageLabel)
        PELMORA_BIND_MEMBER("_cancelButtonNode", _cancelButtonNode)
        PELMORA_BIND_MEMBER("_buyButtonNode", _buyButtonNode)
        PELMORA_BIND_MEMBER("_exchangeButtonNode", _exchangeButtonNode)
    }
    return PelmoraPopupBase::onAssignCCBMemberVariable(target, name, node);
}

engine::SEL_CCControlHandler TrainingKeyBuyPopup::onResolveCCBCCControlSelector(engine::Ref*,
                                                                                const char* name) {
    using P = TrainingKeyBuyPopup;
    // Each name with and without the colon the layouts write after some of them.
    static constexpr handlertable::Button<P> kButtons[] = {
        {"onClickedBuyButton", &P::onClickedBuyButton},
        {"onClickedBuyButton:", &P::onClickedBuyButton},
        {"onClickedExchangeButton", &P::onClickedExchangeButton},
        {"onClickedExchangeButton:", &P::onClickedExchangeButton},
        {"onClickedCancelButton", &P::onClickedCancelButton},
        {"onClickedCancelButton:", &P::onClickedCancelButton},
    };
    return handlertable::find(kButtons, name);
}

void TrainingKeyBuyPopup::onClickedBuyButton(engine::Ref*, unsigned int) {
    // As in the open popup, a button without an action does nothing.
    if (_onBuy) _onBuy();
}

void TrainingKeyBuyPopup::onClickedExchangeButton(engine::Ref*, unsigned int) {
    if (_onExchange) _onExchange();
}

void TrainingKeyBuyPopup::onClickedCancelButton(engine::Ref*, unsigned int) {
    if (_onCancel) _onCancel();
}

// Fills the shared form, then lets the quest's purchase type choose the messages and buttons. The
// owned count is shown as passed in and is not compared with the needed amount.
void TrainingKeyBuyPopup::setDispData(const MKeyquestOpenItem& o, int owned) {
    const MItem& item = keyquestpopup::shownItem(o.needItemId);
    const MKeyquest& k = MKeyquestDao::selectById(o.keyquestId);
    TrainingKeyForm::fill(*this, o, item, k, TrainingTexts{"02166", "10366", "02168"});
    // The enum has int as its fixed underlying type, so a number outside the named ones is still a
    // valid value; setButtonParam then merely hides the last message.
    setButtonParam(static_cast<PurchaseDestType>(k.purchaseDestType));
    setText(_itemAmountLabel.get(), std::to_string(owned));
}

void TrainingKeyBuyPopup::setButtonParam(PurchaseDestType type) {
    // Buttons are hidden by scale 0 and shown by scale 1, and a node the layout did not bind is
    // skipped.
    auto scale = [](engine::Node* node, float s) {
        if (node) node->setScale(s);
    };
    // Shop and exchange share the first message and differ in the second, and exactly one of the
    // two buttons keeps its size: type 1 gives buy 1 and exchange 0, type 2 the reverse.
    if (type == PURCHASE_DEST_LIMITED_SHOP || type == PURCHASE_DEST_EXCHANGE) {
        setText(_notHaveKeyLabel.get(), text("02171"));
        setText(_lastMessageLabel.get(), text(type == PURCHASE_DEST_LIMITED_SHOP ? "02172" : "02174"));
        setNodeVisible(_lastMessageLabel.get(), true);
        scale(_buyButtonNode.get(), type == PURCHASE_DEST_LIMITED_SHOP ? 1.f : 0.f);
        scale(_exchangeButtonNode.get(), type == PURCHASE_DEST_EXCHANGE ? 1.f : 0.f);
        // Applies to the shop as well as the exchange, since cancel has one visible neighbour in
        // both cases.
        if (_cancelButtonNode) _cancelButtonNode->setPositionX(kCancelX);
        return;
    }
    // The label is called directly here, not through setText, hence the null check in the
    // condition.
    if (type == PURCHASE_DEST_NONE && _notHaveKeyLabel) {
        _notHaveKeyLabel->setString(text("02175"));
        _notHaveKeyLabel->setPositionX(0);
    }
    // Reached by every type except shop and exchange. Button scales and the cancel position are
    // left as they were.
    setNodeVisible(_lastMessageLabel.get(), false);
}
