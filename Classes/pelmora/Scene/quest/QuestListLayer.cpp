/*
 * Lists the quest groups of one area, reacts to a tap on a row and leads on to a story scene or to
 * the choice of a supporter. Entering sends a status request; its answer, or its failure, fills
 * the status tables and builds the rows, and recievedEventQuestList makes the table once the
 * transition is over. dispPopup then works through the arrival popups, and the back key leaves
 * only after that queue is done. _pageState tells the quest rows (0) from the supporters (1). The
 * chosen quest travels in the shared ConfigQuest. To leave, _nextSceneType is set first, then the
 * caption closes, and notifyCaptionEndComplete changes the scene.
 */
#include "Classes/pelmora/Scene/quest/QuestListLayer.h"
#include "Classes/pelmora/Config/ConfigAreaBadgeRankingInfo.h"
#include "Classes/pelmora/Config/ConfigMypage.h"
#include "Classes/pelmora/Config/ConfigSectionTutorial.h"
#include "Classes/pelmora/Scene/ScreenLayout.h"
#include "Classes/pelmora/Scene/main/KeyquestQuestListLayer.h"
#include "Classes/pelmora/data/ConfigTutorialState.h"
#include "Classes/pelmora/data/MTutorialDao.h"
#include "Classes/pelmora/data/quest/MQuestCustomDao.h"
#include "Classes/pelmora/logic/ScoreAttackLogic.h"
#include "Classes/pelmora/parts/common/ListboxView.h"
#include "Classes/pelmora/parts/quest/ScoreAttackDetailPopup.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"

#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/parts/quest/QuestIconLoader.h"

#include <algorithm>

#include "Classes/pelmora/Config/ConfigCommonSimpleApi.h"
#include "Classes/pelmora/Config/ConfigEvent.h"
#include "Classes/pelmora/Config/ConfigEventBonusTime.h"
#include "Classes/pelmora/Config/ConfigOthersAttributeSupport.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigShopRecoverStamina.h"
#include "Classes/pelmora/Config/ConfigStaminaItemRecovery.h"
#include "Classes/pelmora/Config/ConfigSupporterList.h"
#include "Classes/pelmora/Config/RefusalScreens.h"
#include "Classes/pelmora/Scene/BannerTargetParameters.h"
#include "Classes/pelmora/Scene/main/KeyquestAreaLayer.h"
#include "Classes/pelmora/Scene/quest/QuestResultSequenceManager.h"
#include "Classes/pelmora/Scene/quest/QuestStaminaRecovery.h"
#include "Classes/pelmora/Scene/quest/QuestSupporterList.h"
#include "Classes/pelmora/Scene/quest/SupporterPopupsBackKey.h"
#include "Classes/pelmora/Scene/webAnim/WebAnimationTopLayer.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/base/PelmoraTimeUtils.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/constants/PaletteConstants.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MKeyquestDao.h"
#include "Classes/pelmora/data/MKeyquestOpenGroupDao.h"
#include "Classes/pelmora/data/MPlanEventDao.h"
#include "Classes/pelmora/data/MQuestGroupCustomDao.h"
#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/TUserItem.h"
#include "Classes/pelmora/data/quest/MAreaDao.h"
#include "Classes/pelmora/data/quest/MQuestDao.h"
#include "Classes/pelmora/data/quest/MQuestPlayLimitCountDao.h"
#include "Classes/pelmora/data/quest/TQuestGroupStatusDao.h"
#include "Classes/pelmora/data/quest/TQuestLimitStatusDao.h"
#include "Classes/pelmora/data/quest/TQuestStatusDao.h"
#include "Classes/pelmora/download/EventBannerLoader.h"
#include "Classes/pelmora/logic/BannerLogic.h"
#include "Classes/pelmora/logic/CardStyleLogic.h"
#include "Classes/pelmora/logic/DateBoundaryLogic.h"
#include "Classes/pelmora/logic/PrinceWarehouseLogic.h"
#include "Classes/pelmora/logic/QuestOpenConditionCheckLogic.h"
#include "Classes/pelmora/logic/QuestStatusLogic.h"
#include "Classes/pelmora/logic/SuddenQuestLogic.h"
#include "Classes/pelmora/logic/UserItemLogic.h"
#include "Classes/pelmora/parts/common/AbstractListboxView.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/common/ResourcePreloader.h"
#include "Classes/pelmora/parts/mission/MissionClearNotification.h"
#include "Classes/pelmora/parts/prince/SupporterInfoPopup.h"
#include "Classes/pelmora/parts/quest/NewRingPrincePopup.h"
#include "Classes/pelmora/parts/quest/QuestListItem.h"
#include "Classes/pelmora/parts/quest/QuestRewardBox.h"
#include "Classes/pelmora/parts/quest/QuestRoadBonus.h"
#include "Classes/pelmora/parts/quest/QuestStaminaRecoverConfirmPopup.h"
#include "Classes/pelmora/parts/shop/ExpandCardLimit.h"
#include "Classes/pelmora/parts/warehouse/PrinceWarehouseModule.h"
#include "Classes/pelmora/resource/ResourceLogger.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/pelmora/tutorial/BeginnerLessonParts.h"
#include "Classes/pelmora/tutorial/TutorialMessageParts.h"
#include "Classes/zelklib/network/ReplyTable.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/utils/TimeUtil.h"
#include "Classes/zelklib/widget/ImprovedPageView.h"
#include "engine/2d/SpriteFrame.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/LayoutWidget.h"
#include "engine/ui/TableViewCell.h"

namespace {

// Shared by showQuestEmptyPopup, which gives the popup this name, and keyBackClicked, which finds
// it again by the name. Both must use the same text or the back key would pass the popup by.
constexpr const char* kQuestEmptyPopupName = "pelmora-popup-QuestEmptyPopup";
// Shortest time, in seconds, that the cover stays up after the supporter request;
// supporterListReply turns what is left of it into a delay.
constexpr float kSupporterCoverTime = 0.5f;

} // namespace

namespace {
// A refused limit update is read by its reply handler.
[[maybe_unused]] const bool kLimitStatusRefusalsRead = refusalscreens::add({QuestListLayer::kApiLimitStatus});
using cnlang::lang;
void playSE(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}
// Account id of the player, the first key of the status look-ups in this screen.
std::int64_t me() {
    return PlatformUtils::getAccountId<long long>();
}

// The status rows of one reply list into their table.
template <class Dao, class Row> void storeRows(const engine::ValueMap& result, const char* key) {
    // A reply without the key, or with something other than a list under it, leaves the table as
    // it was. The failure paths rely on this: they pass an empty map and so keep the stored
    // statuses.
    auto it = result.find(key);
    if (it == result.end() || it->second.getType() != engine::Value::Type::VECTOR) return;
    for (const engine::Value& v : it->second.asValueVector()) {
        // An entry that is not a map is passed over by itself; the entries after it are still
        // stored.
        if (v.getType() != engine::Value::Type::MAP) continue;
        Row row;
        row.setup(v.asValueMap());
        Dao::updateEntity(row);
    }
}

// Tells the row types that are read rather than fought: tableCellTouched asks neither for free
// card space nor for stamina on these. A type not listed here goes through both checks.
bool isStoryCellType(int type) {
    switch (type) {
    case 1:
    case 4:
    case 5:
    case 6:
    case 8:
    case 9:
    case 14:
        return true;
    default:
        return false;
    }
}
} // namespace

QuestListLayer* QuestListLayer::createWithSpriteBuilderFile(const char* file) {
    return screenlayout::read<QuestListLayer>(file, kLayout, "QuestListLayer");
}

QuestListLayer::QuestListLayer() {
    MissionClearNotification::installOn(this);
    ExpandCardLimit::installOn(this);
    // The layer holds its own reference to this request object until the destructor releases it.
    // As delegate, the layer gets the end and error events of the request as well as the callback
    // set in onEnter.
    _limitStatusApi = new ConfigCommonSimpleApi();
    _limitStatusApi->setDelegate(this);
    _iconLoader = new QuestIconLoader();
}

// Returns true when a notice was shown. Its closing runs dispPopup again, so the arrival queue
// goes on where it had stopped.
bool QuestListLayer::showRewardPopup() {
    return MissionClearNotification::showAnyOn(this, [this] { dispPopup(); });
}

// Two kinds of request objects are let go here. Shared ones are just unhooked, since other screens
// go on using them; those made by this layer are unhooked and then released. The delegate is
// cleared before each release because the object may outlive it while someone else still holds it,
// and a late reply would then call into a destroyed layer.
QuestListLayer::~QuestListLayer() {
    if (_iconLoader) _iconLoader->release(); // cancels what it still fetches
    replytable::unhook(this, {ConfigQuest::getInstance(), _supporterListApi});
    if (_limitStatusApi) {
        _limitStatusApi->setDelegate(nullptr);
        // The callback is a lambda holding this layer's pointer, so clearing the delegate alone
        // would still leave a way back into the dead layer.
        _limitStatusApi->setCallback(nullptr);
        _limitStatusApi->release();
    }
    if (_bonusTimeApi) {
        _bonusTimeApi->setDelegate(nullptr);
        _bonusTimeApi->release();
    }
    if (_badgeRankingInfo) {
        _badgeRankingInfo->setDelegate(nullptr);
        _badgeRankingInfo->release();
    }
    ConfigSectionTutorial::clearDelegate(this);
    // Cleared only while it still points here: another screen may have made itself the delegate of
    // the shared object by now, and its hook must stay.
    if (ConfigMypage::getInstance()->getDelegate() == this) ConfigMypage::getInstance()->setDelegate(nullptr);
    if (_attributeSupportApi) {
        _attributeSupportApi->setDelegate(nullptr);
        _attributeSupportApi->release();
    }
    if (_staminaItemApi) {
        _staminaItemApi->setDelegate(nullptr);
        _staminaItemApi->release();
    }
    if (_recoverStaminaApi) {
        _recoverStaminaApi->setDelegate(nullptr);
        _recoverStaminaApi->release();
    }
    // This part has two holds on it, the parent's and the layer's own, so it is taken out of the
    // scene and then released.
    if (_restrictionMessageParts) {
        _restrictionMessageParts->removeFromParent();
        _restrictionMessageParts->release();
    }
}

void QuestListLayer::setSceneParameter(QuestListLayerParameter* parameter) {
    // The pointer is kept as well as read, because onEnter still takes beforeSceneId from it. A
    // null parameter leaves _pageState at the value it had.
    _sceneParameter = parameter;
    if (!parameter) return;
    parameter->keepFlag = false; // one-shot
    _pageState = parameter->pageState;
}

void QuestListLayer::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    // The top bar shows with the quest icons.
    if (_nodeBase) _nodeBase->setVisible(false);
}

// The screen's own members take the node bound last and let the old one go; every other name
// keeps the first node the map was given.
bool QuestListLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    // A nameless node cannot be matched with a field or recorded, so it is declined at once.
    if (!name) return false;
    // Another owner's names are only recorded: the kind check is for the screen's own members.
    if (target != static_cast<PelmoraCoreLayer*>(this))
        return PartsBaseObj::onAssignCCBMemberVariable(name, node);
    // The result is kept instead of returned: the same name may also belong to one of the fields
    // below, and an early return would leave that field empty.
    const bool taken = assignListedMember(*this, layoutmembers::contractOf(this), name, node);
    using layoutmembers::takeField;
    // The chain ends at the first field that takes the node. taken stands last, so the answer is
    // still true for a name that just the step above accepted.
    return takeField(name, "node_base", _nodeBase, node) ||
           takeField(name, "node_scroll", _nodeScroll, node) ||
           takeField(name, "node_supporter_scroll", _nodeSupporterScroll, node) ||
           takeField(name, "node_position", _nodePosition, node) ||
           takeField(name, "node_raid_base", _nodeRaidBase, node) ||
           takeField(name, "_raidButtonBase", _raidButtonBase, node) ||
           takeField(name, "node_raidtop_btn_base", _nodeRaidtopBtnBase, node) ||
           takeField(name, "node_msg", _nodeMsg, node) || takeField(name, "_msgLabel", _msgLabel, node) ||
           takeField(name, "node_prince", _nodePrince, node) ||
           takeField(name, "node_talk", _nodeTalk, node) ||
           takeField(name, "update_supporter_frame", _updateSupporterFrame, node) ||
           takeField(name, "node_select_attr", _nodeSelectAttr, node) || taken;
}

// The members the screen reads by name; an empty one or one of another kind is logged and
// left empty, every other name goes to the map as it is. A layout may leave any of them out.
static const layoutmembers::Contract* membersOfQuestListLayer() {
    // Holds the same names as the takeField chain above. A new field needs an entry in both
    // places: here for the check of its kind, there to be filled.
    static constexpr layoutmembers::Member kMembers[] = {
        LAYOUT_MEMBER_OPTIONAL("node_base", engine::Node),
        LAYOUT_MEMBER_OPTIONAL("node_scroll", engine::Node),
        LAYOUT_MEMBER_OPTIONAL("node_supporter_scroll", engine::Node),
        LAYOUT_MEMBER_OPTIONAL("node_position", engine::Node),
        LAYOUT_MEMBER_OPTIONAL("node_raid_base", engine::Node),
        LAYOUT_MEMBER_OPTIONAL("_raidButtonBase", engine::Node),
        LAYOUT_MEMBER_OPTIONAL("node_raidtop_btn_base", engine::Node),
        LAYOUT_MEMBER_OPTIONAL("node_msg", engine::Node),
        LAYOUT_MEMBER_OPTIONAL("_msgLabel", engine::Label),
        LAYOUT_MEMBER_OPTIONAL("node_prince", engine::Node),
        LAYOUT_MEMBER_OPTIONAL("node_talk", engine::Node),
        LAYOUT_MEMBER_OPTIONAL("update_supporter_frame", PartsBase),
        LAYOUT_MEMBER_OPTIONAL("node_select_attr", engine::Node),
    };
    // Static, as the function returns its address and the contract is read after the call has
    // ended. kMembers is constexpr static for the same reason.
    static const layoutmembers::Contract kContract("Classes/pelmora/Scene/quest/QuestListLayer", kMembers,
                                                   false);
    return &kContract;
}
// The flag itself carries no information. Its initialiser makes the registration run during static
// initialisation, before a layer of this class is created.
[[maybe_unused]] const bool kQuestListLayerRegistered =
    registerMemberContract<QuestListLayer>(&membersOfQuestListLayer);

engine::SEL_CCControlHandler QuestListLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                           const char* name) {
    // Links the handler names written in the layout to methods. A name in the layout and its entry
    // here must match letter for letter, and a renamed method needs just its pointer changed.
    static constexpr handlertable::Button<QuestListLayer> kButtons[] = {
        {"onClickedStory", &QuestListLayer::onClickedStory},
        {"btnEditSupport", &QuestListLayer::btnEditSupport},
        {"pressedSelectAll", &QuestListLayer::pressedSelectAll},
        {"pressedSelectPassion", &QuestListLayer::pressedSelectPassion},
        {"pressedSelectCool", &QuestListLayer::pressedSelectCool},
        {"pressedSelectGentle", &QuestListLayer::pressedSelectGentle},
        {"pressedSelectCute", &QuestListLayer::pressedSelectCute},
        {"pressedSelectSexy", &QuestListLayer::pressedSelectSexy},
        {"onClickedBanner", &QuestListLayer::onClickedBanner},
    };
    // Buttons that belong to another owner are not looked up here, even if they use one of these
    // names; null tells that this layer has no handler for them.
    if (target != static_cast<PelmoraCoreLayer*>(this)) return nullptr;
    return handlertable::find(kButtons, name);
}

// One callback serves both the global menu and the status bar. It does not change the scene
// itself: it stores the chosen type and starts the closing of the caption, after which
// notifyCaptionEndComplete reads the type.
PelmoraCoreLayer::SceneCallback QuestListLayer::menuCallback() {
    return [this](PelmoraSceneType type) {
        // The key-quest area to return to is read before the key quest is let go.
        ConfigQuest* quest = ConfigQuest::getInstance();
        _nextKeyquestAreaId = MKeyquestDao::selectById(quest->keyquestId).keyquestAreaId;
        quest->keyquestId = 0;
        _nextSceneType = type;
        leaveByCaption();
        // Just the page in view slides out; the views may not exist yet when the menu is used
        // early, hence the null checks.
        if (_pageState == 0 && _tableView) hideList();
        if (_pageState == 1 && _supporterListView) _supporterListView->hideList();
        return true;
    };
}

// The previous scene is kept in the shared ConfigQuest, not in this layer, so it is still known
// when the list is built anew, as playFinishReply does.
void QuestListLayer::setBeforeSceneId(PelmoraSceneType sceneId) {
    ConfigQuest::getInstance()->beforeSceneId = sceneId;
}

PelmoraSceneType QuestListLayer::getBeforeSceneId() {
    return static_cast<PelmoraSceneType>(ConfigQuest::getInstance()->beforeSceneId);
}

// The list shrinks only when banner and tabs are both shown; one of them alone counts as neither.
// With both, the scale is 0.61, or 0.55 with a restriction message. With the banner alone it is
// 0.69, or 0.62 with the message.
float QuestListLayer::getScaleForListboxView(bool bannerShown, bool tabsShown, bool restrictionShown) {
    if (bannerShown && tabsShown) return restrictionShown ? 0.55f : 0.61f;
    return restrictionShown ? 0.62f : 0.69f;
}

float QuestListLayer::getScaleForAttentionMessage(bool bannerShown, bool tabsShown) {
    return bannerShown && tabsShown ? 0.89f : 0.95f;
}

void QuestListLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    // A layer entered again with its root node already there keeps what it has. Going on would
    // send the status request a second time and set up the menus and the caption anew.
    if (m_rootNode) return;
    // A stamina recovery whose reply was lost: the stones and stamina shown are read again.
    _paidReload.listen(
        this, {reqpath::Paying::shopRecoverStamina, reqpath::ConfigStaminaItemRecovery::recover}, false);
    if (_nodeSelectAttr) _nodeSelectAttr->setVisible(false);
    showGlobalMainMenu(true, 0.4f, 0.2f, menuCallback());
    showStatusBar(true, 0.5f, 0.2f, menuCallback(), true);
    setCaption(_sceneType, true, this);
    // The area names the caption once its rows are set up.
    if (caption) caption->setCaptionName("");
    // A beforeSceneId of 0 means that none was given, and the scene recorded earlier in
    // ConfigQuest then stays in force.
    if (_sceneParameter && _sceneParameter->beforeSceneId != 0)
        setBeforeSceneId(static_cast<PelmoraSceneType>(_sceneParameter->beforeSceneId));
    // The banner, the supporter contents and the bonus-time node start hidden and are turned on
    // later by the steps that know whether they are wanted; for the banner that is
    // recievedEventQuestList, once its texture is loaded.
    setNodeVisible("btn_banner", false);
    setSupportContentsVisible(false);
    setNodeVisible("node_setting_bonus_time", false);
    // Sent on every entry: no request goes for a missing or empty log, and the file goes.
    ResourceLogger::getInstance()->sendLogToServer();

    // Set before the request goes out, so no reply can come without a receiver. An accepted reply
    // comes through this callback, a refused one through limitStatusReply and a lost one through
    // limitStatusFailed; the three meet in onLimitStatusReply.
    _limitStatusApi->setCallback([this](const engine::ValueMap& result) { onLimitStatusReply(result); });
    // Off until the list is built. onLimitStatusReply turns it on again, and the failure ways call
    // that method too, so the key cannot stay dead.
    _isBackKeyEnabled = false;
    showLoadingConnectLayerWithBackGroundColor(engine::Color4B(0, 0, 0, 255), 0, 0);
    _limitStatusApi->sendTo(kApiLimitStatus, true, false);
}

// Takes the reply of the status request, or an empty map when there is none to use. The tables are
// written first because the rows built afterwards read them to decide what is open, locked or left
// out.
void QuestListLayer::onLimitStatusReply(const engine::ValueMap& result) {
    storeRows<TQuestLimitStatusDao, TQuestLimitStatus>(result, "tQuestLimitStatusList");
    storeRows<TQuestStatusDao, TQuestStatus>(result, "tQuestStatusList");
    storeRows<TQuestGroupStatusDao, TQuestGroupStatus>(result, "tQuestGroupStatusList");
    // Listed already from the stored statuses after a lost reply, the silent re-send's answer
    // only refreshes the tables: building again would run the icons, the table and the
    // arrival popups a second time.
    const bool listed = _isLimitStatusLoaded;
    // Set before the early return, so the first call builds the list and each later one stops
    // after storing its rows.
    _isLimitStatusLoaded = true;
    if (listed) return;
    showGlobalMainMenu(true, 0.4f, 0.2f, menuCallback());
    showStatusBar(true, 0.5f, 0.2f, menuCallback(), true);
    setupTableContents();
    dispQuestIconWithTopBar();
    // Held since onEnter; from here keyBackClicked answers again, though leaving still waits for
    // the popup queue.
    _isBackKeyEnabled = true;
}

void QuestListLayer::onLimitStatusFailed() {
    // A refused status gets no callback: rather than a cover that never lifts, the list
    // is built from the tables as they are and the player is told.
    engine::log(engine::LogLevel::Warn, "quest list: %s answered status %d; listing from the stored statuses",
                kApiLimitStatus, _limitStatusApi->getResultCode());
    // The empty map stores nothing but still builds the rows. The list comes first and the message
    // after it, so the popup is opened on a screen that is already set up.
    onLimitStatusReply(engine::ValueMap{});
    viewSingleButtonPopup(getApiErrorMsg(_limitStatusApi), lang("10001"),
                          engine::CallFunc::create([this] { hidePopup(false); }), "");
}

void QuestListLayer::onEnterTransitionDidFinish() {
    PelmoraCoreLayer::onEnterTransitionDidFinish();
    showCaption();
    // Read in two places: recievedEventQuestList does nothing before it is set, and dispPopup
    // checks for a change of date only afterwards.
    _isEnterFinished = true;
    // A give-up animation held for the transition would otherwise never run, and the screen,
    // already leaving, would take no further scene change.
    if (_isGiveUpAnimPending) {
        // Cleared before the start, so the sequence runs once even if the layer finishes another
        // transition.
        _isGiveUpAnimPending = false;
        QuestResultSequenceManager::getInstance()->startPointEventGiveupSequence(this);
    }
}

// Scheduled step that turns the loaded data into the visible list. While the enter transition runs
// it returns and is tried again at the next tick. Afterwards it takes itself off the schedule
// first, so that everything below happens just once.
void QuestListLayer::recievedEventQuestList(float) {
    if (!_isEnterFinished) return;
    unscheduleRecievedEventQuestList();
    if (_pageState == 0) {
        if (PelmoraAppConfig::getAsBool(APP_CONFIG_QORO_RAID_LOADING_SWITCH, true) &&
            dynamic_cast<KeyquestQuestListLayer*>(this)) {
            // Set before the call, since for the key-quest list the cover is not dropped outright
            // here but left to hideLoadingCondition.
            _isListLoaded = true;
            hideLoadingCondition();
        } else {
            hideLoadingLayer(0, 0);
        }
    }
    if (isShowBanner()) {
        if (auto* button = dynamic_cast<engine::ControlButton*>(getObject("btn_banner"))) {
            // No texture means no button: it was hidden in onEnter and is made visible only after
            // its image has been set.
            if (engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(_banner.imageId)) {
                const engine::Size size = texture->getContentSize();
                // The frame spans the texture's full size, so the banner is shown whole whatever
                // the dimensions of its image.
                button->setBackgroundSpriteFrameForState(
                    engine::SpriteFrame::createWithTexture(texture,
                                                           engine::Rect(0, 0, size.width, size.height)),
                    engine::Control::State::NORMAL);
                button->setVisible(true);
            }
        }
    }
    // When the ranking reward animation takes over, this pass makes no table, starts no popup and
    // sends no supporter request.
    if (gotoRankingRewardAnim()) return;
    setupCardAndVoice();
    createTable();
    // Opened on the quests, the rows slide in and the popup queue starts. Opened on the
    // supporters, the rows behind are just made visible, without the slide.
    if (_pageState == 0) {
        setSupportContentsVisible(false);
        showList();
        dispPopup();
    } else {
        setListVisible(true);
        _supporterListApi = ConfigSupporterList::getInstance();
        _supporterListApi->setDelegate(this);
        // The popup queue is not run on this way in, so it is marked as done by hand. Otherwise
        // keyBackClicked would reach its last line and never call pressedBack.
        _isPopupQueueDone = true;
        setupSupporterList();
    }
}

void QuestListLayer::setupTableContents() {
    // Tells showQuestEmptyPopup that an empty _cellList now really means no quests, and not rows
    // that have yet to be read.
    _isTableReady = true;
    createQuestLayer();
    createTableViewQuest();
}

// Builds the rows from the area's groups. A group outside its playable period is dropped, one that
// cannot be played is shown locked or dropped, and the rest become open rows. The rows are then
// sorted, and the row for the score-attack lesson is looked up in the sorted list.
void QuestListLayer::createTableViewQuest() {
    const std::int64_t now = TimeSyncLogic::getInstance()->getSyncedUnixTime();
    // Ids of the events that run now and are of type 1 or 3 to 6. They are gathered once before
    // the loop, so each group of type 9 is checked against this short list and not against the
    // whole event table.
    std::vector<std::int64_t> runningEvents;
    auto [eBegin, eEnd] = MPlanEventDao::selectAll();
    for (auto it = eBegin; it != eEnd; ++it) {
        const MPlanEvent& e = it->second;
        const int t = e.planEventType;
        if ((t == 1 || (t >= 3 && t <= 6)) &&
            DateUtil::isStillValidNow(now, e.planEventStartDate, e.planEventEndDate))
            runningEvents.push_back(e.planEventId);
    }
    std::list<CellQuestStory> rows;
    for (const MQuestGroup& group : MQuestGroupCustomDao::selectByAreaId(_areaId)) {
        if (!DateUtil::isStillValidNow(now, group.playableStartDate, group.playableEndDate)) continue;
        if (!QuestStatusLogic::isPlayable(group)) {
            // A group that cannot be played gets a locked row only if it is flagged for display
            // and the player has no status row for it yet.
            if (group.displayFlg != 1 || TQuestGroupStatusDao::isById(me(), group.questGroupId)) continue;
            // The lock must also have a reason that can be told: a group to clear first or a
            // number of badges. tableCellTouched explains locked rows by these same two, so a row
            // with neither would stay silent when tapped.
            if (QuestOpenConditionCheckLogic::findNeedQuestGroupId(group.questGroupId).empty() &&
                QuestOpenConditionCheckLogic::findNeedAreaBadgeCount(group.questGroupId) <= 0)
                continue;
            CellQuestStory locked = CellQuestStory::mQuestToCell(group);
            locked.isDisabled = true;
            rows.push_back(std::move(locked));
            continue;
        }
        // A group of type 9 is listed only while its own event runs. The test for ids above 0
        // keeps a group without an event, whose id is 0, from matching an event entry that has
        // none either.
        if (group.questGroupType == 9 &&
            std::find_if(runningEvents.begin(), runningEvents.end(), [&](std::int64_t id) {
                return id > 0 && id == group.planEventId;
            }) == runningEvents.end())
            continue;
        CellQuestStory row = CellQuestStory::mQuestToCell(group);
        row.bonusEffects = QuestOpenConditionCheckLogic::getQuestBonusEffect(0, group, true);
        // An open row of the list shows no group end time: only a sudden quest's own time.
        row.remainTimeText.clear();
        if (SuddenQuestLogic::isSuddenQuest(group.questGroupId)) {
            // Copied out because the provider runs later, when the loop's reference to the group
            // is gone. The time is worked out at each call, so the row can show the minutes still
            // left and not those at the time of building.
            const std::int64_t groupId = group.questGroupId;
            row.remainTimeProvider = [groupId] {
                return PelmoraFormat::format(lang("01184"), SuddenQuestLogic::getRemainMinutes(groupId));
            };
            // A sudden quest with 0 minutes or less left gets no row at all.
            if (SuddenQuestLogic::getRemainMinutes(group.questGroupId) <= 0) continue;
        }
        rows.push_back(std::move(row));
    }
    setCellQuestStoryList(rows);
    // Must follow the filling of the list and come before the search below. On the first pass
    // there is no table yet, and the reload inside does nothing.
    setSortTypeQuest();
    // -1 stands for no such row. The index is a place in the sorted list, so a new sort order
    // would make it point at another row. The search runs only while the lesson is unfinished and
    // stops at the first open score-attack group.
    _scoreAttackTutorialIndex = -1;
    if (!ConfigTutorialState::getInstance()->isSectionTutorialFinished(_sceneType, 2)) {
        for (std::size_t i = 0; i < _cellList.size(); ++i) {
            const CellQuestStory& row = _cellList[i];
            if (!row.isDisabled && ScoreAttackLogic::isScoreAttackMode(row.questGroupId)) {
                _scoreAttackTutorialIndex = static_cast<int>(i);
                break;
            }
        }
    }
}

// Finds a lesson to start from this list: the first of type 4 that is unfinished, whose quest can
// be played and has a row here. The row check comes last because it reads the quests of the listed
// groups one by one. 0 means that there is none.
int QuestListLayer::getEnableFromMapSectionTutorialId() const {
    ConfigTutorialState* state = ConfigTutorialState::getInstance();
    auto [it, end] = MTutorialDao::selectAll();
    for (; it != end; ++it) {
        const MTutorial& tutorial = it->second;
        if (tutorial.tutorialType != 4 || state->isSectionTutorialFinished(tutorial.tutorialId)) continue;
        if (!QuestStatusLogic::isPlayableByQuestId(tutorial.conditionParam)) continue;
        if (findRowOfQuest(tutorial.conditionParam) >= 0) return tutorial.tutorialId;
    }
    return 0;
}

// Returns the place of the row whose group contains the quest, or -1. A group can hold several
// quests, so the row is found by going through the quests of each group and not by comparing the
// row itself.
int QuestListLayer::findRowOfQuest(std::int64_t questId) const {
    for (std::size_t i = 0; i < _cellList.size(); ++i)
        for (const MQuest& quest : MQuestCustomDao::selectByGroupId(_cellList[i].questGroupId))
            if (quest.questId == questId) return static_cast<int>(i);
    return -1;
}

void QuestListLayer::sortQuest() {
    const MArea& area = MAreaDao::selectById(_areaId);
    // New-first order needs an area that is really stored and has sort type 1; in all other cases
    // just the sequence number counts.
    const bool newFirst = MAreaDao::isById(_areaId) && area.questGroupSortType == 1;
    std::sort(_cellList.begin(), _cellList.end(),
              [newFirst](const CellQuestStory& a, const CellQuestStory& b) {
                  // With new-first order, new rows lead, then open rows come before locked ones,
                  // then the lower seqNo wins. Take a new row with 30, an open one with 10 and a
                  // locked one with 5, neither of these two new: the order is 30, 10, 5. Without
                  // it the same rows stand as 5, 10, 30. Rows equal in every key may come in
                  // either order, as std::sort does not keep their places.
                  if (newFirst) {
                      const bool na = a.isNew(), nb = b.isNew();
                      if (na != nb) return na;
                      if (a.isDisabled != b.isDisabled) return !a.isDisabled;
                  }
                  // The row's own key: the sort reads no table beyond what isNew needs.
                  return static_cast<std::int64_t>(a.seqNo) < static_cast<std::int64_t>(b.seqNo);
              });
}

void QuestListLayer::setSortTypeQuest() {
    sortQuest();
    reload(true);
}

// Gives the height at which the list's top edge lies, not the size of a header. createTable takes
// the scroll host's own y off it to get the table's height.
float QuestListLayer::getHeaderSize() {
    engine::Node* header = getObject("_headerPosNormal");
    if (!header) {
        // Without the marker the rows fill the scroll host as the layout drew it.
        engine::Node* scroll = _nodeScroll.get();
        // Adding the host's y here cancels out in createTable, so the table gets the host's own
        // height. Without marker and host the result is 0.
        return scroll ? scroll->getPositionY() + scroll->getContentSize().height : 0.0f;
    }
    const MArea& area = MAreaDao::selectById(_areaId);
    // Room for the talking prince.
    if (area.areaCardId > 0 && area.areaVoiceId > 0) return header->getPositionY() - 116.0f;
    return header->getPositionY();
}

void QuestListLayer::createTable() {
    engine::Node* host = _nodeScroll.get();
    if (!host) {
        engine::log(engine::LogLevel::Error, "QuestListLayer: the layout has no node_scroll");
        // A layout without the host still gets a list, placed on the layer itself; the size is
        // then the fallback one below.
        host = this;
    }
    // A later call makes no second table: it reloads the one there is and goes back to its start.
    if (_tableView) {
        reload(true);
        return;
    }
    // With the header marker at y 700 and the host at y 100, the table is 600 high. If the area
    // has a talking prince, the top moves down by 116 to 584 and 484 are left.
    engine::Size size(host->getContentSize().width, getHeaderSize() - host->getPositionY());
    // The layer as host, or a width or height that is not positive, gives a table one cell wide
    // and four rows high, so the list stays usable.
    if (host == this || size.width <= 0 || size.height <= 0) size = engine::Size(kCellWidth, kCellHeight * 4);
    _tableView = PelmoraTableView::create(this, size);
    _tableView->setDirection(engine::ScrollView::Direction::VERTICAL);
    _tableView->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TOP_DOWN);
    _tableView->setDelegate(this);
    _tableView->setName("quest_table");
    // The rows slide in and out about their centre.
    _tableView->setCellOriginType(PelmoraTableView::kCellOriginCenter);
    // Page 0 holds the rows, page 1 (made with the supporter list) the supporters.
    _pageView = ImprovedPageView::create();
    // Swiping between the pages is off. They change only from code, which keeps _pageState and the
    // page in view in step.
    _pageView->setTouchEnabled(false);
    _pageView->setContentSize(size);
    // The table's anchor is its centre, so the centred page view covers the host from its origin.
    _pageView->setAnchorPoint(_tableView->getAnchorPoint());
    _pageView->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    _pageView->setName("quest_page_view");
    host->addChild(_pageView);
    engine::Layout* page = engine::Layout::create();
    page->setContentSize(size);
    page->addChild(_tableView);
    _pageView->addPage(page);
    _tableView->reloadData();
    // The rows start hidden until they slide in; hidden once they exist, so the reload's
    // rows are hidden too.
    setListVisible(false);
    // Rows taller than the view get a scroll bar inside the table's right edge.
    if (_tableView->getContentOffset().y < 0) {
        _scrollBar = SpriteBuilderScrollBar::createFromFile();
        if (_scrollBar) {
            page->addChild(_scrollBar);
            _scrollBar->init(_tableView, 0);
            const engine::Vec2 at = _tableView->getPosition();
            _scrollBar->setPosition(engine::Vec2(at.x + size.width - 5, at.y + 5));
        } else {
            engine::log(engine::LogLevel::Error, "QuestListLayer: %s did not load",
                        SpriteBuilderScrollBar::kLayout);
        }
    }
}

void QuestListLayer::scrollViewDidScroll(engine::ScrollView* view) {
    // The bar exists only for rows taller than the view, and only if its layout was loaded, so a
    // short list scrolls without one.
    if (_scrollBar) _scrollBar->scrollViewDidScroll(view);
}

void QuestListLayer::showList() {
    if (_tableView) _tableView->showListItem();
}

void QuestListLayer::hideList() {
    if (_tableView) _tableView->hideListItem();
}

void QuestListLayer::setListVisible(bool visible) {
    if (_tableView) _tableView->setListItemVisible(visible);
}

// Reads the rows again; without a table it does nothing, which lets the rows be sorted before
// createTable has run. The scroll place is taken before reloadData and put back without animation,
// unless the caller wants the list from its start.
void QuestListLayer::reload(bool resetOffset) {
    if (!_tableView) return;
    const engine::Vec2 offset = _tableView->getContentOffset();
    _tableView->reloadData();
    if (!resetOffset) _tableView->setContentOffset(offset, false);
}

ssize_t QuestListLayer::numberOfCellsInTableView(engine::TableView*) {
    return static_cast<ssize_t>(_cellList.size());
}

engine::Size QuestListLayer::cellSizeForTable(engine::TableView*) {
    return engine::Size(kCellWidth, kCellHeight);
}

engine::Size QuestListLayer::tableCellSizeForIndex(engine::TableView* table, ssize_t) {
    return cellSizeForTable(table);
}

engine::TableViewCell* QuestListLayer::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    // Row 0 is always built anew; a recycled cell serves only when it is one of ours.
    engine::TableViewCell* cell = nullptr;
    if (idx == 0) {
        // Empties the whole store of recycled cells, not just one. Rows asked for after row 0 are
        // therefore built anew too, until scrolling hands cells back.
        while (table->dequeueCell()) {
        }
    } else {
        cell = table->dequeueCell();
        // A cell without the tag is dropped and replaced below, since its contents are not known
        // here.
        if (cell && cell->getTag() != kCellTag) cell = nullptr;
    }
    if (!cell) {
        cell = engine::TableViewCell::create();
        cell->setTag(kCellTag);
        cell->setContentSize(engine::Size(kCellWidth, kCellHeight));
    }
    cell->setName("quest_row_" + std::to_string(idx));
    // A recycled cell still carries its QuestListItem, found by tag, so the row's layout is loaded
    // just for fresh cells.
    auto* item = dynamic_cast<QuestListItem*>(cell->getChildByTag(kItemTag));
    if (!item) {
        item = QuestListItem::createNode();
        // Without the row's layout the bare cell goes back to the table, which needs some cell for
        // each index. A tap on it ends in tableCellTouched, where no item is found.
        if (!item) return cell;
        item->setTag(kItemTag);
        item->setAnchorPoint(engine::Vec2(0.5f, 0));
        cell->addChild(item);
    }
    item->setPosition(engine::Vec2(table->getContentSize().width / 2, 0));
    if (idx >= 0 && idx < static_cast<ssize_t>(_cellList.size())) {
        // All of this is set on every call, as a recycled item still holds the data of the row it
        // showed before. The quest group comes first, and onQuestInfoLoaded last, when the record
        // is in place.
        item->setQuestGroup(_cellList[static_cast<std::size_t>(idx)]);
        item->setArrowDrawQuestId(_arrowQuestId);
        item->setCallbackOnBadgeDetail([this](QuestListItem* tapped) { onBadgeDetailTapped(tapped); });
        item->onQuestInfoLoaded(table);
    }
    return cell;
}

// Decides what a tap on a row starts, in a fixed order: locked rows, quests waiting to be closed,
// time run out, plays used up, then card space and stamina, and at last the story or the
// supporters. Each check that stops the tap shows its own popup and returns, so the ones after it
// can count on those before.
void QuestListLayer::tableCellTouched(engine::TableView*, engine::TableViewCell* cell) {
    // Rows stay untouched while the supporters are in view or a scene change is under way; a
    // second tap would otherwise start a second change.
    if (_pageState != 0 || _isLeaving) return;
    playSE("11001");
    auto* item = cell ? dynamic_cast<QuestListItem*>(cell->getChildByTag(kItemTag)) : nullptr;
    if (!item) {
        _isLeaving = false;
        return;
    }
    // Kept as the screen's own record because it is needed after the tap: chosenQuestGoesOn reads
    // it when a reply comes in later.
    _selectedCell = item->record;
    CCINIParserManager* texts = CCINIParserManager::getInstance();
    auto close = [this] {
        playSE("11002");
        hidePopup(false);
    };

    // Explains the lock and goes no further. If groups are needed, the first of them is named even
    // when there are several; otherwise the number of badges is given.
    if (_selectedCell.isDisabled) {
        const std::vector<std::int64_t> needed =
            QuestOpenConditionCheckLogic::findNeedQuestGroupId(_selectedCell.questGroupId);
        std::string message;
        if (!needed.empty()) {
            message =
                "『" + MQuestGroupDao::selectById(needed.front()).questGroupName + texts->getCNLang("01186");
        } else if (const int badges =
                       QuestOpenConditionCheckLogic::findNeedAreaBadgeCount(_selectedCell.questGroupId);
                   badges > 0) {
            message = PelmoraFormat::format(texts->getCNLang("01189"), badges);
        } else {
            return;
        }
        viewSingleButtonPopupNegative(texts->getCNLang("01185"), message, texts->getCNLang("01187"),
                                      engine::CallFunc::create(close), PartsBaseObj::_color3BSubBeige, "");
        return;
    }

    const std::int64_t questId = item->questId;
    const MQuest& quest = MQuestDao::selectById(questId);
    const MQuestGroup& group = MQuestGroupDao::selectById(quest.questGroupId);
    ConfigQuest* config = ConfigQuest::getInstance();
    // With playStatus 3 the quest is closed and not started again. This stands before the checks
    // of time, plays, cards and stamina, so none of them can hold it up. A quest with an after
    // story goes through the story sequence; one without sends PLAY_FINISH, whose reply ends in
    // playFinishReply.
    if (TQuestStatusDao::selectById(me(), questId).playStatus == 3) {
        config->questId = questId;
        config->questGroupId = _selectedCell.questGroupId;
        config->userCardId = 0;
        config->pendingUserCardId = 0;
        if (quest.questAfterStoryId > 0) {
            QuestResultSequenceManager::getInstance()->startAfterStoryOnlySequence(this);
            return;
        }
        // ConfigQuest is shared and may still report to another screen, so this layer takes the
        // replies over just before sending.
        config->setDelegate(this);
        config->sendApi(ConfigQuest::PLAY_FINISH);
        return;
    }
    // Checked again although createTableViewQuest drops such rows: the minutes can run out while
    // the list is on screen.
    if (SuddenQuestLogic::isSuddenQuest(group.questGroupId) &&
        SuddenQuestLogic::getRemainMinutes(group.questGroupId) <= 0) {
        viewSingleButtonPopup(texts->getCNLang("01191"), texts->getCNLang("10001"),
                              engine::CallFunc::create([this] {
                                  playSE("11001");
                                  hidePopup(false);
                                  pressedBack(nullptr);
                              }),
                              "QuestListLayer-TimeoverPopup");
        return;
    }
    // remainingPlays counts only for rows with a limit; its 0 says nothing about the others.
    if (_selectedCell.hasPlayLimit && _selectedCell.remainingPlays == 0) {
        showReachLimitPopup(group);
        return;
    }
    // Set before the card and stamina checks. If one of their popups leads to a reply that lets
    // the quest go on, chosenQuestGoesOn sets up the supporters but no quest id, and relies on
    // these.
    config->questId = questId;
    config->questGroupId = _selectedCell.questGroupId;
    const TAccount& account = TAccountDao::selectById(me());
    const int cellType = item->currentDispType;
    if (!isStoryCellType(cellType)) {
        if (PrinceWarehouseLogic::isOverCardLimit()) {
            if (ExpandCardLimit* expand = ExpandCardLimit::findOn(this)) expand->showCardLimitOverPopup();
            return;
        }
        const int cost = item->displayedCost;
        // A cost above the player's limit cannot be met by any refill, so no recovery is offered.
        // With a cost of 30, a limit of 25 ends here; a limit of 50 with 20 left gets the offer
        // below; with 30 left the quest goes on.
        if (account.staminaLimit < cost) {
            viewSingleButtonPopup(texts->getCNLang("01192"), texts->getCNLang("10001"),
                                  engine::CallFunc::create([this] { hidePopup(false); }), "");
            return;
        }
        if (cost > account.stamina && cost != 0) {
            QuestStaminaRecovery::offerRecovery(this, _staminaItemApi, _recoverStaminaApi,
                                                QuestStaminaRecovery::kQuestListTexts);
            return;
        }
    }
    // A group of an ordinary area ends the key quest in progress, so its id does not stick to the
    // next play. The id stays if the group is in the open-group table, or if it has no area at
    // all.
    if (group.areaId != 0) {
        bool keyquestGroup = false;
        auto [kBegin, kEnd] = MKeyquestOpenGroupDao::selectAll();
        for (auto it = kBegin; it != kEnd && !keyquestGroup; ++it)
            keyquestGroup = it->second.questGroupId == group.questGroupId;
        if (!keyquestGroup) config->keyquestId = 0;
    }
    // Type 1 opens the story scene straight away without sending PLAY_START. The scene gets this
    // screen's type as the next one, so the player comes back to the list.
    if (cellType == 1) {
        _isLeaving = true;
        ScenarioSecondLayerParameter parameter;
        parameter.cardStorySeqNo = _selectedCell.cardStorySeqNo;
        parameter.questId = config->questId;
        parameter.storyId = item->relatedStoryId;
        parameter.nextSceneType = _sceneType;
        ApplicationManager::getInstance()->changeScene(SCENE_SCENARIO_SECOND_TOP, parameter);
        return;
    }
    // This kind does report its start to the server; the story opens only when playStartReply gets
    // the answer.
    if (cellType == CellQuestStory::DISP_STORY_ONLY) {
        config->userCardId = 0;
        config->pendingUserCardId = 0;
        config->storyOnlyStoryId = item->relatedStoryId;
        // A story uses no card, ticket or stamina item. The fields are shared and keep the values
        // of the last play, so they are cleared before the request is sent.
        config->useTicketNum = config->useStaminaItemNum = config->useCoinToStaminaNum = 0;
        config->repetitionTicketUseCount = 0;
        config->setDelegate(this);
        config->sendApi(ConfigQuest::PLAY_START);
        return;
    }
    const bool ranking = _selectedCell.questGroupType == 9;
    // The lesson's step on this list goes on to the supporters on this screen.
    if (_lessonParts && _lessonParts->getSceneType() == BeginnerLessonParts::BEGINNER_SCENE_QUEST_LIST) {
        // The lesson stays on this screen and turns to the supporters in place, so everything the
        // supporter scene would be told is written to ConfigQuest here.
        config->isRankingEvent = ranking;
        _lessonParts->hideParts();
        _pageState = 1;
        config->isScoreMode = false;
        config->setScoremodeId(0); // a score-mode play before leaves its stage behind
        config->returnSceneId = _sceneType;
        config->isPuzzleMission = false;
        config->puzzleMissionId = 0;
        _supporterListApi = ConfigSupporterList::getInstance();
        _supporterListApi->setDelegate(this);
        setupSupporterList();
        return;
    }
    if (_lessonParts) _lessonParts->hideParts();
    // Here the shared flag is just cleared when it does not apply; for a ranking event the
    // parameter carries the news to the supporter scene.
    if (!ranking) config->isRankingEvent = false;
    config->isPuzzleMission = false;
    config->puzzleMissionId = 0;
    config->returnSceneId = _sceneType;
    // From here on further taps and the back key are ignored until the scene has changed.
    _isLeaving = true;
    QuestSupporterListParameter parameter;
    parameter.previousSceneId = _sceneType;
    parameter.isRankingEvent = ranking;
    ApplicationManager::getInstance()->changeScene(SCENE_SELECT_SUPPORTER, parameter);
}

void QuestListLayer::showReachLimitPopup(const MQuestGroup& group) {
    CCINIParserManager* texts = CCINIParserManager::getInstance();
    const MQuestPlayLimitCount& limit = MQuestPlayLimitCountDao::selectById(group.questPlayLimitCountId);
    std::string message = texts->getCNLang("03000");
    std::string name;
    // Picks the name of the reset day. 0 is daily; 1 to 7 lead to text keys counted up from 3050
    // with a zero put in front, so 1 gives "03050" and 7 gives "03056". For other values the name
    // stays empty and the message says nothing about a reset.
    if (limit.resetType == 0)
        name = "每日";
    else if (limit.resetType >= 1 && limit.resetType <= 7)
        name = texts->getCNLang(std::to_string(3050 + limit.resetType - 1).insert(0, "0"));
    if (!name.empty()) {
        const std::tm at = PelmoraTimeUtils::createTimeStringToTm(limit.resetTime);
        message += PelmoraFormat::format(texts->getCNLang("03001"), name, at.tm_hour, at.tm_min);
    }
    viewSingleButtonPopup(message, "OK", engine::CallFunc::create([this] {
                              playSE("11001");
                              hidePopup(false);
                          }),
                          "QuestListLayer-ReachLimitPopup");
}

// Shows at most one arrival popup per call, in order of rank, and is called again when that one is
// done. Each call starts from the top, so a step must use up its cause before it calls back, or
// the same popup would come again without end. Once no step has anything to show, the queue counts
// as done and the back key may leave the list.
void QuestListLayer::dispPopup() {
    if (showFinalQuestCompPopup()) return;
    if (showNewAreaPopup()) return;
    if (showQuestCompPopup()) return;
    if (showQuestItemCompPopup()) return;
    if (showNewRingPrincePopup()) return;
    if (showStoryCompPopup()) return;
    if (CardStyleLogic::showStyleReleasePopup(this, [this] { dispPopup(); })) return;
    if (showRewardPopup()) return;
    if (showQuestSendItemPopup()) return;
    if (showAreaStoryOpenListPopup()) return;
    if (_isEnterFinished && DateBoundaryLogic::checkChangeDate()) return;
    if (showSuddenQuestCutin()) return;
    if (showBonusTimePopup()) return;
    if (showQuestEmptyPopup()) return;
    dispAdditionalPopup();
    _isPopupQueueDone = true;
    checkActionAfterPopup();
}

namespace {
// Value of a reward's "o" entry that marks a prince card, whose "i" entry then is the card id. The
// same number serves as GameObjectType for the name and the image.
constexpr int kRewardPrinceCard = 15;
} // namespace

bool QuestListLayer::showQuestCompPopup() {
    engine::ValueVector& rewards = ConfigQuest::getInstance()->compRewardList;
    if (rewards.empty()) return false;
    // A copy, so the reward can still be read after the list is cleared below.
    const engine::ValueMap reward = questrewardbox::firstOf(rewards);
    // No full-screen 1.2 for the backdrop: setupData scales it to 3.0 right after, in every case.
    QuestRoadBonus* part = questrewardbox::create(reward, "pelmora-popup-QuestRoadBonus");
    // Emptied once the notice exists: a treasure that cannot be read keeps the reward for a
    // later pass instead of dropping it unseen.
    if (!part) return false;
    rewards.clear();
    // By the time the notice closes, the list is empty, so the renewed dispPopup passes this step
    // and comes to the next one.
    const auto taken = [this](QuestRoadBonus*) { dispPopup(); };
    if (PartsBaseObj::getDataInt(reward, "o") != kRewardPrinceCard) {
        questrewardbox::attachAbove(part, this, taken);
        return true;
    }
    // A prince is shown only once his files are here; the screen keeps the part meanwhile.
    const long long cardId = PartsBaseObj::getDataLL(reward, "i");
    part->setupData(
        PelmoraFormat::format(
            lang("01176"), PelmoraResourceUtil::getObjectName(static_cast<GameObjectType>(kRewardPrinceCard),
                                                              cardId, false)),
        ConfigEvent::getImageName(static_cast<GameObjectType>(kRewardPrinceCard), static_cast<long>(cardId)));
    ResourcePreloader* preloader = getResourcePreloader();
    preloader->registerCard(static_cast<long>(cardId), ResourcePreloader::FLAG_ALL, false);
    // The part has no parent while the files load, so the RefPtr in the callback keeps it alive.
    // Meanwhile this method has already returned true, which holds the popups after it back until
    // the notice has been shown and closed.
    preloader->download(
        [this, taken, held = engine::RefPtr<QuestRoadBonus>(part)]() mutable {
            // Moved into a local, so the callback's hold ends with this run even if the callback
            // itself is kept longer. The lambda is mutable for this.
            const engine::RefPtr<QuestRoadBonus> shown = std::move(held);
            if (shown) questrewardbox::attachAbove(shown.get(), this, taken);
        },
        true, true);
    return true;
}

bool QuestListLayer::showQuestItemCompPopup() {
    engine::ValueVector& rewards = ConfigQuest::getInstance()->compRewardListBattelFinish;
    // A null result means that nothing was shown, and dispPopup then goes on to its next step.
    return questrewardbox::showFirstOf(this, rewards, "pelmora-popup-QuestRoadBonus",
                                       [this](QuestRoadBonus*) { dispPopup(); }) != nullptr;
}

bool QuestListLayer::showQuestEmptyPopup() {
    // Shown only when the rows have been read, the popup is allowed and there is no row. Locked
    // rows count too, so an area with nothing but locked groups does not bring it up.
    if (!_isTableReady || !_isEmptyPopupEnabled || !_cellList.empty()) return false;
    PelmoraPopupBase* popup = createPopup();
    if (!popup) return false;
    popup->setName(kQuestEmptyPopupName);
    popup->addItemString(lang("01202"), palette::PartsBaseObj::_color3BMain, "fonts/ModeMinAStd-B.ttf", 12);
    popup->addItemButtonGroupSettings(
        {{lang("01187"), kNegativeButtonImage, engine::CallFunc::create([this] { leaveEmptyList(); })}},
        engine::Size(PelmoraPopupBase::kDefaultButtonWidth, PelmoraPopupBase::kButtonHeight));
    // Above every other popup of the screen: nothing is left to do here but leave.
    addChild(popup, 2147483647);
    popup->open();
    return true;
}

void QuestListLayer::onClickedBanner(engine::Ref*, unsigned int) {
    playSE("11001");
    BannerLogic::getBannerAction(_banner, 0).execute(this);
}

void QuestListLayer::changeSceneToStoryList() {
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(91, nullptr));
}

// Without a caption no closing animation would ever end in notifyCaptionEndComplete: the
// screen could never be left, so the change goes at once.
void QuestListLayer::leaveByCaption() {
    // Set _nextSceneType before calling this: without a caption, notifyCaptionEndComplete reads it
    // within this same call.
    if (caption)
        hideCaption();
    else
        notifyCaptionEndComplete(nullptr);
}

// Has two meanings, by the page in view. On the supporters it goes back to the quests and leaves
// _isLeaving unset, so a second press can leave the screen. On the quests it closes the screen.
void QuestListLayer::pressedBack(Caption*) {
    if (_isLeaving) return;
    if (_pageView && _pageView->getCurPageIndex() > 0) {
        // From the supporters back to the quests; the screen stays.
        playSE("11002");
        setSupportContentsVisible(false);
        setNodeVisible("_topBar", true);
        setNodeVisible("_underBar", true);
        setNodeVisible("node_btn_update", false);
        _attributeFilterShown = false;
        updateSelectTab();
        if (_supporterListView) _supporterListView->hideList();
        _pageView->scrollToPage(0);
        _pageState = 0;
        setCaptionName();
        return;
    }
    _isLeaving = true;
    playSE("11002");
    _nextSceneType = getBeforeSceneId();
    // No previous screen recorded: a change to scene type 0 builds no screen and strands the
    // player here, so the way back leads to the area map.
    if (_nextSceneType == 0) _nextSceneType = SCENE_QUEST_MAP_DETAIL;
    // Read now because notifyCaptionEndComplete needs it if the way back is the key-quest area.
    // Unlike the menu callback, this way out leaves the key quest itself in place.
    _nextKeyquestAreaId = MKeyquestDao::selectById(ConfigQuest::getInstance()->keyquestId).keyquestAreaId;
    leaveByCaption();
    if (_tableView) hideList();
}

void QuestListLayer::notifyCaptionStartComplete(Caption*) {
    setCaptionEnable(true);
}

// Does the scene change that was prepared before the caption closed. The two targets that need
// something extra are tested first, since either may also be the recorded previous scene and would
// then take the general way back without it.
void QuestListLayer::notifyCaptionEndComplete(Caption*) {
    ApplicationManager* app = ApplicationManager::getInstance();
    if (_nextSceneType == SCENE_KEYQUEST_AREA) {
        app->changeSceneExec(SceneBuildInfo(
            SCENE_KEYQUEST_AREA, new KeyquestAreaLayerParameter(_nextKeyquestAreaId, SCENE_TOP_PAGE, 0)));
        return;
    }
    // The animation list comes back where the player left it.
    if (_nextSceneType == WebAnimationTopLayer::kSceneType) {
        WebAnimationTopLayer::_keepScrollOffsetY = true;
        app->changeSceneExec(SceneBuildInfo(_nextSceneType, nullptr));
        return;
    }
    // A target equal to the recorded scene is a step back, even if it was chosen from the menu.
    // When nothing was recorded, pressedBack has put SCENE_QUEST_MAP_DETAIL in place of 0; that
    // differs from the recorded 0, so the change goes forward below.
    if (_nextSceneType == getBeforeSceneId()) {
        app->backToParentSceneExec(SceneBuildInfo(_nextSceneType, nullptr));
        return;
    }
    app->changeSceneExec(SceneBuildInfo(_nextSceneType, nullptr));
}

// Gives the key to whatever lies on top: the current popup, the installed parts, popups above the
// layer, then the layer's own parts. The first one that takes it ends the search. Only with none
// left, and the arrival queue done, does the list itself go back.
void QuestListLayer::keyBackClicked(engine::Event* event) {
    if (!_isBackKeyEnabled) return;
    PelmoraPopupBase* popup = getCurrentPopup();
    // A popup already closing has had its answer: its follow-up must not run twice.
    if (popup && popup->isOpen() && popup->getName() != "popup_move_title") {
        // Copied before hidePopup, as the popup may be gone afterwards. Hiding it does not run its
        // button's action, so popups whose button does more than close get that follow-up below,
        // by name.
        const std::string name = popup->getName();
        hidePopup(false);
        if (name == "new-story" || name == "comp-story")
            dispPopup(); // the arrival popups go on as their button does
        else if (name == "QuestListLayer-TimeoverPopup")
            pressedBack(nullptr);
        else if (name == "QuestListLayer-ReachLimitPopup")
            playSE("11001");
        else if (name == kUpdateConfirmPopup) {
            playSE("11002");
            // Supporter buttons come back on, as the confirmation is closed without going through
            // with the update.
            _isSupporterTouchEnabled = true;
        }
        return;
    }
    if (auto* expand = ExpandCardLimit::findOn(this); expand && expand->keyBackClicked(event)) return;
    if (auto* warehouse = PrinceWarehouseModule::findOn(this); warehouse && warehouse->keyBackClicked(event))
        return;
    if (MissionClearNotification::keyBackClickedOn(this, event)) return;
    // Some popups hang above this layer and are not among its children, so the search for them
    // starts at the topmost parent.
    engine::Node* top = this;
    while (top->getParent())
        top = top->getParent();
    if (auto* ring = dynamic_cast<NewRingPrincePopup*>(top->getChildByName(kNewRingPrincePopupName));
        ring && ring->getState() == PelmoraPopupBase::kOpen) {
        playSE("11002");
        ring->close();
        dispPopup();
        return;
    }
    if (auto* bonus = dynamic_cast<QuestRoadBonus*>(top->getChildByName("pelmora-popup-QuestRoadBonus"))) {
        // Pressed as if by touch, not simply removed: the notice then ends in its own way, and the
        // callback that carries the arrival queue on is run.
        bonus->pressedBonus(nullptr, PartsBase::kTouchUpInside);
        return;
    }
    // These may hang on the layer or on the topmost node, so each name is tried in both places.
    // Only one that is fully open is closed and uses up the key.
    for (const char* name :
         {"pelmora-popup-QuestListRecoverStaminaPopup", QuestStaminaRecoverConfirmPopup::kPopupName,
          "pelmora-popup-CommonRemindPopup"}) {
        auto* shown = dynamic_cast<PelmoraPopupBase*>(getChildByName(name));
        if (!shown) shown = dynamic_cast<PelmoraPopupBase*>(top->getChildByName(name));
        // One already closing is passed over.
        if (!shown || shown->getState() != PelmoraPopupBase::kOpen) continue;
        playSE("11002");
        shown->close();
        return;
    }
    if (getChildByName(kQuestEmptyPopupName) || top->getChildByName(kQuestEmptyPopupName)) {
        leaveEmptyList();
        return;
    }
    // The screen's own parts and popups.
    for (const char* name : {"BossAppear", "SuddenQuestCutIn"}) {
        if (auto* part = dynamic_cast<PartsBase*>(getChildByName(name))) {
            // Goes through the part's own button, so whatever its touch would start also happens
            // here.
            part->invokeButtonEvent("_touchButton");
            return;
        }
    }
    if (auto* sudden = dynamic_cast<PartsBase*>(getChildByName("SuddenQuestPopup"))) {
        sudden->invokeButtonEvent("btn_center");
        return;
    }
    // The hours popup leaves the list; one that has handed over to a choice is closing.
    if (auto* hours = dynamic_cast<PelmoraPopupBase*>(getChildByName(kBonusTimePopupName));
        hours && hours->getState() == PelmoraPopupBase::kOpen) {
        pressedBack(nullptr);
        return;
    }
    if (bonusTimeBackKey()) return;
    if (auto* detail =
            dynamic_cast<ScoreAttackDetailPopup*>(getChildByName(ScoreAttackDetailPopup::kPopupName))) {
        detail->keyBackClicked();
        return;
    }
    if (passBackKeyToSupporterPopups(this, kSupporterInfoPopupName)) return;
    if (auto* stories = dynamic_cast<PelmoraPopupBase*>(getChildByName("AreaStoryOpenListPopup"))) {
        playSE("11002");
        stories->close();
        return;
    }
    // While arrival popups are still to come the key does nothing here, so the player cannot leave
    // between two of them.
    if (_isPopupQueueDone) pressedBack(nullptr);
}

// As the empty list's own button: back to the screen the list was opened from.
void QuestListLayer::leaveEmptyList() {
    playSE("11002");
    // Changes the scene at once, without the caption's closing animation and without
    // _nextSceneType.
    ApplicationManager::getInstance()->changeSceneExec(
        SceneBuildInfo(ConfigQuest::getInstance()->beforeSceneId, nullptr));
}

void QuestListLayer::onBadgeDetailTapped(QuestListItem* item) {
    if (_pageState != 0 || !item) return;
    playSE("11001");
    // Stored before both ways below, because showScoreAttackBadgeDetail reads it, and on the first
    // tap that happens only when the reply is in.
    _badgeQuestGroupId = item->record.questGroupId;
    // The data is asked for once and kept until the layer is destroyed. It is requested for the
    // whole area, so a tap on another row's badge can be answered from the same reply.
    if (_badgeRankingInfo) {
        showScoreAttackBadgeDetail();
        return;
    }
    showLoadingConnect();
    _badgeRankingInfo = new ConfigAreaBadgeRankingInfo();
    _badgeRankingInfo->setDelegate(this);
    _badgeRankingInfo->sendApi(_areaId);
}

void QuestListLayer::showScoreAttackBadgeDetail() {
    if (!_badgeRankingInfo) return;
    auto* popup = dynamic_cast<ScoreAttackDetailPopup*>(PartsBase::loadUI(ScoreAttackDetailPopup::kLayout));
    if (!popup) return;
    popup->setName(ScoreAttackDetailPopup::kPopupName);
    const QuestGroupDetailDto& detail = _badgeRankingInfo->getQuestGroupDetailDto(_badgeQuestGroupId);
    if (detail.questGroupId == 0) return; // the reply has no detail of that group
    // The popup is a child of this layer, so taking it from its parent is all that closing needs.
    popup->closeCallback = [](ScoreAttackDetailPopup* shown) { shown->removeFromParent(); };
    popup->setDispData(detail, _badgeRankingInfo->rankingAccountList);
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    popup->setPosition(engine::Vec2(win.width / 2, win.height / 2));
    addChild(popup, ScoreAttackDetailPopup::kZOrder);
}

// Sends each reply to its handler by path. There are three tables because the handlers take
// different arguments: the request, the path or nothing. A path found in none of them counts as a
// reply that lets the chosen quest go on.
void QuestListLayer::eventConnectionEnd(std::string apiPath, engine::Ref* request) {
    if (ConfigAreaBadgeRankingInfo::isSameUrl(apiPath)) {
        hideLoadingLayer(0, 0);
        showScoreAttackBadgeDetail();
        return;
    }
    using L = QuestListLayer;
    static const replytable::Row<L, engine::Ref*> kRows[] = {
        {kApiLimitStatus, &L::limitStatusReply},
        {reqpath::ConfigEventBonusTime::url, &L::onBonusTimeRegistered},
        {reqpath::ConfigSupporterList::support, &L::supporterListReply},
        {reqpath::ConfigOthersAttributeSupport::others, &L::supporterInfoReply},
    };
    if (replytable::dispatch(*this, kRows, apiPath, request)) return;
    static const replytable::Row<L, const std::string&> kTutorialRows[] = {
        {ConfigSectionTutorial::kStartPath, &L::onSectionTutorialReply},
        {ConfigSectionTutorial::kFinishPath, &L::onSectionTutorialReply},
    };
    // The path is passed on as the argument too, so the one handler can tell the start of a lesson
    // from its end.
    if (replytable::dispatch(*this, kTutorialRows, apiPath, apiPath)) return;
    static const replytable::Row<L> kQuestRows[] = {
        {reqpath::ConfigStaminaItemRecovery::recover, &L::staminaShopReply},
        {reqpath::Paying::shopRecoverStamina, &L::staminaShopReply},
        {reqpath::ConfigEventQuestList::url, &L::quietReply},
        {reqpath::ConfigBeginnerLesson::API_UPDATE_GUIDE_SEQ, &L::quietReply},
        {ConfigQuest::pathOf(ConfigQuest::PLAY_FINISH), &L::playFinishReply},
        {ConfigQuest::pathOf(ConfigQuest::PLAY_START), &L::playStartReply},
    };
    // A request added to this screen whose reply should change nothing must be entered above with
    // quietReply; otherwise its answer would open the supporters for the last tapped quest.
    if (!replytable::dispatch(*this, kQuestRows, apiPath)) chosenQuestGoesOn();
}

// The event list and the lesson step change nothing on this screen.
void QuestListLayer::quietReply() {}

// With the raid's own stamina road on, the purchase is answered there.
void QuestListLayer::staminaShopReply() {
    if (!PelmoraAppConfig::getAsBool(APP_CONFIG_QORO_RAID_RECOVER_STAMINA_SWITCH, true)) chosenQuestGoesOn();
}

void QuestListLayer::chosenQuestGoesOn() {
    // Any other reply (the card-limit expansion, a stamina purchase) lets the chosen quest
    // go on to its supporters on this screen; with no quest chosen there is none to serve.
    reloadSetDispData();
    if (_selectedCell.questGroupId == 0) return;
    ConfigQuest* config = ConfigQuest::getInstance();
    config->isRankingEvent = _selectedCell.questGroupType == 9;
    // Set before setupSupporterList, so the screen already counts as being on the supporter page
    // and taps on the quest rows are ignored.
    _pageState = 1;
    config->isScoreMode = false;
    config->setScoremodeId(0); // a score-mode play before leaves its stage behind
    config->isPuzzleMission = false;
    config->puzzleMissionId = 0;
    config->returnSceneId = _sceneType;
    _supporterListApi = ConfigSupporterList::getInstance();
    _supporterListApi->setDelegate(this);
    setupSupporterList();
}

void QuestListLayer::limitStatusReply(engine::Ref* request) {
    // An accepted reply has its own way through the callback set in onEnter. This one acts just on
    // a refusal, and only for the layer's own request, so the list is not built from both sides.
    if (request == _limitStatusApi && _limitStatusApi->getResultCode() != 0) onLimitStatusFailed();
}

void QuestListLayer::supporterListReply(engine::Ref*) {
    // The cover stands at least half a second, so the list does not flash in.
    const double waited = TimeUtil::getTime() - _supporterRequestTime;
    // A reply after 0.2 seconds waits another 0.3; one after 0.8 would give a negative number,
    // which max turns into no delay.
    const float delay = static_cast<float>(std::max(0.0, kSupporterCoverTime - waited));
    scheduleOnce([this](float dt) { receiveSupporterList(dt); }, delay,
                 "QuestListLayer.receiveSupporterList");
    _isSupporterTouchEnabled = true;
}

void QuestListLayer::supporterInfoReply(engine::Ref*) {
    showSupporterInfoPopup();
}

// The quest closed is the one whose id the tap stored in ConfigQuest. Confirming the message
// replaces the scene with a new one of the same type, so the statuses are asked for again and the
// rows show the new state.
void QuestListLayer::playFinishReply() {
    const MQuest& quest = MQuestDao::selectById(ConfigQuest::getInstance()->questId);
    viewSingleButtonPopup(PelmoraFormat::format(lang("01198"), quest.questName), lang("10001"),
                          engine::CallFunc::create([this] {
                              playSE("11001");
                              ApplicationManager::getInstance()->deletePreviousScene();
                              ApplicationManager::getInstance()->changeSceneExec(
                                  SceneBuildInfo(_sceneType, nullptr));
                          }),
                          "");
}

void QuestListLayer::playStartReply() {
    ConfigQuest* config = ConfigQuest::getInstance();
    // The story normally ends back on this list.
    int back = _sceneType;
    // The last quests of the two story parts end on the title.
    if (config->questId == PelmoraAppConfig::getAsInt64(APP_CONFIG_12TH_LAST_QUEST_ID, 0) ||
        config->questId == PelmoraAppConfig::getAsInt64(APP_CONFIG_2ND_12TH_LAST_QUEST_ID, 0))
        back = SCENE_APP_TOP;
    const MQuestGroup& group =
        MQuestGroupDao::selectById(MQuestDao::selectById(config->questId).questGroupId);
    // Chooses the story scene. Type 17 goes to SCENE_SCENARIO unless its directionExcludeType is 1
    // or 3; those two, and all other types, go to SCENE_SCENARIO_SECOND_TOP. Both get the same
    // quest, story and way back.
    if (group.questGroupType == 17 && group.directionExcludeType != 1 && group.directionExcludeType != 3) {
        ScenarioTopLayerParameter parameter;
        parameter.questId = config->questId;
        parameter.storyId = config->getStoryOnlyStoryId();
        parameter.nextSceneType = back;
        ApplicationManager::getInstance()->changeScene(SCENE_SCENARIO, parameter);
        return;
    }
    ScenarioSecondLayerParameter parameter;
    parameter.questId = config->questId;
    parameter.storyId = config->getStoryOnlyStoryId();
    parameter.nextSceneType = back;
    ApplicationManager::getInstance()->changeScene(SCENE_SCENARIO_SECOND_TOP, parameter);
}

// Puts the screen back into a usable state for the request that was lost, then always hands the
// error to the base class. The result of the dispatch is not needed, since paths without a row of
// their own take the same way.
void QuestListLayer::eventConnectionError(std::string apiPath, engine::Ref* request) {
    using L = QuestListLayer;
    static const replytable::Row<L> kRows[] = {
        {kApiLimitStatus, &L::limitStatusFailed},
        {reqpath::ConfigSupporterList::support, &L::supporterListFailed},
        {reqpath::ConfigOthersAttributeSupport::others, &L::supporterInfoFailed},
        {reqpath::ConfigEventBonusTime::url, &L::bonusTimeFailed},
    };
    replytable::dispatch(*this, kRows, apiPath);
    // The overlay is taken away even though the end of the lesson was not recorded, or it would
    // stay lying over the list.
    if (apiPath == ConfigSectionTutorial::kFinishPath) {
        if (engine::Node* overlay = getChildByTag(TutorialMessageParts::kSectionTutorialTag))
            overlay->removeFromParent();
    }
    if (ConfigAreaBadgeRankingInfo::isSameUrl(apiPath)) hideLoadingLayer(0, 0);
    PelmoraCoreLayer::eventConnectionError(apiPath, request);
}

// Builds the list only if no earlier answer has done so. When a later try succeeds,
// onLimitStatusReply finds the flag set and just refreshes the tables.
void QuestListLayer::limitStatusFailed() {
    // The base offers a retry; meanwhile the list stands on the stored statuses.
    if (!_isLimitStatusLoaded) onLimitStatusReply(engine::ValueMap{});
}

void QuestListLayer::supporterListFailed() {
    // The back key was held for the list on its way; with no list coming it must work again.
    _isSupporterTouchEnabled = true;
    _isBackKeyEnabled = true;
    // The cover was waiting for receiveSupporterList, which is scheduled only by a reply, so it
    // has to be lifted here.
    hideLoadingLayer(0, 0);
}

void QuestListLayer::supporterInfoFailed() {
    // The detail request turned the supporter buttons and the back key off; with no popup
    // coming nothing else would turn them on, and the page could never be left.
    _isSupporterTouchEnabled = true;
    _isBackKeyEnabled = true;
}

// No reply means no onBonusTimeRegistered, so the back key is given back here.
void QuestListLayer::bonusTimeFailed() {
    _isBackKeyEnabled = true;
}
