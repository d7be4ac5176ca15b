/*
 * Runs the screen where jewels are traded for prizes, with one list for each shown tab. Entering
 * asks the server for the top data; its reply preloads card resources and then builds caption,
 * tabs and lists. An exchange goes from a cell's click through a confirmation popup to a second
 * request, whose reply opens a result popup or changes to the draw scene. Server data lives in
 * config singletons and is read afresh through info(). The move-page flag is the shared lock:
 * handlers that test it ignore input while a popup or scene change holds it, so a path that stays
 * on the screen must clear it.
 */
#include "Classes/pelmora/Scene/jewelExchange/JewelExchangeLayer.h"

#include <ctime>
#include <vector>

#include "Classes/pelmora/Config/ConfigGacha.h"
#include "Classes/pelmora/Config/ConfigJewelExchangeExchange.h"
#include "Classes/pelmora/Config/ConfigJewelExchangeTop.h"
#include "Classes/pelmora/Scene/BannerTargetParameters.h"
#include "Classes/pelmora/Scene/PelmoraSceneFactory.h"
#include "Classes/pelmora/Scene/ScreenLayout.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/TAccountHideoutClothesDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardVoiceCustomDao.h"
#include "Classes/pelmora/data/card/MPrinceStyleDao.h"
#include "Classes/pelmora/data/card/MVoiceDao.h"
#include "Classes/pelmora/data/card/TUserPrinceStyleDao.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/pelmora/logic/MemopiLogic.h"
#include "Classes/pelmora/navigation/MemopiDetailLayerParameter.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBaseUtil.h"
#include "Classes/pelmora/parts/common/ResourcePreloader.h"
#include "Classes/pelmora/parts/jewelExchange/JewelBar.h"
#include "Classes/pelmora/parts/jewelExchange/JewelExchangeCellBase.h"
#include "Classes/pelmora/parts/jewelExchange/JewelExchangePopups.h"
#include "Classes/pelmora/parts/jewelExchange/JewelExchangeTab.h"
#include "Classes/pelmora/parts/jewelExchange/JewelExchangeTableView.h"
#include "Classes/pelmora/parts/jewelExchange/JewelNecessary.h"
#include "Classes/pelmora/parts/jewelExchange/JewelPopups.h"
#include "Classes/pelmora/parts/prince/PrinceProfilePopup.h"
#include "Classes/pelmora/parts/prince/PrinceSkillPopup.h"
#include "Classes/pelmora/parts/prince/ProfilePopup.h"
#include "Classes/pelmora/parts/prince/memopi/MemopiGrantItemPopup.h"
#include "Classes/pelmora/parts/prince/memopi/MemopiLimitBreakPopup.h"
#include "Classes/pelmora/parts/prince/memopi/MemopiSimpleDetailPopup.h"
#include "Classes/pelmora/parts/prince/memopi/MemopiSkillPopup.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/network/ReplyTable.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/events/Event.h"
#include "engine/layout/LayoutAnimationManager.h"

// Static, so the choice outlives the layer: leaving on tab 1 and coming back without resetTab
// opens tab 1 again. -1 means that no tab was chosen yet, and setupTab turns it into 0.
int JewelExchangeLayer::_currentTab = -1;

namespace {

// The popups' node names, as the back key looks them up.
constexpr const char* kReleaseConfirmation = "JewelExchangeLayer::ReleaseConfirmationPopup";
constexpr const char* kNotEnoughJewel = "JewelExchangeLayer::NotEnoughJewel";
constexpr const char* kFinishTerm = "JewelExchangeLayer::FinishTerm";
constexpr const char* kExchangeResult = "JewelExchangeLayer::ExchangeResultPopup";
constexpr const char* kExchangeSetResult = "JewelExchangeLayer::ExchangeSetResultPopup";
// This alert and the clothes alert go through viewSingleButtonPopupNegative. The back key finds
// them by the name of the current popup, not by a child lookup as with the others.
constexpr const char* kPrinceStyleAlert = "JewelExchangeLayer::PrinceStyleAlertPopup";
constexpr const char* kHideoutClothesAlert = "JewelExchangeLayer::HideoutClothesAlertPopup";
constexpr const char* kJewelDetail = "JewelExchangeLayer::JewelDetailPopup";
constexpr const char* kProfile = "JewelExchangeLayer::ProfilePopup";
constexpr const char* kPrinceSkill = "JewelExchangeLayer::PrinceSkillPopup";
constexpr const char* kPrinceProfile = "JewelExchangeLayer::PrinceProfile";
constexpr const char* kSetInfo = "JewelExchangeLayer::JewelExchangeSetInfoPopup";

void playSE(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}

// Compared with a reward's objectType. For this kind the objectId is a prince style's id, so the
// card text has to be reached through the style's baseCardId.
constexpr int kStyle = 15;
constexpr CardVoiceType kIntroVoice = static_cast<CardVoiceType>(16);
constexpr int kClothes = 26;
// The tab nodes: layout member name to tab value, in name order.
struct TabNode {
    const char* name;
    JewelExchangeLayerTab tab;
};
// Row order counts: setupTab pairs the categories with the tabs in this order, while updateTab
// compares the row's value with _currentTab, which is also the index of the visible list.
constexpr TabNode kTabNodes[JewelExchangeLayer::kTabCount] = {
    {"_firstTab", JEWEL_EXCHANGE_TAB_FIRST},
    {"_secondTab", JEWEL_EXCHANGE_TAB_SECOND},
    {"_thirdTab", JEWEL_EXCHANGE_TAB_THIRD},
};

using cnlang::lang;
long long accountId() {
    return PlatformUtils::getAccountId<long long>();
}
// Gives a reference into the singleton, whose contents change with a new top reply. Ask again when
// needed instead of keeping references to categories or prizes.
JewelExchangeInfo& info() {
    return ConfigJewelExchangeTop::getInstance()->jewelExchangeInfo;
}
// The first reward of a cell's prize; null without a cell or a reward.
const JewelExchangePrizeDetail* firstReward(JewelExchangeCellBase* cell) {
    // The pointer returned below leads into the cell's prize data, so it is meant for use at once.
    // Callbacks that run later should copy the id out of it, as the voice and memory piece
    // handlers do.
    if (!cell || cell->getPrizeData().prizeDetailDtoList.empty()) return nullptr;
    return &cell->getPrizeData().prizeDetailDtoList.front();
}

} // namespace

JewelExchangeLayer* JewelExchangeLayer::createWithSpriteBuilderFile(const char* file) {
    return screenlayout::read<JewelExchangeLayer>(file, kLayout, "JewelExchangeLayer");
}

// The names of the two result popups are handed to the base and looked up again in keyBackClicked;
// sharing the constants keeps both sides equal.
JewelExchangeLayer::JewelExchangeLayer()
    : JewelExchangeLayerBase({SCENE_JEWEL_EXCHANGE, 5, kExchangeResult, kExchangeSetResult, 0.0f}) {}

// The top data goes away with the screen, so a reference obtained from info() must not be used
// past this point.
JewelExchangeLayer::~JewelExchangeLayer() {
    ConfigJewelExchangeTop::destroyInstance();
    // The draw animation after an exchange may already have taken the draw request; it keeps it.
    replytable::unhook(this, {ConfigJewelExchangeExchange::getInstance(), ConfigGacha::getInstance()});
}

// Has to run before onEnter, which sends exchangeEventId with the first request. The parameter
// itself is kept as well, because the scroll positions are written back into it. A null parameter
// leaves the members as they are.
void JewelExchangeLayer::setSceneParameter(JewelExchangeLayerParameter* p) {
    if (!p) return;
    parameter = p;
    exchangeEventId = p->eventId;
    resetTab = p->resetTab;
}

// The target is ignored, and a missing name or node is refused before it reaches the shared
// assignment. Names assigned here are the ones getObject is asked for later, so they must match
// the layout.
bool JewelExchangeLayer::onAssignCCBMemberVariable(engine::Ref*, const char* name, engine::Node* node) {
    if (!name || !node) return false;
    return PartsBaseObj::onAssignCCBMemberVariable(name, node);
}

// Builds the callback that onEnter gives to both the main menu and the status bar. It does not
// change the scene itself: it stores the change in captionEndCallback, and
// notifyCaptionEndComplete runs it once the caption is gone. Storing replaces an earlier callback,
// so the last choice wins.
PelmoraCoreLayer::SceneCallback JewelExchangeLayer::sceneChangeHook() {
    return [this](PelmoraSceneType type) {
        captionEndCallback = [type] {
            ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(type, nullptr));
        };
        // The caption comes with the top reply. Before it, hiding none would never end and the
        // change would never run: the player could not leave. The change runs at once.
        if (caption)
            hideCaption();
        else
            notifyCaptionEndComplete(nullptr);
        return true;
    };
}

void JewelExchangeLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    showGlobalMainMenu(true, 0.4f, 0.2f, sceneChangeHook());
    showStatusBar(true, 0.5f, 0.2f, sceneChangeHook(), true);
    // The cover goes up before the request is sent, because the reply handlers take it down. Black
    // with alpha 255 hides the unfinished layout fully.
    showLoadingConnectLayerWithBackGroundColor(engine::Color4B(0, 0, 0, 255), 0, 0);
    requestTop(exchangeEventId);
    // The bar comes from the layout, so its click callback can be set before the reply. Its items
    // follow later in setupJewelBar.
    if (auto* bar = dynamic_cast<JewelBar*>(getObject("_jewelBar")))
        bar->setCallbackOnClickedJewelIcon(
            [this](JewelBarItem* item) { openJewelDetailPopup(item->getItemId()); });
    // A lost exchange reply may have been charged: the error popup's close asks for the
    // exchange anew, whose reply brings the server's jewels and prizes.
    listenLostExchangeReply([this] {
        // Alpha 64 of 255 dims the screen by about a quarter, since a finished view stands behind
        // it this time. The reply then takes the refresh branch in topReply instead of building
        // the view twice.
        showLoadingConnectLayerWithBackGroundColor(engine::Color4B(0, 0, 0, 64), 0, 0);
        requestTop(exchangeEventId);
    });
}

// A voice line started from a cell would otherwise play on into the next screen.
void JewelExchangeLayer::onExit() {
    PelmoraSoundManager::getInstance()->stopVOICENoWait(true);
    PelmoraCoreLayer::onExit();
}

// --- the top reply and the view ---

void JewelExchangeLayer::eventConnectionEnd(std::string apiPath, engine::Ref* request) {
    using L = JewelExchangeLayer;
    // Pairs a request tag with its handler. A reply whose tag is not in the table falls through to
    // the base class, so a new request needs a row here.
    static const replytable::Row<L, engine::Ref*> kRows[] = {
        {ConfigJewelExchangeTop::RequestTag, &L::topReply},
        {ConfigJewelExchangeExchange::RequestTag, &L::exchangeReply},
    };
    if (!replytable::dispatch(*this, kRows, apiPath, request))
        PelmoraCoreLayer::eventConnectionEnd(apiPath, request);
}

// Serves two cases. The first reply preloads resources and builds the view; a later one finds
// tableViews[0] filled by setupTab and just refreshes. A request of another type or a nonzero
// result code counts as the end of the term.
void JewelExchangeLayer::topReply(engine::Ref* request) {
    auto* top = dynamic_cast<ConfigJewelExchangeTop*>(request);
    if (!top || top->getResultCode() != 0) {
        // The loading cover goes first: nothing else would take it down, and the screen would
        // stay covered under the popup after it closes.
        hideLoadingLayer(0.2f, 0.2f);
        openFinishTermPopup();
        return;
    }
    if (tableViews[0]) {
        // Asked for again after a lost exchange reply: the view stands, its contents follow.
        hideLoadingLayer(0.2f, 0.2f);
        refreshAfterExchange();
        // The flag was set when the exchange was clicked and set again by the confirmation's OK.
        // No result popup follows on this path to release it, so it is cleared here.
        setIsMovePage(false);
        return;
    }
    // Registers the card of a prize's first reward and no further ones, so the other contents of a
    // set are not preloaded here.
    ResourcePreloader* preloader = getResourcePreloader();
    for (const JewelExchangeCategory& category : info().categoryList)
        for (const JewelExchangePrize& prize : category.prizeList) {
            // front() on an empty vector is undefined, so a prize without rewards is passed over.
            if (prize.prizeDetailDtoList.empty()) continue;
            const JewelExchangePrizeDetail& first = prize.prizeDetailDtoList.front();
            const int kind = static_cast<int>(first.objectType);
            if (kind == 1 || kind == kStyle)
                preloader->registerCard(static_cast<long>(first.objectId), 1, false);
        }
    // The view is built inside this callback, when the resources are there. It may run before
    // download() returns, so code after the call must not assume that the view is still unbuilt.
    const long group = preloader->download(
        [this] {
            hideLoadingLayer(0, 0);
            playBGM();
            setupView();
            updateTab();
        },
        false, true);
    // download() names its group, not what is left: with nothing to fetch the list is up
    // already and a cover shown now would never be taken down.
    if (preloader->isBusyGroup(group))
        showLoadingLayerWithTipsCategory(
            static_cast<ConfigTips::Category>(0), [preloader] { return preloader->getProgressAll(); }, 0, 0,
            false);
}

void JewelExchangeLayer::exchangeReply(engine::Ref* request) {
    hideLoadingLayer(0.2f, 0.2f);
    auto* exchange = dynamic_cast<ConfigJewelExchangeExchange*>(request);
    if (!exchange || exchange->getResultCode() != 0) {
        openFinishTermPopup();
        return;
    }
    // A parcel name in the reply marks the exchange as a set and leads to the set variant of the
    // result popup.
    const bool set = !exchange->getParcelName().empty();
    switch (routeOf(ConfigGacha::getInstance()->getResultList(), set)) {
    case ExchangeRoute::GachaAnim: {
        // The draw scene replaces this layer, so the positions must go into the parameter first;
        // after the change the lists can no longer be asked for them.
        saveScrollPosition();
        ConfigGacha* gacha = ConfigGacha::getInstance();
        gacha->setGachaMode(static_cast<ConfigGacha::GachaMode>(5));
        gacha->setGachaAnimMode(static_cast<ConfigGacha::GachaAnimMode>(11));
        ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_GACHA_ANIM, nullptr));
        break;
    }
    case ExchangeRoute::ResultWithMemopi:
        openExchangeResultPopup(true);
        break;
    case ExchangeRoute::SetResultWithMemopi:
        openExchangeSetResultPopup(true);
        break;
    case ExchangeRoute::Result:
        // The refresh precedes the popup, so the jewel bar and lists behind it are rebuilt by the
        // time it opens. The set case below keeps the same order.
        refreshAfterExchange();
        openExchangeResultPopup(false);
        break;
    case ExchangeRoute::SetResult:
        refreshAfterExchange();
        openExchangeSetResultPopup(false);
        break;
    }
    // An exchange can use up a tab's last prize, so the empty text is checked again whatever the
    // route was.
    updatePrizeEmptyText();
}

// Walks the results in order and lets the first deciding entry choose the route. A card whose
// enhanceType is not 0 decides nothing. For a single exchange giving such a card and then a memory
// piece, the card is skipped and the piece yields ResultWithMemopi. For a set with a prince style
// before a memory piece, the style decides first and the route is SetResult.
JewelExchangeLayer::ExchangeRoute JewelExchangeLayer::routeOf(const engine::ValueVector& results, bool set) {
    for (const engine::Value& v : results) {
        // asValueMap is meant for map values, so entries of another type are skipped before it is
        // called.
        if (v.getType() != engine::Value::Type::MAP) continue;
        const engine::ValueMap& m = v.asValueMap();
        bool prince = false;
        // The keys are tested as alternatives: an entry with a cardId is judged by its card alone,
        // even if it carries one of the other ids too.
        if (m.count("cardId")) {
            prince = MCardDao::selectById(m.at("cardId").asInt64()).enhanceType == 0;
        } else if (m.count("princeStyleId")) {
            prince = true;
        } else if (m.count("memoryPieceId")) {
            return set ? ExchangeRoute::SetResultWithMemopi : ExchangeRoute::ResultWithMemopi;
        }
        if (!prince) continue;
        // A set with a prince shows the set's result; its party comes after.
        return set ? ExchangeRoute::SetResult : ExchangeRoute::GachaAnim;
    }
    // Reached with an empty list as well as with one that holds nothing decisive.
    return set ? ExchangeRoute::SetResult : ExchangeRoute::Result;
}

void JewelExchangeLayer::eventConnectionError(std::string apiPath, engine::Ref* request) {
    // A failed request ends its wait: the cover would otherwise stay over the error popup.
    hideLoadingLayer(0.2f, 0.2f);
    static const replytable::Row<JewelExchangeLayer, const std::string&, engine::Ref*> kRows[] = {
        {ConfigJewelExchangeTop::RequestTag, &JewelExchangeLayer::topError},
        {ConfigJewelExchangeExchange::RequestTag, &JewelExchangeLayer::exchangeError},
    };
    // The path is passed twice: the first selects the row, the second is the argument handed to
    // the handler.
    if (!replytable::dispatch(*this, kRows, apiPath, apiPath, request))
        PelmoraCoreLayer::eventConnectionError(apiPath, request);
}

// The server refused the top or the exchange: the term is over. A lost exchange reply
// goes to the framework's popup, which never sends a paying request again by itself.
void JewelExchangeLayer::topError(const std::string&, engine::Ref*) {
    openFinishTermPopup();
}

void JewelExchangeLayer::exchangeError(const std::string& apiPath, engine::Ref* request) {
    auto* config = dynamic_cast<ConfigBase*>(request);
    // A request that is no config counts as code 4, which shares the framework's path with code 0.
    // Another code, say 7, is taken as a refusal and opens the end-of-term popup.
    const int code = config ? config->getResultCode() : 4;
    if (code != 0 && code != 4)
        openFinishTermPopup();
    else
        PelmoraCoreLayer::eventConnectionError(apiPath, request);
}

void JewelExchangeLayer::playBGM() {
    PelmoraSoundManager::getInstance()->playLimitedBGM("00002", std::to_string(exchangeEventId), true);
}

// The order matters. setupTab creates the lists that restoreScrollPosition fills, and it settles
// _currentTab, turning -1 into 0, before updateTab uses it to decide which list is visible.
void JewelExchangeLayer::setupView() {
    setupCaption();
    setupTabAnim();
    setupBackground();
    setupJewelBar();
    setupTerm();
    setupTab();
    restoreScrollPosition();
    updateTab();
}

void JewelExchangeLayer::setupCaption() {
    setCaption(SCENE_JEWEL_EXCHANGE, true, this);
    // An empty title leaves the name that setCaption gave. The test on caption also covers a
    // caption that could not be made.
    if (caption && !info().title.empty()) caption->setCaptionName(info().title);
    showCaption();
}

void JewelExchangeLayer::setupBackground() {
    // Without an image id the background from the layout stays.
    if (!info().bgImageId.empty()) setImg("_bgImage", info().bgImageId);
}

void JewelExchangeLayer::setupJewelBar() {
    if (auto* bar = dynamic_cast<JewelBar*>(getObject("_jewelBar"))) bar->setup(info().itemList);
}

void JewelExchangeLayer::setupTerm() {
    // Without an end date the term line is hidden and the header moves by the distance between the
    // two markers. With the header at 800, _headerArea at 700 and _headerAreaNoTerm at 740, it
    // ends at 800 + 740 - 700 = 840. The shift is relative, so a second run on the same layer
    // would move it again.
    if (!info().showEndDateFlg) {
        setNodeVisible("_nodeTerm", false);
        engine::Node* header = getObject("_nodeHeader");
        engine::Node* with = getObject("_headerArea");
        engine::Node* without = getObject("_headerAreaNoTerm");
        if (header && with && without)
            header->setPositionY(header->getPositionY() + without->getPositionY() - with->getPositionY());
        return;
    }
    // Works on a copy because mktime writes to its argument: it fills in tm_wday and brings fields
    // that are out of range back into it, which must not alter the shared data.
    std::tm end = info().showEndDate;
    std::mktime(&end); // the weekday of the date
    // tm_mon counts from 0, hence the + 1: a stored 5 is shown as month 6.
    setText("_txtTerm",
            PelmoraFormat::format(lang("02846"), end.tm_mon + 1, end.tm_mday,
                                  DateUtil::getWeekDayByIndex(end.tm_wday), end.tm_hour, end.tm_min) +
                lang("02790"));
    setNodeVisible("_nodeTerm", true);
}

void JewelExchangeLayer::setupTabAnim() {
    // Indexed by the number of categories less one: 1 category plays noneTab, 2 play secondTab and
    // 3 play thirdTab. With 0 or more than 3 no timeline runs.
    static const char* const kTimelines[] = {"noneTab", "secondTab", "thirdTab"};
    const std::size_t n = info().categoryList.size();
    if (n >= 1 && n <= 3) runAnimationsForSequenceNamed(kTimelines[n - 1], 0);
}

void JewelExchangeLayer::setupTab() {
    // Collects the tabs that the layout really has. A missing or wrongly typed node is left out
    // rather than stored as null.
    std::vector<JewelExchangeTab*> tabs;
    for (const TabNode& node : kTabNodes) {
        auto* tab = dynamic_cast<JewelExchangeTab*>(getObject(node.name));
        if (!tab) continue;
        const JewelExchangeLayerTab value = node.tab;
        tab->setCallbackOnClickedTabButton([this, value](JewelExchangeTab*) { onClickedTabButton(value); });
        tabs.push_back(tab);
    }
    const std::vector<JewelExchangeCategory>& categories = info().categoryList;
    const int n = static_cast<int>(categories.size());
    for (int i = 0; i < n && i < kTabCount; ++i) {
        // A category without a tab node still gets its list; only the label is skipped.
        if (i < static_cast<int>(tabs.size()))
            tabs[static_cast<std::size_t>(i)]->setup(categories[static_cast<std::size_t>(i)].categoryText, n);
        JewelExchangeTableView* list = createTableView(categories[static_cast<std::size_t>(i)]);
        if (!list) continue;
        // Lists start hidden, and updateTab later shows the one that belongs to _currentTab.
        // Without this they would lie on top of each other.
        list->setVisible(false);
        tableViews[static_cast<std::size_t>(i)] = list;
        list->reloadData();
    }
    if (n > kTabCount)
        engine::log(engine::LogLevel::Warn, "JewelExchangeLayer: %d categories, only %d tabs shown", n,
                    kTabCount);
    // Keeps the tab of the last visit unless the caller asked for a reset or there was no visit.
    // With _currentTab at 2 and resetTab set, the screen opens on 0.
    if (resetTab || _currentTab == -1) _currentTab = 0;
}

JewelExchangeTableView* JewelExchangeLayer::createTableView(const JewelExchangeCategory& category) {
    engine::Node* area = getObject("_tableViewArea");
    // The marker is the upper edge of the list, and it sits elsewhere when the term line is not
    // shown. This must use the same flag as setupTerm, or the list would overlap the header or
    // leave a gap.
    engine::Node* marker = getObject(info().showEndDateFlg ? "_headerArea" : "_headerAreaNoTerm");
    if (!area || !marker) {
        engine::log(engine::LogLevel::Error,
                    "JewelExchangeLayer: the layout has no _tableViewArea or header marker");
        return nullptr;
    }
    // The height runs from the area's position up to the marker: an area at y 100 and a marker at
    // y 700 give 600. That holds when both nodes share one parent, as positions are relative to
    // it.
    const engine::Size size(area->getContentSize().width, marker->getPositionY() - area->getPositionY());
    JewelExchangeTableView* list = JewelExchangeTableView::create(size);
    if (!list) return nullptr;
    // The data goes in before the caller's reloadData, which builds the cells from it.
    list->setDispData(category);
    area->addChild(list);
    // These callbacks capture the layer itself. The list hangs below a node of this layer's
    // layout, so it must not be kept alive elsewhere after the layer is gone.
    list->setCallbackOnExchange([this](JewelExchangeCellBase* c) { onClickedExchange(c); });
    list->setCallbackOnPrinceDetail([this](JewelExchangeCellBase* c) { onClickedPrinceDetail(c); });
    list->setCallbackOnMemopiDetail([this](JewelExchangeCellBase* c) { onClickedMemopiDetail(c); });
    list->setCallbackOnPrinceProfile([this](JewelExchangeCellBase* c) { onClickedPrinceProfile(c); });
    list->setCallbackOnSetInfo([this](JewelExchangeCellBase* c) { onClickedSetInfo(c); });
    list->setCallbackOnVoice([this](JewelExchangeCellBase* c) { onClickedVoice(c); });
    list->setCallbackOnJewelIcon([this](JewelNecessary* n) { onClickedJewelIcon(n); });
    return list;
}

void JewelExchangeLayer::updateTab() {
    for (const TabNode& node : kTabNodes)
        if (auto* tab = dynamic_cast<JewelExchangeTab*>(getObject(node.name)))
            tab->setActiveFlag(node.tab == _currentTab);
    // Sets all lists, not just the new one, so the previous list is hidden in the same pass.
    // Stopping the scroll keeps a list from gliding on while it is out of sight.
    for (int i = 0; i < kTabCount; ++i) {
        JewelExchangeTableView* list = tableViews[static_cast<std::size_t>(i)];
        if (!list) continue;
        list->setVisible(i == _currentTab);
        list->forceStopScrolling(false);
    }
    updatePrizeEmptyText();
}

void JewelExchangeLayer::onClickedTabButton(JewelExchangeLayerTab tab) {
    if (getIsMovePage() || tab == _currentTab) return;
    playSE("11001");
    // Must be set before updateTab, which derives the active tab, the visible list and the empty
    // text from it.
    _currentTab = tab;
    updateTab();
}

void JewelExchangeLayer::updatePrizeEmptyText() {
    const auto& categories = info().categoryList;
    // The range test guards the index: with _currentTab at -1, or at 2 when there are just 2
    // categories, the result is false and the text stays hidden.
    const bool empty = _currentTab >= 0 && _currentTab < static_cast<int>(categories.size()) &&
                       categories[static_cast<std::size_t>(_currentTab)].prizeList.empty();
    setNodeVisible("_txtPrizeEmpty", empty);
}

void JewelExchangeLayer::saveScrollPosition() {
    // The positions have no other store, so without a parameter they are not kept, and
    // restoreScrollPosition then starts the lists at 0.
    if (!parameter) return;
    for (int i = 0; i < kTabCount; ++i)
        if (JewelExchangeTableView* list = tableViews[static_cast<std::size_t>(i)])
            parameter->scrollPositions[i] = list->getScrollPosition();
}

void JewelExchangeLayer::restoreScrollPosition() {
    for (int i = 0; i < kTabCount; ++i)
        if (JewelExchangeTableView* list = tableViews[static_cast<std::size_t>(i)])
            list->setupScrollBar(parameter ? parameter->scrollPositions[i] : 0);
}

void JewelExchangeLayer::updateTableContents() {
    // Saved before the reload and restored after it, so the player stays at the same place in the
    // list. The pair works through the parameter.
    saveScrollPosition();
    for (JewelExchangeTableView* list : tableViews) {
        if (!list) continue;
        for (const JewelExchangeCategory& category : info().categoryList) {
            // Lists and categories are matched by id, not by index, so a changed order in the new
            // data does no harm. A list whose category is no longer there keeps its old contents.
            if (category.categoryId != list->getDispData().categoryId) continue;
            list->setDispData(category);
            list->reloadData();
            break;
        }
    }
    restoreScrollPosition();
}

// Brings the standing view up to date without building it anew. The bar and the lists both read
// info(), so reloadSetDispData comes before them.
void JewelExchangeLayer::refreshAfterExchange() {
    reloadSetDispData();
    setupJewelBar();
    updateTableContents();
    // Undoes the lock that the confirmation's OK put on the global menu when it sent the request.
    setAllGlobalMenuEnable(true, false);
}

engine::LayoutAnimationManager* JewelExchangeLayer::getAnimationManager() {
    // Fetched on first use and then kept. While the layer has no such user object the result is
    // null, and the next call tries again.
    if (!animationManager) {
        animationManager = dynamic_cast<engine::LayoutAnimationManager*>(getUserObject());
        if (animationManager) animationManager->setDelegate(this);
    }
    return animationManager;
}

void JewelExchangeLayer::runAnimationsForSequenceNamed(const char* name, float delay) {
    engine::LayoutAnimationManager* manager = getAnimationManager();
    if (!manager || !name) return;
    // The delayed action runs after this function has returned, when the caller's pointer may no
    // longer be valid, so the name is copied and captured by value.
    const std::string timeline = name;
    if (delay <= 0) {
        manager->runAnimationsForSequenceNamed(timeline.c_str());
        return;
    }
    // The action belongs to this layer and is dropped with it, which is what makes capturing the
    // layer acceptable. The manager is asked for again when the delay is over.
    runAction(engine::Sequence::create(engine::DelayTime::create(delay),
                                       engine::CallFunc::create([this, timeline] {
                                           if (engine::LayoutAnimationManager* m = getAnimationManager())
                                               m->runAnimationsForSequenceNamed(timeline.c_str());
                                       }),
                                       nullptr));
}

// --- leaving ---

void JewelExchangeLayer::startHideCaption() {
    // Replaces a scene change that may still wait in captionEndCallback: going back then takes its
    // place.
    captionEndCallback = [] { ApplicationManager::getInstance()->changePreviousScene(); };
    // Before the top reply there is no caption to hide: waiting for its end would leave the busy
    // flag set for good and the player on this screen. The way back runs at once.
    if (caption)
        hideCaption();
    else
        notifyCaptionEndComplete(nullptr);
}

void JewelExchangeLayer::pressedBack(Caption*) {
    if (getIsMovePage()) return;
    // Set before the caption starts to leave, so a second press during the animation is stopped by
    // the test above.
    setIsMovePage(true);
    startHideCaption();
}

void JewelExchangeLayer::notifyCaptionStartComplete(Caption* c) {
    // The button becomes usable once the caption has finished coming in.
    if (c) c->setButtonEnable(true);
}

void JewelExchangeLayer::notifyCaptionEndComplete(Caption*) {
    if (!captionEndCallback) return;
    // Taken out and cleared before the call, so it runs once even if the end is reported again.
    // The state of a moved-from std::function is unspecified, hence the explicit null. Nothing
    // here touches the layer after next(), which may start leaving the scene.
    std::function<void()> next = std::move(captionEndCallback);
    captionEndCallback = nullptr;
    next();
}

// --- the exchange ---

void JewelExchangeLayer::onClickedExchange(JewelExchangeCellBase* cell) {
    const JewelExchangePrizeDetail* first = firstReward(cell);
    if (!first || getIsMovePage()) return;
    // Locks the screen before it is known which popup will open. Whatever follows must release the
    // flag, on closing or when the popup cannot be created.
    setIsMovePage(true);
    playSE("11001");
    const int kind = static_cast<int>(first->objectType);
    // Shared by both alerts for things already owned. The name matters: the back key recognises
    // the alert by it and does the same as the button.
    auto alert = [this](const char* message, const char* button, const char* name) {
        viewSingleButtonPopupNegative(lang(message), lang(button), engine::CallFunc::create([this] {
                                          playSE("11002");
                                          hidePopup(false);
                                          setIsMovePage(false);
                                      }),
                                      name);
    };
    // Ownership is tested before the jewels, so a player who owns the style and also lacks jewels
    // sees the ownership alert. Prizes of other kinds go straight to the jewel test.
    if (kind == kStyle && TUserPrinceStyleDao::isById(accountId(), first->objectId)) {
        alert("00707", "00708", kPrinceStyleAlert);
    } else if (kind == kClothes && TAccountHideoutClothesDao::isById(accountId(), first->objectId)) {
        alert("03128", "03166", kHideoutClothesAlert);
    } else if (info().isEnoughJewel(cell->getPrizeData())) {
        openPrizeExchangePopup(cell->getPrizeData());
    } else {
        openNotEnoughJewelPopup();
    }
}

void JewelExchangeLayer::openPrizeExchangePopup(const JewelExchangePrize& prize) {
    ReleaseConfirmationPopup* popup = ReleaseConfirmationPopup::createPopup();
    if (!popup) {
        // With no popup there is nothing whose closing could clear the flag, and the screen would
        // stay locked.
        setIsMovePage(false);
        return;
    }
    popup->setDispInfo(prize);
    popup->setCallbackOnCancel([this](ReleaseConfirmationPopup* p) {
        // The callbacks have to be in place before close() is called. The second one unlocks the
        // screen and takes the popup out of the tree.
        p->setCallback(engine::CallFunc::create([] {}), engine::CallFunc::create([this, p] {
                           setIsMovePage(false);
                           p->removeFromParent();
                       }));
        p->close();
    });
    popup->setCallbackOnOk([this](ReleaseConfirmationPopup* p) {
        p->setCallback(engine::CallFunc::create([] {}), engine::CallFunc::create([this, p] {
                           // Unlike cancel, OK keeps the screen locked after the popup is gone,
                           // because the request is still running and a second exchange must not
                           // start.
                           setIsMovePage(true);
                           p->removeFromParent();
                       }));
        p->close();
        ConfigJewelExchangeExchange* exchange = ConfigJewelExchangeExchange::getInstance();
        // The delegate is set before the request, so that the reply and errors come back to this
        // layer.
        exchange->setDelegate(this);
        showLoadingConnectLayerWithBackGroundColor(engine::Color4B(0, 0, 0, 64), 0, 0);
        // Prize and count are still read from the popup after close(), so its removal must stay in
        // the callback above and not move ahead of this line.
        exchange->request(exchangeEventId, p->getPrize().prizeId, p->getCount());
        // Keeps the player from leaving through the menu while a paying request is open.
        // refreshAfterExchange turns the menu on again.
        setAllGlobalMenuEnable(false, false);
    });
    addPopup(popup, kReleaseConfirmation);
    popup->open();
}

void JewelExchangeLayer::openNotEnoughJewelPopup() {
    PelmoraPopupBase* popup = PelmoraPopupBaseUtil::createSingleButtonPopup(
        "", lang("00709"), lang("10001"),
        [this](PelmoraPopupBase* p) {
            playSE("11002");
            // The lock is released together with the popup's removal, not at the tap, so cells
            // stay inert while it closes.
            p->setCallback(engine::CallFunc::create([] {}), engine::CallFunc::create([this, p] {
                               setIsMovePage(false);
                               p->removeFromParent();
                           }));
            p->close();
        },
        kNotEnoughJewel, PartsBaseObj::_color3BMain);
    if (!popup) {
        setIsMovePage(false);
        return;
    }
    addPopup(popup, kNotEnoughJewel);
    popup->open();
}

void JewelExchangeLayer::openFinishTermPopup() {
    // Several reply and error paths lead here. A popup already up is enough, and a second with the
    // same name would confuse the lookup of the back key.
    if (getChildByName(kFinishTerm)) return;
    // Not released by the popup's button: closing it leads to the top page, so the screen behind
    // stays locked until it is replaced.
    setIsMovePage(true);
    PelmoraPopupBase* popup = PelmoraPopupBaseUtil::createSingleButtonPopup(
        "", lang("00710"), lang("10001"),
        [](PelmoraPopupBase* p) {
            playSE("11001");
            p->setCallback(engine::CallFunc::create([] {}), engine::CallFunc::create([] {
                               ApplicationManager::getInstance()->changeSceneExec(
                                   SceneBuildInfo(SCENE_TOP_PAGE, nullptr));
                           }));
            p->close();
        },
        kFinishTerm, PartsBaseObj::_color3BMain);
    if (!popup) return;
    addPopup(popup, kFinishTerm);
    popup->open();
}

// Gives the key to the first popup found, in a fixed order, and leaves the screen when there is
// none. A new popup on this layer needs a branch here, or the key would pass it by.
void JewelExchangeLayer::keyBackClicked(engine::Event*) {
    auto child = [this](const char* name) { return getChildByName(name); };
    if (auto* p = dynamic_cast<JewelDetailPopup*>(child(kJewelDetail))) return p->keyBackClicked();
    if (auto* p = dynamic_cast<ReleaseConfirmationPopup*>(child(kReleaseConfirmation)))
        return p->keyBackClicked();
    // Comes before the profile popup. Its name is handed to the profile in onClickedPrinceDetail,
    // so both can be present, and the skill popup is the one to close first.
    if (auto* p = dynamic_cast<PrinceSkillPopup*>(child(kPrinceSkill))) {
        playSE("11002");
        return p->close();
    }
    if (auto* p = dynamic_cast<ProfilePopup*>(child(kProfile))) {
        // Runs the popup's own close callback, so the key plays the same sound and releases the
        // same flag as the button.
        if (auto close = p->getCallbackOnClose()) close(p);
        return;
    }
    if (auto* p = dynamic_cast<PrinceProfilePopup*>(child(kPrinceProfile))) return p->keyBackClicked();
    // Presses the single button on the player's behalf, so the end-of-term popup leads to the top
    // page by key as well.
    for (const char* name : {kNotEnoughJewel, kFinishTerm})
        if (auto* p = dynamic_cast<PelmoraPopupBase*>(child(name))) return p->execSingleButtonPressed();
    if (auto* p = dynamic_cast<JewelExchangeResultPopup*>(child(kExchangeResult))) return p->keyBackClicked();
    if (auto* p = dynamic_cast<JewelExchangeSetResultPopup*>(child(kExchangeSetResult)))
        return p->keyBackClicked();
    if (auto* p = dynamic_cast<JewelExchangeSetInfoPopup*>(child(kSetInfo))) return p->keyBackClicked();
    if (auto* p = dynamic_cast<MemopiSimpleDetailPopup*>(child(kMemopiDetail))) return p->keyBackClicked();
    if (auto* p = dynamic_cast<MemopiSkillPopup*>(child(kMemopiSkill))) return p->keyBackClicked();
    if (auto* p = dynamic_cast<MemopiLimitBreakPopup*>(child(kMemopiLimitBreak))) return p->keyBackClicked();
    if (auto* p = dynamic_cast<MemopiGrantItemPopup*>(child(kMemopiGrantItem))) return p->keyBackClicked();
    PelmoraPopupBase* current = getCurrentPopup();
    // Repeats what the alert's button does. The name test leaves other popups shown through the
    // base alone.
    if (current && current->isOpen() &&
        (current->getName() == kPrinceStyleAlert || current->getName() == kHideoutClothesAlert)) {
        playSE("11002");
        hidePopup(false);
        setIsMovePage(false);
        return;
    }
    // No known popup took the key. While the flag is set a change or request is still under way
    // and the key does nothing; otherwise it acts like the caption's back button.
    if (getIsMovePage()) return;
    pressedBack(nullptr);
}

// --- details ---

void JewelExchangeLayer::openJewelDetailPopup(std::int64_t itemId) {
    // Serves the icons in the bar and those in the cells. The flag is set after the popup exists,
    // so a failed creation needs no release.
    if (getIsMovePage()) return;
    JewelDetailPopup* popup = JewelDetailPopup::createPopup();
    if (!popup) return;
    setIsMovePage(true);
    playSE("11001");
    popup->setDispData(static_cast<long>(itemId));
    popup->setCallbackOnBack([this](JewelDetailPopup* p) {
        p->setCallback(engine::CallFunc::create([] {}), engine::CallFunc::create([this, p] {
                           setIsMovePage(false);
                           p->removeFromParent();
                       }));
        p->close();
    });
    addPopup(popup, kJewelDetail);
    popup->open();
}

void JewelExchangeLayer::onClickedJewelIcon(JewelNecessary* necessary) {
    if (necessary) openJewelDetailPopup(necessary->getItemId());
}

void JewelExchangeLayer::onClickedPrinceDetail(JewelExchangeCellBase* cell) {
    const JewelExchangePrizeDetail* first = firstReward(cell);
    if (!first || getIsMovePage()) return;
    ProfilePopup* popup = ProfilePopup::createFromFile();
    if (!popup) return;
    setIsMovePage(true);
    playSE("11001");
    // Passes the name for the skill popup along, the same constant that keyBackClicked looks up.
    popup->setupDispData(first->objectId, kPrinceSkill);
    popup->setCallbackOnClose([this](ProfilePopup* p) {
        playSE("11002");
        p->setCallback(engine::CallFunc::create([] {}), engine::CallFunc::create([this, p] {
                           setIsMovePage(false);
                           p->removeFromParent();
                       }));
        p->close();
    });
    addPopup(popup, kProfile);
    popup->open();
}

void JewelExchangeLayer::onClickedPrinceProfile(JewelExchangeCellBase* cell) {
    const JewelExchangePrizeDetail* first = firstReward(cell);
    if (!first || getIsMovePage()) return;
    PrinceProfilePopup* popup = PrinceProfilePopup::createPopup();
    if (!popup) return;
    setIsMovePage(true);
    playSE("11001");
    const int kind = static_cast<int>(first->objectType);
    // A card gives its own text, while a style goes through its base card. Another kind of reward
    // leaves the text empty.
    std::string text;
    if (kind == 1)
        text = MCardDao::selectById(first->objectId).detail;
    else if (kind == kStyle)
        text = MCardDao::selectById(MPrinceStyleDao::selectById(first->objectId).baseCardId).detail;
    popup->setProfileText(text);
    popup->setCallbackOnClose([this](PrinceProfilePopup* p) {
        setIsMovePage(false);
        playSE("11002");
        p->close();
    });
    addPopup(popup, kPrinceProfile);
    popup->open();
}

void JewelExchangeLayer::onClickedSetInfo(JewelExchangeCellBase* cell) {
    // Needs the cell but not a first reward: the whole prize is passed on.
    if (!cell || getIsMovePage()) return;
    JewelExchangeSetInfoPopup* popup = JewelExchangeSetInfoPopup::createPopup();
    if (!popup) return;
    setIsMovePage(true);
    playSE("11001");
    popup->setDispInfo(cell->getPrizeData());
    popup->setCallbackOnClose([this](JewelExchangeSetListPopup* p) {
        setIsMovePage(false);
        playSE("11002");
        p->close();
    });
    addPopup(popup, kSetInfo);
    popup->open();
}

void JewelExchangeLayer::onClickedMemopiDetail(JewelExchangeCellBase* cell) {
    const JewelExchangePrizeDetail* first = firstReward(cell);
    // The id is checked against the master data first, so the lookup below runs for a known memory
    // piece.
    if (!first || getIsMovePage() || !MMemoryPieceDao::isById(first->objectId)) return;
    const MMemoryPiece master = MMemoryPieceDao::selectById(first->objectId);
    MemopiSimpleDetailPopup* popup = MemopiSimpleDetailPopup::createPopup();
    if (!popup) return;
    popup->setDispData(master, MemopiLogic::getExchangeViewTUserMemoryPiece(master));
    // The callbacks run later, so they capture this copy of the id and neither the local master
    // nor the cell's data.
    const std::int64_t id = master.memoryPieceId;
    popup->callbackOnDetail = [id](MemopiSimpleDetailPopup*) {
        playSE("11001");
        ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(
            SCENE_MEMOPI_DETAIL, MemopiDetailLayerParameter::createParameterByMemoryPiece(
                                     id, false, !MemopiLogic::hasPiece(static_cast<long>(id)))));
    };
    popup->callbackOnSkillDetail = [this, id](MemopiSimpleDetailPopup*) {
        playSE("11001");
        showMemopiSkillPopup(id);
        // The removal comes last because the popup holds this very callback: once it is destroyed,
        // the captured id and layer pointer must not be read.
        if (engine::Node* detail = getChildByName(kMemopiDetail)) detail->removeFromParentAndCleanup(true);
    };
    popup->callbackOnClosed = [this](MemopiSimpleDetailPopup*) {
        if (engine::Node* detail = getChildByName(kMemopiDetail)) detail->removeFromParentAndCleanup(true);
    };
    playSE("11001");
    addPopup(popup, kMemopiDetail);
}

void JewelExchangeLayer::showMemopiSkillPopup(std::int64_t memoryPieceId) {
    MemopiSkillPopup* popup = MemopiSkillPopup::createPopup(MMemoryPieceDao::selectById(memoryPieceId));
    if (!popup) return;
    // Removes by name rather than through the pointer, so a popup that is already gone is simply
    // not found.
    popup->setCallbackOnClosed([this](MemopiSkillPopup*) {
        if (engine::Node* skill = getChildByName(kMemopiSkill)) skill->removeFromParentAndCleanup(true);
    });
    addPopup(popup, kMemopiSkill);
}

void JewelExchangeLayer::onClickedVoice(JewelExchangeCellBase* cell) {
    const JewelExchangePrizeDetail* first = firstReward(cell);
    if (!first || getIsMovePage()) return;
    const long cardId = static_cast<long>(first->objectId);
    // The download may end later, so the callback captures the card id alone and does not depend
    // on the layer or the cell.
    downloadVoiceData(cardId, [cardId] {
        const std::vector<MCardVoice> lines = MCardVoiceCustomDao::selectByVoiceType(cardId, kIntroVoice);
        // A card without such a line stays silent. The return comes before the stop, so a voice
        // already playing is not cut off for nothing.
        if (lines.empty()) return;
        PelmoraSoundManager* sound = PelmoraSoundManager::getInstance();
        sound->stopVOICENoWait(true);
        sound->playVOICE(MVoiceDao::selectById(lines.front().voiceId).voiceFileId.c_str());
    });
}

void registerJewelExchangeScreen() {
    PelmoraSceneFactory::registerScreen(
        SCENE_JEWEL_EXCHANGE,
        [](PelmoraSceneManager&, const PelmoraSceneFactory::Row& row, SceneParameter* p) {
            JewelExchangeLayer* layer = JewelExchangeLayer::createWithSpriteBuilderFile(row.layoutPath);
            // A null parameter or one of another type becomes null in the cast, which
            // setSceneParameter ignores. It is set right after creation, so the event id is known
            // before onEnter sends the request.
            if (layer) layer->setSceneParameter(dynamic_cast<JewelExchangeLayerParameter*>(p));
            return PelmoraSceneFactory::opened(layer);
        });
}
