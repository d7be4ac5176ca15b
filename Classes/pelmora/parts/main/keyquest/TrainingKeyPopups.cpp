#include "Classes/pelmora/parts/main/keyquest/TrainingKeyPopups.h"
#include "Classes/pelmora/core/ResourceNames.h"

#include <string>
#include <vector>

#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/data/MKeyquestDao.h"
#include "Classes/pelmora/data/quest/MKeyquestOpenItem.h"
#include "Classes/pelmora/logic/KeyquestLogic.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/main/keyquest/KeyquestPopupSupport.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/base/Selectors.h"

using keyquestpopup::text;

namespace {

constexpr float kDailyFrameHeight = 300.f;
constexpr float kDailyIconRise = 56.f;
constexpr std::size_t kColumnSlots = 3;
constexpr std::size_t kShownSlots = 6;

// The texts that differ between the two popups.
struct TrainingTexts {
    const char* dailyUse;
    const char* dailyName;
    const char* addTime;
};

// What both popups show: the daily or the free-time form, and the key with its count.
void fillTrainingKey(const KeyquestPopupMembers& m, engine::Scale9Sprite* frame, const MKeyquestOpenItem& o,
                     int owned, const TrainingTexts& texts) {
    const MItem& item = keyquestpopup::shownItem(o.needItemId);
    const MKeyquest& k = MKeyquestDao::selectById(o.keyquestId);
    const std::vector<std::string> slots = KeyquestLogic::getTodayFreeTimeList(o.keyquestId);
    const bool daily = KeyquestLogic::isDailyKeyquest(o.keyquestId);
    if (slots.empty() || daily) {
        m.setVisible("txt_training_extend", daily);
        m.setVisible("time_plan_node", false);
        m.setVisible("time_txt_node", false);
        m.setVisible("daily_txt_node", true);
        if (frame) frame->setContentSize(engine::Size(frame->getContentSize().width, kDailyFrameHeight));
        if (engine::Node* icon = m.node("img_btn_node"))
            icon->setPositionY(icon->getPositionY() + kDailyIconRise);
        m.setText("use_daily_item_label",
                  PelmoraFormat::format(text(texts.dailyUse), o.needItemAmount, item.itemName));
        m.setText("keyquest_name_label", PelmoraFormat::format(text(texts.dailyName), k.keyquestName));
        m.setText("daily_add_time_label", KeyquestLogic::getOpenTimeTextByMinutes(o.openTimeMinutes));
    } else {
        m.setVisible("time_plan_node", true);
        m.setVisible("time_txt_node", true);
        m.setVisible("daily_txt_node", false);
        // The row names a whole path, read as stored; one that could leave the resources is refused.
        if (!k.popupImage.empty() && resourcenames::isPlainName(k.popupImage))
            if (engine::Sprite* info = m.sprite("_infoImageSprite")) info->setTexture(k.popupImage);
        const bool single = slots.size() <= kColumnSlots;
        m.setVisible("_timePlanCenterNode", single);
        m.setVisible("_timePlanLeftNode", !single);
        m.setVisible("_timePlanRightNode", !single);
        for (std::size_t i = 0; i < slots.size() && i < kShownSlots; ++i) {
            if (single)
                m.setText("_timePlanCenterLabel[" + std::to_string(i) + "]", slots[i]);
            else
                m.setText(std::string(i % 2 == 0 ? "_timePlanLeftLabel[" : "_timePlanRightLabel[") +
                              std::to_string(i / 2) + "]",
                          slots[i]);
        }
        m.setText("add_time_label", PelmoraFormat::format(text(texts.addTime), o.openTimeMinutes));
        m.setText("use_item_label", PelmoraFormat::format(text("10367"), o.needItemAmount, item.itemName));
    }
    std::string icon = item.itemImageId;
    if (icon.compare(0, 3, "ite") == 0) icon.replace(0, 3, "ico");
    if (engine::Sprite* sprite = m.sprite("_itemImageSprite"))
        sprite->setTexture(resourcenames::join("images/ui/", icon));
    m.setText("_itemAmountLabel", std::to_string(owned));
}

} // namespace

// ---- open

TrainingQuestOpenPopup* TrainingQuestOpenPopup::create() {
    return engine::createAutoreleased<TrainingQuestOpenPopup>();
}

TrainingQuestOpenPopup* TrainingQuestOpenPopup::createFromFile() {
    return keyquestpopup::readPopup<TrainingQuestOpenPopup>(kLayout);
}

bool TrainingQuestOpenPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                       engine::Node* node) {
    if (PelmoraPopupBase::onAssignCCBMemberVariable(target, name, node)) return true;
    _members.bind(name, node);
    return name != nullptr;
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
    return handlertable::find(kButtons, name);
}

void TrainingQuestOpenPopup::onClickedOpenButton(engine::Ref*, unsigned int) {
    if (_onOpen) _onOpen();
}

void TrainingQuestOpenPopup::onClickedCancelButton(engine::Ref*, unsigned int) {
    if (_onCancel) _onCancel();
}

void TrainingQuestOpenPopup::setDispData(const MKeyquestOpenItem& o, int owned) {
    fillTrainingKey(_members, getFrame(), o, owned, TrainingTexts{"02176", "10332", "02178"});
}

// ---- buy

TrainingKeyBuyPopup* TrainingKeyBuyPopup::create() {
    return engine::createAutoreleased<TrainingKeyBuyPopup>();
}

TrainingKeyBuyPopup* TrainingKeyBuyPopup::createFromFile() {
    return keyquestpopup::readPopup<TrainingKeyBuyPopup>(kLayout);
}

bool TrainingKeyBuyPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                    engine::Node* node) {
    if (PelmoraPopupBase::onAssignCCBMemberVariable(target, name, node)) return true;
    _members.bind(name, node);
    return name != nullptr;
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
    if (_onBuy) _onBuy();
}

void TrainingKeyBuyPopup::onClickedExchangeButton(engine::Ref*, unsigned int) {
    if (_onExchange) _onExchange();
}

void TrainingKeyBuyPopup::onClickedCancelButton(engine::Ref*, unsigned int) {
    if (_onCancel) _onCancel();
}

void TrainingKeyBuyPopup::setDispData(const MKeyquestOpenItem& o, int owned) {
    fillTrainingKey(_members, getFrame(), o, owned, TrainingTexts{"02166", "10366", "02168"});
    setButtonParam(MKeyquestDao::selectById(o.keyquestId).purchaseDestType);
}

void TrainingKeyBuyPopup::setButtonParam(int type) {
    auto scale = [this](const char* name, float s) {
        if (engine::Node* n = _members.node(name)) n->setScale(s);
    };
    if (type == PURCHASE_DEST_LIMITED_SHOP || type == PURCHASE_DEST_EXCHANGE) {
        _members.setText("_notHaveKeyLabel", text("02171"));
        _members.setText("_lastMessageLabel", text(type == PURCHASE_DEST_LIMITED_SHOP ? "02172" : "02174"));
        _members.setVisible("_lastMessageLabel", true);
        scale("_buyButtonNode", type == PURCHASE_DEST_LIMITED_SHOP ? 1.f : 0.f);
        scale("_exchangeButtonNode", type == PURCHASE_DEST_EXCHANGE ? 1.f : 0.f);
        if (engine::Node* cancel = _members.node("_cancelButtonNode")) cancel->setPositionX(kCancelX);
        return;
    }
    if (type == PURCHASE_DEST_NONE) {
        _members.setText("_notHaveKeyLabel", text("02175"));
        if (engine::Node* label = _members.node("_notHaveKeyLabel")) label->setPositionX(0);
    }
    _members.setVisible("_lastMessageLabel", false);
}
