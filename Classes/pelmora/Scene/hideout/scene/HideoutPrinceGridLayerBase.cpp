/*
 * Holds the parts of the prince grid screens that do not depend on the screen's class, so the
 * template in the header can stay thin. createGrid() wires a table to callbacks that ask the
 * screen for its current count and cells, which lets a changed list show after a reload without
 * building a new grid. The other functions cover the change of prince: the sleeping check, the
 * request and the scene change that can follow its success.
 */
#include "Classes/pelmora/Scene/hideout/scene/HideoutPrinceGridLayerBase.h"

#include "Classes/pelmora/Config/HideoutApiRequest.h"
#include "Classes/pelmora/Config/HideoutApiRequestParameterFactory.h"
#include "Classes/pelmora/Scene/hideout/popup/HideoutPrinceSleepingPopup.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/hideout/HideoutWork.h"
#include "Classes/pelmora/navigation/HideoutLayerParameter.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/ThumbnailViewItem.h"
#include "Classes/pelmora/parts/prince/ClickEventNode.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"

namespace hideoutgrid {

ThumbnailView* createGrid(engine::Node* area, std::function<int()> count, engine::Size cellSize,
                          std::function<ThumbnailViewItem*(ThumbnailView*, int column, int row)> createItem,
                          std::function<void(ThumbnailViewItem*, std::size_t index)> fill) {
    if (!area) return nullptr;
    ThumbnailViewDelegate* delegate = ThumbnailViewDelegate::create();
    delegate->columnNum = [] { return kColumns; };
    // Rounds up to whole rows: 7 entries give 9 / 3 = 3 rows, 6 give 2 and none give 0. The 2 is
    // kColumns - 1 and has to change along with it.
    delegate->rowNum = [count] { return (count() + 2) / kColumns; };
    delegate->cellSize = [cellSize](int) { return cellSize; };
    // The delegate keeps the bare area pointer, so the area must outlive the grid.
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
        // Column 1 of row 2 is index 7. With 7 entries that lies past the end, so fill has to cope
        // with indexes beyond the list and hide such cells.
        if (item) fill(item, static_cast<std::size_t>(column + row * kColumns));
    };
    ThumbnailView* grid = ThumbnailView::create(delegate);
    if (grid) grid->setScrollBarOffset(engine::Vec2(8, 0));
    return grid;
}

void openSleepingPopup(engine::Node* screen, int zOrder) {
    HideoutPrinceSleepingPopup* popup = HideoutPrinceSleepingPopup::createFromCcb();
    if (!popup) return;
    screen->addChild(popup, zOrder);
    popup->open();
}

// Either state alone blocks the change; changePrince() then shows the sleeping popup instead of
// sending the request.
bool princeIsAsleep() {
    return HideoutWork::isSleeping() || HideoutWork::canGoodMorning();
}

// If no request can be created, nothing is sent and changed never runs. The callback is tied to
// success only, so the screen must not count on it to undo a waiting state.
void sendChangePrince(PelmoraCoreLayer* screen, const std::string& characterId, std::int64_t cardId,
                      std::function<void()> changed) {
    HideoutApiRequest* request =
        HideoutApiRequest::create(HideoutApiRequest::ApiType::Prince, HideoutApiRequest::LoadingType::Dim,
                                  HideoutApiRequestParameterFactory::createChangePrince(characterId, cardId));
    if (!request) return;
    request->addTargetScene(screen);
    request->successCallback = std::move(changed);
    request->sendRequest();
}

void changeToRoom() {
    ApplicationManager::getInstance()->changeSceneExec(
        SceneBuildInfo(SCENE_HIDEOUT, new HideoutLayerParameter(true, false)));
}

std::string text(const char* key) {
    return CCINIParserManager::getInstance()->getCNLang(key);
}

} // namespace hideoutgrid
