#pragma once
// The studio's frame list: a title, the player-information switch, a second title, the
// no-frame row, then one row per frame.
#include <functional>

#include "Classes/pelmora/data/MPhotoForeground.h"
#include "Classes/pelmora/data/TPhotoForegroundDao.h"
#include "Classes/pelmora/parts/prince/favorite/FavoritePrinceStudioTableViewBase.h"

class FavoritePrinceStudioForegroundTableView
    : public FavoritePrinceStudioTableViewBase<FavoritePrinceStudioForegroundTableView, MPhotoForeground,
                                               TPhotoForegroundDao> {
public:
    static constexpr const char* kTitleLayout = "ccbi/parts/prince/favorite/FavoritePrinceStudioTitleCell";
    static constexpr float kTitleHeight = 22.0f;
    using Callback = std::function<void(const MPhotoForeground&, bool frameChosen)>;

    static FavoritePrinceStudioForegroundTableView* create(const engine::Size& size);
    const char* getTypeName() const override { return "FavoritePrinceStudioForegroundTableView"; }
    void onEnter() override;
    engine::Size tableCellSizeForIndex(engine::TableView*, ssize_t idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;

    virtual Callback getCallbackOnClicked() const { return _onClicked; }
    virtual void setCallbackOnClicked(Callback f) { _onClicked = std::move(f); }
    virtual std::function<void(bool)> getCallbackOnPlayerInformationClicked() const {
        return _onPlayerInformation;
    }
    virtual void setCallbackOnPlayerInformationClicked(std::function<void(bool)> f) {
        _onPlayerInformation = std::move(f);
    }
    virtual std::function<void()> getCallbackOnHideFrameClicked() const { return _onHideFrame; }
    virtual void setCallbackOnHideFrameClicked(std::function<void()> f) { _onHideFrame = std::move(f); }

    bool isPlayerInformationOn = false;

private:
    friend class FavoritePrinceStudioTableViewBase<FavoritePrinceStudioForegroundTableView, MPhotoForeground,
                                                   TPhotoForegroundDao>;
    static constexpr std::size_t kFixedRows = 4;
    static int idOf(const MPhotoForeground& row) { return row.photoForegroundId; }
    static int openTypeOf(const MPhotoForeground& row) { return row.foregroundOpenType; }
    // A row touched: its index, read from the cell's item.
    void rowTouched(std::int64_t index);

    Callback _onClicked;
    std::function<void(bool)> _onPlayerInformation;
    std::function<void()> _onHideFrame;
};
