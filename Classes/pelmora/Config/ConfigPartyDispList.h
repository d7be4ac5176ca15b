#pragma once
// The welcome party list ("party/disp/listAll"): the player's own parties and the ones the
// player is invited to, each largest id first, their new counts, and the friend coins
// paid out to the host, credited to the account row as the reply is read. Also the
// long-lived raw lists of the guild top's party button.
#include <vector>

#include "Classes/pelmora/data/WelcomePartyDto.h"
#include "Classes/zelklib/network/ConfigBase.h"

class ConfigPartyDispList : public ConfigBase {
public:
    static const std::string& API_PATH;

    ConfigPartyDispList() = default;
    ~ConfigPartyDispList() override = default;
    engine::ValueMap putBack() override { return {}; }
    // A fresh read: what an earlier reply gave is dropped first, so a re-send never doubles
    // rows or counts.
    void setup(const engine::ValueMap& reply) override;

    virtual WelcomePartyGetFriendCoinDto getRewardDto() const { return _rewardDto; }
    virtual const std::vector<WelcomePartyDto>& getMyPartyList() const { return _myPartyList; }
    virtual void setMyPartyList(const std::vector<WelcomePartyDto>& list) { _myPartyList = list; }
    virtual const std::vector<WelcomePartyDto>& getInvitePartyList() const { return _invitePartyList; }
    virtual void setInvitePartyList(const std::vector<WelcomePartyDto>& list) { _invitePartyList = list; }
    virtual int getHostNewPartyCount() const { return _hostNewPartyCount; }
    virtual int getInviteNewPartyCount() const { return _inviteNewPartyCount; }
    virtual void setInviteNewPartyCount(int count) { _inviteNewPartyCount = count; }

private:
    WelcomePartyGetFriendCoinDto _rewardDto;
    std::vector<WelcomePartyDto> _myPartyList;
    std::vector<WelcomePartyDto> _invitePartyList;
    int _hostNewPartyCount = 0;
    int _inviteNewPartyCount = 0;
};

class ConfigPartyList : public ConfigBase {
public:
    enum PartyType { PARTY_TYPE_NONE = 0, PARTY_TYPE_GUILD = 1 };

    static ConfigPartyList* getInstance();
    static void destroyInstance();
    ~ConfigPartyList() override = default;

    void clearList();
    void setup(const engine::ValueMap& reply) override;
    virtual const engine::ValueMap& getMyWelcomePartyList() const { return _myWelcomePartyList; }
    virtual const engine::ValueMap& getFriendList() const { return _friendList; }
    virtual const engine::ValueMap& getFinishList() const { return _finishList; }
    virtual PartyType getPartyType() const { return _partyType; }
    virtual void setPartyType(PartyType type) { _partyType = type; }

private:
    ConfigPartyList() = default;
    static ConfigPartyList* _pSingleton;
    engine::ValueMap _myWelcomePartyList;
    engine::ValueMap _friendList;
    engine::ValueMap _finishList;
    PartyType _partyType = PARTY_TYPE_NONE;
};
