// The journal of orders handed to the payment: two copies written in turn, the newest good one
// read; a file that cannot be read never throws, is set aside, never written over, and is
// reported so its orders are asked of the SDK; the journal of earlier builds is still read.
#include "Classes/pelmora/sdk/PaidOrderJournal.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/DamagedFile.h"
#include "tests/support/TempDir.h"

namespace {

using testsupport::Damage;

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
        EXPECT_TRUE(PaidOrderJournal::takeDamage());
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
    EXPECT_FALSE(PaidOrderJournal::takeDamage());
}

// The paid mark went into the newer copy; that copy damaged at rest in any way leaves the
// order as paying from the older one (the SDK is then asked about it), and nothing throws.
TEST(PaidOrderJournalTest, ADamagedNewestCopyFallsBackToTheOlderOne) {
    for (const auto& c : testsupport::kDamageCases) {
        SCOPED_TRACE(c.name);
        testsupport::TempFileRoot root;
        ASSERT_TRUE(PaidOrderJournal::markPaying("O1", R"({"productId":"coin_60"})"));
        ASSERT_TRUE(PaidOrderJournal::markPaid("O1", "K1"));
        const std::vector<std::string> files = PaidOrderJournal::files();
        ASSERT_EQ(files.size(), 3u);
        EXPECT_FALSE(root.exists("paying_orders.json")) << "the copies replace the earlier single file";
        EXPECT_FALSE(PaidOrderJournal::takeDamage());
        // The second write went into the second copy.
        testsupport::damageFile(files[2], c.kind);
        std::vector<PaidOrderJournal::Entry> kept;
        EXPECT_NO_THROW(kept = PaidOrderJournal::entries());
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(kept[0].outTradeNo, "O1");
        EXPECT_FALSE(kept[0].paid);
        EXPECT_EQ(kept[0].orderJson, R"({"productId":"coin_60"})");
        EXPECT_TRUE(PaidOrderJournal::takeDamage());
        EXPECT_FALSE(PaidOrderJournal::takeDamage()) << "reported once";
        // Marked again: the next write goes where the damaged copy was, the good one stays.
        EXPECT_TRUE(PaidOrderJournal::markPaid("O1", "K1"));
        kept = PaidOrderJournal::entries();
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_TRUE(kept[0].paid);
        EXPECT_FALSE(PaidOrderJournal::takeDamage());
        PaidOrderJournal::forget("O1");
        EXPECT_TRUE(PaidOrderJournal::entries().empty());
    }
}

// Both copies damaged: no orders, reported, and the next order is still written.
TEST(PaidOrderJournalTest, BothCopiesDamagedReadAsLostAndTakeTheNextOrder) {
    for (const auto& c : testsupport::kDamageCases) {
        SCOPED_TRACE(c.name);
        testsupport::TempFileRoot root;
        ASSERT_TRUE(PaidOrderJournal::markPaying("O1", "{}"));
        ASSERT_TRUE(PaidOrderJournal::markPaid("O1", "K1"));
        for (const std::string& f : PaidOrderJournal::files())
            testsupport::damageFile(f, c.kind);
        std::vector<PaidOrderJournal::Entry> kept;
        EXPECT_NO_THROW(kept = PaidOrderJournal::entries());
        EXPECT_TRUE(kept.empty());
        EXPECT_TRUE(PaidOrderJournal::takeDamage());
        EXPECT_TRUE(PaidOrderJournal::markPaying("O2", "{}"));
        kept = PaidOrderJournal::entries();
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(kept[0].outTradeNo, "O2");
        EXPECT_FALSE(PaidOrderJournal::takeDamage());
    }
}

// A folder where the earlier builds' journal was (it threw from the read at every start).
TEST(PaidOrderJournalTest, AFolderInPlaceOfTheJournalIsReportedNotThrown) {
    testsupport::TempFileRoot root;
    std::filesystem::create_directories(root.file("paying_orders.json/inside"));
    std::vector<PaidOrderJournal::Entry> kept;
    EXPECT_NO_THROW(kept = PaidOrderJournal::entries());
    EXPECT_TRUE(kept.empty());
    EXPECT_TRUE(PaidOrderJournal::takeDamage());
    EXPECT_NO_THROW(EXPECT_TRUE(PaidOrderJournal::markPaying("O1", "{}")));
    EXPECT_NO_THROW(EXPECT_TRUE(PaidOrderJournal::markPaid("O1", "K1")));
    ASSERT_EQ(PaidOrderJournal::entries().size(), 1u);
    EXPECT_TRUE(PaidOrderJournal::entries()[0].paid);
}

// A journal the earlier builds wrote (one file, no checks) is read, and moves into the copies
// at the next write.
TEST(PaidOrderJournalTest, TheJournalOfEarlierBuildsIsStillRead) {
    testsupport::TempFileRoot root;
    root.write(
        "paying_orders.json",
        R"({"orders":[{"outTradeNo":"O1","state":"paid","tradeNo":"K1","order":{"productId":"coin_60"}}]})");
    auto kept = PaidOrderJournal::entries();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_TRUE(kept[0].paid);
    EXPECT_EQ(kept[0].tradeNo, "K1");
    EXPECT_EQ(kept[0].orderJson, R"({"productId":"coin_60"})");
    EXPECT_FALSE(PaidOrderJournal::takeDamage());
    ASSERT_TRUE(PaidOrderJournal::markPaying("O2", "{}"));
    EXPECT_FALSE(root.exists("paying_orders.json"));
    kept = PaidOrderJournal::entries();
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0].outTradeNo, "O1");
    EXPECT_TRUE(kept[0].paid);
    EXPECT_EQ(kept[1].outTradeNo, "O2");
}

} // namespace
