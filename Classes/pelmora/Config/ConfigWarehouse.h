#pragma once
// The prince warehouse's server calls: buy a box, name a box, and put princes in, move them
// between boxes or take them out. Each object exists once; its reply is written into the
// player's tables before the delegate hears of it.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Classes/pelmora/data/card/TUserCard.h"
#include "Classes/pelmora/data/card/TUserCardWarehouse.h"
#include "Classes/zelklib/network/ConfigBase.h"

// "sales/shop/plus/warehouse": one more box for coins.
class ConfigWarehouseExpand : public ConfigBase {
public:
    static const std::string& RequestTag;
    static ConfigWarehouseExpand* getInstance();
    static ConfigWarehouseExpand* peekInstance(); // never creates it
    static void destroyInstance();

    bool request();
    void setup(const engine::ValueMap& reply) override;

private:
    ConfigWarehouseExpand() = default;
};

// "card/warehouse/name": the requested name is stored, whatever the reply says.
class ConfigWarehouseRename : public ConfigBase {
public:
    static const std::string& RequestTag;
    static ConfigWarehouseRename* getInstance();
    static ConfigWarehouseRename* peekInstance(); // never creates it
    static void destroyInstance();

    bool request(int houseId, const std::string& houseName);
    engine::ValueMap putBack() override;
    void setup(const engine::ValueMap& reply) override;

    int houseId = 0;
    std::string houseName;

private:
    ConfigWarehouseRename() = default;
};

// The three moves share one reply: it is authoritative for every prince of the moved kinds
// in the places the call concerns; one of those it leaves out is gone, and a box row it
// leaves out means the prince lies in no box. Each move keeps its own fields; the shared
// handling is given them.
class ConfigWarehouseListRequest : public ConfigBase {
protected:
    // The princes of these kinds the call may have changed, in the order they are checked.
    using StaleCards = std::function<std::vector<TUserCard>(const std::vector<std::int64_t>& kinds)>;
    static engine::ValueVector userCardIds(const std::vector<TUserCard>& cards);
    static void setupMoved(const engine::ValueMap& reply, const std::vector<TUserCard>& moved, bool& anyMove,
                           const StaleCards& staleCards);
};

// "card/warehouse/put/in"
class ConfigWarehousePutIn : public ConfigWarehouseListRequest {
public:
    static const std::string& RequestTag;
    static ConfigWarehousePutIn* getInstance();
    static ConfigWarehousePutIn* peekInstance(); // never creates it
    static void destroyInstance();

    bool request(const TUserCardWarehouse& box, const std::vector<TUserCard>& cards);
    virtual bool getAnyMove() const { return anyMove; }
    engine::ValueMap putBack() override;
    void setup(const engine::ValueMap& reply) override;

    TUserCardWarehouse warehouse;
    std::vector<TUserCard> userCardList;
    bool anyMove = false;

private:
    ConfigWarehousePutIn() = default;
};

// "card/warehouse/move"
class ConfigWarehouseMove : public ConfigWarehouseListRequest {
public:
    static const std::string& RequestTag;
    static ConfigWarehouseMove* getInstance();
    static ConfigWarehouseMove* peekInstance(); // never creates it
    static void destroyInstance();

    bool request(int fromHouseId, const std::vector<TUserCard>& cards, int toHouseId);
    virtual bool getAnyMove() const { return anyMove; }
    engine::ValueMap putBack() override;
    void setup(const engine::ValueMap& reply) override;

    int fromHouseId = 0;
    std::vector<TUserCard> userCardList;
    int toHouseId = 0;
    bool anyMove = false;

private:
    ConfigWarehouseMove() = default;
};

// "card/warehouse/take/out"
class ConfigWarehouseTakeOut : public ConfigWarehouseListRequest {
public:
    static const std::string& RequestTag;
    static ConfigWarehouseTakeOut* getInstance();
    static ConfigWarehouseTakeOut* peekInstance(); // never creates it
    static void destroyInstance();

    bool request(const TUserCardWarehouse& box, const std::vector<TUserCard>& cards);
    virtual bool getAnyMove() const { return anyMove; }
    engine::ValueMap putBack() override;
    void setup(const engine::ValueMap& reply) override;

    TUserCardWarehouse warehouse;
    std::vector<TUserCard> userCardList;
    bool anyMove = false;

private:
    ConfigWarehouseTakeOut() = default;
};
