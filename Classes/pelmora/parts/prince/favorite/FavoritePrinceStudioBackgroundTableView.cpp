#include "Classes/pelmora/parts/prince/favorite/FavoritePrinceStudioBackgroundTableView.h"

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/logic/FavoritePrinceStudioLogic.h"

FavoritePrinceStudioBackgroundTableView*
FavoritePrinceStudioBackgroundTableView::create(const engine::Size& size) {
    auto* view = new FavoritePrinceStudioBackgroundTableView();
    if (!view->initList(size)) {
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

void FavoritePrinceStudioBackgroundTableView::onEnter() {
    PelmoraTableView::onEnter();
    installTouches();
}

engine::Size FavoritePrinceStudioBackgroundTableView::tableCellSizeForIndex(engine::TableView*, ssize_t) {
    return engine::Size(kRowWidth, kRowHeight);
}

engine::TableViewCell* FavoritePrinceStudioBackgroundTableView::tableCellAtIndex(engine::TableView* table,
                                                                                 ssize_t idx) {
    FavoritePrinceStudioItem* item = nullptr;
    engine::TableViewCell* cell = table->dequeueCell();
    if (cell) {
        item = dynamic_cast<FavoritePrinceStudioItem*>(cell->getChildByTag(kItemTag));
        if (!item) return cell;
    } else {
        cell = cellWithItem(item);
    }
    if (idx == 0) {
        const bool chosen = FavoritePrinceStudioLogic::getInstance()->getBackgroundIdCamera() == selectedId;
        item->setDispData(CCINIParserManager::getInstance()->getCNLang("02325"), 0, false, chosen, 0, false);
        return cell;
    }
    const MPhotoBackground row = getData(idx);
    item->setDispData(std::string(row.name), idx, checkLock(idx), selectedId == row.photoBackgroundId,
                      remainOf(row), false);
    return cell;
}

void FavoritePrinceStudioBackgroundTableView::rowTouched(std::int64_t index) {
    if (index == 0) {
        if (_onCamera) _onCamera();
        return;
    }
    if (_onClicked) _onClicked(getData(index));
}
