/*
 * Builds a battle party as a list of ConfigPlayer objects from the quest's deck and supporter,
 * from fixed tutorial rows or from a saved map. The building methods append to _memberList without
 * emptying it, so a party is built on a fresh object or after clear. The list holds raw pointers
 * with one reference each, which clear gives back and the destructor relies on. Totals and flag
 * lookups then walk the list in order.
 */
#include "Classes/pelmora/Config/BattleMemberDataManager.h"

#include <list>
#include <new>

#include "Classes/pelmora/Config/ConfigPlayer.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/data/deck/TUserDeckDao.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/utils/Saturate.h"

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

std::unique_ptr<BattleMemberDataManager> BattleMemberDataManager::create() {
    return std::unique_ptr<BattleMemberDataManager>(new (std::nothrow) BattleMemberDataManager());
}

std::unique_ptr<BattleMemberDataManager> BattleMemberDataManager::createWithSaveData(const ValueMap& map) {
    auto manager = create();
    // A refused map gives null, not an empty party. The nothrow allocation in create can give null
    // as well, so the pointer is tested first.
    if (manager && !manager->deserialize(map)) manager.reset();
    return manager;
}

BattleMemberDataManager::~BattleMemberDataManager() {
    clear();
}

void BattleMemberDataManager::clear() {
    for (ConfigPlayer* p : _memberList)
        p->release();
    _memberList.clear();
}

void BattleMemberDataManager::addMember(ConfigPlayer* player) {
    // Null is ignored. The reference is taken over without a retain, so a caller that also
    // releases it would leave a dangling pointer here.
    if (player) _memberList.push_back(player);
}

void BattleMemberDataManager::setup() {
    ConfigQuest* quest = ConfigQuest::getInstance();
    const TUserDeck& deck = TUserDeckDao::selectById(PlatformUtils::getAccountId<long long>(), quest->deckNo);
    const std::list<TUserDeckMemoryPiece> pieces(deck.deckMemoryPieceList.begin(),
                                                 deck.deckMemoryPieceList.end());
    // A supporter with card id 0 counts as none. With a real one, 5 deck cards and the supporter
    // make 6 entries; without one, up to 6 deck cards go in and the supporter entry still follows
    // as the seventh.
    const bool hasSupportCard = quest->supportUserCard && quest->supportUserCard->cardId != 0;
    const std::size_t limit = hasSupportCard ? 5 : 6;
    for (const TUserDeckCard& card : deck.deckCardList) {
        // The limit is held against the whole list, so members added before this call use up
        // places too.
        if (_memberList.size() >= limit) break;
        auto* player = new ConfigPlayer();
        player->setup(card, pieces);
        _memberList.push_back(player);
    }
    auto* supporter = new ConfigPlayer();
    supporter->setup(quest->configSupporter, quest->supportUserMemoryPiece.get());
    _memberList.push_back(supporter);
}

void BattleMemberDataManager::setupTutorialBattle1() {
    static const PlayerDataDummyStruct kMembers[] = {
        {10046, 210046, 1, 50, 1}, {10004, 210004, 1, 50, 1}, {10009, 210009, 1, 50, 1},
        {10011, 210011, 1, 50, 1}, {10005, 210005, 1, 50, 1},
    };
    for (const auto& m : kMembers) {
        auto* player = new ConfigPlayer();
        player->setupTutorial(m);
        _memberList.push_back(player);
    }
}

void BattleMemberDataManager::setupTutorialBattle2() {
    auto* player = new ConfigPlayer();
    player->setupTutorial({46, 200046, 1, 1, 1});
    _memberList.push_back(player);
}

int BattleMemberDataManager::getTotalHp() const {
    int total = 0;
    for (const ConfigPlayer* p : _memberList)
        saturate::addTo(total, p->getTotalHp());
    return total;
}

int BattleMemberDataManager::getTotalAttackPoint() const {
    int total = 0;
    for (const ConfigPlayer* p : _memberList)
        saturate::addTo(total, p->getTotalAttackPoint());
    return total;
}

ConfigPlayer* BattleMemberDataManager::getLeaderPrince() const {
    for (ConfigPlayer* p : _memberList)
        if (p->leaderFlg) return p;
    return nullptr;
}

ConfigPlayer* BattleMemberDataManager::getFriendPrince() const {
    for (ConfigPlayer* p : _memberList)
        if (p->friendFlg) return p;
    return nullptr;
}

ValueMap BattleMemberDataManager::serialize() const {
    ValueVector list;
    // Members are written in list order, so a restored party keeps its order, with the supporter
    // last.
    for (ConfigPlayer* p : _memberList)
        list.emplace_back(p->putBack());
    ValueMap out;
    out.emplace("_memberList", Value(std::move(list)));
    return out;
}

bool BattleMemberDataManager::deserialize(const ValueMap& map) {
    auto it = map.find("_memberList");
    // Only a missing key is refused; an empty list is accepted and gives a party without members.
    if (it == map.end()) return false;
    for (const Value& v : it->second.asValueVector()) {
        const ValueMap& m = v.asValueMap();
        auto* player = new ConfigPlayer();
        // The four calls all read the same saved map, each restoring its own part of the player,
        // so a part added to the save needs its reader here.
        player->setup(m);
        player->setupCardSkillList(m);
        player->setupUserMemoryPiece(m);
        player->setupMemopiSkillList(m);
        _memberList.push_back(player);
    }
    return true;
}
