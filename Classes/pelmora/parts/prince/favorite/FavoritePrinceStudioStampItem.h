#pragma once
// One cell of the studio's stamp catalogue: the picture, the lock and the time the stamp is
// still offered. Taps are reported through the thumbnail delegate.
#include <functional>
#include <memory>

#include "Classes/pelmora/parts/common/ThumbnailViewItem.h"
#include "Classes/pelmora/parts/prince/favorite/FavoritePrinceStudioStampItemData.h"

class FavoritePrinceStudioStampItem : public ThumbnailViewItem {
public:
    static constexpr const char* kLayout = "ccbi/parts/prince/favorite/FavoritePrinceStudioStampItem";
    using Callback = std::function<void(FavoritePrinceStudioStampItem*)>;

    static FavoritePrinceStudioStampItem* create();
    static FavoritePrinceStudioStampItem* createFromCcb(ThumbnailViewItemDelegate* delegate);
    const char* getTypeName() const override { return "FavoritePrinceStudioStampItem"; }
    bool init() override;

    void btnEvent(engine::ControlButton* button) override;
    void onTouchEndedButton(engine::Touch* touch, engine::Event* event) override;
    virtual Callback getCallbackOnClick() const { return _onClick; }
    virtual void setCallbackOnClick(Callback f) { _onClick = std::move(f); }

    void setData(std::shared_ptr<FavoritePrinceStudioStampItemData> data);
    const std::shared_ptr<FavoritePrinceStudioStampItemData>& getData() const { return _data; }

private:
    Callback _onClick; // kept for its owners; the cell reports taps through the delegate
    std::shared_ptr<FavoritePrinceStudioStampItemData> _data;
};
