// The new-visitor popup from its layout: at most three princes, in the order given, and the
// row of frames centred on the ones shown.
#include "Classes/pelmora/parts/guild/basis/NewVisitorPopup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/pelmora/data/MFacilityVisitCard.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/2d/Label.h"
#include "tests/Classes/pelmora/Scene/ScreenRequestFixture.h"
#include "tests/Classes/pelmora/Scene/guild/basis/GuildScreenTestSupport.h"

namespace {

// Writes four cards and a visitor for each, then opens the data of a fresh popup with the first
// one, two, three and four of them. The visitors carry only a card id, so the names expected on
// the labels have to come from the card rows stored beforehand. Each round checks the three frames
// and then the position of the row that holds them.
class NewVisitorPopupTest : public screenfixture::ScreenRequestTest {};

TEST_F(NewVisitorPopupTest, AtMostThreePrincesCentredOnTheirFrames) {
    std::vector<MFacilityVisitCard> cards;
    for (int i = 0; i < 4; ++i) {
        MCard card;
        card.cardId = 2001 + i;
        card.name = "Prince " + std::to_string(i);
        MCardDao::updateEntity(card);
        MFacilityVisitCard visitor;
        visitor.facilityId = 1;
        visitor.facilityLevel = 1 + i;
        visitor.seq = 1;
        visitor.cardId = card.cardId;
        cards.push_back(visitor);
    }
    for (std::size_t n : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE(n);
        // The popup is never added to a scene, so this reference is what keeps it alive for the
        // round.
        engine::RefPtr<NewVisitorPopup> popup(NewVisitorPopup::createFromFile());
        ASSERT_NE(popup, nullptr);
        popup->setDispData(1, std::vector<MFacilityVisitCard>(cards.begin(), cards.begin() + n));
        // Four visitors still give three shown, so the fourth round expects the same picture as
        // the third.
        const std::size_t shown = std::min<std::size_t>(n, 3);
        for (std::size_t i = 0; i < 3; ++i) {
            engine::Node* frame = guildscreen::find(popup.get(), "_cardNode[" + std::to_string(i) + "]");
            auto* name = dynamic_cast<engine::Label*>(
                guildscreen::find(popup.get(), "_cardNameLabel[" + std::to_string(i) + "]"));
            ASSERT_NE(frame, nullptr) << i;
            ASSERT_NE(name, nullptr) << i;
            EXPECT_EQ(frame->isVisible(), i < shown) << i;
            EXPECT_EQ(name->isVisible(), i < shown) << i;
            if (i < shown) {
                EXPECT_EQ(name->getString(), "Prince " + std::to_string(i));
            }
        }
        // The distance is measured from the layout's own frames, so moving them evenly in the
        // layout does not break the test.
        const float spacing = guildscreen::find(popup.get(), "_cardNode[1]")->getPositionX() -
                              guildscreen::find(popup.get(), "_cardNode[0]")->getPositionX();
        // With a distance of zero the expected position would be zero for every count, and the
        // next check would prove nothing.
        ASSERT_NE(spacing, 0.f);
        // The row moves left by half a distance for each frame after the first: 0 for one shown,
        // -0.5 distances for two, -1 for three and also for four given.
        EXPECT_FLOAT_EQ(guildscreen::find(popup.get(), "_cardListNode")->getPositionX(),
                        -0.5f * spacing * static_cast<float>(shown - 1));
    }
}

} // namespace
