/*
 * Makes the one guild profile store on first use and drops it, so the next getInstance starts from
 * a default profile.
 */
#include "Classes/pelmora/data/guild/GuildBasisDao.h"

namespace {
GuildBasisDao* s_instance = nullptr;
}

GuildBasisDao* GuildBasisDao::getInstance() {
    if (!s_instance) s_instance = new GuildBasisDao();
    return s_instance;
}

void GuildBasisDao::destroyInstance() {
    delete s_instance;
    s_instance = nullptr;
}
