#pragma once
// The present box (SCENE_PRESENT_TOP): loads the box, opens a present's detail, receives one present,
// the ticked categories together or all orbs, sells orbs, opens the history, and turns every
// reply into the popups and scenes that follow.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigMemopiInfo.h"
#include "Classes/pelmora/Scene/present/PresentBaseLayer.h"

class PresentListItem;
namespace testsupport {
struct TestAccess;
}

class PresentTopLayer : public PresentBaseLayer {
public:
    static constexpr const char* kLayout = "ccbi/cn/PresentTopLayer";
    static constexpr int kTutorialTag = 101;
    static constexpr int kPopupZ = 2147483647;
    static constexpr int kConfirmZ = 2147483646;
    static constexpr const char* kReceivedPopupName = "pelmora-popup-PresentReceived";
    static constexpr const char* kConfirmPopupName = "pelmora-popup-PresentReceiveTogetherConfirmPopup";

    PresentTopLayer();
    ~PresentTopLayer() override;
    const char* getTypeName() const override { return "PresentTopLayer"; }

    void setSceneParameter(PresentSceneParameter* parameter) override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void createListBox() override;
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void eventConnectionError(std::string apiPath, engine::Ref* request) override;
    void keyBackClicked(engine::Event* event) override;

    void loadPresentList(float);
    void reloadPresentList(float dt) { loadPresentList(dt); }
    void startConnect();
    void endConnect();
    void receivePresent(ConfigPresent::PresentInfo info);
    void onTouchedCell(PresentListItem* item);
    void onClickedReceiveButton(PresentListItem* item);
    void onClickedReceiveTogetherButton(engine::Ref* sender, unsigned int event);
    void onClickedHistoryButton(engine::Ref* sender, unsigned int event);
    void onClickedChooseSaleButton(engine::Ref* sender, unsigned int event);
    void onClickedAllSaleButton(engine::Ref* sender, unsigned int event);
    void setSectionTutorialParts(float);

    // --- results of a reply
    void createTookPresentPopup();
    std::vector<std::int64_t> getFirstGetAnimTargetMemoryPieceIdList();
    void createMemopiLimitBreakPopup(std::vector<MemopiLimitBreak> list, int index,
                                     std::function<void()> ending);
    void createMemopiGrantItemPopup(std::vector<MemopiOverLimitBreakGrantItem> list, int count,
                                    std::function<void()> ending);
    void createReceiveTogetherPopup();
    void createReceiveDirectWarehousePopup();
    void createSalePresentPopup();
    void createRewardPopup();
    void checkOpenParty();
    void createDidNotReceivePresentPopup(int messageTemplateId);
    void createReceiveGuidePopup();
    void sendPresentToWarehouse(int warehouseIndex);

    bool isConnecting() const { return _isConnecting; }
    bool isDirectWarehouse() const { return _isDirectWarehouse; }

private:
    friend struct testsupport::TestAccess;
    void retryWarehouseWhenFree();
    void listReply();
    void receiveOneReply();
    void receiveTogetherReply();
    void sectionTutorialStartReply();
    void removeTutorialParts();
    void receiveDirectWarehouseReply();
    void saleOneOrbReply();
    void saleAllOrbReply();
    void listFailed();
    void refreshBadges();
    void downloadCards(const std::vector<std::int64_t>& cardIds);
    // The memory-piece chain: every limit-break popup, then the grant-item popup, then `ending`.
    void memopiChain(const MemopiInfo& info, std::function<void()> ending);
    // What follows the chain of a receive-together or a warehouse receipt.
    void afterTogetherChain(bool saleAllCounts);
    void goFirstGet(int receiveKind);
    void repeatRefusedReceive();

    bool _isReloadAfterReceive = false;
    bool _isConnecting = false;
    // Else a second tap on the same warehouse would send the receipt twice (-1: none).
    int _warehouseSent = -1;
    // Else a warehouse picked while a request is on its way would be sent over it (-1: none).
    int _warehouseWaiting = -1;
    int _receiveMode = 0;
    int _isDirectWarehouse = 0;
    bool _isSaleAllDone = false;
    ConfigPresent::PresentInfo _selectedOrbPresent;

    static constexpr const char* kLimitBreakName = "pelmora-popup-MemopiLimitBreak";
    static constexpr const char* kGrantItemName = "pelmora-popup-MemopiGrantItem";
};
