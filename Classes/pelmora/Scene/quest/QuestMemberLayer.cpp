/*
 * Runs the screen on which the player picks a deck, checks it against the quest and starts the
 * battle. The decks are held in one sorted list, and the page view, the cells and the texts all
 * follow one shown index, which changes when a page turn has ended. A press on start goes through
 * the local checks, then through one or two requests, whose replies lead to a story or the
 * battle's loading screen. Two flags gate input: one is off while a start is on its way, the other
 * marks that the screen is leaving. Most exits wait for the caption to slide away and then run one
 * stored callback.
 */
#include "Classes/pelmora/Scene/quest/QuestMemberLayer.h"

#include <algorithm>
#include <set>

#include "Classes/pelmora/Config/ConfigBeginnerLesson.h"
#include "Classes/pelmora/Config/ConfigDeckUpdate.h"
#include "Classes/pelmora/Config/ConfigMypage.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigScoreMode.h"
#include "Classes/pelmora/Config/ConfigSectionTutorial.h"
#include "Classes/pelmora/Config/ConfigSupporterList.h"
#include "Classes/pelmora/Config/MStoryTextLoader.h"
#include "Classes/pelmora/Scene/BannerTargetParameters.h"
#include "Classes/pelmora/Scene/prince/DeckSelectAtOnceLayerParameter.h"
#include "Classes/pelmora/Scene/prince/DeckTopLayerParameter.h"
#include "Classes/pelmora/Scene/scenario/ScenarioLayerParameter.h"
#include "Classes/pelmora/Scene/startup/LoadingLayer.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/battle/GatheringDreamQuestBattleWork.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/ConfigTutorialState.h"
#include "Classes/pelmora/data/MKeyquestDao.h"
#include "Classes/pelmora/data/MKeyquestOpenGroupDao.h"
#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/data/TMyAccountDao.h"
#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardHaveSkillDao.h"
#include "Classes/pelmora/data/card/MCardSkillDao.h"
#include "Classes/pelmora/data/card/MVoiceDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/card/TUserFavoritePrinceDao.h"
#include "Classes/pelmora/data/deck/TUserDeckDao.h"
#include "Classes/pelmora/data/quest/MCardEntryConditionCustomDao.h"
#include "Classes/pelmora/data/quest/MQuestDao.h"
#include "Classes/pelmora/data/quest/MScoremodeDao.h"
#include "Classes/pelmora/logic/AccountLogic.h"
#include "Classes/pelmora/logic/CardSkillLogic.h"
#include "Classes/pelmora/logic/DeckStatusLogic.h"
#include "Classes/pelmora/logic/KeyquestLogic.h"
#include "Classes/pelmora/logic/TermQuestEffectLogic.h"
#include "Classes/pelmora/navigation/QuestListLayerParameter.h"
#include "Classes/pelmora/parts/common/CommonDoubleButtonPopup.h"
#include "Classes/pelmora/parts/common/EventEffectController.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/common/ResourcePreloader.h"
#include "Classes/pelmora/parts/common/SwipeLeft.h"
#include "Classes/pelmora/parts/common/ThumbnailViewItem.h"
#include "Classes/pelmora/parts/event/EventHintPopup.h"
#include "Classes/pelmora/parts/event/EventPuzzleMissionBoostItem.h"
#include "Classes/pelmora/parts/prince/PrinceAutoSelectPopup.h"
#include "Classes/pelmora/parts/prince/PrinceSimpleDetailPopup.h"
#include "Classes/pelmora/parts/prince/PrinceSkillPopup.h"
#include "Classes/pelmora/parts/prince/memopi/MemopiSimpleDetailPopup.h"
#include "Classes/pelmora/parts/prince/memopi/MemopiSkillPopup.h"
#include "Classes/pelmora/parts/quest/QuestMemberAttrPopup.h"
#include "Classes/pelmora/parts/quest/QuestMemberTableCell.h"
#include "Classes/pelmora/parts/scoremode/ScoreModeOrbRecovery.h"
#include "Classes/pelmora/parts/shop/PaidBalanceReload.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/pelmora/tutorial/TutorialMessageParts.h"
#include "Classes/zelklib/layer/LayoutMembers.h"
#include "Classes/zelklib/network/ReplyTable.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/utils/Saturate.h"
#include "Classes/zelklib/widget/ImprovedPageView.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/platform/UserDefault.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/LayoutWidget.h"

namespace {

// Lower bound for how far the member cells are shifted down on their page, in case the layout
// leaves less room than this.
constexpr float kMinimumCellOffset = 70.0f;
// Short pause in seconds between a reply and the step that follows it, used for the play start,
// the battle start and the puzzle mission's tutorial parts.
constexpr float kBattleStartDelay = 0.1f;
// With these two values the first member place is built 0.1 s after regSchedule and the others
// follow 0.2 s apart, so ten places take about 0.1 + 9 * 0.2 = 1.9 s.
constexpr float kCellBuildDelay = 0.1f;
constexpr float kCellBuildInterval = 0.2f;

} // namespace

namespace {

// The name is given to the popup when it opens and is used again by orbCureTakesBackKey to find
// it, so both must use this constant.
constexpr const char* kOrbCurePopupName = "pelmora-popup-PuzzleMissionOrbCurePopup";
constexpr const char* kPlayStartKey = "QuestMemberLayer.requestPlayStart";
constexpr const char* kBattleStartKey = "QuestMemberLayer.battleStart";
constexpr const char* kPuzzleTutorialKey = "QuestMemberLayer.puzzleMissionTutorial";
constexpr int kSectionTutorialScene = SCENE_SELECT_SUPPORTER;
constexpr long kStartVoiceId = 6653; // said when the start goes ahead
// The order must match the CardAttr values 1 to 5, because showTotalStatus reads entry attr - 1
// and builds layout names from it: attr 2 gives "_totalAttrAttackLabel[COOL]".
const char* const kAttrKeys[] = {"PASSION", "COOL", "GENTLE", "CUTE", "SEXY"};

void playSe(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}

using cnlang::lang;

void changeTo(int type, SceneParameter* parameter = nullptr) {
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(type, parameter));
}

// Mode 1 selects the plain table cells, which are complete at once. Another value, or an unset key
// read as 0, selects the CN cells, whose member places the timer fills one by one.
bool useTableCell() {
    return engine::UserDefault::getInstance()->getIntegerForKey(QuestMemberLayer::kDownLoadModeKey, 0) == 1;
}

} // namespace

// onExit stores the selection here and buildViews reads it back when ConfigQuest holds 0, so a new
// instance of the screen can pick up the quest of the last one. As statics they outlive the layer.
std::int64_t QuestMemberLayer::_selectedQuestId = 0;
std::int64_t QuestMemberLayer::_selectedQuestGroupId = 0;

QuestMemberLayer* QuestMemberLayer::create() {
    return engine::createAutoreleased<QuestMemberLayer>();
}

// The lesson object is retained because nothing else here holds it beyond the current frame; the
// destructor gives up that reference. Creation may fail, so users of _beginnerLesson test it for
// null.
QuestMemberLayer::QuestMemberLayer() {
    _beginnerLesson = ConfigBeginnerLesson::create();
    if (_beginnerLesson) {
        _beginnerLesson->retain();
        _beginnerLesson->setDelegate(this);
    }
}

// Takes back the delegates that may still point at this screen, so that a late reply cannot call a
// destroyed object, and drops the references it holds. The lesson's and the deck update's
// delegates are cleared just when they are still this screen, since another object may have taken
// the place in the meantime.
QuestMemberLayer::~QuestMemberLayer() {
    if (_beginnerLesson) {
        if (_beginnerLesson->getDelegate() == this) _beginnerLesson->setDelegate(nullptr);
        _beginnerLesson->release();
    }
    if (_storyTextLoader) _storyTextLoader->release();
    replytable::unhook(this, {_orbCure.get(), ConfigQuest::getInstance()});
    ConfigSectionTutorial::clearDelegate(this);
    if (_dreamExplainLabel) _dreamExplainLabel->release();
    if (_deckUpdate) {
        if (_deckUpdate->getDelegate() == this) _deckUpdate->setDelegate(nullptr);
        _deckUpdate->release();
    }
}

// An id of 0 counts as not set and is replaced by the one saved at the last exit; an id already
// set in ConfigQuest wins. Clearing the leaving mark lets the buttons act, as btnEvent,
// pressedBack and the arrows all refuse while it is set.
void QuestMemberLayer::buildViews() {
    ConfigQuest* quest = ConfigQuest::getInstance();
    if (quest->questId == 0) quest->questId = _selectedQuestId;
    if (quest->questGroupId == 0) quest->questGroupId = _selectedQuestGroupId;
    playSceneBgm();
    setIsMovePage(false);
}

// Keeps the explain label in its own field and leaves other names to the parts base. A node of the
// wrong type is reported but still answered with true, so the name counts as handled and the field
// keeps its former value.
bool QuestMemberLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (!name) return false;
    if (target == this && std::string(name) == "gathering_dream_explain_text") {
        auto* label = dynamic_cast<engine::Label*>(node);
        if (!label) {
            layoutmembers::reportAssertion("Classes/pelmora/Scene/quest/QuestMemberLayer", __LINE__);
            return true;
        }
        // Retained before the old label is released: if the same node is assigned twice, the other
        // order could drop its last reference first.
        label->retain();
        if (_dreamExplainLabel) _dreamExplainLabel->release();
        _dreamExplainLabel = label;
        return true;
    }
    return PartsBaseObj::onAssignCCBMemberVariable(name, node);
}

// One handler serves the layout's buttons; btnEvent tells them apart by node name. Targets other
// than this screen get null.
engine::SEL_CCControlHandler QuestMemberLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                             const char* name) {
    static constexpr handlertable::Button<QuestMemberLayer> kButtons[] = {
        {"btnEvent:", &QuestMemberLayer::btnEvent},
    };
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

bool QuestMemberLayer::isFinishedPreloadResource() {
    return getResourcePreloader()->isFinished();
}

// Fills the screen from ConfigQuest and the master rows. The order matters: the decks must be
// loaded and sorted before createTableView makes their pages, the pages must stand before
// updateDeckDisp shows the chosen deck, and regSchedule comes last because it counts the cells
// that createTableView has collected.
void QuestMemberLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    if (!_paidReload) _paidReload = std::make_unique<PaidBalanceReload>();
    scoremode::rereadAfterLostRecovery(this, *_paidReload, nullptr);
    ConfigQuest* quest = ConfigQuest::getInstance();
    const MQuest& mQuest = MQuestDao::selectById(quest->questId);
    const MQuestGroup& group = MQuestGroupDao::selectById(mQuest.questGroupId);
    // onExit switches this effect off again under the same condition, so the two must change
    // together.
    if (dressesForTheQuest())
        EventEffectController::getInstance()->setShowEventEffect(true, mQuest.questGroupId);
    // A wrapper of a layout the base layer read itself: the screen's nodes are not its own.
    if (m_rootNode) return;

    // While a start is on its way, or once a scene change has been issued, the menus wait. A leave
    // still waiting for the caption to go is replaced: the later one runs. The menu's leave marks
    // the screen leaving: unmarked, the start (which spends stamina) and the deck button still
    // acted while the caption went, and the pending change then left a second time.
    auto guard = [this](PelmoraSceneType type) {
        if (!_controlsEnabled || (getIsMovePage() && !_callbackOnCaptionEnd)) return false;
        setIsMovePage(true);
        leaveThroughCaption([type] { changeTo(type); });
        // With a caption the change is still stored at this point and the flag becomes true, which
        // lets pressedBack replace the waiting leave. Without a caption leaveThroughCaption has
        // already run the change and emptied the callback, so the flag stays false.
        _menuLeaveWaits = static_cast<bool>(_callbackOnCaptionEnd);
        return true;
    };
    showGlobalMainMenu(true, 0.4f, 0.2f, guard);
    showStatusBar(true, 0.5f, 0.2f, guard, true);
    if (quest->isScoreMode && dressesForTheQuest()) setDispTitle();
    if (dressesForTheQuest()) setNodeVisible("node_debug", false);
    setCaption(captionSceneType(), true, this);

    if (engine::Node* dots = getObject("_deckGuideRoot")) {
        // Cleared first because onEnter can run again on the same layer and would otherwise add a
        // second row of dots.
        dots->removeAllChildren();
        const int n = PelmoraAppConfig::getMaxDeckCount();
        for (int i = 0; i < n; ++i)
            if (engine::Sprite* dot = engine::Sprite::create("images/ui/ico_00088.png")) {
                // Spaces the dots 10 units apart and centres the row on its node: with n = 5 they
                // stand at -20, -10, 0, 10 and 20.
                dot->setPositionX(10.0f * i - 5.0f * (n - 1));
                dots->addChild(dot);
            }
    }
    setupFriendSkill();
    if (dressesForTheQuest()) setNodeVisible("node_puzzle_item_balloon", quest->isPuzzleMission);
    setupMissionCell();
    // The skill side is shown first. pressedSwitchButton flips both nodes, so they must start in
    // opposite states for one of them to stay visible.
    setNodeVisible("node_status_root", false);
    setNodeVisible("node_skill_root", true);
    setText("txt_lvValue", group.monsterLevel);
    showPlayCost();
    const bool dressed = dressesForTheQuest();
    if (caption && dressed) caption->setCaptionName(mQuest.questName);
    // Attribute 0 means that the quest has no effective attribute, and the icon is hidden instead
    // of loading a picture for it.
    if (mQuest.questEffectiveAttr != 0) {
        if (auto* attr = dynamic_cast<PartsBase*>(getObject("ccb_attr")))
            attr->setImg("img_attr", PelmoraResourceUtil::getCardAttrImagePath(mQuest.questEffectiveAttr, 0));
    } else {
        setNodeVisible("ccb_attr", false);
    }
    buildRestrictionPlate();
    if (dressed) {
        setNodeVisible("node_unquitable", !GatheringDreamQuestBattleWork::isGatheringDreamQuestBattle() &&
                                              group.unquitableFlg == 1);
        setViewRepetitionTicketMode();
    } else if (engine::Node* warning = getObject("node_restriction_warning")) {
        warning->setVisible(true);
        // The parent is shown as well, since a node inside a hidden parent is not drawn.
        if (warning->getParent()) warning->getParent()->setVisible(true);
    }

    // Rebuilt from the stored decks at each entry, so changes made in the deck editor are picked
    // up. The entries are copies: a later change in the store does not reach them.
    _deckList.clear();
    auto [it, end] = TUserDeckDao::selectAll();
    for (; it != end; ++it)
        _deckList.push_back(it->second);
    // The position in this sorted list is the deck index used by the pages, the cells, the dots
    // and _shownDeckIndex. Decks with equal numbers keep the order in which the store gave them.
    std::stable_sort(_deckList.begin(), _deckList.end(),
                     [](const TUserDeck& a, const TUserDeck& b) { return a.deckNo < b.deckNo; });
    createTableView();
    setSwipeBtn();
    if (auto* left = getObjectAs<SwipeLeft>("ccb_left"))
        left->callback = [this](SwipeLeft*) { pressedArrow(-1); };
    if (auto* right = getObjectAs<SwipeRight>("ccb_right"))
        right->callback = [this](SwipeLeft*) { pressedArrow(1); };
    updateDeckDisp();
    setNodeColor("img_separator", engine::Color3B(206, 176, 130));
    if (dressed) showBackground();
    // The label's own layout text serves as the format string, and the dream count limit is filled
    // into it.
    if (_dreamExplainLabel)
        _dreamExplainLabel->setString(PelmoraFormat::format(
            _dreamExplainLabel->getString(), GatheringDreamQuestBattleWork::getDreamCountMax()));
    if (GatheringDreamQuestBattleWork::isGatheringDreamQuestBattle())
        if (auto* manager = dynamic_cast<engine::LayoutAnimationManager*>(getUserObject()))
            manager->runAnimationsForSequenceNamed("GatheringDreamMode");
    // The member cells of the edition's pages are built on this timer. It runs for every
    // download mode that makes such pages (any but 1), not only for 0: with another value the
    // pages would keep their loading mark for good (regSchedule does nothing without them).
    regSchedule(-1);
}

// Score mode pays with orbs and shows the mode's orb cost, with its own captions. Other quests
// show the group's play cost as TermQuestEffectLogic returns it, so the number may differ from the
// one in the group row while such an effect applies.
void QuestMemberLayer::showPlayCost() {
    ConfigQuest* quest = ConfigQuest::getInstance();
    if (quest->isScoreMode) {
        setText("txt_hpValue", std::to_string(MScoremodeDao::selectById(quest->getScoremodeId()).orbCost));
        setText("txt_hp", lang("01224"));
        setText("txt_start", lang("01225"));
        return;
    }
    const MQuestGroup& group = MQuestGroupDao::selectById(MQuestDao::selectById(quest->questId).questGroupId);
    setText("txt_hpValue",
            std::to_string(TermQuestEffectLogic::getQuestPlayCost(group.playCost, questGroupTypeOf(group))));
    setText("txt_hp", lang("01226"));
    setText("txt_start", lang("01227"));
}

void QuestMemberLayer::showSupporterDetail() {
    showPrinceSimpleDetailPopup(ConfigQuest::getInstance()->configSupporter);
}

// Loads the quest's own picture and shows it in place of ccb_background. If the sprite or the
// texture is missing, the picture node is hidden and ccb_background is left as it was.
void QuestMemberLayer::showBackground() {
    if (_backgroundFile.empty()) return;
    auto* background = dynamic_cast<engine::Sprite*>(getObject("img_background"));
    const std::string path = PelmoraResourceUtil::getCheckImagePath("images/backgrounds/", _backgroundFile);
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(path);
    if (!background || !texture) {
        setNodeVisible("img_background", false);
        return;
    }
    background->setTexture(texture);
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    const engine::Size size = texture->getContentSize();
    // The larger of the two ratios makes the picture cover the window, cutting off what sticks
    // out: a 640 x 960 picture in a 640 x 1136 window gets max(1.0, 1.18), about 1.18. An empty
    // size is skipped to avoid dividing by zero.
    if (size.width > 0 && size.height > 0)
        background->setScale(std::max(win.width / size.width, win.height / size.height));
    background->setVisible(true);
    setNodeVisible("ccb_background", false);
}

std::string QuestMemberLayer::friendSkillLabel() const {
    return _texts.friendSkillLabel ? _texts.friendSkillLabel : lang("01222");
}

// Shows the leader skill of the supporter's card. Of the card's skill rows with skillDivision 2
// the one with the lowest seqNo is taken, so rows with seqNo 3 and 1 give the second; of two equal
// numbers the first one met stays. With no supporter card or no such row, the text says that there
// is no friend skill and the button is hidden.
void QuestMemberLayer::setupFriendSkill() {
    const ConfigSupporter& supporter = ConfigQuest::getInstance()->configSupporter;
    const std::int64_t cardId = supporter.supportCardDto.cardId;
    const MCardHaveSkill* leader = nullptr;
    auto [it, end] = MCardHaveSkillDao::selectAll();
    for (; it != end; ++it)
        if (it->second.cardId == cardId && it->second.skillDivision == 2 &&
            (!leader || it->second.seqNo < leader->seqNo))
            leader = &it->second;
    const MCardSkill* skill = leader ? &MCardSkillDao::selectById(leader->skillId) : nullptr;
    // An assignment names the friend skill even when its skill row is missing (the empty row).
    if (cardId != 0 && skill) {
        setText("txt_friend_skill", friendSkillLabel() + skill->skillName);
        setEllipsisText("txt_friend_skill_detail", skill->skillDetail, 1);
        // setEllipsisText may cut the text to fit the label, so reading it back and comparing
        // tells whether something was lost. The button to the full text appears just in that case.
        const bool shortened = getText("txt_friend_skill_detail") != skill->skillDetail;
        setNodeVisible("btn_friend_skill", shortened);
        // The card id is captured by value: the supporter in ConfigQuest may be another one by the
        // time the button is tapped.
        if (shortened)
            _friendSkillAction = [this, cardId] {
                playSe("11001");
                if (PrinceSkillPopup* popup = PrinceSkillPopup::openOn(this, static_cast<long>(cardId),
                                                                       TUserCardDao::NullObject, true))
                    popup->dispOneData(PrinceSkillPopup::LeaderSkill);
            };
        return;
    }
    setText("txt_friend_skill", PelmoraFormat::format(lang(_texts.noFriendSkill), friendSkillLabel()));
    setText("txt_friend_skill_detail", "");
    setNodeVisible("btn_friend_skill", false);
}

// Gives the list index of the deck to open with. A deckNo above 0 asks for that very deck, and
// index 0 is the answer if it is not there: with decks 1, 2 and 4, number 4 gives index 2 and
// number 3 gives 0. Without a wanted number the main deck is taken, the last one if several carry
// the flag, and index 0 if none does. For an empty list the result is also 0, which is then not a
// valid index.
int QuestMemberLayer::firstShownIndex(const std::vector<TUserDeck>& decks, int deckNo) {
    if (deckNo > 0) {
        for (std::size_t i = 0; i < decks.size(); ++i)
            if (decks[i].deckNo == deckNo) return static_cast<int>(i);
        return 0;
    }
    int shown = 0;
    for (std::size_t i = 0; i < decks.size(); ++i)
        if (decks[i].mainDeckFlg == 1) shown = static_cast<int>(i);
    return shown;
}

void QuestMemberLayer::createTableView() {
    // The pages are made once per layer; a repeated onEnter keeps them.
    if (_pageView) return;
    engine::Node* scroll = getObject("node_scroll");
    // The height left between the two layout nodes. The scroll node grows by it and the cells are
    // moved down by it: 900 against 700 gives 200 and puts a cell at y = -200, while a difference
    // of 50 is raised to the minimum of 70 for the cells.
    const float h = getNodeContentSizeHeight("node_base") - getNodeContentSizeHeight("node_position");
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    engine::Size pageSize(win.width, h);
    if (scroll) {
        scroll->setContentSize(
            engine::Size(scroll->getContentSize().width, scroll->getContentSize().height + h));
        pageSize.height = scroll->getContentSize().height;
    }
    _pageView = engine::createAutoreleased<LoopPageView>();
    if (!_pageView) return;
    _pageView->setContentSize(pageSize);
    _pageView->pageChangedCallback = [](std::int64_t, int) {};
    // A turn is reported in two halves. This callback announces it, and pageScrollStarted works
    // out the deck that is coming; the event listener below reports the end, and pageTurned makes
    // that deck the shown one.
    _pageView->pageChangeStartCallback = [this](std::int64_t now, std::int64_t before) {
        pageScrollStarted(now, before);
    };
    _pageView->addEventListener([this](engine::Ref*, engine::PageView::EventType) { pageTurned(); });
    if (scroll) scroll->addChild(_pageView);
    _memberCellOffset = std::max(h, kMinimumCellOffset);
    const std::int64_t questId = ConfigQuest::getInstance()->questId;
    const std::int64_t questGroupId = MQuestDao::selectById(questId).questGroupId;
    // The bonus list and the restriction are the same for the whole quest, so they are read once
    // and handed to each deck's cell.
    const std::list<MBonusEffect> bonus =
        getBonusEffectList(PlatformUtils::getAccountId<long long>(), questGroupId);
    const MQuestRestriction restriction = getMQuestRestriction(questId);
    // The deck last shown is kept in ConfigQuest by updateDeckDisp, so the player returns to it
    // after leaving the screen, for example to the editor.
    const int shown = firstShownIndex(_deckList, ConfigQuest::getInstance()->deckNo);
    for (const TUserDeck& deck : _deckList) {
        engine::Layout* page = engine::Layout::create();
        page->setContentSize(pageSize);
        QuestMemberTableCell* cell = createRestrictedCell(deck, bonus, restriction, questGroupId);
        if (cell) {
            cell->setPositionY(-_memberCellOffset);
            cell->setTag(kCellTag);
            page->addChild(cell);
        }
        // A page whose cell did not load keeps its place empty, so cell i stays deck i's.
        _cells.push_back(cell);
        // The cast gives null for a plain cell and for one that did not load. The null is stored
        // all the same, so this list keeps the same indexes as _cells and _deckList.
        deckCells.push_back(dynamic_cast<QuestMemberTableCellCN*>(cell));
        _pageView->addPage(page);
    }
    _shownDeckIndex = shown;
    if (_deckList.empty()) return; // no deck: no page to show, an empty party that cannot start
    // The jump has no page turn to go with it, so _shownDeckIndex was set by hand just before, and
    // the cell is put on the page the view now reports as current.
    _pageView->scrollToPageImmediately(shown);
    placeCellOnPage(_pageView->getCurPageIndex(), shown);
}

// Two decks: the loop page view copies both pages to have a neighbour on each side, and a
// copy carries no cell (only widgets are cloned), so every other page turn would show an
// empty party. The deck's cell moves to the page the view is going to.
void QuestMemberLayer::placeCellOnPage(std::int64_t pageIndex, int deckIndex) {
    // Three or more decks, or a single one, keep their cells where createTableView put them. With
    // two decks the view's page index and the deck index no longer match one to one, which is why
    // the caller passes both.
    if (!_pageView || _deckList.size() != 2 || deckIndex < 0 || deckIndex >= static_cast<int>(_cells.size()))
        return;
    engine::Layout* page = _pageView->getPage(pageIndex);
    QuestMemberTableCell* cell = _cells[static_cast<size_t>(deckIndex)];
    if (!page || !cell || cell->getParent() == page) return;
    // Removing the cell drops the parent's reference, which may be the last one; this one keeps
    // the cell alive until the new page holds it. The cleanup argument is false so that its
    // running actions and timers survive the move.
    engine::RefPtr<QuestMemberTableCell> keep(cell);
    cell->removeFromParentAndCleanup(false);
    page->addChild(cell);
}

QuestMemberTableCell* QuestMemberLayer::createRestrictedCell(const TUserDeck& deck,
                                                             const std::list<MBonusEffect>& bonus,
                                                             const MQuestRestriction& restriction,
                                                             std::int64_t questGroupId) {
    QuestMemberTableCell* cell = createQuestMemberCell(deck, bonus, questGroupId);
    // The check looks its deck up by number (index + 1): with a gap in the deck numbers,
    // page i would be checked against another deck.
    applyRestriction(deck.deckNo - 1, cell, restriction);
    applyPuzzleMissionRestriction(cell, deck);
    return cell;
}

// Loads the cell kind that the download mode asks for. Null means that the layout did not load or
// has another class; createTableView then leaves that page empty.
QuestMemberTableCell* QuestMemberLayer::createQuestMemberCell(const TUserDeck& deck,
                                                              const std::list<MBonusEffect>& bonus,
                                                              std::int64_t questGroupId) {
    if (!useTableCell()) return createQuestMemberCellCN(deck, bonus, questGroupId);
    auto* cell = dynamic_cast<QuestMemberTableCell*>(PartsBase::loadUI(QuestMemberTableCell::kLayout));
    if (!cell) return nullptr;
    cell->setDispData(deck, QuestMemberTableCell::DispType{}, questGroupId, createMemberThumbnailDelegate(),
                      createSupporterThumbnailDelegate());
    dressRow(cell, deck, bonus, questGroupId);
    return cell;
}

// The finishing steps shared by both cell kinds, run after setDispData: the event's increase
// marks, the bonus marks and the tap callbacks. The experience mark is on if the deck's leader or
// the supporter has a leader skill that raises experience.
template <class Row>
void QuestMemberLayer::dressRow(Row* cell, const TUserDeck& deck, const std::list<MBonusEffect>& bonusEffects,
                                std::int64_t questGroupId) {
    cell->setSpecialUpEffectDisp(questGroupId);
    bool expUp = false;
    for (const TUserDeckCard& slot : deck.deckCardList) {
        // Members who are not the leader do not count for a leader skill, and a userCardId of 0 is
        // an empty place.
        if (slot.leaderFlg != 1 || slot.userCardId == 0) continue;
        if (CardSkillLogic::hasCardExpUprateLeaderSkill(TUserCardDao::selectById(slot.userCardId))) {
            expUp = true;
            break;
        }
    }
    // The mark is a plain yes or no, so the supporter needs to be asked just when the deck's own
    // leader does not already give it.
    if (!expUp) {
        const TUserCard& support = ConfigQuest::getInstance()->configSupporter.supportCardDto;
        // A non-player supporter has no user card but carries its card's leader skills.
        expUp = CardSkillLogic::hasCardExpUprateLeaderSkill(support);
    }
    cell->setBonusEffectDisp(bonusEffects, expUp);
    setMemberCallbacks(cell);
}

void QuestMemberLayer::setMemberCallbacks(QuestMemberTableCell* cell) {
    // While a turn is not over the shown index is still the old deck's: a tap then would open
    // the editor on a deck that has already turned away. The controls are off from the quest start until the
    // screen leaves: leaving for the deck editor then would lose the start's reply after the stamina was
    // spent.
    auto onCurrentPage = [this](int deckNo) {
        return deckNo == _shownDeckIndex + 1 && _controlsEnabled && !getIsMovePage() && !_isPaging &&
               !(_pageView && _pageView->isMovingPage());
    };
    // A tap on a place opens the deck editor at that deck and place.
    cell->setTappedCallback([this, onCurrentPage](int deckNo, int slotNo) {
        engine::log(engine::LogLevel::Debug, "--------- curIndex =%d,deckNo = %d", _shownDeckIndex, deckNo);
        if (!onCurrentPage(deckNo)) return;
        // Set before the scene change, so a second tap in the same moment fails in onCurrentPage
        // and does not issue another change.
        setIsMovePage(true);
        changeTo(SCENE_DECK_SELECT_ATONCE, new DeckSelectAtOnceLayerParameter(deckNo, slotNo, true, true));
        PelmoraSoundManager::getInstance()->playSE("11001", false);
    });
    // A long press opens a detail popup and the screen stays, so no leaving mark is set. The
    // supporter's data comes from ConfigQuest because the supporter is not one of the player's own
    // cards and cannot be looked up by userCardId.
    cell->setLongTappedCallback([this, onCurrentPage](int deckNo, std::int64_t userCardId, bool isSupporter) {
        if (!onCurrentPage(deckNo)) return;
        PelmoraSoundManager::getInstance()->playSE("11001", false);
        if (isSupporter)
            showSupporterDetail();
        else
            showPrinceSimpleDetailPopup(static_cast<long>(userCardId));
    });
}

// Loads the cell kind whose member places are filled later: after this call the cell is dressed,
// and scheduleUpdateCell adds the places through updateCell.
QuestMemberTableCellCN* QuestMemberLayer::createQuestMemberCellCN(const TUserDeck& deck,
                                                                  const std::list<MBonusEffect>& bonusEffects,
                                                                  std::int64_t questGroupId) {
    ThumbnailViewItemDelegate* memberDelegate = createMemberThumbnailDelegate();
    ThumbnailViewItemDelegate* supporterDelegate = createSupporterThumbnailDelegate();
    auto* cell = dynamic_cast<QuestMemberTableCellCN*>(PartsBase::loadUI(QuestMemberTableCellCN::kLayout));
    if (!cell) return nullptr;
    cell->setDispData(deck, QuestMemberTableCell::DispType{}, questGroupId, memberDelegate,
                      supporterDelegate);
    dressRow(cell, deck, bonusEffects, questGroupId);
    return cell;
}

// Restarts the timer that builds the member places. A negative index forgets what has been built
// and starts over for all decks; an index of 0 or more forgets that one deck's places, so the
// timer rebuilds these and whatever else is still open. The old timer is stopped first, as its
// repeat count no longer fits.
void QuestMemberLayer::regSchedule(int deckIndex) {
    unschedule(schedule_selector(QuestMemberLayer::scheduleUpdateCell));
    if (deckIndex < 0) {
        builtCellKeys.clear();
    } else {
        // A key is deck index * 1000 + place, so deck 2, place 3 is 2003. Places must stay below
        // 1000 for the keys of two decks not to collide.
        for (int slot = 0; slot < QuestMemberTableCellCN::kCellCount; ++slot)
            builtCellKeys.erase(deckIndex * 1000 + slot);
    }
    // Rows of the plain kind build their places at once: nothing to schedule.
    const bool anyMemberCell =
        std::any_of(deckCells.begin(), deckCells.end(), [](QuestMemberTableCellCN* cell) { return cell; });
    if (!anyMemberCell) return;
    // Every page counts, also one whose cell did not load: the walk spends that page's keys
    // too, and counting only the loaded cells left the places of the pages after it empty.
    const int runs = QuestMemberTableCellCN::kCellCount * static_cast<int>(deckCells.size()) -
                     static_cast<int>(builtCellKeys.size());
    // With 0 runs, runs - 1 would turn into the largest unsigned number and the timer would go on
    // practically without end. For scale: 5 pages of 6 places with nothing built give 30 runs and
    // a repeat count of 29; after one deck has been forgotten, 30 - 24 = 6 runs.
    if (runs <= 0) return;
    // One run per member cell still to build; repeat counts the runs after the first.
    schedule(schedule_selector(QuestMemberLayer::scheduleUpdateCell), kCellBuildInterval,
             static_cast<unsigned int>(runs - 1), kCellBuildDelay);
}

// Builds one member place per tick, to spread the work over many frames. The search begins at the
// shown deck and wraps round: with 4 decks and index 2 the order is 2, 3, 0, 1. As it begins anew
// at each tick, a deck the player has just turned to comes next, even if the former one is
// unfinished.
void QuestMemberLayer::scheduleUpdateCell(float) {
    const int decks = static_cast<int>(deckCells.size());
    if (decks == 0) return;
    const int current = std::max(0, _shownDeckIndex);
    for (int i = current; i < current + decks; ++i) {
        const int deck = i % decks;
        for (int slot = 0; slot < QuestMemberTableCellCN::kCellCount; ++slot) {
            const int key = deck * 1000 + slot;
            if (builtCellKeys.count(key)) continue;
            engine::log(engine::LogLevel::Debug,
                        "----- QuestMemberLayer_Ultimate deckindex = %d, numberindex = %d", deck, slot);
            if (QuestMemberTableCellCN* cell = deckCells[static_cast<size_t>(deck)]) cell->updateCell(slot);
            // Recorded for a missing cell as well. Otherwise each later tick would stop at the
            // same key and the decks after it would get nothing.
            builtCellKeys.insert(key);
            return;
        }
    }
}

// Null when the index lies outside the list, as with no decks at all. The pointer goes into
// _deckList and is valid until onEnter fills that list again.
const TUserDeck* QuestMemberLayer::shownDeck() const {
    if (_shownDeckIndex < 0 || _shownDeckIndex >= static_cast<int>(_deckList.size())) return nullptr;
    return &_deckList[_shownDeckIndex];
}

// Brings the texts, dots, skills, totals and warnings in line with the shown deck. It runs at
// entry, after a page turn and on an arrow press. Without a deck the start button is disabled and
// the team name cleared, and the rest is left alone.
void QuestMemberLayer::updateDeckDisp() {
    const TUserDeck* deck = shownDeck();
    setBtnEnable("btn_start", deck != nullptr);
    if (!deck) {
        setText("txt_team", "");
        return;
    }
    // The choice is written to ConfigQuest as well, since firstShownIndex opens the screen with
    // this number the next time.
    ConfigQuest::getInstance()->deckNo = deck->deckNo;
    if (engine::Node* dots = getObject("_deckGuideRoot")) {
        // Counts sprites and not children, so a child of another type would not shift the lit dot.
        int i = 0;
        for (engine::Node* child : dots->getChildren())
            if (auto* dot = dynamic_cast<engine::Sprite*>(child))
                dot->setTexture(i++ == _shownDeckIndex ? "images/ui/ico_00087.png"
                                                       : "images/ui/ico_00088.png");
    }
    setText("txt_team", deck->deckName);
    setLeaderSkill(deck->deckCardList);
    showTotalStatus(*deck);
    setRestriction();
    displayMissionWarning(*deck);
}

// Shows the deck's totals together with the supporter. Each value has two nodes, a plain one and a
// raised one, and one of the pair is visible: hit points of 12000 with an increase of 300 hide the
// plain node and write 12300 in the other, while an increase of 0 shows the plain 12000.
void QuestMemberLayer::showTotalStatus(const TUserDeck& deck) {
    const ConfigSupporter& supporter = ConfigQuest::getInstance()->configSupporter;
    const std::int64_t questGroupId = ConfigQuest::getInstance()->questGroupId;
    // Increases in this quest group: the members and their pieces, and the supporter unless it
    // is an NPC supporter without the event's increase.
    const bool supporterCounts = !supporter.isNpc || supporter.isSpecialUpEffectTarget;
    const DeckTotalStatus up = supporterCounts
                                   ? DeckStatusLogic::calcTotalStatusEffect(deck, supporter, questGroupId)
                                   : DeckStatusLogic::calcTotalStatusEffect(deck, questGroupId);
    const int hpUp = up.totalHp, recoveryUp = up.totalRecovery;
    const std::map<CardAttr, int>& attackUp = up.attrAttack;
    const DeckTotalStatus total = DeckStatusLogic::calcTotalStatus(deck, supporter);
    setText("_totalCostLabel", PelmoraFormat::format("%d", total.totalCost));
    setText("_maxCostLabel", PelmoraFormat::format("%d", TMyAccountDao::selectMyTAccount().attackCostLimit));
    auto show = [this](const std::string& plainNode, const std::string& upNode, const std::string& plainLabel,
                       const std::string& upLabel, int value, int up) {
        setNodeVisible(plainNode, up == 0);
        setNodeVisible(upNode, up != 0);
        // Capped: a total near the int limit plus its raise would overflow into a negative.
        if (up != 0)
            setText(upLabel, PelmoraFormat::format("%d", saturate::add(value, up)));
        else
            setText(plainLabel, PelmoraFormat::format("%d", value));
    };
    show("_node_normal_hp", "_node_up_hp", "_totalHpLabel", "_totalUpHpLabel", total.totalHp, hpUp);
    show("_node_noraml_recovery", "_node_up_recovery", "_totalRecoveryLabel", "_totalUpRecoveryLabel",
         total.totalRecovery, recoveryUp);
    // An attribute missing from a map counts as 0, so its label is still written and does not keep
    // the number of the deck shown before.
    for (int attr = 1; attr <= 5; ++attr) {
        const std::string key = std::string("[") + kAttrKeys[attr - 1] + "]";
        auto a = total.attrAttack.find(static_cast<CardAttr>(attr));
        auto u = attackUp.find(static_cast<CardAttr>(attr));
        show("_normalAttrAttack" + key, "_upAttrAttack" + key, "_totalAttrAttackLabel" + key,
             "_totalUpAttrAttackLabel" + key, a == total.attrAttack.end() ? 0 : a->second,
             u == attackUp.end() ? 0 : u->second);
    }
}

// Writes ready-made totals to the plain labels. It does not switch between the plain and the
// raised nodes, so whichever were visible before stay so.
void QuestMemberLayer::showTotalStatus(const DeckTotalStatus& status) {
    setText("_totalCostLabel", PelmoraFormat::format("%d", status.totalCost));
    setText("_maxCostLabel", PelmoraFormat::format("%d", TMyAccountDao::selectMyTAccount().attackCostLimit));
    setText("_totalHpLabel", PelmoraFormat::format("%d", status.totalHp));
    setText("_totalRecoveryLabel", PelmoraFormat::format("%d", status.totalRecovery));
    for (int attr = 1; attr <= 5; ++attr) {
        const auto found = status.attrAttack.find(static_cast<CardAttr>(attr));
        setText(std::string("_totalAttrAttackLabel[") + kAttrKeys[attr - 1] + "]",
                PelmoraFormat::format("%d", found == status.attrAttack.end() ? 0 : found->second));
    }
}

// Called when a turn begins. The new deck is worked out from the direction, not from the page
// number, and stays pending until pageTurned.
void QuestMemberLayer::pageScrollStarted(std::int64_t newPage, std::int64_t previousPage) {
    const int n = static_cast<int>(_deckList.size());
    if (newPage == previousPage || n == 0) return;
    _isPaging = true;
    // The index wraps at both ends: with 3 decks, going on from 2 gives 3 % 3 = 0, and going back
    // from 0 gives (0 - 1 + 3) % 3 = 2. Adding n is needed because % keeps the sign of a negative
    // number in C++.
    _pendingDeckIndex = newPage > previousPage ? (_shownDeckIndex + 1) % n : (_shownDeckIndex - 1 + n) % n;
    // Done before the page slides in, so that the incoming page already carries its cell.
    placeCellOnPage(newPage, _pendingDeckIndex);
    // Swiping stays off until pageTurned switches it on again, so a second turn cannot replace the
    // pending index halfway.
    if (_pageView) _pageView->setTouchEnabled(false);
}

// Ends a turn: the pending deck becomes the shown one and the screen is refreshed for it. An event
// that comes without a turn in progress is dropped, because _pendingDeckIndex would then be out of
// date.
void QuestMemberLayer::pageTurned() {
    if (!_isPaging) return;
    _shownDeckIndex = _pendingDeckIndex;
    _isPaging = false;
    updateDeckDisp();
    if (_pageView) _pageView->setTouchEnabled(true);
}

// Turns one page, -1 for the left arrow and 1 for the right. Presses are refused while the screen
// is leaving, while a start is on its way and during a turn. The deck index itself is left to
// pageScrollStarted and pageTurned.
void QuestMemberLayer::pressedArrow(int step) {
    if (getIsMovePage() || !_controlsEnabled || _isPaging || !_pageView || _deckList.empty()) return;
    _pageView->scrollToPage(_pageView->getCurPageIndex() + step);
    updateDeckDisp();
    _isPaging = true;
}

// Entry point for the layout's buttons. A release outside the button counts the same as one
// inside; other touch events are dropped. The names compared below come from the layout, so a
// button renamed there stops working without an error.
void QuestMemberLayer::btnEvent(engine::Ref* sender, unsigned int event) {
    if (getIsMovePage() || !_controlsEnabled) return;
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    if (!button || (event != PartsBase::kTouchUpInside && event != PartsBase::kTouchUpOutside)) return;
    // Nothing acts while a page turns: it would act on the deck the player is turning away from.
    if (_pageView && _pageView->isMovingPage()) return;
    const std::string& name = button->getName();
    if (name == "btn_start")
        pressedStartButton();
    else if (name == "btn_deck")
        pressedDeckButton();
    else if (name == "btn_switch")
        pressedSwitchButton();
    else if (name == "btn_leader_skill")
        pressedLeaderSkillButton();
    else if (name == "btn_friend_skill")
        pressedFriendSkillButton();
    else if (name == "btn_repetition_ticket_info")
        pressedRepetitionTicketInfoButton();
    else if (name == "btn_repetition_ticket_minus")
        pressedRepetitionTicketMinusButton();
    else if (name == "btn_repetition_ticket_plus")
        pressedRepetitionTicketPlusButton();
    else if (name == "btn_auto_deck")
        pressedAutoEditButton();
}

void QuestMemberLayer::pressedDeckButton() {
    playSe("11001");
    // Marked before the change, so that further presses are ignored while the editor opens.
    setIsMovePage(true);
    changeTo(SCENE_DECK_SELECT_ATONCE,
             new DeckSelectAtOnceLayerParameter(_shownDeckIndex + 1, 0, deckEditorChoosesTab(), true));
}

// Swaps the status side and the skill side. Both are flipped, which shows one of them at a time as
// long as they start in opposite states.
void QuestMemberLayer::pressedSwitchButton() {
    setNodeVisible("node_status_root", !getNodeVisible("node_status_root"));
    setNodeVisible("node_skill_root", !getNodeVisible("node_skill_root"));
}

void QuestMemberLayer::pressedLeaderSkillButton() {
    // An empty action means that there is nothing to open, and the press does nothing.
    if (_leaderSkillAction) _leaderSkillAction();
}

void QuestMemberLayer::pressedFriendSkillButton() {
    if (_friendSkillAction) _friendSkillAction();
}

// Blocks input while a start is in progress. The flag holds off the buttons, arrows, cell taps,
// menus and the back action, and disabling the page view holds off swipes. A path that ends the
// start without leaving the screen has to call enableControll, or the player is stuck here.
void QuestMemberLayer::disableControll() {
    _controlsEnabled = false;
    if (_pageView) _pageView->setEnabled(false);
}

void QuestMemberLayer::enableControll() {
    _controlsEnabled = true;
    if (_pageView) _pageView->setEnabled(true);
}

// A puzzle mission puts up to two popups before the start: first the orb recovery if no orb is
// left, then the boost choice. Each one that opens takes over, and the battle start then comes
// from the popup's own callback or from another press. Other modes go straight to battleStart.
void QuestMemberLayer::pressedStartButton() {
    if (ConfigQuest::getInstance()->isPuzzleMission) {
        if (showOrbLackPopup()) {
            playSe("11003");
            return;
        }
        if (showBoostItemSelectPopup()) {
            playSe("11001");
            return;
        }
    }
    playSe(_ticketUseCount > 0 ? "11001" : "11003");
    battleStart();
}

// True means that a popup is open and the start must stop. With an orb in stock, or if the popup
// could not be opened, the result is false and the start goes on.
bool QuestMemberLayer::showOrbLackPopup() {
    if (TMyAccountDao::selectMyTAccount().orb != 0) return false;
    static const scoremode::OrbRecoveryTexts kTexts{"01235", "01234", "01252", "01253", "01254"};
    ScoreModeOrbCurePopup* popup = scoremode::openOrbRecovery(
        this, kTexts,
        [this] {
            // A second tap while the recovery is on its way would send it twice. The reply and
            // both error paths clear the flag.
            if (_orbCurePending) return;
            // Made on the first use and kept for later ones. The replies are recognised by
            // comparing the request with this object.
            if (!_orbCure) _orbCure = engine::createAutoreleased<ConfigScoreModeOrbCure>();
            if (!_orbCure) return;
            _orbCure->setDelegate(this);
            _orbCurePending = true;
            _orbCure->sendTo(reqpath::ConfigScoreModeOrbCure::recovery, false, false);
        },
        kOrbCurePopupName);
    return popup != nullptr;
}

bool QuestMemberLayer::showBoostItemSelectPopup() {
    // Cleared before the popup is even loaded, so that boosts chosen for an earlier start are not
    // carried over when the popup is closed or fails to load.
    ConfigQuest::getInstance()->setBonusEffectIdList({});
    auto* popup = dynamic_cast<EventPuzzleMissionBoostItemSelectPopup*>(
        PartsBase::loadUI(EventPuzzleMissionBoostItemSelectPopup::kLayout));
    if (!popup) return false; // without the popup the battle starts without boosts
    popup->setName(EventPuzzleMissionBoostItemSelectPopup::kNodeName);
    popup->setDispData();
    // The chosen boosts must be in ConfigQuest before battleStart, because the start request
    // follows from there.
    popup->callbackOnStart = [this](EventPuzzleMissionBoostItemSelectPopup* shown) {
        ConfigQuest::getInstance()->setBonusEffectIdList(shown->getSelectedBonusEffectIdList());
        if (dynamic_cast<engine::ControlButton*>(getObject("btn_start"))) battleStart();
    };
    // One below the largest int, which puts the popup above practically everything else on the
    // screen.
    addChild(popup, 2147483646);
    return true;
}

// Tells why the deck may not start, or START_OK. If several reasons apply, the first in this order
// is reported: the same prince twice, cost, restriction, attribute. A deck that is over the cost
// and also has a wrong attribute therefore gives COST_OVER. The restriction itself was worked out
// earlier and comes in as a number, 0 meaning none.
QuestMemberLayer::StartRefusal QuestMemberLayer::checkStart(const TUserDeck& shown, int restrictionResult) {
    const TUserDeck* deck = &shown;
    const ConfigQuest* quest = ConfigQuest::getInstance();
    const MQuest& mQuest = MQuestDao::selectById(quest->questId);
    const MQuestGroup& group = MQuestGroupDao::selectById(mQuest.questGroupId);

    bool attrHolds = true;
    // This join type admits certain attributes, listed in the group's condition rows. The members
    // and the supporter must all match: with 1 and 2 allowed, a single member of attribute 3 is
    // enough to refuse. A group without condition rows admits any attribute.
    if (group.joinConditionType == 1) {
        std::set<int> allowed, members;
        for (const MCardEntryCondition& row :
             MCardEntryConditionCustomDao::selectByQuestGroupId(mQuest.questGroupId))
            allowed.insert(row.cardAttribute);
        for (const TUserDeckCard& slot : deck->deckCardList)
            if (slot.userCardId != 0)
                members.insert(MCardDao::selectById(TUserCardDao::selectById(slot.userCardId).cardId).attr);
        // An accountId of 0 leaves the supporter out of this check.
        if (quest->configSupporter.accountId != 0)
            members.insert(MCardDao::selectById(quest->configSupporter.supportCardDto.cardId).attr);
        for (int a : members)
            if (!allowed.empty() && !allowed.count(a)) attrHolds = false;
    }

    // Memory pieces' cost counts too; DeckStatusLogic sums both.
    const int cost = DeckStatusLogic::calcDeckCost(*deck);
    std::set<std::int64_t> cardIds;
    for (const TUserDeckCard& slot : deck->deckCardList) {
        if (slot.userCardId == 0) continue;
        // Compared by cardId and not by userCardId: two separate copies of one card are still the
        // same prince.
        if (!cardIds.insert(TUserCardDao::selectById(slot.userCardId).cardId).second) return DUPLICATE_PRINCE;
    }
    // A cost equal to the limit is allowed: with a limit of 100, a deck of 100 passes and one of
    // 101 is refused.
    if (TMyAccountDao::selectMyTAccount().attackCostLimit < cost) return COST_OVER;
    if (restrictionResult != 0) return RESTRICTION;
    if (!attrHolds) return ATTRIBUTE;
    return START_OK;
}

// Makes the local checks in turn and stops at the first that objects, with a popup and without
// sending anything. After the deck's own check come the key quest's term and the confirmation of
// ticket use; then startAfterChecks goes to the server. The boost popup calls this too, so the
// checks hold for that way in as well.
void QuestMemberLayer::battleStart() {
    const TUserDeck* deck = shownDeck();
    if (!deck) return;
    // Copied, so the popups' actions open the deck that was refused even if the shown index has
    // changed by then.
    const int deckIndex = _shownDeckIndex;
    auto toDeckTop = [this, deckIndex](bool skipCheck) {
        setIsMovePage(true);
        changeTo(SCENE_DECK_TOP, new DeckTopLayerParameter(deckIndex, skipCheck));
    };
    const StartRefusal refusal = checkStart(*deck, _restrictionInfo.invalidType);
    switch (refusal) {
    case DUPLICATE_PRINCE:
    case COST_OVER: {
        const bool duplicate = refusal == DUPLICATE_PRINCE;
        // These two refusals lead to the deck screen with skipCheck set to true; the attribute
        // popup below passes false.
        auto* action = engine::CallFunc::create([toDeckTop] {
            playSe("11001");
            toDeckTop(true);
        });
        showStartRefusal(duplicate ? _texts.duplicateTitle : _texts.costOverTitle,
                         duplicate ? _texts.duplicatePrince : _texts.costOver, action, "");
        return;
    }
    case RESTRICTION:
        showRestrictionPopup();
        return;
    case ATTRIBUTE: {
        auto* popup = dynamic_cast<QuestMemberAttrPopup*>(PartsBase::loadUI(QuestMemberAttrPopup::kLayout));
        if (!popup) return;
        // keyBackClicked looks the popup up by this name, on the same node that it is added to
        // here.
        popup->setName(QuestMemberAttrPopup::kPopupName);
        popup->setCallbackOnRight([toDeckTop](QuestMemberAttrPopup*) { toDeckTop(false); });
        popup->setDispData(static_cast<CardAttr>(
            MQuestDao::selectById(ConfigQuest::getInstance()->questId).questEffectiveAttr));
        (getParent() ? getParent() : static_cast<engine::Node*>(this))->addChild(popup);
        return;
    }
    case START_OK:
        break;
    }
    // Asked at the press and not just at entry, so a key quest that has stopped being playable
    // while the screen was open is caught here.
    if (_isKeyquest &&
        !KeyquestLogic::isPlayable(MKeyquestDao::selectById(ConfigQuest::getInstance()->keyquestId))) {
        showStartRefusal(_texts.keyquestOverTitle, _texts.keyquestOver, engine::CallFunc::create([this] {
                             hidePopup(false);
                             playSe("11001");
                             ApplicationManager::getInstance()->changeSceneExec(
                                 SceneBuildInfo(SCENE_KEYQUEST_AREA, nullptr));
                         }),
                         "TimeoverPopup");
        return;
    }
    // When the confirmation popup opens, the start goes on from its callback. When it returns
    // false there is nothing to confirm and the start goes on at once.
    if (_ticketUseCount > 0 && showRepetitionTicketConfirmPopup([this] { startAfterChecks(); })) {
        playSe("11001");
        return;
    }
    startAfterChecks();
}

void QuestMemberLayer::showStartRefusal(const char* title, const char* message, engine::CallFunc* action,
                                        const char* name) {
    // A null title selects the popup form without a title line; the message and the action are the
    // same in both.
    if (title)
        viewSingleButtonPopup(lang(title), lang(message), lang("10001"), action, name,
                              PartsBaseObj::_color3BMain);
    else
        viewSingleButtonPopup(lang(message), lang("10001"), action, name);
}

// The last step before the network. It plays the voice, blocks the controls and decides whether a
// section tutorial has to be finished first. In a normal quest the finish request goes out and its
// reply sends the play start, so the first start takes one request more than later ones.
void QuestMemberLayer::startAfterChecks() {
    // The start voice; without its master row the start goes on silently.
    const MVoice& voice = MVoiceDao::selectById(kStartVoiceId);
    if (voice.voiceId > 0 && !voice.voiceFileId.empty())
        PelmoraSoundManager::getInstance()->playVOICE(voice.voiceFileId.c_str());
    disableControll();
    ConfigTutorialState* state = ConfigTutorialState::getInstance();
    if (ConfigQuest::getInstance()->isPuzzleMission) {
        // The puzzle mission's tutorial overlay stands in the way of this start; nothing is sent.
        if (!state->isSectionTutorialFinished(SCENE_PUZZLE_MISSION_MEMBER, 0)) {
            // Nothing was sent, so no reply would come to switch the controls on again.
            enableControll();
            return;
        }
    } else if (!state->isSectionTutorialFinished(kSectionTutorialScene, 0)) {
        // The first start finishes the section tutorial; its reply starts the quest.
        ConfigSectionTutorial::getInstance()->sendFinishSectionTutorial(kSectionTutorialScene, this, 0);
        return;
    }
    sendApiPlayStart();
}

// Sends the start request that belongs to the mode. Only the normal quest has a separate play
// start, answered before the battle start; score mode and puzzle mission start the battle with
// this one request.
void QuestMemberLayer::sendApiPlayStart() {
    ConfigQuest* quest = ConfigQuest::getInstance();
    // ConfigQuest is shared and keeps its values between plays. Zeroing them first means that
    // score mode and puzzle mission do not carry the tickets, items or coins of an earlier quest;
    // the normal branch then fills in its own.
    quest->useTicketNum = quest->useStaminaItemNum = quest->useCoinToStaminaNum = 0;
    quest->repetitionTicketUseCount = 0;
    quest->setDelegate(this);
    if (quest->isScoreMode) {
        quest->sendApi(ConfigQuest::SCOREMODE_START);
    } else if (quest->isPuzzleMission) {
        quest->sendApi(ConfigQuest::PUZZLE_MISSION_START);
    } else {
        quest->useTicketNum = quest->repetitionTicketUseCount = _ticketUseCount;
        quest->useStaminaItemNum = _recoveryItemCount;
        quest->useCoinToStaminaNum = _recoveryCoinCount;
        quest->sendApi(ConfigQuest::PLAY_START);
    }
    disableControll();
}

void QuestMemberLayer::requestPlayStart(float) {
    sendApiPlayStart();
}

// The second request of a normal quest, sent from playStartReply when no story comes before the
// battle.
void QuestMemberLayer::sendApiBattleStart() {
    ConfigQuest* quest = ConfigQuest::getInstance();
    quest->setDelegate(this);
    // A give-up left set by the last play would report this battle as given up.
    quest->setIsGiveUp(false);
    quest->sendApi(ConfigQuest::BATTLE_START);
}

// Handles answers that arrived, including those in which the server reports a refusal. The order
// matters: quest data that cannot be used is stopped first, then the result codes are handled,
// then the replies recognised by their request object, and last the table by path. Each block that
// takes an answer returns, so the blocks below can rely on it not being theirs.
void QuestMemberLayer::eventConnectionEnd(std::string apiPath, engine::Ref* request) {
    // Cleared before anything can return, because keyBackClicked ignores the back key for as long
    // as it is set.
    if (apiPath == ConfigDeckUpdate::RequestTag) _deckSaveOnItsWay = false;
    ConfigQuest* quest = ConfigQuest::getInstance();
    const bool isQuest = request == quest;
    // A start reply without the battle's data would start a battle on nothing: every party
    // screen, the challenge's too, stops here for the title.
    if (isQuest && quest->sendResultDataErrorIfExist()) {
        const std::string message =
            PelmoraFormat::format(lang("01236"), kResultDataErrorCode) + lang("01237");
        auto* action = engine::CallFunc::create([this] {
            playSe("11002");
            leaveThroughCaption([] { changeTo(SCENE_APP_TOP); });
        });
        viewSingleButtonPopup(message, lang("10001"), action, "ResultDataErrorPopup");
        return;
    }
    auto* config = dynamic_cast<ConfigBase*>(request);
    // A request that is not a ConfigBase has no result code and is treated as 0, which means
    // success here.
    const int code = config ? config->getResultCode() : 0;
    if (code != 0) {
        const int error = config->getErrorCode();
        // Both codes end in the same popup, whose button leads to the top page. keyBackClicked
        // recognises it by its name and leaves the same way.
        if (code == 63 || code == 41) {
            auto* action = engine::CallFunc::create([this] {
                playSe("11002");
                leaveThroughCaption([] { changeTo(SCENE_TOP_PAGE); });
            });
            const std::string message = timeOverReadsTheRequest()
                                            ? getApiErrorMsg(apiPath, code, error, request)
                                            : getApiErrorMsg(apiPath, code, error);
            viewSingleButtonPopup(message, lang(_texts.timeOverButton), action,
                                  "OutOfQuestPlayableTimePopup");
            return;
        }
        if (isSupporterCardChanged(code)) {
            // Both supporter choices read this list: kept, it would offer the changed card again.
            ConfigSupporterList::getInstance()->_forceRefresh = true;
            auto* action = engine::CallFunc::create([this] {
                playSe("11002");
                // Read when the button is pressed, as it decides whether the player returns to a
                // quest list or to the supporter choice.
                const int previous = ApplicationManager::getInstance()->getPreviousSceneId();
                backToSupporters(previous);
            });
            viewSingleButtonPopup(lang(code == 88 ? "01240" : _texts.cardChanged),
                                  lang(_texts.cardChangedButton), 160, action, "SupportUserCardChangedPopup");
            return;
        }
        // Cleared before the error goes to the base class, so that the recovery can be tried
        // again.
        if (_orbCure && request == _orbCure.get()) _orbCurePending = false;
        if (isQuest || (_orbCure && request == _orbCure.get())) {
            PelmoraCoreLayer::eventConnectionError(apiPath, request);
            // A refused start is over: with the controls left off, the back button, the back
            // key, the start and the menus would all stay ignored and the screen could not be left.
            if (isQuest) enableControll();
            return;
        }
        // A refused automatic building keeps the old deck; the cover must not stay up.
        if (apiPath == ConfigDeckUpdate::RequestTag) {
            eventConnectionError(apiPath, request);
            return;
        }
    }
    if (_beginnerLesson && request == _beginnerLesson) {
        // The next guide reports its step on the same request object, which takes no second send
        // while one is on its way: sent before this answer, that step would never be recorded.
        runAfterGuideReport();
        return;
    }
    if (_orbCure && request == _orbCure.get()) {
        _orbCurePending = false;
        // The recovery has changed the player's orbs, so what the screen shows is loaded again.
        reloadSetDispData();
        return;
    }
    using L = QuestMemberLayer;
    // The score mode, puzzle mission and ultimate starts share battleStartReply with the normal
    // battle start, because their single request already answers with a battle.
    static const replytable::Row<L, const std::string&> kRows[] = {
        {ConfigDeckUpdate::RequestTag, &L::deckSavedReply},
        {ConfigSectionTutorial::kStartPath, &L::sectionTutorialStartReply},
        {ConfigSectionTutorial::kFinishPath, &L::sectionTutorialFinishReply},
        {reqpath::ConfigQuest::playStart, &L::playStartReply},
        {reqpath::ConfigQuest::battleStart, &L::battleStartReply},
        {reqpath::ConfigQuest::scoremodeStart, &L::battleStartReply},
        {reqpath::ConfigQuest::puzzleMissionStart, &L::battleStartReply},
        {reqpath::ConfigQuest::ultimateStart, &L::battleStartReply},
    };
    // The path is given twice: once as the key to look up and once as the argument for the
    // handler, which battleStartReply needs to tell the modes apart.
    replytable::dispatch(*this, kRows, apiPath, apiPath);
}

// Nothing beyond the shared deck data depends on a deck that is not the main one, so there is no
// more to do for those.
void QuestMemberLayer::deckSavedReply(const std::string&) {
    if (TUserDeckCustomDao::selectByDeckNo(_shownDeckIndex + 1).mainDeckFlg == 1) {
        // Without favourites the home screen shows the main deck's princes: rebuild them.
        auto [begin, end] = TUserFavoritePrinceDao::selectAll();
        if (begin == end) ConfigMypage::getInstance()->cutinShownPrinceIds.clear();
        AccountLogic::updateLeaderCardInfo();
    }
}

void QuestMemberLayer::sectionTutorialStartReply(const std::string&) {
    ConfigQuest* quest = ConfigQuest::getInstance();
    if (quest->isPuzzleMission)
        scheduleOnce([this](float dt) { setPuzzleMissionSectionTutorialParts(dt); }, kBattleStartDelay,
                     kPuzzleTutorialKey);
    else
        setSectionTutorialParts();
}

// In a normal quest this reply carries on the start that startAfterChecks held back, after 0.1 s.
// In a puzzle mission it just takes the tutorial message away, and the player presses start again.
void QuestMemberLayer::sectionTutorialFinishReply(const std::string&) {
    ConfigQuest* quest = ConfigQuest::getInstance();
    if (quest->isPuzzleMission) {
        if (auto* parts = dynamic_cast<TutorialMessageParts*>(getChildByTag(kPuzzleMissionTutorialTag)))
            parts->removeFromParent();
    } else {
        scheduleOnce([this](float dt) { requestPlayStart(dt); }, kBattleStartDelay, kPlayStartKey);
    }
}

// The play start has been accepted. A quest with a story before the battle goes there and leaves
// the battle start to what follows; otherwise this screen sends it itself after a short pause.
void QuestMemberLayer::playStartReply(const std::string&) {
    ConfigQuest* quest = ConfigQuest::getInstance();
    const MQuest& played = MQuestDao::selectById(quest->questId);
    if (quest->isPlayBeforeScenario(played)) {
        leaveForStoryBeforeBattle(played);
        return;
    }
    scheduleOnce([this](float) { sendApiBattleStart(); }, kBattleStartDelay, kBattleStartKey);
}

// The battle's start for each mode: its loading screen says which.
void QuestMemberLayer::battleStartReply(const std::string& apiPath) {
    ConfigQuest* quest = ConfigQuest::getInstance();
    // The number passed to the loading screen: 3 for the normal battle, 9 for a puzzle mission,
    // and 2 for the two remaining paths, score mode and ultimate.
    const int mode = apiPath == reqpath::ConfigQuest::battleStart          ? 3
                     : apiPath == reqpath::ConfigQuest::puzzleMissionStart ? 9
                                                                           : 2;
    setIsMovePage(true);
    // Given up before the scene changes, so a further answer of the shared quest object does not
    // reach this screen.
    quest->setDelegate(nullptr);
    changeTo(SCENE_LOADING_QUEST_BATTLE, new LoadingLayerParameter(mode, "", SCENE_QUEST_BATTLE));
}

// Returns to the quest list or key quest list if the player came from one of them, and to the
// supporter choice otherwise. The lists get a parameter; the supporter screen gets none.
void QuestMemberLayer::backToSupporters(int previous) {
    const int supporters = supporterSceneType();
    const int back =
        previous == SCENE_QUEST_LIST || previous == SCENE_KEYQUEST_QUEST_LIST ? previous : supporters;
    leaveThroughCaption([back, supporters] {
        changeTo(back, back == supporters ? nullptr : new QuestListLayerParameter(0, 1, false));
    });
}

// Opens the story that precedes the battle. Three story screens are possible and each takes its
// own parameter type, but all of them are told the quest, the story and SCENE_QUEST_BATTLE as the
// next scene, so the battle follows when the story is over.
void QuestMemberLayer::leaveForStoryBeforeBattle(const MQuest& played) {
    ConfigQuest* quest = ConfigQuest::getInstance();
    const std::int64_t storyId = played.questBeforeStoryId;
    const std::int64_t userCardId = quest->getUserCardId();
    const int scene = storySceneBeforeBattle(played, userCardId);
    // A press on this screen while the story opens would act on a screen that has left.
    setIsMovePage(true);
    // A later answer of the quest requests would reach a screen that is gone.
    quest->setDelegate(nullptr);
    auto* manager = ApplicationManager::getInstance();
    if (scene == SCENE_SCENARIO_PLAY_TOP) {
        manager->changeScene(SCENE_SCENARIO_PLAY_TOP,
                             ScenarioLayerParameter(userCardId, SCENE_QUEST_BATTLE, storyId, played.questId));
    } else if (scene == SCENE_SCENARIO) {
        ScenarioTopLayerParameter parameter;
        parameter.questId = played.questId;
        parameter.storyId = storyId;
        parameter.nextSceneType = SCENE_QUEST_BATTLE;
        manager->changeScene(SCENE_SCENARIO, parameter);
    } else {
        ScenarioSecondLayerParameter parameter;
        parameter.storyId = storyId;
        parameter.questId = played.questId;
        parameter.userCardId = userCardId;
        parameter.nextSceneType = SCENE_QUEST_BATTLE;
        manager->changeScene(SCENE_SCENARIO_SECOND_TOP, parameter);
    }
}

// Chooses the story screen, the first matching rule winning. A userCardId leads to the second
// scenario screen, and a story that is not the first of its quest group is played directly. A
// first story gets the full scenario screen if the group type is 0 or 17 and the exclude type is
// neither 1 nor 3. So type 0 with exclude type 0 gives SCENE_SCENARIO, and type 0 with exclude
// type 3 gives the second screen.
int QuestMemberLayer::storyBeforeBattleScene(const MQuest& played, std::int64_t userCardId) {
    if (userCardId != 0) return SCENE_SCENARIO_SECOND_TOP;
    if (!isFirstStoryInQuestGroup(played.questGroupId, played.questBeforeStoryId))
        return SCENE_SCENARIO_PLAY_TOP;
    const MQuestGroup& group = MQuestGroupDao::selectById(played.questGroupId);
    if ((group.questGroupType == 0 || group.questGroupType == 17) && group.directionExcludeType != 1 &&
        group.directionExcludeType != 3)
        return SCENE_SCENARIO;
    return SCENE_SCENARIO_SECOND_TOP;
}

// Handles failed requests, and refused deck saves that eventConnectionEnd passes on. Apart from
// the two tutorial paths, which return early, the base class shows the error and the controls come
// back on, so the player can try again or leave.
void QuestMemberLayer::eventConnectionError(std::string apiPath, engine::Ref* request) {
    if (_orbCure && request == _orbCure.get()) _orbCurePending = false;
    // Neither tutorial step shows the error popup.
    static const replytable::Row<QuestMemberLayer> kTutorial[] = {
        {ConfigSectionTutorial::kStartPath, &QuestMemberLayer::tutorialStartError},
        {ConfigSectionTutorial::kFinishPath, &QuestMemberLayer::tutorialFinishError},
    };
    if (replytable::dispatch(*this, kTutorial, apiPath)) return;
    const bool deckSave = apiPath == ConfigDeckUpdate::RequestTag;
    if (deckSave) {
        // Cleared here too, as a failed save does not come through eventConnectionEnd and the back
        // key would stay blocked.
        _deckSaveOnItsWay = false;
        // deckSaveErrorOnce decides when the loading cover goes: before a single error call, or
        // between two of them.
        if (deckSaveErrorOnce()) hideLoadingLayer(0, 0);
    }
    PelmoraCoreLayer::eventConnectionError(apiPath, request);
    enableControll();
    // Asked again while the first is open, the base opens no second popup.
    if (deckSave && !deckSaveErrorOnce()) {
        hideLoadingLayer(0, 0);
        PelmoraCoreLayer::eventConnectionError(apiPath, request);
    }
    // The lesson goes on to its next guide though this step was not recorded.
    if (_beginnerLesson && request == _beginnerLesson) runAfterGuideReport();
}

void QuestMemberLayer::tutorialStartError() {}

void QuestMemberLayer::tutorialFinishError() {
    // The start waited for this finish: without it the player must be able to press again.
    if (!ConfigQuest::getInstance()->isPuzzleMission) enableControll();
}

// Common way out: stores the scene change, lets the caption slide away and runs the change from
// notifyCaptionEndComplete. There is room for one change, so a later call replaces the one still
// waiting. The menu flag is cleared here, and the menus' guard sets it again afterwards for its
// own leaves.
void QuestMemberLayer::leaveThroughCaption(std::function<void()> change) {
    _menuLeaveWaits = false;
    _callbackOnCaptionEnd = std::move(change);
    if (caption) {
        hideCaption();
        return;
    }
    // No caption, no hide animation to end it: kept for its end, the change would never run and
    // the player could not leave the screen.
    auto run = std::move(_callbackOnCaptionEnd);
    _callbackOnCaptionEnd = nullptr;
    run();
}

void QuestMemberLayer::pressedBack(Caption*) {
    // Once leaving, a second press would cue and leave again: ignored, nothing is lost. A menu's
    // leave still waiting for the caption is replaced, as before the menu marked the screen.
    if (!_controlsEnabled || (getIsMovePage() && !_menuLeaveWaits)) return;
    setIsMovePage(true);
    playSe("11002");
    const int previous = ApplicationManager::getInstance()->getPreviousSceneId();
    // From a quest list the player goes back to it as the parent scene. Any other origin, or a
    // screen that does not return to lists, leads to the supporter choice.
    if (backsToQuestLists() && (previous == SCENE_QUEST_LIST || previous == SCENE_KEYQUEST_QUEST_LIST)) {
        leaveThroughCaption([previous] {
            ApplicationManager::getInstance()->backToParentSceneExec(
                SceneBuildInfo(previous, new QuestListLayerParameter(0, 1, false)));
        });
    } else {
        // The scene type is worked out now and stored in the callback, not when the caption has
        // gone.
        leaveThroughCaption([supporters = supporterSceneType()] { changeTo(supporters); });
    }
}

// The caption takes presses once its entry animation has ended.
void QuestMemberLayer::notifyCaptionStartComplete(Caption*) {
    setCaptionEnable(true);
}

// Runs the leave that leaveThroughCaption stored. If nothing is stored, the caption was hidden for
// another reason and nothing happens.
void QuestMemberLayer::notifyCaptionEndComplete(Caption*) {
    _menuLeaveWaits = false;
    if (!_callbackOnCaptionEnd) return;
    // Moved out and cleared before it runs, so a second notification finds nothing and the change
    // is not made twice.
    auto run = std::move(_callbackOnCaptionEnd);
    _callbackOnCaptionEnd = nullptr;
    run();
}

// Gives the back key to the topmost thing that can use it: a current popup, then the attribute and
// restriction popups, then those in otherPopupTakesBackKey. If none takes it, the key acts like
// the caption's back button, with the same checks in pressedBack.
void QuestMemberLayer::keyBackClicked(engine::Event*) {
    // Leaving while the automatic building's save is on its way would lose its answer: the
    // server would hold the built deck and the stored deck the old one.
    if (_deckSaveOnItsWay) return;
    // Only an open popup takes the key: one already closing has answered and calls nothing more.
    if (PelmoraPopupBase* popup = getCurrentPopup(); popup && popup->isOpen()) {
        const std::string& name = popup->getName();
        if (name == "OutOfQuestPlayableTimePopup") {
            leaveThroughCaption([] { changeTo(SCENE_TOP_PAGE); });
        } else if (name == "SupportUserCardChangedPopup") {
            if (cuesBeforeCardChangedButton()) playSe("11002");
            // Runs the button's action, so the key leaves to the supporters just as the button
            // does. Hiding the popup alone would leave the player on a screen whose supporter is
            // out of date.
            popup->execSingleButtonPressed();
        } else if (name == "ResultDataErrorPopup") {
            popup->execSingleButtonPressed();
        } else {
            hidePopup(true);
        }
        return;
    }
    // The attribute popup is added to the screen's parent, not to the screen: looked for on the
    // screen alone it was never found, and the key left the screen behind the open popup.
    engine::Node* attrHolder = getParent() ? getParent() : this;
    if (attrHolder->getChildByName(QuestMemberAttrPopup::kPopupName)) return;
    if (auto* restriction = dynamic_cast<QuestMemberRestrictionPopup*>(
            getChildByName(QuestMemberRestrictionPopup::kPopupName))) {
        // Passes the key on as a press of the popup's centre button, so closing runs through the
        // popup's own handler.
        restriction->btnEvent(restriction->getObject("btn_center"), PartsBase::kTouchUpInside);
        return;
    }
    if (otherPopupTakesBackKey()) return;
    pressedBack(caption);
}

// Asks the popups that are not the base class's current popup, found by name or tag, and stops at
// the first one that is there. One key press therefore closes one popup. True means that the key
// has been used; a new popup on this screen needs an entry here, or the key would leave the screen
// behind it.
bool QuestMemberLayer::otherPopupTakesBackKey() {
    if (auto* skill = dynamic_cast<PrinceSkillPopup*>(getChildByName(PrinceSkillPopup::kNodeName))) {
        skill->keyBackClicked();
        return true;
    }
    if (orbCureTakesBackKey()) return true;
    if (auto* boost = dynamic_cast<EventPuzzleMissionBoostItemSelectPopup*>(
            getChildByName(EventPuzzleMissionBoostItemSelectPopup::kNodeName))) {
        boost->keyBackClicked();
        return true;
    }
    if (auto* hint = dynamic_cast<EventHintPopup*>(getChildByName(EventHintPopup::kNodeName))) {
        hint->keyBackClicked();
        return true;
    }
    if (spendingPopupTakesBackKey()) return true;
    if (auto* memopi = dynamic_cast<MemopiSimpleDetailPopup*>(getChildByName(kMemopiDetailPopupName))) {
        memopi->keyBackClicked();
        return true;
    }
    if (auto* memopiSkill = dynamic_cast<MemopiSkillPopup*>(getChildByName(MemopiSkillPopup::kNodeName))) {
        memopiSkill->keyBackClicked();
        return true;
    }
    if (auto* detail = dynamic_cast<PrinceSimpleDetailPopup*>(getChildByName(kPrinceDetailPopupName))) {
        detail->keyBackClicked();
        return true;
    }
    return false;
}

bool QuestMemberLayer::orbCureTakesBackKey() {
    // The orb recovery popup sits on the scene, above the screen. Its layout has no centre
    // button: the key then takes its left one, the refusal, so that it still closes.
    engine::Node* orbHolder = getParent() ? getParent() : this;
    if (auto* orb = dynamic_cast<ScoreModeOrbCurePopup*>(orbHolder->getChildByName(kOrbCurePopupName))) {
        engine::Node* button = orb->getObject("btn_center");
        orb->btnEvent(button ? button : orb->getObject("btn_left"), PartsBase::kTouchUpInside);
        return true;
    }
    return false;
}

// The ticket confirmation and the stamina recovery are the same popup class under two names, so
// one loop serves both.
bool QuestMemberLayer::spendingPopupTakesBackKey() {
    for (const char* name : {kTicketConfirmPopupName, kStaminaRecoverPopupName})
        if (auto* ticket = dynamic_cast<CommonDoubleButtonPopup*>(getChildByName(name))) {
            ticket->keyBackClicked();
            return true;
        }
    // The automatic selection popup is found by its tag and removed directly; nothing is built or
    // saved.
    if (dynamic_cast<PrinceAutoSelectPopup*>(getChildByTag(kOptionPopupTag))) {
        removeChildByTag(kOptionPopupTag, true);
        return true;
    }
    return false;
}

// The caption and the guides wait for the transition to end. The caption was created in onEnter
// and slides in here.
void QuestMemberLayer::onEnterTransitionDidFinish() {
    PelmoraCoreLayer::onEnterTransitionDidFinish();
    showCaption();
    startGuides();
}

// Saves the quest for the next instance and switches off the event effect that onEnter turned on,
// both just for screens dressed for the quest.
void QuestMemberLayer::onExit() {
    ConfigQuest* quest = ConfigQuest::getInstance();
    if (dressesForTheQuest()) {
        _selectedQuestId = quest->questId;
        _selectedQuestGroupId = quest->questGroupId;
        EventEffectController::getInstance()->setShowEventEffect(false, -1);
    }
    // Another object may have become the delegate before this screen goes, and its registration
    // must not be wiped.
    if (quest->getDelegate() == this) quest->setDelegate(nullptr);
    PelmoraCoreLayer::onExit();
}
