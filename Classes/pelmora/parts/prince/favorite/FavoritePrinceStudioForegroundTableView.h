#pragma once
// The studio's frame list: a title, the player-information switch, a second title, the
// no-frame row, then one row per frame.
#include <functional>

#include "Classes/pelmora/data/MPhotoForeground.h"
#include "Classes/pelmora/data/TPhotoForegroundDao.h"
#include "Classes/pelmora/parts/prince/favorite/FavoritePrinceStudioTableViewBase.h"

class FavoritePrinceStudioForegroundTableView
    : public FavoritePrinceStudioTableViewBase<MPhotoForeground, TPhotoForegroundDao> {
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

protected:
    std::size_t fixedRows() const override { return 4; }
    int idOf(const MPhotoForeground& row) const override { return row.photoForegroundId; }
    int openTypeOf(const MPhotoForeground& row) const override { return row.foregroundOpenType; }
    void rowTouched(std::int64_t index) override;

private:
    Callback _onClicked;
    std::function<void(bool)> _onPlayerInformation;
    std::function<void()> _onHideFrame;
};
