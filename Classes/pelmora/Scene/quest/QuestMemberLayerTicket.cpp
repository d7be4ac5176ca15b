// The party screen's repetition tickets: the ticket panel with its plus and minus, and the
// start's walk through the ticket confirmation and the stamina recoveries by item and coin.
#include <algorithm>

#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Scene/quest/QuestMemberLayer.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/TCoinDao.h"
#include "Classes/pelmora/data/TUserItem.h"
#include "Classes/pelmora/data/quest/MQuestDao.h"
#include "Classes/pelmora/logic/RepetitionTicketLogic.h"
#include "Classes/pelmora/logic/UserItemLogic.h"
#include "Classes/pelmora/parts/common/CommonDoubleButtonPopup.h"
#include "Classes/pelmora/parts/common/HowToPlayPopup.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/utils/Saturate.h"
#include "engine/2d/Label.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"

namespace {

constexpr const char* kTicketConfirmLayout = "ccbi/parts/quest/RepetitionTicketConfirmPopup";

} // namespace

namespace {

// One below the largest 32-bit int, so popups draw above siblings of any ordinary z-order.
constexpr int kPopupZOrder = 2147483646;
constexpr const char* kStaminaCoinLayout =
    "ccbi/parts/quest/RepetitionTicketStaminaRecoverConfirmPopupWithASCT";
const engine::Color3B kTicketCostColour(0, 221, 102);

using cnlang::lang;

void playSe(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}

// Goes from the quest id held by ConfigQuest to the quest row and then to its group row. Nothing
// is cached here, so each caller works with the quest selected at that moment.
const MQuestGroup& questGroup() {
    return MQuestGroupDao::selectById(
        MQuestDao::selectById(ConfigQuest::getInstance()->questId).questGroupId);
}

// Limits only the upper end, so that a number fits its label: capped(120, 99) gives "99" and
// capped(7, 99) gives "7". A negative value passes through unchanged.
std::string capped(int value, int cap) {
    return std::to_string(value > cap ? cap : value);
}

// Lays labels side by side, centred on x = 0; missing labels leave the row alone.
void centreRow(std::initializer_list<engine::Node*> labels) {
    // The widths are summed before anything moves, so a null label found at any place in the list
    // returns with the whole row untouched. Callers must set the texts first, because the sizes
    // are read here.
    float total = 0;
    for (engine::Node* label : labels) {
        if (!label) return;
        total += label->getContentSize().width;
    }
    // Each x is used as a label's left edge. Widths of 60 and 40 give a total of 100, so the first
    // label goes to -50 and the second to 10.
    float x = -total / 2;
    for (engine::Node* label : labels) {
        label->setPositionX(x);
        x += label->getContentSize().width;
    }
}

} // namespace

// Chooses between the ordinary quest panel and the ticket panel, then fills the ticket panel from
// the current quest group and _ticketUseCount. A puzzle mission shows neither, and its test comes
// first so that the ticket rules are not consulted for it.
void QuestMemberLayer::setViewRepetitionTicketMode() {
    if (ConfigQuest::getInstance()->isPuzzleMission) {
        setNodeVisible("node_quest_info", false);
        setNodeVisible("node_repetition_ticket_info", false);
        return;
    }
    const MQuestGroup& group = questGroup();
    const bool usable = RepetitionTicketLogic::isUsable(group);
    // The two panels take opposite values of the same flag, so outside puzzle missions exactly one
    // of them is asked to show.
    setNodeVisible("node_quest_info", !usable);
    setNodeVisible("node_repetition_ticket_info", usable);
    if (!usable) return;
    setNodeColor("img_repetition_ticket_bg", engine::Color3B(0, 0, 0));
    setText("txt_repetition_ticket_level_value", group.monsterLevel);
    setViewRepetitionTicketStamina();
    // With no help pages the button is both hidden and disabled, which matches the early return in
    // pressedRepetitionTicketInfoButton.
    const bool pages = !HowToPlayPopup::getRepetitionTicketHowToInformationList().empty();
    setNodeVisible("btn_repetition_ticket_info", pages);
    setBtnEnable("btn_repetition_ticket_info", pages);
    setViewRepetitionTicketLimitCount();
    setViewRepetitionTicketUseCount();
}

// The cost depends on the number of tickets chosen, so this must run again after every change of
// _ticketUseCount. The number turns green as soon as one ticket is chosen and goes back to white
// at zero.
void QuestMemberLayer::setViewRepetitionTicketStamina() {
    setText("txt_repetition_ticket_hp_value",
            std::to_string(RepetitionTicketLogic::calcPlayCost(questGroup(), _ticketUseCount)));
    setText("txt_repetition_ticket_hp", lang("01226"));
    setTextColor("txt_repetition_ticket_hp_value",
                 _ticketUseCount != 0 ? kTicketCostColour : PartsBaseObj::_color3BWhite);
}

void QuestMemberLayer::setViewRepetitionTicketLimitCount() {
    const MQuestGroup& group = questGroup();
    const int limit = RepetitionTicketLogic::getUseLimitCount(group);
    // Tickets chosen but not yet spent already count as used, so the number falls while the player
    // presses plus. With a limit of 5, 2 used and 1 chosen, it shows 5 - (2 + 1) = 2.
    const int left = limit - (RepetitionTicketLogic::getUsedCount(group) + _ticketUseCount);
    setText("txt_repetition_ticket_used", capped(left, 99));
    setText("txt_repetition_ticket_limit", capped(limit, 99));
}

void QuestMemberLayer::setViewRepetitionTicketUseCount() {
    const int owned = RepetitionTicketLogic::getOwnedCount();
    const int remain = RepetitionTicketLogic::getRemainCount(questGroup());
    setText("txt_repetition_ticket_use", capped(_ticketUseCount, 999));
    setText("txt_repetition_ticket_owned", capped(owned, 999));
    const bool minus = _ticketUseCount > 0;
    // Both bounds must leave room for one more ticket. With 5 owned, 3 remaining for the group and
    // 3 chosen, plus is off although two more tickets are owned.
    const bool plus = _ticketUseCount < remain && _ticketUseCount < owned;
    // Button and icon are separate nodes, so both are tinted from the same flag; otherwise a
    // greyed button could carry a bright icon.
    for (const auto& [name, on] : {std::pair<const char*, bool>{"btn_repetition_ticket_minus", minus},
                                   {"img_repetition_ticket_minus", minus},
                                   {"btn_repetition_ticket_plus", plus},
                                   {"img_repetition_ticket_plus", plus}})
        setNodeColor(name, on ? PartsBaseObj::_color3BWhite : engine::Color3B::GRAY);
    setBtnEnable("btn_repetition_ticket_minus", minus);
    setBtnEnable("btn_repetition_ticket_plus", plus);
}

void QuestMemberLayer::pressedRepetitionTicketMinusButton() {
    // Keeps the count from going below zero even if a press arrives while the button is not yet
    // disabled.
    if (_ticketUseCount <= 0) return;
    playSe("11001");
    --_ticketUseCount;
    setViewRepetitionTicketStamina();
    setViewRepetitionTicketLimitCount();
    setViewRepetitionTicketUseCount();
}

void QuestMemberLayer::pressedRepetitionTicketPlusButton() {
    // Tests the same two bounds that setViewRepetitionTicketUseCount uses to enable the button,
    // read afresh at the press. The two places must change together, or the button would look
    // usable and do nothing.
    if (_ticketUseCount >= RepetitionTicketLogic::getOwnedCount() ||
        _ticketUseCount >= RepetitionTicketLogic::getRemainCount(questGroup()))
        return;
    playSe("11001");
    // The cost, the uses left and the state of both buttons all derive from this count, so all
    // three views are refreshed after it changes.
    ++_ticketUseCount;
    setViewRepetitionTicketStamina();
    setViewRepetitionTicketLimitCount();
    setViewRepetitionTicketUseCount();
}

void QuestMemberLayer::pressedRepetitionTicketInfoButton() {
    const auto pages = HowToPlayPopup::getRepetitionTicketHowToInformationList();
    // Checked before the popup is created, so the list handed to it has at least one page and
    // index 0 is valid.
    if (pages.empty()) return;
    HowToPlayPopup* popup = HowToPlayPopup::createPopup();
    if (!popup) return;
    playSe("11001");
    popup->setHowToList(pages);
    popup->setDispData(0);
    popup->setCallBackOnOk([popup] { popup->close(); });
    popup->openPopup(0);
    addChild(popup, kPopupZOrder);
}

// Opens the first step of the ticket start and returns true only when the popup is on screen. On
// false the continuation has been neither stored nor run, so going on is left to the caller.
bool QuestMemberLayer::showRepetitionTicketConfirmPopup(std::function<void()> continuation) {
    const MQuestGroup& group = questGroup();
    if (!RepetitionTicketLogic::isUsable(group)) return false;
    CommonDoubleButtonPopup* popup = CommonDoubleButtonPopup::createPopup(kTicketConfirmLayout);
    if (!popup) return false;
    // Both buttons only close the popup. The decision is acted on in the closed callback below, so
    // the next popup in the chain does not open over this one.
    popup->setCallbackOnNext([](CommonDoubleButtonPopup* p) { p->close(); });
    popup->setCallbackOnClose([](CommonDoubleButtonPopup* p) { p->close(); });
    popup->setCallbackOnClosed([this, continuation](CommonDoubleButtonPopup*, bool next) {
        if (!next) return;
        // Recoveries agreed in an earlier attempt must not count towards this one, so the walk
        // through the stamina check begins at zero for both kinds.
        _recoveryItemCount = 0;
        _recoveryCoinCount = 0;
        checkRepetitionTicketStamina(continuation);
    });
    popup->setName(kTicketConfirmPopupName);
    popup->setText("txt_ticket_num", RepetitionTicketLogic::getCountString(_ticketUseCount));
    // Comes after setText, because the row is centred by the width of the final number.
    centreRow({popup->getObject("txt_ticket"), popup->getObject("txt_ticket_num")});
    popup->setText("txt_stamina_num",
                   PartsBaseObj::longToStringWithComma(
                       RepetitionTicketLogic::calcPlayCost(group, _ticketUseCount), false));
    centreRow({popup->getObject("txt_stamina"), popup->getObject("txt_stamina_num")});
    popup->setImg("img_item", RepetitionTicketLogic::getIconImagePath());
    addChild(popup, kPopupZOrder);
    popup->open();
    return true;
}

// The hub of the stamina walk. Each pass works out what is still needed given the recoveries
// agreed so far; an accepted offer records its count and calls this again. The continuation runs
// only when a pass needs no item, no coin and reports no shortage.
void QuestMemberLayer::checkRepetitionTicketStamina(std::function<void()> continuation) {
    const int cost = RepetitionTicketLogic::calcPlayCost(questGroup(), _ticketUseCount);
    int items = 0, coins = 0, shortage = 0;
    RepetitionTicketLogic::calcNeedCountForStaminaRecover(items, coins, shortage, cost, _recoveryItemCount,
                                                          _recoveryCoinCount);
    if (items >= 1 || coins >= 1) {
        if (showRepetitionTicketStaminaRecoverConfirmPopup(continuation)) return;
        // Without the offer the stamina stays short: say so rather than end the start silently.
        engine::log(engine::LogLevel::Error, "QuestMemberLayer: the stamina recovery offer cannot be shown");
    }
    // Reached with items or coins still needed only when the offer popup could not be created;
    // otherwise a shortage alone leads here. Neither button runs the continuation, so the start
    // ends: one hides the popup, the other goes to the coin shop.
    if (shortage > 0 || items >= 1 || coins >= 1) {
        viewDoubleButtonPopup(
            lang("01244"), lang("01234"), engine::CallFunc::create([this] { hidePopup(false); }),
            lang("01235"), engine::CallFunc::create([] {
                ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_SHOP_COIN, nullptr));
            }),
            "");
        return;
    }
    // An empty std::function throws when called, hence the test.
    if (continuation) continuation();
}

bool QuestMemberLayer::showRepetitionTicketStaminaRecoverConfirmPopup(std::function<void()> continuation) {
    const int cost = RepetitionTicketLogic::calcPlayCost(questGroup(), _ticketUseCount);
    int items = 0, coins = 0, shortage = 0;
    // Repeats the calculation of checkRepetitionTicketStamina with the same inputs, so the offer
    // agrees with the need that led to it.
    RepetitionTicketLogic::calcNeedCountForStaminaRecover(items, coins, shortage, cost, _recoveryItemCount,
                                                          _recoveryCoinCount);
    // Items go before coins, and one popup offers one kind. With 2 items and 1 coin needed, this
    // popup offers the 2 items; coins come up only if the check after acceptance still asks for
    // them.
    const bool byItem = items >= 1;
    CommonDoubleButtonPopup* popup =
        CommonDoubleButtonPopup::createPopup(byItem ? kStaminaItemLayout : kStaminaCoinLayout);
    if (!popup) return false;
    engine::Node* t1 = popup->getObject("txt_title1_2_1");
    engine::Node* t2 = popup->getObject("txt_title1_2_2");
    engine::Node* t3 = popup->getObject("txt_title1_2_3");
    if (byItem) {
        const std::vector<TUserItem> owned = UserItemLogic::getStaminaRecoveryItems();
        // The first entry supplies the name, picture and owned count. With an empty list both
        // values fall back to 0 instead of reading front(), which would be undefined.
        const std::int64_t itemId = owned.empty() ? 0 : owned.front().itemId;
        const int ownedCount = owned.empty() ? 0 : owned.front().num;
        if (t1 && t2 && t3) {
            // The first two title parts are blanked so that the third can carry the whole
            // sentence.
            popup->setText("txt_title1_2_1", "");
            popup->setText("txt_title1_2_2", "");
            popup->setText("txt_title1_2_3", PelmoraFormat::format(lang("10249"),
                                                                   PelmoraResourceUtil::getObjectName(
                                                                       GameObjectType::Item, itemId, false),
                                                                   items));
        }
        popup->setImg("img_item", PelmoraResourceUtil::getObjectImagePath(GameObjectType::Item, itemId));
        popup->setText(
            "txt_title2_1",
            PelmoraFormat::format(lang("01247"), PartsBaseObj::longToStringWithComma(ownedCount, false)));
    } else {
        const TCoin& wallet = TCoinDao::selectById(PlatformUtils::getAccountId<long long>());
        if (t1 && t2 && t3) {
            popup->setText("txt_title1_2_1", "");
            popup->setText("txt_title1_2_2", "");
            popup->setText("txt_title1_2_3",
                           PelmoraFormat::format(
                               lang("10249"),
                               PelmoraResourceUtil::getObjectName(static_cast<GameObjectType>(5), 0, false),
                               coins));
        }
        popup->setImg("img_item", PelmoraResourceUtil::getObjectImagePath(static_cast<GameObjectType>(5), 0));
        popup->setText(
            "txt_title2_1",
            PelmoraFormat::format(lang("01247"), PartsBaseObj::longToStringWithComma(wallet.total(), false)));
    }
    if (t1 && t2 && t3) centreRow({t1, t2, t3});
    popup->setText("txt_stamina_before",
                   PelmoraFormat::format(lang("01249"), RepetitionTicketLogic::calcStamina(
                                                            _recoveryItemCount, _recoveryCoinCount)));
    popup->setText("txt_stamina_after",
                   PelmoraFormat::format(
                       " %d", RepetitionTicketLogic::calcStamina(_recoveryItemCount + items,
                                                                 _recoveryCoinCount + (byItem ? 0 : coins))));
    // The counts are captured by value because the locals are gone by the time the button is
    // pressed. They are stored before the popup closes, since the closed callback runs the check
    // that reads them.
    popup->setCallbackOnNext([this, items, coins](CommonDoubleButtonPopup* p) {
        if (items > 0)
            _recoveryItemCount = items;
        else if (coins > 0)
            _recoveryCoinCount = coins;
        p->close();
    });
    popup->setCallbackOnClose([](CommonDoubleButtonPopup* p) { p->close(); });
    // Declining stops the chain here without running the continuation.
    popup->setCallbackOnClosed([this, continuation](CommonDoubleButtonPopup*, bool next) {
        if (next) checkRepetitionTicketStamina(continuation);
    });
    popup->setName(kStaminaRecoverPopupName);
    addChild(popup, kPopupZOrder);
    popup->open();
    return true;
}
