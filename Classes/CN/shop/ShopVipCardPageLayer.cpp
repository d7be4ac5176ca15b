/*
 * Shows one card of the shop and runs its purchase. The card comes in through setSceneParameter,
 * and updateAllUI writes texts, pictures and button state from it. A tap on the buy button goes to
 * beginPurchase, and the outcome comes back through finishPurchase, failPurchase or
 * cancelPurchase. Cancelling asks for the cards at once, while the other two hand refreshButton()
 * to their popup. The reply reaches eventConnectionEnd, which redraws the page and then lets
 * changeSceneByCards decide whether a new screen replaces it.
 */
#include "Classes/CN/shop/ShopVipCardPageLayer.h"
#include "Classes/pelmora/Scene/ScreenLayout.h"
#include "Classes/pelmora/core/ResourceNames.h"

#include <string>

#include "Classes/pelmora/Config/ConfigSaleVipCardStatus.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/pelmora/navigation/ShopVipCardPageLayerParameter.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/playerInfo/CommonSingleButtonPopup.h"
#include "Classes/pelmora/parts/shop/ShopCells.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/ui/ControlButton.h"

using engine::Value;
using engine::ValueMap;
using R = PartsBaseReader;

namespace {
const engine::Color3B kGrey(128, 128, 128);

// The page's texts of one card kind: 5, another non-zero kind; kind 0 keeps the layout's.
struct KindTexts {
    // Each field holds a text key, not the text. remainDay goes through withDays because it
    // carries a number; the others go through shopcell::lang.
    const char* remainDay;
    const char* itemNumber;
    const char* itemNumberTxt;
    const char* trend;
    const char* trend1;
};
// The keys follow the order of the fields, not of their numbers: 10423 is itemNumberTxt and so
// stands between 10412 and 10413.
constexpr KindTexts kKindFive{"10411", "10412", "10423", "10413", "10414"};
constexpr KindTexts kKindOther{"10421", "10426", "10422", "10424", "10425"};

std::string withDays(const char* key, int days) {
    const std::string value = std::to_string(days);
    return CCINIParserManager::getInstance()->getCNLang(key, "1", value.c_str());
}
} // namespace

ShopVipCardPageLayer* ShopVipCardPageLayer::createWithSpriteBuilderFile(const char* file) {
    return screenlayout::read<ShopVipCardPageLayer>(file, kLayout, "ShopVipCardPageLayer");
}

ShopVipCardPageLayer::ShopVipCardPageLayer() : ShopCardPageBase(SCENE_SHOP_VIP_CARD_PAGE_LAYER) {}

ShopVipCardPageLayer::~ShopVipCardPageLayer() {
    // Someone else may still hold the request when the page goes, so its pointer back to the page
    // is cleared. The comparison leaves a delegate alone that is no longer this page.
    if (_status && _status->getDelegate() == this) _status->setDelegate(nullptr);
}

void ShopVipCardPageLayer::setSceneParameter(ShopVipCardPageLayerParameter* parameter) {
    // Without a parameter _card stays empty on a new page, which is why the methods here test
    // _card before reading it.
    if (!parameter) return;
    _card = parameter->card();
}

bool ShopVipCardPageLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                     engine::Node* node) {
    return target == this && name && assignListedMember(*this, layoutmembers::contractOf(this), name, node);
}

static const layoutmembers::Contract* membersOfShopVipCardPageLayer() {
    // setText, setImg and setBtnEnable ask for nodes by these names, so the spelling must match to
    // the underscore: img_banner has none in front, _img_coin has one.
    static constexpr layoutmembers::Member kMembers[] = {
        LAYOUT_MEMBER("_receiveButtonLabel", engine::Label),
        LAYOUT_MEMBER("_buyButtonLabel", engine::Label),
        LAYOUT_MEMBER("_remainDayLabel", engine::Label),
        LAYOUT_MEMBER("_receiveButton", engine::ControlButton),
        LAYOUT_MEMBER("_buyButton", engine::ControlButton),
        LAYOUT_MEMBER("img_banner", engine::Sprite),
        LAYOUT_MEMBER("node_banner", engine::Node),
        LAYOUT_MEMBER("shopMonthCardBanner", engine::Node),
        LAYOUT_MEMBER("_itemAmountLabel", engine::Label),
        LAYOUT_MEMBER("_itemNumberLabel", engine::Label),
        LAYOUT_MEMBER("_itemNameLabel", engine::Label),
        LAYOUT_MEMBER("_itemNumberTxt", engine::Label),
        LAYOUT_MEMBER("_itemTrendLabel", engine::Label),
        LAYOUT_MEMBER("_itemTrendLabel1", engine::Label),
        LAYOUT_MEMBER("_img_coin", engine::Sprite),
    };
    static const layoutmembers::Contract kContract("Classes/CN/shop/ShopVipCardPageLayer", kMembers, true);
    return &kContract;
}
// Nothing reads this constant. It exists for its initialiser, which registers the member table for
// the class.
[[maybe_unused]] const bool kShopVipCardPageLayerRegistered =
    registerMemberContract<ShopVipCardPageLayer>(&membersOfShopVipCardPageLayer);

engine::SEL_CCControlHandler ShopVipCardPageLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                 const char* name) {
    static constexpr handlertable::Button<ShopVipCardPageLayer> kButtons[] = {
        {"onClickedBtnReceive", &ShopVipCardPageLayer::onClickedBtnReceive},
        {"onClickedBtnBuy", &ShopVipCardPageLayer::onClickedBtnBuy},
    };
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

// ---- what it shows

void ShopVipCardPageLayer::updateAllUI() {
    // Goes first because the next call is given _presentType.
    updatePresentType();
    changeReceiveBtnByType(_presentType);
    updateRemainDayLabelAndBuyButton();
    setBuyCellItemData();
}

void ShopVipCardPageLayer::updateRemainDayLabelAndBuyButton() {
    // Without a card the label shows 0 days. Type 5 with 12 days left gives text 10411 with "12",
    // type 3 gives 10421 with "12", and type 0 matches no branch, so the label is not touched.
    if (!_card)
        setText("_remainDayLabel", withDays("10411", 0));
    else if (_card->type == 5)
        setText("_remainDayLabel", withDays(kKindFive.remainDay, _card->remainDay));
    else if (_card->type != 0)
        setText("_remainDayLabel", withDays(kKindOther.remainDay, _card->remainDay));
    setText("_buyButtonLabel", shopcell::lang("10007"));
}

void ShopVipCardPageLayer::setBuyCellItemData() {
    if (!_card) return;
    setText("_itemAmountLabel", _card->dispAmount);
    setText("_itemNameLabel", _card->itemName);
    if (_card->type != 0) {
        const KindTexts& texts = _card->type == 5 ? kKindFive : kKindOther;
        setText("_itemNumberLabel", shopcell::lang(texts.itemNumber));
        setText("_itemNumberTxt", shopcell::lang(texts.itemNumberTxt));
        setText("_itemTrendLabel", shopcell::lang(texts.trend));
        setText("_itemTrendLabel1", shopcell::lang(texts.trend1));
    }
    // A layout without this node is accepted: neither the path is built nor setImg called.
    if (getObject("img_banner"))
        setImg("img_banner", resourcenames::join("images/ui/", _card->detailImage).c_str());
    if (getObject("_img_coin"))
        setImg("_img_coin", resourcenames::join("images/ui/", _card->coinImageId).c_str());
    // This only switches the button off; no branch here switches it on again. The label is greyed
    // separately from the button because it is a layout member of its own.
    if (_card->limitBuy == 0) {
        setBtnEnable("_buyButton", false);
        setNodeColor("_buyButton", kGrey);
        setTextColor("_buyButtonLabel", kGrey);
    }
}

std::string ShopVipCardPageLayer::purchaseMessage() const {
    // The order of the tests matters. Type 0 gives an empty text even if the card has a
    // lotteryDesc; for the other types lotteryDesc wins over the kind's text. Type 5 with no
    // lotteryDesc and num 3 formats 10417 with the title and 3, while type 2 formats 10428 with
    // the title alone.
    if (!_card || _card->type == 0) return "";
    if (!_card->lotteryDesc.empty()) return _card->lotteryDesc;
    if (_card->type == 5) return PelmoraFormat::format(shopcell::lang("10417"), _card->title, _card->num);
    return PelmoraFormat::format(shopcell::lang("10428"), _card->title);
}

// ---- the purchase

void ShopVipCardPageLayer::onClickedBtnBuy(engine::Ref*, unsigned int) {
    // A card bought out keeps its button off; a tap that still arrives buys nothing.
    if (_card && _card->limitBuy == 0) return;
    // The pointer leads into the optional held by this page, so it is valid only while the page
    // lives and _card is not replaced. Without a card null is passed.
    beginPurchase(_card ? &*_card : nullptr, "10415");
}

void ShopVipCardPageLayer::finishPurchase(const char* message) {
    // A registration the server never confirmed ends here too: it says so, never "bought".
    const std::string pending = shopcell::lang("10283");
    // The unconfirmed case is recognised by its text alone: the message must equal text 10283
    // exactly. A null message counts as confirmed.
    const bool unconfirmed = message && pending == message;
    // The string returned by purchaseMessage() is a temporary that lives until this statement
    // ends, so its c_str() may be read during the call but not kept after it.
    createSinglePopup(unconfirmed ? message : purchaseMessage().c_str(), refreshButton());
}

void ShopVipCardPageLayer::failPurchase(const char* message) {
    createSinglePopup(message, refreshButton());
}

void ShopVipCardPageLayer::cancelPurchase(const char*) {
    // No popup is shown on this path, so there is no refresh button to wait for and the cards are
    // requested right here.
    endPurchase();
    requestStatus();
}

// ---- the fresh card

void ShopVipCardPageLayer::requestStatus() {
    // An earlier request may still be running. Detaching it keeps its late reply from redrawing
    // the page and changing the scene a second time.
    if (_status && _status->getDelegate() == this) _status->setDelegate(nullptr);
    // The RefPtr must take its own reference before release() gives up the one from new; the other
    // way round the object would be destroyed before it is sent.
    _status = new ConfigSaleVipCardStatus();
    _status->release(); // kept by the RefPtr alone
    _status->setDelegate(this);
    _status->sendTo(reqpath::ConfigSaleVipCardStatus::info, false, false);
}

void ShopVipCardPageLayer::eventConnectionEnd(std::string apiPath, engine::Ref*) {
    if (apiPath != reqpath::ConfigSaleVipCardStatus::info) return;
    hideLoadingConnect();
    // Redraws before the scene decision, because changeSceneByCards may leave this page standing.
    updateAllUI();
    if (_status) changeSceneByCards(_status->getCardList());
}

void ShopVipCardPageLayer::changeSceneByCards(const engine::ValueVector& cards) {
    // With listed cards 7 and 9, a page for 9 finds its match and opens again, while a page for 4
    // goes to the card list. An empty reply also leads to the list. A reply that has cards but no
    // listed one changes nothing.
    bool anyListed = false;
    // Points into cards, so it is good only during this call; cardEntry builds the new page's
    // parameter from it below.
    const ValueMap* same = nullptr;
    for (const Value& v : cards) {
        if (v.getType() != Value::Type::MAP || !ConfigSaleVipCardStatus::isListed(v.asValueMap())) continue;
        anyListed = true;
        const ValueMap& card = v.asValueMap();
        if (_card &&
            R::getDataInt(R::getDataMap(card, "paymentItemDto"), "paymentItemId") == _card->paymentItemId) {
            same = &card;
            break;
        }
    }
    ApplicationManager* app = ApplicationManager::getInstance();
    if (same) {
        app->changeSceneExec(
            SceneBuildInfo(SCENE_SHOP_VIP_CARD_PAGE_LAYER,
                           new ShopVipCardPageLayerParameter(ConfigSaleVipCardStatus::cardEntry(*same))));
    } else if (cards.empty() || anyListed) {
        app->changeSceneExec(SceneBuildInfo(SCENE_SHOP_VIP_CARD_LAYER, nullptr));
    } else {
        // Only cards without an end date: the page stays as it is.
        return;
    }
    // Runs only after one of the two scene changes above. The early return keeps the third case
    // away from here, since no new screen has taken this page's place then.
    app->deletePreviousScene();
}
