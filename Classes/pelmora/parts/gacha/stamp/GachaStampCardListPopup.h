/*
 * Declares a scrolling list of stamp cards and the row it is built from. The opener calls setup
 * with a stamp card id before adding the popup to the scene and opening it. Touches outside the
 * window are turned into a call of pressedDecision, so the button and such a touch share one way
 * out. Once the closing has completed, the popup takes itself off its parent.
 */
#pragma once
// Every card of a stamp card, one per row in list mode; the decision button, a touch
// outside the window and the back key close it.
#include <cstdint>
#include <memory>
#include <vector>

#include "Classes/pelmora/parts/common/AbstractPopupBase.h"
#include "Classes/pelmora/parts/common/ThumbnailViewItem.h"
#include "Classes/pelmora/parts/gacha/stamp/GachaStampCard.h"

class ThumbnailView;
namespace engine {
class EventListenerTouchOneByOne;
}

class GachaStampCardListItem : public ThumbnailViewItem, public engine::LayoutNodeLoaderListener {
public:
    static constexpr const char* kLayout = "ccbi/parts/gacha/stamp/GachaStampCardListItem";
    static GachaStampCardListItem* create();
    static GachaStampCardListItem* createFromCcb(ThumbnailViewItemDelegate* delegate);
    ~GachaStampCardListItem() override = default;
    const char* getTypeName() const override { return "GachaStampCardListItem"; }
    void onNodeLoaded(engine::Node*, engine::NodeLoader*) override {}
    void setType(GachaStampCardType type);
    void setData(const GachaStampCard::Parameter& parameter);
};

class GachaStampCardListPopup : public AbstractPopupBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/gacha/stamp/GachaStampCardListPopup";
    static GachaStampCardListPopup* create();
    static GachaStampCardListPopup* createFromCcb();
    // Declared here and defined out of line because _view points to a type that is only
    // forward-declared; deleting it needs the full ThumbnailView.
    ~GachaStampCardListPopup() override;
    const char* getTypeName() const override { return "GachaStampCardListPopup"; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;

    void setup(std::int64_t stampCardId);
    void pressedDecision(engine::Ref* sender, unsigned int event);
    // There is no button behind this call, so sender is null and pressedDecision must not
    // dereference it.
    void onTouchedOutOfFrame() override { pressedDecision(nullptr, 32); }
    void onCompletedOpen() override {}
    // Leaving the parent may drop the last reference, so nothing may use the popup after this
    // call.
    void onCompletedClose() override { removeFromParent(); }
    void onKeyBackClicked(engine::Event*) override;

    const std::vector<GachaStampCard::Parameter>& getCards() const { return _cards; }

private:
    void createDataList(std::int64_t stampCardId);
    void setupTableView();
    ThumbnailViewItem* createTableViewItem(ThumbnailView* view, int column, int row);

    std::unique_ptr<ThumbnailView> _view;
    std::vector<GachaStampCard::Parameter> _cards;
    engine::EventListenerTouchOneByOne* _touchListener = nullptr; // registered until destruction
    bool _backKeyPressed = false;
};
