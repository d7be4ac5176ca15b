#pragma once
// The raffle's top (SCENE_RAFFLE_TOP): on entry the top page, then the prizes waiting (taken, shown
// with their animation after a touch, one result popup each and the winning popup), then the
// page itself; the application with its popups, the double chance by sharing, the winner form,
// the notice, the Twitter unlink and the items.
#include <deque>
#include <functional>
#include <string>

#include "Classes/pelmora/Config/ConfigRaffle.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"

class ConfigRaffleApply;
class ConfigTwitterAccount;
class InformationPopup;
class PelmoraPopupBase;
class RaffleApplyButton;
class RaffleEventTweetProcess;
class RafflePrizeReceiveAnim;
namespace engine {
class ControlButton;
}
namespace testsupport {
struct TestAccess;
}

class RaffleTopLayer : public PelmoraCoreLayer, public PartsBaseObj {
public:
    static constexpr int kPopupZOrder = 2147483646;
    struct ResultInfo {
        ConfigRaffle::PrizeInfo prize;
        bool isDouble = false;
    };

    static RaffleTopLayer* create();
    RaffleTopLayer();
    ~RaffleTopLayer() override;
    const char* getTypeName() const override { return "RaffleTopLayer"; }

    void onEnter() override;
    void buildViews() override;
    void eventConnectionError(std::string apiPath, engine::Ref* request) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void notifyCaptionStartComplete(Caption* caption) override;
    void notifyCaptionEndComplete(Caption*) override {}

    void setupEnteringActions();
    void executeNextEnteringAction();
    bool requestTopApi();
    bool requestReceiveApi();
    bool viewTop();
    bool setupResultPopup();
    bool openResultPopup();
    bool openWinningPopup();
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void setupApplyButton();
    void setupTwitterButton();
    ResultInfo popupFromInfoList();
    void openApplyPopup();
    void openApplyCompPopup();
    void openApplyCompDoublePopup();
    void openDoubleChanceSequence();
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    void onClickedFormBtn(engine::Ref* sender, unsigned int event);
    void onClickedDetailBtn(engine::Ref* sender, unsigned int event);
    void onClickedTwitterBtn(engine::Ref* sender, unsigned int event);
    void onClickedItemBtn(engine::Ref* sender, unsigned int event);
    void pressedBack(Caption* caption) override;
    void keyBackClicked(engine::Event* event) override;

private:
    void addPopup(PelmoraPopupBase* popup, const char* name);
    void toHome();
    void outOfPeriod();
    void onApplyButton();
    void takeReceivedPrizes();

    engine::Node* node_base = nullptr;            // retained
    engine::Node* node_prize = nullptr;           // retained
    engine::Node* node_background = nullptr;      // retained
    engine::Node* node_twitter = nullptr;         // retained
    engine::ControlButton* btn_form = nullptr;    // retained
    engine::ControlButton* btn_twitter = nullptr; // retained
    RaffleApplyButton* ccb_btn_apply = nullptr;   // retained
    RafflePrizeReceiveAnim* ccb_prize = nullptr;  // retained
    ConfigRaffle* _raffle = nullptr;              // owned
    ConfigRaffleApply* _apply = nullptr;          // owned
    ConfigTwitterAccount* _twitter = nullptr;     // owned
    RaffleEventTweetProcess* _process = nullptr;  // owned
    InformationPopup* _information = nullptr;     // a child of the screen once made
    std::deque<std::function<bool()>> _enteringActions;
    std::deque<ResultInfo> _resultInfoList;
    bool _prizeTouched = false;
    bool _backKeyBusy = false;
    bool _applying = false; // an entry is on its way

    // Replies, one member per request path.
    void raffleTopReply();
    void rafflePrizeReceiveReply();
    void applyReply();
    void twitterAccountLogoutReply();

    friend struct testsupport::TestAccess;

    // The winner form's address with the account put in; "" for one that is not http(s).
    static std::string winnerFormAddress(const std::string& url);
    // count added to num in 64 bits, kept within the table's 32-bit column.
    static int addedCount(int num, long long count);
};
