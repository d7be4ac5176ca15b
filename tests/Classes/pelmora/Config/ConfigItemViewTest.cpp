// The item view reply: the player's counts and the item rows it names, nothing else.
#include <gtest/gtest.h>

#include <string>

#include "Classes/pelmora/Config/ConfigItemView.h"
#include "Classes/pelmora/data/MItemDao.h"
#include "Classes/pelmora/data/TUserItemDao.h"
#include "Classes/zelklib/utils/CCJSONConverter.h"
#include "engine/base/Ref.h"

namespace {
engine::ValueMap json(const std::string& text) {
    return CCJSONConverter::getInstance()->dictionaryFrom(text.c_str());
}
} // namespace

TEST(ConfigItemViewTest, StoresTheNamedRowsAndSkipsAnEntryWithoutItsRow) {
    TUserItemDao::destroyInstance();
    MItemDao::destroyInstance();
    engine::RefPtr<ConfigItemView> view = new ConfigItemView();
    view->release();
    view->setup(json(R"({"status":0,"result":{"removeItemList":[
        {"tUserItem":{"accountId":"42","itemId":7,"num":3}},{"other":1},{"tUserItem":"x"}],
        "mItemList":[{"itemId":7,"itemName":"seed"}]}})"));
    EXPECT_EQ(TUserItemDao::countAll(), 1);
    EXPECT_EQ(TUserItemDao::selectById(42, 7).num, 3);
    EXPECT_FALSE(TUserItemDao::isById(0, 0));
    EXPECT_EQ(MItemDao::selectById(7).itemName, "seed");

    // Without "removeItemList" the item rows still go in; without either nothing changes.
    view->setup(json(R"({"status":0,"result":{"mItemList":[{"itemId":8}]}})"));
    view->setup(json(R"({"status":0,"result":{}})"));
    EXPECT_EQ(TUserItemDao::countAll(), 1);
    EXPECT_EQ(MItemDao::countAll(), 2);
    TUserItemDao::destroyInstance();
    MItemDao::destroyInstance();
}
