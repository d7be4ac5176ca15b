// One candidate of the pickup prince picker (its voice actor line, its stars, its skill rows
// and the buttons that hand its card over) and the confirmation of the chosen ones.
#include "Classes/pelmora/parts/gacha/pickup/PickupPrinceCell.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/data/MCv.h"
#include "Classes/pelmora/data/MCvDao.h"
#include "Classes/pelmora/data/MCvInside.h"
#include "Classes/pelmora/data/MCvInsideDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardHaveSkillDao.h"
#include "Classes/pelmora/data/card/MCardSkillDao.h"
#include "Classes/pelmora/loader/LayoutClassLoaderLibrary.h"
#include "Classes/pelmora/parts/gacha/pickup/PickupPrinceConfirmPopup.h"
#include "engine/ui/ControlButton.h"
#include "tests/Classes/pelmora/parts/gacha/GachaFixture.h"

namespace {

// Loads candidate cells and confirmation popups from their layouts. Each test stores only the rows
// it needs, so a missing row is a case of its own.
class PickupPrinceCellTest : public GachaFixture {
protected:
    void SetUp() override {
        GachaFixture::SetUp();
        LayoutClassLoaderLibrary::getInstance()->registerCustomClassLoader();
    }
    void TearDown() override {
        // The base fixture goes down first; then the shared class loader library is purged, so the
        // next SetUp registers its loaders anew.
        GachaFixture::TearDown();
        LayoutClassLoaderLibrary::purgeSharedCustomClassLoaderLibrary();
    }
    // Stores a card with a rarity and a name made from its id; the rest keeps the defaults of
    // MCard.
    static void card(std::int64_t id, int rare) {
        MCard c;
        c.cardId = id;
        c.rare = rare;
        c.name = "P" + std::to_string(id);
        MCardDao::updateEntity(c);
    }
    // Links a card to a voice actor. Neither id has to exist as a row, which lets a test point a
    // card at an actor that is not stored. Each call here uses a new seqNo.
    static void voiceLink(int seqNo, std::int64_t cardId, std::int64_t cvId) {
        MCvInside inside;
        inside.cvId = cvId;
        inside.seqNo = seqNo;
        inside.cardId = cardId;
        MCvInsideDao::updateEntity(inside);
    }
    // Gives a fresh cell on each call, or null when the layout does not yield a PickupPrinceCell.
    // A new cell matters because setDispData writes over the texts of the layout.
    PickupPrinceCell* make() {
        auto* cell = dynamic_cast<PickupPrinceCell*>(PartsBase::loadUI(PickupPrinceCell::kLayout));
        if (cell) scene->addChild(cell);
        return cell;
    }
};

TEST_F(PickupPrinceCellTest, TheVoiceLineFollowsTheLinkEvenWithoutAName) {
    MCv named;
    named.cvId = 9;
    named.cvName = "Voice";
    MCvDao::updateEntity(named);
    MCv unnamed;
    unnamed.cvId = 10;
    MCvDao::updateEntity(unnamed);
    card(71, 4);
    card(72, 4);
    card(73, 4);
    voiceLink(1, 71, 9);
    voiceLink(2, 72, 10);
    voiceLink(3, 73, 404); // no actor row
    // The prefix depends on the link and the name on the actor row. Card 72 links to an actor
    // without a name and card 73 to one without a row, so both show a bare "CV:". Card 74 has no
    // link, and its line is left untouched.
    const struct {
        std::int64_t cardId;
        std::optional<std::string> line; // nothing: the layout's text stays
    } cases[] = {{71, "CV:Voice"}, {72, "CV:"}, {73, "CV:"}, {74, std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cardId);
        PickupPrinceCell* cell = make();
        ASSERT_NE(cell, nullptr);
        // Read before setDispData, since this is the text that must survive when a card has no
        // link.
        const std::string laidOut = cell->getText("txt_cv");
        cell->setDispData(c.cardId, false, false);
        EXPECT_EQ(cell->getText("txt_cv"), c.line.value_or(laidOut));
        cell->removeFromParent();
    }
}

TEST_F(PickupPrinceCellTest, StarsSkillsAndButtons) {
    card(81, 5);
    card(82, 7);
    card(83, 0);
    // Skills 1 and 2 share one text on purpose: card 81 owns both in the same division, and the
    // checks below ask only whether a line is shown, not which skill it came from.
    for (auto [skillId, detail] : {std::pair{1, "Lead"}, {2, "Lead"}, {3, "Battle"}}) {
        MCardSkill skill;
        skill.skillId = skillId;
        skill.skillDetail = detail;
        MCardSkillDao::updateEntity(skill);
    }
    // Each tuple is sequence, skill and division. Two rows fall in division 2, stored with the
    // later sequence first, and one in division 1. Cards 82 and 83 get no rows, so their skill
    // lines must be hidden.
    for (auto [seq, skillId, division] : {std::tuple{2, 2, 2}, {1, 1, 2}, {3, 3, 1}}) {
        MCardHaveSkill have;
        have.cardId = 81;
        have.seqNo = seq;
        have.skillId = skillId;
        have.skillDivision = division;
        MCardHaveSkillDao::updateEntity(have);
    }
    // The layout members run from img_rare1 to img_rare6. Rarity 5 shows five of them; rarity 7
    // lies beyond the last and shows none instead of six, and rarity 0 shows none either.
    const struct {
        std::int64_t cardId;
        int stars;
    } cases[] = {{81, 5}, {82, 0}, {83, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cardId);
        PickupPrinceCell* cell = make();
        ASSERT_NE(cell, nullptr);
        cell->setDispData(c.cardId, true, false);
        int shown = 0;
        for (int i = 1; i <= 6; ++i)
            shown += cell->getNodeVisible("img_rare" + std::to_string(i)) ? 1 : 0;
        EXPECT_EQ(shown, c.stars);
        // The second argument of setDispData greys the cell out and the third marks it as
        // selected. Passing true and false shows that the two do not get mixed up.
        EXPECT_TRUE(cell->getNodeVisible("node_grayout"));
        EXPECT_FALSE(cell->getNodeVisible("node_select"));
        const bool skills = c.cardId == 81;
        EXPECT_EQ(cell->getNodeVisible("txt_leader_skil"), skills);
        EXPECT_EQ(cell->getNodeVisible("txt_battle_skil"), skills);
        cell->removeFromParent();
    }

    PickupPrinceCell* cell = make();
    ASSERT_NE(cell, nullptr);
    cell->setDispData(81, false, true);
    std::vector<std::string> calls;
    cell->setCallbackOnInfo([&](std::int64_t id) { calls.push_back("info " + std::to_string(id)); });
    cell->setCallbackOnVoice([&](std::int64_t id) { calls.push_back("voice " + std::to_string(id)); });
    auto* info = dynamic_cast<engine::ControlButton*>(cell->getObject("btn_info"));
    auto* voice = dynamic_cast<engine::ControlButton*>(cell->getObject("btn_voice"));
    ASSERT_TRUE(info && voice);
    // A touch released outside the button counts as a press just like one released inside, while
    // control event 1 is ignored. Comparing the whole list checks the order, the number of calls
    // and the card id handed over.
    cell->btnEvent(info, PartsBase::kTouchUpInside);
    cell->btnEvent(voice, PartsBase::kTouchUpOutside);
    cell->btnEvent(info, 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"info 81", "voice 81"}));
}

} // namespace

namespace {

// The confirmation centres one, two or three chosen princes on the layout's spacing and tells
// the resets left, or that none is left.
TEST_F(PickupPrinceCellTest, TheConfirmationCentresTheChosenPrincesAndTellsTheResetsLeft) {
    card(91, 5);
    card(92, 4);
    card(93, 4);
    // Two princes sit half a spacing to each side of the middle, and three sit at -1, 0 and 1
    // spacings. In the last row two are chosen but card 404 has no row, so the other one is
    // centred alone.
    const struct {
        std::map<int, std::int64_t> chosen;
        int resets;
        std::vector<float> xs; // in units of the layout's spacing
    } cases[] = {
        {{{1, 91}}, 2, {0.f}},
        {{{1, 91}, {2, 92}}, 1, {-0.5f, 0.5f}},
        {{{1, 91}, {2, 92}, {3, 93}}, 0, {-1.f, 0.f, 1.f}},
        {{{1, 91}, {2, 404}}, 0, {0.f}}, // an unknown card takes no place
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen.size());
        PickupPrinceConfirmPopup* popup = PickupPrinceConfirmPopup::createPopup();
        ASSERT_NE(popup, nullptr);
        scene->addChild(popup);
        // Both the spacing and the height are taken from the untouched layout; setDispData moves
        // the thumbnails, so reading them later would compare the result with itself.
        const float d =
            std::abs(popup->getNodePositionX("nodeThumbnail1") - popup->getNodePositionX("nodeThumbnail2"));
        const float y = popup->getNodePositionY("nodeThumbnail2");
        // With a spacing of 0 each expected position would be 0 too, and the checks below could
        // not tell one arrangement from another.
        ASSERT_GT(d, 0.f);
        popup->setDispData(c.chosen, c.resets);
        for (int i = 1; i <= 3; ++i) {
            const std::string k = std::to_string(i);
            // This counts the positions expected, not the cards chosen, so an unknown card must
            // leave both its thumbnail and its name hidden.
            const bool shown = i <= static_cast<int>(c.xs.size());
            EXPECT_EQ(popup->getNodeVisible("nodeThumbnail" + k), shown) << i;
            EXPECT_EQ(popup->getNodeVisible("name" + k), shown) << i;
            if (shown) {
                EXPECT_FLOAT_EQ(popup->getNodePositionX("nodeThumbnail" + k), c.xs[i - 1] * d) << i;
                EXPECT_FLOAT_EQ(popup->getNodePositionY("nodeThumbnail" + k), y) << i;
            }
        }
        EXPECT_EQ(popup->getText("name1"), pickupPrinceLine(91));
        // Exactly one of the two warnings is shown, and a single reset left is enough for the
        // counting one.
        EXPECT_EQ(popup->getNodeVisible("textWarningResetCount"), c.resets >= 1);
        EXPECT_EQ(popup->getNodeVisible("textWarningNoReset"), c.resets < 1);
        if (c.resets >= 1) {
            // The expected text is built from the same text table entry, so a change of wording
            // there does not break the test.
            EXPECT_EQ(popup->getText("textWarningResetCount"),
                      PelmoraFormat::format(CCINIParserManager::getInstance()->getCNLang("10459"), c.resets));
        }
        popup->removeFromParent();
    }
}

} // namespace
