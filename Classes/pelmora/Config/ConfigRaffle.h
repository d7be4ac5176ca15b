#pragma once
// The raffle screen's requests: the top page ("raffle/top/enter"), the receipt of the prizes
// not yet received ("raffle/prize/receive") and the open id ("raffle/user/enterUID"). One
// object per raffle screen; the share process reads its open box part and marks the link.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Classes/zelklib/network/ConfigBase.h"

// One box part of the top page and its application period.
struct BoxPartInfo {
    std::int64_t boxPartId = 0; // 0: none open
    std::string startDate;
    std::string endDate;
};

// The animation a receipt plays.
enum class ReceiveEffectType : int {};

struct PrizeReceiveInfo;

class ConfigRaffle : public ConfigBase {
public:
    static const std::string& API_RAFFLE_TOP;
    static const std::string& API_RAFFLE_PRIZE_RECEIVE;
    static const std::string& API_RAFFLE_OPEN_ID;

    struct BoxPartPrizeInfo {
        std::int64_t boxPartId = 0;
        std::int64_t prizeId = 0;
    };
    struct PrizeInfo {
        std::int64_t boxPartId = 0;
        int outsideOfApp = 0;
        std::int64_t objectId = 0;
        int objectType = 0;
        int count = 0;
        std::string applyStartDate;
        std::string applyEndDate;
        std::string itemImageFile;
    };
    struct TopPageInfo {
        std::string backgroundCcbFile;
        std::string detailImageFile;
        std::string showEndDate;
        std::string applyEndDate;
        int doubleChanceEnabled = 0;
        std::vector<BoxPartInfo> boxPartInfoList;
        std::vector<BoxPartPrizeInfo> unreceivedPrizeInfoList;
        int informationId = 0;
        std::string winnerFormUrl;
        int receivedOutOfApp = 0;
        bool twitterLoggedIn = false;
        std::vector<std::string> tweetErrorMessage;
        std::string raffleBoxId;
        std::string raffleOpenId;
    };
    ConfigRaffle();
    ~ConfigRaffle() override;

    bool sendToTopApi();
    bool sendToReceiveApi(const std::vector<BoxPartPrizeInfo>& prizes);
    bool sendToOpenIdApi(const std::string& openId);
    // The box part open for applications now, both ends included; id 0 when none is.
    BoxPartInfo getActiveBoxPartInfo();

    engine::ValueMap putBack() override;
    void setup(const engine::ValueMap& reply) override;

    virtual const PrizeReceiveInfo& getPrizeReceiveInfo() const { return *prizeReceiveInfo; }
    virtual bool getEventFinishFlg() const { return eventFinishFlg; }

    TopPageInfo topPageInfo;

private:
    void readTop(const engine::ValueMap& reply);
    void readReceive(const engine::ValueMap& result);

    std::vector<BoxPartPrizeInfo> prizesToReceive;
    std::string openIdToRegister;
    // Always there. Held through a pointer: the result is named outside this class and holds
    // its prize rows, so it is complete only after it.
    std::unique_ptr<PrizeReceiveInfo> prizeReceiveInfo;
    bool eventFinishFlg = false;
};

// What a receipt gave: the animation to play and the prizes by box part.
struct PrizeReceiveInfo {
    ReceiveEffectType receiveEffectType{};
    int receivedOutOfApp = 0;
    std::vector<ConfigRaffle::PrizeInfo> prizeObjectDtoList; // by box part
};
