#pragma once
// The sales of the paid items that the player is offered now: beginner, normal and
// pack sales, each sale once, in the order of the paid items.
#include <cstdint>
#include <list>
#include <vector>

#include "Classes/pelmora/data/MSale.h"

class PaymentSalesLogic {
public:
    PaymentSalesLogic() = delete;
    static std::vector<MSale> findBeginnerSaleList();
    static std::vector<MSale> findNormalSaleList();
    static std::vector<MSale> findPackSaleList();
    // The monthly spending limit of the player's age band: the last band (in key order)
    // holding the age wins; 0, no limit, when none does.
    static int getPaymentLimitAmount();
    // An item's price passes the limit (a price equal to it stays within).
    static bool isAboveLimit(int limit, std::int64_t amount) {
        return static_cast<std::int64_t>(limit) < amount;
    }

    // What the player may still buy of a sale: its maximum less the player's purchases.
    static int remainingPurchases(const MSale& sale);
    // A sale with a term is inside it from its start to its end, both included.
    static bool isInsideWindow(const MSale& sale);
    // The end of the beginner term in Unix seconds; 0 when the term has no end.
    static std::int64_t beginnerTermEnd();

    // The player's beginner term: "beginner_term_hour" after the account's start; no
    // end when that is 0 or less.
    static bool isInBeginnerTerm();

    // The first pack of the list whose first paid item is on sale for the player now:
    // that item's id; 0 when none is.
    static int findPackActivePaymentItemId(std::list<int> packIds);
};
