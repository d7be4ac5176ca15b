/*
 * Tells by Dao name whether the registered null record is a default one, with nullopt for a name
 * without a row, so that a missing entry is not mistaken for false.
 */
#include "tests/Classes/pelmora/data/card/CardTableTestSupport.h"

#include "Classes/pelmora/data/null/NullRecordRegistry.h"

namespace cardtest {

std::optional<bool> nullRecordIsDefault(const std::string& daoName) {
    const NullRecordRegistry::Row* row = NullRecordRegistry::find(daoName);
    if (!row) return std::nullopt;
    return row->isDefault();
}

} // namespace cardtest
