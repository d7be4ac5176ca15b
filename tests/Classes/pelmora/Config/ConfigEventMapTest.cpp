// The event map's summary and the event area's quest list: keys a reply leaves out keep
// their last value, ids travel in 64 bits, a failure changes nothing.
#include <gtest/gtest.h>

#include <string>

#include "Classes/pelmora/Config/ConfigEventMap.h"
#include "Classes/pelmora/Config/ConfigEventQuestList.h"
#include "Classes/zelklib/utils/CCJSONConverter.h"

namespace {

// Opens the result code and setup() to the tests. Base is a template parameter, so inherited
// members are found only through this->.
template <class Base> struct Probe : Base {
    void code(int c) { this->m_resultCode = c; }
    void reply(const std::string& text) {
        this->setup(CCJSONConverter::getInstance()->dictionaryFrom(text.c_str()));
    }
};

// The RefPtr takes its own reference before release() drops the one from new, which leaves it the
// sole owner. Releasing first would destroy the object before it could be returned.
template <class T> engine::RefPtr<Probe<T>> make() {
    auto* p = new Probe<T>();
    p->init();
    engine::RefPtr<Probe<T>> kept(p);
    p->release();
    return kept;
}

TEST(ConfigEventMapTest, KeysLeftOutKeepTheirValueAndIdsAreWhole) {
    auto map = make<ConfigEventMap>();
    EXPECT_EQ(map->putBack().at("eventId").asString(), "0");
    // This id does not fit in 32 bits, and the body carries it as text.
    map->requestEventId = 5000000001LL;
    EXPECT_EQ(map->putBack().at("eventId").asString(), "5000000001");
    map->reply(R"({"result":{"eventId":"5000000001","eventStatus":0,"guildEventStatus":1,
        "bonusEffect":"x1.5","nextPointRewardDto":{"currentPoint":"1200"},"joinGuildFlg":true}})");
    EXPECT_EQ(map->getEventId(), 5000000001LL);
    EXPECT_EQ(map->getGuildEventStatus(), 1);
    EXPECT_EQ(map->getNextPointRewardDto().at("currentPoint").asString(), "1200");
    map->reply(R"({"result":{"eventStatus":2}})");
    EXPECT_EQ(map->getEventStatus(), 2);
    EXPECT_EQ(map->getBonusEffect(), "x1.5");
    EXPECT_TRUE(map->getJoinGuildFlg());
    // The code stays set for the replies that follow; a value other than 0 marks them as failed,
    // so the status 0 and the empty bonus below are ignored.
    map->code(1);
    map->reply(R"({"result":{"eventStatus":0,"bonusEffect":""}})");
    EXPECT_EQ(map->getEventStatus(), 2);
    EXPECT_EQ(map->getBonusEffect(), "x1.5");
}

TEST(ConfigEventMapTest, TheQuestListKeepsItsListOnAnEmptyResult) {
    auto list = make<ConfigEventQuestList>();
    list->setAreaId(3000000002LL);
    EXPECT_EQ(list->putBack().at("areaId").asString(), "3000000002");
    list->reply(R"({"result":{"eventQuestDtoList":[{},{}]}})");
    EXPECT_EQ(list->getEventQuestGroupDtoList().size(), 2u);
    list->reply(R"({"result":{}})");
    EXPECT_EQ(list->getEventQuestGroupDtoList().size(), 2u);
    // A result that has content but no quest list empties the list, whereas the wholly empty
    // result above left both entries in place.
    list->reply(R"({"result":{"other":1}})");
    EXPECT_TRUE(list->getEventQuestGroupDtoList().empty());
}

} // namespace
