#include "Classes/pelmora/Config/ConfigPresentSaleOrb.h"

#include "Classes/pelmora/Config/ConfigGacha.h"
#include "Classes/pelmora/Config/ConfigPresent.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/pelmora/data/PresentGrants.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/zelklib/network/RefusalReaders.h"

namespace {

ConfigPresentSaleOrbOne* s_one = nullptr;
ConfigPresentSaleOrbAll* s_all = nullptr;
using R = PartsBaseReader;
constexpr int kStatusNotSold = 56;

// The gold after the sale, set only when the reply gives it; then the sold orbs leave the box.
void applySale(const engine::ValueMap& result) {
    if (result.count("afterGold")) {
        TAccount account = TAccountDao::selectById(presentgrant::accountId());
        account.accountId = presentgrant::accountId();
        account.gold = R::getDataCount(result, "afterGold");
        TAccountDao::updateEntity(account);
    }
    for (const engine::Value& id : R::getDataVec(result, "presentIdList"))
        ConfigPresent::getInstance()->erasePresent(presentgrant::idOf(id));
}

} // namespace

ConfigPresentSaleOrbOne* ConfigPresentSaleOrbOne::getInstance() {
    if (!s_one) {
        s_one = new ConfigPresentSaleOrbOne();
        s_one->init();
    }
    return s_one;
}

void ConfigPresentSaleOrbOne::destroyInstance() {
    if (!s_one) return;
    s_one->setDelegate(nullptr);
    s_one->release();
    s_one = nullptr;
}

ConfigPresentSaleOrbOne::~ConfigPresentSaleOrbOne() = default;

bool ConfigPresentSaleOrbOne::sendTo(const std::string& apiPath, bool, bool) {
    if (apiPath == reqpath::ConfigPresentSaleOrb::saleOneOrb)
        replyHandler = [this](const engine::ValueMap& reply) {
            isSold = true;
            if (!reply.count("result")) {
                isSold = false;
                return;
            }
            if (R::getDataInt(reply, "status") == kStatusNotSold) isSold = false;
            applySale(R::getDataMap(reply, "result"));
        };
    return ConfigBase::sendTo(apiPath, false, false);
}

engine::ValueMap ConfigPresentSaleOrbOne::putBack() {
    return {{"presentId", engine::Value(static_cast<std::int64_t>(presentId))}};
}

void ConfigPresentSaleOrbOne::setup(const engine::ValueMap& reply) {
    ConfigGacha::getInstance()->clearPartyData();
    if (replyHandler) replyHandler(reply);
}

ConfigPresentSaleOrbAll* ConfigPresentSaleOrbAll::getInstance() {
    if (!s_all) {
        s_all = new ConfigPresentSaleOrbAll();
        s_all->init();
    }
    return s_all;
}

void ConfigPresentSaleOrbAll::destroyInstance() {
    if (!s_all) return;
    s_all->setDelegate(nullptr);
    s_all->release();
    s_all = nullptr;
}

ConfigPresentSaleOrbAll::~ConfigPresentSaleOrbAll() = default;

bool ConfigPresentSaleOrbAll::sendTo(const std::string& apiPath, bool, bool) {
    if (apiPath == reqpath::ConfigPresentSaleOrb::saleAllOrb)
        replyHandler = [](const engine::ValueMap& reply) { applySale(R::getDataMap(reply, "result")); };
    return ConfigBase::sendTo(apiPath, false, false);
}

void ConfigPresentSaleOrbAll::setup(const engine::ValueMap& reply) {
    ConfigGacha::getInstance()->clearPartyData();
    if (replyHandler) replyHandler(reply);
}

namespace {
// 56: not sold, and the reply's gold and sold ids are applied as for a sale. Any other
// refusal sold nothing and is left to the error road: claimed here it reached the screen as
// an answer with nothing to show, and the player's sale ended without a word.
// The sale-all reply has no outcome to read.
[[maybe_unused]] const bool kReadsRefusalConfigPresentSaleOrbOne =
    refusalreaders::add([](ConfigBase& request, const engine::ValueMap& reply) {
        auto* self = dynamic_cast<ConfigPresentSaleOrbOne*>(&request);
        if (!self) return false;
        if (request.ConfigBase::getResultCode() != kStatusNotSold) {
            self->isSold = false;
            return false;
        }
        self->setup(reply);
        return true;
    });
} // namespace
