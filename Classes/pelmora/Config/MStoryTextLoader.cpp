#include "Classes/pelmora/Config/MStoryTextLoader.h"

#include <string>

#include "engine/base/Log.h"

MStoryTextLoader* MStoryTextLoader::create() {
    auto* loader = new MStoryTextLoader();
    if (!loader->init()) {
        delete loader;
        return nullptr;
    }
    loader->autorelease();
    return loader;
}

MStoryTextLoader::~MStoryTextLoader() {
    setDelegate(nullptr);
}

bool MStoryTextLoader::loadTextUnit(std::int64_t unitId) {
    _unitId = unitId;
    setDelegate(this);
    return sendTo(kPath, false, false);
}

engine::ValueMap MStoryTextLoader::putBack() {
    return {{"unitId", engine::Value(std::to_string(_unitId))}};
}

void MStoryTextLoader::setup(const engine::ValueMap& reply) {
    _storyTextList.clear();
    auto it = reply.find("result");
    if (it == reply.end() || it->second.getType() != engine::Value::Type::MAP) return;
    const engine::ValueMap& result = it->second.asValueMap();
    auto list = result.find("storyTextList");
    if (list == result.end() || list->second.getType() != engine::Value::Type::VECTOR) return;
    for (const engine::Value& v : list->second.asValueVector()) {
        MStoryText line;
        if (v.getType() == engine::Value::Type::MAP) line.setup(v.asValueMap());
        _storyTextList.push_back(line);
    }
}

void MStoryTextLoader::eventConnectionEnd(std::string, engine::Ref*) {
    // The owner may drop the loader from its callback.
    engine::RefPtr<MStoryTextLoader> keep(this);
    if (_onComplete) _onComplete(_storyTextList);
}

void MStoryTextLoader::eventConnectionError(std::string, engine::Ref*) {
    engine::log(engine::LogLevel::Warn, "MStoryTextLoader: the lines of story unit %lld did not arrive",
                static_cast<long long>(_unitId));
    engine::RefPtr<MStoryTextLoader> keep(this);
    if (_onError) _onError();
}
