#include "Classes/pelmora/data/PelmoraGameDataRegistrar.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Classes/pelmora/data/MasterDataManager.h"
#include "Classes/pelmora/data/PelmoraGameDataRegistrarParts.h"
#include "Classes/pelmora/data/UserDataManager.h"

// The tables register in one fixed order, whichever slice lists them: the player's tables from
// "TAccount" to "TAccountDate", the master tables from "MCard" to "MImageBoxQoro", each once.
TEST(PelmoraGameDataRegistrar, TablesRegisterInTheirFixedOrder) {
    struct Case {
        pelmora_registrar::Entries entries;
        std::size_t size;
        const char *first, *second, *last;
    } cases[] = {
        {pelmora_registrar::userEntries(), 58, "TAccount", "TAccountByAttributeSupport", "TAccountDate"},
        {pelmora_registrar::masterEntries(), 178, "MCard", "MCardEvolution", "MImageBoxQoro"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        ASSERT_EQ(c.entries.size(), c.size);
        EXPECT_EQ(c.entries[0].name, c.first);
        EXPECT_EQ(c.entries[1].name, c.second);
        EXPECT_EQ(c.entries.back().name, c.last);
        std::set<std::string> names;
        for (const auto& e : c.entries)
            EXPECT_TRUE(names.insert(e.name).second) << e.name << " twice";
    }
}

// Each table registers with its own load from the text form: a table without it would read
// every document through the parsed tree, the slow road.
TEST(PelmoraGameDataRegistrar, EachTableRegistersWithItsLoadFromTheText) {
    PelmoraGameDataRegistrar::getInstance()->registAll();
    const struct {
        pelmora_registrar::Entries entries;
        const DataManagerBase* manager;
    } cases[] = {
        {pelmora_registrar::userEntries(), UserDataManager::getInstance()},
        {pelmora_registrar::masterEntries(), MasterDataManager::getInstance()},
    };
    for (const auto& c : cases)
        for (const auto& e : c.entries) {
            SCOPED_TRACE(e.name);
            EXPECT_NE(e.stage, nullptr);
            EXPECT_EQ(c.manager->findStreamedLoad(e.name), e.stage);
        }
}
