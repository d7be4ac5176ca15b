#include "engine/scene/EngineShutdown.h"

#include "engine/2d/Animation.h"
#include "engine/2d/BMFontConfiguration.h"
#include "engine/2d/FontAtlas.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/anim/ArmatureData.h"
#include "engine/anim/SpriteAnimationNode.h"
#include "engine/audio/SimpleAudio.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/network/HttpClient.h"
#include "engine/platform/BackgroundWriter.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/MissingFiles.h"
#include "engine/platform/UserDefault.h"
#include "engine/renderer/GLProgramCache.h"
#include "engine/renderer/GLProgramState.h"
#include "engine/renderer/GLStateRecorder.h"
#include "engine/renderer/GlyphCache.h"
#include "engine/renderer/Renderer.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"
#include "engine/scene/Director.h"

namespace engine {

void shutdownEngine() {
    // Workers first: they hand results to the director's queue. Queued file writes
    // reach the disk before anything they use goes. The scenes taken down below may
    // still send: nothing leaves, or a new worker would outlive the engine.
    HttpClient::setRefusingRequests(true);
    BackgroundWriter::shutdown();
    HttpClient::destroyInstance();
    SimpleAudio::destroyInstance();
    SpriteFrameCache::destroyInstance();
    AnimationCache::destroyInstance();
    TextureCache::destroyInstance();
    Director::destroyInstance();
    NodeLoaderLibrary::destroyInstance();
    ArmatureDataManager::destroyInstance();
    SpriteAnimationNode::purgeCache();
    GLProgramState::purgeSharedStates();
    GLProgramCache::destroyInstance();
    GLStateRecorder::destroyInstance();
    Renderer::destroyInstance();
    BMFontConfiguration::purgeCachedData();
    FontAtlasCache::purgeCachedData();
    GlyphCache::destroyInstance();
    Texture2D::setDefaultAlphaPixelFormat(Texture2D::PixelFormat::RGBA8888);
    UserDefault::destroyInstance();
    FileUtils::destroyInstance();
    forgetMissingFileReports();
    HttpClient::setRefusingRequests(false);
}

} // namespace engine
