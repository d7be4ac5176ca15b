/*
 * Shows the price of one exchange entry and leads a tap on its button to the screen's callback.
 * setDispData keeps the entry in _valueMap, and the tap handler, the chooser and the confirmation
 * read it back from there, so it has to run before a tap can do anything useful. A tap compares
 * the owned count with the price and opens either a shortage notice or the amount chooser. The
 * chosen amount is turned into a number of exchanges, confirmed in a second popup and passed on as
 * an id and a count; the exchange itself is left to the callback.
 */
#include "Classes/pelmora/parts/gacha/others/GachaCellExchange.h"

#include "Classes/pelmora/Config/ConfigGacha.h"
#include "Classes/pelmora/Config/ConfigGachaExchange.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/parts/common/CommonConfirmPopup.h"
#include "Classes/pelmora/parts/gacha/GachaPartsUtil.h"
#include "Classes/pelmora/parts/gacha/others/GachaPopupBase.h"
#include "Classes/pelmora/parts/gacha/ring/RingExchangePopup.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ControlButton.h"

namespace {

constexpr std::int64_t kRingItemId = 50000001;

} // namespace

using gachaparts::lang;

namespace {

constexpr const char* kPopupName = "GachaPopupConfirm";
// The largest 32-bit int, which puts the popups above the scene's other children.
constexpr int kTopZ = 2147483647;

// Just the first of "exchangeItems" is used. An empty list or a first element that is not a map
// gives the shared _retMap, so callers get a valid reference in either case. Otherwise the
// reference points into the entry and must not outlive it.
const engine::ValueMap& firstOffer(const engine::ValueMap& entry) {
    const engine::ValueVector& items = PartsBaseObj::getDataVec(entry, "exchangeItems");
    if (items.empty() || items.front().getType() != engine::Value::Type::MAP) return PartsBaseObj::_retMap;
    return items.front().asValueMap();
}

} // namespace

GachaCellExchange* GachaCellExchange::create() {
    return engine::createAutoreleased<GachaCellExchange>();
}

GachaCellExchange::~GachaCellExchange() = default;

void GachaCellExchange::onEnter() {
    PartsBase::onEnter();
}

// Searches the user's object list anew on each call, so a tap works with the count of that moment
// and not with the one shown earlier. An object that is not in the list counts as 0 owned.
int GachaCellExchange::ownedCount() const {
    const long long item = getDataLL(_valueMap, "exchangeObjectId");
    for (const engine::Value& value : ConfigGachaExchange::getInstance()->getUserObjectDtoList()) {
        if (value.getType() != engine::Value::Type::MAP) continue;
        if (getDataLL(value.asValueMap(), "objectId") == item) return getDataInt(value.asValueMap(), "count");
    }
    return 0;
}

void GachaCellExchange::setDispData(const engine::ValueMap& entry, bool enabled) {
    _valueMap = entry;
    // Without an offer the nodes keep their state, though _valueMap already holds the new entry.
    if (getDataVec(entry, "exchangeItems").empty()) return;
    const engine::ValueMap& offer = firstOffer(entry);
    // The card is looked up just for object type 1, since for other types the id does not belong
    // to a card.
    const bool prince = getDataInt(offer, "objectType") == 1 &&
                        MCardDao::selectById(getDataLL(offer, "objectId")).deckAssignType == 1;
    setText("txt_release", PelmoraFormat::format(lang("01974"), getDataInt(entry, "objectCount"),
                                                 lang(prince ? "01972" : "01973")));
    setBtnEnable("btn_release", enabled);
    // A lack of rings changes the colour but not the button: with a price of 10 and 7 owned, an
    // enabled cell is grey and can still be tapped, which is how the player reaches the shortage
    // notice.
    const bool payable = enabled && ownedCount() >= getDataInt(entry, "objectCount");
    for (const char* member : {"btn_release", "txt_release", "img_ring"})
        setNodeColor(member, payable ? engine::Color3B::WHITE : _color3BGray);
}

void GachaCellExchange::btnEvent(engine::Ref* sender, unsigned int event) {
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    if (!button || (event != kTouchUpInside && event != kTouchUpOutside)) return;
    gachaparts::playSE("11001");
    if (button->getName() != "btn_release") return;
    // A check that returns false ends the tap here. With no check set, the tap goes on.
    if (_cbBeforeCheck && !_cbBeforeCheck()) return;
    const int required = getDataInt(_valueMap, "objectCount");
    const int owned = ownedCount();
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return;
    if (owned < required) {
        GachaPopupBase* notice = GachaPopupBase::createFromFile();
        if (!notice) return;
        scene->addChild(notice);
        notice->setName(kPopupName);
        engine::ValueMap disp;
        disp[paramGachaPopupBase[GachaPopupBase::kDispType]] = engine::Value(7);
        disp[paramGachaPopupBase[GachaPopupBase::kMessage]] = engine::Value(lang("01975"));
        notice->setDispData(disp, nullptr);
        return;
    }
    openChooser(required, owned);
}

void GachaCellExchange::openChooser(int required, int owned) {
    const engine::ValueMap& offer = firstOffer(_valueMap);
    const long long exchangeId = getDataLL(_valueMap, "objectExchangeId");
    // Both stay 0 when no row has this exchange id, and the chooser is then opened with these
    // zeros.
    int maxCount = 0;
    int made = 0;
    for (const engine::Value& value : ConfigGachaExchange::getInstance()->getMObjectExchange()) {
        if (value.getType() != engine::Value::Type::MAP) continue;
        if (getDataLL(value.asValueMap(), "objectExchangeId") != exchangeId) continue;
        maxCount = getDataInt(value.asValueMap(), "maxExchangeCount");
        made = getDataInt(value.asValueMap(), "userExchangeCount");
        break;
    }
    RingExchangePopup* chooser = RingExchangePopup::createFromFile();
    if (!chooser) return;
    chooser->setDispData(required, owned, static_cast<GameObjectType>(getDataInt(offer, "objectType")),
                         getDataLL(offer, "objectId"), getDataInt(offer, "rewardCount"), maxCount, made,
                         getDataLL(_valueMap, "exchangeObjectId"));
    // The counted reference keeps the cell alive while the popup is open, even if its list lets go
    // of it. The chooser is captured as a plain pointer, because a counted one inside its own
    // callback would keep the popup alive through itself.
    engine::RefPtr<GachaCellExchange> cell(this);
    chooser->setCallbackOnOkButton([cell, chooser, required] { cell->confirm(chooser, required); });
    chooser->setName(kPopupName);
    engine::Director::getInstance()->getRunningScene()->addChild(chooser, kTopZ);
    chooser->open();
}

// Turns the chosen reward units into exchanges and asks for confirmation. With a step of 5, an
// amount of 15 and a price of 10, that is 3 exchanges, 30 rings to pay and 15 units to receive.
void GachaCellExchange::confirm(RingExchangePopup* chooser, int required) {
    gachaparts::playSE("11001");
    chooser->close();
    // The chooser counts reward units; one exchange gives `step` of them.
    const int exchanges = chooser->getAmount() / chooser->getStep();
    const int received = chooser->getAmount();
    const engine::ValueMap& offer = firstOffer(_valueMap);
    CommonConfirmPopup* popup = CommonConfirmPopup::createFromFile();
    if (!popup) return;
    popup->setDispData(GameObjectType::Item, kRingItemId, exchanges * required,
                       static_cast<GameObjectType>(getDataInt(offer, "objectType")),
                       getDataLL(offer, "objectId"), received);
    engine::RefPtr<GachaCellExchange> cell(this);
    // The id and the count are captured by value, so the exchange that was confirmed stays the
    // same even if the cell is given another entry meanwhile.
    const long long exchangeId = getDataLL(_valueMap, "objectExchangeId");
    popup->setCallbackOnOkButton([cell, popup, exchangeId, exchanges] {
        gachaparts::playSE("11001");
        if (!cell->_cbGacha) return;
        ConfigGacha::getInstance()->setGachaAnimMode(ConfigGacha::GACHA_ANIM_MODE_NONE);
        engine::ValueMap handOff;
        handOff["objectExchangeId"] = engine::Value(exchangeId);
        handOff["count"] = engine::Value(exchanges);
        // The call goes through a copy, so the running function stays alive even if the screen
        // sets another callback on the cell during it.
        ExchangeCallback callback = cell->_cbGacha;
        callback(handOff, cell.get());
        popup->close();
    });
    popup->setCallbackOnCancelButton([popup] {
        gachaparts::playSE("11002");
        popup->close();
    });
    popup->setName(kPopupName);
    engine::Director::getInstance()->getRunningScene()->addChild(popup, kTopZ);
    popup->open();
}
