#pragma once
// The requests that act on one welcome party: its detail (the prince's card and the
// celebrations and comments), a comment, a celebration of one party or of all open ones,
// and the host's party message. The celebration credits its friend coins as it is read.
#include <cstdint>
#include <string>
#include <vector>

#include "Classes/pelmora/data/WelcomePartyDto.h"
#include "Classes/pelmora/data/card/TUserCard.h"
#include "Classes/zelklib/network/ConfigBase.h"

class ConfigPartyDispDetail : public ConfigBase {
public:
    ~ConfigPartyDispDetail() override = default;
    // A fresh read: entries of an earlier reply are dropped first.
    void setup(const engine::ValueMap& reply) override;
    engine::ValueMap putBack() override;
    virtual const std::vector<PartyCommentDto>& getPartyCommentDtoList() const {
        return _partyCommentDtoList;
    }
    virtual const TUserCard& getTUserCard() const { return _tUserCard; }

    std::int64_t welcomePartyId = 0;
    std::int64_t welcomePartyAccountId = 0;

private:
    std::vector<PartyCommentDto> _partyCommentDtoList;
    TUserCard _tUserCard;
};

class ConfigPartyDispComment : public ConfigBase {
public:
    ~ConfigPartyDispComment() override = default;
    void setup(const engine::ValueMap&) override {}
    engine::ValueMap putBack() override;

    std::int64_t welcomePartyId = 0;
    std::string partyComment;
};

class ConfigPartyCelebrate : public ConfigBase {
public:
    ~ConfigPartyCelebrate() override = default;
    void setup(const engine::ValueMap& reply) override;
    // The single form writes the id as a JSON integer, with all its digits.
    engine::ValueMap putBack() override;
    virtual bool getIsCelebrateAll() const { return _isCelebrateAll; }
    virtual void setIsCelebrateAll(bool all) { _isCelebrateAll = all; }
    virtual engine::ValueVector getPartyList() const { return _partyList; }
    virtual void setPartyList(engine::ValueVector list) { _partyList = std::move(list); }
    virtual int getPartyListSize() const { return _partyListSize; }
    virtual void setPartyListSize(int size) { _partyListSize = size; }
    const std::string& pathToSend() const;

    std::int64_t welcomePartyId = 0;
    int rewardCoinAmount = 0;

private:
    bool _isCelebrateAll = false;
    engine::ValueVector _partyList;
    int _partyListSize = 0;
};

class ConfigPartyUpdateMessage : public ConfigBase {
public:
    ~ConfigPartyUpdateMessage() override = default;
    engine::ValueMap putBack() override { return _sendValueMap; }
    virtual engine::ValueMap getSendValueMap() const { return _sendValueMap; }
    virtual void setSendValueMap(engine::ValueMap map) { _sendValueMap = std::move(map); }

private:
    engine::ValueMap _sendValueMap;
};

// Carries the chosen party's message from the list to its detail, and the card of the
// welcome party whose meeting story the gacha opens; dropped when home is entered.
class ConfigPartyDetail : public ConfigBase {
public:
    static ConfigPartyDetail* getInstance();
    static void destroyInstance();
    ~ConfigPartyDetail() override = default;

    // A reply without its keys reads nothing and credits nothing.
    void setup(const engine::ValueMap& reply) override;
    engine::ValueMap putBack() override { return _sendValueMap; }
    virtual engine::ValueMap getSendValueMap() const { return _sendValueMap; }
    virtual void setSendValueMap(engine::ValueMap map) { _sendValueMap = std::move(map); }
    virtual long getCardIdOfParty() const { return _cardIdOfParty; }
    virtual void setCardIdOfParty(long cardId) { _cardIdOfParty = cardId; }
    virtual const std::string& getStrDetailTile() const { return _strDetailTile; }
    virtual void setStrDetailTile(const std::string& text) { _strDetailTile = text; }
    virtual int getNewCommentCount() const { return _newCommentCount; }
    virtual engine::ValueVector getNewCommentRewardList() const { return _newCommentRewardList; }
    virtual engine::ValueMap getWelcomePartyJoinListDto() const { return _welcomePartyJoinListDto; }
    virtual engine::ValueMap getTUserCard() const { return _tUserCard; }

private:
    ConfigPartyDetail() = default;
    static ConfigPartyDetail* _pSingleton;
    engine::ValueMap _sendValueMap;
    long _cardIdOfParty = 0;
    std::string _strDetailTile;
    int _newCommentCount = 0;
    engine::ValueVector _newCommentRewardList;
    engine::ValueMap _welcomePartyJoinListDto;
    engine::ValueMap _tUserCard;
};

// A comment reply that carries rewards (no screen sends it yet).
class ConfigPartyComment : public ConfigBase {
public:
    ~ConfigPartyComment() override = default;
    // A reply without its keys reads nothing and credits nothing.
    void setup(const engine::ValueMap& reply) override;
    engine::ValueMap putBack() override { return _sendValueMap; }
    virtual engine::ValueMap getSendValueMap() const { return _sendValueMap; }
    virtual void setSendValueMap(engine::ValueMap map) { _sendValueMap = std::move(map); }
    virtual const engine::ValueVector& getRewardList() const { return _rewardList; }

private:
    engine::ValueMap _sendValueMap;
    engine::ValueVector _rewardList;
};
