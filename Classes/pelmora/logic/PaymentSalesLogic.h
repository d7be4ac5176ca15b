#pragma once
// The sales of the paid items that the player is offered now: beginner, normal and
// pack sales, each sale once, in the order of the paid items.
#include <list>
#include <vector>

#include "Classes/pelmora/data/MSale.h"

class PaymentSalesLogic {
public:
    PaymentSalesLogic() = delete;
    static std::vector<MSale> findBeginnerSaleList();
    static std::vector<MSale> findNormalSaleList();
    static std::vector<MSale> findPackSaleList();

    // The player's beginner term: "beginner_term_hour" after the account's start; no
    // end when that is 0 or less.
    static bool isInBeginnerTerm();

    // The first pack of the list whose first paid item is on sale for the player now:
    // that item's id; 0 when none is.
    static int findPackActivePaymentItemId(const std::list<int>& packIds);
};
