// One slice of the registration list; the slices compile side by side.
#include "Classes/pelmora/data/PelmoraGameDataRegistrarParts.h"

#include "Classes/pelmora/data/MAppConfigDao.h"
#include "Classes/pelmora/data/MMasterOptionDao.h"
#include "Classes/pelmora/data/MMasterVersionDao.h"
#include "Classes/pelmora/data/card/MAlternativeCardDao.h"
#include "Classes/pelmora/data/card/MCardCountryDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardEvolutionDao.h"
#include "Classes/pelmora/data/card/MCardHaveSkillDao.h"
#include "Classes/pelmora/data/card/MCardLevelUpExpDao.h"
#include "Classes/pelmora/data/card/MCardTextOptionDao.h"
#include "Classes/pelmora/data/card/MCardViewOptionDao.h"
#include "Classes/pelmora/data/card/MCharacterDao.h"
#include "Classes/pelmora/data/card/MEvolutionSacrificeDao.h"
#include "Classes/pelmora/data/card/MImageBoxQoroDao.h"
#include "Classes/pelmora/data/card/MObjectResourceVersionDao.h"
#include "Classes/pelmora/data/card/MPreloadCardDao.h"

namespace pelmora_registrar {
// Adds the basic card tables along with the version, config and option tables, as the first group
// masterEntries collects. The order of the rows is not the order of registration: MMasterVersion
// stands first here but has rank 37 in kMasterOrder, so MCard with rank 0 is made and registered
// ahead of it.
void appendMasterTables1(Entries& out) {
    // Each row pairs a table name with the address of a getInstance function. Nothing is called
    // here; inOrder calls it once the whole list is sorted.
    const Entries rows = {
        {"MMasterVersion", &MMasterVersionDao::getInstance},
        {"MAppConfig", &MAppConfigDao::getInstance},
        {"MMasterOption", &MMasterOptionDao::getInstance},
        {"MCard", &MCardDao::getInstance},
        {"MCardCountry", &MCardCountryDao::getInstance},
        {"MCharacter", &MCharacterDao::getInstance},
        {"MAlternativeCard", &MAlternativeCardDao::getInstance},
        {"MCardViewOption", &MCardViewOptionDao::getInstance},
        {"MCardTextOption", &MCardTextOptionDao::getInstance},
        {"MCardLevelUpExp", &MCardLevelUpExpDao::getInstance},
        {"MCardEvolution", &MCardEvolutionDao::getInstance},
        {"MEvolutionSacrifice", &MEvolutionSacrificeDao::getInstance},
        {"MObjectResourceVersion", &MObjectResourceVersionDao::getInstance},
        {"MPreloadCard", &MPreloadCardDao::getInstance},
        {"MImageBoxQoro", &MImageBoxQoroDao::getInstance},
        {"MCardHaveSkill", &MCardHaveSkillDao::getInstance},
    };
    // Appends behind what out already holds and leaves those entries alone, so the groups can
    // share one list.
    out.insert(out.end(), rows.begin(), rows.end());
}
} // namespace pelmora_registrar
