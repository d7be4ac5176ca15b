/*
 * Queues granted compensations in the server's order: setup appends at the back and pop takes from
 * the front, both on the one shared object.
 */
#include "Classes/pelmora/Config/ConfigCompensation.h"

#include "Classes/pelmora/data/PartsBaseReader.h"

namespace {
ConfigCompensation* s_instance = nullptr;
}

void CompensationDto::setup(const engine::ValueMap& map) {
    presentTitle = PartsBaseReader::getDataStr(map, "presentTitle");
    presentMessage = PartsBaseReader::getDataStr(map, "presentMessage");
    objectType = PartsBaseReader::getDataInt(map, "objectType");
    objectId = PartsBaseReader::getDataLL(map, "objectId");
    amount = PartsBaseReader::getDataInt(map, "amount");
}

ConfigCompensation* ConfigCompensation::getInstance() {
    if (!s_instance) s_instance = new ConfigCompensation();
    return s_instance;
}

void ConfigCompensation::destroyInstance() {
    if (s_instance) s_instance->release();
    s_instance = nullptr;
}

ConfigCompensation::~ConfigCompensation() = default;

void ConfigCompensation::setup(const engine::ValueMap& map) {
    for (const engine::Value& entry : PartsBaseReader::getDataVec(map, "compensationDtoList")) {
        CompensationDto dto;
        // An entry that is not a map is still queued, with empty text and zeros, so the queue
        // grows by exactly the length of the list.
        if (entry.getType() == engine::Value::Type::MAP) dto.setup(entry.asValueMap());
        compensationQueue.push_back(std::move(dto));
    }
}

CompensationDto ConfigCompensation::pop() {
    // Taking the front of an empty deque is undefined, so the empty case returns first.
    if (compensationQueue.empty()) return {};
    // Moved out before pop_front, which destroys the element.
    CompensationDto front = std::move(compensationQueue.front());
    compensationQueue.pop_front();
    return front;
}
