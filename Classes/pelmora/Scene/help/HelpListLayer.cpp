/*
 * Shows the children of the selected help entry as table rows and moves the selection as the
 * player goes down or back up. The shared ConfigHelp holds the selection, so a way out changes it
 * there first and the next scene reads it. Rows are built hidden on entry and brought in once the
 * transition has finished. Scene changes wait as an action until the caption has hidden.
 */
#include "Classes/pelmora/Scene/help/HelpListLayer.h"

#include "Classes/pelmora/Config/ConfigHelp.h"
#include "Classes/pelmora/Config/ConfigNaviVoice.h"
#include "Classes/pelmora/constants/PaletteConstants.h"
#include "Classes/pelmora/data/card/MVoiceDao.h"
#include "Classes/pelmora/navigation/HelpFaqTopLayerParameter.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/Caption.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/MemberBinding.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/help/HelpMenuListItem.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
#include "engine/base/Log.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/TableViewCell.h"

namespace {

void se(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}

} // namespace

HelpListLayer* HelpListLayer::create() {
    return engine::createAutoreleased<HelpListLayer>();
}

HelpListLayer::~HelpListLayer() {
    // The table holds this layer as both data source and delegate through plain pointers, so both
    // are cut before the layer is gone.
    if (tableView) {
        tableView->setDataSource(nullptr);
        tableView->setDelegate(nullptr);
    }
    memberbinding::release(_helpMenuScrollArea);
    memberbinding::release(_inquiryButton);
    memberbinding::release(_nodeBase);
    memberbinding::release(_nodeScrollBase);
}

bool HelpListLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (target != this || !name) return false;
    PELMORA_BIND_MEMBER("_helpMenuScrollArea", _helpMenuScrollArea)
    PELMORA_BIND_MEMBER("_inquiryButton", _inquiryButton)
    PELMORA_BIND_MEMBER("_nodeBase", _nodeBase)
    PELMORA_BIND_MEMBER("_nodeScrollBase", _nodeScrollBase)
    return false;
}

engine::SEL_CCControlHandler HelpListLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const char* name) {
    static constexpr handlertable::Button<HelpListLayer> kButtons[] = {
        {"onClickedInquiryButton", &HelpListLayer::onClickedInquiryButton},
    };
    // Selectors meant for another target are declined, so that only this layer's own buttons are
    // bound to its handlers.
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

engine::Size HelpListLayer::cellSizeForTable(engine::TableView*) {
    return palette::HelpListLayer::CELL_SIZE;
}

void HelpListLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    ConfigHelp* help = ConfigHelp::getInstance();
    // Uses this class's own leave, not the base's leaveByMenu, so that the rows go out together
    // with the caption.
    auto onMenu = [this](PelmoraSceneType type) {
        leave([type] { ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(type, nullptr)); });
        return true;
    };
    if (help->isVisibleGlobalMenu()) showGlobalMainMenu(true, 0.4f, 0.2f, onMenu);
    if (help->isVisibleStatusBar()) showStatusBar(true, 0.5f, 0.2f, onMenu, true);
    setCaption(SCENE_HELP_LIST, true, this);
    // Replaces the general caption set just above with the selected entry's own title.
    if (caption) caption->setCaptionName(help->getSceneCaption());
    setInquiryButtonVisible(false);
    PelmoraSoundManager::getInstance()->playBGM("00002", true);

    if (tableView) tableView->removeFromParent();
    if (scrollBar) scrollBar->removeFromParent();
    tableView = nullptr;
    scrollBar = nullptr;
    createdItems.clear(); // they went with the old table
    if (!_helpMenuScrollArea) return;
    engine::Size size = _helpMenuScrollArea->getContentSize();
    // Stretches the view by the difference between the real base and the layout's scroll base: an
    // area of 300 with bases of 568 and 480 gives 388.
    if (_nodeBase && _nodeScrollBase)
        size.height += _nodeBase->getContentSize().height - _nodeScrollBase->getContentSize().height;
    tableView = PelmoraTableView::create(this, size);
    tableView->setDirection(engine::ScrollView::Direction::VERTICAL);
    tableView->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TOP_DOWN);
    tableView->setCellOriginType(PelmoraTableView::kCellOriginCenter); // rows are anchored at their middle
    tableView->setDelegate(this);
    // Loading creates the first rows through tableCellAtIndex, which records them in createdItems;
    // the loop below relies on that to hide them.
    tableView->reloadData();
    _helpMenuScrollArea->addChild(tableView);
    for (HelpMenuListItem* item : createdItems)
        item->setVisible(false); // they come in with the list
    // A negative offset means that the rows are taller than the view: 600 of rows in a view of 400
    // start at -200. A list that fits gets no scroll bar, which is why scrollBar may stay null.
    if (tableView->getContentOffset().y < 0) {
        scrollBar = SpriteBuilderScrollBar::createFromFile();
        if (scrollBar) {
            scrollBar->init(tableView, 0);
            scrollBar->setPositionY(0);
            _helpMenuScrollArea->addChild(scrollBar);
        }
    }
}

// Switches touch and visibility together, so a hidden button cannot be pressed.
void HelpListLayer::setInquiryButtonVisible(bool visible) {
    if (!_inquiryButton) return;
    _inquiryButton->setEnabled(visible);
    _inquiryButton->setVisible(visible);
}

ssize_t HelpListLayer::numberOfCellsInTableView(engine::TableView*) {
    return static_cast<ssize_t>(ConfigHelp::getInstance()->getHelpItemList().size());
}

// Reuses a cell that has scrolled out when the table offers one, finding its item by tag, and
// builds a new pair otherwise. Everything that depends on the index is set again below, since a
// reused row still carries its former entry.
engine::TableViewCell* HelpListLayer::tableCellAtIndex(engine::TableView* table, ssize_t index) {
    engine::TableViewCell* cell = table->dequeueCell();
    HelpMenuListItem* item = cell ? dynamic_cast<HelpMenuListItem*>(cell->getChildByTag(kRowTag)) : nullptr;
    if (!cell) {
        cell = engine::TableViewCell::create();
        item = HelpMenuListItem::createNode();
        if (item) {
            item->setAnchorPoint(engine::Vec2(0.5f, 0.f));
            item->setTag(kRowTag);
            cell->addChild(item);
            createdItems.push_back(item);
        }
    }
    // If the item could not be created, the table still gets its cell, only an empty one.
    if (!item) return cell;
    item->setPosition(
        engine::Vec2(table->getViewSize().width * 0.5f, palette::HelpListLayer::CELL_SIZE.height * 0.5f));
    ConfigHelp* help = ConfigHelp::getInstance();
    // The index is turned into a help code here, and from then on the row works by code. A tap
    // hands back the code the item holds, so the callback stays right when the cell is reused for
    // another index.
    const std::string code = help->getTransitionHelpCode(static_cast<int>(index));
    item->setNextHelpCode(code);
    item->setButtonCaption(help->getHelpItemCaption(code).c_str());
    item->setCallbackOnClick([this](std::string next) { openEntry(next); });
    return cell;
}

void HelpListLayer::openEntry(const std::string& code) {
    ConfigHelp* help = ConfigHelp::getInstance();
    // An empty entry would change to scene 0: a code the table lacks leads nowhere.
    if (!help->enableCode(code)) {
        engine::log(engine::LogLevel::Error, "HelpListLayer: no help entry %s to open", code.c_str());
        return;
    }
    se("11001");
    // Selection comes before the scene type, which is read for the entry now selected. The type is
    // then captured by value, so the delayed change does not depend on what the configuration
    // holds by the time the caption has hidden.
    help->setSelectHelpCode(code);
    const int type = help->getViewSceneType();
    leaveTo([type] { ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(type, nullptr)); });
}

// Adds the rows' exit to the base's leaveTo. Back and the menus come through here; a row tap and
// the inquiry button call leaveTo directly and leave the rows in place.
void HelpListLayer::leave(std::function<void()> action) {
    // A later way out replaces the one waiting for the caption. Recorded as a leave lock: a
    // change the scene manager drops gives the back button and the rows back.
    leaveTo(std::move(action));
    if (tableView) tableView->hideListItem();
}

void HelpListLayer::onClickedInquiryButton(engine::Ref*, unsigned int) {
    se("11001");
    // Read at the press and captured by value, then given to the support hub as its parameter, so
    // that it opens with or without menus just as this list did.
    const bool menus = ConfigHelp::getInstance()->isVisibleGlobalMenu();
    leaveTo([menus] {
        ApplicationManager::getInstance()->backToParentSceneExec(
            SceneBuildInfo(SCENE_HELP_FAQ_TOP, new HelpFaqTopLayerParameter(menus)));
    });
}

void HelpListLayer::pressedBack(Caption*) {
    // Refused while any way out waits for the caption. After a back or a row tap the selection
    // has moved already, and a second move would leave it one level off the screen the history
    // returns to. A menu or status-bar press has cleared the scene history, so a back in its place would go
    // nowhere and leave the screen with its caption hidden.
    if (_captionEndAction) return;
    se("11002");
    ConfigHelp* help = ConfigHelp::getInstance();
    const std::string parent = help->getParentHelpCode();
    // At the top of the tree there may be no usable parent code. The selection then stays as it is
    // and only the scene goes back.
    if (help->enableCode(parent)) help->setSelectHelpCode(parent);
    leave([] { ApplicationManager::getInstance()->changePreviousScene(); });
}

void HelpListLayer::onEnterTransitionDidFinish() {
    PelmoraCoreLayer::onEnterTransitionDidFinish();
    showCaption();
    ConfigHelp* help = ConfigHelp::getInstance();
    ConfigNaviVoice* navi = ConfigNaviVoice::getInstance();
    // The voice plays only on the entry where help was started, and clearing the flag afterwards
    // keeps it from repeating when the player comes back to that list.
    if (help->startHelpCode == help->selectHelpCode && navi->getIsPlayNaviVoice()) {
        PelmoraSoundManager::getInstance()->playVOICE(
            MVoiceDao::selectById(kNaviVoiceId).voiceFileId.c_str());
        navi->setIsPlayNaviVoice(false);
    }
    // Brings in the rows that onEnter hid; without this call they would stay invisible.
    if (tableView) tableView->showListItem();
}

void HelpListLayer::onExitTransitionDidStart() {
    // Stops the voice as the exit begins, so that it does not run on into the next scene.
    PelmoraSoundManager::getInstance()->stopVOICENoWait(true);
    PelmoraCoreLayer::onExitTransitionDidStart();
}

void HelpListLayer::scrollViewDidScroll(engine::ScrollView* view) {
    // The bar exists only for a list longer than its view.
    if (scrollBar) scrollBar->scrollViewDidScroll(view);
}
