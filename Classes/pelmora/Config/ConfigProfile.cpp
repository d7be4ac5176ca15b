#include "Classes/pelmora/Config/ConfigProfile.h"

#include <cstdio>
#include <cstdlib>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/zelklib/network/RefusalReaders.h"
#include "engine/base/Log.h"

namespace {
ConfigBirthDay* s_birthDay = nullptr;

struct Field {
    const char* bodyKey;
    const char* replyKey;
    std::string ConfigProfile::*member;
};

// Indexed by the update type; the body key of the heroine's name is all lower case.
const Field* fieldOf(ConfigProfile::ProfileUpdateType type) {
    static const Field fields[] = {
        {"nickname", "nickname", &ConfigProfile::playerName},
        {"charactername", "characterName", &ConfigProfile::heroineName},
        {"profileMessage", "profileMessage", &ConfigProfile::message},
        {"birth", "birth", &ConfigProfile::birthday},
        {"birth", "birth", &ConfigProfile::birthYearMonth},
    };
    const int i = static_cast<int>(type);
    return i >= 1 && i <= 5 ? &fields[i - 1] : nullptr;
}
} // namespace

engine::ValueMap ConfigProfile::putBack() {
    const Field* f = fieldOf(updateType);
    if (!f) return {};
    return {{f->bodyKey, engine::Value(this->*(f->member))}};
}

void ConfigProfile::setup(const engine::ValueMap& reply) {
    status = PartsBaseReader::getDataInt(reply, "status");
    if (status == 17) return; // a forbidden word: every text stays
    const Field* f = fieldOf(updateType);
    if (!f) return;
    // Another refusal without "result" keeps the text it had.
    auto result = reply.find("result");
    if (result == reply.end() || result->second.getType() != engine::Value::Type::MAP) return;
    const engine::ValueMap& fields = result->second.asValueMap();
    // An accepted change whose reply leaves its field out keeps the value sent: an empty one
    // would be written into the account (an empty birth asks the player for it again).
    const auto field = fields.find(f->replyKey);
    if (field == fields.end() || field->second.isNull()) {
        engine::log(engine::LogLevel::Error, "ConfigProfile: reply without \"%s\"; the value sent is kept",
                    f->replyKey);
        return;
    }
    this->*(f->member) = field->second.asString();
}

std::string ConfigProfile::getBirthdayFormatString() const {
    if (birthday.empty()) return {};
    const int month = std::atoi(birthday.substr(0, 2).c_str());
    const int day = birthday.size() > 2 ? std::atoi(birthday.substr(2, 2).c_str()) : 0;
    const std::string format = CCINIParserManager::getInstance()->getCNLang("00219");
    // The language text is outside input: only its first two "%d" are filled.
    std::string out;
    int filled = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '%' && i + 1 < format.size()) {
            if (format[i + 1] == 'd' && filled < 2) {
                out += std::to_string(filled++ == 0 ? month : day);
                ++i;
                continue;
            }
            if (format[i + 1] == '%') {
                out += '%';
                ++i;
                continue;
            }
        }
        out += format[i];
    }
    return out.size() > 63 ? out.substr(0, 63) : out;
}

ConfigBirthDay* ConfigBirthDay::getInstance() {
    if (!s_birthDay) s_birthDay = new ConfigBirthDay();
    return s_birthDay;
}

void ConfigBirthDay::destroyInstance() {
    if (s_birthDay) s_birthDay->release();
    s_birthDay = nullptr;
}

void ConfigBirthDay::setup(const engine::ValueMap& reply) {
    birthday = PartsBaseReader::getDataBool(PartsBaseReader::getDataMap(reply, "result"), "isBirthday");
}

namespace {
// A refusal (17: a forbidden word) keeps every text; only its status is kept.
[[maybe_unused]] const bool kReadsRefusalConfigProfile =
    refusalreaders::add([](ConfigBase& request, const engine::ValueMap& reply) {
        auto* self = dynamic_cast<ConfigProfile*>(&request);
        if (!self) return false;
        self->setup(reply);
        return true;
    });
} // namespace
