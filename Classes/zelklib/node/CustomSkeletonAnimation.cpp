#include "Classes/zelklib/node/CustomSkeletonAnimation.h"

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/anim/Atlas.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonJson.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"

namespace {
bool exists(const std::string& path) {
    return engine::FileUtils::getInstance()->isFileExist(path);
}
std::string full(const std::string& path) {
    return engine::FileUtils::getInstance()->fullPathForFilename(path);
}
float scaled(float scale) {
    const float factor = engine::Director::getInstance()->getContentScaleFactor();
    return factor != 0 ? scale / factor : scale;
}
} // namespace

CustomSkeletonAnimation::CustomSkeletonAnimation() {
    setPremultipliedAlpha(true);
}

CustomSkeletonAnimation::~CustomSkeletonAnimation() {
    m_callback = nullptr;
    m_atlases.clear();
}

// Linking one atlas's page and region lists behind another's (addNextPage, addNextRegion
// of the runtime's C lists) is the atlas's own appendBehind here.
std::shared_ptr<engine::Atlas>
CustomSkeletonAnimation::createSpAtlas(const std::vector<SpineLoadData>& list) {
    if (list.empty()) return nullptr;
    if (!exists(list.front().jsonPath) || !exists(list.front().atlasPath)) return nullptr;
    std::shared_ptr<engine::Atlas> merged = engine::Atlas::createFromFile(full(list.front().atlasPath));
    if (!merged) return nullptr;
    for (std::size_t i = 1; i < list.size(); ++i) {
        if (!exists(list[i].atlasPath)) return nullptr;
        std::shared_ptr<engine::Atlas> next = engine::Atlas::createFromFile(full(list[i].atlasPath));
        if (!next) return nullptr;
        next->appendBehind(*merged);
        merged = next;
    }
    return merged;
}

CustomSkeletonAnimation* CustomSkeletonAnimation::createWithLoadData(const SpineLoadData& loadData,
                                                                     float scale) {
    if (!exists(loadData.jsonPath) || !exists(loadData.atlasPath)) return nullptr;
    std::shared_ptr<engine::Atlas> atlas = createSpAtlas({loadData});
    if (!atlas) return nullptr;
    auto* node = new CustomSkeletonAnimation();
    if (!node->initWithJsonFile(full(loadData.jsonPath), atlas, scaled(scale)) ||
        !node->initWithLoadData(loadData)) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

CustomSkeletonAnimation*
CustomSkeletonAnimation::createWithSpineDataList(const std::vector<SpineLoadData>& list, float scale) {
    if (list.empty()) return nullptr;
    std::shared_ptr<engine::Atlas> atlas = createSpAtlas(list);
    if (!atlas) return nullptr;
    auto* node = new CustomSkeletonAnimation();
    if (!node->initWithJsonFile(full(list.front().jsonPath), atlas, scaled(scale)) ||
        !node->initWithSpineDataList(list)) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

bool CustomSkeletonAnimation::readAtlasIntoTable(const std::string& atlasPath) {
    if (!exists(atlasPath)) return false;
    if (m_atlases.count(atlasPath)) return true; // the first read stays
    if (std::shared_ptr<engine::Atlas> atlas = engine::Atlas::createFromFile(full(atlasPath)))
        m_atlases.emplace(atlasPath, atlas);
    return true;
}

void CustomSkeletonAnimation::installListener() {
    setAnimationListener([this](engine::SkeletonAnimation* node, int track, engine::SkeletonEventType type,
                                const engine::SkeletonEvent* event, int loops) {
        handleAnimationEvent(node, track, static_cast<int>(type), event, loops);
    });
}

bool CustomSkeletonAnimation::initWithLoadData(const SpineLoadData& loadData) {
    if (!exists(loadData.jsonPath) || !exists(loadData.atlasPath)) return false;
    readAtlasIntoTable(loadData.atlasPath);
    installListener();
    return true;
}

bool CustomSkeletonAnimation::initWithSpineDataList(const std::vector<SpineLoadData>& list) {
    if (list.empty()) return false;
    for (const SpineLoadData& entry : list)
        if (!readAtlasIntoTable(entry.atlasPath)) return false;
    installListener();
    return true;
}

void CustomSkeletonAnimation::handleAnimationEvent(engine::SkeletonAnimation*, int trackIndex, int type,
                                                   const engine::SkeletonEvent* event, int loopCount) {
    if (m_callback)
        m_callback(trackIndex, static_cast<CustomSkeletonAnimationEventType>(type), event, loopCount);
}

engine::TrackEntry* CustomSkeletonAnimation::setAnimation(int trackIndex, const std::string& name,
                                                          bool loop) {
    engine::TrackEntry* entry = SkeletonAnimation::setAnimation(trackIndex, name, loop);
    if (!entry) {
        // No such animation: answer as if a zero-length one had played, one frame later.
        const float frame = static_cast<float>(engine::Director::getInstance()->getAnimationInterval());
        runAction(engine::Sequence::create(engine::DelayTime::create(frame), engine::CallFunc::create([this] {
                                               handleAnimationEvent(this, 0, kCustomSkeletonEventComplete,
                                                                    nullptr, 0);
                                           })));
    }
    return entry;
}

void CustomSkeletonAnimation::pauseAnimation() {
    clearTrack(0);
}

void CustomSkeletonAnimation::changeSlotAttachment(const std::string& slotName,
                                                   const std::string& attachmentName) {
    engine::Skeleton* skeleton = getSkeleton();
    if (!skeleton || !skeleton->findSlot(slotName)) return;
    if (!skeleton->getAttachment(slotName, attachmentName)) return;
    skeleton->setAttachment(slotName, attachmentName);
}

bool CustomSkeletonAnimation::hasAttachment(const std::string& atlasPath,
                                            const std::string& regionName) const {
    auto found = m_atlases.find(atlasPath);
    return found != m_atlases.end() && found->second && found->second->findRegion(regionName) != nullptr;
}

void CustomSkeletonAnimation::overwriteAnimation(const SpineLoadData& loadData, float scale) {
    if (!exists(loadData.jsonPath) || !exists(loadData.atlasPath)) return;
    std::shared_ptr<engine::Atlas> atlas = engine::Atlas::createFromFile(full(loadData.atlasPath));
    engine::SkeletonJson reader(atlas);
    reader.setScale(scaled(scale == 0 ? 1 : scale));
    std::shared_ptr<engine::SkeletonData> data = reader.readSkeletonDataFile(full(loadData.jsonPath));
    if (!data || !getSkeletonData()) return;
    getSkeletonData()->takeAnimationsFrom(*data);
}
