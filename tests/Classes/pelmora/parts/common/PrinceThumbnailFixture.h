#pragma once
// Prince grids and items read from layout fixtures, with a few princes, a deck and the
// account in the tables; parts are read through the scene dump.
#include <cstdint>

#include "Classes/pelmora/parts/common/PrinceFaceMini.h"
#include "Classes/pelmora/parts/common/PrinceThumbnailViewItem.h"
#include "tests/Classes/pelmora/parts/common/MemopiThumbnailFixture.h"

class PrinceThumbnailFixture : public MemopiThumbnailFixture {
protected:
    void SetUp() override {
        MemopiThumbnailFixture::SetUp();
        auto* library = engine::NodeLoaderLibrary::getInstance();
        library->registerNodeLoader("PrinceThumbnailViewItem",
                                    BaseNodeLoader<PrinceThumbnailViewItem>::loader());
        library->registerNodeLoader("PrinceFaceMini", BaseNodeLoader<PrinceFaceMini>::loader());
    }
    static void card(std::int64_t userCardId, std::int64_t cardId, int cost, int level = 10) {
        MCard c;
        c.cardId = cardId;
        c.cost = cost;
        c.rare = 3;
        c.attr = 3;
        c.deckAssignType = 1;
        c.maxLimitBreakCount = 4;
        MCardDao::updateEntity(c);
        TUserCard u;
        u.userCardId = userCardId;
        u.cardId = cardId;
        u.cardLevel = level;
        u.maxCardLevel = 50;
        u.attackPoint = 200;
        u.cardCount = 1;
        TUserCardDao::updateEntity(u);
    }
};
