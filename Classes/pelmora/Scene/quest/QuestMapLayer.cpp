#include "Classes/pelmora/Scene/quest/QuestMapLayer.h"
#include "Classes/pelmora/Config/ConfigStaminaItemRecovery.h"
#include "Classes/pelmora/Scene/quest/QuestStaminaRecovery.h"
#include "Classes/pelmora/data/quest/MQuestGroupAreaStoryAppearanceDao.h"
#include "Classes/pelmora/parts/common/LabeledAttensionBadge.h"

#include <algorithm>
#include <cstdio>

#include "Classes/pelmora/Config/ConfigEvent.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigQuestRoadBonus.h"
#include "Classes/pelmora/Config/ConfigTutorialState.h"
#include "Classes/pelmora/Config/ConfigWorld.h"
#include "Classes/pelmora/core/PelmoraFormat.h"
#include "Classes/pelmora/data/MQuestGroupCustomDao.h"
#include "Classes/pelmora/data/quest/MAreaCustomDao.h"
#include "Classes/pelmora/data/quest/MAreaGroupDao.h"
#include "Classes/pelmora/data/quest/MQuestGroupBadgeCustomDao.h"
#include "Classes/pelmora/data/quest/TAreaGroupStatusDao.h"
#include "Classes/pelmora/logic/DateBoundaryLogic.h"
#include "Classes/pelmora/logic/DateUtil.h"
#include "Classes/pelmora/logic/TimeSyncLogic.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/common/PinchScrollView.h"
#include "Classes/pelmora/parts/main/AreaStoryListPopup.h"
#include "Classes/pelmora/parts/main/worldmap/BadgeGetRewardPopup.h"
#include "Classes/pelmora/parts/quest/QuestMapDetail.h"
#include "Classes/pelmora/parts/quest/QuestRoadBonus.h"
#include "Classes/pelmora/parts/warehouse/PrinceWarehouseModule.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/pelmora/startup/CCINIParserManager.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"

bool QuestMapLayer::_isAreaStoryRedirectPending = false;

namespace {

std::string lang(const char* id) {
    return CCINIParserManager::getInstance()->getCNLang(id);
}
void playSE(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 1.0f);
}
float heightOf(engine::Node* node) {
    return node ? node->getContentSize().height : 0.0f;
}
} // namespace

QuestMapLayer* QuestMapLayer::createWithSpriteBuilderFile(const char* file) {
    auto* reader = new engine::LayoutReader(engine::NodeLoaderLibrary::getInstance());
    engine::Node* root = reader->readNodeGraphFromFile(file ? file : kLayout, nullptr,
                                                       engine::Director::getInstance()->getWinSize());
    reader->release();
    auto* layer = dynamic_cast<QuestMapLayer*>(root);
    if (!layer) engine::log(engine::LogLevel::Error, "QuestMapLayer: %s has no area map at its root", file);
    return layer;
}

QuestMapLayer::QuestMapLayer() {
    PrinceWarehouseModule::installOn(this);
}

QuestMapLayer::~QuestMapLayer() {
    if (ConfigQuest::getInstance()->getDelegate() == this) ConfigQuest::getInstance()->setDelegate(nullptr);
    if (_staminaItemRecovery) {
        _staminaItemRecovery->setDelegate(nullptr);
        _staminaItemRecovery->release();
    }
}

bool QuestMapLayer::onAssignCCBMemberVariable(engine::Ref*, const char* name, engine::Node* node) {
    return name && PartsBaseObj::onAssignCCBMemberVariable(name, node);
}

engine::SEL_CCControlHandler QuestMapLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const char* name) {
    if (target != this || !name) return nullptr;
    const std::string n = name;
    if (n == "onClickedStory:" || n == "onClickedStory")
        return cccontrol_selector(QuestMapLayer::onClickedStory);
    if (n == "onClickedReward:" || n == "onClickedReward")
        return cccontrol_selector(QuestMapLayer::onClickedReward);
    return nullptr;
}

void QuestMapLayer::buildViews() {
    const MAreaGroup& group = MAreaGroupDao::selectById(ConfigQuest::getInstance()->areaGroupId);
    if (!isWorld2TypeBasedWorld(group.worldId)) return;
    setAllGlobalMenuEnable(false, false);
    // The white cover of world 2/3 maps; the prince preload it waits for is not in yet,
    // so it opens at once.
    _whiteCover = engine::LayerColor::create(engine::Color4B(255, 255, 255, 255));
    if (_whiteCover) {
        _whiteCover->setTag(static_cast<int>(kWhiteCoverTag));
        addChild(_whiteCover, 2147483647);
        _whiteCover->setOpacity(0);
    }
}

void QuestMapLayer::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    const MAreaGroup& group = MAreaGroupDao::selectById(ConfigQuest::getInstance()->areaGroupId);
    if (group.planEventId >= 1) {
        _planEventId = group.planEventId;
        _eventMapState = 1;
    }
    setNodeVisible("node_event_point", false);
    setNodeVisible("ccb_event_menu", false);
    setNodeVisible("_eventMenuNode", false);
}

PinchScrollView* QuestMapLayer::getScrollView() const {
    engine::Node* area = getObject("_scrollArea");
    return area ? dynamic_cast<PinchScrollView*>(area->getChildByTag(kScrollViewTag)) : nullptr;
}

void QuestMapLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    auto leave = [this](PelmoraSceneType type) {
        _nextSceneType = type;
        leaveByCaption();
        return true;
    };
    showGlobalMainMenu(true, 0, 0, leave);
    showStatusBar(false, 0, 0.2f, leave, true);
    setCaption(SCENE_QUEST_MAP_DETAIL, true, this);

    ConfigQuest* quest = ConfigQuest::getInstance();
    std::int64_t id = quest->areaGroupId;
    _enterAreaGroupId = id;
    if (!MAreaGroupDao::isById(id)) {
        quest->areaGroupId = 1;
        id = 1;
    }
    const MAreaGroup& row = MAreaGroupDao::selectById(id);
    int prefix = 0;
    if (isWorld2TypeBasedWorld(row.worldId)) {
        prefix = row.worldId;
        _isWorld2TypeMap = 1;
        multiTouchAllowed = true;
    }
    // waits for ConfigEventMap: the running event, the event panel and its request; the map
    // is still marked as an event map.
    if (row.planEventId >= 1) {
        _planEventId = row.planEventId;
        _eventMapState = 1;
    }
    // waits for TStoryStatus and ConfigSectionTutorial: the unread area story first, and the
    // section tutorial that leads on to the quest list.
    if (caption) caption->setCaptionName(row.areaGroupName);
    setupMapDetail(prefix, id);

    setNodeVisible("node_story", false);
    setBtnEnable("btn_story", false);
    // World 2/3 maps offer the area stories when a quest group of the country has one.
    if (_isWorld2TypeMap) {
        bool found = false;
        for (const MArea& area : MAreaCustomDao::selectByAreaGroupId(id)) {
            for (const MQuestGroup& group : MQuestGroupCustomDao::selectByAreaId(area.areaId)) {
                if ((group.questGroupType == 12 || group.questGroupType == 20) &&
                    MQuestGroupAreaStoryAppearanceDao::isById(group.questGroupId)) {
                    found = true;
                    break;
                }
            }
            if (found) break;
        }
        setNodeVisible("node_story", found);
        setBtnEnable("btn_story", found);
    }
    if (_eventMapState == 0) {
        setNodeVisible("_eventMenuNode", false);
        setNodeVisible("node_event_point", false);
        setNodeVisible("_bannerNode", false);
    } else {
        setNodeVisible("_naviCommentNode", false);
        setNodeVisible("_naviSprite", false);
    }
    showGageInfo();
}

void QuestMapLayer::setupMapDetail(int prefix, std::int64_t areaGroupId) {
    char path[96];
    std::snprintf(path, sizeof path, QuestMapDetail::kLayoutFormat, prefix,
                  static_cast<long long>(areaGroupId));
    _mapDetail = dynamic_cast<QuestMapDetail*>(PartsBase::loadUI(path));
    if (!_mapDetail) {
        engine::log(engine::LogLevel::Error, "QuestMapLayer: no area map part in %s", path);
        _mapDetail = QuestMapDetail::create(); // an empty map keeps the screen usable
    }
    _mapDetail->setOpenAreaEffectFunctions([this] { _isOpenAreaEffectRunning = true; },
                                           [this] { _isOpenAreaEffectRunning = false; });
    _mapDetail->setAllButtonEnableFunction([this](bool enable, bool second) {
        setButtonEnableGlobalMenuAndStatusBar(enable, second);
        if (caption) caption->setButtonEnable(enable);
    });
    _mapDetail->world2Type = _isWorld2TypeMap;
    _mapDetail->setCallbackCardLimitOver([this](QuestMapDetail*) { showCardLimitOverPopup(); });
    _mapDetail->setCallbackStamina([this](QuestMapDetail*) {
        QuestStaminaRecovery::offerRecovery(this, _staminaItemRecovery, QuestStaminaRecovery::kAreaMapTexts);
    });
    _mapDetail->setCallbackStoryBadge([this](int count) {
        auto* button = getObject("btn_story");
        LabeledAttensionBadge* badge = button ? LabeledAttensionBadge::createFromFile() : nullptr;
        if (!badge) return;
        badge->setName(kStoryBadgeName);
        badge->setLabelText(std::to_string(count));
        const engine::Size size = button->getContentSize();
        badge->setPosition(engine::Vec2(size.width * 0.5f + 15, size.height * 0.5f + 15));
        button->addChild(badge);
    });
    _mapDetail->setCallbackStaminaOver([this](QuestMapDetail*) {
        viewSingleButtonPopup(lang("01213"), lang("10001"),
                              engine::CallFunc::create([this] { hidePopup(false); }), "");
    });
    _mapDetail->setCallbackFinishedEnteringAnim([this](bool again) { onEnteringAnimFinished(again); });
    if (_isWorld2TypeMap) _mapDetail->mapScale = 1.22f;

    engine::Node* area = getObject("_scrollArea");
    if (!area) {
        engine::log(engine::LogLevel::Error, "QuestMapLayer: the layout has no _scrollArea");
        addChild(_mapDetail);
        return;
    }
    engine::Size view = area->getContentSize();
    view.height += heightOf(getObject("node_baseScroll")) - heightOf(getObject("_scrollBase"));
    PinchScrollView* scroll = PinchScrollView::create(view, nullptr);
    scroll->setPosition(engine::Vec2(0, 0));
    scroll->setContentOffset(engine::Vec2(0, 0), false);
    scroll->setDirection(engine::ScrollView::Direction::BOTH);
    scroll->setTouchEnabled(false);
    const float mapHeight = _mapDetail->getContentSize().height;
    if (_isWorld2TypeMap) {
        _mapDetail->setPosition(engine::Vec2(25, view.height - (mapHeight - 50) - 25));
        scroll->maxScale(1.22f);
    } else {
        _mapDetail->setPosition(engine::Vec2(0, view.height - mapHeight));
    }
    scroll->setContainer(_mapDetail);
    scroll->setTag(kScrollViewTag);
    area->addChild(scroll);
}

void QuestMapLayer::onEnterTransitionDidFinish() {
    PelmoraCoreLayer::onEnterTransitionDidFinish();
    if (_isAreaStoryRedirectPending) return;
    if (!_isWorld2TypeMap) {
        showCaption();
        dispPopup();
        return;
    }
    // World 2/3 maps: the focus animations wait for the map scrolling; the map part
    // reports the end of its entering at once.
    if (PinchScrollView* scroll = getScrollView()) scroll->setZoomScale(1.22f);
}

void QuestMapLayer::onEnteringAnimFinished(bool again) {
    if (!again && _isWorld2TypeMap) showCaption();
    setAllGlobalMenuEnable(!_isOpenAreaEffectRunning, _isOpenAreaEffectRunning);
    dispPopup();
}

void QuestMapLayer::dispPopup() {
    // With an area opening pending too, only the opening plays: its end registers the effect
    // and rebuilds the map with the new icon, where the icon change alone would end nowhere.
    if (_mapDetail && !_mapDetail->addAreaParam.enable && _mapDetail->showIconChangeAnim()) return;
    if (_mapDetail && _mapDetail->showNewAreaOpenedAnim()) return;
    if (showRoadOpenAnime()) return;
    if (showQuestCompPopup()) return;
    if (showRewardPopup()) return;
    if (DateBoundaryLogic::checkChangeDate()) return;
    if (showMapNotOpenPopup()) return;
    _isTouchReady = true;
    if (_mapDetail) _mapDetail->isTouchLocked = false;
    if (PinchScrollView* scroll = getScrollView()) scroll->setTouchEnabled(true);
    // waits for ConfigSectionTutorial: the pending section tutorial starts here.
}

bool QuestMapLayer::showRoadOpenAnime() {
    ConfigQuest* quest = ConfigQuest::getInstance();
    ConfigQuestRoadBonus* bonus = ConfigQuestRoadBonus::peekInstance();
    if (!quest->isOpenedRoadNow && !(bonus && bonus->isOpenedRoadNow)) return false;
    quest->isOpenedRoadNow = false;
    if (bonus) bonus->isOpenedRoadNow = false;
    auto* part = dynamic_cast<PartsBase*>(PartsBase::loadUI("ccbi/parts/anim/country/RootOpeningLayer"));
    engine::Node* top = getParent() ? getParent() : this;
    if (!part) return false; // without its animation the queue goes on
    part->setName("RootOpeningLayer");
    const engine::Size win = engine::Director::getInstance()->getVisibleSize();
    part->setPosition(engine::Vec2(win.width / 2, win.height / 2));
    top->addChild(part, 5000);
    playSE("13035");
    part->setCallbackOnClickBtn([this](PartsBase* p, engine::Ref*, unsigned int) {
        p->removeFromParent();
        dispPopup();
    });
    return true;
}

bool QuestMapLayer::showQuestCompPopup() {
    engine::ValueVector& rewards = ConfigQuest::getInstance()->compRewardList;
    if (rewards.empty()) return false;
    const engine::ValueMap reward = rewards.front().getType() == engine::Value::Type::MAP
                                        ? rewards.front().asValueMap()
                                        : engine::ValueMap{};
    rewards.clear();
    return QuestRoadBonus::showReward(this, reward, "TresureGetLayer",
                                      [this](QuestRoadBonus*) { dispPopup(); }) != nullptr;
}

bool QuestMapLayer::showMapNotOpenPopup() {
    if (!ConfigTutorialState::getInstance()->isForceTutorialFinished()) return false;
    const std::int64_t groupId = ConfigQuest::getInstance()->areaGroupId;
    if (TAreaGroupStatusDao::isById(PlatformUtils::getAccountId<long long>(), groupId)) return false;
    const MAreaGroup& group = MAreaGroupDao::selectById(groupId);
    viewSingleButtonPopup(PelmoraFormat::format(lang("01221"), group.areaGroupName), lang("10001"),
                          engine::CallFunc::create([] {
                              playSE("11001");
                              ApplicationManager::getInstance()->changeSceneExec(
                                  SceneBuildInfo(SCENE_TOP_PAGE, nullptr));
                          }),
                          "popup_event_end");
    return true;
}

void QuestMapLayer::showCardLimitOverPopup() {
    // Waits for the ExpandCardLimit module, whose popup also offers the expansion and the
    // warehouse; its message stands alone meanwhile.
    viewSingleButtonPopup(lang("02482"), lang("10001"),
                          engine::CallFunc::create([this] { hidePopup(false); }), "");
}

void QuestMapLayer::showQuestListRecoverStaminaPopup() {
    QuestStaminaRecovery::showCoinRecovery(this, QuestStaminaRecovery::kAreaMapTexts);
}

void QuestMapLayer::showStaminaRecoveryItemPopup(long itemId, int count) {
    QuestStaminaRecovery::showItemRecovery(this, _staminaItemRecovery, itemId, count);
}

void QuestMapLayer::onClickedStory(engine::Ref*, unsigned int) {
    if (!_isTouchReady || isAnyPopupVisible()) return;
    showAreaStoryPopup();
}

void QuestMapLayer::showAreaStoryPopup() {
    AreaStoryListPopup* popup = AreaStoryListPopup::createPopup();
    if (!popup) return;
    popup->setName(kAreaStoryPopupName);
    playSE("11001");
    addChild(popup, 2147483646);
    popup->open();
    popup->setDispData(static_cast<long>(ConfigQuest::getInstance()->areaGroupId));
    popup->setCallbackOnCancel([](AreaStoryListPopup* shown) { shown->close(); });
    // waits for PrinceMainDetailLayerParameter and MEventStoryCustomDao: reading the chosen story.
    popup->setCallbackOnReadStory([](AreaStoryListPopup*) {});
    popup->setCallbackOnIntoQuest([this](AreaStoryListPopup*, long areaId) {
        if (_mapDetail) _mapDetail->selectAreaWorld2(areaId);
    });
}

void QuestMapLayer::showGageInfo() {
    const std::int64_t groupId = ConfigQuest::getInstance()->areaGroupId;
    const int own =
        TAreaGroupStatusDao::selectById(PlatformUtils::getAccountId<long long>(), groupId).ownBadgeCount;
    _ownBadgeCount = own;
    int total = 0;
    for (const MArea& area : MAreaCustomDao::selectByAreaGroupId(groupId))
        for (const MQuestGroup& group : MQuestGroupCustomDao::selectByAreaId(area.areaId))
            total +=
                static_cast<int>(MQuestGroupBadgeCustomDao::selectByQuestGroupId(group.questGroupId).size());
    _totalBadgeCount = total;
    if (total == 0) {
        setNodeVisible("node_gage", false);
        return;
    }
    setNodeVisible("node_gage", true);
    if (total == own) {
        setNodeVisible("node_txt_gage", false);
        setNodeVisible("node_complete", true);
    } else {
        setNodeVisible("node_complete", false);
    }
    if (engine::Node* bar = getObject("img_bar_gage"))
        bar->setScale(std::min(static_cast<float>(own) / static_cast<float>(total), 1.0f), 1.0f);
    setText("txt_gage", PelmoraFormat::format("%d/%d", own, total));
}

void QuestMapLayer::onClickedReward(engine::Ref*, unsigned int) {
    if (!_isTouchReady || isAnyPopupVisible()) return;
    playSE("11001");
    if (_hasBadgeReward) showBadgeRewardPopup();
}

bool QuestMapLayer::isAnyPopupVisible() const {
    return getChildByName(kBadgeRewardPopupName) || getChildByName(kAreaStoryPopupName);
}

void QuestMapLayer::showBadgeRewardPopup() {
    BadgeGetRewardPopup* popup = BadgeGetRewardPopup::createPopup();
    if (!popup) return;
    popup->setName(kBadgeRewardPopupName);
    playSE("11001");
    addChild(popup, 2147483646);
    popup->open();
    AreaGroupStatusData data;
    data.areaGroupId = ConfigQuest::getInstance()->areaGroupId;
    data.ownBadgeCount = _ownBadgeCount;
    data.totalBadgeCount = _totalBadgeCount;
    popup->setDispData(data, ConfigWorld::getInstance()->getBadgeRewardList());
    popup->setCallbackOnCancel([](BadgeGetRewardPopup* shown) {
        playSE("11002");
        shown->close();
    });
}

void QuestMapLayer::leaveByCaption() {
    if (caption)
        hideCaption();
    else
        notifyCaptionEndComplete(nullptr);
}

void QuestMapLayer::pressedBack(Caption*) {
    playSE("11002");
    ApplicationManager* app = ApplicationManager::getInstance();
    if (_eventMapState != 0) {
        const int previous = app->getPreviousSceneId();
        if (previous == SCENE_QUEST_MAP_DETAIL) {
            const int before = app->getUnrepeatedPreviousSceneId();
            _nextSceneType = before == 46 || before == 141 ? 46 : SCENE_TOP_PAGE;
        } else if (previous == 46) {
            _nextSceneType = 46;
        } else if (previous == 141) {
            _captionEndAction = [] { ApplicationManager::getInstance()->changePreviousScene(); };
        } else if (previous == 147) {
            _nextSceneType = 147;
        } else if (previous == 21 && ConfigEvent::getInstance()->getEventId() >= 1) {
            // From the story reader of an event: back to that event's top.
            _captionEndAction = [] {
                ApplicationManager::getInstance()->backToParentSceneExec(SceneBuildInfo(141, nullptr));
            };
        } else {
            _nextSceneType = SCENE_TOP_PAGE;
        }
    } else {
        const int world = MAreaGroupDao::selectById(ConfigQuest::getInstance()->areaGroupId).worldId;
        // A world without a country map goes home.
        _nextSceneType = world == 1   ? SCENE_QUEST_WORLDMAP
                         : world == 2 ? 223
                         : world == 3 ? 263
                                      : SCENE_TOP_PAGE;
    }
    leaveByCaption();
}

void QuestMapLayer::notifyCaptionStartComplete(Caption*) {
    if (!_isOpenAreaEffectRunning) setCaptionEnable(true);
}

void QuestMapLayer::notifyCaptionEndComplete(Caption*) {
    if (_captionEndAction) {
        std::function<void()> action = _captionEndAction;
        action();
        return;
    }
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(_nextSceneType, nullptr));
}

void QuestMapLayer::keyBackClicked(engine::Event* event) {
    if (!ConfigTutorialState::getInstance()->isForceTutorialFinished()) return;
    PelmoraPopupBase* popup = getCurrentPopup();
    if (popup && popup->getName() != "popup_event_end" && popup->getName() != "popup_move_title") {
        hidePopup(false);
        return;
    }
    // ExpandCardLimit and MissionClearNotification are asked around this one once they exist.
    if (auto* warehouse = PrinceWarehouseModule::findOn(this); warehouse && warehouse->keyBackClicked(event))
        return;
    if (auto* badges = dynamic_cast<PelmoraPopupBase*>(getChildByName(kBadgeRewardPopupName))) {
        playSE("11002");
        badges->close();
        return;
    }
    engine::Node* top = getParent() ? getParent() : this;
    if (auto* road = dynamic_cast<PartsBase*>(top->getChildByName("RootOpeningLayer"))) {
        if (auto click = road->getCallbackOnClickBtn()) click(road, nullptr, PartsBase::kTouchUpInside);
        return;
    }
    if (auto* bonus = dynamic_cast<QuestRoadBonus*>(top->getChildByName("TresureGetLayer"))) {
        bonus->pressedBonus(nullptr, PartsBase::kTouchUpInside);
        return;
    }
    if (popup && popup->getName() == "popup_event_end") {
        hidePopup(false);
        ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_TOP_PAGE, nullptr));
        return;
    }
    if (_isTouchReady) pressedBack(caption);
}

void QuestMapLayer::eventConnectionEnd(std::string apiPath, engine::Ref*) {
    const MAreaGroup& entered = MAreaGroupDao::selectById(_enterAreaGroupId);
    if (entered.planEventId >= 1 &&
        !DateUtil::isStillValidNow(TimeSyncLogic::getInstance()->getSyncedUnixTime(),
                                   entered.eventAreaStartDate, entered.eventAreaEndDate)) {
        viewSingleButtonPopup(lang("01214"), lang("10001"), engine::CallFunc::create([] {
                                  playSE("11001");
                                  ApplicationManager::getInstance()->changeSceneExec(
                                      SceneBuildInfo(SCENE_TOP_PAGE, nullptr));
                              }),
                              "popup_event_end");
    }
    if (apiPath == "world/common/badgeRewardInWorld") _hasBadgeReward = true;
}

void QuestMapLayer::eventConnectionError(std::string apiPath, engine::Ref* request) {
    PelmoraCoreLayer::eventConnectionError(apiPath, request);
}
