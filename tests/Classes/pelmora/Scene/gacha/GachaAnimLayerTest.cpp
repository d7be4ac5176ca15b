// The draw animation shows the results that name a row: cards with a card row, new styles
// with a style row, memory pieces that animate. A result naming no row (a master older than
// the server) is left out instead of being played with a layout that is not there.
#include "Classes/pelmora/Scene/gacha/GachaAnimLayer.h"

#include <gtest/gtest.h>

#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MPrinceStyleDao.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"

namespace {

using engine::Value;
using engine::ValueMap;

Value result(const char* key, long long id, const char* flag = nullptr) {
    ValueMap m;
    m[key] = Value(id);
    if (flag) m[flag] = Value(1);
    return Value(m);
}

TEST(GachaAnimLayerTest, OnlyResultsThatNameARowAreShown) {
    MCard card;
    card.cardId = 11;
    MCardDao::updateEntity(card);
    MPrinceStyle style;
    style.princeStyleId = 21;
    MPrinceStyleDao::updateEntity(style);
    MMemoryPiece animated;
    animated.memoryPieceId = 31;
    animated.deckAssignType = 1;
    MMemoryPiece still;
    still.memoryPieceId = 32;
    MMemoryPieceDao::updateEntity(animated);
    MMemoryPieceDao::updateEntity(still);

    const engine::ValueVector shown = GachaAnimLayer::collectShownResults({
        result("cardId", 11), result("cardId", 99999), // no card row
        result("princeStyleId", 21), result("princeStyleId", 21, "duplicateFlg"),
        result("princeStyleId", 88),                              // no style row
        result("memoryPieceId", 31), result("memoryPieceId", 32), // does not animate
        result("itemId", 2001),
        Value(7), // not a map
    });
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].asValueMap().at("cardId").asInt(), 11);
    EXPECT_EQ(shown[1].asValueMap().at("princeStyleId").asInt(), 21);
    EXPECT_EQ(shown[2].asValueMap().at("memoryPieceId").asInt(), 31);
}

} // namespace
