#include "Classes/pelmora/parts/quest/QuestListItem.h"

#include <cmath>

#include "Classes/pelmora/Scene/PelmoraSceneType.h"
#include "Classes/pelmora/core/PelmoraFormat.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/quest/MQuestDao.h"
#include "Classes/pelmora/data/quest/TQuestStatusDao.h"
#include "Classes/pelmora/logic/SuddenQuestLogic.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/pelmora/startup/CCINIParserManager.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/events/Touch.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/renderer/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"

namespace {
constexpr const char* kFrameQuest = "images/ui/tab_00057.png";
constexpr const char* kFrameStoryQuest = "images/ui/tab_00003.png";
constexpr const char* kFrameFree = "images/ui/tab_00004.png";
constexpr const char* kFrameSudden = "images/ui/tab_00178.png";
constexpr const char* kHoldKey = "updateTapHold";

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

QuestListItem* QuestListItem::createNode() {
    return dynamic_cast<QuestListItem*>(PartsBase::loadUI(kLayout));
}

QuestListItem::~QuestListItem() {
    if (infoTouch)
        engine::Director::getInstance()->getEventDispatcher()->removeEventListener(infoTouch.get());
}

engine::SEL_CCControlHandler QuestListItem::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const char* name) {
    if (target == this && name) {
        const std::string n = name;
        if (n == "onClickedSelectButton" || n == "onClickedSelectButton:")
            return cccontrol_selector(QuestListItem::onClickedSelectButton);
        if (n == "onClickedRelationButton" || n == "onClickedRelationButton:")
            return cccontrol_selector(QuestListItem::onClickedRelationButton);
        if (n == "onClickedBadgeDetailButton" || n == "onClickedBadgeDetailButton:")
            return cccontrol_selector(QuestListItem::onClickedBadgeDetailButton);
    }
    return PartsBase::onResolveCCBCCControlSelector(target, name);
}

void QuestListItem::onClickedSelectButton(engine::Ref*, unsigned int) {
    if (!record.isDisabled && onSelect) onSelect(this);
}
void QuestListItem::onClickedRelationButton(engine::Ref*, unsigned int) {
    if (!record.isDisabled && onRelation) onRelation(this);
}
void QuestListItem::onClickedBadgeDetailButton(engine::Ref*, unsigned int) {
    if (!record.isDisabled && onBadgeDetail) onBadgeDetail(this);
}

bool QuestListItem::isActive() {
    engine::Node* mask = getObject("node_mask");
    return !(mask && mask->isVisible());
}

bool QuestListItem::isGrayout() {
    engine::Node* cover = getObject("node_grayout");
    return cover && cover->isVisible();
}

void QuestListItem::installInfoTouch() {
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    if (infoTouch) dispatcher->removeEventListener(infoTouch.get());
    // The info button hears its touches through this listener only, so that a hold can be
    // timed and the list still scrolls.
    if (auto* button = dynamic_cast<engine::ControlButton*>(getObject("_itemInfoButton")))
        button->setTouchEnabled(false);
    infoTouch =
        engine::RefPtr<engine::EventListenerTouchOneByOne>(engine::EventListenerTouchOneByOne::create());
    infoTouch->setSwallowTouches(true);
    infoTouch->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) {
        auto* button = dynamic_cast<engine::ControlButton*>(getObject("_itemInfoButton"));
        if (!button || !button->onTouchBegan(touch, event)) return false;
        touchStart = touch->getLocation();
        touchMoved = false;
        holdFired = false;
        holdTime = 0;
        schedule([this](float dt) { updateTapHold(dt); }, kHoldKey);
        if (listView) listView->onTouchBegan(touch, event);
        return true;
    };
    infoTouch->onTouchMoved = [this](engine::Touch* touch, engine::Event* event) {
        if (auto* button = dynamic_cast<engine::ControlButton*>(getObject("_itemInfoButton")))
            button->onTouchMoved(touch, event);
        const engine::Vec2 at = touch->getLocation();
        if (std::fabs(at.x - touchStart.x) > kHoldMoveLimit ||
            std::fabs(at.y - touchStart.y) > kHoldMoveLimit)
            touchMoved = true;
        if (listView) listView->onTouchMoved(touch, event);
    };
    infoTouch->onTouchEnded = [this](engine::Touch* touch, engine::Event* event) {
        if (!holdFired) {
            unschedule(kHoldKey);
            holdTime = 0;
        }
        if (auto* button = dynamic_cast<engine::ControlButton*>(getObject("_itemInfoButton")))
            button->onTouchEnded(touch, event);
        if (listView) listView->onTouchEnded(touch, event);
    };
    infoTouch->onTouchCancelled = [this](engine::Touch* touch, engine::Event* event) {
        if (auto* button = dynamic_cast<engine::ControlButton*>(getObject("_itemInfoButton")))
            button->onTouchCancelled(touch, event);
        if (listView) listView->onTouchCancelled(touch, event);
    };
    dispatcher->addEventListenerWithSceneGraphPriority(infoTouch.get(), this);
}

void QuestListItem::updateTapHold(float dt) {
    holdTime += dt;
    if (holdTime < kHoldSeconds) return;
    unschedule(kHoldKey);
    holdFired = true;
    holdTime = 0;
    if (touchMoved) return;
    PelmoraSoundManager::getInstance()->playSE("11001", false, 1.0f);
    setIsMovePage(true);
    // Waits for PrinceDetailLayerParameter: the detail screen opens without the card.
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_PRINCE_DETAIL, nullptr));
}

void QuestListItem::resetDisplay() {
    runTimeline(getObject("ccb_new"), "idle");
    runTimeline(getObject("ccb_attribute"), "Default Timeline");
    for (int i = 1; i <= 4; ++i) {
        setNodeVisible("_img_progress_icon" + std::to_string(i), false);
        setNodeVisible("_img_free_icon" + std::to_string(i), false);
    }
    for (const char* name : {"node_FreeQuestItemframe", "node_heart", "node_restriction", "node_badge",
                             "node_grayout", "node_bonus", "node_special", "node_time", "_nodeExchangeItem"})
        setNodeVisible(name, false);
    for (const char* name : {"_txtEnemyLvLabel", "_txtHpLabel", "txt_lv", "txt_hp"})
        setNodeVisible(name, true);
    if (!record.remainTimeProvider) unschedule("updateRemainTime");
}

void QuestListItem::onQuestInfoLoaded(engine::ScrollView* list) {
    listView = list;
    installInfoTouch();
    resetDisplay();
    currentDispType = record.dispType;
    switch (record.dispType) {
    case CellQuestStory::DISP_QUEST:
        setImg("_img_bk", kFrameQuest);
        setImg("_img_quest_icon", "images/ui/" + record.imageId);
        setNodeVisible("node_lv", false);
        setNodeVisible("node_storyCount", false);
        setNodeVisible("node_chapter", true);
        setBtnEnable("_itemInfoButton", false);
        dispQuestInfo();
        break;
    case CellQuestStory::DISP_STORY_QUEST:
        setImg("_img_bk", kFrameStoryQuest);
        setImg("_img_quest_icon", PelmoraResourceUtil::getCardImagePath(record.cardId, 1));
        setNodeVisible("node_lv", true);
        setNodeVisible("node_storyCount", false);
        setNodeVisible("node_chapter", false);
        setText("_txt_lvValue", std::to_string(record.levelValue));
        dispQuestInfo();
        break;
    case CellQuestStory::DISP_FREE_QUEST:
        setImg("_img_bk", kFrameFree);
        setImg("_img_quest_icon", "images/ui/" + record.imageId);
        setNodeVisible("node_lv", false);
        setNodeVisible("node_storyCount", false);
        setNodeVisible("node_chapter", false);
        setBtnEnable("_itemInfoButton", false);
        dispQuestInfo();
        break;
    case CellQuestStory::DISP_STORY_ONLY:
        dispStoryOnlyInfo();
        break;
    case CellQuestStory::DISP_INVALID:
        engine::log(engine::LogLevel::Error, "assertion: onQuestInfoLoaded: row of no layout");
        break;
    default:
        // The story modes wait for the story lists; the cell keeps its reset state.
        break;
    }
    if (record.isDisabled || isGrayout()) {
        setNodeVisible("node_grayout", true);
        for (const char* name : {"ccb_new", "ccb_attribute", "node_restriction", "node_bonus", "node_special",
                                 "node_time", "node_limit"})
            setNodeVisible(name, false);
    }
    if (arrowDrawQuestId == questId)
        setTutorialArrow();
    else if (engine::Node* arrow = getChildByName("guideArrow"))
        arrow->removeFromParentAndCleanup(true);
}

void QuestListItem::setChapterLabel() {
    setText("_txt_chapValue", PelmoraFormat::format(CCINIParserManager::getInstance()->getCNLang("02400"),
                                                    record.chapterNo, record.rootSeqNo));
}

void QuestListItem::dispRemainTime() {
    if (record.remainTimeProvider) {
        setNodeVisible("node_time", true);
        setText("txt_time", record.remainTimeProvider());
        schedule(
            [this](float) {
                setText("txt_time", record.remainTimeProvider ? record.remainTimeProvider() : "");
            },
            1.0f, "updateRemainTime");
    } else if (!record.remainTimeText.empty()) {
        setNodeVisible("node_time", true);
        setText("txt_time", record.remainTimeText);
    }
}

void QuestListItem::dispPlayLimit() {
    setNodeVisible("node_limit", record.hasPlayLimit);
    if (record.hasPlayLimit)
        setText("txt_limit", PelmoraFormat::format(CCINIParserManager::getInstance()->getCNLang("02408"),
                                                   record.remainingPlays));
}

void QuestListItem::dispQuestInfo() {
    setText("_txtQuestNameLabel", record.questGroupName);
    setNodeVisible("node_quest", true);
    for (const char* name :
         {"node_story", "node_mainStory", "node_eventStory", "node_rela", "node_special", "node_bonus"})
        setNodeVisible(name, false);
    const MQuestGroup& group = MQuestGroupDao::selectById(record.questGroupId);
    if (SuddenQuestLogic::isSuddenQuest(record.questGroupId)) setImg("_img_bk", kFrameSudden);
    dispRemainTime();
    dispPlayLimit();
    const int t = record.questGroupType;
    if (t == 0 || t == 4 || t == 5 || t == 17) {
        setChapterLabel();
        setNodeVisible("_txt_chapValue", true);
    } else {
        setNodeVisible("_txt_chapValue", false);
    }
    setText("_txtEnemyLvLabel", record.monsterLevel);
    setText("_txtHpLabel", std::to_string(record.playCost));
    (void)group;

    // The current quest: the first not yet cleared, or with replays the first cleared.
    const std::vector<MQuest> quests = questsOfGroupAscending(record.questGroupId);
    setNodeVisible("ccb_new", false);
    const std::int64_t account = PlatformUtils::getAccountId<long long>();
    const MQuest* current = nullptr;
    for (const MQuest& q : quests) {
        current = &q;
        if (!TQuestStatusDao::isById(account, q.questId)) {
            setNodeVisible("ccb_new", true);
            break;
        }
        const int status = TQuestStatusDao::selectById(account, q.questId).playStatus;
        if (status == 0) {
            setNodeVisible("ccb_new", true);
            break;
        }
        if (status == 1 || status == 3) break;
        if (status == 2 && record.replayFlg == 1) break;
    }
    const MQuest empty;
    const MQuest& quest = current ? *current : empty;
    if (quest.questEffectiveAttr != 0) {
        const std::string path = PelmoraResourceUtil::getCardAttrImagePath(quest.questEffectiveAttr, 0);
        if (engine::TextureCache::getInstance()->addImage(path)) {
            if (auto* attr = dynamic_cast<PartsBase*>(getObject("ccb_attribute")))
                attr->setImg("img_attr", path);
            setNodeVisible("ccb_attribute", true);
        }
    } else {
        setNodeVisible("ccb_attribute", false);
    }
    questId = quest.questId;
    relatedStoryId = quest.questBeforeStoryId;
    userCardId = record.userCardId;
    displayedCost = record.playCost;
}

void QuestListItem::dispStoryOnlyInfo() {
    // A story-only row stands for its first quest.
    setImg("_img_bk", kFrameQuest);
    setText("_txtQuestNameLabel", record.questGroupName);
    setNodeVisible("node_quest", true);
    for (const char* name : {"node_story", "node_mainStory", "node_eventStory"})
        setNodeVisible(name, false);
    const std::vector<MQuest> quests = questsOfGroupAscending(record.questGroupId);
    questId = quests.empty() ? 0 : quests.front().questId;
    relatedStoryId = record.storyId;
    userCardId = record.userCardId;
    displayedCost = 0;
}

void QuestListItem::setTutorialArrow() {
    if (getChildByName("guideArrow")) return;
    engine::Node* arrow = PartsBase::loadUI("ccbi/parts/tutorial/TutorialGuideArrow");
    if (!arrow) return;
    arrow->setName("guideArrow");
    addChild(arrow);
    arrowDrawQuestId = questId;
}
