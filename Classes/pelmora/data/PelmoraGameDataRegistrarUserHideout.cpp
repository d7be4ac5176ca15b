// One slice of the registration list: the player's hideout and date tables.
#include "Classes/pelmora/data/PelmoraGameDataRegistrarParts.h"

#include "Classes/pelmora/data/TAccountDateDao.h"
#include "Classes/pelmora/data/TAccountHideoutClothesDao.h"
#include "Classes/pelmora/data/TAccountHideoutDao.h"
#include "Classes/pelmora/data/TAccountHideoutPresentDao.h"

namespace pelmora_registrar {
// Appends the player's four hideout and date tables. TAccountHideoutPrince is not among them,
// because appendUserTables2 lists it; a row here too would put that name in the list twice.
void appendUserTablesHideout(Entries& out) {
    const Entries rows = {
        {"TAccountHideout", &TAccountHideoutDao::getInstance},
        {"TAccountHideoutClothes", &TAccountHideoutClothesDao::getInstance},
        {"TAccountHideoutPresent", &TAccountHideoutPresentDao::getInstance},
        {"TAccountDate", &TAccountDateDao::getInstance},
    };
    // Inserting at the end leaves the indexes of earlier entries unchanged.
    out.insert(out.end(), rows.begin(), rows.end());
}
} // namespace pelmora_registrar
