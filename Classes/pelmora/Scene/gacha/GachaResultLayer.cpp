/*
 * Shows the results held by ConfigGacha as a table, in one of two forms chosen from the return
 * scene: one result per row, or five prince items per row. onEnter sets background, caption, row
 * count and list mode before it builds the table, because the table reads those fields while it
 * loads. After the transition the list appears, and a delay later the popups for granted items, a
 * new story and new voices can follow one another. _isAutoPopupShowing blocks the buttons while
 * that chain runs, and the move-page flag blocks them once a way out is taken. The OK button, the
 * pickup decision and the caption's back button lead out and drop the present-box data on the way.
 */
#include "Classes/pelmora/Scene/gacha/GachaResultLayer.h"
#include "Classes/pelmora/Scene/ScreenLayout.h"
#include "Classes/pelmora/constants/NameConstants.h"

#include <cmath>

#include "Classes/DefineFunc.h"
#include "Classes/pelmora/Config/ConfigEvent.h"
#include "Classes/pelmora/Config/ConfigGacha.h"
#include "Classes/pelmora/Config/ConfigMemopiInfo.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Scene/BannerTargetParameters.h"
#include "Classes/pelmora/Scene/event/ticketExchange/TicketExchangeLayerParameter.h"
#include "Classes/pelmora/Scene/gacha/GachaRules.h"
#include "Classes/pelmora/Scene/gacha/GachaScreenReader.h"
#include "Classes/pelmora/Scene/gacha/PickupCustom/PickupDecision.h"
#include "Classes/pelmora/Scene/party/PartyAnimLayerParameter.h"
#include "Classes/pelmora/Scene/quest/QuestResultSequenceManager.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/core/PurgeUtil.h"
#include "Classes/pelmora/data/MPickupCustomGacha.h"
#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/pelmora/data/ValueAsMap.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/quest/MQuestDao.h"
#include "Classes/pelmora/logic/CardVoiceLogic.h"
#include "Classes/pelmora/logic/PickupCustomGachaLogic.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/navigation/PrinceDetailLayerParameter.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/common/ResourcePreloader.h"
#include "Classes/pelmora/parts/gacha/others/GachaPrinceSimpleDetailPopup.h"
#include "Classes/pelmora/parts/gacha/others/GachaStoryPopup.h"
#include "Classes/pelmora/parts/gacha/pickup/PickupCustomGachaPopup.h"
#include "Classes/pelmora/parts/prince/PrinceSkillPopup.h"
#include "Classes/pelmora/parts/prince/memopi/MemopiGrantItemPopup.h"
#include "Classes/pelmora/parts/prince/memopi/MemopiSimpleDetailPopup.h"
#include "Classes/pelmora/parts/prince/memopi/MemopiSkillPopup.h"
#include "Classes/pelmora/parts/prince/story/PrinceBookItem.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
#include "engine/base/Log.h"
#include "engine/ui/Control.h"
#include "engine/ui/TableViewCell.h"

namespace {

// Seconds from the end of the scene transition to autoShowPopup. When a popup is due, the buttons
// are already blocked during this wait.
constexpr float kAutoPopupDelay = 1.5f;

} // namespace

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;
using R = PartsBaseReader;

namespace {
// Taken from pickupdecision, which opens the popup, so that the lookups by name here use the same
// string.
constexpr const char* kPickupGetName = pickupdecision::kGetPopupName;
constexpr const char* kAutoPopupKey = "GachaResultLayer.autoShowPopup";
constexpr const char* kCellLayout = GachaCellItem::kLayout;
// Passed as a CardVoiceType to the random voice pick, for cards and styles alike.
constexpr int kPrinceVoiceType = 16;
// Prince items per battle row. The row count in onEnter divides by a literal 5, so both have to
// change together.
constexpr int kBattleRowItems = 5;
// One below the largest 32-bit int, which puts popups above the layer's other children.
constexpr int kPopupZOrder = 2147483646;
const std::string& kSkillPopupName = names::PrinceListAllLayer::PRINCE_SKILL_POPUP;

ConfigGacha* gacha() {
    return ConfigGacha::getInstance();
}
using cnlang::lang;
void playSE(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}
} // namespace

GachaResultLayer* GachaResultLayer::createWithSpriteBuilderFile(const char* file) {
    return screenlayout::read<GachaResultLayer>(file, kLayout, "GachaResultLayer");
}

GachaResultLayer::GachaResultLayer() = default;
GachaResultLayer::~GachaResultLayer() = default;

engine::SEL_CCControlHandler GachaResultLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                             const char* name) {
    static constexpr handlertable::Button<GachaResultLayer> kButtons[] = {
        {"btnEvent:", &GachaResultLayer::btnEvent},
    };
    // Selectors aimed at another target get null here; only buttons bound to the layer itself are
    // looked up in the table.
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

bool GachaResultLayer::onAssignCCBMemberVariable(engine::Ref*, const char* name, engine::Node* node) {
    if (!name || !node) return false;
    return PartsBaseObj::onAssignCCBMemberVariable(name, node);
}

// Without a scene parameter the gacha top is the return scene, so the callers have a usable scene
// type in every case.
int GachaResultLayer::getReturnSceneType() const {
    return _sceneParameter ? _sceneParameter->returnSceneType : SCENE_GACHA_TOP;
}

// These return scenes choose the five-per-row list and the quest name as caption, and they skip
// the preload.
bool GachaResultLayer::isBattleReturn(int sceneType) {
    return sceneType == SCENE_QUEST_MAP_DETAIL || sceneType == SCENE_QUEST_LIST ||
           sceneType == SCENE_QUEST_FRIEND || sceneType == SCENE_KEYQUEST_QUEST_LIST ||
           sceneType == SCENE_EVENT_ANIM;
}

// Registers downloads for card results by cardId and for style results by princeStyleId; a cardId
// of 0 counts as no card. Items, gold and the other kinds register nothing, and battle returns
// leave before anything is registered.
void GachaResultLayer::startPreloadResource() {
    if (isBattleReturn(getReturnSceneType())) return;
    ResourcePreloader* preloader = getResourcePreloader();
    for (const Value& v : gacha()->getResultList()) {
        const ValueMap& r = valueAsMap(v);
        if (R::getDataLL(r, "cardId") != 0)
            preloader->registerCard(static_cast<long>(R::getDataLL(r, "cardId")), 7, false);
        else if (r.count("princeStyleId"))
            preloader->registerCard(R::getDataInt(r, "princeStyleId"), 7, false);
    }
    preloader->download([] {}, true, true);
}

bool GachaResultLayer::isFinishedPreloadResource() {
    return getResourcePreloader()->isFinished();
}

// Sets the screen up once: with a root node already there, only the cache purge and the base call
// run again. The table comes last because everything before it decides what its rows are.
void GachaResultLayer::onEnter() {
    PurgeUtil::purgeCachedDataWithoutFont();
    PelmoraCoreLayer::onEnter();
    if (m_rootNode) return;
    setCaption(SCENE_GACHA_RESULT, false, this);
    // Starting state: the picture is shown and the memory background hidden. Gacha mode 1 swaps
    // the two below.
    setNodeVisible("img_bk", true);
    setNodeVisible("memoryBG", false);
    // In full screen the picture gets the factor 1.2, the same as the memory background's scale in
    // mode 1.
    auto background = [this](const char* file) {
        if (DefineFunc::getInstance()->isFullScreen())
            setImgFullScreen("img_bk", file, 1.2f);
        else
            setImg("img_bk", file);
    };
    const std::size_t n = gacha()->getResultList().size();
    const int back = getReturnSceneType();
    if (isBattleReturn(back)) {
        // Rounds up so that a partly filled last row counts: 11 results give (11 + 4) / 5 = 3
        // rows, 10 give 2, and none give 0.
        _cellCount = (n + 4) / 5;
        _listMode = 1;
        background("images/backgrounds/bgc_00001.jpg");
        if (caption) {
            caption->setCaptionName(lang("00276"));
            caption->setCaptionName(MQuestDao::selectById(ConfigQuest::getInstance()->questId).questName);
        }
    } else {
        _listMode = 0;
        // One row per result for now; setUpRingExchangeMultiDto in the cases below replaces this
        // with a single row.
        _cellCount = n;
        const char* text = nullptr;
        switch (static_cast<int>(gacha()->getGachaMode())) {
        case 0:
            background("images/backgrounds/bgg_00001.jpg");
            text = "00277";
            break;
        case 1:
            setNodeVisible("img_bk", false);
            setNodeVisible("memoryBG", true);
            if (auto* memory = dynamic_cast<PartsBase*>(getObject("memoryBG"))) {
                if (DefineFunc::getInstance()->isFullScreen()) memory->setScale(1.2f);
                memory->convertTileNode("tile_sprite", "tile_area_node");
            }
            text = "00278";
            break;
        case 2:
            background("images/backgrounds/bgg_00004.jpg");
            text = "00279";
            break;
        case 3:
            background("images/backgrounds/bgg_00003.jpg");
            text = "00280";
            break;
        case 4:
            background("images/backgrounds/bgg_00002.jpg");
            text = "00281";
            // In this mode only a return to the exchange scene folds the results into one row;
            // otherwise each result keeps its own.
            if (back == SCENE_GACHA_EXCHANGE) setUpRingExchangeMultiDto();
            // The switch has already read the mode, so this reset does not affect the background
            // and text chosen here. Later readers, such as the next gacha screen, find the prince
            // mode and no return gacha id.
            gacha()->setGachaMode(ConfigGacha::GACHA_MODE_PRINCE);
            gacha()->setReturnGachaId(0);
            break;
        // Both modes fold the results into one row whatever the return scene is.
        case 5:
        case 6:
            background("images/backgrounds/bgg_00004.jpg");
            text = "00281";
            setUpRingExchangeMultiDto();
            break;
        default:
            break;
        }
        // A mode outside 0 to 6 leaves the text null, and the caption then keeps the name it got
        // from setCaption.
        if (text && caption) caption->setCaptionName(lang(text));
    }
    const ValueMap& pickup = gacha()->getPickupCustomGachaDto();
    // A pickup state with a nonzero reachStatus puts the pickup button in the place of OK. With no
    // state, or with 0, OK is shown and both achievement buttons are hidden.
    if (!pickup.empty() && R::getDataInt(pickup, "reachStatus") != 0) {
        setUpPickupButton(pickup);
    } else {
        setNodeVisible("node_ok", true);
        setNodeVisible("PickupCustomGageAchievementButton", false);
        setNodeVisible("StampAchievementButton", false);
    }
    setupOkButtonForStampReward();
    // Has to come after the switch: loading the table reads _cellCount, _listMode and
    // _ringExchangeMultiDto, so a later change to them would not show until the next reload.
    createTableView();
}

void GachaResultLayer::onEnterTransitionDidFinish() {
    PelmoraCoreLayer::onEnterTransitionDidFinish();
    showCaption();
    // The battle list was never hidden by createTableView, so only the other form has to be
    // brought in here.
    if (_listMode != 1) showList();
    scheduleOnce([this](float dt) { autoShowPopup(dt); }, kAutoPopupDelay, kAutoPopupKey);
    // Set now and not when the popup opens, so that no button can leave the screen during the
    // delay. If nothing is due the buttons work at once, and autoShowPopup still runs and ends
    // without a popup.
    _isAutoPopupShowing = existAutoPopup();
}

// Builds the list once, sized after node_scroll and placed in node_position. If either node is
// missing it logs and leaves _tableView null, which showList and hideList allow for.
void GachaResultLayer::createTableView() {
    if (_tableView) return;
    engine::Node* scroll = getObject("node_scroll");
    engine::Node* holder = getObject("node_position");
    if (!scroll || !holder) {
        engine::log(engine::LogLevel::Error,
                    "GachaResultLayer: the layout has no node_scroll or node_position");
        return;
    }
    engine::Size size = scroll->getContentSize();
    // Stretches the list by the amount node_base is taller than node_baseScroll. With heights of
    // 568 and 480, for example, it gains 88.
    size.height += getNodeContentSizeHeight("node_base") - getNodeContentSizeHeight("node_baseScroll");
    _tableView = gachascreen::createList(this, this, size, "result_table");
    _tableView->setPosition(engine::Vec2(0, scroll->getPositionY()));
    holder->addChild(_tableView);
    _tableView->reloadData();
    // Kept out of sight until showList runs at the end of the transition.
    if (_listMode != 1) _tableView->setVisible(false);
    // A negative offset after loading means the rows are taller than the view, so there is
    // something to scroll. Five rows of 95 in a view 380 high give 380 - 475 = -95 and a scroll
    // bar; four rows give 0 and none.
    if (_tableView->getContentOffset().y < 0) {
        _scrollBar = SpriteBuilderScrollBar::createFromFile();
        if (_scrollBar) {
            holder->addChild(_scrollBar);
            _scrollBar->init(_tableView, 0);
            _scrollBar->setPosition(
                engine::Vec2(_tableView->getPositionX() + size.width - 5, _tableView->getPositionY()));
        }
    }
}

void GachaResultLayer::showList() {
    if (!_tableView) return;
    _tableView->showListItem();
    _tableView->setVisible(true);
}

void GachaResultLayer::hideList() {
    if (_tableView) _tableView->hideListItem();
}

// Rows of one form share one size, so the index does not matter: 275 by 55 for five prince items,
// 305 by 95 for a single result.
engine::Size GachaResultLayer::tableCellSizeForIndex(engine::TableView*, ssize_t) {
    return _listMode == 1 ? engine::Size(275, 55) : engine::Size(305, 95);
}

ssize_t GachaResultLayer::numberOfCellsInTableView(engine::TableView*) {
    return static_cast<ssize_t>(_cellCount);
}

// Gives back a filled cell for the row. A recycled cell still holds its part under kCellTag, so
// the part is created only for a new cell and afterwards just gets new data.
engine::TableViewCell* GachaResultLayer::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    engine::TableViewCell* cell = table->dequeueCell();
    const bool reused = cell != nullptr;
    if (!cell) cell = engine::TableViewCell::create();
    const std::size_t i = static_cast<std::size_t>(idx);
    const ValueVector& results = gacha()->getResultList();
    if (_listMode == 1) {
        fillBattleRow(table, cell, results, i);
        return cell;
    }
    // An index past the results yields an empty map. That happens for an exchange without results,
    // which still has one row; fillRow then finds no key and sets nothing.
    const ValueMap result = i < results.size() ? valueAsMap(results[i]) : ValueMap();
    auto* item = dynamic_cast<GachaCellItem*>(cell->getChildByTag(kCellTag));
    if (!item) {
        // A recycled cell has no part when its layout failed to load the first time. It is
        // returned empty and the load is not tried again.
        if (reused) return cell; // a reused row without its part
        item = dynamic_cast<GachaCellItem*>(PartsBase::loadUI(kCellLayout));
        if (!item) return cell;
        item->setTag(kCellTag);
        cell->addChild(item);
        _cellItemList.push_back(item);
    }
    // Centres the part in the view: a part 305 wide in a view 320 wide starts at 7.5.
    item->setPositionX((table->getViewSize().width - item->getContentSize().width) / 2);
    // An object id above 0 marks a folded exchange, where this one row stands for all results;
    // otherwise the row shows its own result.
    if (_ringExchangeMultiDto.objectId > 0)
        item->setDispDataRingMultiple(_ringExchangeMultiDto);
    else
        fillRow(item, result);
    return cell;
}

void GachaResultLayer::scrollViewDidScroll(engine::ScrollView* view) {
    if (_scrollBar) _scrollBar->scrollViewDidScroll(view);
}

// The first key found decides the kind, in the order of the tests, so a result with both cardId
// and itemId is shown as a card. The callbacks capture ids by value, because the result map
// belongs to tableCellAtIndex and is gone when a button is touched.
void GachaResultLayer::fillRow(GachaCellItem* item, const ValueMap& result) {
    // The voice is picked at each touch and not when the row is filled, so repeated touches can
    // play different lines. An empty file id plays nothing.
    auto voiceOf = [](std::int64_t id) {
        return [id] {
            const std::string voice =
                CardVoiceLogic::findVoiceAtRandom(id, static_cast<CardVoiceType>(kPrinceVoiceType))
                    .voiceFileId;
            if (!voice.empty()) PelmoraSoundManager::getInstance()->playVOICE(voice.c_str());
        };
    };
    if (result.count("cardId")) {
        item->setDispDataCard(result);
        item->setCallbackOnVoice(voiceOf(R::getDataLL(result, "cardId")));
        const std::int64_t cardId = R::getDataLL(result, "cardId");
        item->setCallbackOnInfo([this, cardId] { showPrinceDetail(cardId); });
    } else if (result.count("itemId")) {
        item->setDispDataItem(result);
    } else if (result.count("gold")) {
        item->setDispDataGold(result);
    } else if (result.count("gachaPoint")) {
        item->setDispDataGachaPoint(result);
    } else if (result.count("freeCoin")) {
        item->setDispDataFreeCoin(result);
    } else if (result.count("princeStyleId")) {
        item->setDispDataStyle(result);
        item->setCallbackOnVoice(voiceOf(R::getDataInt(result, "princeStyleId")));
    } else if (result.count("userMemoryPieceId")) {
        item->setDispDataMemory(result, true);
        const long id = static_cast<long>(R::getDataLL(result, "userMemoryPieceId"));
        item->setCallbackOnSkillDetail([this, id] {
            playSE("11001");
            showMemopiSkillPopup(id);
        });
        item->setCallbackOnInfo([this, id] { showMemopiSimpleDetailPopup(id); });
    }
}

// Fills five slots, tagged kCellTag to kCellTag + 4, from the results that belong to this row.
// Items are created on first use and refilled when the cell is recycled.
void GachaResultLayer::fillBattleRow(engine::TableView* table, engine::TableViewCell* cell,
                                     const ValueVector& results, std::size_t row) {
    for (int k = 0; k < kBattleRowItems; ++k) {
        auto* item = dynamic_cast<PrinceBookItem*>(cell->getChildByTag(kCellTag + k));
        // Creates an item only while the tag is free. A slot whose tag is held by a node of
        // another type is skipped below, so no second child gets the same tag.
        if (!item && !cell->getChildByTag(kCellTag + k)) {
            item = PrinceBookItem::createFromFile();
            if (!item) continue;
            item->setTag(kCellTag + k);
            const float w = item->getContentSize().width;
            // Centres the five items with a step of w + 5. With w = 50 in a view 275 wide, the
            // block takes 5 * 50 + 25 = 275 and the items start at 3, 58, 113, 168 and 223.
            item->setPositionX((table->getViewSize().width - (kBattleRowItems * w + 25.f)) / 2 +
                               k * (w + 5.f) + 3.f);
            // The card is read from the touched item and not captured, since a recycled item shows
            // other results later while this callback stays the same.
            item->setCallbackOnClick([](PrinceBookItem* touched) {
                ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(
                    SCENE_PRINCE_DETAIL, PrinceDetailLayerParameter::createOwnPrince(
                                             touched->getTUserCard().userCardId,
                                             PrinceDetailLayerParameter::kOpenReasonGachaAnim)));
            });
            cell->addChild(item);
        }
        if (!item) continue;
        // Position in the whole result list: row 2, slot 3 is index 2 * 5 + 3 = 13.
        const std::size_t j = row * kBattleRowItems + static_cast<std::size_t>(k);
        // Spare slots of the last row are hidden, not removed, so a recycled cell can use them
        // again. With 12 results, row 2 shows indexes 10 and 11 and hides three slots.
        if (j >= results.size()) {
            item->setVisible(false);
            continue;
        }
        const ValueMap result = valueAsMap(results[j]);
        item->setVisible(true);
        // This form looks up the player's own card by userCardId, which the click above also
        // needs, while the single-result rows use cardId.
        item->setBattleResultStatus(TUserCardDao::selectById(R::getDataLL(result, "userCardId")),
                                    R::getDataInt(result, "newFlg") != 0);
    }
}

void GachaResultLayer::showMemopiSimpleDetailPopup(long userMemoryPieceId) {
    MemopiSimpleDetailPopup* popup = MemopiSimpleDetailPopup::createPopup(userMemoryPieceId);
    if (!popup) return;
    // keyBackClicked finds the open popup by this name.
    popup->setName(MemopiSimpleDetailPopup::kNodeName);
    popup->setDetailButtonVisible(false);
    popup->callbackOnSkillDetail = [this, userMemoryPieceId](MemopiSimpleDetailPopup* shown) {
        playSE("11001");
        showMemopiSkillPopup(userMemoryPieceId);
        // Done last, because removing the popup may end it together with this callback and the id
        // captured in it.
        shown->removeFromScreen();
    };
    popup->callbackOnClosed = [](MemopiSimpleDetailPopup* shown) { shown->removeFromScreen(); };
    addChild(popup, kPopupZOrder);
}

void GachaResultLayer::showMemopiSkillPopup(long userMemoryPieceId) {
    MemopiSkillPopup::openOn(this, userMemoryPieceId, kPopupZOrder);
}

// Tells whether the chain will open something. New voices are not asked about, since autoShowPopup
// reaches their popup only through the OK button of the story popup.
bool GachaResultLayer::existAutoPopup() const {
    return gacha()->isHasMeetStory() || ConfigMemopiInfo::getInstance()->load().grantItemPieceCount > 0;
}

// Starts the popup chain. Without granted items it goes from the story to the voices; with them,
// from the granted items to the story, where it ends.
void GachaResultLayer::autoShowPopup(float) {
    ConfigMemopiInfo* memopi = ConfigMemopiInfo::getInstance();
    if (memopi->load().grantItemPieceCount < 1) {
        memopi->clear();
        showNewStoryPopupWithCallback([this] { showNewVoicePopup(); });
        return;
    }
    // The record is cleared when the popup closes, or at once if no popup is made, and only then
    // does the story follow.
    createMemopiGrantItemPopup(memopi->load().overLimitBreakGrantItemList, memopi->load().grantItemPieceCount,
                               [this] {
                                   ConfigMemopiInfo::getInstance()->clear();
                                   showNewStoryPopup();
                               });
}

// With no items, or if the popup cannot be created, the next step runs at once. Without that the
// chain would stop and _isAutoPopupShowing would keep the buttons blocked.
void GachaResultLayer::createMemopiGrantItemPopup(const std::vector<MemopiOverLimitBreakGrantItem>& items,
                                                  int count, std::function<void()> next) {
    MemopiGrantItemPopup* popup = items.empty() ? nullptr : MemopiGrantItemPopup::createPopup();
    if (!popup) {
        if (next) next();
        return;
    }
    popup->setName(MemopiGrantItemPopup::kNodeName);
    popup->setDispData(items, count);
    popup->callbackOnClosed = [next](MemopiGrantItemPopup* p) {
        // The popup may be the one whose callback this is: it lives to the frame's end.
        p->retain();
        p->autorelease();
        p->removeFromParent();
        if (next) next();
    };
    addChild(popup, kPopupZOrder);
}

void GachaResultLayer::openStoryPopup(std::function<void()> onOk) {
    GachaStoryPopup* popup = GachaStoryPopup::createPopup();
    // Without a popup there is no OK button to end the chain, so the flag is released here or the
    // buttons would stay blocked.
    if (!popup) {
        _isAutoPopupShowing = false;
        return;
    }
    popup->setName("GachaStoryPopup");
    popup->setCallBackOnOk([onOk](GachaStoryPopup* p) {
        playSE("11001");
        p->close();
        if (onOk) onOk();
    });
    addChild(popup, kPopupZOrder);
    popup->open();
}

// Shows the story popup and runs the next step from its OK button. Without a story the chain ends
// here and the next step is not run. The new-character flag is cleared in both cases.
void GachaResultLayer::showNewStoryPopupWithCallback(std::function<void()> next) {
    if (gacha()->getIsNewChara()) gacha()->setIsNewChara(false);
    if (!gacha()->isHasMeetStory()) {
        _isAutoPopupShowing = false;
        return;
    }
    gacha()->setPopupMode(static_cast<ConfigGacha::PopupMode>(0));
    openStoryPopup(std::move(next));
}

// The last link after the granted items: OK releases the buttons, and no voice popup follows.
void GachaResultLayer::showNewStoryPopup() {
    if (gacha()->getIsNewChara()) gacha()->setIsNewChara(false);
    if (!gacha()->isHasMeetStory()) {
        _isAutoPopupShowing = false;
        return;
    }
    openStoryPopup([this] { _isAutoPopupShowing = false; });
}

// Ends the chain, either at once when there are no new voices or through the OK button of the
// popup.
void GachaResultLayer::showNewVoicePopup() {
    if (gacha()->gethideoutVoiceList().empty()) {
        _isAutoPopupShowing = false;
        return;
    }
    gacha()->setPopupMode(static_cast<ConfigGacha::PopupMode>(1));
    openStoryPopup([this] { _isAutoPopupShowing = false; });
    // Emptied once the popup has been asked for, so a later call finds no voices and does not
    // announce these again.
    gacha()->clearHideoutVoiceList();
}

// Folds the results into one row that takes its type and id from the first result, so all results
// are treated as the same object. Ten results whose first has cardId 1234 give type 1, id 1234 and
// resultCount 10. The ids are tried in the order card, style, clothes group, item, and the first
// one above 0 wins.
void GachaResultLayer::setUpRingExchangeMultiDto() {
    _cellCount = 1;
    const ValueVector& results = gacha()->getResultList();
    _ringExchangeMultiDto.resultCount = results.empty() ? 1 : static_cast<int>(results.size());
    if (results.empty()) return; // an exchange without result: the record stays empty
    const ValueMap& first = valueAsMap(results.front());
    if (R::getDataLL(first, "cardId") > 0) {
        _ringExchangeMultiDto.objectType = 1;
        _ringExchangeMultiDto.objectId = R::getDataLL(first, "cardId");
    } else if (R::getDataLL(first, "princeStyleId") > 0) {
        _ringExchangeMultiDto.objectType = 15;
        _ringExchangeMultiDto.objectId = R::getDataLL(first, "princeStyleId");
    } else if (R::getDataLL(first, "hideoutClothesGroupId") > 0) {
        _ringExchangeMultiDto.objectType = 26;
        _ringExchangeMultiDto.objectId = R::getDataLL(first, "hideoutClothesGroupId");
    } else if (R::getDataLL(first, "itemId") > 0) {
        _ringExchangeMultiDto.objectType = 2;
        _ringExchangeMultiDto.objectId = R::getDataLL(first, "itemId");
        // Set for items only: three results with num 5 give resultCount 3 and countPerResult 5.
        _ringExchangeMultiDto.countPerResult = R::getDataInt(first, "num");
    }
}

void GachaResultLayer::setUpPickupButton(const ValueMap& pickup) {
    auto* part = getObjectAs<PartsBase>("PickupCustomGageAchievementButton");
    // Returns before OK is hidden, so a layout without the pickup part does not lose its OK button
    // here.
    if (!part) return;
    setNodeVisible("node_ok", false);
    setNodeVisible("StampAchievementButton", false);
    const MPickupCustomGacha row = PickupCustomGachaLogic::getMPickupCustomGacha(pickup);
    const int reach = R::getDataInt(pickup, "reachStatus");
    // A reachStatus of 2 shows the sRareNeedPlayCnt count, and any other value the
    // highRareNeedPlayCnt one; onEnter has already ruled out 0.
    part->setText("titleLabel", PelmoraFormat::format(lang("00283"), reach == 2 ? row.sRareNeedPlayCnt
                                                                                : row.highRareNeedPlayCnt));
    // State and row are captured as copies, because the button is touched long after this call and
    // its references have ended.
    part->setCallbackOnClickBtn([this, state = pickup, row](PartsBase*, engine::Ref*, unsigned int) {
        openPickupGetPopup(state, row);
    });
    part->setVisible(true);
}

void GachaResultLayer::openPickupGetPopup(const ValueMap& pickup, const MPickupCustomGacha& row) {
    // Refuses while the automatic popups run, once a way out is taken, or when the popup is
    // already open, so repeated touches do not stack popups.
    if (_isAutoPopupShowing || getIsMovePage() || getChildByName(kPickupGetName)) return;
    pickupdecision::openGetPopup(this, pickup, row, [this, pickup, row] { decidePickup(pickup, row); });
}

void GachaResultLayer::decidePickup(const ValueMap& pickup, const MPickupCustomGacha& row) {
    // The flag is tested and set before anything is sent, so a second confirmation, or OK after
    // it, has no effect.
    if (getIsMovePage()) return;
    setIsMovePage(true);
    // Leaving the results: the present-box cards they name would otherwise stay in the card table.
    gacha()->deletePresentBoxData();
    pickupdecision::decide(pickup, row);
}

void GachaResultLayer::btnEvent(engine::Ref* sender, unsigned int event) {
    if (getIsMovePage() || !sender || _isAutoPopupShowing) return;
    auto* button = dynamic_cast<engine::Control*>(sender);
    // A release outside the button counts like one inside; other control events are ignored.
    if (!button || (event != PartsBase::kTouchUpInside && event != PartsBase::kTouchUpOutside)) return;
    setIsMovePage(true);
    gacha()->deletePresentBoxData();
    if (button->getName() != "btn_ok") return;
    playSE("11001");
    leaveWithOk();
}

// The animation mode is looked at first and may settle the way out by itself; only then does the
// return scene decide. The present-box data is already gone when this runs, but the result list is
// still read for the exchange tab.
void GachaResultLayer::leaveWithOk() {
    ApplicationManager* app = ApplicationManager::getInstance();
    const int mode = gacha()->getGachaAnimMode();
    // The quest result sequence decides what comes next, so no scene change is made here.
    if (mode == ConfigGacha::GACHA_ANIM_MODE_QUEST_RESULT) {
        QuestResultSequenceManager::getInstance()->resumeSequence(this);
        return;
    }
    if (mode == 10) {
        app->changeSceneExec(SceneBuildInfo(SCENE_TICKET_EXCHANGE, new TicketExchangeLayerParameter(true)));
        return;
    }
    const int back = getReturnSceneType();
    switch (back) {
    case SCENE_GACHA_TOP:
        app->backToParentSceneExec(SceneBuildInfo(SCENE_GACHA_TOP, nullptr));
        return;
    case SCENE_PARTY_ANIM:
        app->changeSceneExec(SceneBuildInfo(
            SCENE_PARTY_ANIM,
            new PartyAnimLayerParameter(mode == 7 ? SCENE_QUEST_MAP_DETAIL : SCENE_GACHA_TOP)));
        return;
    case SCENE_QUEST_MAP_DETAIL:
    case SCENE_QUEST_LIST:
    case SCENE_KEYQUEST_QUEST_LIST:
    case SCENE_PRINCE_CORRELATIVE_DETAIL:
        if (mode == 7) app->changeSceneExec(SceneBuildInfo(back, nullptr));
        return;
    case SCENE_GACHA_EXCHANGE: {
        auto* parameter = new GachaExchangeLayerParameter();
        // The tab is derived from the results, so the exchange opens on the one that fits what was
        // just received.
        parameter->tab = gacharules::exchangeTabOf(gacha()->getResultList());
        parameter->keepScrollOffset = true;
        app->changeSceneExec(SceneBuildInfo(SCENE_GACHA_EXCHANGE, parameter));
        return;
    }
    case SCENE_JEWEL_EXCHANGE: {
        SceneBuildInfo kept = app->getSceneInfoStackById(SCENE_JEWEL_EXCHANGE);
        JewelExchangeLayerParameter* parameter = nullptr;
        // The kept parameter is copied and only the copy is changed, so the scene stack's own
        // object stays as it was. If the stack holds no parameter of this type, null is passed on.
        if (auto* old = dynamic_cast<JewelExchangeLayerParameter*>(kept.parameter)) {
            parameter = new JewelExchangeLayerParameter(*old);
            parameter->flag = false;
            parameter->resetTab = false;
        }
        app->backToParentSceneExec(SceneBuildInfo(SCENE_JEWEL_EXCHANGE, parameter));
        return;
    }
    case SCENE_PUZZLE_MISSION_EXCHANGE: {
        auto* parameter = new EventPuzzleMissionExchangeLayerParameter();
        parameter->eventId = ConfigEvent::getInstance()->getEventId();
        app->backToParentSceneExec(SceneBuildInfo(SCENE_PUZZLE_MISSION_EXCHANGE, parameter));
        return;
    }
    default:
        app->changeSceneExec(SceneBuildInfo(back, nullptr));
        return;
    }
}

// Leaves in two steps: the caption is sent away here, and notifyCaptionEndComplete changes the
// scene when it has gone. The target is the gacha top, whatever return scene the parameter names.
void GachaResultLayer::pressedBack(Caption*) {
    playSE("11002");
    _captionReturnSceneType = SCENE_GACHA_TOP;
    // Leaving for good: the present-box cards are not the player's until taken from the box.
    if (!getIsMovePage()) gacha()->deletePresentBoxData();
    setIsMovePage(true);
    hideCaption();
    if (_listMode != 1) hideList();
}

void GachaResultLayer::notifyCaptionStartComplete(Caption* c) {
    if (c) c->setButtonEnable(true);
}

// Makes the scene change that pressedBack prepared. The gacha top is reached as a parent scene,
// any other type by a plain change.
void GachaResultLayer::notifyCaptionEndComplete(Caption*) {
    ApplicationManager* app = ApplicationManager::getInstance();
    if (_captionReturnSceneType == SCENE_GACHA_TOP)
        app->backToParentSceneExec(SceneBuildInfo(SCENE_GACHA_TOP, nullptr));
    else
        app->changeSceneExec(SceneBuildInfo(_captionReturnSceneType, nullptr));
}

// Closes one popup per key press: the first open one in the order of the tests, so the order
// decides which goes first when several are present.
void GachaResultLayer::keyBackClicked(engine::Event*) {
    if (getCurrentPopup() && getCurrentPopup()->isOpen()) {
        hidePopup(true);
        return;
    }
    // A pickup popup that is already closed but still a child is passed over, so the key reaches
    // the next popup.
    if (auto* get = dynamic_cast<PickupCustomGachaPopup*>(getChildByName(kPickupGetName));
        get && !get->isClosed()) {
        get->close();
        return;
    }
    if (auto* story = dynamic_cast<GachaStoryPopup*>(getChildByName("GachaStoryPopup"))) {
        if (story->isOpen()) {
            playSE("11001");
            story->close();
            _isAutoPopupShowing = false; // the voice popup does not follow
            return;
        }
    }
    if (auto* detail =
            dynamic_cast<GachaPrinceSimpleDetailPopup*>(getChildByName(GachaPrinceSimpleDetailPopup::kName));
        detail && detail->isOpen()) {
        playSE("11002");
        detail->close();
        return;
    }
    if (auto* memopi =
            dynamic_cast<MemopiSimpleDetailPopup*>(getChildByName(MemopiSimpleDetailPopup::kNodeName))) {
        memopi->keyBackClicked();
        return;
    }
    if (auto* grant = dynamic_cast<MemopiGrantItemPopup*>(getChildByName(MemopiGrantItemPopup::kNodeName))) {
        grant->keyBackClicked();
        return;
    }
    // The stamp detail goes first; the reward popup is tried only if there was no detail to close.
    if (closeStampDetail()) return;
    closeStampRewardPopup();
}

void GachaResultLayer::showPrinceDetail(std::int64_t cardId) {
    // Keeps a second touch on the info button from stacking another detail popup.
    if (getChildByName(GachaPrinceSimpleDetailPopup::kName)) return;
    GachaPrinceSimpleDetailPopup* popup =
        GachaPrinceSimpleDetailPopup::createPopup(MCardDao::selectById(cardId));
    if (!popup) return;
    playSE("11001");
    popup->setName(GachaPrinceSimpleDetailPopup::kName);
    popup->setCallbackOnClose([](GachaPrinceSimpleDetailPopup* shown) {
        playSE("11002");
        shown->close();
    });
    popup->setCallbackOnSkillDetail([this, cardId](GachaPrinceSimpleDetailPopup* shown) {
        playSE("11001");
        showPrinceSkillPopup(cardId);
        // Called from the popup's own button: held until the frame's end so that the
        // running callback is not destroyed with it.
        shown->retain();
        shown->autorelease();
        shown->removeFromParent();
    });
    addChild(popup, kPopupZOrder);
    popup->open();
}

void GachaResultLayer::showPrinceSkillPopup(std::int64_t cardId) {
    PrinceSkillPopup* popup = PrinceSkillPopup::createPopup();
    if (!popup) return;
    // Only the card id is known here, so NullObject stands in the place of a player's card.
    popup->setupSkillInfo(static_cast<long>(cardId), TUserCardDao::NullObject, false);
    popup->setCallbackOnClose([](PrinceSkillPopup* shown) {
        playSE("11002");
        shown->close();
    });
    popup->setName(kSkillPopupName);
    popup->open();
    addChild(popup, kPopupZOrder);
}
