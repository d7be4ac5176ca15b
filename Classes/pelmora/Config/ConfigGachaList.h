#pragma once
// The gacha top's lists ("gacha/disp/listAll"): the four gacha lists grouped by parent, their
// new flags, the balances the reply carries and the draws left undecided. Reading the reply
// also refreshes the player's coins, friend points, item counts and limited exchange tickets.
// A reply missing a key the lists are built from is a failed reply: the last lists stay.
#include <cstdint>

#include "Classes/pelmora/constants/GachaKinds.h"
#include "Classes/zelklib/network/ConfigBase.h"

class ConfigGachaList : public ConfigBase {
public:
    static ConfigGachaList* getInstance();
    static void destroyInstance();

    void setup(const engine::ValueMap& reply) override;
    bool fromJSON(cJSON* document) override;
    using ConfigBase::fromJSON;

    virtual const engine::ValueMap& getUndecidedCustomPrinceInfo() const {
        return _undecidedCustomPrinceInfo;
    }
    virtual const engine::ValueMap& getUndecidedChoicePrinceInfo() const {
        return _undecidedChoicePrinceInfo;
    }
    virtual bool getPrinceGachaNewFlag() const { return _princeGachaNewFlag; }
    virtual bool getMemoryGachaNewFlag() const { return _memoryGachaNewFlag; }
    virtual bool getFriendPointGachaNewFlag() const { return _friendPointGachaNewFlag; }
    virtual bool getEventGachaNewFlag() const { return _eventGachaNewFlag; }
    virtual const engine::ValueVector& getPrinceGachaList() const { return _princeGachaList; }
    virtual const engine::ValueVector& getMemoryGachaList() const { return _memoryGachaList; }
    virtual const engine::ValueVector& getFriendPointGachaList() const { return _friendPointGachaList; }
    virtual const engine::ValueVector& getEventGachaList() const { return _eventGachaList; }
    virtual const engine::ValueMap& getUserGachaDto() const { return _userGachaDto; }
    // The gacha with this id in one list, or an empty map.
    const engine::ValueMap& findPrinceGacha(std::int64_t gachaId) const {
        return findGacha(_princeGachaList, gachaId);
    }
    const engine::ValueMap& findMemoryGacha(std::int64_t gachaId) const {
        return findGacha(_memoryGachaList, gachaId);
    }
    const engine::ValueMap& findFriendPointGacha(std::int64_t gachaId) const {
        return findGacha(_friendPointGachaList, gachaId);
    }
    const engine::ValueMap& findEventGacha(std::int64_t gachaId) const {
        return findGacha(_eventGachaList, gachaId);
    }
    static const engine::ValueMap& findGacha(const engine::ValueVector& list, std::int64_t gachaId);

    void clearUndecidedCustomPrinceInfo() { _undecidedCustomPrinceInfo.clear(); }
    void clearUndecidedChoicePrinceInfo() { _undecidedChoicePrinceInfo.clear(); }

    // A ticket gacha (detail type 60 or 75) is playable only with enough tickets.
    static bool checkTicketGachaPlay(const engine::ValueMap& gacha);
    // Groups one "gachaList" by "gachaParentId" into `out`: groups by their last priority,
    // higher first, equal priority the larger parent first; the server's order inside a group.
    static void divideGachaData(engine::ValueVector& out, const engine::ValueVector& gachaList,
                                bool ticketCheck);
    void setupUndecidedCustomPrinceInfo(const engine::ValueMap& result);
    void setupUndecidedChoicePrinceInfo(const engine::ValueMap& result);

private:
    engine::ValueMap _undecidedCustomPrinceInfo;
    engine::ValueMap _undecidedChoicePrinceInfo;
    bool _princeGachaNewFlag = false;
    bool _memoryGachaNewFlag = false;
    bool _friendPointGachaNewFlag = false;
    bool _eventGachaNewFlag = false;
    engine::ValueVector _princeGachaList;
    engine::ValueVector _memoryGachaList;
    engine::ValueVector _friendPointGachaList;
    engine::ValueVector _eventGachaList;
    engine::ValueMap _userGachaDto;
    bool _rejected = false;
};

// The list of a gacha top tab: prince, memory piece, event or friend point; any other mode has
// no gachas.
const engine::ValueVector& getGachaList(GachaKinds::GachaMode mode);
