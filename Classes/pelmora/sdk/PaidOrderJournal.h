#pragma once
// The orders whose payment has been handed to the SDK, kept on disk from before the payment
// opens until the server has confirmed it: first as paying, then as paid from the moment the
// SDK reports the success on its own thread, before that report crosses to the main thread.
// A kill at any point leaves the order on disk; the next start asks the SDK about an order
// still paying and registers a paid one. Every write replaces the file whole (a temporary
// file renamed into place). Any thread; no game object is touched.
#include <string>
#include <vector>

class PaidOrderJournal {
public:
    struct Entry {
        std::string outTradeNo; // the game server's order number
        bool paid = false;
        std::string tradeNo;   // the SDK's trade number, once paid
        std::string orderJson; // what the purchase flow needs to register it, as its own object
    };

    // "paying_orders.json" in the writable folder.
    static std::string path();

    // False (logged) when the order could not be written: the payment must not open then.
    static bool markPaying(const std::string& outTradeNo, const std::string& orderJson);
    // The SDK's success, from its own thread. False when the order is not in the journal.
    static bool markPaid(const std::string& outTradeNo, const std::string& tradeNo);
    static void forget(const std::string& outTradeNo);
    static std::vector<Entry> entries();

    // The SDK's success report ({"out_trade_no", "korimo_trade_no"}) marks its order paid.
    static void notePaySuccess(const std::string& json);
};
