// The outfit requests against the fixture server: their bodies, and the change each taken
// request makes to the player's style and card rows.
#include "Classes/pelmora/Config/ConfigStyleChange.h"

#include <string>

#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/card/TUserPrinceStyleDao.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "tests/support/GameRequestFixture.h"

namespace {

using requestfixture::GameRequestTest;

// Past 2^31: an id cut to 32 bits would miss the player's style rows. Where `long` is 64 bits
// nothing cuts it; the id guards the builds with a 32-bit `long`.
constexpr std::int64_t kAccount = 3000000001;
// The starting states differ on purpose: A is worn by card 1, B by card 2, and C has no wearer and
// status 0.
constexpr std::int64_t kStyleA = 70001, kStyleB = 70002, kStyleC = 70003;

// Each test sends its request through the fixture server and then reads the card and style rows
// back. Who wears what is stored twice, as princeStyleId on the card and ownUserCardId on the
// style, so a change has to keep both sides in step; 0 means none on either side.
class ConfigStyleChangeTest : public GameRequestTest {
protected:
    void SetUp() override {
        GameRequestTest::SetUp();
        PlatformUtils::set64AccoutId(std::to_string(kAccount));
        // The default replies carry an empty result, so the row changes the tests see come from
        // the request's own fields and not from data in the answer.
        for (std::string path :
             {"card/style/newFlg", "card/style/changeStatus", "card/style/equip", "card/style/remove"})
            server->setReply(path, R"({"status":0,"result":{}})");
        card(1, kStyleA);
        card(2, kStyleB);
        card(3, 0);
        style(kStyleA, 3, 1);
        style(kStyleB, 3, 2);
        style(kStyleC, 0, 0);
    }
    static void card(std::int64_t id, std::int64_t styleId) {
        TUserCard c;
        c.userCardId = id;
        c.princeStyleId = styleId;
        TUserCardDao::updateEntity(c);
    }
    static void style(std::int64_t id, int status, std::int64_t wearer) {
        TUserPrinceStyle s;
        s.accountId = kAccount;
        s.princeStyleId = id;
        s.status = status;
        s.ownUserCardId = wearer;
        TUserPrinceStyleDao::updateEntity(s);
    }
    static const TUserPrinceStyle& row(std::int64_t id) {
        return TUserPrinceStyleDao::selectById(kAccount, id);
    }
    // The wait lets the reply be handled before the caller reads rows. A failed ASSERT_TRUE leaves
    // this helper alone, not the calling test, whose later checks still run.
    void send(ConfigBase* request, const std::string& path) {
        ASSERT_TRUE(request->sendTo(path, false, false));
        waitIdle();
    }
};

TEST_F(ConfigStyleChangeTest, EquipTakesTheStyleFromItsWearerAndTheCardOffItsOld) {
    engine::RefPtr<ConfigStyleChange> change(new ConfigStyleChange());
    // A new object starts with one reference and the RefPtr adds its own. This release drops the
    // first, leaving the RefPtr as the sole holder.
    change->release();
    // Card 1 wears A and card 2 wears B, so this one equip touches four rows: A loses its wearer,
    // card 1 gets B, card 2 drops to 0, and B names card 1.
    change->userCardId = 1;
    change->princeStyleId = kStyleB;
    send(change.get(), reqpath::PrinceDetailLayer::styleEquip);
    EXPECT_EQ(lastBody(), R"({"princeStyleId":"70002","userCardId":"1"})") << "no status when 0";
    EXPECT_EQ(row(kStyleA).status, 2);
    EXPECT_EQ(row(kStyleA).ownUserCardId, 0);
    EXPECT_EQ(TUserCardDao::selectById(1).princeStyleId, kStyleB);
    EXPECT_EQ(TUserCardDao::selectById(2).princeStyleId, 0) << "one wearer at a time";
    EXPECT_EQ(row(kStyleB).status, 3);
    EXPECT_EQ(row(kStyleB).ownUserCardId, 1);

    // Remove: no wearer, seen.
    send(change.get(), reqpath::PrinceDetailLayer::styleRemove);
    EXPECT_EQ(row(kStyleB).status, 2);
    EXPECT_EQ(row(kStyleB).ownUserCardId, 0);
    EXPECT_EQ(TUserCardDao::selectById(1).princeStyleId, 0);

    // A refused equip changes nothing.
    server->setReply("card/style/equip", R"({"status":12,"result":{}})");
    // Card 3 and style C start without a link, so any change made despite status 12 would show in
    // one of the two rows.
    change->userCardId = 3;
    change->princeStyleId = kStyleC;
    send(change.get(), reqpath::PrinceDetailLayer::styleEquip);
    EXPECT_EQ(TUserCardDao::selectById(3).princeStyleId, 0);
    EXPECT_EQ(row(kStyleC).status, 0);
}

TEST_F(ConfigStyleChangeTest, StatusAndSeenMarks) {
    engine::RefPtr<ConfigStyleChange> change(new ConfigStyleChange());
    change->release();
    change->princeStyleId = kStyleC;
    change->status = 1;
    send(change.get(), reqpath::ConfigStyleChange::changeStatus);
    // Once it is not 0 the status joins the body. The card id goes out even when unset, as "0", so
    // the leaving out of zeros applies to the status and not to the card.
    EXPECT_EQ(lastBody(), R"({"princeStyleId":"70003","status":"1","userCardId":"0"})");
    EXPECT_EQ(row(kStyleC).status, 1);

    engine::RefPtr<ConfigStyleNewFlg> seen(new ConfigStyleNewFlg());
    seen->release();
    send(seen.get(), reqpath::ConfigStyleNewFlg::RequestTag);
    // An empty id list is still sent as an empty array, and it marks nothing: C keeps the 1 set
    // above.
    EXPECT_EQ(lastBody(), R"({"princeStyleIds":[]})");
    EXPECT_EQ(row(kStyleC).status, 1);
    seen->princeStyleIds = {kStyleC, kStyleA, 79999}; // one the player does not hold
    send(seen.get(), reqpath::ConfigStyleNewFlg::RequestTag);
    // The ids go out in the order given, including the one without a row; the last check shows
    // that marking it does not create one.
    EXPECT_EQ(lastBody(), R"({"princeStyleIds":["70003","70001","79999"]})");
    EXPECT_EQ(row(kStyleC).status, 2);
    EXPECT_EQ(row(kStyleA).status, 2);
    EXPECT_FALSE(TUserPrinceStyleDao::isById(kAccount, 79999));
}

} // namespace
