/*
 * Runs the screen on which a player spends items to raise one prince's sun or moon value.
 * setSceneParameter copies the prince's row, fills in both forms and builds the item list;
 * updateDisp later redraws everything from the tables. A press in a list cell goes through select,
 * which copies the cell's values and decides whether that item may be used at all. A confirmed use
 * holds usingItem until its reply or error arrives, and meanwhile the screen can be neither
 * pressed nor left. The caption leads out in two steps: nextSceneType is stored, then
 * notifyCaptionEndComplete changes the scene.
 */
#include "Classes/pelmora/Scene/prince/PrinceTendingShowLayer.h"

#include <algorithm>
#include <cstring>

#include "Classes/pelmora/Config/ConfigPrinceEvolutionUseItem.h"
#include "Classes/pelmora/Scene/prince/PrinceTendingShowLayerParameter.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MItemDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardEvolutionDao.h"
#include "Classes/pelmora/data/card/TUserCardBookDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/navigation/PrinceDetailLayerParameter.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/gacha/others/GachaPopupBase.h"
#include "Classes/pelmora/parts/prince/PrinceTendingListItem.h"
#include "Classes/pelmora/parts/prince/PrinceTendingPopups.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/network/PayingSend.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/utils/Saturate.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
#include "engine/ui/ControlButton.h"

namespace {
constexpr int kSunItem = 1, kMoonItem = 2;
constexpr int kSecretArchiveViewType = 2;
constexpr int kSmallImage = 1;
constexpr int kShortageDispType = 8;
const engine::Size kCellSize(300, 85);
constexpr const char* kShortagePopupName = "pelmora-popup-GachaPopupBase";

void play(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}

using cnlang::lang;

// One blank date is enough to make the item valid at any time, even if the other date has passed.
// With both dates set the two ends count as inside: for a period of 100 to 200, the times 100 and
// 200 pass and 201 does not.
bool validAt(const MItem& item, std::int64_t now) {
    if (item.validStartDate.empty() || item.validEndDate.empty()) return true;
    return DateUtil::timeValueOf(item.validStartDate) <= now &&
           now <= DateUtil::timeValueOf(item.validEndDate);
}
} // namespace

// --- rules ---

bool PrinceTendingShowLayer::isEvolutionTending(const TUserCard& card, CharacterType type) {
    // Equal values count for both sides. At 30 and 30 both calls return true, so updateDisp lights
    // both frames; at sun 40 and moon 30 only the sun's call does.
    if (type == CharacterType::Sun) return card.characterSun >= card.characterMoon;
    if (type == CharacterType::Moon) return card.characterMoon >= card.characterSun;
    return true;
}

// An item is usable only when its own side is strictly lower. With sun 40 and moon 30, a sun item
// gives kInfoSunTilt, while a moon item passes both tests and ends as kInfoNone. At 30 and 30
// either item ends as kInfoEven, so level values block both.
PrinceTendingShowLayer::InfoPopupType PrinceTendingShowLayer::infoPopupTypeFor(int itemType, int sun,
                                                                               int moon) {
    if (itemType == kSunItem && moon < sun) return kInfoSunTilt;
    if (itemType == kMoonItem && sun < moon) return kInfoMoonTilt;
    return sun == moon ? kInfoEven : kInfoNone;
}

// The rows are copied out, so the list on screen does not follow later changes to the item table.
std::vector<MItem> PrinceTendingShowLayer::tendingItems(std::int64_t now) {
    std::vector<MItem> out;
    for (auto [it, end] = MItemDao::selectAll(); it != end; ++it) {
        const MItem& item = it->second;
        if ((item.itemType == kSunItem || item.itemType == kMoonItem) && validAt(item, now))
            out.push_back(item);
    }
    // Items with the same sortNo have no fixed order among themselves, since std::sort is not
    // stable.
    std::sort(out.begin(), out.end(), [](const MItem& a, const MItem& b) { return a.sortNo < b.sortNo; });
    return out;
}

// --- building ---

PrinceTendingShowLayer* PrinceTendingShowLayer::create() {
    return engine::createAutoreleased<PrinceTendingShowLayer>();
}

PrinceTendingShowLayer::PrinceTendingShowLayer() = default;

PrinceTendingShowLayer::~PrinceTendingShowLayer() {
    // The request was retained in sendUseItemApi and may still be on its way. Its delegate is
    // cleared so that a late reply does not call a destroyed screen, but only if it still points
    // here, so a different delegate would stay in place.
    if (useItemRequest) {
        if (useItemRequest->getDelegate() == this) useItemRequest->setDelegate(nullptr);
        useItemRequest->release();
    }
}

bool PrinceTendingShowLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                       engine::Node* node) {
    // No node is bound to a member here. They are passed on under their layout names, and the rest
    // of the class reaches them by name through getObject, setImg, setText and setNodeVisible, so
    // renaming a node in the layout means changing the string here too.
    if (target != this || !name || !node) return false;
    return PartsBaseObj::onAssignCCBMemberVariable(name, node);
}

engine::SEL_CCControlHandler PrinceTendingShowLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                   const char* name) {
    // The entry has to match the layout's selector text exactly, trailing colon included. One
    // handler serves several buttons; btnEvent tells them apart by node name.
    static constexpr handlertable::Button<PrinceTendingShowLayer> kButtons[] = {
        {"btnEvent:", &PrinceTendingShowLayer::btnEvent},
    };
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

// The steps depend on each other: showSide reads userCard, and createTableView asks for the row
// count and fills cells at once, so both the prince and the items must be there before it. The
// parameter is kept even when the prince is refused, because pressedBack reads its return scene.
void PrinceTendingShowLayer::setSceneParameter(PrinceTendingShowLayerParameter* shown) {
    parameter = shown;
    // No parameter, or a prince the table no longer holds: built on the table's empty row the
    // screen would list the items and offer to spend them on card 0 (a paying request for no
    // prince). It opens without them; its back button still leaves.
    if (!parameter || !TUserCardDao::isById(parameter->userCardId)) {
        engine::log(engine::LogLevel::Error, "PrinceTendingShowLayer: no prince %lld to tend",
                    static_cast<long long>(parameter ? parameter->userCardId : 0));
        return;
    }
    userCard = TUserCardDao::selectById(parameter->userCardId);
    setImg("img_princeOrigin", PelmoraResourceUtil::getCardImagePath(userCard.cardId, kSmallImage));
    showSide(CharacterType::Sun, "img_princeSun", "img_possessSun", "btn_infoSun", "node_secret_sun");
    showSide(CharacterType::Moon, "img_princeMoon", "img_possessMoon", "btn_infoMoon", "node_secret_moon");
    // The items are collected once. One whose period runs out while the screen is open stays
    // listed, since updateDisp redraws the same vector.
    items = tendingItems(TimeSyncLogic::getInstance()->getSyncedUnixTime());
    createTableView();
    updateDisp();
}

void PrinceTendingShowLayer::showSide(CharacterType type, const char* picture, const char* possess,
                                      const char* info, const char* secret) {
    // Without an evolution of this type the side's nodes stay as the layout has them.
    if (!MCardEvolutionDao::isById(userCard.cardId, type)) return;
    const std::int64_t form = MCardEvolutionDao::selectById(userCard.cardId, type).evoAfterCardId;
    setImg(picture, PelmoraResourceUtil::getCardImagePath(form, kSmallImage));
    // The possession mark and the detail button both depend on the player's card book, so a form
    // that has not been met offers no way to its detail screen.
    const bool met = TUserCardBookDao::isById(userCard.accountId, form);
    setNodeVisible(possess, met);
    setNodeVisible(info, met);
    // A form of this archive type that is not yet in the book shows the secret node in place of
    // its picture. Being met, or being of another type, brings the picture and hides the secret
    // node, so exactly one of the two is visible.
    const bool secretForm = MCardDao::selectById(form).archiveViewType == kSecretArchiveViewType;
    setNodeVisible(secret, secretForm && !met);
    setNodeVisible(picture, !secretForm || met);
}

void PrinceTendingShowLayer::buildViews() {
    showGlobalMainMenu(true, 0.4f, 0.2f, nullptr);
    showStatusBar(true, 0.5f, 0.2f, nullptr, true);
}

void PrinceTendingShowLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    if (m_rootNode) return; // a wrapper of a layout the base read itself
    setCaption(SCENE_PRINCE_TENDING_SHOW, true, this);
}

// The caption was set in onEnter but is shown only after the transition, and it is enabled in
// notifyCaptionStartComplete.
void PrinceTendingShowLayer::onEnterTransitionDidFinish() {
    PelmoraCoreLayer::onEnterTransitionDidFinish();
    showCaption();
}

void PrinceTendingShowLayer::createTableView() {
    // Built once; later changes go through reloadData in updateDisp.
    if (tableView) return;
    engine::Node* scroll = getObject("node_scroll");
    engine::Node* base = getObject("node_base");
    engine::Node* baseScroll = getObject("node_baseScroll");
    if (!scroll || !base || !baseScroll) {
        engine::log(engine::LogLevel::Error, "PrinceTendingShowLayer: the layout lacks its list nodes");
        return;
    }
    // The list takes up the height by which node_base exceeds node_baseScroll. With a scroll node
    // of 400, a base of 900 and a baseScroll of 800, it becomes 500 high. The width is not
    // stretched; the position below shifts by half the width difference instead, which keeps the
    // list centred.
    const engine::Size size(scroll->getContentSize().width, scroll->getContentSize().height +
                                                                base->getContentSize().height -
                                                                baseScroll->getContentSize().height);
    tableView = engine::TableView::create(this, size);
    if (!tableView) return;
    tableView->setPosition(engine::Vec2(
        scroll->getPositionX() + (base->getContentSize().width - baseScroll->getContentSize().width) / 2,
        scroll->getPositionY()));
    tableView->setDelegate(this);
    tableView->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TOP_DOWN);
    base->addChild(tableView);
    // The content offset tested next depends on the content size, which is known only once the
    // rows have been counted.
    tableView->reloadData();
    // Filled from the top, the table starts at view height minus content height, so a negative
    // offset means the rows do not fit. Ten rows of 85 in a view of 500 give -350 and get a bar;
    // five rows give 75 and need none.
    if (tableView->getContentOffset().y < 0) {
        scrollBar = dynamic_cast<SpriteBuilderScrollBar*>(PartsBase::loadUI("ccbi/parts/ScrollBar.ccbi"));
        if (scrollBar) {
            base->addChild(scrollBar);
            scrollBar->init(tableView, 0);
            scrollBar->setPosition(tableView->getPositionX() + tableView->getViewSize().width,
                                   tableView->getPositionY());
        }
    }
}

engine::Size PrinceTendingShowLayer::cellSizeForTable(engine::TableView*) {
    return kCellSize;
}

ssize_t PrinceTendingShowLayer::numberOfCellsInTableView(engine::TableView*) {
    return static_cast<ssize_t>(items.size());
}

engine::TableViewCell* PrinceTendingShowLayer::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    engine::TableViewCell* cell = table->dequeueCell();
    PrinceTendingListItem* item = nullptr;
    // A recycled cell still carries its list item under kCellTag, so the item is looked up there
    // before a new one is loaded.
    if (cell) {
        item = dynamic_cast<PrinceTendingListItem*>(cell->getChildByTag(kCellTag));
    } else {
        cell = engine::TableViewCell::create();
    }
    if (!item) {
        item = PrinceTendingListItem::createFromFile();
        // The table still gets a cell when the list item cannot be loaded; that row is just empty.
        if (!item) return cell;
        // The callbacks are hooked once, when the list item is built. Each hands over the list
        // item itself rather than an index, so a recycled cell acts on the row it shows now, not
        // on the one it was made for.
        item->setCallbackOnUse([this](PrinceTendingListItem* c) { onUse(c); });
        item->setCallbackOnBuy([this](PrinceTendingListItem* c) { onBuy(c); });
        item->setCallbackOnLack([this](PrinceTendingListItem* c) { onLack(c); });
        item->setTag(kCellTag);
        item->setPositionX((table->getViewSize().width - item->getContentSize().width) / 2);
        cell->addChild(item);
    }
    // Both new and recycled cells are filled here, with the present userCard. That is why
    // updateDisp refreshes userCard before it reloads the table.
    if (idx >= 0 && static_cast<std::size_t>(idx) < items.size())
        item->setDispData(items[static_cast<std::size_t>(idx)], userCard, table);
    return cell;
}

void PrinceTendingShowLayer::scrollViewDidScroll(engine::ScrollView* view) {
    // There is no bar while the table is first being filled, nor later when all the rows fit.
    if (scrollBar) scrollBar->scrollViewDidScroll(view);
}

void PrinceTendingShowLayer::updateDisp() {
    reloadSetDispData();
    // Read again first, because the frames, numbers, banners and cells below all draw from this
    // copy. If the row has gone, the last known values stay.
    if (TUserCardDao::isById(userCard.userCardId)) userCard = TUserCardDao::selectById(userCard.userCardId);
    const bool sun = isEvolutionTending(userCard, CharacterType::Sun);
    const bool moon = isEvolutionTending(userCard, CharacterType::Moon);
    setNodeVisible("img_frameSun", sun);
    setNodeVisible("img_frameMoon", moon);
    if (auto* arrow = dynamic_cast<PartsBase*>(getObject("ccb_arrow"))) {
        arrow->setNodeVisible("img_left", sun);
        arrow->setNodeVisible("img_right", moon);
    }
    setText("txt_sun", PelmoraFormat::format("%d", userCard.characterSun));
    setText("txt_moon", PelmoraFormat::format("%d", userCard.characterMoon));
    auto* bannerSun = dynamic_cast<PartsBase*>(getObject("ccb_selectSun"));
    auto* bannerMoon = dynamic_cast<PartsBase*>(getObject("ccb_selectMoon"));
    // Both banners name their text node txt_sun, the moon's as well.
    auto lean = [](PartsBase* banner, const char* text) {
        if (!banner) return;
        banner->setText("txt_sun", lang(text));
        banner->runAnimationsForSequenceNamed("trend", 0);
    };
    const char* balance = "images/ui/ico_00060.png";
    // Unlike the frames, the banners need a strict lead. Sun 40 and moon 30 show the sun's banner;
    // at 30 and 30 both frames are lit, neither banner is shown and the first balance picture
    // stays.
    if (userCard.characterSun > userCard.characterMoon) {
        lean(bannerSun, "01105");
        balance = "images/ui/ico_00062.png";
    } else if (userCard.characterMoon > userCard.characterSun) {
        lean(bannerMoon, "01106");
        balance = "images/ui/ico_00061.png";
    }
    if (bannerSun) bannerSun->setVisible(userCard.characterSun > userCard.characterMoon);
    if (bannerMoon) bannerMoon->setVisible(userCard.characterMoon > userCard.characterSun);
    setImg("img_balance", balance);
    if (tableView) tableView->reloadData();
}

// --- items ---

PrinceTendingShowLayer::InfoPopupType PrinceTendingShowLayer::getInfoPopupType() const {
    // Judged on the screen's own copy of the prince, so the answer is as recent as the last
    // updateDisp.
    return infoPopupTypeFor(selectedItem.itemType, userCard.characterSun, userCard.characterMoon);
}

// True means the caller may go on with its own action. The selection is copied before the check
// because getInfoPopupType reads selectedItem, and it stays set even when the answer is false.
bool PrinceTendingShowLayer::select(PrinceTendingListItem* cell) {
    // One use at a time: a press while the use is on its way does nothing.
    if (!cell || usingItem || getIsMovePage() || nextSceneType != kSceneNone) return false;
    selectedItem = cell->getMItem();
    hasSelection = true;
    selectedPossession = cell->getTUserItem().num;
    const TCoin coins = cell->getTCoin();
    // How many coins are lacking for the shop's price: a price of 500 against 120 held gives 380.
    // Only the shortage popup uses it.
    selectedShortage = saturate::sub(cell->getMShopItemUnit().coin, coins.total());
    const InfoPopupType type = getInfoPopupType();
    if (type == kInfoNone) return true;
    dispUseItemInfoPopUp(type);
    return false;
}

void PrinceTendingShowLayer::onUse(PrinceTendingListItem* cell) {
    if (select(cell)) dispUseItemPopUp();
}

// The same check as for a use applies, so an item for the side that is not lower opens its
// explanation instead of the shop.
void PrinceTendingShowLayer::onBuy(PrinceTendingListItem* cell) {
    if (select(cell)) leave(SCENE_SHOP_ITEM);
}

void PrinceTendingShowLayer::onLack(PrinceTendingListItem* cell) {
    if (select(cell)) dispPurchaseStonePopUp();
}

void PrinceTendingShowLayer::dispUseItemInfoPopUp(InfoPopupType type) {
    engine::Node* parent = getParent() ? getParent() : this;
    // The popups hang on the parent under a fixed name, and finding that name there keeps a second
    // press from stacking another one.
    if (parent->getChildByName(PrinceTendingInfoPopup::getPopupName())) return;
    // The cast works only while kInfoSunTilt and kInfoMoonTilt carry the same numbers as the sun
    // and moon in CharacterType. select has already returned for kInfoNone.
    PrinceTendingInfoPopup* popup =
        type == kInfoEven ? PrinceTendingInfoPopup::createEvenPopup(CharacterType::Sun, CharacterType::Moon)
                          : PrinceTendingInfoPopup::createTiltPopup(static_cast<CharacterType>(type));
    if (!popup) return;
    parent->addChild(popup);
    popup->open();
}

void PrinceTendingShowLayer::dispUseItemPopUp() {
    engine::Node* parent = getParent() ? getParent() : this;
    // Nothing is sent from here. The request goes out only through the callback given to the
    // popup, which runs sendUseItemApi on the selection copied earlier.
    if (!hasSelection || parent->getChildByName(PrinceTendingUsePopup::getPopupName())) return;
    PrinceTendingUsePopup* popup =
        PrinceTendingUsePopup::createPopup(MCardDao::selectById(userCard.cardId).name, CharacterType::Sun,
                                           userCard.characterSun, CharacterType::Moon, userCard.characterMoon,
                                           selectedItem, selectedPossession, [this] { sendUseItemApi(); });
    if (!popup) return;
    parent->addChild(popup);
    popup->open();
}

void PrinceTendingShowLayer::sendUseItemApi() {
    // Checked again although select did so, since time passes between the press and the
    // confirmation. One request object is made on first use and kept for all later ones.
    if (!hasSelection || usingItem || getIsMovePage()) return;
    if (!useItemRequest) {
        useItemRequest = ConfigPrinceEvolutionUseItem::create();
        useItemRequest->retain();
    }
    // Tested before the setters, so a request still on its way keeps the prince and item it was
    // sent with.
    if (PayingSend::isInFlight(useItemRequest)) return;
    useItemRequest->setDelegate(this);
    // This takes the id of the player's own card, not the card id that the pictures and names are
    // looked up by.
    useItemRequest->setBaseCardId(static_cast<long>(userCard.userCardId));
    // A list with a single entry and a count of 1: each confirmation spends one item.
    useItemRequest->setItemInfo(engine::ValueVector{engine::Value(engine::ValueMap{
        {"itemId", engine::Value(PelmoraFormat::format("%lld", static_cast<long long>(selectedItem.itemId)))},
        {"count", engine::Value(1)}})});
    // Set before sending, so an answer that came during sendTo would still be the last to change
    // the flag. If the send is refused no answer will come, and the flag is cleared at once.
    setUsingItem(true);
    if (!useItemRequest->sendTo(ConfigPrinceEvolutionUseItem::RequestTag, false, false)) setUsingItem(false);
}

void PrinceTendingShowLayer::setUsingItem(bool using_) {
    usingItem = using_;
    // The menus would leave the screen before the use has answered.
    setButtonEnableGlobalMenuAndStatusBar(!using_, false);
}

void PrinceTendingShowLayer::eventConnectionEnd(std::string apiPath, engine::Ref* request) {
    PelmoraCoreLayer::eventConnectionEnd(apiPath, request);
    if (apiPath != ConfigPrinceEvolutionUseItem::RequestTag) return;
    setUsingItem(false);
    engine::Node* parent = getParent() ? getParent() : this;
    // The values from before the use: the popup adds the item to its side.
    if (PrinceTendingResultPopup* popup = PrinceTendingResultPopup::createPopup(
            MCardDao::selectById(userCard.cardId).name, CharacterType::Sun, userCard.characterSun,
            CharacterType::Moon, userCard.characterMoon, selectedItem)) {
        parent->addChild(popup);
        popup->open();
    }
    // This must follow the popup, because it replaces userCard with the row after the use. With 30
    // before and an item worth 10, the popup would otherwise start from 40 and count the item
    // twice.
    updateDisp();
}

void PrinceTendingShowLayer::eventConnectionError(std::string apiPath, engine::Ref* request) {
    PelmoraCoreLayer::eventConnectionError(apiPath, request);
    // The tables are as they were; a retry from the error popup is refused a second flight by
    // the request itself.
    if (apiPath == ConfigPrinceEvolutionUseItem::RequestTag) setUsingItem(false);
}

void PrinceTendingShowLayer::dispPurchaseStonePopUp() {
    engine::Node* parent = getParent() ? getParent() : this;
    if (parent->getChildByName(kShortagePopupName)) return;
    GachaPopupBase* popup = GachaPopupBase::createFromFile();
    if (!popup) return;
    popup->setName(kShortagePopupName);
    // The shop is opened at once, not after the caption's hide as the buy road does.
    popup->setCallbackOnRight([this](GachaPopupBase*) {
        if (getIsMovePage() || nextSceneType != kSceneNone) return;
        setIsMovePage(true);
        ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_SHOP_COIN, nullptr));
    });
    engine::ValueMap disp;
    disp[paramGachaPopupBase[GachaPopupBase::kDispType]] = engine::Value(kShortageDispType);
    // The shortage is passed as a long long, so the placeholder in text 01113 has to fit that
    // type.
    disp[paramGachaPopupBase[GachaPopupBase::kMessage]] =
        engine::Value(PelmoraFormat::format(lang("01113"), static_cast<long long>(selectedShortage)));
    disp[paramGachaPopupBase[GachaPopupBase::kTxtRightBtn]] = engine::Value(lang("01114"));
    disp[paramGachaPopupBase[GachaPopupBase::kTxtLeftBtn]] = engine::Value(lang("01115"));
    popup->setDispData(disp, nullptr, engine::TextHAlignment::CENTER);
    parent->addChild(popup);
}

// --- leaving ---

void PrinceTendingShowLayer::btnEvent(engine::Ref* sender, unsigned int event) {
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    // Refused presses return before the sound, so they are silent.
    if (!button || (event != 32 && event != 64) || getIsMovePage() || usingItem) return;
    play("11001");
    const std::string& name = button->getName();
    // The present form is opened as the player's own card, by userCardId. The sun and moon forms
    // are known only by card id and go through moveToPrinceDetail as previews.
    if (name == "btn_infoOrigin") {
        setIsMovePage(true);
        ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(
            SCENE_PRINCE_DETAIL, PrinceDetailLayerParameter::createOwnPrince(userCard.userCardId)));
        return;
    }
    if (name != "btn_infoSun" && name != "btn_infoMoon") return;
    const CharacterType type = name == "btn_infoSun" ? CharacterType::Sun : CharacterType::Moon;
    if (MCardEvolutionDao::isById(userCard.cardId, type))
        moveToPrinceDetail(MCardEvolutionDao::selectById(userCard.cardId, type).evoAfterCardId);
}

void PrinceTendingShowLayer::moveToPrinceDetail(std::int64_t cardId) {
    setIsMovePage(true);
    auto* detail = new PrinceDetailLayerParameter();
    detail->dispType = PrinceDetailLayerParameter::kDispCardPreview;
    detail->targetId = cardId;
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_PRINCE_DETAIL, detail));
}

// The first destination wins. The scene does not change here: hiding the caption leads to
// notifyCaptionEndComplete, which reads nextSceneType.
void PrinceTendingShowLayer::leave(int sceneType) {
    if (getIsMovePage() || nextSceneType != kSceneNone) return;
    nextSceneType = sceneType;
    hideCaption();
}

void PrinceTendingShowLayer::keyBackClicked(engine::Event*) {
    // The key closes one thing at a time: the base's popup, then the shortage popup by way of its
    // left button, and only then the screen.
    if (currentPopup && currentPopup->isOpen()) {
        hidePopup(true);
        return;
    }
    // The tending popups take the key before the screen does (their own listener, above it).
    engine::Node* parent = getParent() ? getParent() : this;
    if (auto* shortage = dynamic_cast<GachaPopupBase*>(parent->getChildByName(kShortagePopupName))) {
        shortage->invokeButtonEvent("btn_left");
        return;
    }
    pressedBack(nullptr);
}

void PrinceTendingShowLayer::pressedBack(Caption*) {
    // Not while the use is on its way: its reply belongs to this screen.
    if (usingItem || getIsMovePage() || nextSceneType != kSceneNone) return;
    play("11002");
    // A given return scene waits for the caption to go, like leave.
    if (parameter && parameter->returnSceneType != SCENE_LAST) {
        nextSceneType = parameter->returnSceneType;
        hideCaption();
        return;
    }
    // Without a return scene the change happens at once. nextSceneType stays empty, so the
    // caption's end finds nothing to do and does not change the scene a second time.
    hideCaption();
    setIsMovePage(true);
    ApplicationManager::getInstance()->changePreviousScene();
}

void PrinceTendingShowLayer::notifyCaptionStartComplete(Caption*) {
    setCaptionEnable(true);
}

void PrinceTendingShowLayer::notifyCaptionEndComplete(Caption*) {
    // nextSceneType is not reset afterwards, so presses that arrive during the change are still
    // refused.
    if (nextSceneType == kSceneNone) return;
    const int next = nextSceneType;
    setIsMovePage(true);
    // A new evolution screen takes its prince from what the evolution remembers.
    if (next == SCENE_PRINCE_DETAIL)
        ApplicationManager::getInstance()->changePreviousScene();
    else
        ApplicationManager::getInstance()->changeSceneExec(
            SceneBuildInfo(static_cast<PelmoraSceneType>(next), nullptr));
}
