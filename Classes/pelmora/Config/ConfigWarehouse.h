#pragma once
// The prince warehouse's server calls: buy a box, name a box, and put princes in, move them
// between boxes or take them out. Each object exists once; its reply is written into the
// player's tables before the delegate hears of it.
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
    void setup(const engine::ValueMap& reply) override;
    engine::ValueMap putBack() override;

    int houseId = 0;
    std::string houseName;

private:
    ConfigWarehouseRename() = default;
};

// The three moves share one reply: it is authoritative for every prince of the moved kinds
// in the places the call concerns; one of those it leaves out is gone, and a box row it
// leaves out means the prince lies in no box.
class ConfigWarehouseListRequest : public ConfigBase {
public:
    void setup(const engine::ValueMap& reply) override;
    virtual bool getAnyMove() const { return anyMove; }

    std::vector<TUserCard> userCardList;
    bool anyMove = false;

protected:
    engine::ValueVector userCardIds() const;
    // The princes of these kinds the call may have changed, in the order they are checked.
    virtual std::vector<TUserCard> staleCards(const std::vector<std::int64_t>& kinds) const = 0;
};

// "card/warehouse/put/in"
class ConfigWarehousePutIn : public ConfigWarehouseListRequest {
public:
    static const std::string& RequestTag;
    static ConfigWarehousePutIn* getInstance();
    static ConfigWarehousePutIn* peekInstance(); // never creates it
    static void destroyInstance();

    bool request(const TUserCardWarehouse& box, const std::vector<TUserCard>& cards);
    engine::ValueMap putBack() override;

    TUserCardWarehouse warehouse;

private:
    ConfigWarehousePutIn() = default;
    std::vector<TUserCard> staleCards(const std::vector<std::int64_t>& kinds) const override;
};

// "card/warehouse/move"
class ConfigWarehouseMove : public ConfigWarehouseListRequest {
public:
    static const std::string& RequestTag;
    static ConfigWarehouseMove* getInstance();
    static ConfigWarehouseMove* peekInstance(); // never creates it
    static void destroyInstance();

    bool request(int fromHouseId, const std::vector<TUserCard>& cards, int toHouseId);
    engine::ValueMap putBack() override;

    int fromHouseId = 0;
    int toHouseId = 0;

private:
    ConfigWarehouseMove() = default;
    std::vector<TUserCard> staleCards(const std::vector<std::int64_t>& kinds) const override;
};

// "card/warehouse/take/out"
class ConfigWarehouseTakeOut : public ConfigWarehouseListRequest {
public:
    static const std::string& RequestTag;
    static ConfigWarehouseTakeOut* getInstance();
    static ConfigWarehouseTakeOut* peekInstance(); // never creates it
    static void destroyInstance();

    bool request(const TUserCardWarehouse& box, const std::vector<TUserCard>& cards);
    engine::ValueMap putBack() override;

    TUserCardWarehouse warehouse;

private:
    ConfigWarehouseTakeOut() = default;
    std::vector<TUserCard> staleCards(const std::vector<std::int64_t>& kinds) const override;
};
