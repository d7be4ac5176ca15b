/*
 * Sends the receipt of a payment and applies the answer to the local balance and the reward list.
 * putBack joins the receipt and item records with the login's user data. setup works in stages,
 * each needing the one before: status, remaining buys, balance, then pack. The results stay in
 * public fields for the caller to read, and resetDate belongs before a new request, because setup
 * can return early and leave fields as they were.
 */
#include "Classes/pelmora/Config/ConfigSalesPurchasePut.h"

#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/pelmora/data/ReplyLimits.h"
#include "Classes/pelmora/data/TCoinDao.h"
#include "Classes/pelmora/logic/CardTypeLogic.h"
#include "Classes/pelmora/sdk/LoginManager.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/utils/DictUtil.h"
#include "engine/base/Log.h"

namespace {

// A reply without "remainBuyCount": the sale has no limit.
constexpr int kUnlimitedBuyCount = 10000;

} // namespace

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;
using R = PartsBaseReader;

namespace {
bool has(const ValueMap& m, const char* key) {
    return m.find(key) != m.end();
}
} // namespace

ConfigSalesPurchasePut* ConfigSalesPurchasePut::create() {
    auto* request = new ConfigSalesPurchasePut();
    // A failed init ends in a plain delete, as the object is not in the autorelease pool yet; the
    // caller must handle null.
    if (!request->init()) {
        delete request;
        return nullptr;
    }
    request->autorelease();
    return request;
}

void ConfigSalesPurchasePut::resetDate() {
    remainBuyCount = 0;
    boughtCoin = 0;
    boughtFCoin = 0;
    packId = 0;
}

ValueMap ConfigSalesPurchasePut::putBack() {
    // User id and access type are read from the login at this moment, not from the receipt, so the
    // login must be current. The access type is the SDK type plus one: 0 is sent as 1.
    LoginManager* login = LoginManager::GetInstance();
    const SendReceiptWithPayment& r = _sendReceiptWithPayment;
    ValueMap payment{{"ageGroup", Value(r.ageGroup)},
                     {"productId", Value(r.productId)},
                     {"paymentMoney", Value(r.paymentMoney)},
                     {"purchaseInfo", Value(r.purchaseInfo)},
                     {"signature", Value(r.signature)},
                     {"platformType", Value(r.payment.platformType)},
                     {"outTradeNo", Value(r.outTradeNo)},
                     {"orderNo", Value(r.orderNo)},
                     {"accessType", Value(login->m_sdkType + 1)},
                     {"userId", Value(login->m_Uid)}};
    ValueMap item{{"addCoin", Value(_sendItem.addCoin)}, {"addFCoin", Value(_sendItem.addFCoin)}};
    return ValueMap{{"payment", Value(std::move(payment))}, {"item", Value(std::move(item))}};
}

void ConfigSalesPurchasePut::setup(const ValueMap& reply) {
    // A refused payment changes nothing here: balance, pack and remaining count keep their values.
    if (R::getDataInt(reply, "status") != 0) return;
    if (!has(reply, "result")) {
        // No result says nothing of the sale's remaining buys: it is left alone, as unlimited.
        remainBuyCount = kUnlimitedBuyCount;
        return;
    }
    const ValueMap& result = R::getDataMap(reply, "result");
    remainBuyCount =
        has(result, "remainBuyCount") ? R::getDataInt(result, "remainBuyCount") : kUnlimitedBuyCount;
    // Without both halves of the balance the reply says nothing more: no pack is read (its
    // id stays 0 from the reset, so an earlier pack's rewards are never shown).
    if (!has(result, "coin") || !has(result, "fcoin")) return;
    // The reply carries totals, not differences, so the row is written with them as they are;
    // adding them to the old balance would count coins twice.
    TCoin coin;
    coin.accountId = PlatformUtils::getAccountId<long long>();
    coin.coin = R::getDataCount(result, "coin");
    coin.fCoin = R::getDataCount(result, "fcoin");
    TCoinDao::updateEntity(coin);
    rewardList.clear();
    if (!has(result, "packReward")) return;
    const auto& raw = result.at("packReward");
    // The pack may come as a map or as JSON text holding one. Either way it ends in a local copy
    // that lives until the method returns, so the reward list read from it below stays valid.
    const ValueMap pack = raw.getType() == Value::Type::MAP
                              ? raw.asValueMap()
                              : DictUtil::cstrToDictionary(raw.asString().c_str());
    if (pack.empty()) {
        engine::log(engine::LogLevel::Warn, "ConfigSalesPurchasePut: \"packReward\" is not a JSON object");
        packId = 0;
        return;
    }
    packId = R::getDataInt(pack, "packId");
    if (!has(pack, "rewardList")) return;
    ValueVector cards, items;
    // The pack popup builds a row per reward in one frame: the reply's list is taken up to a bound.
    const ValueVector& rewards = R::getDataVec(pack, "rewardList");
    const std::size_t taken =
        replylimits::bounded(static_cast<std::int64_t>(rewards.size()), replylimits::kMaxPackRewards,
                             "sales/purchase: packReward rewardList");
    // Rewards are sorted by the number under "o": 1 and 2 are set aside to be summed up, the rest
    // go straight into the list. Replies with 2, 5, 1 therefore show the 5 first, then the cards,
    // then the items.
    for (std::size_t i = 0; i < taken; ++i) {
        const Value& v = rewards[i];
        if (v.getType() != Value::Type::MAP) continue;
        const int type = R::getDataInt(v.asValueMap(), "o");
        if (type == 1)
            cards.push_back(v);
        else if (type == 2)
            items.push_back(v);
        else
            rewardList.push_back(v);
    }
    // The summaries are made after the loop because they need the whole group at once; an empty
    // group is skipped.
    if (!cards.empty())
        for (Value& v : CardTypeLogic::summaryCardByName(cards))
            rewardList.push_back(std::move(v));
    if (!items.empty())
        for (Value& v : CardTypeLogic::summaryItemByType(items))
            rewardList.push_back(std::move(v));
}
