/*
 * Runs the score mode's top screen as a chain of requests and replies. onEnter() asks the shared
 * ConfigScoreMode state for its data, and the list, hearts, mission and remaining time are filled
 * in only when dispInfoReply() runs. Gifts and recovery use two request objects created on first
 * use; their answers come back through eventConnectionEnd() or eventConnectionError(), which pick
 * a handler by API path. _currentTab decides which rows, table and send-all path are used, and the
 * two pending flags hold back a second send-all or recovery until the first is answered.
 */
#include "Classes/pelmora/Scene/scoremode/ScoreModeTopLayer.h"

#include <ctime>

#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigScoreMode.h"
#include "Classes/pelmora/Config/ConfigSectionTutorial.h"
#include "Classes/pelmora/Scene/PelmoraSceneManager.h"
#include "Classes/pelmora/Scene/scoremode/ScoreModeScreens.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/data/ConfigTutorialState.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/data/TMyAccountDao.h"
#include "Classes/pelmora/data/guild/GuildBelongingDao.h"
#include "Classes/pelmora/logic/DateBoundaryLogic.h"
#include "Classes/pelmora/navigation/PresentSceneParameter.h"
#include "Classes/pelmora/parts/common/CommonRemindPopup.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/common/PopupButton.h"
#include "Classes/pelmora/parts/scoremode/ScoreModeHeart.h"
#include "Classes/pelmora/parts/scoremode/ScoreModeMission.h"
#include "Classes/pelmora/parts/scoremode/ScoreModeOrbRecovery.h"
#include "Classes/pelmora/parts/scoremode/ScoreModeRewards.h"
#include "Classes/pelmora/parts/scoremode/TouchCheckParts.h"
#include "Classes/pelmora/parts/shop/PaidBalanceReload.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/pelmora/startup/ConfigAllFileData.h"
#include "Classes/pelmora/tutorial/TutorialMessageParts.h"
#include "Classes/zelklib/layer/LayoutMembers.h"
#include "Classes/zelklib/network/ReplyTable.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
#include "engine/2d/Label.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/TableViewCell.h"

namespace {

constexpr const char* kOrbPresentName = "orb-present";
constexpr int kSendAllTag = 101;

} // namespace

// Stays 0 until the first construction of the screen stores the configured level here; onEnter()
// prints it in the lock text.
int Level_Limit = 0;
// Static, so it outlives the layer: coming back to the screen does not open the missions by
// themselves again.
bool ScoreModeTopLayer::_isDispTodaysMission = false;

namespace {

using scoremodescreen::popupParent;

using cnlang::lang;

void playSE(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0);
}

void changeNow(int sceneType, SceneParameter* parameter = nullptr) {
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(sceneType, parameter));
}

// A release outside the button counts as a press too. The cast test here is what lets btnEvent()
// use its own cast of the sender without checking for null.
bool isButtonPress(engine::Ref* sender, unsigned int event) {
    return dynamic_cast<engine::ControlButton*>(sender) &&
           (event == PartsBase::kTouchUpInside || event == PartsBase::kTouchUpOutside);
}

const scoremode::OrbRecoveryTexts kRecoveryTexts{"01364", "01365", "01366", "01367", "01368"};

} // namespace

// The layer is returned autoreleased, so a caller that wants to keep it must add it to a parent or
// retain it. A failed init() gives nullptr.
ScoreModeTopLayer* ScoreModeTopLayer::create() {
    auto* layer = new ScoreModeTopLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

ScoreModeTopLayer::ScoreModeTopLayer() {
    // The level is compared once, at construction, so a level gained while this layer lives does
    // not unlock the challenge. With the default of 20, level 19 is locked and level 20 is open.
    const int minLevel = PelmoraAppConfig::getAsInt(APP_CONFIG_SCOREMODE_ULTIMATE_MIN_LEVEL, 20);
    _ultimateAllowed = TMyAccountDao::selectMyTAccount().lv >= minLevel;
    Level_Limit = minLevel;
}

ScoreModeTopLayer::~ScoreModeTopLayer() {
    // Both requests were given this layer as their delegate and are counted references that may
    // outlive it, so they are detached here; otherwise a late reply would reach a destroyed
    // object. Either pointer is null if no gift or recovery was started.
    replytable::unhook(this, {_orbPresent.get(), _orbCure.get()});
}

engine::SEL_CCControlHandler ScoreModeTopLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                              const char* name) {
    // The names are the selector strings used by the layout, and the colon in "btnEvent:" is part
    // of its name. One handler serves several buttons and tells them apart by node name.
    static constexpr handlertable::Button<ScoreModeTopLayer> kButtons[] = {
        {"ultimateChallenge", &ScoreModeTopLayer::ultimateChallenge},
        {"btnEvent:", &ScoreModeTopLayer::btnEvent},
    };
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

bool ScoreModeTopLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (target != this || !name) return false;
    const std::string member = name;
    // These two nodes are type-checked and kept in fields of this class; every other name goes
    // straight to the base.
    if (member == "txt_ultimateChallengeLimit" || member == "btn_ultimateChallenge") {
        const bool label = member == "txt_ultimateChallengeLimit";
        engine::Node* typed = label ? static_cast<engine::Node*>(dynamic_cast<engine::Label*>(node))
                                    : static_cast<engine::Node*>(dynamic_cast<engine::ControlButton*>(node));
        // A null node also fails the cast, so a missing node and one of the wrong type are both
        // reported, and the field keeps its former value.
        if (!typed) {
            layoutmembers::reportAssertion("Classes/pelmora/Scene/scoremode/ScoreModeTopLayer", __LINE__);
            return false;
        }
        if (label)
            _ultimateLimitLabel = dynamic_cast<engine::Label*>(typed);
        else
            _ultimateButton = dynamic_cast<engine::ControlButton*>(typed);
        // The base gets the node as well, because onEnter() also addresses both by name, not only
        // through the fields.
        PartsBaseObj::onAssignCCBMemberVariable(name, node);
        return true;
    }
    if (!node) return false;
    return PartsBaseObj::onAssignCCBMemberVariable(name, node);
}

// ---- entry

void ScoreModeTopLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    // Created once and kept, so a later entry of the same layer reuses the object.
    if (!_paidReload) _paidReload = std::make_unique<PaidBalanceReload>();
    scoremode::rereadAfterLostRecovery(this, *_paidReload, [this] {
        if (auto* heart = getObjectAs<ScoreModeHeart>("ccb_heart")) heart->dispData();
    });
    showMenusAndCaption();
    // Each entry picks the tab afresh: guild members start on the guild ranking, others on the
    // friend ranking.
    _currentTab = GuildBelongingDao::getInstance()->isJoinedGuild() ? kTabGuild : kTabFriend;

    ConfigScoreMode* state = ConfigScoreMode::getInstance();
    // The delegate is set before sending so that the reply finds this layer. The list is not built
    // here, as the rows are only known once dispInfoReply() runs.
    state->setDelegate(this);
    state->sendTo(reqpath::ConfigScoreMode::dispInfo, false, false);

    setupRankingFrame();
    _sendAllPending = false;

    if (_ultimateAllowed) {
        setNodeVisible("txt_ultimateChallengeLimit", false);
        setNodeVisible("CCBFile_ultimate2", true);
        setNodeVisible("CCBFile_ultimate", true);
    } else {
        setNodeVisible("txt_ultimateChallengeLimit", true);
        setText("txt_ultimateChallengeLimit", std::to_string(Level_Limit) + lang("10267"));
        setNodeColor("btn_ultimateChallenge", _color3BGray);
        setTextColor("txt_ultimateChallenge", _color3BGray);
        setNodeVisible("CCBFile_ultimate2", false);
        setNodeVisible("CCBFile_ultimate", false);
    }
    if (_ultimateButton) _ultimateButton->setEnabled(_ultimateAllowed);
}

// ---- the list

void ScoreModeTopLayer::createTableView() {
    const int k = _currentTab;
    // The current tab's button is disabled, so an enabled button marks the tab that is not shown.
    // The empty-list check below relies on this: btn_guild enabled means the friend tab is open.
    setBtnEnable("btn_guild", k != kTabGuild);
    setBtnEnable("btn_friend", k != kTabFriend);
    setNodeVisible("txt_friend", false);
    setNodeVisible("txt_quild", false);
    if (getBtnEnable("btn_guild") && rowsOf(kTabFriend).empty())
        setNodeVisible("txt_friend", true);
    else if (getBtnEnable("btn_friend") && rowsOf(kTabGuild).empty())
        setNodeVisible("txt_quild", true);
    // A new list is added only when showTab() returns false. Its row count is one more than the
    // ranking: 3 players give 4 cells, while 0 players give 0, so no send-all button stands above
    // an empty list.
    if (showTab(k)) return;
    // The first row is the send-all button, shown only over a ranking.
    addRankingList(k, [](std::size_t rows) { return rows > 0 ? static_cast<ssize_t>(rows + 1) : 0; });
}

engine::TableViewCell* ScoreModeTopLayer::tableCellAtIndex(engine::TableView* table, ssize_t index,
                                                           const engine::ValueVector& rows) {
    engine::TableViewCell* cell = table->dequeueCell();
    if (!cell) cell = engine::TableViewCell::create();
    // A dequeued cell may still hold the send-all button or another player's row, so it is emptied
    // before it is filled again.
    cell->removeAllChildren();
    if (index == 0) {
        auto* button = dynamic_cast<PopupButton*>(PartsBase::loadUI(PopupButton::kLayout));
        if (!button) return cell;
        button->setString(lang("10318"));
        button->setCallback_NotDelete(engine::CallFunc::create([this] { confirmSendAll(); }));
        button->setPosition(engine::Vec2(160, 26));
        button->setTag(kSendAllTag);
        button->setEnable(true);
        cell->addChild(button);
        return cell;
    }
    // Cell 0 is the send-all button, so cell 1 shows rows[0]. An index past the rows or an entry
    // that is not a map gives a blank cell rather than a null one.
    const std::size_t r = static_cast<std::size_t>(index - 1);
    if (r >= rows.size() || rows[r].getType() != engine::Value::Type::MAP) return cell;
    auto* item = dynamic_cast<ScoreModeItem*>(PartsBase::loadUI(ScoreModeItem::kLayout));
    if (!item) return cell;
    item->setCallbackOnHeart([this](ScoreModeItem* row) { onHeartTouched(row); });
    item->setCallbackOnScore([this](ScoreModeItem*) {
        auto* check = getObjectAs<TouchCheckParts>("_ccbTouchCheck");
        // Touches on a row count only while _ccbTouchCheck reports them inside its area;
        // onHeartTouched() applies the same test.
        if (!check || !check->isTouchInArea()) return;
        scoremodescreen::openPopup<ScoreModePlayHistoryPopup>(this);
    });
    // findRowPart() finds the row part in its cell by this tag.
    item->setTag(kRowTag);
    // Centred in the table, then moved 4 units left: a table 320 wide and an item 300 wide give 10
    // - 4 = 6.
    item->setPositionX((table->getContentSize().width - item->getContentSize().width) / 2 - 4);
    cell->addChild(item);
    item->setDispData(rows[r].asValueMap(), ScoreModeItem::borderOf(rows, r));
    return cell;
}

// ---- buttons and leaving

void ScoreModeTopLayer::btnEvent(engine::Ref* sender, unsigned int event) {
    // Presses are ignored once the screen is on its way to another one, so a second tap cannot
    // start a second change.
    if (!sender || getIsMovePage() || !isButtonPress(sender, event)) return;
    // A list still gliding from a flick is halted before the tab is changed or the screen is left.
    for (PelmoraTableView* table : _tables)
        if (table) table->forceStopScrolling(false);
    const std::string& name =
        static_cast<engine::Node*>(dynamic_cast<engine::ControlButton*>(sender))->getName();
    if (name == "btn_title") {
        playSE("11001");
        leave(SCENE_SCORE_MODE_TITLE, true);
    } else if (name == "btn_challenge") {
        // Without an orb the stage select is not opened; the recovery offer takes its place and
        // the player stays here.
        if (TMyAccountDao::selectMyTAccount().orb <= 0) {
            offerOrbRecovery();
            return;
        }
        playSE("11001");
        leave(SCENE_SCORE_MODE_SELECT, true);
    } else if (name == "btn_guild" || name == "btn_friend") {
        playSE("11001");
        // The tab has to change before createTableView(), which reads it for the button states,
        // the empty notes and the rows.
        _currentTab = name == "btn_guild" ? kTabGuild : kTabFriend;
        createTableView();
        showList();
    } else if (name == "btn_item") {
        playSE("11001");
        leave(SCENE_PRESENT_TOP, true);
    }
}

void ScoreModeTopLayer::ultimateChallenge(engine::Ref* sender, unsigned int event) {
    if (!sender || getIsMovePage() || !isButtonPress(sender, event)) return;
    // Only the button bound from the layout is accepted. The level rule is applied in onEnter(),
    // which disables that button for players below the limit.
    if (sender != _ultimateButton.get()) return;
    playSE("11001");
    leave(SCENE_SCORE_MODE_ULTIMATE_MAIN, true);
}

void ScoreModeTopLayer::pressedBack(Caption*) {
    playSE("11002");
    leave(SCENE_KEYQUEST_AREA, true);
}

void ScoreModeTopLayer::keyBackClicked(engine::Event*) {
    // One press of the back key does one thing, in this order: close the base's current popup,
    // close a score mode popup, close the remind popup, and only then leave the screen.
    if (currentPopup && currentPopup->isOpen()) {
        // The name is copied before hidePopup(), since the popup may be gone afterwards.
        const std::string name = currentPopup->getName();
        hidePopup(true);
        // The result popups of a single gift and of a send-all share this name. Closing either
        // with the back key must still show the missions the gift cleared, as their own buttons
        // do.
        if (name == kOrbPresentName && !ConfigScoreMode::getInstance()->getMissionClearRewardList().empty())
            openMissionCleared();
        return;
    }
    engine::Node* parent = popupParent(this);
    ScoreModePopup* found = nullptr;
    if (!found) found = scoremodescreen::findPopup<ScoreModeOrbPresentPopup>(parent);
    if (!found) found = scoremodescreen::findPopup<ScoreModePlayHistoryPopup>(parent);
    // The daily mission is looked up under this layer because dispTodaysMission() opens it there;
    // the others are looked up under popupParent().
    if (!found) found = scoremodescreen::findPopup<ScoreModeDairyMissonPopup>(this);
    if (!found) found = scoremodescreen::findPopup<ScoreModeOrbCurePopup>(parent);
    if (!found) found = scoremodescreen::findPopup<ScoreModeHighScorePopup>(parent);
    if (found) {
        // During the opening or closing timeline the popup stays as it is.
        engine::LayoutAnimationManager* manager = found->getAnimationManager();
        const char* running = manager ? manager->getRunningSequenceName() : nullptr;
        if (!running || !*running) found->close();
        return;
    }
    if (auto* remind =
            dynamic_cast<CommonRemindPopup*>(parent->getChildByName("pelmora-popup-CommonRemindPopup"))) {
        remind->close();
        return;
    }
    if (!getIsMovePage()) pressedBack(caption);
}

// ---- replies

void ScoreModeTopLayer::eventConnectionEnd(std::string apiPath, engine::Ref* request) {
    using L = ScoreModeTopLayer;
    // Handlers in this table take the path and the request, those in the tutorial table below take
    // nothing, hence two tables. A match here ends the search, and a path in neither table has no
    // effect.
    static const replytable::Row<L, const std::string&, engine::Ref*> kRows[] = {
        {reqpath::ConfigScoreMode::dispInfo, &L::dispInfoReply},
        {reqpath::ConfigScoreModeOrbPresent::send, &L::orbPresentReply},
        {reqpath::ConfigScoreModeOrbPresent::sendAllFriends, &L::sendAllReply},
        {reqpath::ConfigScoreModeOrbPresent::sendAllGuild, &L::sendAllReply},
        {reqpath::ConfigScoreModeOrbCure::recovery, &L::orbCureReply},
    };
    if (replytable::dispatch(*this, kRows, apiPath, apiPath, request)) return;
    static const replytable::Row<L> kTutorialRows[] = {
        {ConfigSectionTutorial::kStartPath, &L::sectionTutorialStartReply},
        {ConfigSectionTutorial::kFinishPath, &L::removeTutorial},
    };
    replytable::dispatch(*this, kTutorialRows, apiPath);
}

void ScoreModeTopLayer::dispInfoReply(const std::string& apiPath, engine::Ref*) {
    ConfigScoreMode* state = ConfigScoreMode::getInstance();
    // The loading layer is hidden before the result is looked at, so it goes away on an error too.
    hideLoadingLayer(0.2f, 0.2f);
    if (state->getResultCode() != 0) {
        PelmoraCoreLayer::eventConnectionError(apiPath, state);
        return;
    }
    // The list can be built now that the reply has filled the shared state; both the rows and the
    // empty notes depend on it.
    createTableView();
    if (auto* heart = getObjectAs<ScoreModeHeart>("ccb_heart")) {
        heart->dispData();
        heart->setCallbackOnItem([](ScoreModeHeart*) {
            changeNow(SCENE_PRESENT_TOP, new PresentSceneParameter(1, 0, SCENE_SCORE_MODE_TOP));
        });
    }
    auto* mission = getObjectAs<ScoreModeMission>("ccb_mission");
    if (mission) {
        mission->dispData();
        mission->setCallbackOnMission([this](ScoreModeMission*) { dispTodaysMission(); });
    }
    // The weekly high score popup goes first. If it opens, the flag stays false and the missions
    // get their turn on a later entry. Otherwise the flag is set even when nothing opens, for
    // example at progress 1.0, so the missions are not opened by themselves again in this run.
    if (!showWeeklyHighScorePopup() && !_isDispTodaysMission) {
        _isDispTodaysMission = true;
        if (mission && mission->getMissionProg() < 1.0f) dispTodaysMission();
    }
    showList();
    startSectionTutorialIfDue();
    showRankingRemainTime();
}

void ScoreModeTopLayer::orbPresentReply(const std::string& apiPath, engine::Ref* request) {
    hideLoadingLayer(0.2f, 0.2f);
    // -1 stands in for a missing request, so that it cannot pass as the success code 0.
    const int code = _orbPresent ? _orbPresent->getResultCode() : -1;
    // A refused gift is an answer, not a connection error: the parts are still redrawn and the
    // player is told why.
    if (code != 0 && code != ConfigScoreModeOrbPresent::kResultRefused) {
        PelmoraCoreLayer::eventConnectionError(apiPath, request);
        return;
    }
    if (auto* heart = getObjectAs<ScoreModeHeart>("ccb_heart")) heart->dispData();
    if (auto* mission = getObjectAs<ScoreModeMission>("ccb_mission")) mission->dispData();
    if (code == ConfigScoreModeOrbPresent::kResultRefused)
        showOrbSendableInvalidReceivedPopup(this);
    else
        viewSingleButtonPopup("", lang("01370"), lang("10001"),
                              engine::CallFunc::create([this] { afterSingleGift(); }), kOrbPresentName,
                              _color3BMain);
    // The heart is set from the row's own data after the reply, not from the touch. If the row has
    // no cell at the moment, findRowPart() gives null and nothing needs redrawing.
    if (const engine::ValueMap* row =
            scoremode::findRow(rowsOf(_currentTab), _orbPresent->getTargetAccountId()))
        if (ScoreModeItem* part = findRowPart(_orbPresent->getTargetAccountId()))
            part->updateHeartData(getDataBool(*row, "sendableOrb") ? ORB_SENDABLE : ORB_ALREADY_SENT);
    // The daily limit concerns all rows, not just the one that was sent to, so the whole table is
    // redrawn.
    if (ConfigScoreMode::getInstance()->getOrbSendDayLimitFlg() && _tables[_currentTab])
        _tables[_currentTab]->reloadData();
}

void ScoreModeTopLayer::sendAllReply(const std::string& apiPath, engine::Ref* request) {
    // Cleared before the result check, so that the send-all button works again after a failure as
    // well as after a success.
    _sendAllPending = false;
    if (_orbPresent && _orbPresent->getResultCode() != 0) {
        PelmoraCoreLayer::eventConnectionError(apiPath, request);
        return;
    }
    if (auto* mission = getObjectAs<ScoreModeMission>("ccb_mission")) mission->dispData();
    viewSingleButtonPopup("", lang("10319"), lang("10320"),
                          engine::CallFunc::create([this] { afterSendAll(); }), kOrbPresentName,
                          _color3BMain);
    // This layer sets a target only in sendOrb(), not for a send-all, so this id belongs to an
    // earlier single gift.
    const std::int64_t target = _orbPresent ? _orbPresent->getTargetAccountId() : 0;
    // The target's own row takes the target's state, not the row touched last: once another
    // row's heart has been touched, that row would show the target's heart.
    if (const engine::ValueMap* row = scoremode::findRow(rowsOf(_currentTab), target))
        if (ScoreModeItem* part = findRowPart(target))
            part->updateHeartData(getDataBool(*row, "sendableOrb") ? ORB_SENDABLE : ORB_ALREADY_SENT);
}

void ScoreModeTopLayer::orbCureReply(const std::string& apiPath, engine::Ref* request) {
    // Cleared on every answer, before the result check; otherwise offerOrbRecovery() would refuse
    // further requests for as long as this layer lives.
    _recoveryPending = false;
    if (_orbCure && _orbCure->getResultCode() != 0) {
        PelmoraCoreLayer::eventConnectionError(apiPath, request);
        return;
    }
    reloadSetDispData();
    viewSingleButtonPopup("", lang("01369"), lang("10001"),
                          engine::CallFunc::create([this] { hidePopup(false); }), "", _color3BMain);
    reloadSetDispData();
}

void ScoreModeTopLayer::sectionTutorialStartReply() {
    // The tutorial parts are set up 0.1 s later rather than inside the reply handler.
    scheduleOnce([this](float dt) { setSectionTutorialParts(dt); }, 0.1f, "sectionTutorialParts");
}

void ScoreModeTopLayer::eventConnectionError(std::string apiPath, engine::Ref* request) {
    // A failed finish request removes the tutorial just as a successful one does, so a connection
    // error cannot leave it on the screen. The error itself is still handled below.
    if (apiPath == ConfigSectionTutorial::kFinishPath) removeTutorial();
    hideLoadingLayer(0.2f, 0.2f);
    using L = ScoreModeTopLayer;
    static const replytable::Row<L, const std::string&, engine::Ref*> kRows[] = {
        {reqpath::ConfigScoreModeOrbCure::recovery, &L::recoveryError},
        {reqpath::ConfigScoreModeOrbPresent::sendAllFriends, &L::sendAllRequestError},
        {reqpath::ConfigScoreModeOrbPresent::sendAllGuild, &L::sendAllRequestError},
    };
    if (!replytable::dispatch(*this, kRows, apiPath, apiPath, request))
        PelmoraCoreLayer::eventConnectionError(apiPath, request);
}

void ScoreModeTopLayer::recoveryError(const std::string& apiPath, engine::Ref* request) {
    // The request got no usable answer, so the next offer must be able to send again.
    _recoveryPending = false;
    PelmoraCoreLayer::eventConnectionError(apiPath, request);
}

// A sending to all shows its own error in place of the base class's.
void ScoreModeTopLayer::sendAllRequestError(const std::string& apiPath, engine::Ref*) {
    sendAllError(apiPath);
}

void ScoreModeTopLayer::sendAllError(const std::string& apiPath) {
    // Cleared first; the two ways of retrying below set it again, because the send-all is then
    // still under way.
    _sendAllPending = false;
    if (!_orbPresent) return;
    ConfigScoreModeOrbPresent* request = _orbPresent.get();
    const bool login = request->getLoginAble();
    const bool close = request->getCloseAble();
    const bool retry = request->getRetryAble();
    const int code = request->getResultCode();
    const std::string message = getApiErrorMsg(apiPath, code, request->getErrorCode(), request);
    // The three actions offered are going to the app's top scene, reloading this screen, and
    // sending the same request again. Which of them are available comes from the flags read off
    // the request above.
    auto toTitle = engine::CallFunc::create([] {
        playSE("11001");
        changeNow(SCENE_APP_TOP);
    });
    auto back = engine::CallFunc::create([this] {
        playSE("11001");
        hidePopup(false);
        changeNow(SCENE_SCORE_MODE_TOP);
    });
    auto again = engine::CallFunc::create([this] {
        playSE("11001");
        hidePopup(false);
        _orbPresent->setDelegate(this);
        _sendAllPending = true;
        _orbPresent->retryRequest();
    });
    bool showRetry = retry;
    // Only code 4 leads to a change of line. A retriable path with a line left switches and
    // resends without asking the player. With no line left, the counter is reset and the popup
    // opens. A path that is not retriable also moves to the next line, but leaves the resending to
    // the player.
    if (code == 4) {
        ConfigAllFileData* lines = ConfigAllFileData::getInstance();
        if (isRequestRetriable(apiPath)) {
            if (lines->canChangeLine()) {
                lines->addChangeLinesTimes();
                lines->changeNextLine();
                // Has to come before runAction(), or it would cancel the retry it makes room for.
                stopAllActions();
                // The silent retry is still under way: the send-all stays pending.
                _sendAllPending = true;
                // Running the retry as an action moves it out of the error callback that is still
                // being handled.
                runAction(engine::CallFunc::create([this] {
                    _orbPresent->setDelegate(this);
                    _orbPresent->retryRequest();
                }));
                return;
            }
            lines->resetChangeLineTimes();
        } else {
            lines->changeNextLine();
            lines->resetChangeLineTimes();
        }
        // After code 4 the retry button is offered even if the request itself did not report that
        // it can be retried.
        showRetry = true;
    }
    viewTrebleButtonPopup(message, lang("10075"), toTitle, login, lang("10265"), back, close, lang("10266"),
                          again, showRetry, "", true);
}

// ---- orb gifts

ScoreModeItem* ScoreModeTopLayer::findRowPart(std::int64_t accountId) {
    PelmoraTableView* table = _tables[_currentTab];
    if (!table) return nullptr;
    // Only cells that exist at the moment are searched, so a player scrolled out of view gives
    // nullptr, and so does an unknown account. The send-all cell is passed over because its child
    // is not a ScoreModeItem.
    for (engine::TableViewCell* cell : table->getCellList()) {
        auto* item = cell ? dynamic_cast<ScoreModeItem*>(cell->getChildByTag(kRowTag)) : nullptr;
        if (item && getDataLL(item->getValueMap(), "accountId") == accountId) return item;
    }
    return nullptr;
}

void ScoreModeTopLayer::onHeartTouched(ScoreModeItem* row) {
    auto* check = getObjectAs<TouchCheckParts>("_ccbTouchCheck");
    if (!row || !check || !check->isTouchInArea()) return;
    // The id is copied out because the popup's callback runs later, when the table may have
    // rebuilt or reused this row part.
    const std::int64_t accountId = getDataLL(row->getValueMap(), "accountId");
    _touchedAccountId = accountId;
    // Only a sendable heart leads to a request, and only after the popup's right button; the other
    // states just explain why nothing is sent.
    switch (row->getOrbSendableStatus()) {
    case ORB_SENDABLE:
        if (auto* popup = scoremodescreen::openPopup<ScoreModeOrbPresentPopup>(this))
            popup->setCallbackOnRight([this, accountId](ScoreModePopup*) { sendOrb(accountId); });
        break;
    case ORB_ALREADY_SENT:
        viewSingleButtonPopup("", lang("01363"), lang("10001"), engine::CallFunc::create([this] {
                                  playSE("11001");
                                  hidePopup(false);
                              }),
                              "", _color3BMain);
        break;
    case ORB_INVALID_RECEIVED:
        showOrbSendableInvalidReceivedPopup(this);
        break;
    default:
        break;
    }
}

void ScoreModeTopLayer::sendOrb(std::int64_t accountId) {
    // The loading layer stays up until orbPresentReply() or eventConnectionError() hides it.
    showLoadingConnect();
    // The same request object serves single gifts and send-alls, so the type has to be set before
    // every sending.
    if (!_orbPresent) _orbPresent = engine::createAutoreleased<ConfigScoreModeOrbPresent>();
    if (!_orbPresent) return;
    _orbPresent->setTargetAccountId(accountId);
    _orbPresent->setDelegate(this);
    _orbPresent->setSendOrbType(ConfigScoreModeOrbPresent::SEND_ONE);
    _orbPresent->sendTo(reqpath::ConfigScoreModeOrbPresent::send, false, false);
}

void ScoreModeTopLayer::confirmSendAll() {
    playSE("11001");
    // While a send-all is waiting for its answer, the button makes its sound but opens no second
    // question.
    if (_sendAllPending) return;
    // The tab is read once, when the question opens, so the request goes to the same group that
    // the question names.
    const bool friends = _currentTab == kTabFriend;
    auto cancel = engine::CallFunc::create([this] {
        playSE("11001");
        hidePopup(false);
        _sendAllPending = false;
    });
    auto send = engine::CallFunc::create([this, friends] {
        playSE("11001");
        if (!_orbPresent) _orbPresent = engine::createAutoreleased<ConfigScoreModeOrbPresent>();
        if (_orbPresent) {
            _orbPresent->setDelegate(this);
            _orbPresent->setSendOrbType(friends ? ConfigScoreModeOrbPresent::SEND_ALL_FRIENDS
                                                : ConfigScoreModeOrbPresent::SEND_ALL_GUILD);
            _orbPresent->sendTo(friends ? reqpath::ConfigScoreModeOrbPresent::sendAllFriends
                                        : reqpath::ConfigScoreModeOrbPresent::sendAllGuild,
                                false, false);
            // Set only when a request was really sent; sendAllReply() or sendAllError() clears it
            // again.
            _sendAllPending = true;
        }
        hidePopup(false);
    });
    viewDoubleButtonPopup(lang(friends ? "10314" : "10317"), lang("10315"), cancel, lang("10316"), send, "");
}

void ScoreModeTopLayer::openMissionCleared() {
    ScoreModeDairyMissonPopup* popup =
        scoremodescreen::openDailyMission(popupParent(this), true, true, false);
    if (popup)
        popup->setCallbackOnRight([this](ScoreModePopup*) {
            // The button does not change the scene itself: it records the destination in
            // _nextScene and starts hiding the caption.
            _nextScene = SCENE_MISSION_TOP;
            scoremodescreen::hideCaption(this);
        });
}

void ScoreModeTopLayer::afterSingleGift() {
    hidePopup(false);
    // The player stays on the screen after a single gift, since orbPresentReply() has already
    // updated the row.
    if (!ConfigScoreMode::getInstance()->getMissionClearRewardList().empty()) openMissionCleared();
}

void ScoreModeTopLayer::afterSendAll() {
    playSE("11001");
    hidePopup(false);
    // With no mission cleared the scene is entered anew, which loads the ranking again. Otherwise
    // that would close the mission popup, so the screen stays and only the table is redrawn.
    if (ConfigScoreMode::getInstance()->getMissionClearRewardList().empty()) {
        changeNow(SCENE_SCORE_MODE_TOP);
        return;
    }
    openMissionCleared();
    if (_tables[_currentTab]) _tables[_currentTab]->reloadData();
}

// Static and given the layer to show on, so it needs no top screen. The button's callback keeps
// the plain pointer, which must stay valid while the popup is open.
void ScoreModeTopLayer::showOrbSendableInvalidReceivedPopup(PelmoraCoreLayer* layer) {
    if (!layer) return;
    layer->viewSingleButtonPopupWithList(lang("01375"), lang("10001"),
                                         {lang("01372"), lang("01373"), lang("01374")},
                                         engine::CallFunc::create([layer] { layer->hidePopup(false); }), "");
}

// ---- orb recovery

void ScoreModeTopLayer::offerOrbRecovery() {
    scoremode::openOrbRecovery(this, kRecoveryTexts, [this] {
        // The recovery spends coins: one request until its answer.
        if (_recoveryPending) return;
        if (!_orbCure) _orbCure = engine::createAutoreleased<ConfigScoreModeOrbCure>();
        if (!_orbCure) return;
        _orbCure->setDelegate(this);
        // Set before sending: if an error came back from within sendTo(), it would clear the flag,
        // and setting it afterwards would block the next recovery.
        _recoveryPending = true;
        _orbCure->sendTo(reqpath::ConfigScoreModeOrbCure::recovery, false, false);
    });
}

// ---- missions, time, tutorial

void ScoreModeTopLayer::dispTodaysMission() {
    scoremodescreen::openDailyMission(this, true, false, false, kPopupZOrder);
}

std::int64_t ScoreModeTopLayer::weekEndAfterMidnight(int weekday) {
    // Days to the next Monday, indexed like tm_wday: Sunday 1, Monday 7, Saturday 2. Wednesday (3)
    // gives 5 days, or 432000 seconds. A weekday out of range counts as a full week.
    static const std::int64_t kDays[7] = {1, 7, 6, 5, 4, 3, 2};
    return (weekday >= 0 && weekday < 7 ? kDays[weekday] : 7) * 86400;
}

std::string ScoreModeTopLayer::remainTimeText(std::int64_t remaining) {
    // Exactly one day still counts as the last day and reads "24:00"; 5400 seconds read "01:30".
    // Seconds are dropped, so the final minute shows "00:00".
    if (remaining <= 86400) {
        char text[32];
        std::snprintf(text, sizeof text, "%02lld:%02lld", static_cast<long long>(remaining / 3600),
                      static_cast<long long>((remaining % 3600) / 60));
        return text;
    }
    // The day that has begun is counted: 90000 seconds are one whole day and a rest, shown as 2.
    return PelmoraFormat::format(lang("01371"), static_cast<long long>(remaining / 86400 + 1));
}

std::int64_t ScoreModeTopLayer::rankingRemaining(std::int64_t nowSeconds) {
    const std::time_t now = static_cast<std::time_t>(nowSeconds);
    std::tm local{};
    localtime_r(&now, &local);
    // The next Monday 00:00 as the local calendar has it: counted in whole days of 86400 s
    // from a midnight taken with now's summer-time flag, a week with a clock change would end
    // an hour off.
    std::tm weekEnd = local;
    // The day may run past the end of the month; mktime() carries it over. Wednesday 30 January
    // plus 5 is day 35, which becomes Monday 4 February.
    weekEnd.tm_mday += static_cast<int>(weekEndAfterMidnight(local.tm_wday) / 86400);
    weekEnd.tm_hour = 0;
    weekEnd.tm_min = 0;
    weekEnd.tm_sec = 0;
    // -1 lets mktime() work out whether summer time applies on the target date instead of using
    // the flag copied from now.
    weekEnd.tm_isdst = -1;
    // On a Monday at exactly 00:00 the result is the whole new week, not 0.
    return static_cast<std::int64_t>(std::mktime(&weekEnd)) - nowSeconds;
}

void ScoreModeTopLayer::showRankingRemainTime() {
    // The moment comes from the synced time, while the week's end follows the device's time zone.
    // The text is worked out once per call and does not count down by itself.
    setText("txt_event_time",
            remainTimeText(rankingRemaining(TimeSyncLogic::getInstance()->getSyncedUnixTime())));
    setNodeVisible("txt_event_time", true);
}
