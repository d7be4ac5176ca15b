/*
 * Lists the running campaigns and leads on to the input screen or away. onEnter picks the rows and
 * starts the banner fetch, and buildList makes the list box when that fetch completes. The fetch
 * and the enter transition can end in either order, so the list starts hidden and whichever ends
 * second shows it, with _enterFinished linking the two. Menu picks and the back button store
 * _destination and wait for the caption to hide, while a row tap asks for its scene change
 * directly.
 */
#include "Classes/pelmora/Scene/serial/SerialTopLayer.h"

#include <algorithm>

#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MCampaignDao.h"
#include "Classes/pelmora/download/SerialBannerLoader.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/navigation/SerialInputParameter.h"
#include "Classes/pelmora/parts/common/Caption.h"
#include "Classes/pelmora/parts/common/ListboxView.h"
#include "Classes/pelmora/parts/common/MemberBinding.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/serial/SerialListItem.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/2d/Sprite.h"

namespace {

constexpr int kHiddenCampaignType = 2;

} // namespace

namespace {
// The code of the row shown when no campaign is open; a tap on it does nothing.
constexpr int kPlaceholderCampaignCd = -1;
} // namespace

SerialTopLayer* SerialTopLayer::create() {
    return engine::createAutoreleased<SerialTopLayer>();
}

SerialTopLayer::SerialTopLayer() : _bannerLoader(new SerialBannerLoader()) {}

SerialTopLayer::~SerialTopLayer() {
    // Cancels a banner fetch still on its way: its completion never runs on a dead screen.
    _bannerLoader->release();
    // _listBox has no release of its own here: it is held as a child of _campaignListArea.
    memberbinding::release(_campaignListArea);
    memberbinding::release(_topBar);
    memberbinding::release(_underBar);
}

bool SerialTopLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (target != this || !name) return false;
    PELMORA_BIND_MEMBER("_campaignListArea", _campaignListArea)
    PELMORA_BIND_MEMBER("_topBar", _topBar)
    PELMORA_BIND_MEMBER("_underBar", _underBar)
    return PartsBaseObj::onAssignCCBMemberVariable(name, node);
}

std::vector<MCampaign> SerialTopLayer::openCampaigns(std::int64_t now) {
    std::vector<MCampaign> campaigns;
    auto [it, end] = MCampaignDao::selectAll();
    for (; it != end; ++it) {
        const MCampaign& row = it->second;
        if (row.campaignType == kHiddenCampaignType) continue;
        // The end is exclusive. With a start of 100 and an end of 200, the campaign is listed at
        // 100 and 199 but no longer at 200.
        if (DateUtil::timeValueOf(row.startDate) <= now && now < DateUtil::timeValueOf(row.endDate))
            campaigns.push_back(row);
    }
    // Rows with equal sort values must keep the order in which the DAO walk delivered them;
    // std::sort would not promise that.
    std::stable_sort(campaigns.begin(), campaigns.end(),
                     [](const MCampaign& a, const MCampaign& b) { return a.sort < b.sort; });
    // The result is therefore never empty, and the list box has at least one row to show.
    if (campaigns.empty()) {
        MCampaign placeholder;
        placeholder.campaignCd = kPlaceholderCampaignCd;
        campaigns.push_back(placeholder);
    }
    return campaigns;
}

void SerialTopLayer::buildViews() {
    PelmoraSoundManager::getInstance()->playBGM("00002", true);
}

void SerialTopLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    // A menu pick leaves once the caption has hidden.
    auto navigate = [this](PelmoraSceneType type) {
        // Stored before the caption hides, because the end of that hiding is what reads it.
        _destination = type;
        hideCaption();
        if (_listBox) _listBox->hideList();
        return true;
    };
    showGlobalMainMenu(true, 0.4f, 0.2f, navigate);
    showStatusBar(true, 0.5f, 0.2f, navigate, true);
    setCaption(SCENE_SERIAL_TOP, true, this);
    createListBox();
}

void SerialTopLayer::createListBox() {
    // The choice is made once per call: a campaign that ends while the screen is up stays listed
    // until this runs again.
    _campaigns = openCampaigns(TimeSyncLogic::getInstance()->getSyncedUnixTime());
    // The area is stretched to the gap between the bars: with the top bar at 900 and the lower one
    // at 100 it becomes 800 high, its width unchanged. This comes before the load because
    // buildList takes the list's size from the area.
    if (_campaignListArea && _topBar && _underBar)
        _campaignListArea->setContentSize(engine::Size(_campaignListArea->getContentSize().width,
                                                       _topBar->getPositionY() - _underBar->getPositionY()));
    // The loader goes with the screen and cancels on the way: `this` outlives the completion.
    _bannerLoader->load(_campaigns, [this] { buildList(); });
}

void SerialTopLayer::buildList() {
    if (!_campaignListArea) return;
    // Each entry chooses anew: the list box of an earlier entry goes, or two would lie there.
    if (_listBox) _listBox->removeFromParent();
    _listBox = ListboxView<MCampaign>::create(_campaignListArea->getContentSize());
    if (!_listBox) return;
    _listBox->setCellLoader([]() -> ListboxCell<MCampaign>* { return SerialListItem::createNode(); });
    _listBox->setCallbackOnCellTouched([this](long long, MCampaign campaign) { touchCampaign(campaign); });
    // Rows and count go in before reloadData, so the reload works on the new campaigns.
    _listBox->setRows(_campaigns);
    _listBox->setCellCount(static_cast<long long>(_campaigns.size()));
    _listBox->reloadData();
    _listBox->setListVisible(false);
    _campaignListArea->addChild(_listBox);
    if (_enterFinished) _listBox->showList();
}

void SerialTopLayer::onEnterTransitionDidFinish() {
    PelmoraCoreLayer::onEnterTransitionDidFinish();
    _enterFinished = true;
    showCaption();
    if (_listBox) _listBox->showList();
}

void SerialTopLayer::touchCampaign(const MCampaign& campaign) {
    // Refuses the placeholder row, whose code is -1, and any tap after a departure has begun.
    // pressedBack tests the same flag, so the first of the two wins.
    if (campaign.campaignCd < 0 || getIsMovePage()) return;
    setIsMovePage(true);
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
    hideCaption();
    if (_listBox) _listBox->hideList();
    // _destination is left alone here: while it is 0, the end of the caption's hiding starts no
    // second scene change beside this one.
    SerialInputParameter parameter;
    parameter.campaign = campaign;
    ApplicationManager::getInstance()->changeScene(SCENE_SERIAL_INPUT, parameter);
}

void SerialTopLayer::keyBackClicked(engine::Event*) {
    PelmoraPopupBase* popup = getCurrentPopup();
    if (popup && popup->isOpen()) {
        hidePopup(true);
        return;
    }
    pressedBack(caption);
}

void SerialTopLayer::pressedBack(Caption*) {
    if (getIsMovePage()) return;
    setIsMovePage(true);
    PelmoraSoundManager::getInstance()->playSE("11002", false, 0.0f);
    leaveTo(SCENE_OTHERS_MENU);
}

// Does not touch the move flag; pressedBack tests and sets it before calling.
void SerialTopLayer::leaveTo(int sceneType) {
    _destination = sceneType;
    hideCaption();
    if (_listBox) _listBox->hideList();
}

void SerialTopLayer::notifyCaptionStartComplete(Caption*) {
    setCaptionEnable(true);
}

void SerialTopLayer::notifyCaptionEndComplete(Caption*) {
    if (_destination != 0)
        ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(_destination, nullptr));
}
