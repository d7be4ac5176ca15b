#pragma once
// The studio's background list: the live-camera row, then one row per background.
#include <functional>

#include "Classes/pelmora/data/MPhotoBackground.h"
#include "Classes/pelmora/data/TPhotoBackgroundDao.h"
#include "Classes/pelmora/parts/prince/favorite/FavoritePrinceStudioTableViewBase.h"

class FavoritePrinceStudioBackgroundTableView
    : public FavoritePrinceStudioTableViewBase<FavoritePrinceStudioBackgroundTableView, MPhotoBackground,
                                               TPhotoBackgroundDao> {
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

private:
    friend class FavoritePrinceStudioTableViewBase<FavoritePrinceStudioBackgroundTableView, MPhotoBackground,
                                                   TPhotoBackgroundDao>;
    static constexpr std::size_t kFixedRows = 1;
    static int idOf(const MPhotoBackground& row) { return row.photoBackgroundId; }
    static int openTypeOf(const MPhotoBackground& row) { return row.backgroundOpenType; }
    // A row touched: its index, read from the cell's item.
    void rowTouched(std::int64_t index);

    Callback _onClicked;
    std::function<void()> _onCamera;
};
