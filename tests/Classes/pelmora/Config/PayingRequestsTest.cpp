// Every request that spends what the player paid for or earned is paying, by its path or by its
// own word; the receipts and the receiving requests are not.
#include <gtest/gtest.h>

#include <string>

#include "Classes/pelmora/Config/ConfigAwardEventVote.h"
#include "Classes/pelmora/Config/ConfigKeyquestOpen.h"
#include "Classes/pelmora/Config/ConfigPrinceEvolutionUseItem.h"
#include "Classes/pelmora/Config/ConfigPrinceStory.h"
#include "Classes/pelmora/Config/ConfigRaffleApply.h"
#include "Classes/pelmora/Config/ConfigScoreMode.h"
#include "Classes/pelmora/Config/PayingRequests.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "engine/base/Ref.h"

namespace {

template <class T> engine::RefPtr<T> made() {
    T* object = new T();
    engine::RefPtr<T> held(object);
    object->release();
    return held;
}

TEST(PayingRequestsTest, EverySpendingPathIsOnTheList) {
    const char* spending[] = {
        "gacha/play/playGacha",         // stones or tickets
        "gacha/play/decideChoiceGacha", // a paid choice draw
        "exchange/object/exchange",     // tickets and medals
        "exchange/object/multipleExchange",
        "event/exchange-event/exchange",   // jewels
        "sales/shop/buy/item",             // stones
        "sales/shop/recover/stamina",      // stones
        "sales/shop/recover/stamina/item", // a stamina item
        "sales/shop/multi/plus/cardmax",   // stones
        "sales/shop/plus/warehouse",       // stones
        "sales/purchase/start",            // an order
        "quest/continue/index",            // stones
        "scoremode/orb/recovery",          // stones for orbs
        "quest/keyquest/open",             // key items
        "raffle/top/apply",                // a raffle entry
        "raffle/top/doubleChance",         // the second entry
        "card/enhance/exec",               // gold and material princes
        "card/evolution/exec",             // gold and material princes
        "card/sale/exec",                  // princes
        "piece/enhance/exec",              // gold and material pieces
        "quest/play/start",                // stamina, tickets, items, stones
        "scoremode/play/start",            // orbs
        "puzzlemission/play/start",        // stamina
        "scoremodeultimate/play/start",    // a limited play of the day
        "account/present/saleOneOrb",      // orbs, for gold
        "account/present/saleAllOrb",
    };
    for (const char* path : spending) {
        SCOPED_TRACE(path);
        EXPECT_TRUE(PayingRequests::isPayingPath(path));
    }
    const char* receiving[] = {
        "sales/purchase/putAndroid", // the receipt of a payment made: sent again with its order
        "scoremode/disp/info",
        "scoremode/orb/send",
        "raffle/top/enter",
        "raffle/prize/receive",
        "quest/keyquest/enter",
        "mission/pass/receive",
        "event/exchange-event/top",
        // Sent again until the server takes it: it records what was already spent.
        "card/material/merge",
        // The battle of a play already started (and paid for by its start).
        "quest/battle/start",
    };
    for (const char* path : receiving) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(PayingRequests::isPayingPath(path));
    }
}

TEST(PayingRequestsTest, TheSpendingRequestObjectsArePaying) {
    // Sent to the paths of the list.
    EXPECT_TRUE(PayingRequests::isPaying(reqpath::ConfigScoreModeOrbCure::recovery,
                                         made<ConfigScoreModeOrbCure>().get()));
    EXPECT_TRUE(
        PayingRequests::isPaying(reqpath::ConfigKeyquestOpen::open, made<ConfigKeyquestOpen>().get()));
    EXPECT_TRUE(PayingRequests::isPaying(reqpath::ConfigRaffleApply::apply, made<ConfigRaffleApply>().get()));
    EXPECT_TRUE(
        PayingRequests::isPaying(reqpath::ConfigRaffleApply::doubleChance, made<ConfigRaffleApply>().get()));
    // Paying by their own word, whatever their path.
    EXPECT_TRUE(PayingRequests::isPaying("", ConfigPrinceStory::getInstance()));
    engine::RefPtr<ConfigPrinceEvolutionUseItem> useItem(ConfigPrinceEvolutionUseItem::create());
    EXPECT_TRUE(PayingRequests::isPaying("", useItem.get()));
    EXPECT_TRUE(PayingRequests::isPaying("", made<ConfigAwardEventVote>().get()));
}

} // namespace
