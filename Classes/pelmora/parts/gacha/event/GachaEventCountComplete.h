/*
 * Declares a gacha cell whose state spans being filled and a later draw: three value maps of draw
 * entries, the covers and their page nodes, the current draw kind and the callbacks its owner
 * installs. The maps and the cover list are held by value, while the header nodes, page view,
 * touch listener, screen and table are plain pointers that do not keep their targets alive.
 * Entries come in through setDispData, and callbacks through separate setters, so filling the cell
 * does not by itself connect it to a screen.
 */
#pragma once
// The banner cell of an event gacha of the count-complete kind: draws paid with the event
// coin, a remaining count until the complete draw, and paged prince and memory-piece covers.
#include <cstdint>
#include <functional>
#include <vector>

#include "Classes/pelmora/data/MGachaCover.h"
#include "Classes/pelmora/parts/gacha/GachaCellNode.h"

namespace engine {
class EventListenerTouchOneByOne;
} // namespace engine
// Only pointers and references to these types appear below, so declarations are enough here; code
// that calls into them needs their full headers.
class GachaPopupBase;
class ImprovedPageView;
class MGacha;
class PelmoraCoreLayer;
class PelmoraTableView;

class GachaEventCountComplete : public GachaCellNode {
public:
    // The values have gaps and belong to this class alone: kDrawShort is 6 here but 3 in
    // GachaFriendNormal, so a kind must not be carried from one cell class to the other.
    enum DrawKind : int { kDrawNormal = 0, kDrawSequence = 1, kDrawShort = 6, kDrawComplete = 7 };
    using DrawCallback = std::function<void(engine::ValueMap&, GachaEventCountComplete*)>;
    using CellCallback = std::function<void(GachaEventCountComplete*)>;
    using NodeInfoCallback = std::function<void(int)>;
    using CardLimitCallback = std::function<void()>;
    static constexpr const char* kLayout = "ccbi/parts/gacha/event/GachaEventCountComplete";

    static GachaEventCountComplete* create();
    ~GachaEventCountComplete() override;
    const char* getTypeName() const override { return "GachaEventCountComplete"; }

    void onEnterTransitionDidFinish() override;
    void btnEvent(engine::Ref* sender, unsigned int event) override;
    void restartAnimation() override;
    void stopAllBannerAnimation() override;
    void pauseAllBannerAnimation() override;
    void resumeAllBannerAnimation() override;

    virtual void touchUpRightBtn(GachaPopupBase* popup);
    virtual std::int64_t getGachaId() const { return _gachaId; }
    virtual void setGachaId(std::int64_t id) { _gachaId = id; }
    virtual std::int64_t getPlanEventId() const { return _planEventId; }
    virtual void setPlanEventId(std::int64_t id) { _planEventId = id; }
    // The callback getters return copies, so a caller can run one even if the setter replaces the
    // stored callback meanwhile; changing the copy leaves the cell untouched.
    virtual CellCallback getCbDetail() const { return _cbDetail; }
    virtual void setCbDetail(CellCallback cb) { _cbDetail = std::move(cb); }
    virtual DrawCallback getCbGacha() const { return _cbGacha; }
    virtual void setCbGacha(DrawCallback cb) { _cbGacha = std::move(cb); }
    virtual CellCallback getCallbackOnRewardList() const { return _callbackOnRewardList; }
    virtual void setCallbackOnRewardList(CellCallback cb) { _callbackOnRewardList = std::move(cb); }
    virtual int getHeaderInfoId() const { return _headerInfoId; }
    virtual void setHeaderInfoId(int id) { _headerInfoId = id; }
    virtual NodeInfoCallback getNodeInfoCallback() const { return _nodeInfoCallback; }
    virtual void setNodeInfoCallback(NodeInfoCallback cb) { _nodeInfoCallback = std::move(cb); }
    virtual PelmoraCoreLayer* getTopLayer() const { return _topLayer; }
    // Stores the bare pointer without retaining it, so the layer has to outlive the cell's use of
    // it or be reset to null.
    virtual void setTopLayer(PelmoraCoreLayer* layer) { _topLayer = layer; }
    virtual PelmoraTableView* getTableView() const { return _tableView; }
    virtual void setTableView(PelmoraTableView* view) { _tableView = view; }
    virtual CardLimitCallback getUserCardLimitOverCallBack() const { return _cardLimitCallback; }
    virtual void setUserCardLimitOverCallBack(CardLimitCallback cb) { _cardLimitCallback = std::move(cb); }

    // `planEvent` looks the plan event up; `animatedHeader` for the first row only.
    void setDispData(const engine::ValueVector& entries, float unused, bool planEvent, bool animatedHeader);
    // Returns the normal entry whatever _drawKind holds. The reference is mutable and points into
    // the cell: writes change the stored entry, and it must not be kept beyond the cell's life.
    engine::ValueMap& getActiveGachaData() { return _normalData; }
    void setEnableBtn(bool enable);
    void runBannerAnimation();
    void updatePageView(float dt);

    int getDrawKind() const { return _drawKind; }
    int getSequenceCost() const { return _sequenceCost; }
    ImprovedPageView* getPageView() const { return _pageView; }

private:
    void buildHeader(bool animated, const MGacha& gacha);
    void setupBannerHeaderImage(const MGacha& gacha);
    void setupEventListener();
    void schedulePageAdvance();
    void onPageTurned();
    void openDraw(int kind);
    void openSequence();
    // The coin confirmation, or the shortage notice when the draw cannot be paid.
    void openConfirmation(int kind, bool payable, int price, const MGacha& gacha, long long coinId,
                          const engine::ValueMap& entry, bool layOutFirst);
    // Takes the display map by mutable reference, so the caller's own map can be changed by the
    // call.
    GachaPopupBase* newPopup(engine::ValueMap& disp);
    void handOver(const engine::ValueMap& entry, int animMode);
    engine::Node* currentHeader() const;

    // Starts at 0, which equals kDrawNormal, so getDrawKind cannot tell a fresh cell from one with
    // a normal draw chosen.
    int _drawKind = 0;
    engine::ValueMap _normalData;
    engine::ValueMap _sequenceData;
    engine::ValueMap _completeData;
    std::vector<MGachaCover> _coverList;
    int _pageCount = 0;
    PartsBase* _staticHeader = nullptr;    // not owned
    ImprovedPageView* _pageView = nullptr; // not owned
    // Valid only while the pages holding these nodes live; the vector must be refreshed whenever
    // the pages are rebuilt.
    std::vector<PartsBase*> _headerNodes;  // not owned: the pages' contents
    long long _lastPageIndex = 0;
    engine::EventListenerTouchOneByOne* _touchListener = nullptr; // kept by the event dispatcher
    bool _isTouchBeganInside = true;
    int _sequenceCount = 0;
    int _sequenceCost = 0;
    int _ownCount = 0;
    std::int64_t _gachaId = 0;
    std::int64_t _planEventId = 0;
    CellCallback _cbDetail;
    DrawCallback _cbGacha;
    CellCallback _callbackOnRewardList;
    int _headerInfoId = 0;
    NodeInfoCallback _nodeInfoCallback;
    PelmoraCoreLayer* _topLayer = nullptr;  // not owned
    PelmoraTableView* _tableView = nullptr; // not owned
    CardLimitCallback _cardLimitCallback;
    bool _isDrawHandedOver = false; // the open popup's draw went to the screen
};
