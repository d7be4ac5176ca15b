/*
 * Builds the popup from card master data in a scene and checks the texts it shows, its back key
 * and its buttons. The fixture registers the popup's node loader before each test and resets the
 * four DAOs the popup's skill and voice data go through. The first test fills those DAOs before
 * creating the popup; the other two pass a card with little more than an id and look only at open
 * state, callbacks and parent. Closing takes time, so they advance the clock before expecting the
 * popup to be gone from the scene.
 */
#include "Classes/pelmora/parts/gacha/others/GachaPrinceSimpleDetailPopup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/pelmora/data/MCvDao.h"
#include "Classes/pelmora/data/MCvInsideDao.h"
#include "Classes/pelmora/data/card/MCardHaveSkillDao.h"
#include "Classes/pelmora/data/card/MCardSkillDao.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Control.h"
#include "tests/Classes/pelmora/parts/gacha/GachaFixture.h"

namespace {

class GachaPrinceSimpleDetailPopupTest : public GachaFixture {
protected:
    void SetUp() override {
        GachaFixture::SetUp();
        engine::NodeLoaderLibrary::getInstance()->registerNodeLoader(
            "GachaPrinceSimpleDetailPopup", BaseNodeLoader<GachaPrinceSimpleDetailPopup>::loader());
    }
    void TearDown() override {
        // The DAOs are singletons, so rows written by one test would otherwise still be there for
        // the next one using card 20004.
        MCardHaveSkillDao::getInstance()->resetEntities(nullptr, false, false);
        MCardSkillDao::getInstance()->resetEntities(nullptr, false, false);
        MCvInsideDao::getInstance()->resetEntities(nullptr, false, false);
        MCvDao::getInstance()->resetEntities(nullptr, false, false);
        GachaFixture::TearDown();
    }
    // Writes both halves of a skill: the link from card 20004 and the skill row itself. They join
    // on skillId, 600 + seq, so seq 2 gives 602 in both; a different id in either would break the
    // join.
    static void skill(int seq, int division, const std::string& name) {
        MCardHaveSkill have;
        have.cardId = 20004;
        have.seqNo = seq;
        have.skillId = 600 + seq;
        have.skillDivision = division;
        MCardHaveSkillDao::updateEntity(have);
        MCardSkill row;
        row.skillId = 600 + seq;
        row.skillName = name;
        row.skillDetail = "short";
        MCardSkillDao::updateEntity(row);
    }
};

TEST_F(GachaPrinceSimpleDetailPopupTest, ACardWithOnlyASupportSkillShowsNoSkillAndItsSupportSkill) {
    // The only link has division 2, so the popup has a support skill to show and falls back to
    // text 02745 for the prince skill.
    skill(2, 2, "support");
    // Two actors are linked to the same card, but only the first is expected in the label.
    for (auto [cv, name] : std::vector<std::pair<int, const char*>>{{7, "First"}, {8, "Second"}}) {
        MCv actor;
        actor.cvId = cv;
        actor.cvName = name;
        MCvDao::updateEntity(actor);
        MCvInside link;
        link.cvId = cv;
        link.cardId = 20004;
        MCvInsideDao::updateEntity(link);
    }
    MCard card;
    card.cardId = 20004;
    card.name = "Fourth prince";
    card.maxLimitBreakCount = 4;
    card.maxCardLevel = 80;
    card.cost = 1234;
    GachaPrinceSimpleDetailPopup* popup = GachaPrinceSimpleDetailPopup::createPopup(card);
    ASSERT_NE(popup, nullptr);
    scene->addChild(popup);
    EXPECT_EQ(popup->getText("txt_prince_skill_name"), text("02745"));
    EXPECT_EQ(popup->getText("txt_prince_skill_detail"), "");
    EXPECT_FALSE(popup->getNodeVisible("node_prince_skill_piece"));
    EXPECT_EQ(popup->getText("txt_support_skill_name"), "support");
    // The detail text is just "short", which needs no separate detail button area.
    EXPECT_FALSE(popup->getNodeVisible("node_skill_detail")) << "both details fit";
    EXPECT_EQ(popup->getText("txt_limit_breakValue"), "0/4");
    EXPECT_EQ(popup->getText("txt_prince_level"), "1/80");
    EXPECT_EQ(popup->getText("txt_costValue"), "1,234");
    EXPECT_EQ(popup->getText("txt_cv"), "CV:First") << "the first link in key order";
    EXPECT_EQ(popup->getText("txt_prince_name"), "Fourth prince");
}

TEST_F(GachaPrinceSimpleDetailPopupTest, TheBackKeyClosesItOrRunsTheCloseCallback) {
    MCard card;
    card.cardId = 20004;
    GachaPrinceSimpleDetailPopup* popup = GachaPrinceSimpleDetailPopup::createPopup(card);
    ASSERT_NE(popup, nullptr);
    scene->addChild(popup);
    popup->open();
    seconds(0.5f);
    int closes = 0;
    // This callback only counts and never closes, so the popup must still be open after the key.
    popup->setCallbackOnClose([&](GachaPrinceSimpleDetailPopup*) { ++closes; });
    popup->execBackKey();
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(popup->isOpen()) << "closing is the callback's business";
    popup->setCallbackOnClose(nullptr);
    // Leaving the parent drops the scene's reference; this one keeps the popup alive for the
    // getParent check at the end.
    engine::RefPtr<GachaPrinceSimpleDetailPopup> keep(popup);
    popup->execBackKey();
    // Set again after closing has begun, so a second key that got through would raise the count to
    // 2.
    popup->setCallbackOnClose([&](GachaPrinceSimpleDetailPopup*) { ++closes; });
    popup->execBackKey();
    EXPECT_EQ(closes, 1) << "a second key while it closes is not taken";
    seconds(0.5f);
    EXPECT_EQ(popup->getParent(), nullptr) << "closed, it leaves its parent";
}

// Its buttons answer a release inside or outside only: close runs the callback or closes it,
// the skill detail runs its own callback; nothing is taken while it closes.
TEST_F(GachaPrinceSimpleDetailPopupTest, ButtonsTakeAReleaseOnlyAndNothingWhileClosing) {
    MCard card;
    card.cardId = 20004;
    GachaPrinceSimpleDetailPopup* popup = GachaPrinceSimpleDetailPopup::createPopup(card);
    ASSERT_NE(popup, nullptr);
    scene->addChild(popup);
    popup->open();
    seconds(0.5f);
    auto* close = dynamic_cast<engine::Control*>(popup->getObject("btn_close"));
    auto* detail = dynamic_cast<engine::Control*>(popup->getObject("btn_skill_detail"));
    ASSERT_TRUE(close && detail);
    std::vector<std::string> calls;
    popup->setCallbackOnClose([&](GachaPrinceSimpleDetailPopup*) { calls.push_back("close"); });
    popup->setCallbackOnSkillDetail([&](GachaPrinceSimpleDetailPopup*) { calls.push_back("detail"); });
    // Events 32 and 64 run the button's callback; 1, 2 and 16 must leave the list empty.
    const struct {
        engine::Control* button;
        unsigned int event;
        const char* call; // nullptr: ignored
    } presses[] = {
        {close, 32, "close"},   {close, 64, "close"},   {close, 1, nullptr},  {close, 16, nullptr},
        {detail, 32, "detail"}, {detail, 64, "detail"}, {detail, 2, nullptr},
    };
    for (const auto& p : presses) {
        SCOPED_TRACE(p.event);
        calls.clear();
        popup->btnEvent(p.button, p.event);
        // Comparing whole lists also catches a callback that runs twice or the other button's
        // callback.
        EXPECT_EQ(calls, p.call ? std::vector<std::string>{p.call} : std::vector<std::string>{});
    }
    popup->btnEvent(nullptr, 32);
    EXPECT_TRUE(popup->isOpen());
    // A control that is not a button is no press, even under a button's name.
    engine::RefPtr<engine::Control> plain(engine::Control::create());
    plain->setName("btn_close");
    calls.clear();
    popup->btnEvent(plain.get(), 32);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(popup->isOpen());

    // Without a close callback the close button closes it; then nothing more is taken.
    popup->setCallbackOnClose(nullptr);
    engine::RefPtr<GachaPrinceSimpleDetailPopup> keep(popup);
    popup->btnEvent(close, 32);
    // The open flag drops at once, while the parent is left only after the time below has passed.
    EXPECT_FALSE(popup->isOpen());
    calls.clear();
    // The detail callback is still set, so an accepted press would be recorded.
    popup->btnEvent(detail, 32);
    EXPECT_TRUE(calls.empty()) << "no skill detail over a popup on its way out";
    seconds(0.5f);
    EXPECT_EQ(popup->getParent(), nullptr);
}

} // namespace
