/*
 * Runs a present list screen with an item tab and an orb tab, and its way out to another scene.
 * Setting the scene parameter chooses the tab, which in turn fixes the list getter, the two
 * receive paths and the visible bulk button; the list box then takes the getter, so the parameter
 * has to come before the list box. Leaving goes in steps: the target is stored in _nextSceneType,
 * the caption is hidden, and the caption's end starts a poll that changes the scene once
 * preloading is idle.
 */
#include "Classes/pelmora/Scene/present/PresentBaseLayer.h"

#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/parts/common/Caption.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/LabeledAttensionBadge.h"
#include "Classes/pelmora/parts/common/MemberBinding.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/common/ResourcePreloader.h"
#include "Classes/pelmora/parts/present/PresentListBox.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/ui/ControlButton.h"

namespace {

// Seconds between two looks at the preloader while leaving. Loading that ends 0.35 s after the
// caption is noticed at about the fourth tick, 0.4 s; with nothing to load the change still comes
// one tick, 0.1 s, later.
constexpr float kChangeSceneInterval = 0.1f;

} // namespace

namespace {

constexpr const char* kSource = "Classes/pelmora/Scene/present/PresentBaseLayer";
constexpr const char* kTabOn = "images/ui/btn_00091.png";
constexpr const char* kTabOff = "images/ui/btn_00090.png";

void playSE(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0);
}

} // namespace

// Both paths start as the item tab's, so they are already set before setTabMode runs for the first
// time.
PresentBaseLayer::PresentBaseLayer()
    : _receiveOneApi(reqpath::ConfigPresentReceive::receiveOneEx),
      _receiveTogetherApi(reqpath::ConfigPresentReceiveTogether::receiveSelect) {}

PresentBaseLayer::~PresentBaseLayer() = default;

bool PresentBaseLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (target != this || !name) return false;
    PELMORA_BIND_MEMBER_OF(kSource, "_listBoxArea", _listBoxArea)
    PELMORA_BIND_MEMBER_OF(kSource, "_topBar", _topBar)
    PELMORA_BIND_MEMBER_OF(kSource, "_underBar", _underBar)
    PELMORA_BIND_MEMBER_OF(kSource, "_itemTab", _itemTab)
    PELMORA_BIND_MEMBER_OF(kSource, "_orbTab", _orbTab)
    PELMORA_BIND_MEMBER_OF(kSource, "node_saleTogetherButton", node_saleTogetherButton)
    PELMORA_BIND_MEMBER_OF(kSource, "node_receiveTogetherButton", node_receiveTogetherButton)
    return false;
}

engine::SEL_CCControlHandler PresentBaseLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                             const char* name) {
    static constexpr handlertable::Button<PresentBaseLayer> kButtons[] = {
        {"onClickedItemTab", &PresentBaseLayer::onClickedItemTab},
        {"onClickedOrbTab", &PresentBaseLayer::onClickedOrbTab},
    };
    if (target == this) {
        if (auto handler = handlertable::find(kButtons, name)) return handler;
    }
    return PelmoraCoreLayer::onResolveCCBCCControlSelector(target, name);
}

// Copies the bound buttons into the table, so it relies on the member bindings having been made.
// The order matters: a position here is compared with the tab number elsewhere. Badge holders
// start as null and are made by setBadge on first use.
void PresentBaseLayer::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    _tabList = {_TabStruct{_itemTab.get(), nullptr}, _TabStruct{_orbTab.get(), nullptr}};
}

void PresentBaseLayer::buildViews() {
    PelmoraSoundManager::getInstance()->playBGM("00002", true);
}

void PresentBaseLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    // Shared by both menus: it stores where to go and starts the caption and list moving out. The
    // scene change itself follows from notifyCaptionEndComplete.
    auto leave = [this](PelmoraSceneType target) {
        _nextSceneType = static_cast<int>(target);
        if (caption) caption->hide();
        if (_listBox && _listBox->getTableView()) _listBox->getTableView()->hideListItem();
        return true;
    };
    showGlobalMainMenu(true, 0.4f, 0.2f, leave);
    showStatusBar(true, 0.5f, 0.2f, leave, true);
}

void PresentBaseLayer::onEnterTransitionDidFinish() {
    PelmoraCoreLayer::onEnterTransitionDidFinish();
    showCaption();
    if (_parameter) changeButtonTouchEnable(_parameter->tab);
}

void PresentBaseLayer::notifyCaptionStartComplete(Caption*) {
    setCaptionEnable(true);
}

// Accepts only the first request to leave; later ones get false and cannot replace the stored
// target. Without a caption, a zero-delay timer calls the same end handler, so both cases go
// through one path.
bool PresentBaseLayer::leaveFor(int sceneType) {
    if (_isLeaving) return false;
    _isLeaving = true;
    _nextSceneType = sceneType;
    if (caption)
        hideCaption();
    else // no caption to wait for
        scheduleOnce([this](float) { notifyCaptionEndComplete(nullptr); }, 0.0f, "captionEndFallback");
    if (_listBox && _listBox->getTableView()) _listBox->getTableView()->hideListItem();
    return true;
}

void PresentBaseLayer::pressedBack(Caption*) {
    // Tested before the sound, so repeated presses while leaving stay silent.
    if (_isLeaving) return;
    playSE("11002");
    leaveFor(_parameter ? _parameter->returnSceneType : SCENE_TOP_PAGE);
}

void PresentBaseLayer::keyBackClicked(engine::Event*) {
    // An open popup takes the back key for itself; the screen is left only by a press with none
    // open.
    if (currentPopup && currentPopup->isOpen()) {
        hidePopup(true);
        return;
    }
    pressedBack(nullptr);
}

void PresentBaseLayer::setSceneParameter(PresentSceneParameter* parameter) {
    _parameter = parameter;
    // Null means a default: first tab, back to the top page. _ownParameter keeps that object
    // alive, as _parameter merely points at it.
    if (!_parameter) {
        _ownParameter = std::make_unique<PresentSceneParameter>(0, 0, SCENE_TOP_PAGE);
        _parameter = _ownParameter.get();
    }
    setTabMode(static_cast<PresentTab>(_parameter->tab));
}

// Writes the tab back into the parameter, so changeScene can pass on the current one. A value that
// is neither tab leaves the getter, paths and bulk buttons as they were, yet onTabChanged still
// runs.
void PresentBaseLayer::setTabMode(PresentTab tab) {
    if (_parameter) _parameter->tab = tab;
    changeButtonImage(tab);
    ConfigPresent* present = ConfigPresent::getInstance();
    if (tab == kItemTab) {
        _listGetFunc = [present] { return present->getPresentList(); };
        _receiveOneApi = reqpath::ConfigPresentReceive::receiveOneEx;
        _receiveTogetherApi = reqpath::ConfigPresentReceiveTogether::receiveSelect;
        _isOrbTab = false;
        if (node_saleTogetherButton) node_saleTogetherButton->setVisible(false);
        if (node_receiveTogetherButton) node_receiveTogetherButton->setVisible(true);
    } else if (tab == kOrbTab) {
        _listGetFunc = [present] { return present->getOrbList(); };
        _receiveOneApi = reqpath::ConfigPresentReceive::receiveOneOrbEx;
        _receiveTogetherApi = reqpath::ConfigPresentReceiveTogether::receiveAllOrbEx;
        _isOrbTab = true;
        if (node_saleTogetherButton) node_saleTogetherButton->setVisible(true);
        if (node_receiveTogetherButton) node_receiveTogetherButton->setVisible(false);
    }
    onTabChanged();
}

void PresentBaseLayer::changeButtonImage(int selected) {
    for (std::size_t i = 0; i < _tabList.size(); ++i) {
        engine::ControlButton* button = _tabList[i].button;
        if (!button) continue;
        const char* image = static_cast<int>(i) == selected ? kTabOn : kTabOff;
        // The disabled state needs the image too: changeButtonTouchEnable disables the selected
        // tab, which must still look selected.
        for (auto state : {engine::Control::State::NORMAL, engine::Control::State::HIGH_LIGHTED,
                           engine::Control::State::DISABLED, engine::Control::State::SELECTED})
            button->setBackgroundSpriteForState(engine::Scale9Sprite::create(image), state);
    }
}

void PresentBaseLayer::changeButtonTouchEnable(int selected) {
    for (std::size_t i = 0; i < _tabList.size(); ++i)
        if (_tabList[i].button) _tabList[i].button->setEnabled(static_cast<int>(i) != selected);
}

void PresentBaseLayer::setBadge(PresentTab tab, int count) {
    if (tab < 0 || static_cast<std::size_t>(tab) >= _tabList.size()) return;
    _TabStruct& entry = _tabList[static_cast<std::size_t>(tab)];
    // The holder is created once and kept, placed where the button's parent stands; only the badge
    // inside it is replaced.
    if (!entry.badge) {
        entry.badge = engine::Node::create();
        if (entry.button && entry.button->getParent())
            entry.badge->setPosition(entry.button->getParent()->getPosition());
        addChild(entry.badge);
    }
    // Old badges go before the count is tested, so a count of zero or less clears the tab's badge.
    while (engine::Node* old = entry.badge->getChildByTag(kBadgeTag))
        entry.badge->removeChild(old);
    const int limit = PelmoraAppConfig::getAsInt(APP_CONFIG_MAX_SIZE_PRESENTBOX, 0);
    if (count <= 0) return;
    LabeledAttensionBadge* badge = LabeledAttensionBadge::createFromFile();
    if (!badge) return;
    badge->setTag(kBadgeTag);
    badge->setLabelNumText(count, limit);
    if (entry.button) {
        const engine::Size size = entry.button->getContentSize();
        // The offset scales with the button: one of 240 by 56 puts the badge at (100, 20) from the
        // holder.
        badge->setPosition(engine::Vec2(size.width / 2.4f, size.height / 2.8f));
    }
    entry.badge->addChild(badge);
}

engine::Size PresentBaseLayer::listAreaSize() {
    return _listBoxArea ? _listBoxArea->getContentSize() : engine::Size::ZERO;
}

void PresentBaseLayer::clickedTab(PresentTab tab) {
    playSE("11001");
    if (!_listBox) return;
    setTabMode(tab);
    ConfigPresent* present = ConfigPresent::getInstance();
    // The buttons are switched when the list is fetched, not at the tap, so the chosen tab becomes
    // untappable together with its list.
    _listBox->setListGetFunc([this, tab, present] {
        changeButtonTouchEnable(tab);
        return tab == kItemTab ? present->getPresentList() : present->getOrbList();
    });
    _listBox->buildListView(listAreaSize());
    if (_listBox->getTableView()) _listBox->getTableView()->showListItem();
}

void PresentBaseLayer::onClickedItemTab(engine::Ref*, unsigned int) {
    clickedTab(kItemTab);
}

void PresentBaseLayer::onClickedOrbTab(engine::Ref*, unsigned int) {
    clickedTab(kOrbTab);
}

void PresentBaseLayer::createListBox() {
    // The list fills the gap between the bars: with the top bar at y 900 and the lower one at 150,
    // the height becomes 750. This comes before anything reads listAreaSize for building. If one
    // of the three nodes is missing, the area keeps its layout size.
    if (_listBoxArea && _topBar && _underBar)
        _listBoxArea->setContentSize(engine::Size(_listBoxArea->getContentSize().width,
                                                  _topBar->getPositionY() - _underBar->getPositionY()));
    // A second call replaces the list box; without this the old one would stay on screen under the
    // new.
    if (_listBox) _listBox->removeFromParent();
    _listBox = PresentListBox::create();
    _listBox->setListGetFunc(_listGetFunc);
    if (_listBoxArea)
        _listBoxArea->addChild(_listBox);
    else
        addChild(_listBox);
}

void PresentBaseLayer::notifyCaptionEndComplete(Caption*) {
    // The menus hide the caption even while leaving, and a hidden caption runs its end again:
    // that second end, told once the first change is made, would start a second scene change.
    if (_changeScheduled) return;
    _changeScheduled = true;
    if (resourcePreloader && resourcePreloader->isBusy())
        showLoadingLayerWithTipsCategory(
            static_cast<ConfigTips::Category>(0),
            [this] { return resourcePreloader ? resourcePreloader->getProgressAll() : 1.0f; }, 0.2f, 0.2f,
            false);
    schedule([this](float dt) { changeScene(dt); }, kChangeSceneInterval, "presentChangeScene");
}

void PresentBaseLayer::changeScene(float) {
    if (resourcePreloader && resourcePreloader->isBusy()) return;
    // Stopped before the change, so that a further tick cannot start another one.
    unschedule("presentChangeScene");
    // Between the present scenes the tab and return scene travel in a new parameter: leaving on
    // tab 1 opens the next one on tab 1, with the same way back. Other targets get no parameter
    // and go through the return to the parent scene.
    if (_nextSceneType == SCENE_PRESENT_TOP || _nextSceneType == SCENE_PRESENT_HISTORY) {
        const int tab = _parameter ? _parameter->tab : 0;
        const int back = _parameter ? _parameter->returnSceneType : SCENE_TOP_PAGE;
        ApplicationManager::getInstance()->changeSceneExec(
            SceneBuildInfo(_nextSceneType, new PresentSceneParameter(tab, 0, back)));
        return;
    }
    ApplicationManager::getInstance()->backToParentSceneExec(SceneBuildInfo(_nextSceneType, nullptr));
}
