#include "Classes/pelmora/Config/ConfigTutorial.h"

#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/parts/common/PartsBase.h"

ConfigTutorial::~ConfigTutorial() = default;

void ConfigTutorial::setup(const engine::ValueMap& reply) {
    const engine::ValueMap& result = PartsBaseObj::getDataMap(reply, "result");
    if (!result.count("nextTutorial")) return;
    auto [begin, end] = TAccountDao::selectAll();
    if (begin == end) return;
    TAccount row = begin->second;
    row.tutorial = PartsBaseObj::getDataInt(result, "nextTutorial");
    TAccountDao::updateEntity(row);
}
