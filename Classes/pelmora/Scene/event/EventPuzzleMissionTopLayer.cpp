/*
 * Runs the top screen of the puzzle mission event, from the server request on entry to the jump
 * into the next scene. The reply in ConfigEvent is read by eventConnectionEnd, which either leaves
 * for an unread story or preloads images and calls dispData. dispData sets up the layout for the
 * event's status, loads the still and hands over to a queue of steps: flying pieces, completion,
 * rewards, story, scan and popups, ending in the idle state. Steps share the queue, the jigsaw
 * node, the tap switch and the effect stage, and a step that stays on the screen must call
 * nextSceneSequence when it is done. Most exits slide the interface away first and change the
 * scene when the caption reports the end of its slide.
 */
#include "Classes/pelmora/Scene/event/EventPuzzleMissionTopLayer.h"
#include "Classes/pelmora/constants/NameConstants.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <unordered_set>
#include <vector>

#include "Classes/pelmora/Config/ConfigEvent.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Scene/BannerTargetParameters.h"
#include "Classes/pelmora/Scene/event/EventPuzzleMissionStill.h"
#include "Classes/pelmora/Scene/scenario/ScenarioSecondLayerParameter.h"
#include "Classes/pelmora/Scene/scenario/ScenarioStillLoader.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/core/ResourceNames.h"
#include "Classes/pelmora/data/MPlanEventDao.h"
#include "Classes/pelmora/data/event/MPuzzleEventStillDao.h"
#include "Classes/pelmora/data/quest/MQuestDao.h"
#include "Classes/pelmora/data/story/MStoryDao.h"
#include "Classes/pelmora/data/story/TStoryStatusDao.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/Caption.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/HowToPlayPopup.h"
#include "Classes/pelmora/parts/common/ResourcePreloader.h"
#include "Classes/pelmora/parts/event/EventPuzzleMissionPopups.h"
#include "Classes/pelmora/parts/event/JigsawPuzzleNode.h"
#include "Classes/pelmora/parts/event/eventFrame/PuzzleMissionFrameNode.h"
#include "Classes/pelmora/parts/information/InformationPopup.h"
#include "Classes/pelmora/parts/jewelExchange/JewelPopups.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/2d/LayerGradient.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/ui/ControlButton.h"

namespace {

constexpr const char* kPieceFitEffect = "ccbi/parts/quest/puzzleMission/MissionCrear";
constexpr const char* kCompleteEffect = "ccbi/parts/quest/puzzleMission/Mission_complete";
constexpr const char* kScanStars = "ccbi/parts/anim/particleEffect/StarRightStill";
// The largest 32-bit int, so the how-to pages lie over every sibling. The new-prize popup is added
// with one less and therefore stays below them.
constexpr int kHowToZ = 2147483647;

} // namespace

namespace names::EventPuzzleMissionTopLayer {
// These names link two places: the step that creates a node sets the name, and keyBackClicked or
// configureBackground finds the node by it. A popup added under another name would not be found by
// the back key, which would then act on the screen beneath it.
const std::string PUZZLE_NODE = "puzzleNode";
const std::string POPUP_PUZZLE_COMP = "popup_puzzle_comp";
const std::string POPUP_NEW_STILL = "popup_new_still";
const std::string POPUP_ADDED_STILL = "popup_added_still";
const std::string POPUP_NEXT_RELEASE_STILL = "popup_next_relase_still";
const std::string POPUP_JEWEL_EXCHANGE_NEW_PRIZE = "popup_jewel_exchange_new_prize";
} // namespace names::EventPuzzleMissionTopLayer

namespace {

namespace topNames = names::EventPuzzleMissionTopLayer;

// Values of ConfigEvent::getEventStatus. dispData handles these three and sends the player to the
// top page for anything else, so a further status needs its own case there.
constexpr int kStatusRunning = 0;
constexpr int kStatusEnded = 2;
constexpr int kStatusAnnounced = 4;
// Compared with "status" in the still's data, not with the event status above: 1 there means that
// pieces of the still are being collected.
constexpr int kCollecting = 1;
constexpr int kPlanTypePuzzleMission = 6;
constexpr const char* kPieceBurst = "ccbi/parts/quest/puzzleMission/MissionClearPieceEfe";
constexpr const char* kEventFaces[] = {"node_event_quest", "node_escort_select_partner",
                                       "node_escort_present", "node_event_prologue", "node_event_waiting"};

void se(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}

using cnlang::lang;

// The row is looked up only after isById has found it, so a story with no status record for this
// account counts as unread. Of the play statuses, 2 is the one that counts as read.
bool storyRead(std::int64_t storyId) {
    const long long me = PlatformUtils::getAccountId<long long>();
    return TStoryStatusDao::isById(me, storyId) && TStoryStatusDao::selectById(me, storyId).playStatus == 2;
}

// Walks the whole master, comparing the column and not the map key. The pointer refers to the
// DAO's own row and is null when no row matches, which callers must check.
const MPuzzleEventStill* findStill(int puzzleEventStillId) {
    auto [it, end] = MPuzzleEventStillDao::selectAll();
    for (; it != end; ++it)
        if (it->second.puzzleEventStillId == puzzleEventStillId) return &it->second;
    return nullptr;
}

// Reads an id that the reply may carry as text or as a number. Text must be a whole decimal
// number: "12" gives 12, while "12a" stops strtoll before the end and gives 0. A missing key gives
// 0 too, so callers can treat 0 as "nothing there".
long long textOrNumber(const engine::ValueMap& map, const char* key) {
    auto it = map.find(key);
    if (it == map.end()) return 0;
    if (it->second.getType() == engine::Value::Type::STRING) {
        const std::string& s = it->second.asString();
        char* end = nullptr;
        const long long v = std::strtoll(s.c_str(), &end, 10);
        return end && *end == '\0' ? v : 0;
    }
    return it->second.asInt64();
}

// Null when the layout does not load and also when its root is not a PartsBase, so one check by
// the caller covers both.
PartsBase* loadPart(const char* layout) {
    return dynamic_cast<PartsBase*>(PartsBase::loadUI(layout));
}

} // namespace

EventPuzzleMissionTopLayer* EventPuzzleMissionTopLayer::create() {
    return engine::createAutoreleased<EventPuzzleMissionTopLayer>();
}

EventPuzzleMissionTopLayer::EventPuzzleMissionTopLayer()
    : _stillLoader(std::make_unique<ScenarioStillLoader>()) {}

EventPuzzleMissionTopLayer::~EventPuzzleMissionTopLayer() {
    // The loader's callback captures this screen, so pending loads are cancelled before the
    // members go; a still arriving later would otherwise call into a destroyed object.
    _stillLoader->cancelAll();
    // The old screen goes after the next one has entered: only a delegate that is still this
    // screen is cleared, or the next screen's reply would be lost.
    ConfigEvent* event = ConfigEvent::getInstance();
    if (event->getDelegate() == static_cast<INetworkManager*>(this)) event->setDelegate(nullptr);
    if (_touchListener && getEventDispatcher())
        getEventDispatcher()->removeEventListener(_touchListener.get());
}

// A null parameter leaves the present one in place. The sequence steps also write to this object,
// clearing what they have used, so it serves as the memory of one visit.
void EventPuzzleMissionTopLayer::setSceneParameter(EventPuzzleMissionTopLayerParameter* parameter) {
    if (parameter) _sceneParameter = parameter;
}

// Reads through to ConfigEvent at each call, so this screen keeps no copy of its own that could
// fall behind the last reply.
const engine::ValueMap& EventPuzzleMissionTopLayer::still() const {
    return ConfigEvent::getInstance()->getPuzzleEventStillStatusDto();
}

bool EventPuzzleMissionTopLayer::onAssignCCBMemberVariable(engine::Ref*, const char* name,
                                                           engine::Node* node) {
    return PartsBaseObj::onAssignCCBMemberVariable(name, node);
}

engine::SEL_CCControlHandler EventPuzzleMissionTopLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                       const char* name) {
    static constexpr handlertable::Button<EventPuzzleMissionTopLayer> kButtons[] = {
        {"btnEvent:", &EventPuzzleMissionTopLayer::btnEvent},
    };
    // Selectors meant for another target are left to others. A new button of the layout needs a
    // row in the table above, keyed with the trailing colon.
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

// --- entering

void EventPuzzleMissionTopLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    if (m_rootNode) return;
    // Kept in a member for two reasons: a second entry does not add a second listener, which would
    // handle each tap twice, and the destructor can remove it.
    if (!_touchListener) {
        auto* listener = engine::EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) { return onTouchBegan(t, e); };
        listener->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); };
        getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
        _touchListener = listener;
    }
    showLoadingConnectLayerWithBackGroundColor(engine::Color4B(0, 0, 0, 255), 0, 0);
    // The base stays hidden while data, images and the entry sequence run; startIdling shows it at
    // the end.
    setNodeVisible("node_base", false);
    ConfigEvent* event = ConfigEvent::getInstance();
    // The delegate is set before sending, since the reply comes back through it to
    // eventConnectionEnd or eventConnectionError.
    event->setDelegate(this);
    event->sendTo(reqpath::ConfigEvent::top, false, false);
}

void EventPuzzleMissionTopLayer::onExitTransitionDidStart() {
    // A voice line still playing would otherwise run on into the next scene.
    PelmoraSoundManager::getInstance()->stopVOICENoWait(true);
    PelmoraCoreLayer::onExitTransitionDidStart();
}

void EventPuzzleMissionTopLayer::eventConnectionEnd(std::string apiPath, engine::Ref* request) {
    if (apiPath != reqpath::ConfigEvent::top) return;
    ConfigEvent* event = ConfigEvent::getInstance();
    // Remembered for keyBackClicked: once the error popup is closed by the back key, a code other
    // than 0 leads to the application's top scene instead of leaving the player on a screen
    // without data.
    if (auto* config = dynamic_cast<ConfigBase*>(request)) _lastResultCode = config->getResultCode();
    if (event->getResultCode() != 0) {
        hideLoadingLayer(0.2f, 0.2f);
        PelmoraCoreLayer::eventConnectionError(apiPath, event);
        return;
    }
    // Copies the id out of the still's data into ConfigEvent, where dispData and moveRankingPage
    // look for it. It must happen before either of them runs.
    event->setPuzzleEventStillId(getDataInt(still(), "puzzleEventStillId"));

    const std::int64_t ids[] = {event->getBeforeStoryId(), event->getAfterStoryId(),
                                event->getGuildBeforeStoryId(), event->getGuildAfterStoryId()};
    // The first id that is not 0 decides alone. With ids 0, 7, 9, 0 and story 7 unread, story 7 is
    // played; with 7 already read the loop ends as well and 9 is not looked at. Index 0 is the
    // event's before story, which ConfigEvent is told about separately.
    for (std::size_t i = 0; i < 4; ++i) {
        if (ids[i] == 0) continue;
        if (!storyRead(ids[i])) {
            _storyIdToPlay = ids[i];
            if (i == 0) event->setPlayBeforeStory(true);
        }
        break;
    }
    setCaption(SCENE_PUZZLE_MISSION_TOP, true, this);
    hideCaptionTitle();
    // A story that the master does not know is skipped and the screen is built as usual. Otherwise
    // nothing is preloaded here: openStory names this scene as the one to follow, so the next
    // entry asks the server again and finds the story read or not.
    if (_storyIdToPlay != 0 && MStoryDao::isById(_storyIdToPlay)) {
        if (caption) caption->show();
        scheduleOnce([this](float) { moveSceneScenario(); }, 0.5f, "moveSceneScenario");
        return;
    }
    ResourcePreloader* preloader = getResourcePreloader();
    preloader->registerEventImages(event->getEventId());
    preloader->registerEventCard();
    // Must be reset before download, because the callback may run inside that call. Resetting it
    // afterwards would wipe out the finished state and bring up a cover that stays.
    _preloaded = false;
    preloader->download(
        [this] {
            _preloaded = true;
            hideLoadingLayer(0.2f, 0.2f);
            dispData();
        },
        false, true);
    // With its files in, the callback has run already while another screen's download may keep
    // the preloader busy: a cover shown then would stay, as nothing takes it down.
    if (!_preloaded && !preloader->isFinished())
        showLoadingLayerWithTipsCategory(
            static_cast<ConfigTips::Category>(0), [preloader] { return preloader->getProgressAll(); }, 0, 0,
            false);
}

void EventPuzzleMissionTopLayer::eventConnectionError(std::string apiPath, engine::Ref* request) {
    hideLoadingLayer(0.2f, 0.2f);
    if (auto* config = dynamic_cast<ConfigBase*>(request)) _lastResultCode = config->getResultCode();
    PelmoraCoreLayer::eventConnectionError(apiPath, request);
}

// --- building the screen

void EventPuzzleMissionTopLayer::dispData() {
    // Shows the nodes for the event's status, builds the frame and the buttons, then loads the
    // still's picture. Everything that follows hangs on that load: onStillLoaded starts the music
    // and the entry sequence.
    ConfigEvent* config = ConfigEvent::getInstance();
    const MPlanEvent& event = MPlanEventDao::selectById(config->getEventId());
    _eventStatus = config->getEventStatus();
    // An event without a logo file and a file that does not load end the same way, with the node
    // hidden, so the layout's own placeholder is not seen.
    auto logo = [this, &event](const char* member) {
        engine::Texture2D* texture = event.introductionFile.empty()
                                         ? nullptr
                                         : engine::TextureCache::getInstance()->addImage(
                                               resourcenames::join("images/ui/", event.introductionFile));
        if (texture) setImg(member, texture);
        setNodeVisible(member, texture != nullptr);
    };
    switch (_eventStatus) {
    case kStatusEnded:
        setNodeVisible("node_param1", false);
        setNodeVisible("node_param3", false);
        setNodeVisible("node_color2", true);
        setNodeVisible("node_param2", true);
        logo("img_event_logo2");
        setText("txt_event_time2", config->getEventPeriod());
        break;
    case kStatusAnnounced:
        for (const char* m : {"node_param1", "node_param2", "node_param3", "node_introduction", "node_rule",
                              "node_event_frame"})
            setNodeVisible(m, false);
        setNodeVisible("node_bottom", true);
        break;
    case kStatusRunning:
        setNodeVisible("node_param2", false);
        setNodeVisible("node_param3", false);
        setNodeVisible("node_param1", true);
        setNodeVisible("node_bottom", true);
        logo("img_event_logo1");
        // An event that builds on another one shows its half's name before the period: halfName
        // "A" and period "P" give "A:P". Without a base event the period stands alone.
        setText("txt_event_time1",
                event.basePlanEventId != 0
                    ? PelmoraFormat::format("%s:%s", event.halfName.c_str(), config->getEventPeriod().c_str())
                    : config->getEventPeriod());
        break;
    default:
        setNodeVisible("node_base", false);
        // An unknown status has no layout to show, so the screen leaves after a short delay. The
        // return keeps the still from loading and the entry sequence from starting behind that
        // jump.
        scheduleOnce([this](float) { moveTopPage(); }, 0.1f, "moveTopPage");
        return;
    }

    if (config->getPlanEventType() == kPlanTypePuzzleMission) {
        if (PuzzleMissionFrameNode* frame = PuzzleMissionFrameNode::createNode()) {
            frame->setExchangeCallback([this] {
                // The move flag lets one press through; a second press during the change of scene
                // would otherwise start another one.
                if (getIsMovePage()) return;
                setIsMovePage(true);
                se("11001");
                auto* parameter = new EventPuzzleMissionExchangeLayerParameter();
                parameter->eventId = ConfigEvent::getInstance()->getEventId();
                parameter->resetTab = false;
                changeScene(SCENE_PUZZLE_MISSION_EXCHANGE, parameter);
            });
            frame->setRewardListCallback([this] {
                se("11001");
                changeScene(SCENE_PUZZLE_MISSION_REWARD, nullptr);
            });
            frame->dispData();
            frame->setPositionY(frame->getPositionY() - 40.f);
            if (engine::Node* slot = getObject("node_event_frame")) {
                // Each entry asks again: the frame of an earlier reply goes, or two would stand.
                if (_frameNode) _frameNode->removeFromParent();
                slot->addChild(frame);
                _frameNode = frame;
            }
        }
    }
    if (_eventStatus == kStatusAnnounced)
        addPrologueBtn();
    else
        addEventStartBtn();
    // Has to come after the two calls above: it replaces the faces and the click handler they have
    // set, so that an unread prologue is offered first, whatever the status.
    if (!isPrologueRead()) overridePrologueBtn();
    setNodeVisible("node_background_effect", false);

    // The board's rows, columns and picture come from the master row. Without a row there is
    // nothing to cut into pieces, and the method ends before the load that would start the
    // sequence.
    const MPuzzleEventStill* row = findStill(config->getPuzzleEventStillId());
    if (!row) {
        engine::log(engine::LogLevel::Error, "EventPuzzleMissionTopLayer: no still %d in the master",
                    config->getPuzzleEventStillId());
        return;
    }
    // createPuzzleNode and configureBackground read these values, so they must be set before the
    // first step of the sequence builds the board.
    setStill(row->stillId, row->numOfRows, row->numOfCols);
    _stillLoader->load(_stillImageId, [this] { onStillLoaded(); });
}

void EventPuzzleMissionTopLayer::onStillLoaded() {
    hideLoadingLayer(0.2f, 0.2f);
    PelmoraSoundManager::getInstance()->playLimitedBGM(
        "00002", std::to_string(ConfigEvent::getInstance()->getEventId()), true);
    doSceneFlow();
}

// Also true when the master has no announcement story for the event. In that case there is nothing
// to read and the prologue button must not take the place of the normal one.
bool EventPuzzleMissionTopLayer::isPrologueRead() const {
    const MPlanEvent& event = MPlanEventDao::selectById(ConfigEvent::getInstance()->getEventId());
    return !MStoryDao::isById(event.planEventAnnounceStoryId) || storyRead(event.planEventAnnounceStoryId);
}

// Wires the select button and the event button for a running or ended event. An ended event
// returns halfway: its event button gets no handler, the frame is centred in its parent and the
// end text is set.
void EventPuzzleMissionTopLayer::addEventStartBtn() {
    if (auto* select = getObjectAs<PartsBase>("ccb_selectBtn")) {
        select->setCallbackOnClickBtn([this](PartsBase*, engine::Ref*, unsigned int) {
            if (getIsMovePage()) return;
            se("11001");
            // The target is stored first and the interface slides out after it.
            // notifyCaptionEndComplete makes the change when the caption is gone, so calling
            // displayUI before the assignment could miss the target.
            _nextSceneType = SCENE_PUZZLE_MISSION_SELECT;
            displayUI(false);
        });
    }
    auto* button = getObjectAs<PartsBase>("ccb_eventBtn");
    if (button)
        for (const char* face : kEventFaces)
            button->setNodeVisible(face, std::string(face) == "node_event_quest");
    if (_eventStatus == kStatusEnded) {
        setNodeVisible("node_event", false);
        if (engine::Node* frame = getObject("node_event_frame"))
            if (frame->getParent()) frame->setPositionX(frame->getParent()->getContentSize().width * 0.5f);
        setNodeVisible("_txtEndHalf", false);
        setText("txt_ended_event2", lang("00473"));
        return;
    }
    if (!button) return;
    button->setCallbackOnClickBtn([this](PartsBase*, engine::Ref*, unsigned int) {
        if (getIsMovePage()) return;
        if (!MPlanEventDao::isById(ConfigEvent::getInstance()->getEventId())) return;
        se("11001");
        // While a still is being collected and no mission is selected, the ranking page would have
        // no mission to show. The player is asked first and the second button leads to mission
        // selection; in other cases the ranking page opens directly.
        const engine::ValueMap& status = still();
        if (status.count("status") && getDataInt(status, "status") == kCollecting &&
            !status.count("selectedMissionStatusDto")) {
            viewDoubleButtonPopup(lang("00461"), lang("00462"), engine::CallFunc::create([this] {
                                      se("11002");
                                      hidePopup(false);
                                  }),
                                  lang("00463"), engine::CallFunc::create([this] {
                                      se("11001");
                                      hidePopup(false);
                                      _nextSceneType = SCENE_PUZZLE_MISSION_SELECT;
                                      displayUI(false);
                                  }),
                                  "");
            return;
        }
        moveRankingPage();
    });
}

// The ranking scene gets no parameter, so everything it is to know goes into ConfigQuest before
// the interface slides out. The quest comes from the current still's row, the area and key quest
// from the event's row.
void EventPuzzleMissionTopLayer::moveRankingPage() {
    setIsMovePage(true);
    ConfigEvent* config = ConfigEvent::getInstance();
    const MPlanEvent& event = MPlanEventDao::selectById(config->getEventId());
    const MPuzzleEventStill& row = MPuzzleEventStillDao::selectById(config->getPuzzleEventStillId());
    const MQuest& quest = MQuestDao::selectById(row.questId);
    ConfigQuest* q = ConfigQuest::getInstance();
    q->selectAreaId = event.playStartArea;
    q->keyquestId = event.playKeyquestId;
    q->areaGroupId = 0;
    q->questId = quest.questId;
    q->questGroupId = quest.questGroupId;
    const engine::ValueMap& status = still();
    auto selected = status.find("selectedMissionStatusDto");
    // Stays 0 when no mission is selected or when the entry is not a map, since asValueMap is
    // called on a map only.
    int missionId = 0;
    if (selected != status.end() && selected->second.getType() == engine::Value::Type::MAP)
        missionId = getDataInt(selected->second.asValueMap(), "puzzleMissionId");
    q->setPuzzleMissionId(missionId);
    _nextSceneType = SCENE_PUZZLE_MISSION_RANKING;
    displayUI(false);
}

// Sets the button for an event that is announced but not yet running. With the prologue unread all
// faces stay hidden here and overridePrologueBtn, called next by dispData, shows its own. With it
// read the button is greyed out and bears the start day.
void EventPuzzleMissionTopLayer::addPrologueBtn() {
    auto* button = getObjectAs<PartsBase>("ccb_eventBtn");
    if (!button) return;
    for (const char* face : kEventFaces)
        button->setNodeVisible(face, false);
    if (!isPrologueRead()) return;
    button->setNodeVisible("node_event_waiting", true);
    button->setBtnEnableWithColor("btn_event_waiting", false, PartsBaseObj::_color3BGray);
    const MPlanEvent& event = MPlanEventDao::selectById(ConfigEvent::getInstance()->getEventId());
    std::string date = event.planEventStartDate;
    // strptime's %T reads whole seconds and would stop at the fraction, so it is cut out:
    // "10:00:00.000+0900" becomes "10:00:00+0900".
    for (std::size_t at = date.find(".000"); at != std::string::npos; at = date.find(".000"))
        date.erase(at, 4);
    std::tm parsed{};
    if (strptime(date.c_str(), "%Y-%m-%d %T%z", &parsed)) {
        // The day of that instant where the player is. The offset is read first: timegm
        // normalises the fields and sets it to 0.
        const long offset = parsed.tm_gmtoff;
        // timegm takes the fields as UTC, so the offset has to come off to get the true instant.
        // For 03:00 at +0900 the offset is 32400 seconds, the instant is 18:00 UTC of the day
        // before, and a player living in UTC is shown that earlier day.
        const std::time_t instant = timegm(&parsed) - offset;
        std::tm local{};
        if (localtime_r(&instant, &local)) parsed = local;
    } else if (!strptime(date.c_str(), "%Y-%m-%d %T", &parsed)) {
        return;
    }
    // tm_mon counts from 0, so the first month needs the added 1 to appear as 1; tm_mday counts
    // from 1 already.
    button->setText("txt_event_waiting", PelmoraFormat::format("%d/%d", parsed.tm_mon + 1, parsed.tm_mday));
}

// Turns the event button into the prologue button. A press stores the announcement story and opens
// it at once, without sliding the interface out; the story then leads back to this scene.
void EventPuzzleMissionTopLayer::overridePrologueBtn() {
    auto* button = getObjectAs<PartsBase>("ccb_eventBtn");
    if (!button) return;
    for (const char* face : kEventFaces)
        button->setNodeVisible(face, std::string(face) == "node_event_prologue");
    button->setCallbackOnClickBtn([this](PartsBase*, engine::Ref*, unsigned int) {
        if (getIsMovePage()) return;
        se("11001");
        setIsMovePage(true);
        _storyIdToPlay =
            MPlanEventDao::selectById(ConfigEvent::getInstance()->getEventId()).planEventAnnounceStoryId;
        moveSceneScenario();
    });
}

// Slides the interface in or out and keeps _uiShown in step, which onTouchEnded reads to toggle.
// Hiding is also the first half of leaving: the end of the caption's slide triggers the change of
// scene if _nextSceneType is set.
void EventPuzzleMissionTopLayer::displayUI(bool show) {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const engine::Vec2 c = engine::Director::getInstance()->getVisibleOrigin() +
                           engine::Vec2(visible.width * 0.5f, visible.height * 0.5f);
    engine::Node* head = getObject("node_head");
    engine::Node* bottom = getObject("node_bottom");
    engine::Node* logo = getObject("img_event_logo1");
    // A tap can turn the direction while the last slide still runs. Without the stop two moves
    // would pull at the same node, and the logo's delayed fade from the last showing would still
    // strike.
    for (engine::Node* n : {head, bottom, logo})
        if (n) n->stopAllActions();
    auto move = [](engine::Node* n, engine::Vec2 from, engine::Vec2 to, float seconds) {
        if (!n) return;
        n->setPosition(from);
        n->runAction(engine::EaseOut::create(engine::MoveTo::create(seconds, to), 1.0f));
    };
    if (show) {
        showCaption();
        _uiShown = true;
        move(head, c + engine::Vec2(0, 50), c, 0.2f);
        move(bottom, c + engine::Vec2(0, -200), c, 0.5f);
        // The logo returns at full opacity at each showing, stays for three seconds and fades in
        // one, leaving the still's picture free.
        if (logo) {
            logo->setOpacity(255);
            logo->runAction(
                engine::Sequence::create(engine::DelayTime::create(3.f), engine::FadeOut::create(1.f)));
        }
        return;
    }
    if (caption)
        hideCaption();
    else // without a caption nothing would end the slide: the change runs on the next frame
        scheduleOnce([this](float) { notifyCaptionEndComplete(nullptr); }, 0.f, "captionEndFallback");
    _uiShown = false;
    move(head, c, c + engine::Vec2(0, 50), 0.2f);
    move(bottom, c, c + engine::Vec2(0, -200), 0.5f);
    if (logo) logo->runAction(engine::FadeOut::create(1.f));
}

// The buttons become usable when the slide-in has ended, so a press during the movement does not
// start an action halfway.
void EventPuzzleMissionTopLayer::notifyCaptionStartComplete(Caption* c) {
    if (c) c->setButtonEnable(true);
}

// A target of 0 means that the interface was merely hidden by a tap, and the screen stays. The
// scenario scene is a special case because it needs a parameter with the story's id, which
// changeScene with null would not give it.
void EventPuzzleMissionTopLayer::notifyCaptionEndComplete(Caption*) {
    if (_nextSceneType == 0) return;
    if (_nextSceneType == SCENE_SCENARIO_SECOND_TOP) {
        openStory(ConfigEvent::getInstance()->getBeforeStoryId());
        return;
    }
    changeScene(_nextSceneType, nullptr);
}

// Serves the main menu and the status bar. The callback given to lockForLeave undoes both effects
// of the choice: with the target back at 0, a later hiding of the interface does not carry the
// player off, and the interface slides in again.
bool EventPuzzleMissionTopLayer::pickScene(PelmoraSceneType type) {
    _nextSceneType = static_cast<int>(type);
    displayUI(false);
    lockForLeave([this] {
        _nextSceneType = 0;
        displayUI(true);
    });
    return true;
}

// --- the jigsaw board

JigsawPuzzleNode* EventPuzzleMissionTopLayer::createPuzzleNode(int rows, int cols,
                                                               const engine::ValueVector& owned) {
    // The layout's area gives the place and the size, while x is moved right by half the picture's
    // width: an area at x 10 and a picture 600 wide give 310. Without the area node the rectangle
    // has size zero at y 0. Null means that the picture did not load.
    engine::Texture2D* texture =
        engine::TextureCache::getInstance()->addImage(ScenarioStillLoader::getStillImagePath(_stillImageId));
    if (!texture) {
        engine::log(engine::LogLevel::Error, "EventPuzzleMissionTopLayer: still %d has no picture, no board",
                    _stillImageId);
        return nullptr;
    }
    engine::Node* area = getObject("_jigsawPuzzleArea");
    const engine::Vec2 at = area ? area->getPosition() : engine::Vec2::ZERO;
    const engine::Size size = area ? area->getContentSize() : engine::Size();
    const engine::Rect rect(at.x + texture->getContentSize().width * 0.5f, at.y, size.width, size.height);
    return JigsawPuzzleNode::createWithRenderTexture(texture, rows, cols, owned, rect);
}

// Brings the board to the given set of owned pieces, building it on the first call and updating
// the existing node on later ones. Steps call it again freely, for example first without the new
// pieces and then with them. _jigsawNode may still be null afterwards, so users of it check.
void EventPuzzleMissionTopLayer::configureBackground(const engine::ValueVector& owned) {
    engine::Node* base = getObject("_jigsawBaseNode");
    if (!base) {
        engine::log(engine::LogLevel::Error, "EventPuzzleMissionTopLayer: the layout has no _jigsawBaseNode");
        return;
    }
    // Looked up by name each time and not taken from the member, so the member follows what really
    // hangs under the base node.
    _jigsawNode = dynamic_cast<JigsawPuzzleNode*>(base->getChildByName(topNames::PUZZLE_NODE));
    if (_jigsawNode) {
        _jigsawNode->configureOwnedPiecesVisible(owned);
    } else {
        _jigsawNode = createPuzzleNode(_numOfRows, _numOfCols, owned);
        // A still without a picture: the sequence goes on without a board.
        if (!_jigsawNode) return;
        _jigsawNode->setName(topNames::PUZZLE_NODE);
        base->addChild(_jigsawNode);
    }
    _jigsawNode->reload();
    _jigsawNode->setAnchorPoint(engine::Vec2(0.5f, 0.f));
}

// --- leaving

void EventPuzzleMissionTopLayer::changeScene(int sceneType, SceneParameter* parameter) {
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(sceneType, parameter));
}

// The scenario is told to come back to this scene. The return is a fresh entry with a new request,
// so nothing of the current sequence has to be saved.
void EventPuzzleMissionTopLayer::openStory(std::int64_t storyId) {
    auto* parameter = new ScenarioSecondLayerParameter();
    parameter->storyId = storyId;
    parameter->nextSceneType = SCENE_PUZZLE_MISSION_TOP;
    changeScene(SCENE_SCENARIO_SECOND_TOP, parameter);
}

void EventPuzzleMissionTopLayer::moveTopPage() {
    setIsMovePage(true);
    changeScene(SCENE_TOP_PAGE, nullptr);
}

// Needs _storyIdToPlay set beforehand, by eventConnectionEnd or by the prologue button. The
// loading cover is taken down here because the path through a story skips the preloader's
// callback, which does it otherwise.
void EventPuzzleMissionTopLayer::moveSceneScenario() {
    hideLoadingLayer(0.2f, 0.2f);
    openStory(_storyIdToPlay);
}

void EventPuzzleMissionTopLayer::btnEvent(engine::Ref* sender, unsigned int event) {
    if (!sender || getIsMovePage()) return;
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    // The control reports several events for one press. Only the release counts, inside or outside
    // the button, so one press opens one popup.
    if (!button || (event != PartsBase::kTouchUpInside && event != PartsBase::kTouchUpOutside)) return;
    // While the information popup is opening, open or closing, a further press would load new
    // content into the same popup, as there is just one.
    if (_informationPopup && _informationPopup->getPopupStatus() != InformationPopup::CLOSED) return;
    se("11001");
    const std::string name = button->getName();
    if (name == "btn_introduction")
        dispEventDetailPopup(ConfigEvent::getInstance()->getPrinceInformationId());
    else if (name == "btn_rule")
        dispEventDetailPopup(ConfigEvent::getInstance()->getinformationId());
}

// The popup is created on first use and kept for later ones. Closing hides it instead of removing
// it and releases the move flag, so the screen's buttons answer again.
void EventPuzzleMissionTopLayer::dispEventDetailPopup(int informationId) {
    if (!_informationPopup) {
        InformationPopup* popup = InformationPopup::createFromFile();
        if (!popup) return;
        popup->setDelegate(this);
        popup->setName("InformationPopup");
        popup->setCallbackOnClosed([this] {
            setIsMovePage(false);
            if (_informationPopup) _informationPopup->setVisible(false);
        });
        addChild(popup, InformationPopup::getDefaultZOrder());
        _informationPopup = popup;
    }
    _informationPopup->showInformationDetail(informationId, false, false, false);
    _informationPopup->setVisible(true);
    _informationPopup->openPopup();
}

// An ended or announced event, or an arrival from the movie scene, leads to the top page.
// Otherwise backSceneType of the parameter decides, and 0 or no parameter means the previous
// scene. With a running event and backSceneType 0, changePreviousScene is called.
void EventPuzzleMissionTopLayer::pressedBack(Caption*) {
    if (getIsMovePage()) return;
    se("11002");
    setIsMovePage(true);
    _eventStatus = ConfigEvent::getInstance()->getEventStatus();
    ApplicationManager* app = ApplicationManager::getInstance();
    const bool fromMovie = app->getPreviousSceneId() == SCENE_MOVIE;
    if (_eventStatus != kStatusEnded && _eventStatus != kStatusAnnounced && !fromMovie) {
        if (_sceneParameter && _sceneParameter->backSceneType != 0)
            app->backToParentSceneExec(SceneBuildInfo(_sceneParameter->backSceneType, nullptr));
        else
            app->changePreviousScene();
    } else {
        app->backToParentSceneExec(SceneBuildInfo(SCENE_TOP_PAGE, nullptr));
    }
    displayUI(false);
}

// Checks from the topmost thing down: common popup, information popup, the popups of the entry
// sequence, then the screen itself. Each branch returns, so one key press closes one thing. A new
// popup in the sequence needs its own branch, or the key would leave the screen under it.
void EventPuzzleMissionTopLayer::keyBackClicked(engine::Event*) {
    if (PelmoraPopupBase* popup = getCurrentPopup(); popup && popup->isOpen()) {
        // This popup's button also starts the next step of the sequence. Just hiding it would
        // leave the sequence standing still, so the key runs the button's own action.
        if (popup->getName() == topNames::POPUP_NEXT_RELEASE_STILL) {
            popup->execSingleButtonPressed();
            return;
        }
        hidePopup(false);
        se("11002");
        if (_lastResultCode != 0) changeScene(SCENE_APP_TOP, nullptr);
        return;
    }
    if (_informationPopup && _informationPopup->getParent() == this && _informationPopup->isOpen()) {
        _informationPopup->closePopup();
        return;
    }
    if (auto* reward =
            dynamic_cast<EventPuzzleMissionRewardPopup*>(getChildByName(topNames::POPUP_PUZZLE_COMP))) {
        se("11002");
        reward->close();
        return;
    }
    // A popup that closes has answered already: a second key neither changes the scene again
    // nor runs a further step.
    if (auto* popup =
            dynamic_cast<EventPuzzleMissionNewStillPopup*>(getChildByName(topNames::POPUP_NEW_STILL))) {
        if (!popup->isOpen()) return;
        se("11002");
        // The key has the same result as the popup's OK button: showNewStillPopup has emptied the
        // queue, so there is no further step to go on with and the way leads to mission selection.
        setIsMovePage(true);
        changeScene(SCENE_PUZZLE_MISSION_SELECT, nullptr);
        popup->close();
        return;
    }
    if (auto* popup = dynamic_cast<EventPuzzleMissionChangeNewStillPopup*>(
            getChildByName(topNames::POPUP_ADDED_STILL))) {
        if (!popup->isOpen()) return;
        se("11002");
        // Counts as the cancel button: the sequence continues on this screen instead of moving to
        // the still selection.
        nextSceneSequence();
        popup->close();
        return;
    }
    if (auto* popup = dynamic_cast<JewelExchangeNewPrizePopup*>(
            getChildByName(topNames::POPUP_JEWEL_EXCHANGE_NEW_PRIZE))) {
        popup->keyBackClicked();
        return;
    }
    pressedBack(nullptr);
}

bool EventPuzzleMissionTopLayer::onTouchBegan(engine::Touch*, engine::Event*) {
    // With one-by-one listeners the end of a touch is delivered only to a listener that claimed
    // its beginning, so this has to be true for onTouchEnded to run.
    return true;
}

// _tapEnabled says whether a tap counts and _effectStage says what it does. In the idle state of a
// running event it shows or hides the interface to free the picture; for an announced or ended
// event it does nothing.
void EventPuzzleMissionTopLayer::onTouchEnded(engine::Touch*, engine::Event*) {
    if (!_tapEnabled) return;
    switch (_effectStage) {
    case kPiecesFit:
        // One tap ends one effect: a second one before the next step is ready does nothing.
        _tapEnabled = false;
        removeChildByName("piece_fit_effect", true);
        // New pieces that do not complete the still end the visit here: the tap goes to mission
        // selection and the remaining steps are not run.
        if (!ConfigEvent::getInstance()->getHasPuzzleStillCompleted()) {
            setIsMovePage(true);
            changeScene(SCENE_PUZZLE_MISSION_SELECT, nullptr);
        } else {
            nextSceneSequence();
        }
        return;
    case kComplete:
        _tapEnabled = false;
        removeChildByName("puzzle_comp_effect", true);
        nextSceneSequence();
        return;
    // The scan cannot be cut short; its own action starts the next step.
    case kScan:
        return;
    default:
        if (_eventStatus == kStatusRunning) displayUI(!_uiShown);
        return;
    }
}

// --- the entry sequence

void EventPuzzleMissionTopLayer::doSceneFlow() {
    // The order matters: the completion has to be seen before its reward, the reward before its
    // story, and a new still is announced after its scan. Each step checks for itself whether it
    // applies and otherwise calls nextSceneSequence at once, so on a plain visit the queue runs
    // straight through to startIdling.
    _sceneSequence = {[this] { effectPiecesFit(); },
                      [this] { effectPuzzleComplete(); },
                      [this] { showPuzzleCompletePopup(); },
                      [this] { showNewPrizeInfoPopup(); },
                      [this] { playRewardStory(); },
                      [this] { effectPuzzleScan(); },
                      [this] { showNewStillPopup(); },
                      [this] { showAddedStillPopup(); },
                      [this] { showNextReleasePuzzleStillPopup(); },
                      [this] { startIdling(); }};
    nextSceneSequence();
}

void EventPuzzleMissionTopLayer::nextSceneSequence() {
    if (_sceneSequence.empty()) return;
    // The step is moved out and popped before it runs. It may call this method again at once or
    // clear the whole queue, and either would destroy the function being executed if it were still
    // stored there.
    std::function<void()> step = std::move(_sceneSequence.front());
    _sceneSequence.pop_front();
    step();
}

void EventPuzzleMissionTopLayer::effectPiecesFit() {
    _effectStage = kPiecesFit;
    ConfigQuest* quest = ConfigQuest::getInstance();
    // Returns before any board is built. The later steps that need one therefore check _jigsawNode
    // and build it themselves.
    if (!quest->getHasNewPiece()) {
        nextSceneSequence();
        return;
    }
    std::vector<int> pieces = quest->getNewPieces();
    const engine::ValueVector& owned = ConfigEvent::getInstance()->getOwnedPiecesVector();
    // The effect has ten slots: the first ten fly, the board refresh shows the rest.
    if (pieces.size() > static_cast<std::size_t>(kSlots)) pieces.resize(kSlots);
    engine::ValueVector before;
    const std::vector<int> all = quest->getNewPieces();
    // Both lists come from replies with no bound: a set keeps the split linear, and only
    // numbers a board can have (at most kMaxSide squared) go into it.
    constexpr int kMostPieces = JigsawPuzzleNode::kMaxSide * JigsawPuzzleNode::kMaxSide;
    // Splits the owned pieces so that the board first appears without the new ones: owned 0, 1, 2,
    // 5 with new 2, 5 gives a first board of 0 and 1. All new pieces are left out here, also those
    // beyond the ten that fly.
    std::unordered_set<int> fresh;
    for (int piece : all)
        if (piece >= 0 && piece < kMostPieces) fresh.insert(piece);
    for (const engine::Value& v : owned)
        if (!fresh.contains(v.asInt())) before.push_back(v);
    _tapEnabled = false;
    configureBackground(before);
    // Nothing flies without new pieces, without a board or on a board shown whole.
    if (pieces.empty() || !_jigsawNode || !_jigsawNode->hasValidGrid() ||
        !_jigsawNode->isUsingRenderTexture()) {
        // The fallback shows the final board at once and clears the flag, so the next entry does
        // not try the effect again for the same pieces.
        configureBackground(owned);
        quest->setHasNewPiece(false);
        nextSceneSequence();
        return;
    }
    PartsBase* effect = loadPart(kPieceFitEffect);
    if (!effect) {
        engine::log(engine::LogLevel::Error, "EventPuzzleMissionTopLayer: %s does not load", kPieceFitEffect);
        configureBackground(owned);
        quest->setHasNewPiece(false);
        nextSceneSequence();
        return;
    }
    effect->setName("piece_fit_effect");
    // Armed before the effect is added, as onPiecesLanded ignores any report that comes while this
    // is false.
    _landingPending = true;
    // The picture depends on how many pieces were won in all, not on how many fly: with twelve new
    // pieces ten slots are used, but the picture is the one for twelve.
    const std::string picture =
        PelmoraResourceUtil::getPuzzleImagePath(static_cast<PuzzlePieceType>(all.size()));
    if (auto* main = dynamic_cast<PartsBase*>(effect->getObject("main_puzzle_ccb"))) {
        main->setImg("img_piece", picture);
        main->setImg("img_piece_light", picture);
    }
    // All slots are hidden first and the callback below shows the first n. With three new pieces,
    // slots 1 to 3 appear and 4 to 10 stay hidden.
    for (int i = 1; i <= kSlots; ++i)
        effect->setNodeVisible(PelmoraFormat::format("_puzzle_%d", i), false);
    const int n = static_cast<int>(pieces.size());
    effect->setCallFuncCcb([n](engine::Node*, PartsBase* part) {
        for (int i = 1; i <= n; ++i)
            part->setNodeVisible(PelmoraFormat::format("_puzzle_%d", i), true);
    });
    // The flight begins when the opening timeline has ended. Ends of other timelines, such as
    // "tap" started by onPiecesLanded, come through the same callback and must not launch the
    // pieces again.
    effect->setAnimCallback([this, effect, pieces](const char* sequence) {
        if (!sequence || std::string(sequence) != "Default Timeline") return;
        flyPieces(effect, pieces);
    });
    addChild(effect);
    se("17043");
}

void EventPuzzleMissionTopLayer::flyPieces(PartsBase* effect, const std::vector<int>& pieces) {
    if (!_jigsawNode) return;
    const int cols = _jigsawNode->getNumOfCols();
    const engine::Size size = _jigsawNode->getContentSize();
    std::vector<engine::FiniteTimeAction*> slots;
    for (int i = 1; i <= kSlots; ++i) {
        const std::string name = PelmoraFormat::format("_puzzle_%d", i);
        engine::Node* slot = effect->getObject(name.c_str());
        if (!slot) continue;
        // Lets the closing fade of the slot take its children with it, including the burst added
        // on arrival; otherwise they would stay fully visible.
        slot->setCascadeOpacityEnabled(true);
        if (i > static_cast<int>(pieces.size())) continue;
        const int piece = pieces[static_cast<std::size_t>(i - 1)];
        // Pieces are numbered row by row from 0. On a board five columns wide, piece 13 lies in
        // column 3 of row 2.
        const int col = piece % cols;
        const int row = piece / cols;
        const engine::Rect r = _jigsawNode->getPieceRect(col, row);
        // Piece rectangles are measured from the board's corner and the slots from its centre, so
        // half the size is taken off. On a board 600 wide, a piece centred at 150 is flown to x
        // -150.
        const engine::Vec2 to(r.getMidX() - size.width * 0.5f, r.getMidY() - size.height * 0.5f);
        const float angle = _jigsawNode->getPieceDirection(col, row) != 0 ? 0.f : 90.f;
        // The first landing may take the effect off the screen (a completed still), and the
        // screen held its only reference: each arrival keeps it alive for its own "set".
        engine::RefPtr<PartsBase> held(effect);
        auto arrive = engine::CallFunc::create([this, held, slot, name, i] {
            PartsBase* burst = loadPart(kPieceBurst);
            if (burst) {
                // Several pieces arrive at the same time, but the board is refreshed, the sound
                // played and the landing reported through the first one alone. The refresh covers
                // all new pieces, as it uses the full owned list.
                if (i == 1) {
                    burst->setCallFuncCcb([this](engine::Node*, PartsBase*) {
                        configureBackground(ConfigEvent::getInstance()->getOwnedPiecesVector());
                    });
                    burst->setAnimCallback([this](const char*) { onPiecesLanded(); });
                    se("17044");
                }
                slot->addChild(burst);
                burst->runAnimationsForSequenceNamed("Default Timeline", 0.f);
            } else if (i == 1) {
                // Without the burst the board and the landing still follow.
                configureBackground(ConfigEvent::getInstance()->getOwnedPiecesVector());
                onPiecesLanded();
            }
            if (held->getParent()) held->partsRunAnimationsForSequenceNamed(name + "_ccb", "set", 0.f);
        });
        slots.push_back(engine::TargetedAction::create(
            slot, engine::Sequence::create(
                      engine::Spawn::create(engine::EaseOut::create(engine::MoveTo::create(0.5f, to), 4.0f),
                                            engine::RotateTo::create(0.5f, angle)),
                      arrive, engine::FadeOut::create(1.f))));
    }
    if (slots.empty()) return;
    // Run on the layer and not on the effect, so the flag is still cleared when the first landing
    // has taken the effect off the screen. The slots take 1.5 seconds: half a second of flight and
    // one of fading.
    runAction(engine::Sequence::create(engine::Spawn::create(slots), engine::CallFunc::create([] {
                                           ConfigQuest::getInstance()->setHasNewPiece(false);
                                       })));
}

void EventPuzzleMissionTopLayer::onPiecesLanded() {
    // The burst may report more than one end; the sequence goes on once.
    if (!_landingPending) return;
    _landingPending = false;
    auto* effect = dynamic_cast<PartsBase*>(getChildByName("piece_fit_effect"));
    // A completed still goes straight on to the completion effect without a tap. Otherwise the
    // effect changes to its "tap" timeline and waits for onTouchEnded.
    if (ConfigEvent::getInstance()->getHasPuzzleStillCompleted()) {
        if (effect) effect->removeFromParent();
        nextSceneSequence();
        return;
    }
    if (effect) effect->runAnimationsForSequenceNamed("tap", 0.f);
    _tapEnabled = true;
}

// Plays the completion effect once the still is whole. Its end fades the effect out within a
// second, clears the flag and only then admits a tap; that tap, in onTouchEnded, removes the node
// and starts the next step.
void EventPuzzleMissionTopLayer::effectPuzzleComplete() {
    _effectStage = kComplete;
    ConfigEvent* event = ConfigEvent::getInstance();
    if (!event->getHasPuzzleStillCompleted()) {
        nextSceneSequence();
        return;
    }
    // The pieces step builds no board when it has nothing to fly, so the picture behind this
    // effect may have to be made here.
    if (!_jigsawNode) configureBackground(event->getOwnedPiecesVector());
    _tapEnabled = false;
    PartsBase* effect = loadPart(kCompleteEffect);
    if (!effect) {
        engine::log(engine::LogLevel::Error, "EventPuzzleMissionTopLayer: %s does not load", kCompleteEffect);
        event->setHasPuzzleStillCompleted(false);
        nextSceneSequence();
        return;
    }
    effect->setName("puzzle_comp_effect");
    effect->setCascadeOpacityEnabled(true);
    effect->setAnimCallback([this, effect](const char* sequence) {
        if (!sequence || std::string(sequence) != "Default Timeline") return;
        effect->runAction(
            engine::Sequence::create(engine::FadeOut::create(1.f), engine::CallFunc::create([this] {
                                         ConfigEvent::getInstance()->setHasPuzzleStillCompleted(false);
                                         _tapEnabled = true;
                                     })));
    });
    addChild(effect);
    se("17045");
}

void EventPuzzleMissionTopLayer::showPuzzleCompletePopup() {
    const engine::ValueMap& status = still();
    const int type = getDataInt(status, "receivedRewardObjectType");
    if (type == 0) {
        nextSceneSequence();
        return;
    }
    EventPuzzleMissionRewardPopup* popup = EventPuzzleMissionRewardPopup::createFromFile();
    if (!popup) {
        nextSceneSequence();
        return;
    }
    popup->setName(topNames::POPUP_PUZZLE_COMP);
    // The sequence goes on in the second action, not in the OK handler, which merely closes the
    // popup. The back key also calls close and needs no code of its own to continue.
    popup->setCallback(engine::CallFunc::create([] {}), engine::CallFunc::create([this, popup] {
                           nextSceneSequence();
                           popup->removeFromParent();
                       }));
    popup->setDispData(getDataInt(status, "allStillClearFlg") == 1, type,
                       textOrNumber(status, "receivedRewardObjectId"),
                       getDataInt(status, "receivedRewardObjectCount"));
    popup->setCallbackOnOk([popup] {
        se("11001");
        popup->close();
    });
    addChild(popup);
    popup->open();
    se("13013");
}

void EventPuzzleMissionTopLayer::showNewPrizeInfoPopup() {
    const std::vector<JewelExchangePrize>& prizes = ConfigEvent::getInstance()->getNewPrizeInfoList();
    std::vector<std::string> names;
    std::vector<std::string> images;
    for (const JewelExchangePrize& prize : prizes) {
        // A prize with its own parcel name and image counts as one entry; without both, each
        // object in it is listed. One parcel and one prize of two objects give three names.
        // Objects with no name or no image are left out, which keeps the two lists equally long.
        if (!prize.parcelName.empty() && !prize.parcelImage.empty()) {
            names.push_back(prize.parcelName);
            images.push_back(prize.parcelImage);
            continue;
        }
        for (const JewelExchangePrizeDetail& detail : prize.prizeDetailDtoList) {
            std::string name = PelmoraResourceUtil::getObjectName(detail.objectType, detail.objectId, false);
            std::string image = PelmoraResourceUtil::getObjectImagePath(detail.objectType, detail.objectId);
            if (name.empty() || image.empty()) continue;
            names.push_back(std::move(name));
            images.push_back(std::move(image));
        }
    }
    JewelExchangeNewPrizePopup* popup = prizes.empty() ? nullptr : JewelExchangeNewPrizePopup::createPopup();
    if (!popup) {
        nextSceneSequence();
        return;
    }
    popup->setName(topNames::POPUP_JEWEL_EXCHANGE_NEW_PRIZE);
    popup->setCallBackOnOk([this](JewelExchangeNewPrizePopup* shown) {
        se("11001");
        shown->close();
        nextSceneSequence();
    });
    // A single entry is shown with its picture, several as a list of names. The image list is thus
    // used in the first case only.
    if (names.size() == 1)
        popup->setDispData(names.front(), images.front());
    else
        popup->setDispData(names);
    popup->open();
    addChild(popup, 2147483646);
}

// Leaves for the story that belongs to the received reward. The queue is emptied because the
// screen is being left; after the story a new entry builds the sequence afresh.
void EventPuzzleMissionTopLayer::playRewardStory() {
    const long long storyId = textOrNumber(still(), "rewardStoryId");
    // A story just read (or one the reply repeats) is not played again on this visit.
    const bool justRead = _sceneParameter && _sceneParameter->rewardStoryRead;
    if (storyId == 0 || justRead) {
        nextSceneSequence();
        return;
    }
    _sceneSequence.clear();
    setIsMovePage(true);
    openStory(storyId);
}

void EventPuzzleMissionTopLayer::effectPuzzleScan() {
    _effectStage = kScan;
    if (_eventStatus == kStatusEnded) {
        nextSceneSequence();
        return;
    }
    const engine::ValueMap& status = still();
    // The reply names a following still, so the same scene is opened again to load it. The
    // parameter carries over what the new entry must know: that a scan is due and which reward the
    // new still holds, which showNewStillPopup there displays.
    if (status.count("nextPuzzleEventStillId")) {
        auto* parameter = new EventPuzzleMissionTopLayerParameter();
        parameter->backSceneType = 0;
        parameter->scanPending = true;
        parameter->nextRewardObjectType = getDataInt(status, "nextRewardObjectType");
        parameter->nextRewardObjectId = textOrNumber(status, "nextRewardObjectId");
        parameter->nextRewardObjectCount = getDataInt(status, "nextRewardObjectCount");
        _sceneSequence.clear();
        setIsMovePage(true);
        changeScene(SCENE_PUZZLE_MISSION_TOP, parameter);
        return;
    }
    if (!_sceneParameter || !_sceneParameter->scanPending) {
        nextSceneSequence();
        return;
    }
    // Cleared before the remaining checks, so one change of still brings at most one scan, even
    // when the status rules it out.
    _sceneParameter->scanPending = false;
    if (status.count("status") && getDataInt(status, "status") != kCollecting) {
        nextSceneSequence();
        return;
    }
    if (!_jigsawNode) configureBackground(ConfigEvent::getInstance()->getOwnedPiecesVector());
    runScan();
}

void EventPuzzleMissionTopLayer::runScan() {
    if (_jigsawNode) _jigsawNode->showComplete(true);
    const engine::Size v = engine::Director::getInstance()->getVisibleSize();
    // The screen's diagonal is used as the side of the black squares, so that one covers the
    // screen even when turned by 45 degrees. A visible size of 600 by 800 gives 1000.
    const float d = std::sqrt(v.width * v.width + v.height * v.height);
    engine::Node* outer = engine::Node::create();
    outer->setPosition(engine::Vec2(v.width * 0.5f, v.height * 0.5f));
    outer->setRotation(45.f);
    engine::Node* inner = engine::Node::create();
    inner->setCascadeOpacityEnabled(true);
    // Slightly transparent, so the picture shimmers through the black during the sweep. The later
    // fade to 255 makes the cover opaque before the board is swapped.
    inner->setOpacity(224);
    outer->addChild(inner);
    const engine::Color4B black(0, 0, 0, 255), clear(0, 0, 0, 0);
    auto add = [inner, d](engine::Node* layer, float y) {
        layer->setPosition(engine::Vec2(-d * 0.5f, y));
        inner->addChild(layer);
    };
    add(engine::LayerColor::create(black, d, d), -d * 0.5f);
    // Two black squares lie 200 apart, and the gradients fill the gap to form the slit's soft
    // edges. With d at 1000 the squares span -500 to 500 and -1700 to -700. After the move by 1200
    // the second one lies exactly where the first began, and the screen is covered again.
    add(engine::LayerColor::create(black, d, d), -d * 0.5f - (d + 200.f));
    engine::LayerGradient* rising = engine::LayerGradient::create(clear, black);
    rising->setContentSize(engine::Size(d, 100.f));
    add(rising, -d * 0.5f - 200.f);
    engine::LayerGradient* falling = engine::LayerGradient::create(black, clear);
    falling->setContentSize(engine::Size(d, 100.f));
    add(falling, -d * 0.5f - 100.f);
    addChild(outer);
    if (engine::Node* stars = PartsBase::loadUI(kScanStars)) addChild(stars);
    inner->runAction(engine::Sequence::create(
        engine::DelayTime::create(0.f), engine::MoveTo::create(1.f, engine::Vec2(0.f, d + 200.f)),
        engine::FadeTo::create(0.2f, 255), engine::CallFunc::create([this] {
            if (_jigsawNode) _jigsawNode->showComplete(false);
        }),
        engine::FadeOut::create(0.5f), engine::Hide::create(), engine::CallFunc::create([this, outer] {
            outer->removeFromParent();
            nextSceneSequence();
        })));
}

void EventPuzzleMissionTopLayer::showNewStillPopup() {
    const engine::ValueMap& status = still();
    // With all stills cleared no next one exists, and an opened additional still has its own popup
    // in the next step.
    if (getDataInt(status, "allStillClearFlg") == 1 || getDataInt(status, "openAddedStillFlg") == 1 ||
        !_sceneParameter) {
        nextSceneSequence();
        return;
    }
    int type = _sceneParameter->nextRewardObjectType;
    std::int64_t id = _sceneParameter->nextRewardObjectId;
    int count = _sceneParameter->nextRewardObjectCount;
    // The reward comes from one of two places. After a reload by effectPuzzleScan the parameter
    // holds it. After a reward story the parameter has type 0 and the current still's own reward
    // is taken from the reply, once, as the flag is cleared on the way.
    if (type == 0) {
        if (!_sceneParameter->rewardStoryRead) {
            nextSceneSequence();
            return;
        }
        _sceneParameter->rewardStoryRead = false;
        type = getDataInt(status, "rewardObjectType");
        id = textOrNumber(status, "rewardObjectId");
        count = getDataInt(status, "rewardObjectCount");
        if (type == 0) {
            nextSceneSequence();
            return;
        }
    }
    EventPuzzleMissionNewStillPopup* popup = EventPuzzleMissionNewStillPopup::createFromFile();
    if (!popup) {
        nextSceneSequence();
        return;
    }
    popup->setName(topNames::POPUP_NEW_STILL);
    popup->setDispData(type, id, count, false);
    popup->setCallbackOnOk([this, popup] {
        se("11001");
        setIsMovePage(true);
        changeScene(SCENE_PUZZLE_MISSION_SELECT, nullptr);
        popup->close();
    });
    addChild(popup);
    popup->open();
    se("13013");
    // Type 0 marks the announcement as done. The queue is emptied because the popup's button and
    // the back key both lead to mission selection, so no later step, not even the idle state, may
    // start beneath it.
    _sceneParameter->nextRewardObjectType = 0;
    _sceneSequence.clear();
}

void EventPuzzleMissionTopLayer::showAddedStillPopup() {
    const engine::ValueMap& status = still();
    // A flag that is present and not 1 ends the step; a missing flag does not, and the reward type
    // checked next then decides.
    if (status.count("openAddedStillFlg") && getDataInt(status, "openAddedStillFlg") != 1) {
        nextSceneSequence();
        return;
    }
    const int type = getDataInt(status, "nextRewardObjectType");
    if (type == 0) {
        nextSceneSequence();
        return;
    }
    EventPuzzleMissionChangeNewStillPopup* popup = EventPuzzleMissionChangeNewStillPopup::createFromFile();
    if (!popup) {
        nextSceneSequence();
        return;
    }
    popup->setName(topNames::POPUP_ADDED_STILL);
    popup->setDispData(type, textOrNumber(status, "nextRewardObjectId"),
                       getDataInt(status, "nextRewardObjectCount"));
    // The popup answers in every state; only its first answer counts here, so that a second
    // press neither changes the scene again nor runs the next step twice.
    popup->setCallbackOnOk([this, popup] {
        if (!popup->isOpen()) return;
        se("11001");
        setIsMovePage(true);
        changeScene(SCENE_PUZZLE_MISSION_STILL_SELECT, nullptr);
        popup->close();
    });
    popup->setCallbackOnCancel([this, popup] {
        if (!popup->isOpen()) return;
        se("11002");
        nextSceneSequence();
        popup->close();
    });
    addChild(popup);
    popup->open();
    se("13013");
}

void EventPuzzleMissionTopLayer::showNextReleasePuzzleStillPopup() {
    // The id from the reply comes first and the one in the parameter stands in when it is 0. The
    // parameter's id is cleared once read, so the notice appears once.
    int id = ConfigEvent::getInstance()->getNextReleasePuzzleStillId();
    if (id == 0 && _sceneParameter) {
        id = _sceneParameter->nextReleaseStillId;
        _sceneParameter->nextReleaseStillId = 0;
    }
    if (id == 0) {
        nextSceneSequence();
        return;
    }
    const std::string date = EventPuzzleMissionStill::getOpenDateString(id);
    if (date.empty()) {
        nextSceneSequence();
        return;
    }
    // The popup gets a name so that keyBackClicked can run its button action, which continues the
    // sequence.
    viewSingleButtonPopup(PelmoraFormat::format(lang("00477"), date.c_str()), lang("10001"),
                          engine::CallFunc::create([this] {
                              se("11001");
                              hidePopup(false);
                              nextSceneSequence();
                          }),
                          topNames::POPUP_NEXT_RELEASE_STILL);
}

// Last step of the queue and the one that hands the screen to the player: taps, menus and the base
// node become active here. It starts no further step.
void EventPuzzleMissionTopLayer::startIdling() {
    _effectStage = kIdle;
    _tapEnabled = true;
    // On a visit without new pieces or effects no earlier step has built the board, so this is
    // where it first appears. An ended event shows the whole picture, whatever pieces are owned.
    if (!_jigsawNode) configureBackground(ConfigEvent::getInstance()->getOwnedPiecesVector());
    if (_eventStatus == kStatusEnded && _jigsawNode) _jigsawNode->showComplete(true);
    auto pick = [this](PelmoraSceneType type) { return pickScene(type); };
    showGlobalMainMenu(true, 0.4f, 0.2f, pick);
    showStatusBar(true, 0.5f, 0.2f, pick, true);
    setNodeVisible("node_base", true);
    setNodeVisible("node_background_effect", true);
    const std::string effectFile = ConfigEvent::getInstance()->getEffectFile();
    // The reply names the layout: one that climbs out of the resources is refused.
    const bool climbs =
        effectFile.find("..") != std::string::npos || (!effectFile.empty() && effectFile[0] == '/');
    if (climbs)
        engine::log(engine::LogLevel::Error, "EventPuzzleMissionTopLayer: effect %s refused",
                    effectFile.c_str());
    // The name is checked for existence first, so an event whose effect file is not on the device
    // simply goes without the effect.
    if (!effectFile.empty() && !climbs && engine::FileUtils::getInstance()->isFileExist(effectFile))
        if (engine::Node* effect = PartsBase::loadUI(effectFile.c_str()))
            addChildObject("node_background_effect", effect);
    const engine::ValueMap& status = still();
    // The hint is shown under the same condition that makes the event button ask for a mission
    // first: the still is being collected and no mission is selected.
    setNodeVisible("node_notify",
                   !status.count("selectedMissionStatusDto") && getDataInt(status, "status") == kCollecting);
    displayUI(true);
    const std::vector<HowToInformation> pages = ConfigEvent::getInstance()->getHowToInfoList();
    if (!pages.empty()) {
        if (HowToPlayPopup* howTo = HowToPlayPopup::createPopup()) {
            howTo->setHowToList(pages);
            howTo->setDispData(0);
            howTo->setCallBackOnOk([howTo] { howTo->close(); });
            howTo->openPopup(0.f);
            addChild(howTo, kHowToZ);
        }
    }
}
