#pragma once
// "card/detail/protect": locks (1) or unlocks (0) one prince. The lock counts from the
// player's table at once, so senders need not wait for the reply; a failed or refused
// reply puts the previous state back. The object keeps itself from the send until its reply
// or failure has come, so that a send still waiting for the line is not dropped with the
// popup that made it.
#include <cstdint>
#include <string>

#include "Classes/zelklib/network/ConfigBase.h"

class ConfigPrinceProtection : public ConfigBase, private INetworkManager {
public:
    static const std::string& RequestTag;
    static ConfigPrinceProtection* create(); // autoreleased

    // The state before the tap is read from the player's row, which the caller writes after.
    bool request(std::int64_t userCardId, int protectionState);
    bool request(std::int64_t userCardId, int protectionState, int previousState);
    engine::ValueMap putBack() override;
    // An owner that wants the reply; every event is passed on to it. Not owned.
    void setDelegate(INetworkManager* delegate) override { _owner = delegate; }

    std::int64_t userCardId = 0;
    int protectionState = 0;
    int previousState = 0;

private:
    ConfigPrinceProtection();
    void letGo();
    // Back to the state before the tap, while the row still holds the one sent.
    void restore();

    void eventConnectionStart(std::string apiPath) override;
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void eventConnectionError(std::string apiPath, engine::Ref* request) override;
    void eventConnectionReview() override;
    void eventConnectionUpdateApplication() override;
    void eventConnectionUpdateResource() override;
    void eventConnectionUpdateMaster(bool flag) override;
    void eventConnectionMaintenance(const engine::ValueMap& map) override;
    void eventConnectionRetryNotify(engine::Ref* request, bool retry) override;

    INetworkManager* _owner = nullptr;
    bool _held = false; // one reference of its own while a send is out
};
