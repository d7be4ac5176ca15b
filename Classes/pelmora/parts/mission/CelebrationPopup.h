#pragma once
// The offer of the celebration pass's bought track: the rewards of the purchase itself, a grid
// of everything the track unlocks (five a row), the time left and pay and cancel buttons. It
// opens and closes with its own timelines ("start", "end") and removes itself after "end".
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Classes/pelmora/data/MBpRewardQoro.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/ui/TableView.h"

class ConfigBpPurchase;

class CelebrationPopup : public PartsBase,
                         public engine::TableViewDataSource,
                         public engine::TableViewDelegate {
public:
    using AnimationCallback = std::function<void(const std::string& name)>;
    using PayCallback = std::function<void(CelebrationPopup*)>;
    static constexpr const char* kLayout = "ccbi/parts/mission/CelebrationPopup";
    static constexpr int kItemsPerRow = 5;
    static constexpr int kItemTag = 100;

    static CelebrationPopup* create();
    // Null when the layout's root is not this popup.
    static CelebrationPopup* createPopup();
    ~CelebrationPopup() override;
    const char* getTypeName() const override { return "CelebrationPopup"; }

    void onEnter() override;
    void onExit() override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void completedAnimationSequenceNamed(const char* sequence) override;

    engine::Size cellSizeForTable(engine::TableView*) override { return engine::Size(220, 40); }
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t row) override;
    ssize_t numberOfCellsInTableView(engine::TableView*) override;
    void tableCellTouched(engine::TableView*, engine::TableViewCell*) override {}
    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}

    virtual AnimationCallback getCallbackAnimationEvent() const { return _onAnimation; }
    virtual void setCallbackAnimationEvent(AnimationCallback callback) { _onAnimation = std::move(callback); }
    virtual PayCallback getCallbackPay() const { return _onPay; }
    virtual void setCallbackPay(PayCallback callback) { _onPay = std::move(callback); }

    void setData(const ConfigBpPurchase& purchase);
    // The time left until end (seconds since the epoch), against the server's clock.
    void setRemainTime(std::int64_t end);
    void openPopup();
    void closePopup();
    // The popup has no scroll bar and sends no request of its own: these do nothing.
    void setupScrollBar() {}
    void eventConnectionEnd(std::string, engine::Ref*) {}
    void eventConnectionError(std::string, engine::Ref*) {}
    bool isOpened() const { return _isOpened; }
    bool isAnimating() const { return _isAnimating; }

    void onClickedPayButton(engine::Ref* sender, unsigned int event);
    void onClickedCancelButton(engine::Ref* sender, unsigned int event);

private:
    bool _isOpened = false;
    bool _isAnimating = true;
    engine::TableView* _rewardTable = nullptr; // child of "node_scroll"
    std::vector<MBpRewardQoro> _unlockRewards;
    AnimationCallback _onAnimation;
    PayCallback _onPay;
};
