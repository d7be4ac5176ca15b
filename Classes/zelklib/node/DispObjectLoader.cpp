#include "Classes/zelklib/node/DispObjectLoader.h"

#include "Classes/zelklib/display/ImageManager.h"
#include "Classes/zelklib/utils/StrUtil.h"
#include "engine/2d/Animate.h"
#include "engine/2d/Animation.h"
#include "engine/2d/ParticleSystem.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/anim/Armature.h"
#include "engine/anim/ArmatureData.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/VectorAnimationNode.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"

DispObjectLoader::~DispObjectLoader() {
    if (m_kept) m_kept->release();
}

void DispObjectLoader::keep(engine::Node* body) {
    if (body) body->retain();
    if (m_kept) m_kept->release();
    m_kept = body;
}

engine::Size DispObjectLoader::sizeOf(engine::Node* body) {
    return body ? body->getContentSize() : engine::Size::ZERO;
}

// --- sprite ---

SpriteLoader* SpriteLoader::create(const std::string& file) {
    return make<SpriteLoader>([&](SpriteLoader* l) { return l->init(file); });
}

bool SpriteLoader::init(const std::string& file) {
    m_body = ImageManager::createSprite(file);
    keep(m_body);
    return true;
}

engine::Node* SpriteLoader::getBody() {
    return m_body;
}

// --- sprite sheet ---

SpriteSheetAnimationLoader* SpriteSheetAnimationLoader::create(const std::string& file) {
    return make<SpriteSheetAnimationLoader>([&](SpriteSheetAnimationLoader* l) { return l->init(file); });
}

SpriteSheetAnimationLoader* SpriteSheetAnimationLoader::create(const std::string& plistFile,
                                                               const std::string& name, int a, int b) {
    return make<SpriteSheetAnimationLoader>(
        [&](SpriteSheetAnimationLoader* l) { return l->initWithTarget(plistFile, name, a, b); });
}

bool SpriteSheetAnimationLoader::initWithTarget(const std::string& plistFile, const std::string& name, int a,
                                                int b) {
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(plistFile);
    m_name = name;
    m_a = a;
    m_b = b;
    return true;
}

void SpriteSheetAnimationLoader::play(const std::string& prefix) {
    if (!m_body) {
        m_body = ImageManager::createSprite();
        keep(m_body);
    }
    std::vector<engine::SpriteFrame*> frames;
    for (int i = 0; i < 50; ++i) {
        char name[256];
        std::snprintf(name, sizeof name, "%s_%03d.png", prefix.c_str(), i);
        if (engine::SpriteFrame* f = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name))
            frames.push_back(f);
    }
    engine::Animation* animation = engine::Animation::createWithSpriteFrames(frames, 1.0f / 60);
    if (animation) m_body->runAction(engine::Animate::create(animation));
}

// --- skeletal ---

SpineLoader* SpineLoader::create(const std::string& file, float scale) {
    return make<SpineLoader>([&](SpineLoader* l) { return l->init(file, scale); });
}

SpineLoader* SpineLoader::createWithAtlas(const std::string& jsonFile, const std::string& atlasFile,
                                          float scale) {
    return make<SpineLoader>([&](SpineLoader* l) { return l->initWithAtlas(jsonFile, atlasFile, scale); });
}

bool SpineLoader::init(const std::string& file, float scale) {
    const std::string base = StrUtil::getBaseName(file);
    return initWithAtlas(base + ".json", base + ".atlas", scale);
}

bool SpineLoader::initWithAtlas(const std::string& jsonFile, const std::string& atlasFile, float scale) {
    auto* fu = engine::FileUtils::getInstance();
    const float factor = engine::Director::getInstance()->getContentScaleFactor();
    m_body = engine::SkeletonAnimation::createWithJsonFile(fu->fullPathForFilename(jsonFile),
                                                           fu->fullPathForFilename(atlasFile),
                                                           factor != 0 ? scale / factor : scale);
    keep(m_body);
    if (m_body)
        m_body->setAnimationListener(
            [this](engine::SkeletonAnimation* node, int track, engine::SkeletonEventType type,
                   const engine::SkeletonEvent* event,
                   int loops) { handleAnimationEvent(node, track, static_cast<int>(type), event, loops); });
    return true;
}

SpineLoader::~SpineLoader() {
    if (m_body) m_body->setAnimationListener(nullptr);
}

void SpineLoader::play(const std::string& name) {
    if (m_body) m_body->setAnimation(0, name, true);
}

void SpineLoader::pause() {
    if (m_body) m_body->clearTrack(0);
}

engine::Node* SpineLoader::getBody() {
    return m_body;
}

void SpineLoader::setBodyColor(const engine::Color3B& colour) {
    if (m_body) m_body->setSlotsColor(colour.r, colour.g, colour.b);
}

void SpineLoader::handleAnimationEvent(engine::SkeletonAnimation*, int, int eventType, const void*, int) {
    if (eventType == engine::SKELETON_EVENT_COMPLETE) invokePlayCompleteCallback();
}

// --- studio armature ---

StudioAnimationLoader* StudioAnimationLoader::create(const std::string& file) {
    return make<StudioAnimationLoader>([&](StudioAnimationLoader* l) { return l->init(file); });
}

StudioAnimationLoader* StudioAnimationLoader::createWithTarget(const std::string& file,
                                                               const std::string& armatureName) {
    return make<StudioAnimationLoader>(
        [&](StudioAnimationLoader* l) { return l->initWithTarget(file, armatureName); });
}

bool StudioAnimationLoader::init(const std::string& file) {
    return initWithTarget(file, file);
}

bool StudioAnimationLoader::initWithTarget(const std::string& file, const std::string& armatureName) {
    engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(
        engine::FileUtils::getInstance()->fullPathForFilename(file));
    m_body = engine::Armature::create(armatureName);
    keep(m_body);
    return true;
}

void StudioAnimationLoader::play(const std::string& name) {
    if (m_body && m_body->getAnimation()) m_body->getAnimation()->play(name);
}

engine::Node* StudioAnimationLoader::getBody() {
    return m_body;
}

// --- particle ---

ParticleLoader* ParticleLoader::create(const std::string& file) {
    return make<ParticleLoader>([&](ParticleLoader* l) { return l->init(file); });
}

bool ParticleLoader::init(const std::string& file) {
    m_body = engine::ParticleSystemQuad::create(file);
    if (m_body) m_body->setAutoRemoveOnFinish(false);
    keep(m_body);
    return true;
}

engine::Node* ParticleLoader::getBody() {
    return m_body;
}

// --- vector animation ---

LWFLoader* LWFLoader::create(const std::string& file) {
    return make<LWFLoader>([&](LWFLoader* l) { return l->init(file); });
}

bool LWFLoader::init(const std::string& file) {
    m_body = engine::VectorAnimationNode::create(file);
    keep(m_body);
    return true;
}

void LWFLoader::play(const std::string&) {
    if (m_body)
        m_body->addEventHandler(engine::VectorAnimationNode::kDoneEvent,
                                [](engine::VectorAnimationNode*, const std::string&) {});
}

engine::Node* LWFLoader::getBody() {
    return m_body;
}

// --- converted animation ---

SuperAnimationConverterLoader* SuperAnimationConverterLoader::create(const std::string& file) {
    return make<SuperAnimationConverterLoader>(
        [&](SuperAnimationConverterLoader* l) { return l->init(file); });
}

SuperAnimationConverterLoader::~SuperAnimationConverterLoader() {
    if (m_body) m_body->setListener(nullptr);
}

bool SuperAnimationConverterLoader::init(const std::string& file) {
    m_body = engine::SpriteAnimationNode::create(engine::FileUtils::getInstance()->fullPathForFilename(file),
                                                 0, this);
    keep(m_body);
    return true;
}

void SuperAnimationConverterLoader::play(const std::string& section) {
    if (m_body) m_body->playSection(section, false);
}

engine::Node* SuperAnimationConverterLoader::getBody() {
    return m_body;
}
