/*
 * Shows the selected help entry's text as wrapped labels in a vertical scroll view. Text, title
 * and menu visibility all come from the shared ConfigHelp, so the entry must be selected before
 * this screen is entered. Going back moves the selection to the parent and then returns to the
 * previous scene once the caption has hidden.
 */
#include "Classes/pelmora/Scene/help/HelpPage.h"

#include "Classes/pelmora/Config/ConfigHelp.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/Caption.h"
#include "Classes/pelmora/parts/common/MemberBinding.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
#include "engine/2d/Label.h"

HelpPage* HelpPage::create() {
    return engine::createAutoreleased<HelpPage>();
}

HelpPage::~HelpPage() {
    // The scroll view holds this layer as a plain delegate pointer, so the link is cut before the
    // layer goes.
    if (_scrollView) _scrollView->setDelegate(nullptr);
    memberbinding::release(_helpScrollArea);
    memberbinding::release(_nodeBase);
    memberbinding::release(_nodeScrollBase);
}

bool HelpPage::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (target != this || !name) return false;
    PELMORA_BIND_MEMBER("_helpScrollArea", _helpScrollArea)
    PELMORA_BIND_MEMBER("_nodeBase", _nodeBase)
    PELMORA_BIND_MEMBER("_nodeScrollBase", _nodeScrollBase)
    return false;
}

void HelpPage::onEnter() {
    PelmoraCoreLayer::onEnter();
    ConfigHelp* help = ConfigHelp::getInstance();
    auto onMenu = leaveByMenu();
    if (help->isVisibleGlobalMenu()) showGlobalMainMenu(true, 0.4f, 0.2f, onMenu);
    if (help->isVisibleStatusBar()) showStatusBar(true, 0.5f, 0.2f, onMenu, true);
    setCaption(SCENE_HELP_LIST, true, this);
    if (caption) caption->setCaptionName(help->getSceneCaption());

    // The old view and bar go first, so that entering again does not pile up labels. Their
    // pointers are not retained and must not be used after removal.
    if (_scrollView) _scrollView->removeFromParent();
    if (_scrollBar) _scrollBar->removeFromParent();
    _scrollView = nullptr;
    _scrollBar = nullptr;
    if (_helpScrollArea) {
        engine::Size size = _helpScrollArea->getContentSize();
        if (_nodeBase && _nodeScrollBase)
            size.height += _nodeBase->getContentSize().height - _nodeScrollBase->getContentSize().height;
        _scrollView = engine::ScrollView::create(size, nullptr);
        _scrollView->setDirection(engine::ScrollView::Direction::VERTICAL);
        _scrollView->setDelegate(this);
        _helpScrollArea->addChild(_scrollView);
        // Labels are stacked from the bottom, and each one's height is the next one's y. With text
        // 500 high, an ordinary page has a content height of 500; the inquiry entry puts its
        // second label at y = 500 and reaches 1000.
        float height = addTextLabel(0)->getContentSize().height;
        // The inquiry entry stacks a second label of the same text above the first.
        if (help->selectHelpCode == kInquiryHelpCode) height += addTextLabel(height)->getContentSize().height;
        _scrollView->setContentSize(engine::Size(_scrollView->getContentSize().width, height));
        // Starts at the top of the text: in a view of 400, a height of 1000 gives offset -600. A
        // text of 250 gives +150, which is not negative, so the check below makes no scroll bar.
        _scrollView->setContentOffset(engine::Vec2(_scrollView->getContentOffset().x, size.height - height),
                                      false);
        if (_scrollView->getContentOffset().y < 0) {
            _scrollBar = SpriteBuilderScrollBar::createFromFile();
            if (_scrollBar) {
                _scrollBar->init(_scrollView, 0);
                _scrollBar->setPositionY(0);
                _helpScrollArea->addChild(_scrollBar);
            }
        }
    }
    PelmoraSoundManager::getInstance()->playBGM("00002", true);
}

// Needs both the scroll area and the scroll view to exist, as it uses them unchecked; onEnter
// calls it only after creating the view. The caller reads the returned label's height, so the text
// and width limit must be set before returning.
engine::Node* HelpPage::addTextLabel(float y) {
    engine::Label* label =
        engine::Label::createWithTTF(ConfigHelp::getInstance()->getHelpText(), "fonts/ModeMinAStd-B.ttf", 12);
    label->setHorizontalAlignment(engine::TextHAlignment::LEFT);
    label->setTextColor(engine::Color4B(255, 255, 255, 255));
    label->setAnchorPoint(engine::Vec2(0.5f, 0.f));
    label->setPosition(engine::Vec2(_helpScrollArea->getContentSize().width * 0.5f, y));
    // Zero dimensions leave the label free to take its size from the text, while the maximum line
    // width wraps it at 300. The measured height therefore follows the number of lines.
    label->setDimensions(0, 0);
    label->setMaxLineWidth(kTextWidth);
    _scrollView->addChild(label);
    return label;
}

void HelpPage::onEnterTransitionDidFinish() {
    PelmoraCoreLayer::onEnterTransitionDidFinish();
    showCaption();
}

void HelpPage::onExitTransitionDidStart() {
    PelmoraSoundManager::getInstance()->stopVOICENoWait(true);
    PelmoraCoreLayer::onExitTransitionDidStart();
}

void HelpPage::pressedBack(Caption*) {
    // A second back while the caption hides would select the parent's parent. The action is
    // a leave lock: a dropped change empties it and the back works again.
    if (_captionEndAction) return;
    PelmoraSoundManager::getInstance()->playSE("11002", false, 0.0f);
    ConfigHelp* help = ConfigHelp::getInstance();
    const std::string parent = help->getParentHelpCode();
    // Selects the parent at once, before the caption has hidden, so the list returned to finds its
    // own entry selected. Without a usable parent the selection is left alone.
    if (help->enableCode(parent)) help->setSelectHelpCode(parent);
    leaveTo([] { ApplicationManager::getInstance()->changePreviousScene(); });
}

void HelpPage::scrollViewDidScroll(engine::ScrollView* view) {
    // Short pages have no bar, so there may be nothing to move.
    if (_scrollBar) _scrollBar->scrollViewDidScroll(view);
}
