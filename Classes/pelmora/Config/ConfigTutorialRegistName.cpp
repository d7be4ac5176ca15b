/*
 * Sends the names chosen on the tutorial's name screen and can store them in the account row.
 * setNames must come before send, because putBack builds the body from the two members. The reply
 * only moves the tutorial step; the names reach the account row through a separate storeNames
 * call.
 */
#include "Classes/pelmora/Config/ConfigTutorialRegistName.h"

#include "Classes/pelmora/data/TAccountDao.h"

ConfigTutorialRegistName* ConfigTutorialRegistName::create() {
    return engine::createAutoreleased<ConfigTutorialRegistName>();
}

ConfigTutorialRegistName::~ConfigTutorialRegistName() = default;

void ConfigTutorialRegistName::setNames(std::string nickname, std::string characterName) {
    _nickname = std::move(nickname);
    _characterName = std::move(characterName);
}

engine::ValueMap ConfigTutorialRegistName::putBack() {
    engine::ValueMap body;
    body["nickname"] = engine::Value(_nickname);
    body["characterName"] = engine::Value(_characterName);
    return body;
}

bool ConfigTutorialRegistName::send() {
    return ConfigBase::sendTo(kPath, false, false);
}

void ConfigTutorialRegistName::setup(const engine::ValueMap& reply) {
    ConfigTutorial::setup(reply);
}

// Updates a copy of the first account row and does nothing when there is none.
void ConfigTutorialRegistName::storeNames() const {
    auto [begin, end] = TAccountDao::selectAll();
    if (begin == end) return;
    TAccount row = begin->second;
    row.nickname = _nickname;
    row.characterName = _characterName;
    TAccountDao::updateEntity(row);
}
