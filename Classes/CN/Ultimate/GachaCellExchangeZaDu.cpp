/*
 * Fills the two kinds of offer cell from an exchange row and runs the dialogue that leads to an
 * exchange. The list cell only displays and passes its button on. The release cell runs a chain in
 * which each step starts the next through a callback: press, owner's check, balance, amount
 * chooser, confirmation, handOver. The chain reads the row stored by setDispData, so that has to
 * come before a press, while the balance is read again from ConfigGachaExchange. A press clears
 * handedOver and handOver sets it, which ties one request to one run of the chain.
 */
#include "Classes/CN/Ultimate/GachaCellExchangeZaDu.h"

#include "Classes/CN/Ultimate/RingExchangePopupZaDu.h"
#include "Classes/pelmora/Config/ConfigGacha.h"
#include "Classes/pelmora/Config/ConfigGachaExchange.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MItemDao.h"
#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/pelmora/data/ValueAsMap.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/pelmora/parts/common/CommonConfirmPopup.h"
#include "Classes/pelmora/parts/gacha/others/GachaPopupBase.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/utils/Saturate.h"
#include "engine/2d/Label.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ControlButton.h"

using engine::Value;
using engine::ValueMap;
using R = PartsBaseReader;

namespace {

using cnlang::lang;
// Text `id` with one argument put in as text ("{0}").
std::string lang1(const char* id, const std::string& a) {
    // The "1" agrees with the one argument that follows, as the "2" does in lang2; keep number and
    // arguments in step.
    return CCINIParserManager::getInstance()->getCNLang(id, "1", a.c_str());
}
std::string lang2(const char* id, const std::string& a, const std::string& b) {
    return CCINIParserManager::getInstance()->getCNLang(id, "2", a.c_str(), b.c_str());
}
void playSE(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}
// The first reward of an offer; null when it has none.
const ValueMap* firstItem(const ValueMap& row) {
    const engine::ValueVector& items = R::getDataVec(row, "exchangeItems");
    // The type test comes before asValueMap, so an entry that is not a map counts as no reward.
    // The result is a pointer and not a copy, so the row has to stay alive and unchanged while it
    // is used.
    if (items.empty() || items.front().getType() != Value::Type::MAP) return nullptr;
    return &items.front().asValueMap();
}
engine::ControlButton* releasedButton(engine::Ref* sender, unsigned int event) {
    // A release outside the button counts as a press too. Other events, and senders that are not
    // buttons, give null.
    if (event != PartsBase::kTouchUpInside && event != PartsBase::kTouchUpOutside) return nullptr;
    return dynamic_cast<engine::ControlButton*>(sender);
}
engine::Node* topParent(engine::Node* fallback) {
    // Popups go on the running scene so that they are not placed inside a cell and tied to its
    // position.
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    return scene ? static_cast<engine::Node*>(scene) : fallback;
}

} // namespace

// --- the list cell ---

void GachaCellExchangeStoryZaDu::setDispData(const ValueMap& row, bool open) {
    const ValueMap* item = firstItem(row);
    if (!item) return;
    const int kind = R::getDataInt(*item, "objectType");
    const std::int64_t id = R::getDataLL(*item, "objectId");
    const std::string count = R::longToStringWithComma(R::getDataLL(*item, "rewardCount"), false);
    const int used = R::getDataInt(row, "userExchangeCount");
    const int max = R::getDataInt(row, "maxExchangeCount");
    const std::string end = R::getDataStr(row, "exchangeEndDate");
    const bool dated = R::getDataInt(row, "exchangeDateDispFlg") == 1;
    // Widened before the subtraction so that it cannot overflow int. With a maximum of 5 and 2
    // used, the text gets 3.
    setText("txt_remain", lang1("10227", std::to_string(static_cast<std::int64_t>(max) - used)));
    // A maximum of 0 or less hides the remaining count, which would otherwise read 0 or a negative
    // number.
    if (max < 1) {
        setNodeVisible("node_remain", false);
    } else {
        setNodeVisible("node_remain", true);
        if (engine::Node* t = getObject("txt_exchange")) t->setPositionY(t->getPositionY() - 5);
    }
    // Three states follow. An open offer shows its end date if it is dated; a closed card with
    // enhanceType 0 lists the quests to clear; any other closed offer shows when it opens. The
    // card lookup runs only for kind 1, because the ids of other kinds are not card ids.
    if (open) {
        if (kind != 1) setNodeVisible("node_disable", false);
        setNodeVisible("node_end_date", dated);
        if (dated) setText("txt_end_date", lang1("10229", end));
    } else if (kind == 1 && MCardDao::selectById(id).enhanceType == 0) {
        std::string condition;
        bool first = true;
        // Line breaks go between the entries only: two quests give two lines with no blank one,
        // and an empty list gives an empty text.
        for (const Value& v : R::getDataVec(*item, "needClearList")) {
            if (!first) condition += "\n";
            first = false;
            condition += R::getDataStr(valueAsMap(v), "needClearQuestText");
        }
        setText("txt_condition", condition);
        setNodeVisible("node_end_date", dated);
        if (dated) setText("txt_end_date", lang1("10228", end));
    } else {
        setNodeVisible("node_disabled", true);
        // The release date is read from the reward, not from the row as the end date is, and is
        // shown to the minute.
        setText("txt_release_date",
                DateUtil::format("%Y-%m-%d %H:%M",
                                 DateUtil::timeValueOf(R::getDataStr(*item, "nextReleaseDate"))));
        setNodeVisible("node_end_date", false);
    }
    setText("txt_required_item_name", MItemDao::selectById(R::getDataLL(*item, "exchangeObjectId")).itemName);
    setImg("img_required_item", "images/ui/ico_00254_zadu.png");
    setText("txt_required_cnt", lang1("10230", std::to_string(R::getDataInt(row, "objectCount"))));
    setImg("img_item", PelmoraResourceUtil::getObjectImagePath(static_cast<GameObjectType>(kind), id));
    // These nodes are for cards only. Case 1 below shows img_attr, node_rare and mask_node again,
    // so a cell filled a second time with another kind does not keep a card's marks.
    if (kind != 1)
        for (const char* n : {"img_attr", "node_rare", "mask_node"})
            setNodeVisible(n, false);
    switch (kind) {
    case 1: {
        const MCard card = MCardDao::selectById(id);
        setNodeVisible("img_attr", true);
        setNodeVisible("node_rare", true);
        setImg("img_attr", PelmoraResourceUtil::getCardAttrImagePath(card.attr, 1));
        setNodeVisible("mask_node", true);
        setRarity(card.rare);
        setText("txt_detail", card.backgroundStory);
        // The cast also fails on null, so a layout without txt_title, or with another type of node
        // under that name, is left alone.
        if (dynamic_cast<engine::Label*>(getObject("txt_title")))
            setText("txt_title", lang2("10239", card.name, count));
        break;
    }
    case 2: {
        const MItem itemRow = MItemDao::selectById(id);
        const int type = itemRow.itemType;
        // The unit word follows the item type: 0, 12 and 14 share one, 13 has its own, and the
        // rest take the third. An item of type 13, for example, gets text 10235.
        const std::string unit = type == 0 || type == 12 || type == 14 ? lang("10234")
                                 : type == 13                          ? lang("10235")
                                                                       : lang("10233");
        setText("txt_detail", itemRow.itemText);
        // A format from the text file, its arguments the master row's texts.
        setText("txt_title", PelmoraFormat::format(lang("10236"), itemRow.itemName, count, unit));
        break;
    }
    case 3:
    case 6:
        // Kinds 3, 5, 6, 8 and 9 show just a count, each through its own language text except that
        // 3 and 6 share one.
        setText("txt_num", lang1("10232", count));
        break;
    case 5:
        setText("txt_num", lang1("10237", count));
        break;
    case 8:
        setText("txt_num", lang1("10238", count));
        break;
    case 9:
        setText("txt_num", lang1("10231", count));
        break;
    case 16: {
        setText("txt_detail", lang("10376"));
        if (dynamic_cast<engine::Label*>(getObject("txt_title")))
            setText("txt_title", lang2("10377", MMemoryPieceDao::selectById(id).name, count));
        break;
    }
    default:
        // A kind without a case leaves the title, detail and number texts as they are.
        break;
    }
}

void GachaCellExchangeStoryZaDu::btnEvent(engine::Ref* sender, unsigned int event) {
    engine::ControlButton* button = releasedButton(sender, event);
    if (!button) return;
    // Disabled while the callback runs, so a second press cannot start another exchange in the
    // middle of it. The button is used again afterwards, so the callback must not destroy it.
    button->setEnabled(false);
    if (button->getName() == "btn_exchange" && callbackOnExchange) callbackOnExchange(this);
    button->setEnabled(true);
}

// --- the release cell ---

int GachaCellExchangeZaDu::balance() {
    // Read afresh on each call, so the answer follows the list now held by the config and not the
    // one the cell was filled from.
    return R::getDataInt(ConfigGachaExchange::getInstance()->getUserObjectDtoMapList(), "count");
}

void GachaCellExchangeZaDu::setDispData(const ValueMap& r, bool open) {
    // Both copies are taken before the reward test, so a press refers to this offer even when the
    // row has no reward to show. getValueMap gives out the first, and the dialogue reads the
    // second.
    row = r;
    pressRow = r;
    const ValueMap* item = firstItem(row);
    if (!item) return;
    const int kind = R::getDataInt(*item, "objectType");
    // Only a card can set this, and the test on kind keeps other ids out of the card lookup. It
    // chooses between texts 10092 and 10093.
    const bool prince =
        kind == 1 && MCardDao::selectById(R::getDataLL(*item, "objectId")).deckAssignType == 1;
    const int price = R::getDataInt(row, "objectCount");
    setText("txt_release", lang2("10094", std::to_string(price), lang(prince ? "10092" : "10093")));
    // Enabling depends on `open` alone, while the colour also needs enough currency. With a price
    // of 5 and a balance of 3 an open offer looks gray but still takes the press, which then leads
    // to the shortage message.
    setBtnEnable("btn_release", open);
    const bool payable = open && balance() >= price;
    for (const char* n : {"btn_release", "txt_release", "img_ring"})
        setNodeColor(n, payable ? PartsBaseObj::_color3BWhite : PartsBaseObj::_color3BGray);
}

void GachaCellExchangeZaDu::btnEvent(engine::Ref* sender, unsigned int event) {
    engine::ControlButton* button = releasedButton(sender, event);
    if (!button) return;
    playSE("11001");
    // The owner's check is asked only for btn_release; without one the press goes on, and a false
    // answer ends it with no popup from here.
    if (button->getName() != "btn_release" || (cbBeforeCheck && !cbBeforeCheck())) return;
    // Once per confirmation, not per cell: after a refused or failed exchange the owner's error
    // popup closes and the player may press again.
    handedOver = false;
    release();
}

void GachaCellExchangeZaDu::release() {
    const int price = R::getDataInt(pressRow, "objectCount");
    // Compared again at the press, since the balance may have changed after the cell was filled.
    // Holding exactly the price is enough.
    const int held = balance();
    if (held < price) {
        EditionExchangeDialog::showShortage(this, lang("10095"));
        return;
    }
    // An offer without rewards has nothing to take: the press is ignored.
    EditionExchangeDialog::chooseAmount(pressRow, held, kPopupZOrder, this,
                                        [this](int amount) { confirm(amount); });
}

bool GachaCellExchangeZaDu::handOver(int amount) {
    // Handed over once: the owner sends what the player pays for.
    if (!cbGacha || handedOver) return false;
    // Set before the callback, so that a call coming back here from inside it is refused and not
    // sent twice.
    handedOver = true;
    // Chosen before the owner is called, so the mode is already in place for whatever the callback
    // starts.
    ConfigGacha::getInstance()->setGachaAnimMode(static_cast<ConfigGacha::GachaAnimMode>(0));
    ValueMap body{{"objectExchangeId", Value(R::getDataInt(pressRow, "objectExchangeId"))},
                  {"count", Value(amount)}};
    cbGacha(body, this);
    return true;
}

void GachaCellExchangeZaDu::confirm(int amount) {
    EditionExchangeDialog::confirm(pressRow, amount, kPopupZOrder, this,
                                   [this, amount] { return handOver(amount); });
}

// --- the dialogue ---

namespace EditionExchangeDialog {

void showShortage(engine::Node* fallback, const std::string& message) {
    GachaPopupBase* popup = GachaPopupBase::createFromFile();
    if (!popup) return;
    topParent(fallback)->addChild(popup);
    popup->setName(kPopupName);
    popup->setDispData(ValueMap{{"dispType", Value(7)}, {"message", Value(message)}}, nullptr);
}

bool chooseAmount(const ValueMap& row, int balance, int zOrder, engine::Node* fallback,
                  std::function<void(int)> onAmount) {
    const ValueMap* item = firstItem(row);
    if (!item) return false;
    const auto type = static_cast<GameObjectType>(R::getDataInt(*item, "objectType"));
    const std::int64_t id = R::getDataLL(*item, "objectId");
    // The reward count is 64-bit; the amount popup counts in int, so a larger one shows as the
    // most it can hold.
    const long long rewardCount = R::getDataLL(*item, "rewardCount");
    // The limit and the count already made come from the config's exchange list, matched by id,
    // and not from the row passed in. The first match wins; with no match the chooser gets 0 for
    // both.
    int max = 0, made = 0;
    for (const Value& v : ConfigGachaExchange::getInstance()->getMObjectExchange()) {
        const ValueMap& m = valueAsMap(v);
        if (R::getDataInt(m, "objectExchangeId") != R::getDataInt(row, "objectExchangeId")) continue;
        max = R::getDataInt(m, "maxExchangeCount");
        made = R::getDataInt(m, "userExchangeCount");
        break;
    }
    RingExchangePopupZaDu* chooser = RingExchangePopupZaDu::createFromFile();
    if (!chooser) return false;
    chooser->setDispData(R::getDataInt(row, "objectCount"), balance, type, id,
                         saturate::clamp<int>(rewardCount), max, made);
    // The popup owns its callback: a plain pointer, or it would keep itself alive.
    chooser->setCallbackOnOkButton([chooser, onAmount = std::move(onAmount)] {
        playSE("11001");
        chooser->close();
        if (onAmount) onAmount(chooser->getAmount());
    });
    chooser->setName(kPopupName);
    topParent(fallback)->addChild(chooser, zOrder);
    // Opened last, once its data, callback and parent are in place.
    chooser->open();
    return true;
}

void confirm(const ValueMap& row, int amount, int zOrder, engine::Node* fallback,
             std::function<bool()> onOk) {
    const ValueMap* item = firstItem(row);
    // An amount below 1 opens nothing, and `onOk` is then never called.
    if (!item || amount < 1) return;
    const int price = R::getDataInt(row, "objectCount");
    CommonConfirmPopup* popup = CommonConfirmPopup::createFromFile();
    if (!popup) return;
    popup->setCallbackOnOkButton([popup, onOk = std::move(onOk)] {
        playSE("11001");
        // An empty `onOk` also leaves the popup open, and Cancel remains the way out.
        if (onOk && onOk()) popup->close();
    });
    // Cancel closes without calling `onOk`, so nothing is handed over.
    popup->setCallbackOnCancelButton([popup] {
        playSE("11002");
        popup->close();
    });
    // Price and reward count are for one exchange, so both are multiplied by the amount, held
    // within int if the product is too large. Three exchanges at a price of 5 that give 10 each
    // show 15 paid and 30 obtained.
    popup->setDispData(GameObjectType::Item, kCurrencyItemId, saturate::mul<int>(amount, price),
                       static_cast<GameObjectType>(R::getDataInt(*item, "objectType")),
                       static_cast<long>(R::getDataLL(*item, "objectId")),
                       saturate::mul<int>(amount, R::getDataLL(*item, "rewardCount")));
    popup->setName(kPopupName);
    topParent(fallback)->addChild(popup, zOrder);
    popup->open();
}

} // namespace EditionExchangeDialog
