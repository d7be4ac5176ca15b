#pragma once
// The jewel exchange's list of one category's prizes: one freshly built cell per row of the
// kind of what the prize holds, row heights measured once from the six cell layouts, seven
// kinds of taps handed on to the screen, and a scroll bar beside it while it is taller than
// its view.
#include <array>
#include <functional>

#include "Classes/pelmora/data/JewelExchangeRecords.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"

class JewelExchangeCellBase;
class JewelNecessary;
class SpriteBuilderScrollBar;

class JewelExchangeTableView : public PelmoraTableView, private engine::TableViewDataSource {
public:
    using CellCallback = std::function<void(JewelExchangeCellBase*)>;
    using IconCallback = std::function<void(JewelNecessary*)>;
    enum Kind { kItem = 0, kPrince = 1, kOtherCard = 2, kMemopiLarge = 3, kMemopiIcon = 4, kStyle = 5 };
    static constexpr int kKindCount = 6;
    static const char* const kLayouts[kKindCount];

    static JewelExchangeTableView* create(const engine::Size& viewSize);
    ~JewelExchangeTableView() override;
    const char* getTypeName() const override { return "JewelExchangeTableView"; }

    virtual CellCallback getCallbackOnExchange() const { return callbackOnExchange; }
    virtual void setCallbackOnExchange(CellCallback f) { callbackOnExchange = std::move(f); }
    virtual CellCallback getCallbackOnPrinceDetail() const { return callbackOnPrinceDetail; }
    virtual void setCallbackOnPrinceDetail(CellCallback f) { callbackOnPrinceDetail = std::move(f); }
    virtual CellCallback getCallbackOnMemopiDetail() const { return callbackOnMemopiDetail; }
    virtual void setCallbackOnMemopiDetail(CellCallback f) { callbackOnMemopiDetail = std::move(f); }
    virtual CellCallback getCallbackOnPrinceProfile() const { return callbackOnPrinceProfile; }
    virtual void setCallbackOnPrinceProfile(CellCallback f) { callbackOnPrinceProfile = std::move(f); }
    virtual CellCallback getCallbackOnVoice() const { return callbackOnVoice; }
    virtual void setCallbackOnVoice(CellCallback f) { callbackOnVoice = std::move(f); }
    virtual CellCallback getCallbackOnSetInfo() const { return callbackOnSetInfo; }
    virtual void setCallbackOnSetInfo(CellCallback f) { callbackOnSetInfo = std::move(f); }
    virtual IconCallback getCallbackOnJewelIcon() const { return callbackOnJewelIcon; }
    virtual void setCallbackOnJewelIcon(IconCallback f) { callbackOnJewelIcon = std::move(f); }
    virtual const JewelExchangeCategory& getDispData() const { return dispData; }
    // Copies the category; the list is not reloaded.
    virtual void setDispData(const JewelExchangeCategory& category) { dispData = category; }

    // Right after a reload: a scroll bar while the content is taller than the view, and the
    // content scrolled to `position` from its top (past the end: the bottom).
    void setupScrollBar(float position);
    void setVisible(bool visible) override;
    void calcCellSize();
    // Null for a prize that gets no cell (no parcel and no reward, or a reward of type 32).
    JewelExchangeCellBase* createCell(const JewelExchangePrize& prize);
    static int getItemReleaseCellTypeBy(int changeableStatus) { return changeableStatus == 0 ? 1 : 0; }
    static Kind kindOf(const JewelExchangePrize& prize);
    engine::Size cellSizeOf(const JewelExchangePrize& prize) const;
    SpriteBuilderScrollBar* getScrollBar() const { return scrollBar; }

private:
    JewelExchangeTableView() = default;
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    void removeScrollBar();

    PelmoraTableViewDelegate scrollDelegate;
    SpriteBuilderScrollBar* scrollBar = nullptr; // a child of the list's parent
    std::array<engine::Size, 2 * kKindCount> cellSizes{};
    CellCallback callbackOnExchange;
    CellCallback callbackOnPrinceDetail;
    CellCallback callbackOnMemopiDetail;
    CellCallback callbackOnPrinceProfile;
    CellCallback callbackOnVoice;
    CellCallback callbackOnSetInfo;
    IconCallback callbackOnJewelIcon;
    JewelExchangeCategory dispData;
};
