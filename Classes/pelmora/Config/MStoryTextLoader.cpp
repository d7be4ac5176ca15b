/*
 * Loads the script lines of one story unit and hands them to a callback. loadTextUnit creates a
 * request with the loader as its delegate and sends it; the reply is parsed by the request, and
 * eventConnectionEnd then delivers the lines. The lines, send item and animations stay in the
 * request, so the loader's getters read from it and a new load discards the previous results.
 * Connection and scene events are passed on to two separate listeners.
 */
#include "Classes/pelmora/Config/MStoryTextLoader.h"

#include <string>

#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/data/MItemDao.h"
#include "Classes/pelmora/data/ReplyLimits.h"
#include "engine/base/Log.h"

const std::string& MStoryTextLoader::kPath = reqpath::MStoryTextLoader::storyText;

namespace {

// Returns null both for a missing key and for a value of another type, so callers need one test.
// The pointer leads into the map and is valid only as long as the map is.
const engine::ValueVector* vectorAt(const engine::ValueMap& map, const char* key) {
    auto it = map.find(key);
    if (it == map.end() || it->second.getType() != engine::Value::Type::VECTOR) return nullptr;
    return &it->second.asValueVector();
}

const engine::ValueMap* mapAt(const engine::ValueMap& map, const char* key) {
    auto it = map.find(key);
    if (it == map.end() || it->second.getType() != engine::Value::Type::MAP) return nullptr;
    return &it->second.asValueMap();
}

// A value that is not a map gives a default record, so a list keeps its length and order.
template <class Record> Record recordOf(const engine::Value& v) {
    Record r;
    if (v.getType() == engine::Value::Type::MAP) r.setup(v.asValueMap());
    return r;
}

// Gives getStoryTextList something lasting to refer to while there is no request.
const std::vector<MStoryText>& noLines() {
    static const std::vector<MStoryText> none;
    return none;
}

} // namespace

// A request whose init fails is deleted directly, as it is not yet in the autorelease pool. A
// returned one is autoreleased, so the caller has to retain it to keep it.
ConfigStoryTextLoad* ConfigStoryTextLoad::create() {
    auto* request = new ConfigStoryTextLoad();
    if (!request->init()) {
        delete request;
        return nullptr;
    }
    request->autorelease();
    return request;
}

// The id travels as decimal text: 1203 is sent as the string "1203".
engine::ValueMap ConfigStoryTextLoad::putBack() {
    return {{"unitId", engine::Value(std::to_string(unitId))}};
}

// setup returns nothing, so it reports a refusal through _refused. The flag is cleared before
// parsing, else a refusal from an earlier reply would also fail a retried one.
bool ConfigStoryTextLoad::fromJSON(cJSON* document) {
    _refused = false;
    const bool read = ConfigBase::fromJSON(document);
    const bool refused = _refused;
    _refused = false;
    return read && !refused;
}

void ConfigStoryTextLoad::setup(const engine::ValueMap& reply) {
    storyTextList.clear();
    const engine::ValueMap* result = mapAt(reply, "result");
    if (!result) return;
    const engine::ValueVector* lines = vectorAt(*result, "storyTextList");
    if (!lines) return;
    // Checked before any line is parsed; a reply with exactly kMaxStoryLines passes.
    if (lines->size() > replylimits::kMaxStoryLines) {
        engine::log(engine::LogLevel::Error, "ConfigStoryTextLoad: unit %lld has %zu lines; refused",
                    static_cast<long long>(unitId), lines->size());
        _refused = true;
        return;
    }
    for (const engine::Value& v : *lines) {
        MStoryText line = recordOf<MStoryText>(v);
        // The limit is in bytes, not characters: a character that takes three bytes in UTF-8
        // counts as three.
        if (line.textString.size() > replylimits::kMaxStoryLineBytes) {
            engine::log(engine::LogLevel::Error,
                        "ConfigStoryTextLoad: unit %lld has a line of %zu bytes, more than %zu; refused",
                        static_cast<long long>(unitId), line.textString.size(),
                        replylimits::kMaxStoryLineBytes);
            // Drops the lines already accepted, so a refused unit never leaves a partial script.
            storyTextList.clear();
            _refused = true;
            return;
        }
        storyTextList.push_back(std::move(line));
    }
    // Read into a fresh record, so nothing from an earlier send item mixes with this one.
    if (const engine::ValueMap* item = mapAt(*result, "sendItem")) {
        MStoryTextSendItem read;
        read.setup(*item);
        sendItem = read;
    }
    animationList.clear();
    if (const engine::ValueVector* animations = vectorAt(*result, "animationList"))
        for (const engine::Value& v : *animations)
            animationList.push_back(recordOf<MStoryTextAnimation>(v));
    // These go to the item table outside the request. They come last, so a reply refused above has
    // not changed that table.
    if (const engine::ValueVector* items = vectorAt(*result, "mItemList"))
        for (const engine::Value& v : *items)
            MItemDao::updateEntity(recordOf<MItem>(v));
}

MStoryTextLoader* MStoryTextLoader::create() {
    auto* loader = new MStoryTextLoader();
    loader->autorelease();
    return loader;
}

MStoryTextLoader::~MStoryTextLoader() {
    dropRequest();
}

// The delegate is cleared only if it is still this loader, so one set by someone else stays. It
// has to happen before reset(), which gives up the pointer.
void MStoryTextLoader::dropRequest() {
    // A request still in flight must not call a loader that is gone.
    if (_request && _request->getDelegate() == this) _request->setDelegate(nullptr);
    _request.reset();
}

bool MStoryTextLoader::loadTextUnit(std::int64_t unitId) {
    dropRequest();
    // The new request is only autoreleased, so _request takes hold of it at once. Its unit id and
    // delegate are set before sending, since the body and the events rely on them.
    ConfigStoryTextLoad* request = ConfigStoryTextLoad::create();
    _request.reset(request);
    request->unitId = unitId;
    request->setDelegate(this);
    request->sendTo(kPath, false, false);
    _loading = true;
    return true;
}

// The reference leads into the current request. It ends with the next loadTextUnit or with the
// loader, so a callback that needs the lines longer must copy them.
const std::vector<MStoryText>& MStoryTextLoader::getStoryTextList() const {
    return _request ? _request->storyTextList : noLines();
}

MStoryTextSendItem MStoryTextLoader::getSendItem() const {
    return _request ? _request->sendItem : MStoryTextSendItem();
}

std::vector<MStoryTextAnimation> MStoryTextLoader::getStoryTextAnimationList() const {
    return _request ? _request->animationList : std::vector<MStoryTextAnimation>();
}

void MStoryTextLoader::eventConnectionStart(std::string apiPath) {
    if (_connectionListener) _connectionListener->eventConnectionStart(apiPath);
}

void MStoryTextLoader::eventConnectionEnd(std::string apiPath, engine::Ref* request) {
    // The owner may drop the loader from its callback.
    engine::RefPtr<MStoryTextLoader> keep(this);
    if (apiPath == kPath) {
        // Cleared before the callback, so that a load started from inside it keeps its own loading
        // state.
        _loading = false;
        if (_onComplete) _onComplete(getStoryTextList());
    }
    if (_connectionListener) _connectionListener->eventConnectionEnd(apiPath, request);
}

void MStoryTextLoader::eventConnectionError(std::string apiPath, engine::Ref* request) {
    engine::log(engine::LogLevel::Warn, "MStoryTextLoader: the lines of story unit %lld did not arrive",
                static_cast<long long>(getUnitId()));
    // The listener may release the loader, and _onError is still read after it returns.
    engine::RefPtr<MStoryTextLoader> keep(this);
    if (_connectionListener) _connectionListener->eventConnectionError(apiPath, request);
    if (_onError) _onError();
}

// This and the following handlers only forward; without a listener the event is dropped.
void MStoryTextLoader::eventConnectionReview() {
    if (_connectionListener) _connectionListener->eventConnectionReview();
}
void MStoryTextLoader::eventConnectionUpdateApplication() {
    if (_connectionListener) _connectionListener->eventConnectionUpdateApplication();
}
void MStoryTextLoader::eventConnectionUpdateResource() {
    if (_connectionListener) _connectionListener->eventConnectionUpdateResource();
}
void MStoryTextLoader::eventConnectionUpdateMaster(bool flag) {
    if (_connectionListener) _connectionListener->eventConnectionUpdateMaster(flag);
}
void MStoryTextLoader::eventConnectionMaintenance(const engine::ValueMap& map) {
    if (_connectionListener) _connectionListener->eventConnectionMaintenance(map);
}
void MStoryTextLoader::eventConnectionRetryNotify(engine::Ref* request, bool retry) {
    if (_connectionListener) _connectionListener->eventConnectionRetryNotify(request, retry);
}

// Scene changes go to _waitListener, which is set independently of the connection listener, so
// either may be missing.
void MStoryTextLoader::waitrunWithScene(const SceneBuildInfo& info) {
    if (_waitListener) _waitListener->waitrunWithScene(info);
}
void MStoryTextLoader::waitchangeScene(const SceneBuildInfo& info) {
    if (_waitListener) _waitListener->waitchangeScene(info);
}
void MStoryTextLoader::waitPushScene(const SceneBuildInfo& info) {
    if (_waitListener) _waitListener->waitPushScene(info);
}
void MStoryTextLoader::waitPopScene() {
    if (_waitListener) _waitListener->waitPopScene();
}
void MStoryTextLoader::waitChangePreviousScene() {
    if (_waitListener) _waitListener->waitChangePreviousScene();
}
