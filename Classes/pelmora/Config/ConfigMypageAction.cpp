/*
 * Feeds and serves the queue of home screen actions. It fills in two ways: ConfigMypage passes on
 * part of the home reply through setupData, and this object's own get request arrives there
 * through setup. Readers take a copy of the list and call pop to remove the front action.
 */
#include "Classes/pelmora/Config/ConfigMypageAction.h"

#include "Classes/pelmora/Config/ConfigPlayMovieGet.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/data/PartsBaseReader.h"

const std::string& ConfigMypageAction::API_GET = reqpath::MypageInterupt::get;
const std::string& ConfigMypageAction::API_UPDATE = reqpath::MypageInterupt::update;

namespace {
ConfigMypageAction* s_instance = nullptr;
}

ConfigMypageAction* ConfigMypageAction::getInstance() {
    if (!s_instance) s_instance = new ConfigMypageAction();
    return s_instance;
}

void ConfigMypageAction::destroyInstance() {
    if (s_instance) s_instance->release();
    s_instance = nullptr;
}

ConfigMypageAction::~ConfigMypageAction() = default;

engine::ValueVector ConfigMypageAction::getMypageActionList() {
    return actionList;
}

void ConfigMypageAction::setMypageActionList(const engine::ValueVector& list) {
    actionList = list;
}

void ConfigMypageAction::pop() {
    if (!actionList.empty()) actionList.erase(actionList.begin());
}

void ConfigMypageAction::setupData(const engine::ValueMap& map) {
    if (map.empty()) return;
    // From here the old queue is gone: a map that has content but no actions leaves it empty.
    actionList.clear();
    for (const engine::Value& action : PartsBaseReader::getDataVec(map, "actionList")) {
        // Actions with "processType" 1 also go to ConfigPlayMovieGet, before being queued like the
        // rest.
        if (action.getType() == engine::Value::Type::MAP &&
            PartsBaseReader::getDataInt(action.asValueMap(), "processType") == 1)
            ConfigPlayMovieGet::getInstance()->setupData(action.asValueMap());
        actionList.push_back(action);
    }
}

void ConfigMypageAction::setup(const engine::ValueMap& reply) {
    // An update reply or a failed get leaves the queue alone.
    if (getResultCode() != 0 || m_apiPath != API_GET) return;
    auto result = reply.find("result");
    if (result == reply.end() || result->second.getType() != engine::Value::Type::MAP) return;
    setupData(result->second.asValueMap());
}

engine::ValueMap ConfigMypageAction::putBack() {
    if (m_apiPath == API_GET) return {{"sceneType", engine::Value(std::to_string(sceneType))}};
    if (m_apiPath == API_UPDATE) return {{"actionId", engine::Value(actionId)}};
    return {};
}
