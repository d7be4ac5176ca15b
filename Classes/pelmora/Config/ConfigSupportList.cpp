/*
 * Stores the support deck of a successful reply in the player's table, through one shared request
 * object created and initialised on first use.
 */
#include "Classes/pelmora/Config/ConfigSupportList.h"

#include "Classes/pelmora/data/support/TUserSupportDao.h"

namespace {
ConfigSupportList* _pSingSupport = nullptr;
}

ConfigSupportList* ConfigSupportList::getInstance() {
    if (!_pSingSupport) {
        _pSingSupport = new ConfigSupportList();
        _pSingSupport->init();
    }
    return _pSingSupport;
}

void ConfigSupportList::destroyInstance() {
    // Gives up the shared reference; clearing the pointer lets the next getInstance() build a new
    // object.
    if (_pSingSupport) _pSingSupport->release();
    _pSingSupport = nullptr;
}

void ConfigSupportList::setup(const engine::ValueMap& reply) {
    // A refusal keeps the table; a success without "result" (or with an empty one) changes nothing.
    if (getResultCode() != 0) return;
    auto r = reply.find("result");
    if (r == reply.end()) return;
    const engine::ValueMap& result = r->second.asValueMap();
    if (result.empty()) return;
    engine::ValueMap row;
    if (auto s = result.find("tUserSupport"); s != result.end()) row = s->second.asValueMap();
    // Starts from the defaults and not from the row already stored.
    TUserSupport support;
    support.setup(row);
    TUserSupportDao::updateEntity(support);
}
