/*
 * Runs the mission pass screen: it requests the pass data on entry, turns it into rows with a
 * normal and a premium reward each, and draws the list, the final rewards, the season's end and a
 * banner. A press on a reward goes through one shared path that sends a receive request, shows a
 * popup or drops the press; a button of its own receives everything at once. Replies update the
 * rows in memory and redraw from them, without asking for the pass again. Two flags guard input:
 * _isConnecting while a receive request is out, and _isBusy while a popup or an action holds the
 * screen. Code that sets _isBusy must make sure that each way out clears it, unless the screen is
 * being left.
 */
#include "Classes/pelmora/Scene/mission/MissionPassLayer.h"
#include "Classes/pelmora/Scene/mission/MissionPassRows.h"
#include "Classes/pelmora/core/ResourceNames.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>

#include "Classes/pelmora/Config/ConfigMissionPassReceive.h"
#include "Classes/pelmora/Scene/shop/ShopCoinLayer.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MBannerDao.h"
#include "Classes/pelmora/data/MMissionPassRewardDao.h"
#include "Classes/pelmora/data/MMissionPassRewardSeasonDao.h"
#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/download/EventBannerLoader.h"
#include "Classes/pelmora/logic/BannerAction.h"
#include "Classes/pelmora/logic/BannerLogic.h"
#include "Classes/pelmora/navigation/MissionTopLayerParameter.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/CommonDoubleButtonPopup.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/ResourcePreloader.h"
#include "Classes/pelmora/parts/information/InformationPopup.h"
#include "Classes/pelmora/parts/mission/MissionClearPopup.h"
#include "Classes/pelmora/parts/mission/MissionPassCell.h"
#include "Classes/pelmora/parts/mission/MissionPassItem.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/data/RecordSchema.h"
#include "Classes/zelklib/network/ReplyTable.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/utils/Saturate.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "engine/renderer/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/TableViewCell.h"

namespace {

// The back key finds the open popup by this name, so onReceivedAll has to set the same one. The
// other popup names here serve as keys in the same way.
constexpr const char* kReceivedAllPopupName = "pelmora-mission-received-all-popup";

} // namespace

namespace {
// True means the help has still to be shown by itself. A missing key reads as true, and topReply
// stores false before it opens the help.
constexpr const char* kHelpShownKey = "pelmora:show_mission_pass_help_popup";
constexpr const char* kReceiveAllPopupName = "pelmora-mission-receive-all-popup";
constexpr const char* kHelpPopupName = "pelmora-mission-help-popup";

using cnlang::lang;

void playSE(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}

std::string pointText(std::int64_t points) {
    return PelmoraFormat::format("%spt", PartsBaseReader::longToStringWithComma(points, false));
}

const engine::Color3B kGrey(128, 128, 128);
const engine::Color3B kWhite(255, 255, 255);

bool listed(const std::vector<std::int64_t>& ids, std::int64_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

} // namespace

MissionPassLayer* MissionPassLayer::create() {
    return engine::createAutoreleased<MissionPassLayer>();
}

// The single receive and the receive-all share _receiveRequest. The request is kept as a member
// because onReceived reads the reply's ids from it.
MissionPassLayer::MissionPassLayer()
    : _passData(ConfigMissionPass::create()),
      _receiveRequest(engine::createAutoreleased<ConfigMissionPassReceive>()),
      _bannerLoader(EventBannerLoader::create()) {}

// Both requests are given this screen as their delegate, so they are unhooked before it goes: a
// reply still on its way must not reach a destroyed object.
MissionPassLayer::~MissionPassLayer() {
    replytable::unhook(this, {_passData.get(), _receiveRequest.get()});
}

engine::SEL_CCControlHandler MissionPassLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                             const char* name) {
    static constexpr handlertable::Button<MissionPassLayer> kButtons[] = {
        {"onClickedBanner", &MissionPassLayer::onClickedBanner},
        {"onClickedHelpButton", &MissionPassLayer::onClickedHelpButton},
        {"onClickedReceiveAllButton", &MissionPassLayer::onClickedReceiveAllButton},
    };
    // Controls that belong to another target get no handler from here. The names in the table have
    // to match the selector names in the layout exactly.
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

// When the lesson guide leads, the method stops before the request, so no top reply comes to build
// the rows. Otherwise the caption is shown first, since setupDateInfo later writes the season name
// into it.
void MissionPassLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    if (ledByLessonGuide()) return;
    showMenusAndCaption(SCENE_MISSION_PASS);
    showLoadingConnectLayerWithBackGroundColor(engine::Color4B(0, 0, 0, 255), 0, 0);
    // Set again on each entry, because the download callback in topReply clears it.
    _passData->setDelegate(this);
    _passData->sendTo(reqpath::MissionPass::top, false, false);
}

void MissionPassLayer::eventConnectionEnd(std::string apiPath, engine::Ref* request) {
    static const replytable::Row<MissionPassLayer> kRows[] = {
        {reqpath::MissionPass::top, &MissionPassLayer::topReply},
        {reqpath::MissionPass::receive, &MissionPassLayer::receiveReply},
        {reqpath::MissionPass::receiveAll, &MissionPassLayer::receiveAllReply},
    };
    // The path picks the handler, not the request object: receive and receiveAll arrive on the
    // same object and could not be told apart by it.
    replytable::dispatch(*this, kRows, apiPath);
    (void)request;
}

// Drawing waits for the background download, so the rows stay empty until its callback runs. The
// first-visit help is scheduled outside that callback and does not wait for it.
void MissionPassLayer::topReply() {
    ResourcePreloader* preloader = getResourcePreloader();
    preloader->registerBackgroundImage(_passData->getBgImageId());
    // The screen owns the preloader, which drops the callback with it: holding the screen
    // here would keep it alive for good.
    preloader->download(
        [this] {
            MissionPassLayer* self = this;
            // From here on _passData serves only as the data the screen draws from; its delegate
            // is no longer needed once the top reply is in.
            self->_passData->setDelegate(nullptr);
            self->drawScreen();
            self->hideLoadingLayer(0.2f, 0.2f);
            // The list appears after the same 0.2 seconds that hideLoadingLayer is given. The
            // action belongs to the screen, so it does not outlive it, and the null check covers a
            // list that createList could not make.
            self->runAction(
                engine::Sequence::create(engine::DelayTime::create(0.2f), engine::CallFunc::create([self] {
                                             if (!self->_tableView) return;
                                             self->_tableView->setVisible(true);
                                             self->_tableView->showListItem();
                                         })));
        },
        false, true);
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    if (settings->getBoolForKey(kHelpShownKey, true)) {
        // Set before the half-second delay, so that help, banner and receive all ignore presses
        // until the popup is up. For that reason the action calls openHelp directly:
        // onClickedHelpButton would return on this flag.
        _isBusy = true;
        settings->setBoolForKey(kHelpShownKey, false);
        runAction(engine::Sequence::create(engine::DelayTime::create(0.5f),
                                           engine::CallFunc::create([this] { openHelp(); })));
    }
}

void MissionPassLayer::receiveReply() {
    _isConnecting = false;
    onReceived();
}

void MissionPassLayer::receiveAllReply() {
    _isConnecting = false;
    onReceivedAll();
}

void MissionPassLayer::eventConnectionError(std::string apiPath, engine::Ref* request) {
    PelmoraCoreLayer::eventConnectionError(apiPath, request);
}

void MissionPassLayer::drawScreen() {
    // Must come first: the final rewards, the receive-all button and the list all read _rows, and
    // createList scrolls by _lastReceivableRowIndex, which is handed to buildRows here.
    std::vector<MissionPassCellData> rows = missionpassrows::buildRows(*_passData, _lastReceivableRowIndex);
    // Tracks that cannot be paired (an empty normal track too) keep the rows as they were.
    if (!rows.empty()) _rows = std::move(rows);
    drawFinals();
    setText("total_mission_point_text", pointText(_passData->getTotalMissionPoint()));
    setupDateInfo();
    setupBanner();
    const std::string bg = _passData->getBgImageId();
    // Without an image id, or when the file is not there, the layout's own background stays.
    if (!bg.empty()) {
        const std::string path = resourcenames::join("images/backgrounds/", bg);
        if (!path.empty() && engine::FileUtils::getInstance()->isFileExist(path))
            setImg("imgBackground", path);
    }
    updateReceiveAllButton();
    createList();
}

// Fills one of the two fixed reward items from the last row. Both the list cells and these items
// end in pressReward, so a press here has to set the flag and the selected row just as a cell's
// press does.
void MissionPassLayer::drawFinal(const char* member, bool premium) {
    auto* item = getObjectAs<MissionPassItem>(member);
    if (!item || _rows.empty()) return;
    const MissionPassCellData& last = _rows.back();
    item->setDispData({last.rewardGroupId, premium ? last.premiumRewardId : last.normalRewardId,
                       _passData->getMissionPassRewardType(),
                       premium ? last.premiumStatus : last.normalStatus, 0});
    item->setCallbackOnOk([this](MissionPassItem* pressed) {
        _isBusy = true;
        // Worked out at the press, not when the item is drawn, so it follows the current length of
        // _rows: 30 rows give index 29.
        _selectedRowIndex = static_cast<int>(_rows.size()) - 1;
        pressReward(pressed);
    });
}

void MissionPassLayer::drawFinals() {
    drawFinal("final_normal_reward", false);
    drawFinal("final_premium_reward", true);
    if (_rows.empty()) return;
    const MissionPassCellData& last = _rows.back();
    // One text serves both final rewards; its points are those of the last row's normal reward.
    setText("final_reward_mission_point_text",
            pointText(MMissionPassRewardDao::selectById(last.rewardGroupId, last.normalRewardId).needPoint));
    updateFinalClear();
}

// Two separate conditions on the last row. The clear mark needs only the normal reward to be
// receivable or received, while the grey colour needs both rewards received. With the normal one
// received and the premium one still receivable, the mark shows and the points stay white.
void MissionPassLayer::updateFinalClear() {
    if (_rows.empty()) return;
    const MissionPassCellData& last = _rows.back();
    const bool reached = last.normalStatus == ConfigMissionPass::kStatusReceivable ||
                         last.normalStatus == ConfigMissionPass::kStatusReceived;
    setNodeVisible("node_clear", reached);
    if (reached)
        if (auto* part = getObjectAs<PartsBase>("ccb_clear")) part->runAnimationsForSequenceNamed("idle", 0);
    const bool done = last.normalStatus == ConfigMissionPass::kStatusReceived &&
                      last.premiumStatus == ConfigMissionPass::kStatusReceived;
    setTextColor("final_reward_mission_point_text", done ? kGrey : kWhite);
    setNodeColor("final_reward_point_frame", done ? kGrey : kWhite);
}

// The button is on if at least one reward can be received now. A receivable premium reward counts
// only when the pass itself is premium; otherwise a press could offer rewards that onReceivedAll
// would not mark.
void MissionPassLayer::updateReceiveAllButton() {
    const bool premium = _passData->getMissionPassRewardType() == ConfigMissionPass::kPremium;
    bool any = false;
    for (const MissionPassCellData& row : _rows)
        if (row.normalStatus == ConfigMissionPass::kStatusReceivable ||
            (premium && row.premiumStatus == ConfigMissionPass::kStatusReceivable))
            any = true;
    setBtnEnable("btnReceiveAll", any);
}

// Works out the season's end from the start date in the season table. An unknown group leaves
// caption and date as they were; a start date that gives no end leaves the date text alone but
// keeps the new caption and frame colours.
void MissionPassLayer::setupDateInfo() {
    const int group = _passData->getMissionPassRewardGroupId();
    if (!MMissionPassRewardSeasonDao::isById(group)) return;
    const MMissionPassRewardSeason& season = MMissionPassRewardSeasonDao::selectById(group);
    if (caption) caption->setCaptionName(std::string(season.name) + lang("10429"));
    setNodeColor("img_date_frame", engine::Color3B(50, 22, 5));
    setNodeOpacity("img_date_frame", 153);
    const std::string start = season.startDate;
    // The year is read from the front of the text and the month from behind the first dash:
    // "2024-03-01" gives 2024 and 3. Without a dash the month is 0.
    const int year = gamedata::parseTextInt(start.c_str());
    const std::size_t dash = start.find('-');
    const int month = dash == std::string::npos ? 0 : gamedata::parseTextInt(start.c_str() + dash + 1);
    const std::string end = missionpassrows::seasonEndText(
        year, month, PelmoraAppConfig::getAsInt(APP_CONFIG_DATE_BOUNDARY_DIFFERENCE, 0));
    if (end.empty()) {
        engine::log(engine::LogLevel::Error,
                    "MissionPassLayer: season %d starts on \"%s\"; no end date shown", group, start.c_str());
        return;
    }
    // The text is taken apart only to learn the weekday, which mktime fills in. For "2024-10-31
    // 23:59" the scan stores year 2024 and month 10; mktime needs years since 1900 and months from
    // 0, so they become 124 and 9, and tm_wday comes out as 4, a Thursday.
    std::tm local{};
    std::sscanf(end.c_str(), "%d-%d-%d %d:%d", &local.tm_year, &local.tm_mon, &local.tm_mday, &local.tm_hour,
                &local.tm_min);
    // Month, hour and minute are copied before the fields are shifted and before mktime, which may
    // rewrite them. The copies are what the text shows.
    const int endMonth = local.tm_mon;
    int hour = local.tm_hour;
    int minute = local.tm_min;
    local.tm_year -= 1900;
    local.tm_mon -= 1;
    // A negative value lets the library decide whether daylight saving time applies on that date.
    local.tm_isdst = -1;
    std::mktime(&local);
    // For an end in October two language texts are read as numbers and added to the shown time.
    // This comes after mktime, so day and weekday do not move, and nothing is carried: hour 23
    // plus 1 prints as 24. The additions saturate instead of overflowing.
    if (endMonth == 10) {
        saturate::addTo(hour, gamedata::parseTextInt(lang("10440").c_str()));
        saturate::addTo(minute, gamedata::parseTextInt(lang("10441").c_str()));
    }
    // A language text: its conversions are checked against these five values.
    setText("ending_date_text",
            PelmoraFormat::format(lang("10430"), endMonth, local.tm_mday,
                                  DateUtil::getWeekDayByIndex(local.tm_wday), hour, minute));
}

// Uses only the first banner of the list. The button is hidden until the image is loaded, present
// on disk and accepted as a texture, so a failed download shows no empty button.
void MissionPassLayer::setupBanner() {
    const std::list<MBanner> banners = BannerLogic::findBannerList(BANNER_PLACE_MISSION_PASS);
    auto* button = getObjectAs<engine::ControlButton>("btn_banner");
    if (banners.empty() || !button) return;
    button->setVisible(false);
    const MBanner banner = banners.front();
    _bannerId = banner.bannerId;
    // The loader is the screen's and goes with it, its callback too.
    MissionPassLayer* keep = this;
    // The banner is captured by value because the list it came from ends with this method, while
    // the callback may run later.
    _bannerLoader->load(banner, [keep, banner] {
        auto* shown = keep->getObjectAs<engine::ControlButton>("btn_banner");
        if (!shown || banner.imageId.empty() ||
            !engine::FileUtils::getInstance()->isFileExist(banner.imageId))
            return;
        if (!engine::TextureCache::getInstance()->addImage(banner.imageId)) return;
        shown->setVisible(true);
        keep->setBtnimg("btn_banner", banner.imageId.c_str());
    });
}

// Builds the list once; later calls only reload its rows and leave scroll bar and position
// handling alone.
void MissionPassLayer::createList() {
    if (_tableView) {
        _tableView->reloadData();
        return;
    }
    engine::Node* scroll = getObject("node_scroll");
    if (!scroll) return;
    _baseHeight = getNodeContentSizeHeight("node_base");
    // The list takes up the height that node_base has beyond node_baseScroll. With 1136 for the
    // base, 960 for the scroll base and 600 for the scroll node, the list becomes 776 high.
    _listHeight = _baseHeight - getNodeContentSizeHeight("node_baseScroll") + scroll->getContentSize().height;
    const engine::Size size(scroll->getContentSize().width, _listHeight);
    _tableView = addList(this, scroll, size, "missionPassList");
    if (!_tableView) return;
    const engine::Vec2 offset = _tableView->getContentOffset();
    // An offset of 0 or more means the rows fit into the view, so there is neither a scroll bar
    // nor a position to set.
    if (offset.y >= 0) return;
    _scrollBar = addScrollBar(scroll, _tableView);
    if (_scrollBar) _scrollBar->setTag(kScrollBarTag);
    // Moves down one row height per index and stops at 0, the bottom of the list. With rows 100
    // high and an offset of -1000, index 3 gives -700, while index 12 would give 200 and is held
    // at 0.
    _tableView->setContentOffset(
        engine::Vec2(0, std::min(0.0f, offset.y + static_cast<float>(_lastReceivableRowIndex) * kRowHeight)),
        false);
}

// A reused cell still carries the row of an earlier index, so data and callbacks are set anew on
// each call. If the row's layout cannot be read, the bare cell is returned, because the table
// needs a cell.
engine::TableViewCell* MissionPassLayer::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    engine::TableViewCell* cell = table->dequeueCell();
    MissionPassCell* row = cell ? dynamic_cast<MissionPassCell*>(cell->getChildByTag(kCellTag)) : nullptr;
    if (!cell) cell = engine::TableViewCell::create();
    if (!row) {
        row = MissionPassCell::createFromFile();
        if (!row) return cell;
        row->setTag(kCellTag);
        cell->addChild(row);
    }
    // Rising order by index makes a lower row draw over the one above it where they overlap.
    cell->setLocalZOrder(static_cast<int>(idx) + 1000);
    if (idx < 0 || static_cast<std::size_t>(idx) >= _rows.size()) return cell;
    row->setDispData(_rows[static_cast<std::size_t>(idx)]);
    const int index = static_cast<int>(idx);
    // Holds the index by value: the cell is reused for other rows, and that row's callbacks then
    // replace these.
    auto press = [this, index](MissionPassItem* item) {
        if (!item) return;
        _isBusy = true;
        _selectedRowIndex = index;
        pressReward(item);
    };
    row->setCallbackOnNormalReward(press);
    row->setCallbackOnPremiumReward(press);
    return cell;
}

void MissionPassLayer::scrollViewDidScroll(engine::ScrollView* view) {
    if (_scrollBar) _scrollBar->scrollViewDidScroll(view);
}

// Expects the caller to have set _isBusy and _selectedRowIndex. It then takes one of four ways,
// tested in this order: unknown reward, premium reward without a premium pass, reward not
// receivable, and receive. The order matters, since a premium reward without the premium pass gets
// the offer whatever its status.
void MissionPassLayer::pressReward(MissionPassItem* item) {
    if (!MMissionPassRewardDao::isById(item->getRewardGroupId(), item->getRewardId())) {
        // No popup will clear the flag the press set: left set, every button would stay dead.
        _isBusy = false;
        return;
    }
    const MMissionPassReward& reward =
        MMissionPassRewardDao::selectById(item->getRewardGroupId(), item->getRewardId());
    // The track comes from the reward's table entry, while getPassRewardType on the item is the
    // type of the player's pass that was handed in with the display data.
    const bool premiumTrack = reward.missionPassRewardType == ConfigMissionPass::kPremium;
    if (premiumTrack && item->getPassRewardType() != ConfigMissionPass::kPremium) {
        showPremiumOffer();
        return;
    }
    if (item->getStatus() != ConfigMissionPass::kStatusReceivable) {
        showRewardDetail(premiumTrack);
        return;
    }
    if (!_tableView || _isConnecting) {
        // No reply of this press will clear the flag it set: left set, help, banner and
        // receive all would stay dead.
        _isBusy = false;
        return;
    }
    // Sent once: every button waits for the reply.
    saveScroll();
    _isConnecting = true;
    // _isConnecting takes over as the guard until the reply, so the busy flag can go at once.
    _isBusy = false;
    // The row the reply marks: a press on another row while it is on its way moves the
    // selection, and the reply would then mark that row instead.
    _receivingRowIndex = _selectedRowIndex;
    _receiveRequest->setDelegate(this);
    // Replaces the ids of an earlier press, so exactly one reward is asked for.
    _receiveRequest->rewardIdList = {item->getRewardId()};
    _receiveRequest->sendTo(reqpath::MissionPass::receive, false, false);
}

// Only the track decides the text, not the reward itself. _isBusy stays set while the popup is
// open and is cleared by its button or by the back key.
void MissionPassLayer::showRewardDetail(bool premium) {
    viewSingleButtonPopup(lang(premium ? "10431" : "10432"), lang("10083"), engine::CallFunc::create([this] {
                              playSE("11002");
                              hidePopup(false);
                              _isBusy = false;
                          }),
                          "");
}

// While a receive request is out the offer is dropped, as its second button would leave the screen
// before the reply is handled.
void MissionPassLayer::showPremiumOffer() {
    if (_isConnecting) {
        _isBusy = false;
        return;
    }
    viewDoubleButtonPopup(lang("10435"), lang("10436"), lang("01277"), engine::CallFunc::create([this] {
                              playSE("11002");
                              hidePopup(false);
                              _isBusy = false;
                          }),
                          lang("10437"), engine::CallFunc::create([this] {
                              playSE("11001");
                              hidePopup(false);
                              // _isBusy is left set on this way, because the screen is being
                              // replaced and should take no further presses.
                              ApplicationManager::getInstance()->changeSceneExec(
                                  SceneBuildInfo(SCENE_SHOP_COIN, new ShopCoinLayerParameter(11)));
                          }),
                          lang("10438"), PartsBaseObj::_color3BAttention);
}

// Called just before a receive request is sent; restoreScroll puts the offset back after the reply
// has reloaded the table. Scrolling done in between is therefore undone.
void MissionPassLayer::saveScroll() {
    if (_tableView) _savedScrollOffsetY = _tableView->getContentOffset().y;
}

void MissionPassLayer::restoreScroll() {
    if (_tableView) _tableView->setContentOffset(engine::Vec2(0, _savedScrollOffsetY), false);
}

// Shows a popup for the first id the reply lists, then marks the row that was pressed. The two
// steps are independent: with no id, or no popup, the rows and buttons are still refreshed.
void MissionPassLayer::onReceived() {
    const std::vector<std::int64_t>& received = _receiveRequest->receivedRewardIdList;
    if (!received.empty()) {
        const MMissionPassReward& reward =
            MMissionPassRewardDao::selectById(_passData->getMissionPassRewardGroupId(), received.front());
        _receivedRewardType = reward.missionPassRewardType;
        std::string name = PelmoraResourceUtil::getObjectName(
            static_cast<GameObjectType>(reward.gameObjectType), reward.objectId, false);
        const std::string count = PelmoraResourceUtil::createItemCountAndUnitString(
            static_cast<GameObjectType>(reward.gameObjectType), reward.objectCount, reward.objectId, false);
        // Three ways to word the reward. For a name "Gem" and a count text "x3", type 15 shows the
        // prefix text and "Gem" without a count, types 3 and 6 show only "x3", and the rest show
        // "Gemx3".
        if (reward.gameObjectType == 15)
            name = lang("10433") + name;
        else if (reward.gameObjectType == 3 || reward.gameObjectType == 6)
            name = count;
        else
            name += count;
        if (MissionClearPopup* popup = MissionClearPopup::createPopup()) {
            popup->setDispData(lang("10434"),
                               PelmoraResourceUtil::getObjectImagePath(
                                   static_cast<GameObjectType>(reward.gameObjectType), reward.objectId),
                               name, static_cast<GameObjectType>(reward.gameObjectType), 0);
            // No flag to clear here: _isBusy was already released when the request was sent.
            popup->setCallbackOnOk([](MissionClearPopup* shown) {
                playSE("11001");
                shown->removeFromParent();
            });
            popup->setName(kReceivedPopupName);
            const engine::Size win = engine::Director::getInstance()->getWinSize();
            popup->setPosition(engine::Vec2(win.width / 2, win.height / 2));
            addChild(popup, kPopupZOrder);
            playSE("13013");
        }
    }
    // Only what the server says it gave is marked received: a stale press marks nothing.
    if (_receivingRowIndex >= 0 && static_cast<std::size_t>(_receivingRowIndex) < _rows.size()) {
        // A reward changes only if its id is in the reply and it was still receivable; the premium
        // one also needs a premium pass.
        MissionPassCellData& row = _rows[static_cast<std::size_t>(_receivingRowIndex)];
        const bool premiumPass = _passData->getMissionPassRewardType() == ConfigMissionPass::kPremium;
        if (listed(received, row.normalRewardId) && row.normalStatus == ConfigMissionPass::kStatusReceivable)
            row.normalStatus = ConfigMissionPass::kStatusReceived;
        if (premiumPass && listed(received, row.premiumRewardId) &&
            row.premiumStatus == ConfigMissionPass::kStatusReceivable)
            row.premiumStatus = ConfigMissionPass::kStatusReceived;
    }
    // The rows must be updated before this, as the cells are filled from _rows during the reload.
    if (_tableView) _tableView->reloadData();
    updateReceiveAllButton();
    // The final items repeat the last row, so they are redrawn only when that row was the one
    // received. An index of -1 wraps to 0 after the addition and matches only an empty list, for
    // which drawFinals draws nothing.
    if (static_cast<std::size_t>(_receivingRowIndex) + 1 == _rows.size()) drawFinals();
    restoreScroll();
}

// Unlike onReceived, this does not read ids from the reply: each receivable reward is marked
// received, premium ones only with a premium pass.
void MissionPassLayer::onReceivedAll() {
    if (CommonDoubleButtonPopup* popup =
            CommonDoubleButtonPopup::createPopup("ccbi/parts/mission/MissionRewardReceivedAllPopup")) {
        popup->setCallbackOnClose([](CommonDoubleButtonPopup* shown) {
            playSE("11002");
            shown->close();
        });
        popup->setCallbackOnNext([this](CommonDoubleButtonPopup*) {
            playSE("11001");
            _nextSceneType = SCENE_PRESENT_TOP;
            hideCaption();
        });
        popup->setName(kReceivedAllPopupName);
        addChild(popup, kPopupZOrder);
        popup->open();
    }
    const bool premiumPass = _passData->getMissionPassRewardType() == ConfigMissionPass::kPremium;
    for (std::size_t i = 0; i < _rows.size(); ++i) {
        MissionPassCellData& row = _rows[i];
        const bool last = i + 1 == _rows.size();
        if (row.normalStatus == ConfigMissionPass::kStatusReceivable) {
            row.normalStatus = ConfigMissionPass::kStatusReceived;
            // Set only when the last row changes in this pass, so the loops below redraw just the
            // final item concerned. Both flags are reset at the end, ready for the next reply.
            _finalNormalJustReceived |= last;
        }
        if (premiumPass && row.premiumStatus == ConfigMissionPass::kStatusReceivable) {
            row.premiumStatus = ConfigMissionPass::kStatusReceived;
            _finalPremiumJustReceived |= last;
        }
    }
    if (_tableView) _tableView->reloadData();
    updateReceiveAllButton();
    if (_finalNormalJustReceived) drawFinal("final_normal_reward", false);
    if (_finalPremiumJustReceived) drawFinal("final_premium_reward", true);
    if (_finalNormalJustReceived || _finalPremiumJustReceived) updateFinalClear();
    _finalNormalJustReceived = false;
    _finalPremiumJustReceived = false;
    restoreScroll();
    // Ends the loading layer put up by the receive-all popup. The single receive shows none, so
    // onReceived has no such call.
    hideLoadingLayer(0.2f, 0.2f);
}

// Nothing is sent until the player confirms. The busy flag is held while the popup is open, and
// each of its two buttons closes it and clears the flag.
void MissionPassLayer::onClickedReceiveAllButton(engine::Ref*, unsigned int) {
    if (_isConnecting || _isBusy) return;
    _isBusy = true;
    playSE("11001");
    CommonDoubleButtonPopup* popup =
        CommonDoubleButtonPopup::createPopup("ccbi/parts/mission/MissionRewardReceiveAllPopup");
    if (!popup) {
        _isBusy = false;
        return;
    }
    popup->setCallbackOnClose([this](CommonDoubleButtonPopup* shown) {
        shown->close();
        _isBusy = false;
    });
    // On confirming, the flags change hands: _isConnecting is set before _isBusy is cleared, so no
    // button is free in between.
    popup->setCallbackOnNext([this](CommonDoubleButtonPopup* shown) {
        saveScroll();
        _receiveRequest->setDelegate(this);
        _receiveRequest->sendTo(reqpath::MissionPass::receiveAll, false, false);
        _isConnecting = true;
        showLoadingConnectLayerWithBackGroundColor(engine::Color4B(0, 0, 0, 64), 0, 0);
        shown->close();
        _isBusy = false;
    });
    popup->setName(kReceiveAllPopupName);
    addChild(popup, kPopupZOrder);
    popup->open();
}

void MissionPassLayer::onClickedHelpButton(engine::Ref*, unsigned int) {
    if (_isConnecting || _isBusy) return;
    openHelp();
}

// Creates the help popup on first use and keeps it as a hidden child afterwards, so later calls
// only load and show it. It does not test the flags, which is the button handler's task.
void MissionPassLayer::openHelp() {
    _isBusy = true;
    if (!_passData) return;
    if (!_helpPopup) {
        _helpPopup = InformationPopup::createFromFile();
        if (!_helpPopup) {
            _isBusy = false;
            return;
        }
        _helpPopup->setDelegate(this);
        _helpPopup->setName(kHelpPopupName);
        InformationPopup* help = _helpPopup;
        // Hides the popup instead of removing it, because _helpPopup goes on pointing to it.
        _helpPopup->setCallbackOnClosed([this, help] {
            help->setVisible(false);
            _isBusy = false;
        });
        // The popup opens when its own connection has ended, not at the press. This has to be set
        // before showInformationDetail below.
        _helpPopup->setCallbackOnConnectionEnd([help] { help->openPopup(); });
        addChild(_helpPopup, InformationPopup::getDefaultZOrder());
    }
    playSE("11001");
    const int id = gamedata::parseTextInt(
        PelmoraAppConfig::getAsString(APP_CONFIG_MISSION_PASS_INFORMATION_ID, "").c_str());
    _helpPopup->showInformationDetail(
        id, false, _passData->getMissionPassRewardType() == ConfigMissionPass::kPremium, false);
    _helpPopup->setVisible(true);
}

void MissionPassLayer::onClickedBanner(engine::Ref*, unsigned int) {
    if (_isConnecting || _isBusy) return;
    playSE("11001");
    _isBusy = true;
    if (!MBannerDao::isById(_bannerId)) {
        // A banner gone from the table since it was drawn runs nothing that would clear the flag:
        // left set, every button of the screen would stay dead.
        _isBusy = false;
        return;
    }
    const MBanner& banner = MBannerDao::selectById(_bannerId);
    BannerLogic::getBannerAction(banner.actionUrl, banner.actionParam, 0).execute(this);
}

void MissionPassLayer::pressedBack(Caption*) {
    // The test for a running request comes first, so a press during one does not reach leaveOnce
    // and cannot use up the leave.
    if (_isConnecting || !leaveOnce()) return;
    playSE("11002");
    ApplicationManager::getInstance()->backToParentSceneExec(
        SceneBuildInfo(SCENE_MISSION_TOP, new MissionTopLayerParameter(0)));
    hideCaption();
    if (_tableView) _tableView->hideListItem();
}

// Each press closes one thing, in a fixed order: the common popup, the help, the received popup,
// the receive-all question, the received-all popup. Only when none of them is open does the key
// leave the screen.
void MissionPassLayer::keyBackClicked(engine::Event*) {
    if (_isConnecting) return;
    PelmoraPopupBase* common = getCurrentPopup();
    if (common && common->isOpen()) {
        hidePopup(true);
        playSE("11002");
        // hidePopup does not go through the button callbacks written here, so the flag they would
        // clear is cleared by hand.
        _isBusy = false;
        return;
    }
    // The pointer stays set after the first use of the help, so isOpen has to tell whether it is
    // showing.
    if (_helpPopup && _helpPopup->isOpen()) {
        _helpPopup->closePopup();
        playSE("11002");
        _isBusy = false;
        return;
    }
    // No member holds this popup. The name given in onReceived is the only way to find it, and
    // closing it here does the same as its OK button.
    if (engine::Node* received = getChildByName(kReceivedPopupName)) {
        playSE("11001");
        received->removeFromParent();
        _isBusy = false;
        return;
    }
    if (closeChildPopup(kReceiveAllPopupName)) {
        _isBusy = false;
        return;
    }
    // The flag is left alone: this popup comes with a reply, after the confirming button has
    // already cleared it.
    if (closeChildPopup(kReceivedAllPopupName)) return;
    pressedBack(nullptr);
}
