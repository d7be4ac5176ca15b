#pragma once
// The orders whose payment has been handed to the SDK, kept on disk from before the payment
// opens until the server has confirmed it: first as paying, then as paid from the moment the
// SDK reports the success on its own thread, before that report crosses to the main thread.
// A kill at any point leaves the order on disk; the next start asks the SDK about an order
// still paying and registers a paid one.
//
// Two copies are written in turn, each replaced whole (a temporary file renamed into place)
// and each with its own count, length and digest; a read takes the newest copy that passes
// its checks, so one damaged write or one copy damaged at rest loses nothing. A journal
// written by earlier builds (one file, no checks) is still read. A copy that cannot be read
// never throws: it is logged and noted (takeDamage), since an order it held may be gone and
// must be asked of the SDK. Any thread; no game object is touched.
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

    // "paying_orders.json" in the writable folder: the earlier builds' journal; the copies are
    // this name followed by ".1" and ".2".
    static std::string path();
    // Every file the journal may be held in: the earlier builds' file, then the two copies.
    static std::vector<std::string> files();

    // False (logged) when the order could not be written: the payment must not open then.
    static bool markPaying(const std::string& outTradeNo, const std::string& orderJson);
    // The SDK's success, from its own thread. False when the order is not in the journal.
    static bool markPaid(const std::string& outTradeNo, const std::string& tradeNo);
    static void forget(const std::string& outTradeNo);
    static std::vector<Entry> entries();

    // True once after a read met a journal file it could not read (missing checks, another
    // file's bytes, a folder, no permission): the orders it held are then to be asked of the SDK.
    static bool takeDamage();

    // The SDK's success report ({"out_trade_no", "korimo_trade_no"}) marks its order paid.
    static void notePaySuccess(const std::string& json);
};
