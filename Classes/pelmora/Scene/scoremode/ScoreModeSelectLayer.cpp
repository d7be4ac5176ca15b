/*
 * Runs the stage select from entry to scene change. onEnter fills _stages before it makes the
 * table, which reads them by index; caption and list appear once the transition has finished. A
 * touched stage, a menu button or the back button only puts its target in _nextScene and hides the
 * caption, and notifyCaptionEndComplete makes the change when the hide has ended. The heart's item
 * callback is the exception and changes scene directly. With too few orbs a recovery request may
 * run instead, one at a time under _recoveryPending.
 */
#include "Classes/pelmora/Scene/scoremode/ScoreModeSelectLayer.h"

#include <algorithm>

#include "Classes/pelmora/Config/ConfigPresent.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigScoreMode.h"
#include "Classes/pelmora/Scene/scoremode/ScoreModeScreens.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/quest/MQuestDao.h"
#include "Classes/pelmora/data/quest/MScoremodeDao.h"
#include "Classes/pelmora/logic/DateBoundaryLogic.h"
#include "Classes/pelmora/navigation/PresentSceneParameter.h"
#include "Classes/pelmora/navigation/QuestSupporterListParameter.h"
#include "Classes/pelmora/parts/common/CommonRemindPopup.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/scoremode/ScoreModeCells.h"
#include "Classes/pelmora/parts/scoremode/ScoreModeHeart.h"
#include "Classes/pelmora/parts/scoremode/ScoreModeMission.h"
#include "Classes/pelmora/parts/scoremode/ScoreModeOrbRecovery.h"
#include "Classes/pelmora/parts/scoremode/ScoreModeRewards.h"
#include "Classes/pelmora/parts/shop/PaidBalanceReload.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
#include "engine/actions/ActionInstant.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/TableViewCell.h"

namespace {

using cnlang::lang;

void playSE(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0);
}

} // namespace

ScoreModeSelectLayer* ScoreModeSelectLayer::create() {
    auto* layer = new ScoreModeSelectLayer();
    if (!layer->init()) {
        // Not yet autoreleased here, so a failed init must delete the layer itself.
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

ScoreModeSelectLayer::ScoreModeSelectLayer() = default;

ScoreModeSelectLayer::~ScoreModeSelectLayer() {
    // The request is reference counted and can outlive this layer, so a delegate still pointing
    // here is cleared before the layer goes. One that has since been given another delegate is
    // left alone.
    if (_orbCure && _orbCure->getDelegate() == this) _orbCure->setDelegate(nullptr);
}

bool ScoreModeSelectLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                     engine::Node* node) {
    // Only members of this layer's own layout are kept; a name belonging to another target is
    // answered with false.
    if (target != this || !name || !node) return false;
    return PartsBaseObj::onAssignCCBMemberVariable(name, node);
}

engine::SEL_CCControlHandler ScoreModeSelectLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                 const char* name) {
    static constexpr handlertable::Button<ScoreModeSelectLayer> kButtons[] = {
        {"btnEvent:", &ScoreModeSelectLayer::btnEvent},
    };
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

void ScoreModeSelectLayer::buildViews() {
    PelmoraSoundManager::getInstance()->playBGM("00002", true);
}

void ScoreModeSelectLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    // Made on the first entry and kept as a member, so a later onEnter uses the same object.
    if (!_paidReload) _paidReload = std::make_unique<PaidBalanceReload>();
    scoremode::rereadAfterLostRecovery(this, *_paidReload, [this] {
        if (auto* heart = getObjectAs<ScoreModeHeart>("ccb_heart")) heart->dispData();
    });
    scoremodescreen::showMenusAndCaption(this, _screen.sceneType, [this](int target) {
        _nextScene = target;
        scoremodescreen::hideCaption(this);
    });
    if (auto* heart = getObjectAs<ScoreModeHeart>("ccb_heart")) {
        heart->dispData();
        // Captures the scene type by value and not the layer. It goes straight to the present
        // scene, so neither _nextScene nor the caption's hide takes part.
        heart->setCallbackOnItem([self = _screen.sceneType](ScoreModeHeart*) {
            ApplicationManager::getInstance()->changeSceneExec(
                SceneBuildInfo(SCENE_PRESENT_TOP, new PresentSceneParameter(1, 0, self)));
        });
    }
    if (auto* mission = getObjectAs<ScoreModeMission>("ccb_mission")) {
        mission->dispData();
        mission->setCallbackOnMission([this](ScoreModeMission*) {
            scoremodescreen::openDailyMission(scoremodescreen::popupParent(this), true, false, false);
        });
    }
    // Emptied first because onEnter can run again, and the ids would otherwise be appended twice.
    // The order of the server's id list becomes the order of the rows.
    _stages.clear();
    for (const engine::Value& id : ConfigScoreMode::getInstance()->getScoremodeIdList())
        _stages.push_back(MScoremodeDao::selectById(id.asInt()));
    createTableView();
}

// The caption and the rows wait for the end of the scene transition. The missions cleared by the
// last play are then handed on and shown; with an empty start list no popup opens. The local list
// is a copy, so emptying the stored one afterwards does not change it.
void ScoreModeSelectLayer::onEnterTransitionDidFinish() {
    PelmoraCoreLayer::onEnterTransitionDidFinish();
    showCaption();
    showList();
    ConfigScoreMode* state = ConfigScoreMode::getInstance();
    const engine::ValueVector cleared = state->getMissionClearRewardListStart();
    if (!cleared.empty()) {
        state->setMissionClearRewardList(cleared);
        scoremodescreen::openDailyMission(scoremodescreen::popupParent(this), true, true, true);
        // Once per play.
        state->setMissionClearRewardListStart({});
    }
    DateBoundaryLogic::checkChangeDate();
}

void ScoreModeSelectLayer::onExitTransitionDidStart() {
    PelmoraCoreLayer::onExitTransitionDidStart();
}

void ScoreModeSelectLayer::createTableView() {
    if (_table) return;
    // Names the engine's own table view instead of the default class, so this layer animates the
    // rows itself through _rows in showList and hideList.
    _table = scoremodescreen::createList<engine::TableView>(this, *this, this, this, 5, &_scrollBar);
}

// A new cell gets one row, tagged so that it can be found again when the cell is recycled; only
// the stage data is then replaced. A cell whose row is missing or cannot be loaded is returned
// without one.
engine::TableViewCell* ScoreModeSelectLayer::tableCellAtIndex(engine::TableView* table, ssize_t index) {
    ScoreModeSelectItem* row = nullptr;
    engine::TableViewCell* cell = table->dequeueCell();
    if (cell) {
        row = dynamic_cast<ScoreModeSelectItem*>(cell->getChildByTag(kRowTag));
        if (!row) return cell;
    } else {
        cell = engine::TableViewCell::create();
        row = dynamic_cast<ScoreModeSelectItem*>(PartsBase::loadUI(ScoreModeSelectItem::kLayout));
        if (!row) return cell;
        // Added only when a row is made, never on reuse, so a row stands in the list once. The
        // pointers own nothing: the cells keep the rows alive.
        _rows.push_back(row);
        row->setTag(kRowTag);
        // Centres the row: a table 320 wide with a row 300 wide gives x = 10.
        row->setPositionX((table->getContentSize().width - row->getContentSize().width) / 2);
        cell->addChild(row);
    }
    if (index >= 0 && static_cast<std::size_t>(index) < _stages.size())
        row->setDispData(_stages[static_cast<std::size_t>(index)]);
    return cell;
}

void ScoreModeSelectLayer::scrollViewDidScroll(engine::ScrollView* view) {
    if (_scrollBar) _scrollBar->scrollViewDidScroll(view);
}

// Starts the rows one after another: the value given to show is 0 for the first, 0.02 for the
// second and 0.04 for the third. The order is that of creation, which need not be the order on
// screen once cells have been recycled.
void ScoreModeSelectLayer::showList() {
    for (std::size_t i = 0; i < _rows.size(); ++i) {
        _rows[i]->setVisible(false);
        _rows[i]->show(static_cast<float>(i) * 0.02f);
    }
    if (_table) _table->setVisible(true);
}

// Runs the stagger backwards, the last row having the smallest value. With five rows the first
// gets 6 * 0.017 = 0.102 and the last 2 * 0.017 = 0.034.
void ScoreModeSelectLayer::hideList() {
    const std::size_t n = _rows.size();
    for (std::size_t i = 0; i < n; ++i)
        _rows[i]->hide(static_cast<float>(n + 1 - i) * 0.017f);
}

void ScoreModeSelectLayer::tableCellTouched(engine::TableView*, engine::TableViewCell* cell) {
    if (!cell || cell->getIdx() < 0) return;
    touchStage(static_cast<std::size_t>(cell->getIdx()));
}

// Decides between starting the play, offering the recovery and showing a notice. Nothing happens
// while the screen is already leaving or when the index is past the end. Exactly enough orbs is
// enough: a cost of 3 with 3 orbs starts.
void ScoreModeSelectLayer::touchStage(std::size_t index) {
    if (getIsMovePage() || index >= _stages.size()) return;
    const MScoremode& stage = _stages[index];
    const int orbs = TAccountDao::selectById(scoremode::myAccountId()).orb;
    if (orbs >= stage.orbCost) {
        // Set before the rest so that a second touch during the caption's hide cannot choose
        // another stage.
        setIsMovePage(true);
        playSE("11001");
        ConfigQuest* quest = ConfigQuest::getInstance();
        quest->questId = stage.questId;
        // ConfigQuest carries the choice to the following scenes, so quest, quest group and
        // score-mode id have to be written before the caption's hide can end.
        quest->questGroupId = MQuestDao::selectById(stage.questId).questGroupId;
        quest->setScoremodeId(stage.scoremodeId);
        if (!_screen.keepAreaGroup) quest->areaGroupId = 0;
        _nextScene = SCENE_SELECT_SUPPORTER;
        scoremodescreen::hideCaption(this);
        hideList();
        return;
    }
    // The orb gifts waiting in the present box: the recovery is offered when they cover the cost.
    const int giftedOrbs = ConfigPresent::getInstance()->getOrbCount();
    // The gifts are compared alone, without the orbs already held. For a cost of 3, three gifted
    // orbs lead to the recovery and two to the notice, unless the variant always offers it.
    if (_screen.alwaysOfferRecovery || stage.orbCost <= giftedOrbs) {
        offerOrbRecovery();
        return;
    }
    viewSingleButtonPopup(PelmoraFormat::format(lang("02831"), stage.orbCost), lang("02832"),
                          engine::CallFunc::create([this] {
                              playSE("11001");
                              hidePopup(false);
                          }),
                          "");
}

void ScoreModeSelectLayer::offerOrbRecovery() {
    const scoremode::OrbRecoveryTexts texts{_screen.recoveryTexts[0], _screen.recoveryTexts[1],
                                            _screen.recoveryTexts[2], _screen.recoveryTexts[3],
                                            _screen.recoveryTexts[4], _screen.numberedShortLine};
    // The callback runs later, so it checks for a request still under way first. The request
    // object is made once and used again for later recoveries.
    scoremode::openOrbRecovery(this, texts, [this] {
        if (_recoveryPending) return;
        if (!_orbCure) _orbCure = engine::createAutoreleased<ConfigScoreModeOrbCure>();
        if (!_orbCure) return;
        _orbCure->setDelegate(this);
        // Set before sending: if an answer came during the call, setting it afterwards would leave
        // it true and block every later recovery.
        _recoveryPending = true;
        _orbCure->sendTo(reqpath::ConfigScoreModeOrbCure::recovery, false, false);
    });
}

// Answers to other requests are ignored by comparing the object. The pending flag falls before the
// result is looked at, so a refused recovery can be tried again; a nonzero result code goes to the
// base class's error handling.
void ScoreModeSelectLayer::eventConnectionEnd(std::string apiPath, engine::Ref* request) {
    if (!_orbCure || request != _orbCure.get()) return;
    _recoveryPending = false;
    if (_orbCure->getResultCode() != 0) {
        PelmoraCoreLayer::eventConnectionError(apiPath, request);
        return;
    }
    if (apiPath != reqpath::ConfigScoreModeOrbCure::recovery) return;
    viewSingleButtonPopup("", lang(_screen.recovered), lang(_screen.recoveredButton),
                          engine::CallFunc::create([this] { hidePopup(false); }), "", _color3BMain);
    if (auto* heart = getObjectAs<ScoreModeHeart>("ccb_heart")) heart->dispData();
    reloadSetDispData();
}

// A failed connection also has to release the flag, or no further recovery could be sent. Errors
// of other requests leave it as it is and go on to the base class.
void ScoreModeSelectLayer::eventConnectionError(std::string apiPath, engine::Ref* request) {
    if (_orbCure && request == _orbCure.get()) _recoveryPending = false;
    PelmoraCoreLayer::eventConnectionError(apiPath, request);
}

// A release outside the button counts as well as one inside. The sound is played before the name
// is compared, so it is heard for a button with no action here too.
void ScoreModeSelectLayer::btnEvent(engine::Ref* sender, unsigned int event) {
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    if (!button || getIsMovePage() ||
        (event != PartsBase::kTouchUpInside && event != PartsBase::kTouchUpOutside))
        return;
    playSE("11001");
    if (button->getName() == "btn_item")
        leave(SCENE_PRESENT_TOP);
    else if (button->getName() == "btn_title")
        leave(SCENE_SCORE_MODE_TITLE);
}

// Common exit of the two buttons. The flag blocks further touches while the caption hides, and the
// target must be stored before the hide that ends in the scene change.
void ScoreModeSelectLayer::leave(int sceneType) {
    setIsMovePage(true);
    _nextScene = sceneType;
    scoremodescreen::hideCaption(this);
    hideList();
}

void ScoreModeSelectLayer::pressedBack(Caption*) {
    playSE("11002");
    _nextScene = SCENE_SCORE_MODE_TOP;
    scoremodescreen::hideCaption(this);
    hideList();
}

void ScoreModeSelectLayer::notifyCaptionStartComplete(Caption* c) {
    if (c) c->setButtonEnable(true);
}

// The supporter choice needs a parameter and a return scene; both take the type from _screen, so a
// variant of the screen gets its own scene back. Other targets are opened without a parameter.
void ScoreModeSelectLayer::notifyCaptionEndComplete(Caption*) {
    if (_nextScene == SCENE_SELECT_SUPPORTER) {
        ConfigQuest::getInstance()->setReturnSceneId(_screen.sceneType);
        auto* parameter = new QuestSupporterListParameter();
        parameter->previousSceneId = _screen.sceneType;
        parameter->isScoreMode = true;
        ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_SELECT_SUPPORTER, parameter));
        return;
    }
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(_nextScene, nullptr));
}

// Closes at most one thing for each press, tried in a fixed order: the base class's popup, the
// daily mission, the orb recovery, then the reminder. Only when none of them took the key does it
// act as the caption's back button.
void ScoreModeSelectLayer::keyBackClicked(engine::Event*) {
    if (currentPopup && currentPopup->isOpen()) {
        hidePopup(true);
        return;
    }
    engine::Node* parent = scoremodescreen::popupParent(this);
    if (scoremodescreen::closeUnlessLeaving(scoremodescreen::findPopup<ScoreModeDairyMissonPopup>(parent)))
        return;
    if (scoremodescreen::closeUnlessLeaving(scoremodescreen::findPopup<ScoreModeOrbCurePopup>(parent)))
        return;
    if (auto* remind =
            dynamic_cast<CommonRemindPopup*>(parent->getChildByName("pelmora-popup-CommonRemindPopup"))) {
        remind->close();
        return;
    }
    pressedBack(caption);
}
