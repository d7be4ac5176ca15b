#include "Classes/pelmora/parts/prince/favorite/FavoritePrinceStudioForegroundTableView.h"

#include "Classes/pelmora/base/CCINIParserManager.h"

FavoritePrinceStudioForegroundTableView*
FavoritePrinceStudioForegroundTableView::create(const engine::Size& size) {
    auto* view = new FavoritePrinceStudioForegroundTableView();
    if (!view->initList(size)) {
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

void FavoritePrinceStudioForegroundTableView::onEnter() {
    PelmoraTableView::onEnter();
    installTouches();
}

engine::Size FavoritePrinceStudioForegroundTableView::tableCellSizeForIndex(engine::TableView*, ssize_t idx) {
    return engine::Size(kRowWidth, idx == 0 || idx == 2 ? kTitleHeight : kRowHeight);
}

engine::TableViewCell* FavoritePrinceStudioForegroundTableView::tableCellAtIndex(engine::TableView* table,
                                                                                 ssize_t idx) {
    // Rows differ in kind, so a cell offered for reuse is dropped and each row made anew.
    if (engine::TableViewCell* old = table->dequeueCell()) old->removeFromParent();
    if (idx == 0 || idx == 2) {
        engine::TableViewCell* cell = engine::TableViewCell::create();
        cell->setLocalZOrder(static_cast<int>(idx));
        if (auto* title = dynamic_cast<PartsBase*>(PartsBase::loadUI(kTitleLayout))) {
            title->setText("txt_title",
                           CCINIParserManager::getInstance()->getCNLang(idx == 0 ? "02327" : "03104"));
            cell->addChild(title);
        }
        return cell;
    }
    FavoritePrinceStudioItem* item = nullptr;
    engine::TableViewCell* cell = cellWithItem(item);
    cell->setLocalZOrder(static_cast<int>(idx));
    if (idx == 1) {
        item->setDispData(isPlayerInformationOn ? "OFF" : "ON", 1, false, false, 0, false);
    } else if (idx == 3) {
        item->setDispData("OFF", 3, false, false, 0, selectedId < 1);
    } else {
        const MPhotoForeground row = getData(idx);
        item->setDispData(std::string(row.name), idx, checkLock(idx), selectedId == row.photoForegroundId,
                          remainOf(row), false);
    }
    return cell;
}

void FavoritePrinceStudioForegroundTableView::rowTouched(std::int64_t index) {
    if (index == 0 || index == 2) return;
    if (index == 3) {
        if (selectedId > 0 && _onHideFrame) _onHideFrame();
        return;
    }
    if (index == 1) {
        if (_onPlayerInformation) _onPlayerInformation(isPlayerInformationOn);
        return;
    }
    if (_onClicked) _onClicked(getData(index), selectedId > 0);
}
