#include "Classes/pelmora/Config/ConfigCompensation.h"

#include "Classes/pelmora/parts/common/PartsBase.h"

namespace {
ConfigCompensation* s_instance = nullptr;
}

void CompensationDto::setup(const engine::ValueMap& map) {
    presentTitle = PartsBaseObj::getDataStr(map, "presentTitle");
    presentMessage = PartsBaseObj::getDataStr(map, "presentMessage");
    objectType = PartsBaseObj::getDataInt(map, "objectType");
    objectId = PartsBaseObj::getDataLL(map, "objectId");
    amount = PartsBaseObj::getDataInt(map, "amount");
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
    for (const engine::Value& entry : PartsBaseObj::getDataVec(map, "compensationDtoList")) {
        CompensationDto dto;
        if (entry.getType() == engine::Value::Type::MAP) dto.setup(entry.asValueMap());
        compensationQueue.push_back(std::move(dto));
    }
}

CompensationDto ConfigCompensation::pop() {
    if (compensationQueue.empty()) return {};
    CompensationDto front = std::move(compensationQueue.front());
    compensationQueue.pop_front();
    return front;
}
