#pragma once
// The studio's background list: the live-camera row, then one row per background.
#include <functional>

#include "Classes/pelmora/data/MPhotoBackground.h"
#include "Classes/pelmora/data/TPhotoBackgroundDao.h"
#include "Classes/pelmora/parts/prince/favorite/FavoritePrinceStudioTableViewBase.h"

class FavoritePrinceStudioBackgroundTableView
    : public FavoritePrinceStudioTableViewBase<MPhotoBackground, TPhotoBackgroundDao> {
public:
    using Callback = std::function<void(const MPhotoBackground&)>;

    static FavoritePrinceStudioBackgroundTableView* create(const engine::Size& size);
    const char* getTypeName() const override { return "FavoritePrinceStudioBackgroundTableView"; }
    void onEnter() override;
    engine::Size tableCellSizeForIndex(engine::TableView*, ssize_t) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;

    virtual Callback getCallbackOnClicked() const { return _onClicked; }
    virtual void setCallbackOnClicked(Callback f) { _onClicked = std::move(f); }
    virtual std::function<void()> getCallbackOnCameraClicked() const { return _onCamera; }
    virtual void setCallbackOnCameraClicked(std::function<void()> f) { _onCamera = std::move(f); }

protected:
    std::size_t fixedRows() const override { return 1; }
    int idOf(const MPhotoBackground& row) const override { return row.photoBackgroundId; }
    int openTypeOf(const MPhotoBackground& row) const override { return row.backgroundOpenType; }
    void rowTouched(std::int64_t index) override;

private:
    Callback _onClicked;
    std::function<void()> _onCamera;
};
