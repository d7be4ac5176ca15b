/*
 * Fills one reusable row of the quest and story list from its record and answers touches on it.
 * The layout loader first binds the named nodes to fields; then onQuestInfoLoaded installs the
 * touch listener, clears what a former row left, and branches on the display type. Quest rows go
 * through dispQuestInfo, which picks the current quest and stores its id before the icon methods
 * look up rewards and items by that id. Graying out and the tutorial arrow come last, because they
 * depend on what the branch has set. Timers run under fixed keys, so a reused row can stop those
 * of the row before it.
 */
#include "Classes/pelmora/parts/quest/QuestListItem.h"
#include "Classes/pelmora/core/ResourceNames.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/ConfigTutorialState.h"
#include "Classes/pelmora/data/DateActivationConditionLogic.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MPlanEventDao.h"
#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/data/quest/MBonusEffectDao.h"
#include "Classes/pelmora/data/quest/MQuestDao.h"
#include "Classes/pelmora/data/quest/MQuestGroupCompItemDao.h"
#include "Classes/pelmora/data/quest/MQuestRootDao.h"
#include "Classes/pelmora/data/quest/TQuestGroupCompItemStatusDao.h"
#include "Classes/pelmora/data/quest/TQuestGroupStatusDao.h"
#include "Classes/pelmora/data/quest/TQuestStatusDao.h"
#include "Classes/pelmora/logic/NotificationUtil.h"
#include "Classes/pelmora/logic/QuestNpcSupportLogic.h"
#include "Classes/pelmora/logic/ScoreAttackLogic.h"
#include "Classes/pelmora/logic/SuddenQuestLogic.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/navigation/PrinceDetailLayerParameter.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/quest/QuestCompItemInfo.h"
#include "Classes/pelmora/parts/quest/QuestListItemNodes.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/layer/LayoutMembers.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/2d/Label.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/events/Touch.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"

namespace {

// Measured on each axis by itself, and the limit still counts as holding still: 6 units to the
// side is a hold, 6.5 is a move.
constexpr float kHoldMoveLimit = 6.0f;

} // namespace

namespace {
constexpr const char* kFrameQuest = "images/ui/tab_00057.png";
constexpr const char* kFrameStoryQuest = "images/ui/tab_00003.png";
constexpr const char* kFrameFree = "images/ui/tab_00004.png";
constexpr const char* kFrameSudden = "images/ui/tab_00178.png";
// The timer is started under this key and stopped under it from two places, the end of the touch
// and the timer's own callback.
constexpr const char* kHoldKey = "updateTapHold";

// Parts play their timelines themselves; any other node may carry an animation manager as its user
// object. A null node, or one with neither, is left alone, so optional layout nodes can be passed
// without a check.
void runTimeline(engine::Node* node, const char* name) {
    if (auto* part = dynamic_cast<PartsBase*>(node)) {
        part->runAnimationsForSequenceNamed(name, 0);
        return;
    }
    if (!node) return;
    if (auto* manager = dynamic_cast<engine::LayoutAnimationManager*>(node->getUserObject()))
        manager->runAnimationsForSequenceNamed(name);
}
} // namespace

// Gives null when the root of the loaded layout is not a QuestListItem, so callers have to check
// the result.
QuestListItem* QuestListItem::createNode() {
    return dynamic_cast<QuestListItem*>(PartsBase::loadUI(kLayout));
}

// The info button's listener goes with the node.
QuestListItem::~QuestListItem() = default;

namespace {
using layoutmembers::takeField;
// Layout names count from 1 while the array counts from 0: with the prefix "_img_free_icon", index
// 2 stands for "_img_free_icon3". N comes from the field itself, so a longer array takes more
// names without a change here.
template <class T, std::size_t N>
bool takeListField(const char* name, const char* prefix, engine::RefPtr<T> (&fields)[N], engine::Node* node) {
    for (std::size_t i = 0; i < N; ++i)
        if (takeField(name, (prefix + std::to_string(i + 1)).c_str(), fields[i], node)) return true;
    return false;
}

} // namespace

// The chain stops at the first field that takes the name, and its result is not used. Each name
// here must also stand in the member table below, because onAssignCCBMemberVariable calls this for
// listed names only.
void QuestListItem::takeLayoutField(const char* name, engine::Node* node) {
    takeField(name, "_txtQuestNameLabel", _txtQuestNameLabel, node) ||
        takeListField(name, "_img_progress_icon", _imgProgressIcon, node) ||
        takeListField(name, "_img_free_icon", _imgFreeIcon, node) ||
        takeField(name, "node_FreeQuestItemframe", _nodeFreeQuestItemframe, node) ||
        takeListField(name, "_imgExchangeItem", _imgExchangeItem, node) ||
        takeField(name, "_itemSelectButton", _itemSelectButton, node) ||
        takeField(name, "_itemInfoButton", _itemInfoButton, node) ||
        takeField(name, "_img_bk", _imgBk, node) || takeField(name, "ccb_new", _ccbNew, node) ||
        takeField(name, "ccb_attribute", _ccbAttribute, node) || takeField(name, "node_lv", _nodeLv, node) ||
        takeField(name, "node_storyCount", _nodeStoryCount, node) ||
        takeField(name, "node_chapter", _nodeChapter, node) ||
        takeField(name, "_img_dropitem", _imgDropitem, node) ||
        takeField(name, "_txtEnemyLvLabel", _txtEnemyLvLabel, node) ||
        takeField(name, "_txtHpLabel", _txtHpLabel, node) ||
        takeField(name, "_txt_lvValue", _txtLvValue, node) ||
        takeField(name, "_txt_storyCount", _txtStoryCount, node) ||
        takeField(name, "_img_storyCount", _imgStoryCount, node) ||
        takeField(name, "_txt_chapValue", _txtChapValue, node) ||
        takeField(name, "node_quest", _nodeQuest, node) || takeField(name, "node_story", _nodeStory, node) ||
        takeField(name, "node_heart", _nodeHeart, node) ||
        takeField(name, "txt_correlation_story", _txtCorrelationStory, node) ||
        takeField(name, "_txt_story", _txtStory, node) ||
        takeField(name, "node_mainStory", _nodeMainStory, node) ||
        takeField(name, "_txt_event", _txtEvent, node) ||
        takeField(name, "node_eventStory", _nodeEventStory, node) ||
        takeField(name, "node_grayout", _nodeGrayout, node) ||
        takeField(name, "txt_restriction", _txtRestriction, node) ||
        takeField(name, "img_restriction_continue_disable", _imgRestrictionContinueDisable, node) ||
        takeField(name, "img_restriction_npc", _imgRestrictionNpc, node) ||
        takeField(name, "node_restriction", _nodeRestriction, node) ||
        takeField(name, "txt_hp", _txtHp, node) || takeField(name, "txt_lv", _txtLv, node) ||
        takeField(name, "node_badge", _nodeBadge, node) ||
        takeListField(name, "img_badge_on", _imgBadgeOn, node) ||
        takeListField(name, "img_badge_off", _imgBadgeOff, node);
}

// The cell's own members: each is checked for its kind by the member table below, and a missing
// one is logged; the field takes a node of its kind. A name bound again: the field takes the
// new node and lets the old one go, the name map keeps the first.
bool QuestListItem::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    const bool listed = target == this && name && layoutmembers::listedMember(this, name);
    // The base class is called for listed names as well, so its own bookkeeping sees every
    // binding. A listed name is reported as handled whatever the base answers.
    const bool taken = PartsBase::onAssignCCBMemberVariable(target, name, node);
    if (listed) takeLayoutField(name, node);
    return listed || taken;
}

// The table and the contract are static locals: they are built once, and the returned pointer
// stays valid for the rest of the run. A name added here also needs its line in takeLayoutField,
// or its field stays empty.
static const layoutmembers::Contract* membersOfQuestListItem() {
    static constexpr layoutmembers::Member kMembers[] = {
        LAYOUT_MEMBER("_txtQuestNameLabel", engine::Label),
        LAYOUT_MEMBER("_img_progress_icon1", engine::Sprite),
        LAYOUT_MEMBER("_img_progress_icon2", engine::Sprite),
        LAYOUT_MEMBER("_img_progress_icon3", engine::Sprite),
        LAYOUT_MEMBER("_img_progress_icon4", engine::Sprite),
        LAYOUT_MEMBER("_img_free_icon1", engine::Sprite),
        LAYOUT_MEMBER("_img_free_icon2", engine::Sprite),
        LAYOUT_MEMBER("_img_free_icon3", engine::Sprite),
        LAYOUT_MEMBER("_img_free_icon4", engine::Sprite),
        LAYOUT_MEMBER("node_FreeQuestItemframe", engine::Node),
        LAYOUT_MEMBER("_imgExchangeItem1", engine::Sprite),
        LAYOUT_MEMBER("_imgExchangeItem2", engine::Sprite),
        LAYOUT_MEMBER("_imgExchangeItem3", engine::Sprite),
        LAYOUT_MEMBER("_imgExchangeItem4", engine::Sprite),
        LAYOUT_MEMBER("_itemSelectButton", engine::ControlButton),
        LAYOUT_MEMBER("_itemInfoButton", engine::ControlButton),
        LAYOUT_MEMBER("_img_bk", engine::Sprite),
        LAYOUT_MEMBER_OPTIONAL("ccb_new", engine::Node),
        LAYOUT_MEMBER_OPTIONAL("ccb_attribute", PartsBase),
        LAYOUT_MEMBER("node_lv", engine::Node),
        LAYOUT_MEMBER("node_storyCount", engine::Node),
        LAYOUT_MEMBER("node_chapter", engine::Node),
        LAYOUT_MEMBER("_img_dropitem", engine::Sprite),
        LAYOUT_MEMBER("_txtEnemyLvLabel", engine::Label),
        LAYOUT_MEMBER("_txtHpLabel", engine::Label),
        LAYOUT_MEMBER("_txt_lvValue", engine::Label),
        LAYOUT_MEMBER("_txt_storyCount", engine::Label),
        LAYOUT_MEMBER("_img_storyCount", engine::Sprite),
        LAYOUT_MEMBER("_txt_chapValue", engine::Label),
        LAYOUT_MEMBER("node_quest", engine::Node),
        LAYOUT_MEMBER("node_story", engine::Node),
        LAYOUT_MEMBER("node_heart", engine::Node),
        LAYOUT_MEMBER("txt_correlation_story", engine::Label),
        LAYOUT_MEMBER("_txt_story", engine::Label),
        LAYOUT_MEMBER("node_mainStory", engine::Node),
        LAYOUT_MEMBER("_txt_event", engine::Label),
        LAYOUT_MEMBER("node_eventStory", engine::Node),
        LAYOUT_MEMBER_OPTIONAL("node_grayout", engine::Node),
        LAYOUT_MEMBER("txt_restriction", engine::Label),
        LAYOUT_MEMBER("img_restriction_continue_disable", engine::Scale9Sprite),
        LAYOUT_MEMBER("img_restriction_npc", engine::Scale9Sprite),
        LAYOUT_MEMBER_OPTIONAL("node_restriction", engine::Node),
        LAYOUT_MEMBER("txt_hp", engine::Label),
        LAYOUT_MEMBER("txt_lv", engine::Label),
        LAYOUT_MEMBER_OPTIONAL("node_badge", engine::Node),
        LAYOUT_MEMBER("img_badge_on1", engine::Sprite),
        LAYOUT_MEMBER("img_badge_on2", engine::Sprite),
        LAYOUT_MEMBER("img_badge_on3", engine::Sprite),
        LAYOUT_MEMBER("img_badge_off1", engine::Sprite),
        LAYOUT_MEMBER("img_badge_off2", engine::Sprite),
        LAYOUT_MEMBER("img_badge_off3", engine::Sprite),
    };
    static const layoutmembers::Contract kContract("Classes/pelmora/parts/quest/QuestListItem", kMembers,
                                                   false);
    return &kContract;
}
// The bool exists for its initialiser, which registers the table during static initialisation,
// before any layout is loaded from main onwards.
[[maybe_unused]] const bool kQuestListItemRegistered =
    registerMemberContract<QuestListItem>(&membersOfQuestListItem);

engine::SEL_CCControlHandler QuestListItem::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const char* name) {
    // Each handler is listed with and without the closing colon, so a layout may spell the
    // selector either way.
    static constexpr handlertable::Button<QuestListItem> kButtons[] = {
        {"onClickedSelectButton", &QuestListItem::onClickedSelectButton},
        {"onClickedSelectButton:", &QuestListItem::onClickedSelectButton},
        {"onClickedRelationButton", &QuestListItem::onClickedRelationButton},
        {"onClickedRelationButton:", &QuestListItem::onClickedRelationButton},
        {"onClickedBadgeDetailButton", &QuestListItem::onClickedBadgeDetailButton},
        {"onClickedBadgeDetailButton:", &QuestListItem::onClickedBadgeDetailButton},
    };
    // A name that is not in the table, or one meant for another target, falls through to the base
    // class.
    if (target == this) {
        if (auto handler = handlertable::find(kButtons, name)) return handler;
    }
    return PartsBase::onResolveCCBCCControlSelector(target, name);
}

// A disabled row ignores its buttons, and a callback that was never set is skipped. The two
// handlers below keep the same rule.
void QuestListItem::onClickedSelectButton(engine::Ref*, unsigned int) {
    if (!record.isDisabled && onSelect) onSelect(this);
}
void QuestListItem::onClickedRelationButton(engine::Ref*, unsigned int) {
    if (!record.isDisabled && onRelation) onRelation(this);
}
void QuestListItem::onClickedBadgeDetailButton(engine::Ref*, unsigned int) {
    if (!record.isDisabled && onBadgeDetail) onBadgeDetail(this);
}

// A layout without a mask node counts as active; only a visible mask makes the row inactive.
bool QuestListItem::isActive() {
    engine::Node* mask = getObject("node_mask");
    return !(mask && mask->isVisible());
}

// The state lives in the cover node's visibility and nowhere else, so showing or hiding that node
// changes the answer. Without the node the row is never gray.
bool QuestListItem::isGrayout() const {
    engine::Node* cover = _nodeGrayout.get();
    return cover && cover->isVisible();
}

void QuestListItem::installInfoTouch() {
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    // A reused cell keeps one listener: the former row's goes (the cell registers no other).
    dispatcher->removeEventListenersForTarget(this);
    // The info button hears its touches through this listener only, so that a hold can be
    // timed and the list still scrolls.
    if (_itemInfoButton) _itemInfoButton->setTouchEnabled(false);
    auto* infoTouch = engine::EventListenerTouchOneByOne::create();
    // A claimed touch is not offered to the listeners below this one, which is why each handler
    // passes it on to listView by hand.
    infoTouch->setSwallowTouches(true);
    infoTouch->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) {
        engine::ControlButton* button = _itemInfoButton.get();
        // Refusing the touch leaves it to other listeners and starts no hold timer, so touches the
        // button does not accept have no effect here.
        if (!button || !button->onTouchBegan(touch, event)) return false;
        // All hold state is set anew for each touch, before the timer starts, so nothing of the
        // previous touch can count towards this one.
        touchStart = touch->getLocation();
        touchMoved = false;
        holdFired = false;
        holdTime = 0;
        schedule([this](float dt) { updateTapHold(dt); }, kHoldKey);
        if (listView) listView->onTouchBegan(touch, event);
        return true;
    };
    infoTouch->onTouchMoved = [this](engine::Touch* touch, engine::Event* event) {
        if (engine::ControlButton* button = _itemInfoButton.get()) button->onTouchMoved(touch, event);
        const engine::Vec2 at = touch->getLocation();
        // The flag is only ever raised during a touch: a finger that wanders off and comes back to
        // its starting point still counts as moved.
        if (std::fabs(at.x - touchStart.x) > kHoldMoveLimit ||
            std::fabs(at.y - touchStart.y) > kHoldMoveLimit)
            touchMoved = true;
        if (listView) listView->onTouchMoved(touch, event);
    };
    infoTouch->onTouchEnded = [this](engine::Touch* touch, engine::Event* event) {
        // When the hold has already fired, updateTapHold has stopped the timer and cleared the
        // time itself.
        if (!holdFired) {
            unschedule(kHoldKey);
            holdTime = 0;
        }
        if (engine::ControlButton* button = _itemInfoButton.get()) button->onTouchEnded(touch, event);
        if (listView) listView->onTouchEnded(touch, event);
    };
    infoTouch->onTouchCancelled = [this](engine::Touch* touch, engine::Event* event) {
        if (engine::ControlButton* button = _itemInfoButton.get()) button->onTouchCancelled(touch, event);
        if (listView) listView->onTouchCancelled(touch, event);
    };
    // Binding the listener to this node lets the removal above find it on the next load, and ties
    // it to the object that the handlers capture as this.
    dispatcher->addEventListenerWithSceneGraphPriority(infoTouch, this);
}

// Adds up frame times until the hold is long enough. It stops its own timer at that point, so it
// fires at most once per touch, and it opens the detail page of the card stored in userCardId.
void QuestListItem::updateTapHold(float dt) {
    holdTime += dt;
    if (holdTime < kHoldSeconds) return;
    unschedule(kHoldKey);
    holdFired = true;
    holdTime = 0;
    // Checked only after the timer has been stopped: a touch that moved ends its hold here too,
    // but without the sound or the page change.
    if (touchMoved) return;
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
    setIsMovePage(true);
    PrinceDetailLayerParameter::changeToOwnPrince(userCardId);
}

// Puts the shared nodes back to a known state, since many of the display methods only show what
// they need and would otherwise leave a former row's icons in view. It reads the record, so the
// new record must be in place before.
void QuestListItem::resetDisplay() {
    runTimeline(_ccbNew.get(), "idle");
    runTimeline(_ccbAttribute.get(), "Default Timeline");
    for (int i = 0; i < 4; ++i) {
        questlistitem::setVisible(_imgProgressIcon[i].get(), false);
        questlistitem::setVisible(_imgFreeIcon[i].get(), false);
    }
    questlistitem::setVisible({_nodeFreeQuestItemframe.get(), _nodeHeart.get(), _nodeRestriction.get(),
                               _nodeBadge.get(), _nodeGrayout.get()},
                              false);
    for (const char* name : {"node_bonus", "node_special", "node_time", "_nodeExchangeItem"})
        setNodeVisible(name, false);
    // These texts are shown again here because the cell may have served a row kind without them.
    questlistitem::setVisible({_txtEnemyLvLabel.get(), _txtHpLabel.get(), _txtLv.get(), _txtHp.get()}, true);
    // A row without a provider has no use for the timer that a former row may have left running
    // under this key.
    if (!record.remainTimeProvider) unschedule("updateRemainTime");
}

// Needs the record to be filled in first. The list is kept because the touch handlers pass their
// touches on to it, and the reset must come before the branch, or it would hide what the branch
// has just shown.
void QuestListItem::onQuestInfoLoaded(engine::ScrollView* list) {
    listView = list;
    installInfoTouch();
    resetDisplay();
    currentDispType = record.dispType;
    switch (record.dispType) {
    case CellQuestStory::DISP_QUEST:
        questlistitem::setImg(_imgBk.get(), kFrameQuest);
        setQuestRowIcon();
        questlistitem::setVisible(_nodeLv.get(), false);
        questlistitem::setVisible(_nodeStoryCount.get(), false);
        questlistitem::setVisible(_nodeChapter.get(), true);
        // Quest and free quest rows show a quest image, not a card, so the button that leads to a
        // card's page is switched off.
        questlistitem::setEnabled(_itemInfoButton.get(), false);
        dispQuestInfo();
        break;
    case CellQuestStory::DISP_STORY_QUEST:
        questlistitem::setImg(_imgBk.get(), kFrameStoryQuest);
        setImg("_img_quest_icon", PelmoraResourceUtil::getCardImagePath(record.cardId, 1));
        questlistitem::setVisible(_nodeLv.get(), true);
        questlistitem::setVisible(_nodeStoryCount.get(), false);
        questlistitem::setVisible(_nodeChapter.get(), false);
        questlistitem::setText(_txtLvValue.get(), std::to_string(record.levelValue));
        dispQuestInfo();
        break;
    case CellQuestStory::DISP_FREE_QUEST:
        questlistitem::setImg(_imgBk.get(), kFrameFree);
        setQuestRowIcon();
        questlistitem::setVisible(_nodeLv.get(), false);
        questlistitem::setVisible(_nodeStoryCount.get(), false);
        questlistitem::setVisible(_nodeChapter.get(), false);
        questlistitem::setEnabled(_itemInfoButton.get(), false);
        dispQuestInfo();
        break;
    case CellQuestStory::DISP_CARD_STORY:
        dispCardStoryInfo();
        break;
    case CellQuestStory::DISP_MAIN_STORY:
        dispMainStoryInfo();
        break;
    case CellQuestStory::DISP_EVENT_STORY:
        dispEventStoryInfo();
        break;
    case CellQuestStory::DISP_CORRELATIVE_STORY:
    case CellQuestStory::DISP_CORRELATIVE_QUEST:
        dispCorrelativeStoryInfo();
        break;
    case CellQuestStory::DISP_PRINCE_DETAIL_STORY:
        dispPrinceDetailStoryInfo();
        break;
    case CellQuestStory::DISP_SIDE_STORY:
        dispSideStoryInfo();
        break;
    case CellQuestStory::DISP_AREA_STORY:
        dispAreaStoryInfo();
        break;
    case CellQuestStory::DISP_ONEDAY_PRINCE_STORY:
        dispOneDayPrinceStoryInfo();
        break;
    case CellQuestStory::DISP_STORY_ONLY:
        dispStoryOnlyInfo();
        break;
    case CellQuestStory::DISP_FREE_QUEST_STORY:
        dispFreeQuestStoryInfo();
        break;
    case CellQuestStory::DISP_MEMORY_STORY:
        dispMemoryStoryInfo();
        break;
    // An invalid type is reported and the row stays as the reset left it; a value outside the
    // known types is passed over without a report.
    case CellQuestStory::DISP_INVALID:
        layoutmembers::reportAssertion("Classes/pelmora/parts/quest/QuestListItem", __LINE__,
                                       "onQuestInfoLoaded");
        break;
    default:
        break;
    }
    // Asked after the branch, because dispPlayLimit may have shown the cover on the way: a row
    // with a play limit and 0 plays left is gray here even when its record is not disabled.
    if (record.isDisabled || isGrayout()) {
        questlistitem::setVisible(_nodeGrayout.get(), true);
        // A gray row gives up its badges, bonus and time notes, whichever of them the branch has
        // switched on.
        questlistitem::setVisible({_ccbNew.get(), _ccbAttribute.get(), _nodeRestriction.get()}, false);
        for (const char* name : {"node_bonus", "node_special", "node_time", "node_limit"})
            setNodeVisible(name, false);
    }
    // Compared only now, since dispQuestInfo gives questId its new value during the branch. A
    // reused cell that has come to show another quest loses the arrow it carried before.
    if (arrowDrawQuestId == questId)
        setTutorialArrow();
    else if (engine::Node* arrow = getChildByName("guideArrow"))
        arrow->removeFromParentAndCleanup(true);
}

// The row's own icon, never the former row's of a reused cell. An empty image id names no
// file: the icon shows as missing without asking the file system for the folder.
void QuestListItem::setQuestRowIcon() {
    if (!record.imageId.empty()) {
        setImg("_img_quest_icon", resourcenames::join("images/ui/", record.imageId));
        return;
    }
    if (auto* icon = getObjectAs<engine::Sprite>("_img_quest_icon")) icon->setMissingArt("images/ui/");
}

// The part number comes from the quest root, reached through the row's group, and the two other
// numbers come from the record. A zero group or sequence number ends the method before any lookup
// is made.
void QuestListItem::setChapterLabel() {
    if (record.questGroupId == 0 || record.rootSeqNo == 0) {
        questlistitem::setVisible(_txtChapValue.get(), false);
        return;
    }
    const MQuestRoot& root =
        MQuestRootDao::selectById(MQuestGroupDao::selectById(record.questGroupId).questRootId);
    questlistitem::setText(_txtChapValue.get(),
                           PelmoraFormat::format(CCINIParserManager::getInstance()->getCNLang("02425"),
                                                 root.partNo, record.rootOrTotalSeqNo, record.rootSeqNo));
    questlistitem::setVisible(_txtChapValue.get(), true);
}

// The provider is asked again on every tick, which is what makes the text count down; the elapsed
// time passed in is not needed.
void QuestListItem::updateRemainTime(float) {
    if (!record.remainTimeProvider) return;
    setText("txt_time", PelmoraFormat::format(CCINIParserManager::getInstance()->getCNLang("02424"),
                                              record.remainTimeProvider()));
}

// A provider gives a running countdown and wins over the fixed text; with neither, the time node
// is hidden. A sudden quest has its own background in both cases, while other quests get one
// background for the countdown and another for the fixed text.
void QuestListItem::dispRemainTime() {
    const bool sudden = SuddenQuestLogic::isSuddenQuest(record.questGroupId);
    if (record.remainTimeProvider) {
        setNodeVisible("node_time", true);
        setNodeVisible("img_time_sudden", sudden);
        setNodeVisible("img_time_act", !sudden);
        setNodeVisible("img_time_norm", false);
        // The timer first fires after a full second, so the text is set once by hand; otherwise
        // the former row's time would stand there until then.
        updateRemainTime(0);
        schedule([this](float dt) { updateRemainTime(dt); }, 1.0f, "updateRemainTime");
        return;
    }
    unschedule("updateRemainTime");
    if (!record.remainTimeText.empty()) {
        setNodeVisible("node_time", true);
        setNodeVisible("img_time_sudden", sudden);
        setNodeVisible("img_time_act", false);
        setNodeVisible("img_time_norm", !sudden);
        setText("txt_time", record.remainTimeText);
    } else {
        setNodeVisible("node_time", false);
    }
}

// The label and the cover depend on the plays left: with 3 left the label shows and the row is
// clear, with 0 left the label goes and the row is covered. onQuestInfoLoaded reads the cover
// afterwards to treat the row as gray.
void QuestListItem::dispPlayLimit() {
    if (!record.hasPlayLimit) {
        setNodeVisible("node_limit", false);
        questlistitem::setVisible(_nodeGrayout.get(), false);
        return;
    }
    setNodeVisible("node_limit", record.remainingPlays > 0);
    questlistitem::setVisible(_nodeGrayout.get(), record.remainingPlays == 0);
    setText("txt_limit", PelmoraFormat::format(CCINIParserManager::getInstance()->getCNLang("02997"),
                                               record.remainingPlays));
}

namespace {
// The check itself brings the image into the texture cache, so a true answer also means that
// setting the image next finds it there.
bool loads(const std::string& path) {
    return engine::TextureCache::getInstance()->addImage(path) != nullptr;
}
// For the id "gift" the name ends in gift_01.png while the group is open and in gift_02.png once
// it is complete.
std::string clearRewardImage(const MQuestGroup& group, bool complete) {
    return resourcenames::join("images/ui/", group.clearRewardImageId + (complete ? "_02.png" : "_01.png"));
}
} // namespace

// Finds the group through questId, which therefore has to be set before the call. Play status 2 of
// the group selects the completed picture.
void QuestListItem::setClearRewardIcom() {
    if (!_imgDropitem.get()) return;
    const MQuestGroup& group = MQuestGroupDao::selectById(MQuestDao::selectById(questId).questGroupId);
    // A story row whose group has no reward lottery shows no reward at all.
    if (record.dispType == CellQuestStory::DISP_STORY_ONLY && group.clearRewardLotteryId == 0) {
        questlistitem::setVisible(_imgDropitem.get(), false);
        return;
    }
    const TQuestGroupStatus& status =
        TQuestGroupStatusDao::selectById(PlatformUtils::getAccountId<long long>(), group.questGroupId);
    const std::string image = clearRewardImage(group, status.playStatus == 2);
    if (!loads(image)) return;
    questlistitem::setImg(_imgDropitem.get(), image);
    questlistitem::setVisible(_imgDropitem.get(), true);
}

// Collects the group's completion items, marks those the player has obtained, fills the four icons
// by item number and then chooses the reward picture from the count. Like setClearRewardIcom, it
// works from questId.
void QuestListItem::setTreasureIcom() {
    questlistitem::setVisible(_nodeFreeQuestItemframe.get(), true);
    const MQuestGroup& group = MQuestGroupDao::selectById(MQuestDao::selectById(questId).questGroupId);
    const std::int64_t account = PlatformUtils::getAccountId<long long>();
    // Day strings are compared instead of times, so the hour at which an item was obtained does
    // not matter. The synced time is used, not the device clock.
    const std::string today = DateUtil::format("%Y-%m-%d", TimeSyncLogic::getInstance()->getSyncedUnixTime());
    std::vector<QuestCompItemInfo> infos;
    auto [begin, end] = MQuestGroupCompItemDao::selectAll();
    for (auto it = begin; it != end; ++it) {
        const MQuestGroupCompItem& item = it->second;
        if (item.questGroupId != group.questGroupId) continue;
        QuestCompItemInfo info;
        info.questGroupCompItemId = item.questGroupCompItemId;
        info.questGroupId = item.questGroupId;
        info.lotteryId = item.lotteryId;
        info.itemImageId = item.itemImageId;
        info.seqNo = item.seqNo;
        // The search ends at the first status row that marks the item as obtained. Rows of other
        // accounts and other items are passed over.
        auto [sBegin, sEnd] = TQuestGroupCompItemStatusDao::selectAll();
        for (auto st = sBegin; st != sEnd && !info.obtained; ++st) {
            const TQuestGroupCompItemStatus& got = st->second;
            if (got.accountId != account || got.questGroupCompItemId != item.questGroupCompItemId) continue;
            // For type 2 any status row of this account is enough; type 3 also needs the right
            // day, and other types leave the item unobtained.
            if (group.compType == 2) info.obtained = true;
            // A daily item counts when the day written in its date is today's local day.
            if (group.compType == 3) info.obtained = QuestCompItemInfo::itemGetDay(got.itemGetDate) == today;
        }
        infos.push_back(info);
    }
    int obtainedCount = 0;
    for (const QuestCompItemInfo& info : infos)
        obtainedCount += info.obtained ? 1 : 0;
    for (int slot = 1; slot <= 4; ++slot) {
        // Stays in place for a slot without an item, an item not yet obtained, and an item whose
        // own image cannot be loaded.
        std::string image = "images/ui/ite_00004.png";
        for (const QuestCompItemInfo& info : infos) {
            // Slots go by the item's number, not its place in the list: an item numbered 3 fills
            // the third icon even when there is no second. If two items share a number, the first
            // one decides.
            if (info.seqNo != slot) continue;
            if (info.obtained) {
                // joined, not concatenated: a row's "../" name would load a file outside the images
                const std::string got = resourcenames::join(
                    info.itemImageId.rfind("pri_", 0) == 0 ? "images/prince/" : "images/ui/",
                    info.itemImageId);
                // An empty joined name is not tried, so the slot keeps its default picture.
                if (!got.empty() && loads(got)) image = got;
            }
            break;
        }
        engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(image);
        engine::Sprite* icon = _imgFreeIcon[slot - 1].get();
        if (!texture || !icon) continue;
        questlistitem::setImg(icon, image);
        const engine::Size size = texture->getContentSize();
        // Each axis is scaled by itself to reach 26 by 26: a 52 by 104 picture gets 0.5 and 0.25.
        // The size check keeps a zero side out of the division.
        if (size.width > 0 && size.height > 0) icon->setScale(26 / size.width, 26 / size.height);
        icon->setVisible(true);
    }
    if (_imgDropitem.get()) {
        // Counts all items of the group, also those numbered outside the four slots: with five
        // items and four obtained the group is still open. Without items, 0 equals 0 and the
        // completed picture is chosen.
        const std::string image = clearRewardImage(group, obtainedCount == static_cast<int>(infos.size()));
        if (loads(image)) {
            questlistitem::setImg(_imgDropitem.get(), image);
            questlistitem::setVisible(_imgDropitem.get(), true);
        } else {
            questlistitem::setVisible(_imgDropitem.get(), false);
        }
    }
}

// Shows the group's items as exchange goods, without regard to whether the player has them, and
// uses the exchange node in place of the item frame that setTreasureIcom shows.
void QuestListItem::setExchangeItemIcom() {
    questlistitem::setVisible(_nodeFreeQuestItemframe.get(), false);
    const std::int64_t groupId = MQuestDao::selectById(questId).questGroupId;
    std::vector<MQuestGroupCompItem> items;
    auto [begin, end] = MQuestGroupCompItemDao::selectAll();
    // An item numbered outside the four slots is not shown.
    for (auto it = begin; it != end; ++it)
        if (it->second.questGroupId == groupId && it->second.seqNo >= 1 && it->second.seqNo <= 4)
            items.push_back(it->second);
    // The stable sort keeps table order between items with the same number, so their icons do not
    // change places from one load to the next.
    std::stable_sort(
        items.begin(), items.end(),
        [](const MQuestGroupCompItem& a, const MQuestGroupCompItem& b) { return a.seqNo < b.seqNo; });
    setNodeVisible("_nodeExchangeItem", true);
    for (const auto& icon : _imgExchangeItem)
        questlistitem::setVisible(icon.get(), false);
    // The icons are filled in sorted order, not by item number: items numbered 2 and 4 take the
    // first and second icon. An item whose image fails to load leaves its icon hidden, and the
    // later ones do not move up.
    for (std::size_t n = 0; n < items.size() && n < 4; ++n) {
        const std::string image = resourcenames::join("images/ui/", items[n].itemImageId);
        if (!loads(image)) continue;
        questlistitem::setImg(_imgExchangeItem[n].get(), image);
        questlistitem::setVisible(_imgExchangeItem[n].get(), true);
    }
    setClearRewardIcom();
}

// With done 2 and count 3, the first two icons get the reached picture and the third the open one;
// the fourth stays hidden from resetDisplay. A count above 4 is cut to the four icons there are.
void QuestListItem::setProgressIcon(int done, int count) {
    for (int i = 1; i <= count && i <= 4; ++i) {
        engine::Sprite* icon = _imgProgressIcon[i - 1].get();
        const char* image = i <= done ? "images/ui/ico_00006.png" : "images/ui/ico_00007.png";
        if (loads(image)) questlistitem::setImg(icon, image);
        questlistitem::setVisible(icon, true);
    }
}

void QuestListItem::dispRestrictionInfo(std::int64_t forQuestId) {
    // All the nodes are needed together, so a layout lacking one of them shows no restriction at
    // all.
    if (!_nodeRestriction.get() || !_imgRestrictionContinueDisable.get() || !_imgRestrictionNpc.get() ||
        !_txtRestriction.get())
        return;
    const MQuestGroup& group = MQuestGroupDao::selectById(record.questGroupId);
    // Groups with this flag show no restriction note, and dispQuestInfo hides their bonus notes as
    // well.
    if (group.unquitableFlg == 1) return;
    const bool npcOnly = QuestNpcSupportLogic::isNpcOnly(static_cast<long>(forQuestId));
    const bool noContinue = group.continueEnableFlg != 1;
    if (!npcOnly && !noContinue) return;
    questlistitem::setVisible(_nodeRestriction.get(), true);
    questlistitem::setVisible(_imgRestrictionContinueDisable.get(), noContinue);
    questlistitem::setVisible(_imgRestrictionNpc.get(), npcOnly);
    // Both pictures may show at once, but there is one text, and the NPC rule wins: its text is
    // used even when continuing is also barred.
    questlistitem::setText(_txtRestriction.get(),
                           CCINIParserManager::getInstance()->getCNLang(npcOnly ? "02422" : "02423"));
}

namespace {

// The time left of an event's bonus hours that the player chose, when the row belongs to a running
// event with chosen hours; none otherwise.
std::optional<std::int64_t> eventBonusRemain(std::int64_t planEventId, std::int64_t now) {
    // The id is checked before the lookup, so a row without an event, or with one not in the data,
    // simply has no bonus time.
    if (planEventId == 0 || !MPlanEventDao::isById(planEventId)) return std::nullopt;
    const MPlanEvent& event = MPlanEventDao::selectById(planEventId);
    if (event.planEventType != 3 && event.planEventType != 4) return std::nullopt;
    if (!DateUtil::isStillValidNow(now, event.planEventStartDate, event.planEventEndDate))
        return std::nullopt;
    if (event.bonusTimeType != 1) return std::nullopt;
    const std::int64_t start = NotificationUtil::recentBonusTimes(event, now).first;
    // The setting is in hours. It is widened to 64 bits before the multiplication so that the
    // seconds cannot overflow an int.
    const std::int64_t period =
        static_cast<std::int64_t>(PelmoraAppConfig::getAsInt(APP_CONFIG_EVENT_BONUS_TIME_EFFECT_PERIOD, 0)) *
        3600;
    // With a period of 2 hours and a start 3000 seconds ago this gives 7200 - 3000 = 4200 seconds.
    // Once the period has passed the result is below zero, and it is returned as it is.
    return start + period - now;
}

} // namespace

// All effects share two nodes, one for special and one for bonus texts, so of several effects
// using the same node the last one in the record stays visible. A type outside 0 to 8 hides both
// nodes, including what earlier effects have shown.
void QuestListItem::dispBonusEffects() {
    if (record.bonusEffects.empty()) {
        setNodeVisible("node_special", false);
        setNodeVisible("node_bonus", false);
        return;
    }
    CCINIParserManager* texts = CCINIParserManager::getInstance();
    const std::int64_t now = TimeSyncLogic::getInstance()->getSyncedUnixTime();
    for (const MQuestGroupBonusEffectTerm& term : record.bonusEffects) {
        const MBonusEffect& effect = MBonusEffectDao::selectById(term.bonusEffectId);
        const int param = effect.bonusEffectParam;
        std::string remain = DateUtil::remainTimeString(
            DateActivationConditionLogic::getPartRemainTime(term.dateActivationId, static_cast<long>(now)));
        const int type = effect.bonusEffectType;
        // For these two types the time left of the chosen hours replaces the one from the
        // activation date; if there is no such time, the date's own stays.
        if (type == 4 || type == 8)
            if (const auto left = eventBonusRemain(record.planEventId, now))
                remain = DateUtil::remainTimeString(*left);
        if (type >= 0 && type <= 3) {
            // Indexed directly by type, so the order of the texts must follow types 0 to 3.
            static constexpr const char* kTexts[] = {"02401", "02402", "02403", "02404"};
            setNodeVisible("node_special", true);
            setText("txt_special", PelmoraFormat::format(texts->getCNLang(kTexts[type]), param, remain));
        } else if (type == 4) {
            setNodeVisible("node_special", true);
            // Here the time comes first and the value second, the reverse of the case above, so
            // the text's placeholders must follow that order. The parameter is in hundredths: 150
            // is passed as 1.5.
            setText("txt_special", PelmoraFormat::format(texts->getCNLang("02405"), remain,
                                                         static_cast<double>(param) / 100.0));
        } else if (type >= 5 && type <= 7) {
            setNodeVisible("node_bonus", true);
            // These types bring their own wording from the effect data, so neither the parameter
            // nor the time left is used.
            setText("txt_bonus", effect.iconText);
        } else if (type == 8) {
            setNodeVisible("node_special", true);
            setText("txt_special", PelmoraFormat::format(texts->getCNLang("02406"), remain));
        } else {
            setNodeVisible("node_special", false);
            setNodeVisible("node_bonus", false);
        }
    }
}

// Fills a quest row in an order that matters: bonus, time and limit come from the record alone,
// then the current quest is chosen, and only then do the completion icons and the restriction
// follow, since they work from that quest's id.
void QuestListItem::dispQuestInfo() {
    questlistitem::setText(_txtQuestNameLabel.get(), record.questGroupName);
    questlistitem::setVisible(_nodeQuest.get(), true);
    questlistitem::setVisible({_nodeStory.get(), _nodeMainStory.get(), _nodeEventStory.get()}, false);
    for (const char* name : {"node_rela", "node_special", "node_bonus"})
        setNodeVisible(name, false);
    dispBonusEffects();
    // Comes after dispBonusEffects, which may just have shown these nodes.
    if (MQuestGroupDao::selectById(record.questGroupId).unquitableFlg == 1) {
        setNodeVisible("node_special", false);
        setNodeVisible("node_bonus", false);
    }
    // Replaces the frame that onQuestInfoLoaded has set for the row's type before calling this
    // method.
    if (SuddenQuestLogic::isSuddenQuest(record.questGroupId))
        questlistitem::setImg(_imgBk.get(), kFrameSudden);
    dispRemainTime();
    dispPlayLimit();
    const int t = record.questGroupType;
    if (t == 0 || t == 4 || t == 5 || t == 17) {
        setChapterLabel();
        questlistitem::setVisible(_txtChapValue.get(), true);
    } else {
        questlistitem::setVisible(_txtChapValue.get(), false);
    }
    questlistitem::setText(_txtEnemyLvLabel.get(), record.monsterLevel);
    questlistitem::setText(_txtHpLabel.get(), std::to_string(record.playCost));

    // The current quest: the first not yet cleared, or with replays the first cleared.
    const std::vector<MQuest> quests = questsOfGroupAscending(record.questGroupId);
    questlistitem::setVisible(_ccbNew.get(), false);
    const std::int64_t account = PlatformUtils::getAccountId<long long>();
    // Points into quests, which must not be changed while the pointer is in use.
    const MQuest* current = nullptr;
    int progress = 0;
    for (const MQuest& q : quests) {
        // Set before the checks, so that every break leaves the quest it stopped at, and a group
        // with all quests cleared ends on its last. With statuses 2, 2, 0 the third quest is
        // current, progress is the second's number and the new badge shows; with replays on, the
        // loop stops at the first.
        current = &q;
        // A quest the account has no status for counts as new, just like one with status 0.
        // Testing this first keeps the lookup below to rows that exist.
        if (!TQuestStatusDao::isById(account, q.questId)) {
            questlistitem::setVisible(_ccbNew.get(), true);
            break;
        }
        const int status = TQuestStatusDao::selectById(account, q.questId).playStatus;
        if (status == 0) {
            questlistitem::setVisible(_ccbNew.get(), true);
            break;
        }
        // Status 1 stops here without the new badge, and progress keeps the number of the last
        // cleared quest before it.
        if (status == 1) break;
        // Status 3 counts towards progress but ends the search, whereas status 2 lets it go on to
        // the next quest.
        if (status == 3) {
            progress = q.questSeqNo;
            break;
        }
        if (status == 2) {
            progress = q.questSeqNo;
            if (record.replayFlg == 1) break;
        }
    }
    // Stands in for a group without quests, so the lines below need no null check. It is a named
    // local because quest may refer to it until the end of the method.
    const MQuest empty;
    const MQuest& quest = current ? *current : empty;
    if (quest.questEffectiveAttr != 0) {
        const std::string path = PelmoraResourceUtil::getCardAttrImagePath(quest.questEffectiveAttr, 0);
        // The attribute part is shown only when its image loads.
        if (engine::TextureCache::getInstance()->addImage(path)) {
            if (_ccbAttribute) _ccbAttribute->setImg("img_attr", path);
            questlistitem::setVisible(_ccbAttribute.get(), true);
        }
    } else {
        questlistitem::setVisible(_ccbAttribute.get(), false);
    }
    // Set before the switch below: the reward, item and exchange methods find their group through
    // questId.
    questId = quest.questId;
    relatedStoryId = quest.questBeforeStoryId;
    userCardId = record.userCardId;
    displayedCost = record.playCost;

    switch (record.compType) {
    case 1:
        // Until the forced tutorial is over the row shows a fixed one of two steps, whatever the
        // real progress is.
        if (ConfigTutorialState::getInstance()->isForceTutorialFinished())
            setProgressIcon(progress, static_cast<int>(quests.size()));
        else
            setProgressIcon(1, 2);
        setClearRewardIcom();
        break;
    case 0:
        setClearRewardIcom();
        break;
    case 4:
        setExchangeItemIcom();
        break;
    case 6:
        setBadgeIcon();
        break;
    // Every completion type not named above is shown as a set of collectable items.
    default:
        setTreasureIcom();
        break;
    }
    // Uses the quest chosen above, because the NPC rule is asked for a single quest and not for
    // the whole group.
    dispRestrictionInfo(questId);
}

// getBadgeProgress writes both counts into its arguments. A group without badges returns early,
// and the badge node stays hidden as resetDisplay left it.
void QuestListItem::setBadgeIcon() {
    int earned = 0;
    int total = 0;
    ScoreAttackLogic::getBadgeProgress(earned, total, record.questGroupId);
    if (total == 0) return;
    questlistitem::setVisible(_nodeBadge.get(), true);
    for (int slot = 0; slot < 3; ++slot) {
        // A slot shows one of its two pictures or none: with 1 of 2 badges earned, the first slot
        // is on, the second off, and the third shows nothing.
        questlistitem::setVisible(_imgBadgeOn[slot].get(), slot < total && slot < earned);
        questlistitem::setVisible(_imgBadgeOff[slot].get(), slot < total && slot >= earned);
    }
    // Badges take the place of the reward picture, which a former row may have left visible.
    questlistitem::setVisible(_imgDropitem.get(), false);
}

// Remembers the quest, so that loading the row again for the same quest draws the arrow anew. The
// old arrow is removed first, which keeps it to one per row however often this is called.
void QuestListItem::setTutorialArrow() {
    arrowDrawQuestId = questId;
    if (engine::Node* old = getChildByName("guideArrow")) old->removeFromParentAndCleanup(true);
    engine::Node* arrow = PartsBase::loadUI("ccbi/parts/tutorial/TutorialGuideArrow");
    // If the arrow's layout cannot be loaded, the row goes on without one, the old arrow being
    // gone already.
    if (!arrow) return;
    arrow->setRotation(180);
    arrow->setPosition(engine::Vec2(engine::Director::getInstance()->getWinSize().width / 2, getPositionY()));
    // onQuestInfoLoaded and the removal above find the arrow by this name, so all three must
    // agree.
    arrow->setName("guideArrow");
    addChild(arrow);
    // The row is drawn above the rows after it.
    if (getParent()) getParent()->setLocalZOrder(2147483636);
}
