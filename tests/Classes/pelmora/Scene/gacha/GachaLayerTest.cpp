// The prince tab's banner above the list: only the leading banners of one priority count; a
// banner whose limited ticket the player holds wins, the ticket closest to its end first;
// otherwise the smallest banner id.
#include "Classes/pelmora/Scene/gacha/GachaLayer.h"

#include <gtest/gtest.h>

#include <list>
#include <string>
#include <vector>

#include "tests/support/TestAccess.h"

namespace {

// Type 3 goes with a param holding a ticket's item id as text in the cases below, while the
// default type 0 makes a plain banner that can win by its id.
MBanner banner(int id, int priority, int controlType = 0, const std::string& param = "") {
    MBanner b;
    b.bannerId = id;
    b.priority = priority;
    b.displayControlType = static_cast<DisplayControlType>(controlType);
    b.displayControlParam = param;
    return b;
}

// Condition type 1 is the one whose tickets count in the cases below, so a ticket built without
// the last argument is a usable one.
LimitExchangeTicketDto ticket(std::int64_t itemId, int remainTime, int conditionType = 1) {
    LimitExchangeTicketDto t;
    t.itemId = itemId;
    t.remainTime = remainTime;
    t.conditionType = conditionType;
    return t;
}

TEST(GachaLayerBannerTest, TheLeadingRunOfOnePriorityPicksTheHeldTicketClosestToItsEndElseTheSmallestId) {
    // Ticket 902 has the shortest time left, 60000, but condition type 2. Of the two usable ones,
    // 901 ends before 900, since 3600000 is less than 7200000.
    const std::vector<LimitExchangeTicketDto> tickets = {ticket(900, 7200000), ticket(901, 3600000),
                                                         ticket(902, 60000, 2)};
    const struct {
        const char* name;
        std::list<MBanner> banners;
        int chosen;
        // The item id of the ticket that decided the choice, or 0 when the banner won as a plain
        // one.
        std::int64_t ticketItem;
    } cases[] = {
        {"no banner", {}, 0, 0},
        {"plain: the smallest id", {banner(12, 5), banner(11, 5), banner(13, 5)}, 11, 0},
        {"a later priority is not looked at", {banner(12, 5), banner(3, 4)}, 12, 0},
        {"a held ticket beats a smaller id", {banner(5, 5), banner(20, 5, 3, "900")}, 20, 900},
        {"the ticket closest to its end", {banner(20, 5, 3, "900"), banner(21, 5, 3, "901")}, 21, 901},
        {"a plain banner after a ticket one loses", {banner(20, 5, 3, "900"), banner(1, 5)}, 20, 900},
        {"a ticket of another condition is plain", {banner(30, 5, 3, "902"), banner(31, 5)}, 30, 0},
        {"a ticket not held is plain", {banner(40, 5, 3, "999"), banner(41, 5)}, 40, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts as a ticket with item id 1, so an expected 0 holds only if the chooser overwrites
        // it when no ticket decides.
        LimitExchangeTicketDto shown = ticket(1, 1);
        const MBanner chosen =
            testsupport::TestAccess::chooseGachaBannerOf<GachaLayer>(c.banners, tickets, shown);
        EXPECT_EQ(chosen.bannerId, c.chosen);
        EXPECT_EQ(shown.itemId, c.ticketItem);
    }
}

} // namespace
