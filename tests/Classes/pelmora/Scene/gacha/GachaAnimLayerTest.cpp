// The draw animation shows every card, the new styles and the memory pieces that animate. A
// card or style naming no row (a master older than the server) is kept and shown with the
// style layout.
#include "Classes/pelmora/Scene/gacha/GachaAnimLayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MPrinceStyleDao.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "tests/support/TestAccess.h"

namespace {

using engine::Value;
using engine::ValueMap;

// Builds one draw result with a single id under `key`. Without `flag` the flag's key is absent
// altogether, which is how a new style arrives here; with it the key holds 1.
Value result(const char* key, long long id, const char* flag = nullptr) {
    ValueMap m;
    m[key] = Value(id);
    if (flag) m[flag] = Value(1);
    return Value(m);
}

// Rows exist for card 11, style 21 and pieces 31 and 32. Ids 99999 and 88 are left without one on
// purpose, to stand for a master behind the server.
TEST(GachaAnimLayerTest, EveryCardAndNewStyleIsShownAndOnlyAnimatedPieces) {
    MCard card;
    card.cardId = 11;
    MCardDao::updateEntity(card);
    MPrinceStyle style;
    style.princeStyleId = 21;
    MPrinceStyleDao::updateEntity(style);
    MMemoryPiece animated;
    animated.memoryPieceId = 31;
    // Apart from the id, this is what sets piece 31 apart from piece 32, so it decides which of
    // the two is shown.
    animated.deckAssignType = 1;
    MMemoryPiece still;
    still.memoryPieceId = 32;
    MMemoryPieceDao::updateEntity(animated);
    MMemoryPieceDao::updateEntity(still);

    // Nine results go in and five come out, in the order they were drawn. The duplicate of style
    // 21, piece 32, the item and the bare number drop out.
    const engine::ValueVector shown =
        testsupport::TestAccess::collectShownResultsOf<GachaAnimLayer>(engine::ValueVector{
            result("cardId", 11), result("cardId", 99999), // no card row
            result("princeStyleId", 21), result("princeStyleId", 21, "duplicateFlg"),
            result("princeStyleId", 88),                              // no style row
            result("memoryPieceId", 31), result("memoryPieceId", 32), // does not animate
            result("itemId", 2001),
            Value(7), // not a map
        });
    ASSERT_EQ(shown.size(), 5u);
    EXPECT_EQ(shown[0].asValueMap().at("cardId").asInt(), 11);
    EXPECT_EQ(shown[1].asValueMap().at("cardId").asInt(), 99999);
    EXPECT_EQ(shown[2].asValueMap().at("princeStyleId").asInt(), 21);
    EXPECT_EQ(shown[3].asValueMap().at("princeStyleId").asInt(), 88);
    EXPECT_EQ(shown[4].asValueMap().at("memoryPieceId").asInt(), 31);
}

TEST(GachaAnimLayerTest, TheMemoryWallIsFilledWithDistinctBackgroundsUpToEighteenTiles) {
    using Tile = GachaAnimLayer::MemopiAnimInfo;
    const std::vector<std::string>& backgrounds = GachaAnimLayer::memoryWallBackgroundList();
    // Thirty paths are more than the eighteen tiles of an empty wall, so even that wall can be
    // filled without a repeat.
    ASSERT_EQ(backgrounds.size(), 30u);
    struct Case {
        std::size_t pieces;
        std::size_t added;
    } cases[] = {{0, 18}, {5, 13}, {17, 1}, {18, 0}, {20, 0}};
    // The fill adds 18 minus the pieces: 5 pieces get 13 backgrounds. At 18 nothing is added, and
    // 20 pieces stay 20 rather than being cut.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pieces);
        std::vector<Tile> tiles(c.pieces, Tile{0, "piece.png", 0.77f});
        testsupport::TestAccess::fillMemoryWall<GachaAnimLayer>(tiles, 7);
        EXPECT_EQ(tiles.size(), std::max<std::size_t>(c.pieces, 18));
        std::set<std::string> added;
        // Backgrounds are appended after the pieces, so the check starts at the first index past
        // them.
        for (std::size_t i = c.pieces; i < tiles.size(); ++i) {
            EXPECT_EQ(tiles[i].type, 1);
            EXPECT_FLOAT_EQ(tiles[i].scale, 1.05f);
            EXPECT_NE(std::find(backgrounds.begin(), backgrounds.end(), tiles[i].imagePath),
                      backgrounds.end());
            added.insert(tiles[i].imagePath);
        }
        // A set swallows repeats, so its size matches the number added only if the paths differ.
        EXPECT_EQ(added.size(), c.added) << "no background twice";
    }
    // Another shuffle picks other backgrounds first.
    std::vector<Tile> one, other;
    testsupport::TestAccess::fillMemoryWall<GachaAnimLayer>(one, 1);
    testsupport::TestAccess::fillMemoryWall<GachaAnimLayer>(other, 2);
    std::vector<std::string> a, b;
    for (const Tile& t : one)
        a.push_back(t.imagePath);
    for (const Tile& t : other)
        b.push_back(t.imagePath);
    EXPECT_NE(a, b);
}

} // namespace
