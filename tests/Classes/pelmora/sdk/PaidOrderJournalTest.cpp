// The journal of orders handed to the payment: a journal that cannot be read is set aside,
// never written over, so the paid orders it may hold are not lost.
#include "Classes/pelmora/sdk/PaidOrderJournal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/TempDir.h"

namespace {

TEST(PaidOrderJournalTest, AnUnreadableJournalIsKeptAsideAndTheNewOrderWritten) {
    testsupport::TempFileRoot root;
    const std::string name = "paying_orders.json";
    ASSERT_EQ(PaidOrderJournal::path(), root.file(name));
    const std::vector<std::string> damaged = {R"({"orders":[{"outTradeNo":"O1","state":"pa)",
                                              R"({"orders":7})"};
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        SCOPED_TRACE(damaged[i]);
        root.write(name, damaged[i]);
        const std::string order = "N" + std::to_string(i);
        EXPECT_TRUE(PaidOrderJournal::markPaying(order, R"({"productId":"coin_60"})"));
        const std::string aside = name + ".bad" + (i == 0 ? "" : ".2");
        EXPECT_EQ(root.read(aside), damaged[i]) << "the damaged bytes are kept whole";
        const auto kept = PaidOrderJournal::entries();
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(kept[0].outTradeNo, order);
        EXPECT_TRUE(PaidOrderJournal::markPaid(order, "K1"));
        PaidOrderJournal::forget(order);
    }
    EXPECT_TRUE(root.exists(name + ".bad"));
    EXPECT_TRUE(root.exists(name + ".bad.2")) << "a second damaged journal does not replace the first";
    EXPECT_TRUE(PaidOrderJournal::entries().empty());
}

} // namespace
