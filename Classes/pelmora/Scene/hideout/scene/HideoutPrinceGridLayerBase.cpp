#include "Classes/pelmora/Scene/hideout/scene/HideoutPrinceGridLayerBase.h"

#include <cstring>

#include "Classes/pelmora/Config/HideoutApiRequest.h"
#include "Classes/pelmora/Config/HideoutApiRequestParameterFactory.h"
#include "Classes/pelmora/Scene/hideout/popup/HideoutPrinceSleepingPopup.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/hideout/HideoutWork.h"
#include "Classes/pelmora/navigation/HideoutLayerParameter.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/ThumbnailViewItem.h"
#include "Classes/pelmora/parts/prince/ClickEventNode.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
#include "engine/base/Log.h"

HideoutPrinceGridLayerBase::~HideoutPrinceGridLayerBase() = default;

void HideoutPrinceGridLayerBase::setupCaption(const char* titleKey) {
    setupCaption(HideoutCaption::RightButtonType::None,
                 CCINIParserManager::getInstance()->getCNLang(titleKey));
}

void HideoutPrinceGridLayerBase::setupGrid(
    engine::Node* area, std::function<int()> count, engine::Size cellSize,
    std::function<ThumbnailViewItem*(ThumbnailView*, int column, int row)> createItem,
    std::function<void(ThumbnailViewItem*, std::size_t index)> fill) {
    if (!area) return;
    ThumbnailViewDelegate* delegate = ThumbnailViewDelegate::create();
    delegate->columnNum = [] { return kColumns; };
    delegate->rowNum = [count] { return (count() + 2) / kColumns; };
    delegate->cellSize = [cellSize](int) { return cellSize; };
    delegate->viewSize = [area] { return area->getContentSize(); };
    delegate->onTableViewCreated = [area](PelmoraTableView* table) {
        area->addChild(table);
        // Touches over the grid reach the table without being swallowed.
        if (ClickEventNode* click = ClickEventNode::create()) {
            click->setTableView(table);
            click->setContentSize(table->getContentSize());
            area->addChild(click);
        }
    };
    delegate->onScrollBarCreated = [area](SpriteBuilderScrollBar* bar) { area->addChild(bar); };
    delegate->createItem = std::move(createItem);
    delegate->updateItem = [fill = std::move(fill)](ThumbnailView*, ThumbnailViewItem* item, int column,
                                                    int row) {
        if (item) fill(item, static_cast<std::size_t>(column + row * kColumns));
    };
    grid.reset(ThumbnailView::create(delegate));
    if (grid) grid->setScrollBarOffset(engine::Vec2(8, 0));
}

void HideoutPrinceGridLayerBase::reloadGrid() {
    if (!grid) return;
    grid->reloadData();
    grid->updateAllItems();
}

void HideoutPrinceGridLayerBase::displaySleepingPopup() {
    HideoutPrinceSleepingPopup* popup = HideoutPrinceSleepingPopup::createFromCcb();
    if (!popup) return;
    addChild(popup, kPopupZOrder);
    popup->open();
}

void HideoutPrinceGridLayerBase::changePrince(const std::string& characterId, std::int64_t cardId) {
    if (HideoutWork::isSleeping() || HideoutWork::canGoodMorning()) {
        displaySleepingPopup();
        return;
    }
    HideoutApiRequest* request =
        HideoutApiRequest::create(HideoutApiRequest::ApiType::Prince, HideoutApiRequest::LoadingType::Dim,
                                  HideoutApiRequestParameterFactory::createChangePrince(characterId, cardId));
    if (!request) return;
    request->addTargetScene(this);
    request->successCallback = [this] { onPrinceChanged(); };
    request->sendRequest();
}

void HideoutPrinceGridLayerBase::changeToRoom() {
    ApplicationManager::getInstance()->changeSceneExec(
        SceneBuildInfo(SCENE_HIDEOUT, new HideoutLayerParameter(true, false)));
}

void HideoutPrinceGridLayerBase::setTouchEnabled(bool enabled) {
    touchEnabled = enabled;
    if (_captionView) _captionView->setButtonEnable(enabled);
}

void HideoutPrinceGridLayerBase::keyBackClicked(engine::Event*) {
    if (touchEnabled) pressedBack(static_cast<HideoutCaption*>(nullptr));
}

void HideoutPrinceGridLayerBase::pressedBack(HideoutCaption*) {
    // A second press while the caption hides must not leave twice.
    if (!canLeave() || !touchEnabled) return;
    PelmoraSoundManager::getInstance()->playSE("11002", false, 0.0f);
    leaveAfterCaption([] { ApplicationManager::getInstance()->changePreviousScene(); });
}
