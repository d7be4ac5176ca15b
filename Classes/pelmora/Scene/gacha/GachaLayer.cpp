/*
 * Runs the gacha top screen: it asks the server for the gacha lists, loads the current tab's
 * pictures and shows one of four tabs as a table whose cells send draws. Control goes from onEnter
 * through sendListAll and onListAll to preloadGachaImages, and then a poll of updateDispScene
 * builds the list and lifts the loading screen. The tab and the gacha to return to live in the
 * shared ConfigGacha; _gachaMode and _returnGachaId are this screen's copies. _isGachaRequesting
 * lets one draw out at a time, and the move-page flag guards leaving. Picture callbacks that may
 * outlive the layer test a weak _aliveToken first.
 */
#include "Classes/pelmora/Scene/gacha/GachaLayer.h"
#include "Classes/pelmora/Scene/ScreenLayout.h"
#include "Classes/pelmora/core/ResourceNames.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "Classes/DefineFunc.h"
#include "Classes/pelmora/Config/ConfigBeginnerLesson.h"
#include "Classes/pelmora/Config/ConfigGacha.h"
#include "Classes/pelmora/Config/ConfigGachaExchange.h"
#include "Classes/pelmora/Config/ConfigGachaList.h"
#include "Classes/pelmora/Config/ConfigMypage.h"
#include "Classes/pelmora/Config/ConfigNaviVoice.h"
#include "Classes/pelmora/Config/ConfigSectionTutorial.h"
#include "Classes/pelmora/Config/ConfigTicketExchange.h"
#include "Classes/pelmora/Config/MStoryTextLoader.h"
#include "Classes/pelmora/Scene/BannerTargetParameters.h"
#include "Classes/pelmora/Scene/gacha/GachaRules.h"
#include "Classes/pelmora/Scene/gacha/GachaScreenReader.h"
#include "Classes/pelmora/Scene/gacha/PickupCustom/PickupResultPrinceSelectLayerParameter.h"
#include "Classes/pelmora/analytics/AdwareManager.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/core/PurgeUtil.h"
#include "Classes/pelmora/data/ConfigTutorialState.h"
#include "Classes/pelmora/data/MGachaDao.h"
#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/data/TMyAccountDao.h"
#include "Classes/pelmora/data/ValueAsMap.h"
#include "Classes/pelmora/data/card/MVoiceDao.h"
#include "Classes/pelmora/download/EventBannerLoader.h"
#include "Classes/pelmora/logic/BannerLogic.h"
#include "Classes/pelmora/logic/DateBoundaryLogic.h"
#include "Classes/pelmora/navigation/EventCoinRewardLayerParameter.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/ExchangeSelectPopup.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/LabeledAttensionBadge.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/common/ResourcePreloader.h"
#include "Classes/pelmora/parts/common/SwipeLeft.h"
#include "Classes/pelmora/parts/gacha/GachaCellNode.h"
#include "Classes/pelmora/parts/gacha/event/GachaEventCountComplete.h"
#include "Classes/pelmora/parts/gacha/friend/GachaFriendNormal.h"
#include "Classes/pelmora/parts/gacha/memory/GachaMemory.h"
#include "Classes/pelmora/parts/gacha/others/GachaPopupBase.h"
#include "Classes/pelmora/parts/gacha/pickup/PickupCustomGachaPopup.h"
#include "Classes/pelmora/parts/gacha/prince/GachaPrinceNormal.h"
#include "Classes/pelmora/parts/gacha/stamp/GachaStampCardListPopup.h"
#include "Classes/pelmora/parts/gacha/stamp/StampAchivementDetailPopup.h"
#include "Classes/pelmora/parts/information/InformationPopup.h"
#include "Classes/pelmora/parts/mission/MissionClearNotification.h"
#include "Classes/pelmora/parts/prince/EmotionalPrince.h"
#include "Classes/pelmora/parts/shop/ExpandCardLimit.h"
#include "Classes/pelmora/resource/ResourceLogger.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/pelmora/tutorial/DistributionPopup.h"
#include "Classes/pelmora/tutorial/TutorialMessageParts.h"
#include "Classes/zelklib/network/ConfigBase.h"
#include "Classes/zelklib/network/PayingSend.h"
#include "Classes/zelklib/network/ReplyTable.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/widget/ImprovedPageView.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/renderer/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Control.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/TableViewCell.h"

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;
using R = PartsBaseReader;

namespace {
constexpr int kPageViewCount = 8;
// Names the repeating poll, so that updateDispScene can unschedule itself by the same string.
constexpr const char* kPollKey = "GachaLayer.updateDispScene";
// A picture that never reports back must not keep the screen loading: 5 s of 0.1 s polls.
constexpr int kMaxAnchorPolls = 50;
constexpr CardViewSituationType kAnchorSituation = CardViewSituationType(1202);
constexpr const char* kBannerKey = "GachaLayer.touchGachaBanner";
// Indexed by tab mode: 0 prince, 1 memory, 2 event, 3 friend. The other tables by tab keep this
// order, and btnEvent turns a button's name back into a mode by its place here.
constexpr const char* kTabButtons[GachaLayer::kTabCount] = {"btn_prince", "btn_memory", "btn_event",
                                                            "btn_friend"};
// Heights of a tab's cells: the first, the others, the trailing empty one.
struct CellHeights {
    float first, other;
};
// Three groups on the prince tab give cells of 350, 370 and 370, followed by the empty one of 30.
constexpr CellHeights kHeights[GachaLayer::kTabCount] = {{350, 370}, {350, 370}, {390, 410}, {317, 337}};
constexpr float kTrailingHeight = 30;
// The name of the part inside a list's cell, by tab.
constexpr const char* kCellNames[GachaLayer::kTabCount] = {"PrinceGachaCell", "MemoryGachaCell",
                                                           "EventGachaCell", "FriendGachaCell"};
constexpr float kCellWidth = 320;
constexpr std::int64_t kNaviVoiceId = 6665;

using cnlang::lang;
void playSE(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}
void stopVoice() {
    PelmoraSoundManager::getInstance()->stopVOICENoWait(true);
}
// A gacha list is a vector of groups, each a vector of records, and the first record speaks for
// its group. The static empty map gives the returned reference something lasting to point to when
// the value is no vector or holds nothing, so callers read keys without a check.
const ValueMap& firstOf(const Value& group) {
    static const ValueMap empty;
    if (group.getType() != Value::Type::VECTOR || group.asValueVector().empty()) return empty;
    return valueAsMap(group.asValueVector().front());
}
std::int64_t idOf(const ValueMap& m, const char* key) {
    return R::getDataLL(m, key);
}

// Searches the whole group and not just its first record, since the gacha to return to may stand
// further back in its cell.
bool groupHolds(const Value& group, std::int64_t gachaId) {
    if (group.getType() != Value::Type::VECTOR) return false;
    for (const Value& g : group.asValueVector())
        if (idOf(valueAsMap(g), "gachaId") == gachaId) return true;
    return false;
}
} // namespace

GachaLayer* GachaLayer::createWithSpriteBuilderFile(const char* file) {
    return screenlayout::read<GachaLayer>(file, kLayout, "GachaLayer");
}

GachaLayer::GachaLayer() {
    // In tab order, because createTableView picks the caption by mode.
    _tabCaptions = {lang("00260"), lang("00261"), lang("00262"), lang("00263")};
    _bannerLoader = EventBannerLoader::create();
    _beginnerLesson = ConfigBeginnerLesson::create();
    if (_beginnerLesson) _beginnerLesson->setDelegate(this);
    ExpandCardLimit::installOn(this);
    MissionClearNotification::installOn(this);
}

// Takes the layer out of the objects that can live longer than it does. The lesson, the story text
// loader and the shared requests would otherwise still call a destroyed layer.
GachaLayer::~GachaLayer() {
    if (_beginnerLesson) _beginnerLesson->setDelegate(nullptr);
    if (_storyTextLoader) _storyTextLoader->setCallbackOnComplete(nullptr);
    replytable::unhook(this, {ConfigGacha::getInstance(), ConfigGachaList::getInstance(),
                              ConfigGachaExchange::getInstance(), ConfigSectionTutorial::getInstance()});
}

engine::SEL_CCControlHandler GachaLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                       const char* name) {
    static constexpr handlertable::Button<GachaLayer> kButtons[] = {
        {"btnEvent:", &GachaLayer::btnEvent},
    };
    // Buttons bound to another target are not this layer's to answer; null leaves them unresolved
    // here.
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

bool GachaLayer::onAssignCCBMemberVariable(engine::Ref*, const char* name, engine::Node* node) {
    if (!name || !node) return false;
    return PartsBaseObj::onAssignCCBMemberVariable(name, node);
}

void GachaLayer::buildViews() {
    PelmoraSoundManager* sound = PelmoraSoundManager::getInstance();
    // Starts the default track only over silence, so music carried in from the last screen plays
    // on until setupGachaData picks the tab's own.
    if (!sound->isPlayingBGM()) sound->playBGM("00002", true);
}

// One callback serves the main menu and the status bar. While a move is under way it returns false
// and starts nothing. Otherwise the target and the flag are set before leaveByCaption, because
// without a caption that call changes the scene at once.
PelmoraCoreLayer::SceneCallback GachaLayer::menuCallback() {
    return [this](PelmoraSceneType type) {
        if (getIsMovePage()) return false;
        _nextSceneType = type;
        setIsMovePage(true);
        leaveByCaption(type);
        return true;
    };
}

// The menu and the status bar are shown on each entry, but the set-up below the m_rootNode test is
// skipped once a root node stands, so page views and the list request are not doubled.
void GachaLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    showGlobalMainMenu(true, 0.4f, 0.2f, menuCallback());
    showStatusBar(true, 0.5f, 0.2f, menuCallback(), true);
    ConfigGacha* gacha = ConfigGacha::getInstance();
    // The cast turns a negative mode into a huge number, so one comparison catches both ends: -1
    // and 4 fall back to the prince tab, 0 to 3 stay as they are.
    if (static_cast<unsigned>(gacha->getGachaMode()) > 3) gacha->setGachaMode(ConfigGacha::GACHA_MODE_PRINCE);
    if (m_rootNode) return;
    showPrinceLoadingLayerWithTipsCategory(
        static_cast<TipsPlaceType>(7), [this] { return getLoadingProgress(); }, 0, 0);
    // Hidden until updateDispScene has built the list, so that no unfilled layout shows.
    setNodeVisible("node_base", false);
    PurgeUtil::purgeCachedDataWithoutFont();
    setCaption(SCENE_GACHA_TOP, true, this);
    // How far the base outgrows the area the layout was drawn for. A base 568 high over a
    // node_position of 480 gives 88, which the page views, the table and the cells are given on
    // top.
    _extraHeight = getNodeContentSizeHeight("node_base") - getNodeContentSizeHeight("node_position");
    engine::Node* scroll = getObject("node_scroll");
    if (scroll) {
        _scrollAreaSize = scroll->getContentSize();
        // Only the stored copy grows. The node keeps its own size, which is why createTabTableView
        // adds the extra height again.
        _scrollAreaSize.height += _extraHeight;
    } else {
        engine::log(engine::LogLevel::Error, "GachaLayer: the layout has no node_scroll");
    }
    _pageViews.clear();
    for (int i = 0; i < kPageViewCount; ++i) {
        ImprovedPageView* view = ImprovedPageView::create();
        if (!view) continue;
        view->setContentSize(_scrollAreaSize);
        view->addEventListener([this](engine::Ref*, engine::PageView::EventType) { setArrowBtn(); });
        view->setLayoutType(engine::Layout::Type::VERTICAL);
        if (scroll) scroll->addChild(view);
        // The list holds its own reference, so a view stays alive even when there was no scroll
        // node to add it to.
        _pageViews.emplace_back(view);
    }
    setNodeVisible("node_swipe_down", false);
    // Nothing is built yet at this point: the answer comes back through eventConnectionEnd to
    // onListAll, which goes on from there.
    sendListAll();
    // Needed for update(), which takes the loading layer down after a tab change.
    scheduleUpdate();
}

void GachaLayer::onEnterTransitionDidFinish() {
    PelmoraCoreLayer::onEnterTransitionDidFinish();
    showCaption();
    ConfigNaviVoice* navi = ConfigNaviVoice::getInstance();
    if (_gachaMode == 0 && navi->getIsPlayNaviVoice()) {
        const std::string voice = MVoiceDao::selectById(kNaviVoiceId).voiceFileId;
        if (!voice.empty()) PelmoraSoundManager::getInstance()->playVOICE(voice.c_str());
        // Cleared even when the row named no voice file, so one request for the voice leads to one
        // attempt and not to another on the next entry.
        navi->setIsPlayNaviVoice(false);
    }
    if (ConfigTutorialState::getInstance()->isSectionTutorialFinished(SCENE_GACHA_TOP, 0))
        DateBoundaryLogic::checkChangeDate();
}

// A delegate is cleared only while it still points here. If the next screen has already put itself
// on a shared request, it keeps its place and gets its answers.
void GachaLayer::onExit() {
    for (ConfigBase* request : std::initializer_list<ConfigBase*>{
             ConfigGacha::getInstance(), ConfigGachaList::getInstance(), ConfigGachaExchange::getInstance()})
        if (request->getDelegate() == this) request->setDelegate(nullptr);
    if (ConfigSectionTutorial::getInstance()->getDelegate() == this)
        ConfigSectionTutorial::getInstance()->setDelegate(nullptr);
    // The data sources' callbacks capture this layer and the cell parts hold table pointers, so
    // tables, sources and parts are taken down together while the layer still stands.
    releaseAllTableView();
    PelmoraCoreLayer::onExit();
}

// Second half of a tab change. changeTab sets _isTabLoading, its build step sets _isTabReady, and
// the next frame that finds both takes the loading layer down. Clearing _isTabLoading makes this
// run once per change and lets btnEvent accept taps again.
void GachaLayer::update(float) {
    if (_isTabReady && _isTabLoading) {
        _isTabLoading = false;
        hideLoadingLayer(0, 0);
        // The tabs not shown keep their pictures only while something still draws them.
        engine::TextureCache::getInstance()->removeUnusedTextures();
    }
}

void GachaLayer::sendListAll() {
    ConfigGachaList* list = ConfigGachaList::getInstance();
    // The request object is shared and onExit gives it up, so the layer must put itself on it
    // before each send or the answer would not arrive here.
    list->setDelegate(this);
    ++_listAllRequests;
    list->sendTo(reqpath::ConfigGachaList::listAll, false, false);
}

// --- replies ---

void GachaLayer::eventConnectionEnd(std::string apiPath, engine::Ref* request) {
    static const replytable::Row<GachaLayer, const std::string&, engine::Ref*> kRows[] = {
        {reqpath::ConfigGachaList::listAll, &GachaLayer::listAllReply},
        {reqpath::Paying::playGacha, &GachaLayer::playGachaReply},
        {reqpath::ConfigGachaExchange::list, &GachaLayer::listReply},
        {ConfigSectionTutorial::kStartPath, &GachaLayer::sectionTutorialStartReply},
        {ConfigSectionTutorial::kFinishPath, &GachaLayer::sectionTutorialFinishReply},
        {ConfigBeginnerLesson::API_UPDATE_GUIDE_SEQ, &GachaLayer::updateGuideSeqReply},
        {ConfigBeginnerLesson::API_GET_DISTRIBUTION, &GachaLayer::getDistributionReply},
    };
    // The path goes in twice: once to find the row, once as the handler's own argument.
    replytable::dispatch(*this, kRows, apiPath, apiPath, request);
}

void GachaLayer::listAllReply(const std::string&, engine::Ref*) {
    onListAll();
}

// The answer to a draw. A status without an animation ends in a message and the player stays here;
// otherwise the draw is reported to analytics and the animation scene opens, taking its results
// from the shared ConfigGacha.
void GachaLayer::playGachaReply(const std::string& apiPath, engine::Ref* request) {
    auto* config = dynamic_cast<ConfigBase*>(request);
    // A request that is no ConfigBase has no status to read and counts as 4, the code
    // giveDrawButtonsBack also treats as an answer that cannot be used.
    const int status = config ? config->getResultCode() : 4;
    if (!gacharules::drawReplyShowsAnimation(status)) {
        // The reply set nothing up: the last draw's results must not show as new.
        // Whether it was charged is the server's to say: close, and the lists bring the balances.
        engine::log(engine::LogLevel::Error, "GachaLayer: draw answered with status %d", status);
        // The request's own text comes first; if it has none, one is looked up from the path, the
        // status and the error code.
        std::string message = getApiErrorMsg(request);
        if (message.empty()) message = getApiErrorMsg(apiPath, status, config ? config->getErrorCode() : 0);
        viewSingleButtonPopup(message, lang("10077"), engine::CallFunc::create([this] {
                                  playSE("11001");
                                  hidePopup(false);
                                  // As for a failed draw: only the switch gives the buttons back.
                                  if (PelmoraAppConfig::getAsBool(APP_CONFIG_BANSHU_GACHA_LIMIT, false))
                                      restoreDrawButtons(true);
                              }),
                              "");
        return;
    }
    stopVoice();
    ConfigGacha* gacha = ConfigGacha::getInstance();
    AdwareManager* adware = AdwareManager::getInstance();
    if (gacha->getIsFirstCoinPaidGacha()) adware->completeFirstCoinPaidGacha();
    if (MGachaDao::selectById(gacha->getReturnGachaId()).beginnerFlg == 1) {
        adware->playBeginnerGacha();
        adware->playBeginnerGachaOnce();
    }
    if (gacha->getGachaMode() == ConfigGacha::GACHA_MODE_PRINCE)
        adware->playGacha(std::to_string(static_cast<long long>(gacha->getReturnGachaId())).c_str());
    // Blocks the menu and the back key while the scene changes. _isGachaRequesting also stays set
    // on this path, so no second draw can start before the screen is gone.
    setIsMovePage(true);
    // Both indexes live in the shared ConfigGacha and would otherwise carry the last draw's values
    // into the new animation.
    gacha->setGachaAnimeIndex(0);
    gacha->setPreviousSceneIndex(0);
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_GACHA_ANIM, nullptr));
}

void GachaLayer::listReply(const std::string&, engine::Ref*) {
    // The exchange list has arrived by now, so the exchange screen opens with its data at hand;
    // this screen does not go there before the answer.
    stopVoice();
    setIsMovePage(true);
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_GACHA_EXCHANGE, nullptr));
}

void GachaLayer::sectionTutorialStartReply(const std::string&, engine::Ref*) {
    // Put off by 0.1 s, so the introduction is not built inside the network callback.
    scheduleOnce([this](float dt) { setSectionTutorialParts(dt); }, 0.1f, "GachaLayer.sectionParts");
}

void GachaLayer::sectionTutorialFinishReply(const std::string&, engine::Ref*) {
    removeTutorialParts();
}

void GachaLayer::updateGuideSeqReply(const std::string&, engine::Ref*) {
    // lessonStepError makes the same call, so the lesson goes on whether or not the server took
    // the step.
    runAfterLessonReply();
}

void GachaLayer::getDistributionReply(const std::string&, engine::Ref*) {
    onDistributionReply();
}

void GachaLayer::removeTutorialParts() {
    // The cast guards the tag: a child of another type under the same tag stays where it is.
    if (dynamic_cast<TutorialMessageParts*>(getChildByTag(kTutorialTag))) removeChildByTag(kTutorialTag);
    // Cleared whether or not a part was found, because btnEvent ignores taps while it is set.
    _isSectionTutorial = false;
}

// Decides where the list answer leads. A choice left undecided by an earlier draw goes first, then
// an undecided custom pickup; each opens its selection scene and no tab is built here. Without
// either, the scene parameter may pick the tab and the gacha to return to, and the pictures are
// loaded.
void GachaLayer::onListAll() {
    ConfigGachaList* list = ConfigGachaList::getInstance();
    ConfigGacha* gacha = ConfigGacha::getInstance();
    ApplicationManager* app = ApplicationManager::getInstance();
    const ValueMap& choice = list->getUndecidedChoicePrinceInfo();
    if (!choice.empty()) {
        gacha->setGachaConditionId(R::getDataLL(choice, "gachaConditionId"));
        std::vector<ConfigGacha::GachaChoiceCardDto> cards;
        for (const Value& v : R::getDataVec(choice, "choiceGachaPrinceList")) {
            const ValueMap& m = valueAsMap(v);
            cards.push_back({idOf(m, "cardId"), R::getDataInt(m, "seqNo")});
        }
        gacha->setSelectCardDtoList(cards);
        // The id and the cards have to be copied out first, as choice may refer to the very data
        // this clears.
        list->clearUndecidedChoicePrinceInfo();
        setIsMovePage(true);
        app->changeSceneExec(SceneBuildInfo(SCENE_GACHA_SELECT, nullptr));
        return;
    }
    if (const ValueMap& custom = list->getUndecidedCustomPrinceInfo(); !custom.empty()) {
        setIsMovePage(true);
        auto* parameter = new PickupResultPrinceSelectLayerParameter(
            idOf(custom, "pickupCustomGachaId"), R::getDataVec(custom, "pickupCustomGachaPrinceList"));
        app->changeSceneExec(SceneBuildInfo(SCENE_PICKUP_RESULT_PRINCE_SELECT, parameter));
        // Comes after the parameter was filled from custom, which may refer to the data being
        // cleared.
        list->clearUndecidedCustomPrinceInfo();
        return;
    }
    if (_sceneParameter && !_sceneParameter->gachaIdList.empty()) {
        // chooseTab works on bare ids and asks its questions through these functions, so the rule
        // itself needs neither the master table nor the server list.
        gacharules::GachaLookup lookup;
        lookup.hasMaster = [](std::int64_t id) { return MGachaDao::isById(id); };
        lookup.priority = [](std::int64_t id) { return MGachaDao::selectById(id).displayPriority; };
        // Gives the tab whose list holds the gacha, or -1 when none does. The friend list is asked
        // before the event list, so an id found in both counts as tab 3.
        lookup.tabOf = [list](std::int64_t id) {
            if (!list->findPrinceGacha(id).empty()) return 0;
            if (!list->findMemoryGacha(id).empty()) return 1;
            if (!list->findFriendPointGacha(id).empty()) return 3;
            if (!list->findEventGacha(id).empty()) return 2;
            return -1;
        };
        const gacharules::TabChoice tab = gacharules::chooseTab(
            gacha->getGachaMode(), gacha->getReturnGachaId(), _sceneParameter->gachaIdList, lookup);
        gacha->setGachaMode(static_cast<ConfigGacha::GachaMode>(tab.mode));
        // An id without a master row leaves the earlier return gacha in place. The notice in the
        // other branch is for a chosen tab that still has something to show; an empty tab gets its
        // own from setupGachaData.
        if (MGachaDao::isById(tab.gachaId)) {
            gacha->setReturnGachaId(tab.gachaId);
        } else if (!listOf(tab.mode).empty()) {
            viewSingleButtonPopup(lang("02705"), lang("10001"), engine::CallFunc::create([this] {
                                      hidePopup(false);
                                      playSE("11001");
                                  }),
                                  "");
        }
    }
    preloadGachaImages();
}

// The current tab's pictures first, which the loading screen follows; the other tabs' behind.
void GachaLayer::preloadGachaImages() {
    // May run long after it was handed over. It holds the token weakly beside the plain this
    // pointer and must test it before touching a member.
    auto afterPictures = [this, alive = std::weak_ptr<int>(_aliveToken)] {
        if (alive.expired()) return;
        setupPickupFaceAnchors();
        // Polled and not called directly, because the face pictures started above report back one
        // by one and later.
        schedule([this](float dt) { updateDispScene(dt); }, 0.1f, kPollKey);
        ResourceLogger::getInstance()->sendLogToServer();
    };
    ResourcePreloader* preloader = getResourcePreloader();
    // The chain has to go on without a preloader too, or the loading screen would stay up for
    // good.
    if (!preloader) {
        afterPictures();
        return;
    }
    const ConfigGacha::GachaMode current = ConfigGacha::getInstance()->getGachaMode();
    preloader->registerGachaHeader();
    preloader->registerGachaImages(current);
    // getLoadingProgress follows this group alone; the second download below has a group of its
    // own and does not hold the bar back.
    _downloadGroupId = preloader->download(afterPictures, false, true);
    for (ConfigGacha::GachaMode mode : {ConfigGacha::GACHA_MODE_PRINCE, ConfigGacha::GACHA_MODE_MEMORY_PIECE,
                                        ConfigGacha::GACHA_MODE_FRIEND_POINT, ConfigGacha::GACHA_MODE_EVENT})
        if (mode != current) preloader->registerGachaImages(mode);
    // Nothing waits for these pictures, so no callback is given. changeTab registers a tab's
    // pictures again when the tab is chosen.
    preloader->download(nullptr, false, true);
}

float GachaLayer::getLoadingProgress() {
    ResourcePreloader* preloader = getResourcePreloader();
    // Without a preloader there is nothing to wait for, so the bar is full.
    return preloader ? preloader->getProgress(_downloadGroupId) : 1.f;
}

// Finds the point that centres the face of each prince in the custom pickup gachas. A hidden
// EmotionalPrince is loaded per card, and its anchor goes into _pickupFaceAnchorMap, which
// createCellPart hands to the prince cells. _pendingPrinceLoads counts the pictures still out and
// is what updateDispScene waits for.
void GachaLayer::setupPickupFaceAnchors() {
    _pendingPrinceLoads = 0;
    _anchorPolls = 0;
    for (const Value& group : listOf(ConfigGacha::GACHA_MODE_PRINCE)) {
        if (group.getType() != Value::Type::VECTOR) continue;
        for (const Value& gachaValue : group.asValueVector()) {
            const ValueMap& custom = R::getDataMap(valueAsMap(gachaValue), "pickupCustomGachaDto");
            if (custom.empty()) continue;
            // emplace leaves an existing entry alone, so a card that stands in three gachas is
            // loaded once. The zero point remains as the value for a card whose picture does not
            // arrive.
            for (const Value& prince : R::getDataVec(custom, "pickupCustomGachaPrinceList"))
                _pickupFaceAnchorMap.emplace(idOf(valueAsMap(prince), "cardId"), engine::Vec2::ZERO);
        }
    }
    // The full count is set before the first load starts. With three cards it goes 3, 2, 1, 0,
    // even if a picture reports back within its own reloadAsync call.
    _pendingPrinceLoads = static_cast<int>(_pickupFaceAnchorMap.size());
    for (const auto& [cardId, point] : _pickupFaceAnchorMap) {
        EmotionalPrince* prince = EmotionalPrince::create(kAnchorSituation);
        if (!prince) {
            --_pendingPrinceLoads;
            continue;
        }
        prince->setVisible(false);
        addChild(prince);
        prince->setCardId(static_cast<long>(cardId));
        // The picture keeps itself until it reports; a layer gone by then is left alone.
        std::weak_ptr<int> alive = _aliveToken;
        // A structured binding cannot be captured by a lambda before C++20, hence the plain copy.
        const std::int64_t id = cardId;
        prince->reloadAsync([this, alive, prince, id] {
            prince->removeFromParentAndCleanup(true);
            if (alive.expired()) return;
            prince->setAnchorPointToFaceCenter();
            // The key is already there, so this inserts nothing and leaves the map's structure
            // alone, even when it runs while the loop is still walking the map.
            _pickupFaceAnchorMap[id] = prince->getFaceCenterAnchorPoint();
            --_pendingPrinceLoads;
        });
    }
}

// Goes on when the anchors are in or the polls are used up. With a picture still out, calls 1 to
// 49 return here and the 50th builds the screen without it.
void GachaLayer::updateDispScene(float) {
    if (_pendingPrinceLoads > 0 && ++_anchorPolls < kMaxAnchorPolls) return;
    if (_pendingPrinceLoads > 0)
        engine::log(engine::LogLevel::Warn, "GachaLayer: %d pickup princes without a face anchor",
                    _pendingPrinceLoads);
    // Stops the poll before the screen is built, so the building below happens once.
    unschedule(kPollKey);
    setButtonInit();
    createTableView();
    reloadSetDispData();
    reloadSetDispDataGlobalMenu();
    setNodeVisible("node_base", true);
    // The zero delay leaves the rest to the next step of the actions. The loading layer thus goes
    // after the list stands, and popups and leaving are allowed only from then on.
    runAction(engine::Sequence::create(engine::DelayTime::create(0), engine::CallFunc::create([this] {
                                           hideLoadingLayer(0.2f, 0.2f);
                                           dispPopup();
                                           setIsMovePage(false);
                                           _isReady = true;
                                       }),
                                       nullptr));
}

// The loading layer and the move flag are released first for any failed request, or the screen
// would stay covered and locked. Then come the draw buttons, and last the path's own handler or,
// when it has none, the base class.
void GachaLayer::eventConnectionError(std::string apiPath, engine::Ref* request) {
    hideLoadingLayer(0.2f, 0.2f);
    setIsMovePage(false);
    static const replytable::Row<GachaLayer, const std::string&, engine::Ref*> kRows[] = {
        {ConfigSectionTutorial::kFinishPath, &GachaLayer::tutorialFinishError},
        {ConfigBeginnerLesson::API_UPDATE_GUIDE_SEQ, &GachaLayer::lessonStepError},
    };
    if (apiPath != ConfigSectionTutorial::kFinishPath) {
        // The buttons come back on an error only with this switch on. With it off,
        // _isGachaRequesting stays set after a failed draw, and btnEvent and onCellDraw go on
        // refusing.
        const bool banshu = PelmoraAppConfig::getAsBool(APP_CONFIG_BANSHU_GACHA_LIMIT, false);
        engine::log(engine::LogLevel::Info, "gacha limit = %d , banshu = %d", banshu ? 1 : 0,
                    PelmoraAppConfig::getAsBool(APP_CONFIG_CHINESIZE, false) ? 1 : 0);
        if (banshu) giveDrawButtonsBack(apiPath, request);
    }
    if (!replytable::dispatch(*this, kRows, apiPath, apiPath, request))
        PelmoraCoreLayer::eventConnectionError(apiPath, request);
}

// A failed finish shows no error popup: its introduction goes.
void GachaLayer::tutorialFinishError(const std::string&, engine::Ref*) {
    removeTutorialParts();
}

// "banshu_gacha_limit": an error gives the prince cells their draw buttons back at once.
void GachaLayer::giveDrawButtonsBack(const std::string& apiPath, engine::Ref* request) {
    const bool draw = apiPath == reqpath::Paying::playGacha;
    if (draw) {
        auto* config = dynamic_cast<ConfigBase*>(request);
        const int code = config ? config->getResultCode() : 4;
        // A paying request without usable reply is offered no retry; a refusal keeps the server's.
        const bool retryOffered = config && code != 4 && code != 0 && config->getRetryAble();
        // A retry sends the draw again: its buttons stay off until that answer (a second tap
        // would charge twice).
        if (!gacharules::drawErrorReEnablesAtOnce(true, retryOffered)) return;
    } else if (_isGachaRequesting) {
        // Another request failed while a draw is still out: its buttons stay off until its
        // answer, or a second tap would charge twice.
        return;
    }
    // For a failed draw the drawing cell is given back on whichever tab it is. When another
    // request failed and no draw is out, the prince cells alone are switched on.
    restoreDrawButtons(draw);
}

void GachaLayer::restoreDrawButtons(bool draw) {
    _isGachaRequesting = false;
    // cellMap also keeps the parts scrolled out of sight, so these are back on before they are
    // shown again.
    for (auto& [index, node] : _lists[ConfigGacha::GACHA_MODE_PRINCE].cellMap)
        if (auto* prince = dynamic_cast<GachaPrinceNormal*>(node.get())) prince->setEnableBtn(true);
    // The drawing cell of another tab is no prince cell: without this its buttons would stay
    // off until the list is built again.
    if (draw && _drawingCell) _drawingCell(true);
}

void GachaLayer::lessonStepError(const std::string& apiPath, engine::Ref* request) {
    // The error is handled as usual first, and then the lesson continues just as after a success.
    PelmoraCoreLayer::eventConnectionError(apiPath, request);
    runAfterLessonReply();
}

// --- draws ---

void GachaLayer::onCellDraw(const ValueMap& record, int type, CellEnable enable, const void* cell) {
    // One draw at a time for the whole screen, whichever cell asks. createCellPart picks type by
    // tab, enable switches the asking cell's buttons, and cell is just its identity, compared here
    // but not followed.
    if (_isGachaRequesting) {
        // Another draw is out: this one is not sent. Its cell, which took the draw as handed
        // over, gets its buttons back, or they would stay off until the list is built again;
        // the drawing cell's stay off until its answer.
        engine::log(engine::LogLevel::Warn, "GachaLayer: a draw asked for while another is out is not sent");
        if (cell && cell != _drawingCellId && enable) enable(true);
        return;
    }
    ConfigGacha* gacha = ConfigGacha::getInstance();
    // Set before the send: playGachaReply reads it for analytics, and the next time the screen is
    // set up the list scrolls back to this gacha.
    gacha->setReturnGachaId(idOf(record, "gachaId"));
    gacha->setDelegate(this);
    _drawingCell = std::move(enable);
    _drawingCellId = cell;
    // The buttons go off and the flag goes up before the send, so there is no moment in which a
    // second tap would find the draw unguarded.
    if (_drawingCell) _drawingCell(false);
    _isGachaRequesting = true;
    if (gacha->sendApiGacha(static_cast<ConfigGacha::ApiTypeGacha>(type), record)) return;
    // Nothing was sent and no answer will come: without this the buttons would stay off and
    // every later draw on the screen would be dropped. Nothing is sent again.
    engine::log(engine::LogLevel::Error, "GachaLayer: the draw of type %d could not be sent", type);
    _isGachaRequesting = false;
    if (_drawingCell) _drawingCell(true);
    // The stored function holds a counted reference to its cell; letting go of it lets the cell go
    // too.
    _drawingCell = nullptr;
    _drawingCellId = nullptr;
}

// --- tabs, buttons and lists ---

const ValueVector& GachaLayer::listOf(int mode) {
    return getGachaList(static_cast<ConfigGacha::GachaMode>(mode));
}

// Looks at the first record of each group, so a beginner gacha further back in a group does not
// count.
bool GachaLayer::isContainBeginnerGacha(const ValueVector& list) {
    for (const Value& group : list)
        if (R::getDataInt(firstOf(group), "beginnerFlg") != 0) return true;
    return false;
}

void GachaLayer::setButtonInit() {
    ConfigGacha* gacha = ConfigGacha::getInstance();
    // ConfigGacha is the source here, as onListAll or another screen may have changed the tab
    // since this copy was taken.
    _gachaMode = gacha->getGachaMode();
    // Read once per set-up. A later draw changes ConfigGacha's value but not this copy, so the
    // scroll target stays the gacha the player came back to.
    _returnGachaId = gacha->getReturnGachaId();
    _focusScrollDistance = 0;
    setButtonStatus();
    ConfigGachaList* list = ConfigGachaList::getInstance();
    setNewIconOfTab(list->getPrinceGachaNewFlag(), "node_newPrince");
    setNewIconOfTab(list->getMemoryGachaNewFlag(), "node_newMemory");
    setNewIconOfTab(list->getFriendPointGachaNewFlag(), "node_newFriend");
    setNewIconOfTab(list->getEventGachaNewFlag(), "node_newEvent");
    for (int mode = 0; mode < kTabCount; ++mode)
        if (listOf(mode).empty()) setBtnEnable(kTabButtons[mode], false);
}

// The current tab's button goes off because it is already chosen, and empty tabs go off after
// that. On the prince tab with no event gachas, prince and event are off while memory and friend
// stay on if they have something. The empty memory and event tabs also get a disabled picture.
void GachaLayer::setButtonStatus() {
    for (int mode = 0; mode < kTabCount; ++mode)
        setBtnEnable(kTabButtons[mode], mode != _gachaMode);
    if (listOf(0).empty()) setBtnEnable("btn_prince", false);
    if (listOf(1).empty()) {
        setBtnEnable("btn_memory", false);
        setBtnimg("btn_memory", "images/ui/btn_gacha_tab2_disabled.png");
    }
    if (listOf(2).empty()) {
        setBtnEnable("btn_event", false);
        setBtnimg("btn_event", "images/ui/btn_gacha_tab3_disabled.png");
    }
    if (listOf(3).empty()) setBtnEnable("btn_friend", false);
    if (auto* left = dynamic_cast<SwipeLeft*>(getObject("ccb_left")))
        left->callback = [this](SwipeLeft*) { movePage(-1); };
    if (auto* right = dynamic_cast<SwipeRight*>(getObject("ccb_right")))
        right->callback = [this](SwipeLeft*) { movePage(1); };
}

void GachaLayer::movePage(int step) {
    playSE("11001");
    ImprovedPageView* view = currentPageView();
    if (!view) return;
    const ssize_t pages = static_cast<ssize_t>(view->getPages().size());
    // With three pages and the last one (index 2) shown, a step of 1 gives 3, which is past the
    // end, and nothing scrolls.
    const ssize_t page = view->getCurPageIndex() + step;
    // An arrow left standing past an end must not page out of the view.
    if (page >= 0 && page < pages) view->scrollToPage(page);
    setArrowBtn();
}

// Needs both arrows and leaves a layout with only one alone. Of three pages the first shows the
// right arrow, the second both and the last the left one; with fewer than two pages both are
// hidden.
void GachaLayer::setArrowBtn() {
    if (!dynamic_cast<SwipeLeft*>(getObject("ccb_left")) ||
        !dynamic_cast<SwipeRight*>(getObject("ccb_right")))
        return;
    ImprovedPageView* view = currentPageView();
    const ssize_t pages = view ? static_cast<ssize_t>(view->getPages().size()) : 0;
    const ssize_t current = view ? view->getCurPageIndex() : 0;
    if (pages < 2) {
        setNodeVisible("ccb_left", false);
        setNodeVisible("ccb_right", false);
    } else {
        setNodeVisible("ccb_left", current > 0);
        setNodeVisible("ccb_right", current < pages - 1);
    }
}

void GachaLayer::setNewIconOfTab(bool visible, const char* nodeName) {
    if (!getObject(nodeName)) return;
    setNodeVisible(nodeName, visible);
    // The friend tab shows either the new mark or the number of draws the player can afford: the
    // count below is reached only while the mark is off.
    if (visible || std::string(nodeName) != "node_newFriend") return;
    const int cost = PelmoraAppConfig::getAsInt(APP_CONFIG_EXPEND_FRIEND_POINT_BY_FRIEND_GACHA, 200);
    // Whole draws the points pay for: 950 points at 200 each give 4. A cost of 0 or less counts as
    // no draw, which also keeps the division from dividing by zero.
    const int count = cost > 0 ? TMyAccountDao::selectMyTAccount().freeGachaPoint / cost : 0;
    if (count <= 0) return;
    setNodeVisible("_countNode", true);
    if (auto* badge = dynamic_cast<LabeledAttensionBadge*>(getObject("_fGachaCountNode"))) {
        badge->setLabelNumText(count, 99);
        badge->setVisible(true);
    }
}

// Takes down the lists of all tabs, not just the shown one. It runs before each rebuild and on
// leaving, and skips what was not built, so calling it twice does no harm.
void GachaLayer::releaseAllTableView() {
    for (int mode : {0, 1, 3, 2}) {
        TabList& list = _lists[mode];
        if (list.tableView) {
            list.tableView->removeFromParent();
            list.tableView = nullptr;
        }
        // After the table is out of the scene and not before: the table was given a plain pointer
        // to this source and must not be left to call a freed one.
        list.dataSource.reset();
        if (list.scrollBar) {
            list.scrollBar->removeFromParent();
            list.scrollBar = nullptr;
        }
        // The map owns the parts together with the table's cells, so a part lives until here even
        // when no cell shows it.
        list.cellMap.clear();
    }
    for (const auto& view : _pageViews)
        if (view) view->removeAllPages();
}

// Builds the shown tab anew. The scroll position of any standing table is saved in its TabList
// before everything is torn down, and createTabTableView takes it up again, so a player who
// returns to a tab finds it where it was left.
void GachaLayer::createTableView() {
    for (TabList& list : _lists)
        if (list.tableView) list.scrollPosition = list.tableView->getScrollPosition();
    releaseAllTableView();
    // The mode indexes several fixed tables below, so a value outside 0 to 3 is pulled in first.
    const int mode = std::clamp(_gachaMode, 0, kTabCount - 1);
    if (caption) caption->setCaptionName(_tabCaptions[static_cast<std::size_t>(mode)]);
    // The home screen marks the gacha button while a beginner gacha is offered.
    if (mode == 0) ConfigMypage::getInstance()->setIsBeginnerGachaExist(isContainBeginnerGacha(listOf(0)));
    static const char* const kBackgrounds[kTabCount] = {
        "images/backgrounds/bgg_00001.jpg", "images/backgrounds/bgg_00027.jpg",
        "images/backgrounds/bgg_00004.jpg", "images/backgrounds/bgg_00003.jpg"};
    if (mode != 1 && DefineFunc::getInstance()->isFullScreen())
        setImgFullScreen("img_bk", kBackgrounds[mode], 1.6f);
    else
        setImg("img_bk", kBackgrounds[mode]);
    setupGachaData(listOf(mode));
    // Must come before the list is built: createTabTableView reads _gachaBanner to know whether
    // the banner takes room from the table.
    setupTabBanner(mode);
    createTabTableView(mode);
    // Only the event tab shows its page view.
    for (std::size_t i = 0; i < _pageViews.size(); ++i) {
        if (!_pageViews[i]) continue;
        const bool shown = mode == 2 && i == 2;
        _pageViews[i]->setVisible(shown);
        _pageViews[i]->setScale(shown ? 1.f : 0.f);
    }
    if (mode == 2)
        setNodeVisible("node_swipe_down", false);
    else
        updateVisibleSwipeDown();
    setArrowBtn();
    // An old guide goes before chooseGuide decides again, so that two do not lie on top of each
    // other.
    if (getChildByTag(kLessonTag)) removeChildByTag(kLessonTag);
    chooseGuide();
}

// Builds one tab's table with a cell per group and an empty one at the end, then scrolls it to the
// saved position or to the gacha the player returns to.
void GachaLayer::createTabTableView(int mode) {
    engine::Node* scroll = getObject("node_scroll");
    if (!scroll) {
        engine::log(engine::LogLevel::Error, "GachaLayer: the layout has no node_scroll");
        return;
    }
    TabList& tab = _lists[mode];
    const ValueVector& list = listOf(mode);
    const std::size_t groups = list.size();
    // The group count is captured by value so that heights and cell count agree for the life of
    // this table. Index 0 is asked first, so the single cell of an empty list gets the first
    // cell's height and not the trailing 30.
    auto heightOf = [mode, groups](ssize_t index) {
        if (index == 0) return kHeights[mode].first;
        return static_cast<std::size_t>(index) < groups ? kHeights[mode].other : kTrailingHeight;
    };
    tab.dataSource = std::make_unique<PelmoraTableViewDataSource>();
    tab.dataSource->cellCountCallback = [groups](engine::TableView*) {
        return static_cast<ssize_t>(groups + 1);
    };
    tab.dataSource->cellSizeCallback = [heightOf](engine::TableView*, ssize_t index) {
        return engine::Size(kCellWidth, heightOf(index));
    };
    // Table cells are recycled, but the parts in them are not: each index gets its part once, kept
    // in cellMap, so the state of its buttons survives scrolling. The cell is just a frame the
    // part is put into.
    tab.dataSource->cellAtIndexCallback = [this, mode, heightOf](engine::TableView* table, ssize_t index) {
        // The friend-point list finds its return gacha as its cells are made.
        const ValueVector& shown = listOf(mode);
        if (mode == 3 && _returnGachaId != 0 && index >= 0 &&
            static_cast<std::size_t>(index) < shown.size() &&
            groupHolds(shown[static_cast<std::size_t>(index)], _returnGachaId)) {
            // The distance is the height of the cells above this one: on the friend tab a return
            // gacha in the third group gives 317 + 337 = 654.
            _focusScrollDistance = 0;
            for (ssize_t i = 0; i < index; ++i)
                _focusScrollDistance += heightOf(i);
        }
        engine::TableViewCell* cell = table->dequeueCell();
        if (!cell) cell = engine::TableViewCell::create();
        // A recycled cell may still hold the part of the row it showed before, which would lie
        // under the new one.
        cell->removeChildByName(kCellNames[mode]);
        // Later rows are drawn over earlier ones, so what sticks out of a cell overlaps in a fixed
        // order however the cells were recycled.
        cell->setLocalZOrder(static_cast<int>(index));
        TabList& owner = _lists[mode];
        // The first visit creates an empty entry, filled just below. If no part could be made, the
        // entry stays empty and the next showing tries again.
        auto& part = owner.cellMap[static_cast<long>(index)];
        if (!part) {
            part = createCellPart(mode, index);
            if (part) part->setName(kCellNames[mode]);
        } else {
            // The part may still hang in the cell that showed it last, and a node can have only
            // one parent.
            part->removeFromParent();
        }
        if (!part) return cell;
        cell->addChild(part.get());
        if (auto* banner = dynamic_cast<GachaCellNode*>(part.get())) banner->restartAnimation();
        if (auto* prince = dynamic_cast<GachaPrinceNormal*>(part.get()))
            prince->setTableView(owner.tableView);
        else if (auto* memory = dynamic_cast<GachaMemory*>(part.get()))
            memory->setTableView(owner.tableView);
        else if (auto* event = dynamic_cast<GachaEventCountComplete*>(part.get()))
            event->setTableView(owner.tableView);
        return cell;
    };
    engine::Size size = scroll->getContentSize();
    size.height += _extraHeight;
    // The banner above the prince and friend lists takes its room from them.
    if ((mode == 0 || mode == 3) && _gachaBanner.bannerId != 0)
        size.height -= getNodeContentSizeHeight("node_banner");
    tab.tableView = gachascreen::createList(tab.dataSource.get(), this, size, "gacha_table");
    tab.tableView->setCellOriginType(0);
    tab.tableView->setBounceable(true);
    scroll->addChild(tab.tableView);
    // The cell callbacks can run inside this call. They read tab.tableView and may set
    // _focusScrollDistance, so the table is stored before and the distance is read after.
    tab.tableView->reloadData();
    // At the start of the list a negative offset means the content is taller than the view. A list
    // that fits gets no bar, and updateVisibleSwipeDown then shows no scroll hint either.
    if (tab.tableView->getContentOffset().y < 0) {
        tab.scrollBar = SpriteBuilderScrollBar::createFromFile();
        if (tab.scrollBar) {
            scroll->addChild(tab.scrollBar);
            tab.scrollBar->init(tab.tableView, 0);
            tab.scrollBar->setPosition(
                engine::Vec2(tab.tableView->getPositionX() + size.width - 3, tab.tableView->getPositionY()));
        }
    }
    // The offset at the start is the height that does not fit, negated. Three prince groups make
    // 350 + 370 + 370 + 30 = 1120; in a view 400 high the start is -720, and adding a distance of
    // 350 gives -370, which brings the second cell to the top.
    const engine::Vec2 top = tab.tableView->getContentOffset();
    float distance = tab.scrollPosition;
    // A saved position wins over the return gacha. A list left exactly at its start saves 0 and is
    // treated like one with no saved position.
    if (distance == 0) {
        if (_returnGachaId != 0 && mode != 3) {
            // Adds up the heights until the return gacha's group: found in the third prince group,
            // the distance is 350 + 370 = 720. Found in no group, it stays 0 and the list opens at
            // its start.
            float sum = 0;
            for (std::size_t i = 0; i < groups; ++i) {
                if (groupHolds(list[i], _returnGachaId)) _focusScrollDistance = sum;
                sum += heightOf(static_cast<ssize_t>(i));
            }
        }
        distance = _focusScrollDistance;
    }
    // Also after a saved position: the friend cells made while this list was built may have
    // set a distance, which the next list without a saved position would scroll to.
    _focusScrollDistance = 0;
    tab.tableView->setContentOffset(engine::Vec2(top.x, top.y + distance));
}

// Uses find, so asking for a cell that was not made yet answers null and leaves no empty entry in
// the map.
engine::Node* GachaLayer::getCellPart(int mode, long index) const {
    if (mode < 0 || mode >= kTabCount) return nullptr;
    const auto& map = _lists[mode].cellMap;
    auto it = map.find(index);
    return it == map.end() ? nullptr : it->second.get();
}

PelmoraTableView* GachaLayer::getTableView(int mode) const {
    return mode >= 0 && mode < kTabCount ? _lists[mode].tableView : nullptr;
}

ImprovedPageView* GachaLayer::getPageView(int index) const {
    return index >= 0 && static_cast<std::size_t>(index) < _pageViews.size() ? _pageViews[index].get()
                                                                             : nullptr;
}

ImprovedPageView* GachaLayer::currentPageView() const {
    // Page views share the tabs' numbering; a mode outside the list gives null, which the callers
    // test for.
    return getPageView(_gachaMode);
}

// Counts the group cells alone and knows no trailing cell: tab 0 with index 3 gives 350 + 370 +
// 370 = 1090. An index of 0 or less gives 0.
float GachaLayer::cellHeightsBefore(int mode, long index) {
    mode = std::clamp(mode, 0, kTabCount - 1);
    float sum = 0;
    for (long i = 0; i < index; ++i)
        sum += i == 0 ? kHeights[mode].first : kHeights[mode].other;
    return sum;
}

// A cell's information button; the cell's banners, when it has any, move again on closing.
// The callback belongs to the cell: a plain pointer, or the cell would keep itself alive.
std::function<void(int)> GachaLayer::informationCallback(GachaCellNode* cell) {
    return [this, cell](int informationId) {
        // One popup serves all cells, so it has to be fully closed before it can be filled again;
        // a tap before that is dropped.
        if (_informationPopup && _informationPopup->getPopupStatus() != InformationPopup::CLOSED) return;
        playSE("11001");
        setInformationPopup(informationId, [this, cell] {
            if (_informationPopup) _informationPopup->setVisible(false);
            if (cell) cell->resumeAllBannerAnimation();
        });
    };
}

// The tab and the first record's subtype choose the kind of part. An index past the groups, a
// subtype without a part or a layout that did not load ends in an empty GachaCellNode.
engine::RefPtr<engine::Node> GachaLayer::createCellPart(int mode, ssize_t index) {
    PelmoraTableView* table = _lists[mode].tableView;
    const ValueVector& list = listOf(mode);
    auto trailing = [] { return engine::RefPtr<engine::Node>(GachaCellNode::create()); };
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return trailing();
    const Value& groupValue = list[static_cast<std::size_t>(index)];
    // Has to live as long as group, which refers to it when the value is no vector.
    const ValueVector empty;
    const ValueVector& group =
        groupValue.getType() == Value::Type::VECTOR ? groupValue.asValueVector() : empty;
    const ValueMap& first = firstOf(groupValue);
    const int subType = R::getDataInt(first, "gachaSubType");
    const int drawType = mode == 2   ? ConfigGacha::API_TYPE_EVENT_GACHA
                         : mode == 3 ? ConfigGacha::API_TYPE_FRIEND_POINT_GACHA
                                     : ConfigGacha::API_TYPE_GACHA_PLAY;
    auto draw = [this, drawType](engine::ValueMap& record, GachaPrinceNormal* cell) {
        // The switch handed to onCellDraw keeps the cell alive by reference count. The answer can
        // therefore still turn its buttons on after the list was rebuilt and dropped the cell.
        engine::RefPtr<GachaPrinceNormal> held(cell);
        onCellDraw(
            record, drawType,
            [held](bool on) {
                if (held) held->setEnableBtn(on);
            },
            cell);
    };
    GachaPrinceNormal* part = nullptr;
    if (mode == 0 && (subType == 10 || subType == 90 || subType == 99)) {
        part = dynamic_cast<GachaPrinceNormal*>(PartsBase::loadUI(GachaPrinceNormal::kLayout));
        if (part) {
            part->setName("prince_gacha_node");
            part->setTableView(table);
            // Becomes true only when the player comes back from registering a pickup and this very
            // group holds the return gacha with its custom pickup data, so the other prince cells
            // are not shown as just registered.
            bool registered = false;
            if (_sceneParameter && _sceneParameter->isPickupRegistered) {
                for (const Value& g : group) {
                    const ValueMap& m = valueAsMap(g);
                    if (idOf(m, "gachaId") == _returnGachaId && m.count("pickupCustomGachaDto"))
                        registered = true;
                }
            }
            part->setDispData(group, _extraHeight, index == 0, registered, _pickupFaceAnchorMap);
        }
    } else if (mode == 1 && (subType == 10 || subType == 99)) {
        auto* memory = dynamic_cast<GachaMemory*>(PartsBase::loadUI(GachaMemory::kLayout));
        if (memory) {
            memory->setName("memory_gacha_node");
            memory->setTableView(table);
            memory->setDispData(group, _extraHeight, index == 0);
        }
        // A GachaMemory is also a GachaPrinceNormal, so both share the set-up at the end. If it
        // did not load, part is null and the empty cell is returned.
        part = memory;
    } else if (mode == 3 && subType == 99) {
        auto* friendCell = dynamic_cast<GachaFriendNormal*>(PartsBase::loadUI(GachaFriendNormal::kLayout));
        if (!friendCell) return trailing();
        friendCell->setName("friend_gacha_node");
        friendCell->setDispData(group);
        friendCell->setCbGacha([this, drawType](engine::ValueMap& record, GachaFriendNormal* cell) {
            engine::RefPtr<GachaFriendNormal> held(cell);
            onCellDraw(
                record, drawType,
                [held](bool on) {
                    if (held) held->setEnableBtn(on);
                },
                cell);
        });
        friendCell->setHeaderInfoId(R::getDataInt(first, "headerInformationId"));
        // No cell is handed over, so closing the information starts no banner animation here.
        friendCell->setNodeInfoCallback(informationCallback(nullptr));
        // The cell's own banner argument is ignored: a tap does the same as one on the banner
        // above the list.
        friendCell->setCallbackOnBanner([this](GachaFriendNormal*, const MBanner&) { touchGachaBanner(); });
        friendCell->setUserCardLimitOverCallBack([this] { showCardLimitOver(); });
        return engine::RefPtr<engine::Node>(friendCell);
    } else if (mode == 2 && (subType == 70 || subType == 71)) {
        auto* event =
            dynamic_cast<GachaEventCountComplete*>(PartsBase::loadUI(GachaEventCountComplete::kLayout));
        if (!event) return trailing();
        event->setDispData(group, _extraHeight, true, index == 0);
        event->setName("event_gacha_node");
        event->setCbGacha([this, drawType](engine::ValueMap& record, GachaEventCountComplete* cell) {
            engine::RefPtr<GachaEventCountComplete> held(cell);
            onCellDraw(
                record, drawType,
                [held](bool on) {
                    if (held) held->setEnableBtn(on);
                },
                cell);
        });
        event->setTableView(table);
        event->setHeaderInfoId(R::getDataInt(first, "headerInformationId"));
        event->setNodeInfoCallback(informationCallback(event));
        event->setUserCardLimitOverCallBack([this] { showCardLimitOver(); });
        event->setCallbackOnRewardList([this](GachaEventCountComplete* cell) {
            if (getIsMovePage()) return;
            setIsMovePage(true);
            // Remembered in the shared ConfigGacha, so that the list can scroll to this event when
            // the player comes back from the rewards.
            ConfigGacha::getInstance()->setReturnGachaId(cell->getGachaId());
            auto* parameter = new EventCoinRewardLayerParameter();
            parameter->planEventId = cell->getPlanEventId();
            ApplicationManager::getInstance()->changeSceneExec(
                SceneBuildInfo(SCENE_EVENT_COIN_REWARD, parameter));
        });
        event->setPositionY(event->getPositionY() - 30);
        event->setTopLayer(this);
        event->restartAnimation();
        return engine::RefPtr<engine::Node>(event);
    } else if (mode == 2) {
        return trailing();
    }
    if (!part) return trailing();
    // Prince and memory cells end here; friend and event cells have set up their own callbacks and
    // returned already.
    part->setCbGacha(draw);
    part->setHeaderInfoId(R::getDataInt(first, "headerInformationId"));
    part->setNodeInfoCallback(informationCallback(part));
    part->setTopLayer(this);
    return engine::RefPtr<engine::Node>(part);
}

// The popup is made on first use and reused afterwards, which is why the closing callback is set
// again on each opening: the old one belongs to the cell asked about before. If the popup cannot
// be made, nothing opens and onClosed is not called.
void GachaLayer::setInformationPopup(int informationId, std::function<void()> onClosed) {
    if (!_informationPopup) {
        InformationPopup* popup = InformationPopup::createFromFile();
        if (!popup) return;
        popup->setDelegate(this);
        popup->setName("InformationPopup");
        addChild(popup, InformationPopup::getDefaultZOrder());
        _informationPopup = popup;
    }
    _informationPopup->showInformationDetail(informationId, false, false, false);
    _informationPopup->setVisible(true);
    _informationPopup->openPopup();
    _informationPopup->setCallbackOnClosed(std::move(onClosed));
}

// Sets background, effect and music from the first gacha of the tab. An empty list gets a notice
// whose button leads to the top page, and the rest is skipped.
void GachaLayer::setupGachaData(const ValueVector& list) {
    if (list.empty()) {
        // The name given to this popup matters: keyBackClicked recognises it and leaves for the
        // top page as the button does, where other popups are simply closed.
        viewSingleButtonPopup(lang("00267"), lang("10001"), engine::CallFunc::create([this] {
                                  playSE("11001");
                                  hidePopup(false);
                                  ApplicationManager::getInstance()->changeSceneExec(
                                      SceneBuildInfo(SCENE_TOP_PAGE, nullptr));
                              }),
                              "pelmora-popup-Time-Expired");
        return;
    }
    const auto [gachaId, path] = getGachaTopData(list);
    const MGacha& row = MGachaDao::selectById(gachaId);
    // The gacha's own picture and the tab's background replace each other. Both nodes are set in
    // both branches, because the tab shown before may have left either one visible.
    if (!path.empty()) {
        setImg("img_event_bk", path);
        setNodeVisible("img_event_bk", true);
        setNodeVisible("img_bk", false);
    } else {
        setNodeVisible("img_bk", true);
        setNodeVisible("img_event_bk", false);
    }
    setNodeVisible("default_ccb_effect", true);
    setNodeVisible("effect_background_node", false);
    setNodeVisible("effect_foreground_node", false);
    if (!row.effectDataId.empty()) {
        // The gacha's own effect, behind (1), in front (2) or both (3), replaces the default one.
        const int where = row.effectDataPositionType;
        // A master row's layout: only one under the layouts' folder is read.
        const std::string layout = resourcenames::inside(resourcenames::kLayoutFolder, row.effectDataId);
        auto fill = [&](const char* member, bool wanted) {
            engine::Node* holder = getObject(member);
            if (!holder) return;
            // Emptied even when this side is not wanted, or the effect of the tab shown before
            // would remain.
            holder->removeAllChildren();
            if (!wanted || layout.empty()) return;
            if (engine::Node* effect = PartsBase::loadUI(layout.c_str())) {
                holder->addChild(effect);
                holder->setVisible(true);
            }
        };
        fill("effect_background_node", where == 1 || where == 3);
        fill("effect_foreground_node", where == 2 || where == 3);
        setNodeVisible("default_ccb_effect", false);
    }
    PelmoraSoundManager* sound = PelmoraSoundManager::getInstance();
    // A track that is named but not found in the sound data falls back to the default one, so the
    // tab is not left with the last tab's music.
    if (!row.playBgmId.empty() && sound->isExistSoundData(row.playBgmId))
        sound->playBGM(row.playBgmId.c_str(), true);
    else
        sound->playBGM("00002", true);
}

// Looks at the first record of the first group. The step-up background in the list wins over the
// one in the master row; with neither, the empty path tells setupGachaData to keep the tab's plain
// background.
std::pair<std::int64_t, std::string> GachaLayer::getGachaTopData(const ValueVector& list) {
    if (list.empty()) return {0, std::string()};
    const ValueMap& top = firstOf(list.front());
    const std::int64_t gachaId = idOf(top, "gachaId");
    const std::string& stepUp = R::getDataStr(top, "stepUpBackgroundImageId");
    if (!stepUp.empty()) return {gachaId, resourcenames::join("images/backgrounds/", stepUp)};
    const MGacha& row = MGachaDao::selectById(gachaId);
    if (!row.backgroundImageId.empty())
        return {gachaId, resourcenames::join("images/backgrounds/", row.backgroundImageId)};
    return {gachaId, std::string()};
}

// Shows at most one popup and tells whether one came up; the expiry notice is tried only when
// there is no meeting to announce.
bool GachaLayer::dispPopup() {
    if (showMeetPopup()) return true;
    return showEventExpiredPopup();
}

// Each closed notice asks again, so the expiry check follows the last one.
bool GachaLayer::showMeetPopup() {
    MissionClearNotification* notice = MissionClearNotification::findOn(this);
    return notice &&
           notice->showNotificationPopup(MissionClearNotification::MEET_PRINCE, [this] { dispPopup(); });
}

bool GachaLayer::showEventExpiredPopup() {
    if (_gachaMode != 2 || !listOf(2).empty()) return false;
    viewSingleButtonPopup(lang("00266"), lang("10001"), engine::CallFunc::create([this] {
                              playSE("11001");
                              hidePopup(false);
                              // The false lets a voice that is playing go on, unlike a tap on a
                              // tab button.
                              changeTab(0, false);
                          }),
                          "");
    return true;
}

// The choice is noted at once, here and in the shared ConfigGacha, but the list is built only when
// the tab's pictures are there. Until update() sees the build finished, btnEvent drops taps. Both
// flags are set before the download starts, so a build that runs at once is not overwritten.
void GachaLayer::changeTab(int mode, bool stopsVoice) {
    _gachaMode = mode;
    if (stopsVoice) stopVoice();
    _isTabReady = false;
    _isTabLoading = true;
    ConfigGacha::getInstance()->setGachaMode(static_cast<ConfigGacha::GachaMode>(mode));
    auto build = [this, mode, alive = std::weak_ptr<int>(_aliveToken)] {
        // A later tab's pictures replace these: only the tab still chosen is built.
        if (alive.expired() || mode != _gachaMode) return;
        setButtonStatus();
        createTableView();
        _isTabReady = true;
    };
    ResourcePreloader* preloader = getResourcePreloader();
    if (!preloader) {
        build();
        return;
    }
    // Drops what is still waiting, such as the other tabs' pictures from the first load, so that
    // the chosen tab does not queue behind them.
    preloader->cancelAll();
    preloader->registerGachaImages(static_cast<ConfigGacha::GachaMode>(mode));
    const long group = preloader->download(build, false, true);
    // Only a group still loading covers the screen; with the pictures at hand the tab changes
    // without a black frame.
    if (preloader->isBusyGroup(group))
        showLoadingConnectLayerWithBackGroundColor(engine::Color4B(0, 0, 0, 255), 0, 0);
}

void GachaLayer::showExchangeSelectPopup() {
    ExchangeSelectPopup* popup = ExchangeSelectPopup::createFromFile([this](const MBanner& banner) {
        BannerLogic::getBannerAction(banner.actionUrl, banner.actionParam, 0).execute(this);
    });
    if (!popup) return;
    // keyBackClicked finds the popup under this name.
    popup->setName("ExchangeSelectPopup");
    addChild(popup, kPopupZOrder);
    popup->open();
}

void GachaLayer::btnEvent(engine::Ref* sender, unsigned int event) {
    if (!_isButtonEnabled || _isSectionTutorial || _isTabLoading || _isGachaRequesting) return;
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    // A finger lifted outside the button counts as a tap as well; all other control events are
    // dropped, and so is a sender that is no button.
    if (!button || (event != PartsBase::kTouchUpInside && event != PartsBase::kTouchUpOutside)) return;
    playSE("11001");
    const std::string name = button->getName();
    for (int mode = 0; mode < kTabCount; ++mode) {
        if (name != kTabButtons[mode]) continue;
        changeTab(mode, true);
        return;
    }
    if (name == "btn_banner") {
        // Put off by 0.01 s, so the banner's action, which may change the scene, does not run
        // inside the button's own event.
        scheduleOnce([this](float) { touchGachaBanner(); }, 0.01f, kBannerKey);
    } else if (name == "btn_exchange") {
        showExchangeSelectPopup();
    }
}

void GachaLayer::scrollViewDidScroll(engine::ScrollView* view) {
    // releaseAllTableView leaves no bar behind, so in practice this reaches the shown tab's bar
    // alone.
    for (TabList& list : _lists)
        if (list.scrollBar && list.scrollBar->isVisible()) list.scrollBar->scrollViewDidScroll(view);
    updateVisibleSwipeDown();
}

// The hint to scroll stands only over a list of two or more cells that is still at its start.
void GachaLayer::updateVisibleSwipeDown() {
    bool shown = false;
    if (_gachaMode >= 0 && _gachaMode < kTabCount) {
        const TabList& list = _lists[_gachaMode];
        // The smallest offset is the start of the list. Half a point of room absorbs rounding:
        // -719.7 against -720 still counts as the start, -719 does not. Without a bar the list
        // fits the view and needs no hint.
        if (list.tableView && list.scrollBar && listOf(_gachaMode).size() >= 2)
            shown = std::abs(list.tableView->getContentOffset().y - list.tableView->minContainerOffset().y) <
                    0.5f;
    }
    setNodeVisible("node_swipe_down", shown);
}

// --- the banner above the list ---

MBanner GachaLayer::chooseGachaBanner(const std::list<MBanner>& banners,
                                      const std::vector<LimitExchangeTicketDto>& tickets,
                                      LimitExchangeTicketDto& ticket) {
    // Chooses among the banners that share the first one's priority. A banner whose limited ticket
    // is held beats those without; among several such the least remaining time wins, and without
    // tickets the lowest bannerId does. The ticket of the chosen banner comes back through ticket,
    // left empty when it has none.
    ticket = LimitExchangeTicketDto();
    MBanner chosen;
    bool ticketChosen = false;
    for (const MBanner& banner : banners) {
        // Relies on a list sorted by priority: the first banner with another priority ends the
        // search.
        if (banner.priority != banners.front().priority) break;
        const LimitExchangeTicketDto* held = nullptr;
        if (static_cast<int>(banner.displayControlType) == 3) {
            // A parameter that does not begin with a number reads as 0 and then matches only a
            // ticket whose item id is 0.
            const std::int64_t itemId = std::strtoll(banner.displayControlParam.c_str(), nullptr, 10);
            for (const LimitExchangeTicketDto& t : tickets)
                if (t.itemId == itemId && t.conditionType == 1) {
                    held = &t;
                    break;
                }
        }
        if (held) {
            // With 5000 and 3000 left, the second banner replaces the first. Equal times keep the
            // one that came earlier.
            if (!ticketChosen || held->remainTime < ticket.remainTime) {
                chosen = banner;
                ticket = *held;
                ticketChosen = true;
            }
        } else if (!ticketChosen && (chosen.bannerId == 0 || banner.bannerId < chosen.bannerId)) {
            // Ids 7, 4 and 9 without tickets: 7 is taken because nothing was chosen yet, 4
            // replaces it, 9 does not.
            chosen = banner;
            ticket = LimitExchangeTicketDto();
        }
    }
    return chosen;
}

void GachaLayer::setupTabBanner(int mode) {
    // Reset first, as the memory and event tabs choose no banner: the id of 0 is what hides
    // node_banner below and keeps the table at its full height.
    _gachaBanner = MBanner();
    setNodeVisible("node_time", false);
    if (mode == 0) {
        LimitExchangeTicketDto ticket;
        _gachaBanner = chooseGachaBanner(BannerLogic::findBannerList(BANNER_PLACE_GACHA_PRINCE),
                                         LimitExchangeTicketDao::selectAll(), ticket);
        // Leaving the ticket exchange of this banner comes back here.
        if (_gachaBanner.actionUrl == "SCENE_TICKET_EXCHANGE")
            ConfigTicketExchange::getInstance()->returnSceneType = SCENE_GACHA_TOP;
        if (ticket.itemId > 0 && ticket.conditionType == 1) {
            setNodeVisible("node_time", true);
            auto* button = dynamic_cast<engine::ControlButton*>(getObject("btn_banner"));
            auto* dummy = dynamic_cast<engine::ControlButton*>(getObject("btn_banner_dummy"));
            if (button && dummy) {
                // The dummy holds the place and size meant for a banner with a remaining time. The
                // real button takes them over and the dummy is hidden, so just one of them is
                // seen.
                button->setPosition(dummy->getPosition());
                button->setContentSize(dummy->getContentSize());
                button->setPreferredSize(dummy->getPreferredSize());
                dummy->setVisible(false);
            }
            // remainTime is in milliseconds: 9000000 gives 9000 seconds, shown as 2 hours and
            // (9000 - 7200) / 60 = 30 minutes. Leftover seconds are dropped.
            const int seconds = ticket.remainTime / 1000;
            const int hours = seconds / 3600;
            setText("txt_time", PelmoraFormat::format(lang("00265"), hours, (seconds - hours * 3600) / 60));
        }
    } else if (mode == 3) {
        const std::list<MBanner> banners = BannerLogic::findBannerList(BANNER_PLACE_GACHA_FRIEND);
        if (!banners.empty()) _gachaBanner = banners.front();
    } else if (mode == 2) {
        setNodeVisible("banner_tab_bar", true);
    }
    if ((mode == 0 || mode == 3) && _gachaBanner.bannerId != 0) {
        if (mode == 0) setNodeVisible("btn_banner_dummy", false);
        gachascreen::showListBanner(*_bannerLoader, *this, _gachaBanner);
    } else {
        setNodeVisible("node_banner", false);
    }
}

void GachaLayer::touchGachaBanner() {
    stopVoice();
    BannerLogic::getBannerAction(_gachaBanner, 0).execute(this);
}

// --- leaving ---

void GachaLayer::leaveByCaption(int) {
    // The scene changes in notifyCaptionEndComplete, after the caption has gone, and goes by
    // _nextSceneType. The argument is not used, so callers must set that member first.
    if (caption)
        hideCaption();
    else // without a caption no end of its hiding would come: the screen, guarded by
         // isMovePage, could never be left
        notifyCaptionEndComplete(nullptr);
}

void GachaLayer::pressedBack(Caption*) {
    // The menu tests the same flag, so a second press or a menu tap during the caption's closing
    // cannot start another move or change the target.
    if (getIsMovePage()) return;
    setIsMovePage(true);
    playSE("11002");
    // A parameter left at its constructor's 271 has no screen to return to: home instead.
    _nextSceneType = _sceneParameter && _sceneParameter->backSceneType != GachaLayerParameter::kNoReturnScene
                         ? _sceneParameter->backSceneType
                         : SCENE_TOP_PAGE;
    leaveByCaption(_nextSceneType);
}

void GachaLayer::notifyCaptionStartComplete(Caption* c) {
    // The caption's buttons take taps only once it has finished appearing.
    if (c) c->setButtonEnable(true);
}

void GachaLayer::notifyCaptionEndComplete(Caption*) {
    stopVoice();
    ApplicationManager* app = ApplicationManager::getInstance();
    if (_nextSceneType == SCENE_EVENT_TOP || app->getPreviousSceneId() == SCENE_EVENT_TOP)
        app->changePreviousScene();
    else
        app->changeSceneExec(SceneBuildInfo(_nextSceneType, nullptr));
}

// A full prince box: the card-limit expansion, when the screen has its module.
void GachaLayer::showCardLimitOver() {
    if (ExpandCardLimit* expand = ExpandCardLimit::findOn(this)) expand->showCardLimitOverPopup();
}

// Gives the key to one thing at a time: each branch closes a single popup and returns, and the
// order of the tests decides which one gets it when several stand. Only with nothing open does the
// key leave the screen, so a new popup needs its branch before the test for a draw on its way.
void GachaLayer::keyBackClicked(engine::Event* event) {
    PelmoraPopupBase* popup = getCurrentPopup();
    if (popup && popup->isOpen()) {
        if (popup->getName() == "pelmora-popup-Time-Expired") {
            playSE("11001");
            hidePopup(true);
            ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_TOP_PAGE, nullptr));
        } else {
            playSE("11002");
            hidePopup(false);
        }
        return;
    }
    if (ExpandCardLimit* expand = ExpandCardLimit::findOn(this); expand && expand->keyBackClicked(event))
        return;
    if (MissionClearNotification::keyBackClickedOn(this, event)) return;
    // The draw confirmation, the reselection and the stamp popups are children of the running
    // scene and not of this layer, so they are looked up there by name.
    engine::Node* scene = engine::Director::getInstance()->getRunningScene();
    if (scene) {
        if (auto* confirm = dynamic_cast<GachaPopupBase*>(scene->getChildByName("GachaPopupConfirm"))) {
            playSE("11002");
            // A notice opened over the confirmation (a stamp card's) stands on the scene.
            auto* notice = dynamic_cast<InformationPopup*>(scene->getChildByName("InformationPopup"));
            if (notice && notice->isOpen())
                notice->closePopup();
            else
                confirm->hide(0);
            return;
        }
        // The popup plays its own closing cue.
        if (auto* reselect = dynamic_cast<PickupCustomGachaPopup*>(
                scene->getChildByName(GachaPrinceNormal::kReselectionConfirmName));
            reselect) {
            reselect->close(); // once closing, the key is still its own: the screen stays
            return;
        }
    }
    if (_informationPopup && _informationPopup->isOpen()) {
        playSE("11002");
        _informationPopup->closePopup();
        return;
    }
    PelmoraPopupBase* lesson = dynamic_cast<DistributionPopup*>(getChildByName("beginnerDistribution"));
    if (!lesson)
        lesson = dynamic_cast<DistributionReceivedPopup*>(getChildByName("beginnerDistributionReceived"));
    if (lesson) {
        playSE("11002");
        lesson->close();
        return;
    }
    if (closeChildPopup("ExchangeSelectPopup")) return;
    if (scene) {
        if (auto* stamp = dynamic_cast<StampAchivementDetailPopup*>(
                scene->getChildByName(StampAchivementDetailPopup::kName))) {
            playSE("11002");
            stamp->closeFrontPopup();
            return;
        }
        if (auto* cards = dynamic_cast<GachaStampCardListPopup*>(
                scene->getChildByName("pelmora-popup-GachaStampCardListPopup"))) {
            playSE("11002");
            cards->close();
            return;
        }
    }
    // A draw on its way (a retry's too): the reply decides where the player goes. A draw
    // whose error left the flag set has no reply to come: the key leaves.
    if (_isGachaRequesting && PayingSend::isInFlight(ConfigGacha::getInstance())) return;
    // pressedBack ignores its caption argument, so the key can pass null and gets the same guard,
    // sound and target as the button.
    pressedBack(nullptr);
}
