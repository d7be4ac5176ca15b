/*
 * Overlays a JSON text on a HostSettings that already holds values, key by key, so a missing or
 * mistyped key leaves its field alone. load reads the file and hands the text to parse, which
 * opens one Reader per section and lets it copy values into the fields. Readers only borrow the
 * cJSON tree, which parse owns and frees once the fields are filled. Only a text that isn't a JSON
 * object makes parsing fail; single bad keys are logged and passed over.
 */
#include "host/java/HostSettings.h"

#include <cjson/cJSON.h>
#include <sys/utsname.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

#include "engine/base/Log.h"

namespace host {
namespace {

using engine::log;
using engine::LogLevel;

// Reads one key of a section; a key of another type is logged and skipped.
struct Reader {
    // Null for a section that is absent or not an object; get then finds nothing and the fields
    // keep their values. The pointer is borrowed, so a Reader must not outlive the parsed tree.
    const cJSON* object;
    std::string section;

    const cJSON* get(const char* key) const {
        return object ? cJSON_GetObjectItemCaseSensitive(object, key) : nullptr;
    }
    // Names the key with its section, as in "sdk.uid", or bare for a top-level key such as
    // "dataDir".
    void wrongType(const char* key, const char* expected) const {
        log(LogLevel::Error, "host settings: \"%s%s%s\" must be %s; keeping the default", section.c_str(),
            section.empty() ? "" : ".", key, expected);
    }
    void text(const char* key, std::string& out) const {
        const cJSON* v = get(key);
        if (!v) return;
        if (cJSON_IsString(v) && v->valuestring)
            out = v->valuestring;
        else
            wrongType(key, "a text");
    }
    void integer(const char* key, int& out) const {
        const cJSON* v = get(key);
        if (!v) return;
        // NAN stands for "not a number" here, so a value of another type fails the same test as an
        // unusable number.
        double d = cJSON_IsNumber(v) ? v->valuedouble : NAN;
        // 6009 and 6009.0 pass, while 6009.5 and 1e10 are refused. The range must be checked
        // before the cast, because converting a double that doesn't fit an int is undefined.
        if (std::isfinite(d) && d == std::floor(d) && d >= std::numeric_limits<int>::min() &&
            d <= std::numeric_limits<int>::max())
            out = static_cast<int>(d);
        else
            wrongType(key, "a whole number");
    }
    void number(const char* key, float& out) const {
        const cJSON* v = get(key);
        if (!v) return;
        if (cJSON_IsNumber(v) && std::isfinite(v->valuedouble))
            out = static_cast<float>(v->valuedouble);
        else
            wrongType(key, "a number");
    }
    void boolean(const char* key, bool& out) const {
        const cJSON* v = get(key);
        if (!v) return;
        if (cJSON_IsBool(v))
            out = cJSON_IsTrue(v);
        else
            wrongType(key, "true or false");
    }
    void textList(const char* key, std::vector<std::string>& out) const {
        const cJSON* v = get(key);
        if (!v) return;
        if (!cJSON_IsArray(v)) {
            wrongType(key, "a list of texts");
            return;
        }
        // Collected aside and moved over only when every item is a text, so one bad item leaves
        // the old list whole. An empty array is valid and clears the list.
        std::vector<std::string> list;
        const cJSON* item = nullptr;
        cJSON_ArrayForEach(item, v) {
            if (!cJSON_IsString(item) || !item->valuestring) {
                wrongType(key, "a list of texts");
                return;
            }
            list.emplace_back(item->valuestring);
        }
        out = std::move(list);
    }
    // Compares the text exactly, including case, with the accepted names. A text that matches none
    // and a value of another type end in the same message, which is built from the same list and
    // so stays in step with it.
    template <class E>
    void choice(const char* key, E& out, std::initializer_list<std::pair<const char*, E>> names) const {
        const cJSON* v = get(key);
        if (!v) return;
        if (cJSON_IsString(v) && v->valuestring) {
            for (const auto& [name, value] : names) {
                if (std::string(v->valuestring) == name) {
                    out = value;
                    return;
                }
            }
        }
        std::string expected = "one of";
        for (const auto& [name, value] : names)
            expected += std::string(" \"") + name + "\"";
        wrongType(key, expected.c_str());
    }
    // A section of the wrong type is logged once here; its keys then count as absent and add no
    // messages of their own.
    Reader section_(const char* key) const {
        const cJSON* v = get(key);
        if (v && !cJSON_IsObject(v)) {
            wrongType(key, "an object");
            v = nullptr;
        }
        return Reader{v, key};
    }
};

} // namespace

const char* outcomeName(HostSettings::Outcome outcome) {
    switch (outcome) {
    case HostSettings::Outcome::Success:
        return "success";
    case HostSettings::Outcome::Fail:
        return "fail";
    case HostSettings::Outcome::Cancel:
        return "cancel";
    }
    // Reached only by a value cast from outside the enumerators.
    return "?";
}

// Fields whose keys are absent keep what the caller passed in, so start from a fresh HostSettings
// to get the defaults. When the result is false, s has not been touched.
bool HostSettings::parse(const std::string& json, HostSettings& s) {
    cJSON* root = cJSON_ParseWithLength(json.data(), json.size());
    if (!root || !cJSON_IsObject(root)) {
        log(LogLevel::Error, "host settings: not a JSON object; using the defaults");
        // cJSON_Delete accepts null, so this serves both a text that didn't parse and a root of
        // another type.
        cJSON_Delete(root);
        return false;
    }
    using O = Outcome;
    Reader top{root, ""};

    Reader app = top.section_("app");
    app.text("name", s.appName);
    app.text("versionName", s.versionName);
    app.integer("versionCode", s.versionCode);
    app.text("bundleId", s.bundleId);
    app.text("userAgent", s.userAgent);

    Reader device = top.section_("device");
    device.text("model", s.modelName);
    device.text("brand", s.brand);
    device.text("osVersion", s.osVersion);
    device.number("viewHiddenHeight", s.viewHiddenHeight);
    device.boolean("otherAudioPlaying", s.otherAudioPlaying);
    device.boolean("moveTaskToBack", s.moveTaskToBack);
    device.textList("installedApps", s.installedApps);

    Reader identity = top.section_("identity");
    identity.text("pushToken", s.pushToken);
    identity.text("advertisingId", s.advertisingId);

    top.text("dataDir", s.dataDir);

    Reader mail = top.section_("mail");
    mail.choice("answer", s.mailAnswer,
                {{"none", MailAnswer::None}, {"send", MailAnswer::Send}, {"cancel", MailAnswer::Cancel}});

    Reader sdk = top.section_("sdk");
    sdk.integer("channelId", s.channelId);
    sdk.integer("loginChannelId", s.loginChannelId);
    sdk.integer("isLogout", s.isLogout);
    sdk.text("uid", s.uid);
    sdk.text("userName", s.userName);
    sdk.text("accessToken", s.accessToken);
    sdk.text("sessionId", s.sessionId);
    // "cancel" is not offered for login: it is logged as a wrong value and the field stays as it
    // was.
    sdk.choice("login", s.loginOutcome, {{"success", O::Success}, {"fail", O::Fail}});
    sdk.integer("loginFailCode", s.loginFailCode);
    sdk.choice("pay", s.payOutcome, {{"success", O::Success}, {"fail", O::Fail}, {"cancel", O::Cancel}});
    sdk.integer("payFailCode", s.payFailCode);
    sdk.integer("payCancelCode", s.payCancelCode);
    sdk.choice("payKill", s.payKill,
               {{"none", HostSettings::PayKill::None},
                {"asked", HostSettings::PayKill::Asked},
                {"answered", HostSettings::PayKill::Answered}});
    sdk.boolean("queryPaid", s.queryPaid);
    sdk.boolean("freeDataChecksSucceed", s.freeDataChecksSucceed);

    // The texts were copied into std::string fields, so nothing in s points into the tree any
    // more.
    cJSON_Delete(root);
    return true;
}

bool HostSettings::load(const std::string& path, HostSettings& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        // A file that can't be opened counts as missing: out stays as passed and the result is
        // still true.
        log(LogLevel::Info, "host settings: no file %s; using the defaults", path.c_str());
        return true;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (!parse(text.str(), out)) {
        log(LogLevel::Error, "host settings: cannot read %s", path.c_str());
        // Puts the defaults back, dropping whatever values the caller had set in out beforehand.
        out = HostSettings{};
        return false;
    }
    return true;
}

// A configured version wins. Otherwise it is the kernel's name and release joined by a space, or
// plain "Linux" when uname fails.
std::string HostSettings::effectiveOsVersion() const {
    if (!osVersion.empty()) return osVersion;
    struct utsname u {};
    if (uname(&u) != 0) return "Linux";
    return std::string(u.sysname) + " " + u.release;
}

} // namespace host
