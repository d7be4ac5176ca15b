/*
 * Stores the step number a tutorial reply carries into the first account row, working on a copy
 * that updateEntity writes back.
 */
#include "Classes/pelmora/Config/ConfigTutorial.h"

#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/pelmora/data/TAccountDao.h"

ConfigTutorial::~ConfigTutorial() = default;

void ConfigTutorial::setup(const engine::ValueMap& reply) {
    const engine::ValueMap& result = PartsBaseReader::getDataMap(reply, "result");
    // A reply without the key leaves the stored step as it was.
    if (!result.count("nextTutorial")) return;
    auto [begin, end] = TAccountDao::selectAll();
    if (begin == end) return;
    TAccount row = begin->second;
    row.tutorial = PartsBaseReader::getDataInt(result, "nextTutorial");
    TAccountDao::updateEntity(row);
}
