#pragma once
// The banner cell of a prince gacha: one row of the gacha list (every way of drawing one
// gacha), its header, prices and draw buttons. It opens the draw confirmations itself and
// hands a confirmed draw to its screen through the draw callback; it sends no request.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Classes/pelmora/data/MGachaCover.h"
#include "Classes/pelmora/parts/gacha/GachaCellNode.h"

namespace engine {
class ControlButton;
class EventListenerTouchOneByOne;
} // namespace engine
class GachaPopupBase;
class MGacha;
class GachaPopupConfirm;
class GachaPopupWarning;
class ImprovedPageView;
class PelmoraCoreLayer;
class PelmoraTableView;

class GachaPrinceNormal : public GachaCellNode {
public:
    // What the open draw popup leads to when its right button is released.
    enum DrawKind : unsigned int {
        kDrawSingle = 0,
        kDrawMulti = 1,
        kDrawShortOfStones = 3,
        kDrawFree = 4,
        kDrawSingleTicket = 5,
        kDrawMultiTicket = 7,
        kDrawShortOfPaidStones = 8,
    };
    // The draw parameters ({"gachaId"}) and the cell; the screen sends the draw.
    using DrawCallback = std::function<void(engine::ValueMap&, GachaPrinceNormal*)>;
    using NodeInfoCallback = std::function<void(int)>;
    static constexpr const char* kLayout = "ccbi/parts/gacha/prince/GachaPrinceNormal.ccbi";
    static constexpr const char* kReselectionConfirmName = "PickupPrinceReselectionConfirmPopup";

    static GachaPrinceNormal* create();
    GachaPrinceNormal() = default;
    ~GachaPrinceNormal() override;
    const char* getTypeName() const override { return "GachaPrinceNormal"; }

    void onEnter() override;
    void onExit() override;
    void btnEvent(engine::Ref* sender, unsigned int event) override;
    void restartAnimation() override;
    void stopAllBannerAnimation() override;
    void pauseAllBannerAnimation() override;
    void resumeAllBannerAnimation() override;

    // Lays out one row of entries. `pagesWanted` builds the rotating page view,
    // `animTimeline` plays "anim" instead of "Default Timeline"; `anchors` maps card ids
    // to face anchor points of pickup princes.
    virtual void setDispData(const engine::ValueVector& entries, float unused, bool pagesWanted,
                             bool animTimeline, std::map<std::int64_t, engine::Vec2> anchors = {});
    // The confirmation's right button: hands the chosen entry to the draw callback.
    virtual void touchUpRightBtn(GachaPopupBase* popup);
    virtual void runBannerAnimation();
    virtual std::int64_t getGachaId() const { return _gachaId; }
    virtual void setGachaId(std::int64_t id) { _gachaId = id; }
    virtual DrawCallback getCbGacha() const { return _cbGacha; }
    virtual void setCbGacha(DrawCallback cb) { _cbGacha = std::move(cb); }
    virtual int getHeaderInfoId() const { return _headerInfoId; }
    virtual void setHeaderInfoId(int id) { _headerInfoId = id; }
    virtual NodeInfoCallback getNodeInfoCallback() const { return _nodeInfoCallback; }
    virtual void setNodeInfoCallback(NodeInfoCallback cb) { _nodeInfoCallback = std::move(cb); }
    virtual PelmoraCoreLayer* getTopLayer() const { return _topLayer; }
    virtual void setTopLayer(PelmoraCoreLayer* layer) { _topLayer = layer; }
    virtual PelmoraTableView* getTableView() const { return _tableView; }
    virtual void setTableView(PelmoraTableView* view) { _tableView = view; }
    virtual bool getDispArrowFlg() const { return _dispArrowFlg; }
    virtual void setDispArrowFlg(bool on) { _dispArrowFlg = on; }

    // The entry that stands for the whole cell; its "gachaId" is the cell's.
    engine::ValueMap& getActiveGachaData();
    bool isSharedStampCard();
    // The screen turns the draw buttons off while a draw is on its way.
    void setEnableBtn(bool enable);
    void moveButtonToCenter(const std::string& member);
    void setupExpendCoinGachaButtonVisibleAndPosition();
    void setPlayButtonText(bool singleUsable, bool multiUsable, bool multiFromTicket);
    static long long remainGachaTime(std::int64_t gachaId);
    void setUpBeginnerGachaRemainTimeParts();
    void setUpLimitCountParts();
    void setUpEventListener();
    void setupGuideArrow();
    void setupBannerHeaderImage(const MGacha& gacha, const std::string& stepUpImage);
    void updatePageView(float dt);
    void initializeGuideNode();
    void updateGuideNode();
    void showDreamGachaBannerPrincesAnim(const std::string& name);

    unsigned int getDrawKind() const { return _drawKind; }
    bool isPaidOnly() const { return _isPaidOnly; }
    int getTotalStones() const { return _totalStones; }
    ImprovedPageView* getPageView() const { return _pageView; }
    const std::vector<engine::Node*>& getBannerPageNodes() const { return _bannerPageNodes; }

protected:
    // Entries by how they are paid; an empty map is an absent entry.
    engine::ValueMap& singleTicketEntry() { return _singleTicketData; }
    engine::ValueMap& multiTicketEntry() { return _multiTicketData; }
    engine::ValueMap& singleEntry() { return _singleData; }
    engine::ValueMap& freeEntry() { return _freeData; }
    engine::ValueMap& multiEntry() { return _multiData; }
    engine::Node* currentBannerPage() const;
    void placeEntry(const engine::ValueMap& entry, std::string& stone, std::string& stoneNormal);
    void setStoneButtons(const MGacha& gacha, const std::string& currency, const std::string& stone,
                         const std::string& stoneNormal);
    PartsBase* buildPickupHeader(const std::map<std::int64_t, engine::Vec2>& anchors, bool& pages);
    void onPageTurned();
    GachaPopupBase* newConfirmPopup(engine::ValueMap& disp);
    void openSingleDraw(int dispType, const char* contentLayout);
    void openMultiDraw(int dispType, const char* contentLayout);
    void openPrinceSelection();
    // Asks before the princes of a registered pickup are chosen again; closing gives the button back.
    void openReselectionConfirm(engine::ControlButton* button);
    // The stamp card or pickup gauge under a pickup confirmation; may lower `dispType`.
    PartsBase* buildAttachedPart(engine::ValueMap& disp, bool multiFlow, int& dispType, bool& noGauge);
    PartsBase* newExtraSection();
    GachaPopupWarning* createPaidShortageWarning(int amount);
    GachaPopupWarning* createStoneShortageWarning(int amount);
    void fillStoneTexts(GachaPopupConfirm* confirm, int price, const std::string& name);
    // single: the ticket's name is the owned item's; else the item valid now.
    void fillTicketTexts(GachaPopupConfirm* confirm, const engine::ValueMap& entry, const std::string& amount,
                         bool single);
    // The amount a multi draw needs when the player cannot draw it now.
    int neededMultiAmount();
    // Sets the anim mode and calls the draw callback with {"gachaId"}, as text or as a number.
    void handOver(const engine::ValueMap& entry, int animMode, bool idAsText);
    // The confirmed draw by the recorded kind, with the anim modes of one and many draws.
    void confirmDraw(int singleMode, int multiMode, bool idAsText);
    void greySingleButton(const std::string& stoneNormal);
    // The multi draw paid in stones: its name kept; without a multi row its button goes and
    // the single one is centred (false), else whether two draws or more are left that the
    // stones pay.
    bool multiStoneUsable();
    // The time and count limits and the sale marks; then, without a single ticket, whether a
    // single draw is left (its button greyed when not).
    bool showLimitsAndSingleUsable(bool singleTicket, const std::string& stoneNormal);
    // The banner page shown now is run by `run` and shown, the others hidden; then the guide.
    void showCurrentBannerPage(const std::function<void(engine::Node*, std::size_t, long long)>& run);
    void showTicketIcon(const char* icon, const std::string& stone, const engine::ValueMap& entry);
    // The multi button alone, on the free button's place, paid with tickets.
    void showTicketOnlyButton(const std::string& text, const std::string& stone);
    void greyMultiButton(const std::string& stone);
    void showSaleEnd(const MGacha& gacha, const char* textId);
    void showInfoNode();
    void readCovers();
    void readStones();
    std::string stepUpHeaderImage(const MGacha& gacha);
    void applyFrameMask();
    void buildHeader(bool pagesWanted, const MGacha& gacha, const std::string& stepUpImage,
                     const std::map<std::int64_t, engine::Vec2>& anchors);
    void schedulePageAdvance();

    unsigned int _drawKind = 0;
    bool _isAnimatedHeader = false;
    bool _isAnimTimeline = false;
    engine::ValueMap _singleTicketData;
    engine::ValueMap _multiTicketData;
    engine::ValueMap _singleData;
    engine::ValueMap _freeData;
    engine::ValueMap _multiData;
    engine::ValueMap _pickupCustomData;
    engine::ValueMap _stampCardData;
    std::vector<MGachaCover> _coverList;
    int _pageCount = 0;
    PartsBase* _staticHeader = nullptr;          // not owned: a child of the cell
    PartsBase* _limitCountParts = nullptr;       // not owned
    PartsBase* _limitCountPartsSeq = nullptr;    // not owned
    ImprovedPageView* _pageView = nullptr;       // not owned
    std::vector<engine::Node*> _bannerPageNodes; // not owned: pages of the page view
    long long _lastPageIndex = 0;
    engine::Node* _remainTimeParts = nullptr; // not owned
    int _multiCount = 0;
    int _multiPrice = 0;
    std::string _multiGachaName;
    int _totalStones = 0;
    int _paidStones = 0;
    int _freeStones = 0;
    std::int64_t _gachaId = 0;
    DrawCallback _cbGacha;
    int _headerInfoId = 0;
    NodeInfoCallback _nodeInfoCallback;
    PelmoraCoreLayer* _topLayer = nullptr;  // not owned
    PelmoraTableView* _tableView = nullptr; // not owned
    bool _dispArrowFlg = false;
    engine::EventListenerTouchOneByOne* _touchListener = nullptr; // kept by the event dispatcher
    bool _isTouchBeganInside = true;
    bool _isContentsOpened = false;
    bool _isPaidOnly = false;
    bool _isDrawHandedOver = false; // the open popup's draw went to the screen
};
