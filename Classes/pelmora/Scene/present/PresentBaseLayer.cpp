#include "Classes/pelmora/Scene/present/PresentBaseLayer.h"

#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/parts/common/Caption.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/LabeledAttensionBadge.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/common/ResourcePreloader.h"
#include "Classes/pelmora/parts/present/PresentListBox.h"
#include "Classes/pelmora/parts/present/PresentParts.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/ui/ControlButton.h"

namespace {

constexpr const char* kSource = "Classes/pelmora/Scene/present/PresentBaseLayer";
constexpr const char* kTabOn = "images/ui/btn_00091.png";
constexpr const char* kTabOff = "images/ui/btn_00090.png";

void playSE(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0);
}

} // namespace

PresentBaseLayer::PresentBaseLayer()
    : _receiveOneApi(reqpath::ConfigPresentReceive::receiveOneEx),
      _receiveTogetherApi(reqpath::ConfigPresentReceiveTogether::receiveSelect) {}

PresentBaseLayer::~PresentBaseLayer() = default;

bool PresentBaseLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (target != this || !name) return false;
    using presentparts::keep;
    const std::string n = name;
    if (n == "_topBar" || n == "_underBar") return keep<engine::Sprite>(*this, kSource, name, node, __LINE__);
    if (n == "_itemTab" || n == "_orbTab")
        return keep<engine::ControlButton>(*this, kSource, name, node, __LINE__);
    if (n == "_listBoxArea" || n == "node_saleTogetherButton" || n == "node_receiveTogetherButton")
        return keep<engine::Node>(*this, kSource, name, node, __LINE__);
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

void PresentBaseLayer::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    _tabList = {_TabStruct{getObjectAs<engine::ControlButton>("_itemTab"), nullptr},
                _TabStruct{getObjectAs<engine::ControlButton>("_orbTab"), nullptr}};
}

void PresentBaseLayer::buildViews() {
    PelmoraSoundManager::getInstance()->playBGM("00002", true);
}

void PresentBaseLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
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
    if (_isLeaving) return;
    playSE("11002");
    leaveFor(_parameter ? _parameter->returnSceneType : SCENE_TOP_PAGE);
}

void PresentBaseLayer::keyBackClicked(engine::Event*) {
    if (currentPopup && currentPopup->isOpen()) {
        hidePopup(true);
        return;
    }
    pressedBack(nullptr);
}

void PresentBaseLayer::setSceneParameter(PresentSceneParameter* parameter) {
    _parameter = parameter;
    if (!_parameter) {
        _ownParameter = std::make_unique<PresentSceneParameter>(0, 0, SCENE_TOP_PAGE);
        _parameter = _ownParameter.get();
    }
    setTabMode(_parameter->tab);
}

void PresentBaseLayer::setTabMode(int tab) {
    if (_parameter) _parameter->tab = tab;
    changeButtonImage(tab);
    ConfigPresent* present = ConfigPresent::getInstance();
    if (tab == kItemTab) {
        _listGetFunc = [present]() -> const std::vector<ConfigPresent::PresentInfo>& {
            return present->presents();
        };
        _receiveOneApi = reqpath::ConfigPresentReceive::receiveOneEx;
        _receiveTogetherApi = reqpath::ConfigPresentReceiveTogether::receiveSelect;
        _isOrbTab = false;
        setNodeVisible("node_saleTogetherButton", false);
        setNodeVisible("node_receiveTogetherButton", true);
    } else if (tab == kOrbTab) {
        _listGetFunc = [present]() -> const std::vector<ConfigPresent::PresentInfo>& {
            return present->orbs();
        };
        _receiveOneApi = reqpath::ConfigPresentReceive::receiveOneOrbEx;
        _receiveTogetherApi = reqpath::ConfigPresentReceiveTogether::receiveAllOrbEx;
        _isOrbTab = true;
        setNodeVisible("node_saleTogetherButton", true);
        setNodeVisible("node_receiveTogetherButton", false);
    }
    onTabChanged();
}

void PresentBaseLayer::changeButtonImage(int selected) {
    for (std::size_t i = 0; i < _tabList.size(); ++i) {
        engine::ControlButton* button = _tabList[i].button;
        if (!button) continue;
        const char* image = static_cast<int>(i) == selected ? kTabOn : kTabOff;
        for (auto state : {engine::Control::State::NORMAL, engine::Control::State::HIGH_LIGHTED,
                           engine::Control::State::DISABLED, engine::Control::State::SELECTED})
            button->setBackgroundSpriteForState(engine::Scale9Sprite::create(image), state);
    }
}

void PresentBaseLayer::changeButtonTouchEnable(int selected) {
    for (std::size_t i = 0; i < _tabList.size(); ++i)
        if (_tabList[i].button) _tabList[i].button->setEnabled(static_cast<int>(i) != selected);
}

engine::Node* PresentBaseLayer::getBadge(int tab) const {
    return tab >= 0 && static_cast<std::size_t>(tab) < _tabList.size()
               ? _tabList[static_cast<std::size_t>(tab)].badge
               : nullptr;
}

void PresentBaseLayer::setBadge(int tab, int count) {
    if (tab < 0 || static_cast<std::size_t>(tab) >= _tabList.size()) return;
    _TabStruct& entry = _tabList[static_cast<std::size_t>(tab)];
    if (!entry.badge) {
        entry.badge = engine::Node::create();
        if (entry.button && entry.button->getParent())
            entry.badge->setPosition(entry.button->getParent()->getPosition());
        addChild(entry.badge);
    }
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
        badge->setPosition(engine::Vec2(size.width / 2.4f, size.height / 2.8f));
    }
    entry.badge->addChild(badge);
}

engine::Size PresentBaseLayer::listAreaSize() {
    engine::Node* area = getObject("_listBoxArea");
    return area ? area->getContentSize() : engine::Size::ZERO;
}

void PresentBaseLayer::clickedTab(int tab) {
    playSE("11001");
    if (!_listBox) return;
    setTabMode(tab);
    ConfigPresent* present = ConfigPresent::getInstance();
    _listBox->setListGetFunc([this, tab, present]() -> const std::vector<ConfigPresent::PresentInfo>& {
        changeButtonTouchEnable(tab);
        return tab == kItemTab ? present->presents() : present->orbs();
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
    engine::Node* area = getObject("_listBoxArea");
    engine::Node* top = getObject("_topBar");
    engine::Node* under = getObject("_underBar");
    if (area && top && under)
        area->setContentSize(
            engine::Size(area->getContentSize().width, top->getPositionY() - under->getPositionY()));
    if (_listBox) _listBox->removeFromParent();
    _listBox = PresentListBox::create();
    _listBox->setListGetFunc(_listGetFunc);
    if (area)
        area->addChild(_listBox);
    else
        addChild(_listBox);
}

void PresentBaseLayer::notifyCaptionEndComplete(Caption*) {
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
    unschedule("presentChangeScene");
    if (_nextSceneType == SCENE_PRESENT_TOP || _nextSceneType == SCENE_PRESENT_HISTORY) {
        const int tab = _parameter ? _parameter->tab : 0;
        const int back = _parameter ? _parameter->returnSceneType : SCENE_TOP_PAGE;
        ApplicationManager::getInstance()->changeSceneExec(
            SceneBuildInfo(_nextSceneType, new PresentSceneParameter(tab, 0, back)));
        return;
    }
    ApplicationManager::getInstance()->backToParentSceneExec(SceneBuildInfo(_nextSceneType, nullptr));
}
