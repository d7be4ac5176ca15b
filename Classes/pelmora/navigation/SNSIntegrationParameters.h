#pragma once
// The parameters of the two result screens of account restore and linking.
#include <cstdint>
#include <string>

#include "Classes/zelklib/scene/SceneBuildInfo.h"

class RestoreAccountResultLayerParameter : public SceneParameter {
public:
    RestoreAccountResultLayerParameter(bool flag, int32_t lv, int32_t coin, std::string nickname,
                                       std::string accountId)
        : flag(flag), lv(lv), coin(coin), nickname(std::move(nickname)), accountId(std::move(accountId)) {}
    bool flag = false;
    int32_t lv = 0;
    int32_t coin = 0;
    std::string nickname;
    std::string accountId;
};

class SNSIntegrationResultLayerParameter : public SceneParameter {
public:
    explicit SNSIntegrationResultLayerParameter(bool isReceiveReward) : isReceiveReward(isReceiveReward) {}
    // The reward had been received already before this link.
    bool isReceiveReward = false;
};
