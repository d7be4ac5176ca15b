/*
 * Builds the support hub's screen: an information panel inside a vertical scroll view, with a
 * scroll bar beside it and buttons that lead to other scenes. Entering the screen settles the
 * menus, caption and music and then rebuilds the scrolling part from nothing. One static flag
 * records whether the menus are shown; the screen parameter sets it, and the button callbacks read
 * it to pass the same choice on.
 */
#include "Classes/pelmora/Scene/help/HelpFaqTopLayer.h"

#include "Classes/pelmora/Config/ConfigHelp.h"
#include "Classes/pelmora/Config/ConfigSuggestionboxTop.h"
#include "Classes/pelmora/navigation/HelpFaqTopLayerParameter.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/navigation/TakeoverIntegratedLayerParameter.h"
#include "Classes/pelmora/parts/common/Caption.h"
#include "Classes/pelmora/parts/common/MemberBinding.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/help/HelpFaqInformation.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
#include "engine/scene/Director.h"

// Static, so the choice outlives the layer: a new instance entered without a parameter starts from
// whatever the last one left here.
bool HelpFaqTopLayer::_isVisibleMenu = true;

HelpFaqTopLayer* HelpFaqTopLayer::create() {
    return engine::createAutoreleased<HelpFaqTopLayer>();
}

HelpFaqTopLayer::~HelpFaqTopLayer() {
    // The scroll view keeps a plain pointer to this layer as its delegate, so it is cut before the
    // nodes bound from the layout are released.
    if (_scrollView) _scrollView->setDelegate(nullptr);
    memberbinding::release(_nodeBase);
    memberbinding::release(_scrollArea);
    memberbinding::release(_scrollBase);
}

void HelpFaqTopLayer::setSceneParameter(HelpFaqTopLayerParameter* parameter) {
    if (parameter) _isVisibleMenu = parameter->isVisibleMenu;
}

bool HelpFaqTopLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (target != this || !name) return false;
    PELMORA_BIND_MEMBER("_nodeBase", _nodeBase)
    PELMORA_BIND_MEMBER("_scrollArea", _scrollArea)
    PELMORA_BIND_MEMBER("_scrollBase", _scrollBase)
    return false;
}

void HelpFaqTopLayer::onEnter() {
    if (_isVisibleMenu) {
        auto onMenu = leaveByMenu();
        showGlobalMainMenu(true, 0.4f, 0.2f, onMenu);
        showStatusBar(true, 0.5f, 0.2f, onMenu, true);
    } else {
        ConfigSuggestionboxTop::getInstance()->setIsVisibleMenu(false);
    }
    PelmoraCoreLayer::onEnter();
    setCaption(SCENE_HELP_FAQ_TOP, true, this);
    PelmoraSoundManager::getInstance()->playBGM("00002", true);
    createScrollview();
}

void HelpFaqTopLayer::createScrollview() {
    // Entering again would otherwise stack a second view and bar on the first. Neither pointer is
    // retained here, so both are cleared once the parent lets go of the nodes.
    if (_scrollView) _scrollView->removeFromParent();
    if (_scrollBar) _scrollBar->removeFromParent();
    _scrollView = nullptr;
    _scrollBar = nullptr;
    if (!_scrollArea) return;
    engine::Size size = _scrollArea->getContentSize();
    // The area grows by as much as the real base is taller than the base the layout was drawn for.
    // With an area of 300, a base of 568 and a scroll base of 480, the view becomes 388 high.
    if (_nodeBase && _scrollBase)
        size.height += _nodeBase->getContentSize().height - _scrollBase->getContentSize().height;
    _scrollView = engine::ScrollView::create(size, nullptr);
    _scrollView->setDirection(engine::ScrollView::Direction::VERTICAL);
    _scrollView->setDelegate(this);
    _scrollArea->addChild(_scrollView);
    _scrollBar = SpriteBuilderScrollBar::createFromFile();
    if (_scrollBar) {
        _scrollBar->init(_scrollView, 0);
        _scrollBar->setPositionY(0);
        _scrollArea->addChild(_scrollBar);
    }
    HelpFaqInformation* information = createScrollNode();
    if (!information) return;
    _scrollView->setContainer(information);
    const float width = engine::Director::getInstance()->getWinSize().width;
    // Centres the panel by half the spare window width: a window of 320 and a panel of 300 give x
    // = 10.
    _scrollView->setPositionX((width - information->getContentSize().width) * 0.5f);
    _scrollView->setContentSize(
        engine::Size(_scrollArea->getContentSize().width, information->getContentSize().height));
    // Lines the panel's top up with the view's top. A view of 400 with a panel of 900 starts at
    // offset -500; a shorter panel of 300 gets +100 and so still hangs from the top.
    _scrollView->setContentOffset(
        engine::Vec2(_scrollView->getContentOffset().x, size.height - information->getContentSize().height),
        false);
}

HelpFaqInformation* HelpFaqTopLayer::createScrollNode() {
    HelpFaqInformation* information = HelpFaqInformation::createFromFile();
    if (!information) return nullptr;
    information->setCallbackOnModelChangeButton([] {
        // Opened without menus, the guide is told so; from the menus it takes no parameter.
        ApplicationManager::getInstance()->changeSceneExec(
            SceneBuildInfo(SCENE_TAKEOVER_INTEGRATED_GUID,
                           _isVisibleMenu ? nullptr : new TakeoverIntegratedLayerParameter(false)));
    });
    // The entry is selected before the scene type is asked for, because that answer follows the
    // selection. Without menus, the two extra false arguments carry the choice into the help
    // configuration.
    information->setCallbackOnHelpButton([] {
        ConfigHelp* help = ConfigHelp::getInstance();
        if (_isVisibleMenu)
            help->setHelpConfig("1", SCENE_HELP_FAQ_TOP);
        else
            help->setHelpConfig("1", SCENE_HELP_FAQ_TOP, false, false);
        ApplicationManager::getInstance()->backToParentSceneExec(
            SceneBuildInfo(help->getViewSceneType(), nullptr));
    });
    information->setCallbackOnSuggestionBoxButton([] {
        ConfigSuggestionboxTop::getInstance()->setIsVisibleMenu(_isVisibleMenu);
        ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_SUGGESTIONBOX_TOP, nullptr));
    });
    return information;
}

void HelpFaqTopLayer::onEnterTransitionDidFinish() {
    PelmoraCoreLayer::onEnterTransitionDidFinish();
    showCaption();
}

void HelpFaqTopLayer::scrollViewDidScroll(engine::ScrollView* view) {
    // The delegate is set before the bar is created, and creating the bar can fail, so scrolling
    // may be reported while there is no bar.
    if (_scrollBar) _scrollBar->scrollViewDidScroll(view);
}
