// "card/support/setAttrSupport" sends both ids as decimal text, 0 for no memory piece.
#include <gtest/gtest.h>

#include "Classes/pelmora/Config/ConfigSupportUpdate.h"
#include "engine/base/Ref.h"

namespace {

// Builds the body with putBack and checks it without sending. The card id 5000000001 does not fit
// in 32 bits, so a narrowing on the way would change the text, and the unset memory piece id still
// goes out as "0".
TEST(ConfigSupportUpdateTest, BodyCarriesBothIdsAsText) {
    engine::RefPtr<ConfigSupportUpdate> update(engine::createAutoreleased<ConfigSupportUpdate>());
    update->userCardId = 5000000001;
    engine::ValueMap body = update->putBack();
    EXPECT_EQ(body.at("userCardId").getType(), engine::Value::Type::STRING);
    EXPECT_EQ(body.at("userCardId").asString(), "5000000001");
    EXPECT_EQ(body.at("userMemoryPieceId").asString(), "0");
    update->userMemoryPieceId = 7;
    EXPECT_EQ(update->putBack().at("userMemoryPieceId").asString(), "7");
}

} // namespace
