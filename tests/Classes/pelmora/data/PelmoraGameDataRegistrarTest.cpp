#include "Classes/pelmora/data/PelmoraGameDataRegistrar.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Classes/pelmora/data/PelmoraGameDataRegistrarParts.h"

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
