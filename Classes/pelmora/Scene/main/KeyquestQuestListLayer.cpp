/*
 * Lists the quests of one key quest by specialising the general quest list layer. onEnter fixes
 * the key quest id, setupTableContents then draws the background and has createQuestList build the
 * rows, and the base layer receives the finished list. Three popups cover a key quest that can no
 * longer be played, and both their button and the back key end in pressedBack. That method chooses
 * the next scene from the previous one, and _isLeaving keeps it from changing scenes twice.
 */
#include "Classes/pelmora/Scene/main/KeyquestQuestListLayer.h"
#include "Classes/pelmora/Scene/ScreenLayout.h"
#include "Classes/pelmora/core/ResourceNames.h"

#include <algorithm>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigBeginnerLessonFixedId.h"
#include "Classes/pelmora/Config/ConfigEvent.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Scene/main/KeyquestAreaLayer.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MBannerGroupDao.h"
#include "Classes/pelmora/data/MKeyquestDao.h"
#include "Classes/pelmora/data/MKeyquestOpenGroupDao.h"
#include "Classes/pelmora/data/MPlanEventDao.h"
#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/data/quest/MKeyquestAreaDao.h"
#include "Classes/pelmora/data/quest/MKeyquestOpenItemDao.h"
#include "Classes/pelmora/data/quest/TKeyquestStatusDao.h"
#include "Classes/pelmora/data/quest/TQuestGroupStatusDao.h"
#include "Classes/pelmora/logic/BannerLogic.h"
#include "Classes/pelmora/logic/EscortPartnerBgm.h"
#include "Classes/pelmora/logic/KeyquestLogic.h"
#include "Classes/pelmora/logic/QuestOpenConditionCheckLogic.h"
#include "Classes/pelmora/logic/QuestStatusLogic.h"
#include "Classes/pelmora/logic/SuddenQuestLogic.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/AbstractListboxView.h"
#include "Classes/pelmora/parts/common/ListboxView.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/common/ResourcePreloader.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/pelmora/tutorial/BeginnerLessonParts.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/utils/Saturate.h"
#include "Classes/zelklib/widget/ImprovedPageView.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"
#include "engine/scene/Director.h"

namespace {

// These names also identify the popups in keyBackClicked, so a popup shown under another name
// would lose its special back key handling.
constexpr const char* kReachLimitPopup = "KeyquestQuestListLayer-ReachLimitPopup";
constexpr const char* kTimeoverPopup = "KeyquestQuestListLayer-TimeoverPopup";
constexpr const char* kNoPlayablePopup = "KeyquestQuestListLayer-NoPlayablePopup";

std::string text(const char* key) {
    return CCINIParserManager::getInstance()->getCNLang(key);
}

void playSE(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}

long long account() {
    return PlatformUtils::getAccountId<long long>();
}

// The key quest's open item when it limits plays, else null.
const MKeyquestOpenItem* playLimit(int keyquestId) {
    // Checked before selectById, which is used only for ids known to exist. A missing item and a
    // playableCount of 0 both mean no limit. The returned pointer refers to the data held by the
    // Dao, so callers must not delete it.
    if (!MKeyquestOpenItemDao::isById(keyquestId)) return nullptr;
    const MKeyquestOpenItem& item = MKeyquestOpenItemDao::selectById(keyquestId);
    return item.playableCount > 0 ? &item : nullptr;
}

} // namespace

// A failed init is deleted on the spot and gives null. Otherwise the layer is autoreleased, so the
// caller has to add it to a parent or retain it.
KeyquestQuestListLayer* KeyquestQuestListLayer::create() {
    auto* layer = new KeyquestQuestListLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

KeyquestQuestListLayer* KeyquestQuestListLayer::createWithSpriteBuilderFile(const char* file) {
    return screenlayout::read<KeyquestQuestListLayer>(file, kLayout, "KeyquestQuestListLayer");
}

KeyquestQuestListLayer::KeyquestQuestListLayer() {
    _sceneType = SCENE_KEYQUEST_QUEST_LIST;
}

// The layout binds the same names as the quest list's.
engine::SEL_CCControlHandler KeyquestQuestListLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                   const char* name) {
    return QuestListLayer::onResolveCCBCCControlSelector(target, name);
}

bool KeyquestQuestListLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                       engine::Node* node) {
    return QuestListLayer::onAssignCCBMemberVariable(target, name, node);
}

void KeyquestQuestListLayer::onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) {
    QuestListLayer::onNodeLoaded(node, loader);
}

void KeyquestQuestListLayer::onEnter() {
    // Set before QuestListLayer::onEnter, so that whatever the base starts from there already
    // works with the right key quest.
    _keyquestId = ConfigQuest::getInstance()->keyquestId;
    // The sortOrder of a banner's group holds the key quest id it belongs to. The first match
    // wins, and with no match _banner stays as it was, which getHeaderSize then sees through its
    // bannerId.
    for (const MBanner& banner : BannerLogic::findBannerList(BANNER_PLACE_KEYQUEST_LIST))
        if (MBannerGroupDao::isById(banner.bannerGroupId) &&
            MBannerGroupDao::selectById(banner.bannerGroupId).sortOrder == _keyquestId) {
            _banner = banner;
            break;
        }
    // Lesson 9 guides through its own key quests: the base's popup chain reads this flag.
    const std::vector<int> lessonKeyquests = ConfigBeginnerLessonFixedId::getInstance()->getKeyquestIds();
    _isLessonKeyquest =
        std::find(lessonKeyquests.begin(), lessonKeyquests.end(), _keyquestId) != lessonKeyquests.end();
    QuestListLayer::onEnter();
    // Done after the base's onEnter, so the key quest's name replaces any title set there.
    if (caption) caption->setCaptionName(MKeyquestDao::selectById(_keyquestId).keyquestName);
}

// Points the lesson's arrow at the first row of the table. Each lookup on the way may fail, for
// instance with an empty table, and the target then stays an empty rectangle while the lesson
// still goes on.
void KeyquestQuestListLayer::setupBeginnerLesson() {
    BeginnerLessonParts* lesson = BeginnerLessonParts::create();
    if (!lesson) return;
    lesson->initWithScene(this, BeginnerLessonParts::BEGINNER_SCENE_KEYQUEST_QUEST_LIST,
                          [this](const std::string& apiPath, engine::Ref* request) {
                              PelmoraCoreLayer::eventConnectionError(apiPath, request);
                          });
    engine::Rect target;
    engine::TableView* table = getQuestTable();
    engine::Node* container = table ? table->getContainer() : nullptr;
    engine::Node* row =
        container && !container->getChildren().empty() ? container->getChildren().front() : nullptr;
    if (engine::Node* cell = row ? row->getChildByTag(1001) : nullptr) {
        // The position is relative to the cell's parent, so the parent converts it. It is taken as
        // the middle of the bottom edge: at (320, 500) with a size of 600 by 100, the rectangle
        // starts at x = 320 - 300 = 20 and y = 500.
        const engine::Vec2 p = cell->getParent()->convertToWorldSpace(cell->getPosition());
        const engine::Size size = cell->getContentSize();
        target = engine::Rect(p.x - size.width * 0.5f, p.y, size.width, size.height);
    }
    lesson->setArrowRect(target, engine::Rect(getPosition(), getContentSize()), 0);
    lesson->nextAction();
}

void KeyquestQuestListLayer::startPreloadResource() {
    // The id comes from ConfigQuest and not from _keyquestId, which is only filled in onEnter, so
    // the preload does not depend on that having run.
    const MKeyquest& keyquest = MKeyquestDao::selectById(ConfigQuest::getInstance()->keyquestId);
    ResourcePreloader* preloader = getResourcePreloader();
    if (keyquest.backgroundImageFile.empty() || !preloader) return;
    preloader->registerBackgroundImage(keyquest.backgroundImageFile);
    preloader->download(nullptr, true, true);
}

bool KeyquestQuestListLayer::isFinishedPreloadResource() {
    ResourcePreloader* preloader = getResourcePreloader();
    // No preloader counts as finished; otherwise a screen waiting for this answer would never go
    // on.
    return !preloader || preloader->isFinished();
}

void KeyquestQuestListLayer::setupTableContents() {
    // The cover is opaque on any page but the first (alpha 255) and only dims the screen on the
    // first (alpha 64).
    showLoadingConnectLayerWithBackGroundColor(engine::Color4B(0, 0, 0, _pageState != 0 ? 255 : 64), 0, 0);
    _isEmptyPopupEnabled = false;
    _isTableReady = true;
    createQuestList();
    const std::string& file = MKeyquestDao::selectById(_keyquestId).backgroundImageFile;
    if (file.empty()) return;
    engine::Texture2D* texture =
        engine::TextureCache::getInstance()->addImage(resourcenames::join("images/backgrounds/", file));
    auto* background = dynamic_cast<engine::Sprite*>(getObject("img_background"));
    // If the texture or the sprite is missing, only the image node is hidden. ccb_background is
    // switched off solely on success, so it can still serve as the backdrop.
    if (!texture || !background) {
        setNodeVisible("img_background", false);
        return;
    }
    // The layout sprite has no frame: the texture alone would keep its empty rectangle and draw nothing.
    setImg(background, texture);
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    const engine::Size image = texture->getContentSize();
    // The larger of the two ratios makes the image cover the whole window and run over on one
    // axis. A 640 by 960 image in a 640 by 1136 window gives 1.0 and 1.18, so it is scaled by 1.18
    // to about 757 wide. The size check avoids dividing by zero.
    if (image.width > 0 && image.height > 0)
        background->setScale(std::max(win.width / image.width, win.height / image.height));
    setNodeVisible("img_background", true);
    setNodeVisible("ccb_background", false);
}

// Collects the running events and the plays left, adds a row for each active quest group that
// passes the filters, and then appends the locked groups as disabled rows. The complete list goes
// to the base in one call.
void KeyquestQuestListLayer::createQuestList() {
    const std::int64_t now = TimeSyncLogic::getInstance()->getSyncedUnixTime();
    std::vector<std::int64_t> runningEvents;
    for (auto [it, end] = MPlanEventDao::selectAll(); it != end; ++it) {
        const MPlanEvent& e = it->second;
        const int t = e.planEventType;
        // Accepts the event types 1, 3, 4, 5 and 6; type 2 is left out.
        if ((t == 1 || (t >= 3 && t <= 6)) &&
            DateUtil::isStillValidNow(now, e.planEventStartDate, e.planEventEndDate))
            runningEvents.push_back(e.planEventId);
    }
    int remaining = 0;
    if (const MKeyquestOpenItem* limit = playLimit(_keyquestId);
        limit && TKeyquestStatusDao::isById(account(), _keyquestId))
        remaining = saturate::sub(limit->playableCount,
                                  TKeyquestStatusDao::selectById(account(), _keyquestId).playCount);
    const bool hasOpenItem = MKeyquestOpenItemDao::isById(_keyquestId);
    // A local copy for the time functions below: they capture this value and not the layer, so
    // they do not rely on the layer being alive.
    const int keyquestId = _keyquestId;

    std::list<CellQuestStory> rows;
    for (const MQuestGroup& group : KeyquestLogic::findActiveQuests(_keyquestId)) {
        CellQuestStory row = CellQuestStory::mQuestToCell(group);
        // Groups of type 9 appear only while their event runs. Because ids must be above 0, such a
        // group with a planEventId of 0 is always left out.
        if (group.questGroupType == 9 &&
            std::none_of(runningEvents.begin(), runningEvents.end(),
                         [&](std::int64_t id) { return id > 0 && id == group.planEventId; }))
            continue;
        row.bonusEffects = QuestOpenConditionCheckLogic::getQuestBonusEffect(0, group, true);
        // The time area follows the function below, never the group's end time.
        row.remainTimeText.clear();
        // An open item takes precedence: its rows show the time left for the key quest, and the
        // sudden quest branch with its one-minute rule is not reached.
        if (hasOpenItem) {
            row.remainTimeProvider = [keyquestId] {
                return DateUtil::timeSpanString(KeyquestLogic::getLimitTime(keyquestId));
            };
        } else if (SuddenQuestLogic::isSuddenQuest(group.questGroupId)) {
            const std::int64_t groupId = group.questGroupId;
            // Worked out on each call, so the text can count down without the list being rebuilt.
            row.remainTimeProvider = [groupId] {
                return PelmoraFormat::format(text("00720"), SuddenQuestLogic::getRemainMinutes(groupId));
            };
            // A sudden quest with less than one minute left is dropped along with the row prepared
            // for it; at exactly 1 it is still listed.
            if (SuddenQuestLogic::getRemainMinutes(group.questGroupId) < 1) continue;
        }
        row.remainingPlays = remaining;
        rows.push_back(std::move(row));
    }
    // Second pass, for groups tied to this key quest that cannot be played now but can be shown as
    // locked.
    for (auto [it, end] = MKeyquestOpenGroupDao::selectAll(); it != end; ++it) {
        if (it->second.keyquestId != _keyquestId) continue;
        const MQuestGroup& group = MQuestGroupDao::selectById(it->second.questGroupId);
        // Playable groups are the business of the loop above; without this test they could turn up
        // a second time as locked rows.
        if (QuestStatusLogic::isPlayable(group)) continue;
        // A group without replay whose stored playStatus is 2 is left out and not shown as locked.
        // The status row is looked up only after isById has confirmed it.
        if (group.replayFlg != 1 && TQuestGroupStatusDao::isById(account(), group.questGroupId) &&
            TQuestGroupStatusDao::selectById(account(), group.questGroupId).playStatus == 2)
            continue;
        // A locked row needs a group marked for display and at least one quest group it depends
        // on. Groups closed for any other reason stay hidden.
        if (group.displayFlg != 1 ||
            QuestOpenConditionCheckLogic::findNeedQuestGroupId(group.questGroupId).empty())
            continue;
        CellQuestStory locked = CellQuestStory::mQuestToCell(group);
        locked.isDisabled = true;
        rows.push_back(std::move(locked));
    }
    setCellQuestStoryList(rows);
    setSortTypeQuest();
}

// Uses a different layout marker when a banner was found in onEnter, so the list can start below
// it. A missing marker gives a header height of 0.
float KeyquestQuestListLayer::getHeaderSize() {
    engine::Node* header = getObject(_banner.bannerId != 0 ? "_headerPosBanner" : "_headerPosNormal");
    return header ? header->getPositionY() : 0.f;
}

void KeyquestQuestListLayer::playQuestBgm() {
    const int keyquestId = ConfigQuest::getInstance()->keyquestId;
    const MPlanEvent* escort =
        escortbgm::runningEscortEvent(TimeSyncLogic::getInstance()->getSyncedUnixTime());
    // The escort event's partner music applies only to the key quest that event names.
    if (escort && escort->playKeyquestId == keyquestId) {
        const std::int64_t eventCardId = ConfigEvent::getInstance()->getEventCardId();
        // Returns only if the partner's music could be started; otherwise the key quest's own
        // music plays.
        if (escortbgm::playPartnerBgm(eventCardId)) return;
    }
    PelmoraSoundManager::getInstance()->playLimitedBGM("00002", std::to_string(keyquestId), true);
}

// The first condition that holds shows its popup and stops the chain, so at most one opens. A key
// quest that is both used up and over reports only the reached limit.
bool KeyquestQuestListLayer::dispAdditionalPopup() {
    return showReachLimitPopup() || showTimeoverPopup() || showNoPlayablePopup();
}

bool KeyquestQuestListLayer::showReachLimitPopup() {
    const MKeyquestOpenItem* limit = playLimit(_keyquestId);
    // Without a stored status nothing counts as played. With a limit of 3, a playCount of 2 passes
    // and 3 brings up the popup.
    if (!limit || !TKeyquestStatusDao::isById(account(), _keyquestId) ||
        TKeyquestStatusDao::selectById(account(), _keyquestId).playCount < limit->playableCount)
        return false;
    viewSingleButtonPopup(text("00722"), text("10001"), engine::CallFunc::create([this] {
                              playSE("11001");
                              pressedBack(nullptr);
                          }),
                          kReachLimitPopup);
    return true;
}

bool KeyquestQuestListLayer::showTimeoverPopup() {
    // Asks the same question as tableCellTouched, so a key quest that runs out while the list is
    // open gets this popup at the next touch.
    if (KeyquestLogic::isPlayable(MKeyquestDao::selectById(_keyquestId))) return false;
    viewSingleButtonPopup(text("00721"), text("10001"), engine::CallFunc::create([this] {
                              playSE("11001");
                              pressedBack(nullptr);
                          }),
                          kTimeoverPopup);
    return true;
}

bool KeyquestQuestListLayer::showNoPlayablePopup() {
    if (getQuestCount() != 0) return false;
    const MKeyquest& keyquest = MKeyquestDao::selectById(_keyquestId);
    std::string message = text("00724");
    // Other active key quests in the same area change both the text, which then names the area,
    // and the way back: the flag makes pressedBack prefer the area over the event top.
    if (!KeyquestLogic::findActiveKeyquests(keyquest.keyquestAreaId).empty()) {
        _isReturnToKeyquestArea = true;
        message = PelmoraFormat::format(
            text("00723"), MKeyquestAreaDao::selectById(keyquest.keyquestAreaId).keyquestAreaName);
    }
    viewSingleButtonPopup(message, text("10001"), engine::CallFunc::create([this] {
                              playSE("11001");
                              pressedBack(nullptr);
                          }),
                          kNoPlayablePopup);
    return true;
}

void KeyquestQuestListLayer::tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) {
    // Checked again at each touch because the key quest can end while the screen is open. The
    // touch then opens a popup and never reaches the base's quest selection.
    if (KeyquestLogic::isPlayable(MKeyquestDao::selectById(_keyquestId)))
        QuestListLayer::tableCellTouched(table, cell);
    else
        dispAdditionalPopup();
}

// Sets the leaving flag before asking for the scene change, so a second back press in between is
// ignored by pressedBack.
void KeyquestQuestListLayer::leaveToScene(int sceneType, bool toParent) {
    _isLeaving = true;
    if (toParent)
        ApplicationManager::getInstance()->backToParentSceneExec(SceneBuildInfo(sceneType, nullptr));
    else
        ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(sceneType, nullptr));
}

void KeyquestQuestListLayer::pressedBack(Caption*) {
    // The back key on a return popup whose OK has already left would change the scene a second time.
    if (_isLeaving) return;
    playSE("11002");
    // On a later page, back only returns to page 0. _isLeaving must stay false here, or the next
    // press could not leave the screen.
    if (_pageView && _pageView->getCurPageIndex() > 0) {
        // From the supporters back to the quests; the screen stays.
        setNodeVisible("node_btn_update", false);
        setSupportContentsVisible(false);
        if (_supporterListView) _supporterListView->hideList();
        _pageView->scrollToPage(0);
        _pageState = 0;
        if (caption) caption->setCaptionName(MKeyquestDao::selectById(_keyquestId).keyquestName);
        engine::Node* raidTop = getObject("node_raidtop_btn_base");
        // The raid nodes come back only if the button's base has children; an empty base stays
        // hidden.
        if (raidTop && !raidTop->getChildren().empty()) {
            setNodeVisible("node_raid_base", true);
            setNodeVisible("_raidButtonBase", true);
            setNodeVisible("node_raidtop_btn_base", true);
        }
        return;
    }
    ApplicationManager* app = ApplicationManager::getInstance();
    const int previous = app->getPreviousSceneId();
    // Kept in a local because the event branches clear the member before they choose the target.
    const bool toArea = _isReturnToKeyquestArea;
    switch (previous) {
    case SCENE_AWARD_EVENT_TOP:
        _isLeaving = true;
        app->changePreviousScene();
        return;
    case SCENE_EVENT_TOP:
        _isReturnToKeyquestArea = false;
        if (toArea) {
            leaveToScene(SCENE_KEYQUEST_AREA, true);
        } else {
            _isLeaving = true;
            app->changePreviousScene();
        }
        return;
    // Both targets are reached as parent scenes here, while the event top case above steps back to
    // the previous scene when the area is not wanted.
    case SCENE_OTHER_FAVORITE_PRINCE:
        _isReturnToKeyquestArea = false;
        leaveToScene(toArea ? SCENE_KEYQUEST_AREA : SCENE_EVENT_TOP, true);
        return;
    case SCENE_HIDEOUT:
        leaveToScene(SCENE_HIDEOUT, true);
        return;
    default:
        break;
    }
    const MKeyquest& keyquest = MKeyquestDao::selectById(_keyquestId);
    const int areaPrevious = KeyquestAreaLayer::s_previoutSceneId;
    _isLeaving = true;
    // An area with no active key quests is skipped and the player goes to the scene stored by the
    // area layer. If that stored scene is the area itself, the area is opened after all.
    if (KeyquestLogic::findActiveKeyquests(keyquest.keyquestAreaId).empty() &&
        areaPrevious != SCENE_KEYQUEST_AREA) {
        app->changeSceneExec(SceneBuildInfo(areaPrevious, nullptr));
        return;
    }
    app->changeSceneExec(SceneBuildInfo(
        SCENE_KEYQUEST_AREA, new KeyquestAreaLayerParameter(keyquest.keyquestAreaId, SCENE_TOP_PAGE, 0)));
}

void KeyquestQuestListLayer::keyBackClicked(engine::Event* event) {
    PelmoraPopupBase* popup = getCurrentPopup();
    if (popup && popup->isOpen()) {
        const std::string& name = popup->getName();
        // On these three popups the back key does the same as their button and leaves the screen.
        // All other cases, including a popup that is not open, go to the base.
        if (name == kTimeoverPopup || name == kNoPlayablePopup || name == kReachLimitPopup) {
            pressedBack(nullptr);
            return;
        }
    }
    QuestListLayer::keyBackClicked(event);
}

void KeyquestQuestListLayer::eventConnectionEnd(std::string apiPath, engine::Ref* request) {
    // With the switch on, which is also its default, the limit status reply only marks itself as
    // loaded and leaves hiding to hideLoadingCondition. With it off, this reply hides the loading
    // layer like the rest. The base receives the reply either way.
    if (PelmoraAppConfig::getAsBool(APP_CONFIG_QORO_RAID_LOADING_SWITCH, true) &&
        apiPath == kApiLimitStatus) {
        _isLimitStatusLoaded = true;
        hideLoadingCondition();
    } else {
        hideLoadingConnect();
    }
    QuestListLayer::eventConnectionEnd(apiPath, request);
}

// The more flags are set, the smaller the list. All three give 0.55, a and b without c give 0.61,
// c with just one of them gives 0.62, and a single flag or none gives 0.69.
float KeyquestQuestListLayer::getScaleForListboxView(bool a, bool b, bool c) {
    if (a && b) return c ? 0.55f : 0.61f;
    if (c && (a || b)) return 0.62f;
    return 0.69f;
}

// Only the second flag counts; the first is ignored.
float KeyquestQuestListLayer::getScaleForAttentionMessage(bool, bool b) {
    return b ? 0.87f : 0.95f;
}
