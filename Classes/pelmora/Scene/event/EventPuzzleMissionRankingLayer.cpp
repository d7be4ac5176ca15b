/*
 * Shows the guild and friend rankings of a puzzle mission with the event's jigsaw, and leads on to
 * the next quest. onEnter sends the ranking request; its reply loads the still, and once the
 * picture is there setupRankingList fills the lists, the heart and the mission frame and takes the
 * loading cover off. The list callbacks read their rows straight from the ranking request, so an
 * update there shows at the next reload. Orb gifts and recoveries are each held to one open
 * request by a flag that the reply and the error both clear. Menu picks, the back button and the
 * next button store an action that runs when the caption has gone.
 */
#include "Classes/pelmora/Scene/event/EventPuzzleMissionRankingLayer.h"

#include <vector>

#include "Classes/pelmora/Config/ConfigEvent.h"
#include "Classes/pelmora/Config/ConfigPuzzleMissionRanking.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigScoreMode.h"
#include "Classes/pelmora/Scene/BannerTargetParameters.h"
#include "Classes/pelmora/Scene/scenario/ScenarioStillLoader.h"
#include "Classes/pelmora/Scene/scoremode/ScoreModeScreens.h"
#include "Classes/pelmora/Scene/scoremode/ScoreModeTopLayer.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/data/MPuzzleMissionDao.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/event/MPuzzleEventStillDao.h"
#include "Classes/pelmora/logic/DateBoundaryLogic.h"
#include "Classes/pelmora/navigation/EventPuzzleMissionRankingLayerParameter.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/navigation/PresentSceneParameter.h"
#include "Classes/pelmora/navigation/QuestSupporterListParameter.h"
#include "Classes/pelmora/parts/common/Caption.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/event/EventHintPopup.h"
#include "Classes/pelmora/parts/event/EventPuzzleMissionRankingItem.h"
#include "Classes/pelmora/parts/event/JigsawPuzzleNode.h"
#include "Classes/pelmora/parts/event/MissionEventCell.h"
#include "Classes/pelmora/parts/scoremode/ScoreModeHeart.h"
#include "Classes/pelmora/parts/scoremode/ScoreModeOrbRecovery.h"
#include "Classes/pelmora/parts/shop/PaidBalanceReload.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/layer/LayoutMembers.h"
#include "Classes/zelklib/network/ReplyTable.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"

namespace {

// keyBackClicked compares the open popup's name with this one, so the back key on the event-end
// notice leads where its button does.
constexpr const char* kEventEndPopup = "pelmora-popup-event-end";
// recoveryWays hands this name to the recovery confirmation, and keyBackClicked looks for it among
// the root node's children.
constexpr const char* kRemindPopup = "EventPuzzleMissionRankingLayer:CommonRemindPopup";

using Dto = ConfigPuzzleMissionRanking::PuzzleMissionRankingAccountDto;

// The one non-zero result of a gift that still takes the normal reply road: afterOrbSent then
// marks the entry ORB_INVALID_RECEIVED instead of ORB_ALREADY_SENT.
constexpr int kInvalidReceiver = 87;
// The names under which a later ranking reply finds the earlier dim layer and board to remove
// them.
constexpr const char* kDimName = "jigsawDim";
constexpr const char* kBoardName = "puzzleNode";
const scoremode::OrbRecoveryTexts kRecoveryTexts{"00445", "00446", "00447", "00448", "00449"};

void se(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}

using cnlang::lang;

void changeScene(int type, SceneParameter* parameter) {
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(type, parameter));
}

} // namespace

EventPuzzleMissionRankingLayer* EventPuzzleMissionRankingLayer::create() {
    return engine::createAutoreleased<EventPuzzleMissionRankingLayer>();
}

// The three requests live as long as the layer, since rows, result codes and the gift's target are
// read from them long after their replies.
EventPuzzleMissionRankingLayer::EventPuzzleMissionRankingLayer()
    : _rankingRequest(engine::createAutoreleased<ConfigPuzzleMissionRanking>()),
      _orbPresentRequest(engine::createAutoreleased<ConfigScoreModeOrbPresent>()),
      _orbCureRequest(engine::createAutoreleased<ConfigScoreModeOrbCure>()),
      _stillLoader(std::make_unique<ScenarioStillLoader>()) {}

EventPuzzleMissionRankingLayer::~EventPuzzleMissionRankingLayer() {
    // The requests have this layer as their delegate and the still loader holds a callback with
    // this in it; both ties are cut here, or a late answer would reach a destroyed layer.
    replytable::unhook(this, {_rankingRequest.get(), _orbPresentRequest.get(), _orbCureRequest.get()});
    _stillLoader->cancelAll();
}

void EventPuzzleMissionRankingLayer::setSceneParameter(EventPuzzleMissionRankingLayerParameter* parameter) {
    // A null parameter leaves the earlier one in place. With none at all, pressedBack chooses its
    // target from the scene history.
    if (parameter) _sceneParameter = parameter;
}

bool EventPuzzleMissionRankingLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                               engine::Node* node) {
    if (target != this || !name) return false;
    // A member bound again: the screen takes the later node (the earlier one released); the
    // name map keeps the first.
    const bool taken = assignListedMember(*this, layoutmembers::contractOf(this), name, node);
    using layoutmembers::takeField;
    // The chain stops at the first name that fits. taken has to stand last: placed first, a true
    // value would end the chain before the field was set.
    return takeField(name, "node_base", _nodeBase, node) ||
           takeField(name, "node_jigsaw_base", _nodeJigsawBase, node) ||
           takeField(name, "node_jigsaw_puzzle_area", _nodeJigsawPuzzleArea, node) ||
           takeField(name, "node_scroll", _nodeScroll, node) ||
           takeField(name, "node_position", _nodePosition, node) ||
           takeField(name, "node_mission", _nodeMission, node) ||
           takeField(name, "ccb_heart", _ccbHeart, node) ||
           takeField(name, "node_community", _nodeCommunity, node) ||
           takeField(name, "node_friend", _nodeFriend, node) ||
           takeField(name, "ccb_mission_frame", _ccbMissionFrame, node) ||
           takeField(name, "node_message", _nodeMessage, node) || taken;
}

// Only these are bound; the two parts of other classes stay empty when the layout gives
// another kind.
static const layoutmembers::Contract* membersOfEventPuzzleMissionRankingLayer() {
    static constexpr layoutmembers::Member kMembers[] = {
        LAYOUT_MEMBER("node_base", engine::Node),
        LAYOUT_MEMBER("node_jigsaw_base", engine::Node),
        LAYOUT_MEMBER("node_jigsaw_puzzle_area", engine::Node),
        LAYOUT_MEMBER("node_scroll", engine::Node),
        LAYOUT_MEMBER("node_position", engine::Node),
        LAYOUT_MEMBER("node_mission", engine::Node),
        LAYOUT_MEMBER("ccb_heart", ScoreModeHeart),
        LAYOUT_MEMBER("node_community", engine::Node),
        LAYOUT_MEMBER("node_friend", engine::Node),
        LAYOUT_MEMBER("ccb_mission_frame", MissionEventCell),
        LAYOUT_MEMBER("node_message", engine::Node),
    };
    static const layoutmembers::Contract kContract(
        "Classes/pelmora/Scene/event/EventPuzzleMissionRankingLayer", kMembers, true);
    return &kContract;
}
// The registration runs as the initialiser of this constant while the program loads; its value is
// not read here, hence maybe_unused.
[[maybe_unused]] const bool kEventPuzzleMissionRankingLayerRegistered =
    registerMemberContract<EventPuzzleMissionRankingLayer>(&membersOfEventPuzzleMissionRankingLayer);

engine::SEL_CCControlHandler
EventPuzzleMissionRankingLayer::onResolveCCBCCControlSelector(engine::Ref* target, const char* name) {
    // The names have to match those in the layout letter for letter, as the lookup goes by string.
    static constexpr handlertable::Button<EventPuzzleMissionRankingLayer> kButtons[] = {
        {"onClickedNextButton", &EventPuzzleMissionRankingLayer::onClickedNextButton},
        {"onClickedCommunityButton", &EventPuzzleMissionRankingLayer::onClickedCommunityButton},
        {"onClickedFriendButton", &EventPuzzleMissionRankingLayer::onClickedFriendButton},
    };
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

void EventPuzzleMissionRankingLayer::buildViews() {
    // Opaque black, so the unfilled screen stays hidden until setupRankingList or
    // eventConnectionError takes the cover off.
    showLoadingConnectLayerWithBackGroundColor(engine::Color4B(0, 0, 0, 255), 0, 0);
}

void EventPuzzleMissionRankingLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    // Made on the first entry and kept, as onEnter can run more than once for the same layer.
    if (!_paidReload) _paidReload = std::make_unique<PaidBalanceReload>();
    scoremode::rereadAfterLostRecovery(this, *_paidReload, [this] {
        if (ScoreModeHeart* heart = _ccbHeart.get()) heart->dispData();
    });
    // A pick from the menu or status bar does not change the scene at once but waits for the
    // caption to go. type is captured by value because the action runs after this call has
    // returned.
    auto pick = [this](PelmoraSceneType type) {
        leaveByCaption([type] { changeScene(type, nullptr); });
        return true;
    };
    showGlobalMainMenu(true, 0.4f, 0.2f, pick);
    showStatusBar(true, 0.5f, 0.2f, pick, true);
    setCaption(SCENE_PUZZLE_MISSION_RANKING, true, this);
    // Hidden until setupRankingList has filled it, so no layout placeholders are seen behind the
    // cover.
    if (_nodeBase) _nodeBase->setVisible(false);
    _rankingRequest->setDelegate(this);
    _rankingRequest->sendToRankingApi(ConfigEvent::getInstance()->getEventId());
}

void EventPuzzleMissionRankingLayer::eventConnectionEnd(std::string apiPath, engine::Ref* request) {
    // Kept for keyBackClicked, which leaves for SCENE_APP_TOP when a popup is closed while the
    // last code is not 0.
    if (auto* config = dynamic_cast<ConfigBase*>(request)) _lastResultCode = config->getResultCode();
    // A refused recovery restored no orb: its error, never the recovered notice.
    if (apiPath == reqpath::ConfigScoreModeOrbCure::recovery && _lastResultCode != 0) {
        // The error road also clears _recovering; returning without it would block every later
        // recovery on this screen.
        eventConnectionError(apiPath, request);
        return;
    }
    // A refused gift sent nothing: its error, never the heart marked as sent. Only the invalid
    // receiver has a road of its own.
    if (apiPath == reqpath::ConfigScoreModeOrbPresent::send && _lastResultCode != 0 &&
        _lastResultCode != kInvalidReceiver) {
        // The error road also clears _orbSending, so the next gift can be sent.
        eventConnectionError(apiPath, request);
        return;
    }
    static const replytable::Row<EventPuzzleMissionRankingLayer> kReturning[] = {
        {reqpath::ConfigPuzzleMissionRanking::ranking, &EventPuzzleMissionRankingLayer::rankingReply},
        {reqpath::ConfigScoreModeOrbPresent::send, &EventPuzzleMissionRankingLayer::sendReply},
    };
    if (replytable::dispatch(*this, kReturning, apiPath)) return;
    static const replytable::Row<EventPuzzleMissionRankingLayer> kRows[] = {
        {reqpath::ConfigScoreModeOrbCure::recovery, &EventPuzzleMissionRankingLayer::recoveryReply},
    };
    replytable::dispatch(*this, kRows, apiPath);
}

// Lays the dim layer and looks up the still. The lists are not built here but in onStillLoaded,
// since the picture may first have to be loaded.
void EventPuzzleMissionRankingLayer::rankingReply() {
    engine::Node* base = _nodeJigsawBase.get();
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    if (base) {
        engine::LayerColor* dim =
            engine::LayerColor::create(engine::Color4B(0, 0, 0, 128), visible.width, visible.height);
        // Moved left by half the width to centre it on the base: with a visible width of 320 it
        // starts at -160 and ends at 160.
        dim->setPosition(engine::Vec2(-0.5f * visible.width, 0));
        // Each entry asks again: the dim layer and board of an earlier reply go, or they
        // would lie there twice.
        base->removeChildByName(kDimName);
        base->removeChildByName(kBoardName);
        dim->setName(kDimName);
        // At 100 it lies over the board, which onStillLoaded adds at 0.
        base->addChild(dim, 100);
    }
    // Two ids are at work: this one finds the master row by its puzzleEventStillId, while the
    // row's own stillId names the picture to load.
    const int stillId = ConfigEvent::getInstance()->getPuzzleEventStillId();
    auto [it, end] = MPuzzleEventStillDao::selectAll();
    for (; it != end; ++it)
        if (it->second.puzzleEventStillId == stillId) break;
    if (it == end) {
        engine::log(engine::LogLevel::Error, "EventPuzzleMissionRankingLayer: no still %d in the master",
                    stillId);
        return;
    }
    // A copy, because the callback may run after this method has returned and needs the row and
    // column counts then.
    const MPuzzleEventStill row = it->second;
    _stillLoader->load(row.stillId,
                       [this, row] { onStillLoaded(row.stillId, row.numOfRows, row.numOfCols); });
}

void EventPuzzleMissionRankingLayer::sendReply() {
    // Cleared before afterOrbSent, so a new gift is possible as soon as its popup stands. The code
    // is 0 or kInvalidReceiver here; the others went down the error road.
    _orbSending = false;
    afterOrbSent();
}

// Reached with result 0 alone, as eventConnectionEnd turns any other code of this path into an
// error. The heart is redrawn before the notice covers it.
void EventPuzzleMissionRankingLayer::recoveryReply() {
    _recovering = false;
    if (ScoreModeHeart* heart = _ccbHeart.get()) heart->dispData();
    reloadSetDispData();
    viewSingleButtonPopup("", lang("00444"), lang("10001"), engine::CallFunc::create([this] {
                              hidePopup(false);
                              se("11001");
                          }),
                          "", PartsBaseObj::_color3BMain);
}

// Second half of the ranking reply: cuts the board from the picture, then fills the rest of the
// screen from the rankings already held by the request.
void EventPuzzleMissionRankingLayer::onStillLoaded(int stillId, int rows, int cols) {
    engine::Texture2D* texture =
        engine::TextureCache::getInstance()->addImage(ScenarioStillLoader::getStillImagePath(stillId));
    if (!texture) {
        engine::log(engine::LogLevel::Error, "EventPuzzleMissionRankingLayer: still %d has no picture",
                    stillId);
        return;
    }
    const engine::Vec2 at = _nodeJigsawPuzzleArea ? _nodeJigsawPuzzleArea->getPosition() : engine::Vec2::ZERO;
    const engine::Size size =
        _nodeJigsawPuzzleArea ? _nodeJigsawPuzzleArea->getContentSize() : engine::Size::ZERO;
    // The area's x counts from the middle of the still, the rect's from its left edge, hence the
    // half width: a picture 600 wide with the area at x -150 gives 300 - 150 = 150. y needs no
    // shift, as the board is anchored at its bottom edge.
    const engine::Rect rect(0.5f * texture->getContentSize().width + at.x, at.y, size.width, size.height);
    // Only the board depends on this succeeding; the mission frame and the lists below are set up
    // either way.
    if (JigsawPuzzleNode* board = JigsawPuzzleNode::createWithRenderTexture(
            texture, rows, cols, ConfigEvent::getInstance()->getOwnedPiecesVector(), rect)) {
        board->reload();
        board->setAnchorPoint(engine::Vec2(0.5f, 0.f));
        board->setName(kBoardName);
        if (engine::Node* base = _nodeJigsawBase.get()) {
            // rankingReply has removed the old board already, but two loads may end one after the
            // other; removing again keeps a single board.
            base->removeChildByName(kBoardName);
            base->addChild(board, 0);
        }
    }
    if (_nodeMission) _nodeMission->setVisible(ConfigQuest::getInstance()->getPuzzleMissionId() > 0);
    setupRankingList();
    DateBoundaryLogic::checkChangeDate();
}

void EventPuzzleMissionRankingLayer::setupRankingList() {
    // With no guild entries the screen opens on the friend tab. Otherwise _currentTab stays as it
    // was, so coming back to the same layer keeps the chosen tab.
    if (_rankingRequest->getGuildRankingList().empty()) {
        _currentTab = kTabFriend;
        if (_nodeCommunity) _nodeCommunity->setVisible(false);
        if (_nodeFriend) _nodeFriend->setVisible(true);
    }
    createTableView();
    if (ScoreModeHeart* heart = _ccbHeart.get()) {
        heart->dispData();
        heart->setCallbackOnItem([this](ScoreModeHeart*) {
            // The present scene is given this screen's type in its parameter, and the change waits
            // for the caption like the other exits.
            leaveByCaption([] {
                changeScene(SCENE_PRESENT_TOP, new PresentSceneParameter(1, 0, SCENE_PUZZLE_MISSION_RANKING));
            });
        });
    }
    if (MissionEventCell* cell = _ccbMissionFrame.get()) {
        const int missionId = ConfigQuest::getInstance()->getPuzzleMissionId();
        // Three cases follow. No mission id and no selected status: the reminder to choose one. No
        // id but a status: text and progress from the reply, without reward, ribbon or hint, since
        // there is no id to look the mission up by. An id: all of it.
        const bool chosen =
            ConfigEvent::getInstance()->getPuzzleEventStillStatusDto().count("selectedMissionStatusDto");
        auto hideAll = [cell] {
            cell->hideRewardInfoTitle();
            cell->hideRecordingTypeRibbon();
            cell->hideHint();
        };
        if (missionId == 0 && !chosen) {
            cell->runAnimationsForSequenceNamed("remind", 0.f);
            hideAll();
        } else {
            cell->setMissionText(_rankingRequest->getMissionDescText());
            cell->setNeededPoint(_rankingRequest->getProgressAmount(), _rankingRequest->getTargetAmount());
            cell->runAnimationsForSequenceNamed("information", 0.f);
            if (missionId == 0) {
                hideAll();
            } else {
                // The master is asked only with an id other than 0; the piece type, recording type
                // and hint come from it, while the text and the amounts come from the reply.
                const MPuzzleMission& mission = MPuzzleMissionDao::selectById(missionId);
                cell->showRewardInfoTitle(mission.pieceType);
                cell->showRecordingTypeRibbon(mission.recordingType);
                cell->showHint(mission.puzzleMissionHintId, [this](const std::string& text) {
                    EventHintPopup* popup = EventHintPopup::createMissionHint(text);
                    if (!popup) return;
                    // keyBackClicked finds the hint by this name and passes the back key on to it.
                    popup->setName(EventHintPopup::kNodeName);
                    popup->callbackOnClose = [this](EventHintPopup* shown) { removeChild(shown, true); };
                    // One below the largest 32-bit int, which puts the hint over the layer's other
                    // children.
                    addChild(popup, 2147483646);
                });
            }
        }
    }
    // The cover goes only now, when the lists, the heart and the mission frame have their content.
    hideLoadingLayer(0.2f, 0.2f);
    if (_nodeBase) _nodeBase->setVisible(true);
    showCaption();
    setCaptionEnable(true);
    showList();
    PelmoraSoundManager::getInstance()->playLimitedBGM(
        "00002", std::to_string(ConfigEvent::getInstance()->getEventId()), true);
    // A closed event still shows its rankings, but under a notice whose button, like the back key,
    // leads to toTopAfterEventEnd.
    if (!_rankingRequest->getEventOpenFlg())
        viewSingleButtonPopup(lang("00452"), lang("10001"), engine::CallFunc::create([this] {
                                  hidePopup(false);
                                  se("11001");
                                  toTopAfterEventEnd();
                              }),
                              kEventEndPopup);
}

// Changes the scene directly, without leaveByCaption. The parameter makes the top page the way
// back from the event's top screen, so back does not return to this ranking.
void EventPuzzleMissionRankingLayer::toTopAfterEventEnd() {
    auto* parameter = new EventPuzzleMissionTopLayerParameter();
    parameter->backSceneType = SCENE_TOP_PAGE;
    changeScene(SCENE_PUZZLE_MISSION_TOP, parameter);
}

// --- the lists

void EventPuzzleMissionRankingLayer::createTableView() {
    // A tab's list is built the first time that tab is current and reused after that. Opened on
    // the guild tab, the screen has only the guild list; the first press on the friend tab builds
    // the friend list and hides the guild one.
    for (int k = 0; k < 2; ++k) {
        if (_tables[k]) {
            // A list still gliding is stopped before it is reloaded or hidden, or the old movement
            // would run on over the new rows.
            _tables[k]->forceStopScrolling(true);
            if (k == _currentTab) {
                // Only the content is renewed here. Making the list visible again is left to
                // showList, which is called after this method.
                _tables[k]->reloadData();
            } else {
                _tables[k]->setVisible(false);
                if (_scrollBars[k]) _scrollBars[k]->setVisible(false);
            }
            continue;
        }
        if (k != _currentTab) {
            if (_scrollBars[k]) _scrollBars[k]->setVisible(false);
            continue;
        }
        auto source = std::make_unique<PelmoraTableViewDataSource>();
        // The count is taken from the request at each call, not stored, so a reload after a new
        // ranking reply uses the new number of rows.
        source->cellCountCallback = [this, k](engine::TableView*) -> ssize_t {
            return static_cast<ssize_t>(k == kTabGuild ? _rankingRequest->getGuildRankingList().size()
                                                       : _rankingRequest->getFriendRankingList().size());
        };
        source->cellSizeCallback = [](engine::TableView*, ssize_t) { return engine::Size(295, 54); };
        source->cellAtIndexCallback = [this](engine::TableView* table, ssize_t index) {
            return tableCellAtIndex(table, index);
        };
        // The layer owns the source and the table gets a bare pointer to it, so it is stored here
        // before createList uses it and has to outlive the table.
        _sources[k] = std::move(source);
        // The bar stands two points outside the list's right edge.
        _tables[k] =
            scoremodescreen::createList(this, *this, _sources[k].get(), this, -2, &_scrollBars[k], true);
    }
}

// Works on the current tab only, and only on what is hidden, so a list already on show does not
// play its entrance again.
void EventPuzzleMissionRankingLayer::showList() {
    PelmoraTableView* table = _tables[_currentTab];
    if (table && !table->isVisible()) {
        table->showListItem();
        table->setVisible(true);
    }
    if (_scrollBars[_currentTab] && !_scrollBars[_currentTab]->isVisible())
        _scrollBars[_currentTab]->setVisible(true);
}

// Sends the current list's rows away as the screen is left; the table itself keeps its visible
// flag.
void EventPuzzleMissionRankingLayer::hideList() {
    if (_tables[_currentTab]) _tables[_currentTab]->hideListItem();
}

// Loads a row layout only when no cell can be reused. A reused cell keeps its row, its tag and its
// heart callback, and only the content is written anew.
engine::TableViewCell* EventPuzzleMissionRankingLayer::tableCellAtIndex(engine::TableView* table,
                                                                        ssize_t index) {
    EventPuzzleMissionRankingItem* row = nullptr;
    engine::TableViewCell* cell = table->dequeueCell();
    if (cell) {
        row = dynamic_cast<EventPuzzleMissionRankingItem*>(cell->getChildByTag(kRowTag));
        // The table still gets a cell when the row is missing; it just stays as it is.
        if (!row) return cell;
    } else {
        cell = engine::TableViewCell::create();
        row = dynamic_cast<EventPuzzleMissionRankingItem*>(
            PartsBase::loadUI(EventPuzzleMissionRankingItem::kLayout));
        if (!row) return cell;
        // The callback receives the touched row and asks it for its account at that moment, so it
        // stays right after the row is reused for another entry.
        row->setCallbackHeartButton([this](EventPuzzleMissionRankingItem* touched) { onHeart(touched); });
        row->setTag(kRowTag);
        cell->addChild(row);
    }
    // Centres the row and then moves it 4 points left: a view 305 wide and a row 295 wide give 5 -
    // 4 = 1.
    row->setPositionX(0.5f * (table->getViewSize().width - row->getContentSize().width) - 4.f);
    // While createList is still running, the new table is not yet in _tables and matches neither
    // entry; the current tab then decides, which is the tab being built.
    const bool friends =
        table == _tables[kTabFriend] || (table != _tables[kTabGuild] && _currentTab == kTabFriend);
    const std::vector<Dto>& rows =
        friends ? _rankingRequest->getFriendRankingList() : _rankingRequest->getGuildRankingList();
    // An index outside the rows leaves the row with what it showed before instead of reading past
    // the end.
    if (index >= 0 && static_cast<std::size_t>(index) < rows.size())
        row->configureDispContent(rows[static_cast<std::size_t>(index)]);
    return cell;
}

void EventPuzzleMissionRankingLayer::scrollViewDidScroll(engine::ScrollView* view) {
    // Each bar follows its own list alone; a view that is neither table moves nothing.
    for (int k = 0; k < 2; ++k)
        if (view && view == _tables[k] && _scrollBars[k]) _scrollBars[k]->scrollViewDidScroll(view);
}

void EventPuzzleMissionRankingLayer::onClickedCommunityButton(engine::Ref*, unsigned int) {
    // Set first, because createTableView and showList both work on the current tab.
    _currentTab = kTabGuild;
    if (_nodeCommunity) _nodeCommunity->setVisible(true);
    if (_nodeFriend) _nodeFriend->setVisible(false);
    // The message appears on the guild tab only when that list is empty, and a press on the friend
    // tab hides it again.
    if (_nodeMessage && _rankingRequest->getGuildRankingList().empty()) _nodeMessage->setVisible(true);
    se("11001");
    createTableView();
    showList();
}

void EventPuzzleMissionRankingLayer::onClickedFriendButton(engine::Ref*, unsigned int) {
    _currentTab = kTabFriend;
    if (_nodeCommunity) _nodeCommunity->setVisible(false);
    if (_nodeFriend) _nodeFriend->setVisible(true);
    if (_nodeMessage) _nodeMessage->setVisible(false);
    se("11001");
    createTableView();
    showList();
}

// --- orbs

void EventPuzzleMissionRankingLayer::onHeart(EventPuzzleMissionRankingItem* row) {
    if (!row) return;
    // The account is noted now and captured by value below: the row may show another entry by the
    // time the popup is answered.
    _selectedItem = row;
    _selectedAccountId = row->getAccountId();
    const std::int64_t target = row->getAccountId();
    switch (row->getOrbSendableStatus()) {
    case ORB_SENDABLE:
        if (auto* popup = ScoreModePopup::load<ScoreModeOrbPresentPopup>(ScoreModeOrbPresentPopup::kClass)) {
            addChild(popup);
            popup->setCallbackOnRight([this, target](ScoreModePopup*) {
                // A gift is sent once: no second one before this one's answer.
                if (_orbSending) return;
                _orbSending = true;
                _orbPresentRequest->setTargetAccountId(target);
                // A gift to one player: its reply refreshes the score mode, the daily-limit
                // flag read after it among it.
                _orbPresentRequest->setSendOrbType(ConfigScoreModeOrbPresent::SEND_ONE);
                _orbPresentRequest->setDelegate(this);
                _orbPresentRequest->sendTo(reqpath::ConfigScoreModeOrbPresent::send, false, false);
            });
        }
        break;
    case ORB_ALREADY_SENT:
        viewSingleButtonPopup("", lang("00453"), lang("10001"), engine::CallFunc::create([this] {
                                  se("11001");
                                  hidePopup(false);
                              }),
                              "", PartsBaseObj::_color3BMain);
        break;
    // Any other status, ORB_INVALID_RECEIVED among them, sends nothing and explains why.
    default:
        ScoreModeTopLayer::showOrbSendableInvalidReceivedPopup(this);
        break;
    }
}

// Brings the held rankings, the visible row and the heart in line with the gift's answer, without
// asking for the rankings again.
void EventPuzzleMissionRankingLayer::afterOrbSent() {
    const int code = _orbPresentRequest->getResultCode();
    const std::int64_t target = _orbPresentRequest->getTargetAccountId();
    // Comes before the rows are read below, so that they carry the new status.
    _rankingRequest->updateRankingListAfterSendingOrb(target, code == kInvalidReceiver ? ORB_INVALID_RECEIVED
                                                                                       : ORB_ALREADY_SENT);
    const std::vector<Dto> rows = _currentTab == kTabGuild ? _rankingRequest->getGuildRankingList()
                                                           : _rankingRequest->getFriendRankingList();
    // The touched row may have been recycled for another entry since: find the shown one again.
    EventPuzzleMissionRankingItem* shown = nullptr;
    if (PelmoraTableView* table = _tables[_currentTab])
        for (engine::TableViewCell* cell : table->getCellList())
            if (auto* row = cell ? dynamic_cast<EventPuzzleMissionRankingItem*>(cell->getChildByTag(kRowTag))
                                 : nullptr)
                if (row->getAccountId() == target) shown = row;
    // If the entry has scrolled out of sight, shown is null and nothing is redrawn; the row takes
    // the new status from the request when it is next configured.
    for (const Dto& entry : rows)
        if (entry.accountId == target) {
            if (shown) shown->updateHeartButtonEnabled(entry.orbSendableStatus);
            break;
        }
    // With the daily limit reached, no further gift is possible, so all hearts go off and the
    // whole list is drawn again. The other tab needs no reload here, as createTableView reloads it
    // when it is chosen.
    if (ConfigScoreMode::getInstance()->getOrbSendDayLimitFlg()) {
        _rankingRequest->disableRankingListSendOrb();
        if (_tables[_currentTab]) _tables[_currentTab]->reloadData();
    }
    if (code == kInvalidReceiver) {
        ScoreModeTopLayer::showOrbSendableInvalidReceivedPopup(this);
    } else {
        viewSingleButtonPopup("", lang("00443"), lang("10001"), engine::CallFunc::create([this] {
                                  hidePopup(false);
                                  se("11001");
                              }),
                              "orb-present", PartsBaseObj::_color3BMain);
    }
    if (ScoreModeHeart* heart = _ccbHeart.get()) heart->dispData();
}

scoremode::OrbRecoveryWays EventPuzzleMissionRankingLayer::recoveryWays() {
    scoremode::OrbRecoveryWays ways;
    ways.confirmName = kRemindPopup;
    // The way to the coin shop also waits for the caption, so the ranking closes as it does for
    // the other exits.
    ways.toCoinShop = [this] { leaveByCaption([] { changeScene(SCENE_SHOP_COIN, nullptr); }); };
    ways.onLayer = true;
    return ways;
}

void EventPuzzleMissionRankingLayer::onClickedNextButton(engine::Ref*, unsigned int) {
    se("11001");
    // Read at each press, so an orb gained or spent since the screen opened counts.
    const TAccount& account = TAccountDao::selectById(PlatformUtils::getAccountId<long long>());
    if (account.orb >= 1) {
        leaveByCaption([] {
            // Set before the change so that the quest knows to return here; the supporter list
            // gets the same scene as its previous one.
            ConfigQuest::getInstance()->setReturnSceneId(SCENE_PUZZLE_MISSION_RANKING);
            auto* parameter = new QuestSupporterListParameter();
            parameter->previousSceneId = SCENE_PUZZLE_MISSION_RANKING;
            parameter->isPuzzleMission = true;
            changeScene(SCENE_SELECT_SUPPORTER, parameter);
        });
        return;
    }
    // Reached with no orb left. The callback sends the recovery, and recoveryReply or
    // recoveryError makes the next one possible.
    scoremode::openOrbRecovery(
        this, kRecoveryTexts,
        [this] {
            // The recovery spends coins: one request until its answer.
            if (_recovering) return;
            _recovering = true;
            _orbCureRequest->setDelegate(this);
            _orbCureRequest->sendTo(reqpath::ConfigScoreModeOrbCure::recovery, false, false);
        },
        nullptr, recoveryWays());
}

// --- errors and leaving

void EventPuzzleMissionRankingLayer::eventConnectionError(std::string apiPath, engine::Ref* request) {
    // Also needed when the ranking request itself fails, as setupRankingList then never runs to
    // take the cover off.
    hideLoadingLayer(0.2f, 0.2f);
    if (auto* config = dynamic_cast<ConfigBase*>(request)) _lastResultCode = config->getResultCode();
    static const replytable::Row<EventPuzzleMissionRankingLayer> kRows[] = {
        {reqpath::ConfigScoreModeOrbPresent::send, &EventPuzzleMissionRankingLayer::orbSendError},
        {reqpath::ConfigScoreModeOrbCure::recovery, &EventPuzzleMissionRankingLayer::recoveryError},
    };
    // The flags are cleared before the base class handles the error. A failed ranking request has
    // no row here and goes to the base class alone.
    replytable::dispatch(*this, kRows, apiPath);
    PelmoraCoreLayer::eventConnectionError(apiPath, request);
}

void EventPuzzleMissionRankingLayer::orbSendError() {
    _orbSending = false;
}

void EventPuzzleMissionRankingLayer::recoveryError() {
    _recovering = false;
}

// Stores the action before the caption starts to leave, so it is in place whenever the end is
// reported. A second call before that end replaces the first, and only the later action runs.
void EventPuzzleMissionRankingLayer::leaveByCaption(std::function<void()> action) {
    _captionEndAction = std::move(action);
    scoremodescreen::hideCaption(this);
    hideList();
}

void EventPuzzleMissionRankingLayer::pressedBack(Caption*) {
    se("11002");
    EventPuzzleMissionRankingLayerParameter* parameter = _sceneParameter;
    // With a parameter its backSceneType decides. Without one, a player who came from the result
    // screen goes to the event's top instead of back into the result, and anyone else goes to the
    // previous scene.
    leaveByCaption([parameter] {
        ApplicationManager* app = ApplicationManager::getInstance();
        if (parameter) {
            app->backToParentSceneExec(SceneBuildInfo(parameter->backSceneType, nullptr));
        } else if (app->hasPreviousScene() && app->getPreviousSceneId() == SCENE_PUZZLE_MISSION_RESULT) {
            app->backToParentSceneExec(SceneBuildInfo(SCENE_PUZZLE_MISSION_TOP, nullptr));
        } else {
            app->changePreviousScene();
        }
    });
}

void EventPuzzleMissionRankingLayer::notifyCaptionEndComplete(Caption*) {
    if (!_captionEndAction) return;
    // Moved out and cleared before the call, so the action runs once even if the caption reports
    // its end again or the action stores a new one.
    std::function<void()> action = std::move(_captionEndAction);
    _captionEndAction = nullptr;
    action();
}

// The back key closes what lies on top first: the current popup, then the hint, then the recovery
// confirmation. Only with none of them open does it leave the screen.
void EventPuzzleMissionRankingLayer::keyBackClicked(engine::Event*) {
    if (PelmoraPopupBase* popup = getCurrentPopup(); popup && popup->isOpen()) {
        // Copied before hidePopup, since the popup may be gone when the name is compared.
        const std::string name = popup->getName();
        hidePopup(true);
        se("11002");
        if (name == kEventEndPopup)
            toTopAfterEventEnd();
        else if (_lastResultCode != 0)
            changeScene(SCENE_APP_TOP, nullptr);
        return;
    }
    if (auto* hint = dynamic_cast<EventHintPopup*>(getChildByName(EventHintPopup::kNodeName))) {
        hint->keyBackClicked();
        return;
    }
    // Climbs to the root node, because the recovery confirmation is looked up there and not among
    // this layer's own children.
    engine::Node* top = this;
    while (top->getParent())
        top = top->getParent();
    if (auto* remind = dynamic_cast<PelmoraPopupBase*>(top->getChildByName(kRemindPopup));
        remind && remind->isOpen()) {
        se("11002");
        remind->close();
        return;
    }
    pressedBack(nullptr);
}
