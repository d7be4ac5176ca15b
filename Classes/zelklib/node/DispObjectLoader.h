#pragma once
// One kind of animated or still picture behind one small interface: made from a
// file, a body node, play by name, pause, the body's size and a play-complete call.
#include <functional>
#include <string>

#include "engine/anim/SpriteAnimationNode.h"
#include "engine/base/Ref.h"
#include "engine/math/Geometry.h"

namespace engine {
class Armature;
class Node;
class ParticleSystemQuad;
class SkeletonAnimation;
class Sprite;
class VectorAnimationNode;
} // namespace engine

class IDispObjectLoader {
public:
    virtual bool init(const std::string& file) = 0;
    virtual void play(const std::string& name) = 0;
    virtual engine::Node* getBody() = 0;
    virtual engine::Size getBodySize() = 0;

protected:
    ~IDispObjectLoader() = default;
};

class DispObjectLoader : public IDispObjectLoader, public engine::Ref {
public:
    bool init(const std::string&) override { return false; }
    void play(const std::string&) override {}
    engine::Node* getBody() override { return nullptr; }
    engine::Size getBodySize() override { return engine::Size::ZERO; }
    ~DispObjectLoader() override;
    virtual void pause() {}

    void setPlayCompleteCallback(std::function<void()> callback) { m_playComplete = std::move(callback); }
    void invokePlayCompleteCallback() {
        if (m_playComplete) m_playComplete();
    }

protected:
    template <class T, class Init> static T* make(Init init) {
        auto* loader = new T();
        if (!init(loader)) {
            delete loader;
            return nullptr;
        }
        loader->autorelease();
        return loader;
    }
    static engine::Size sizeOf(engine::Node* body);
    // The loader keeps its body alive as well, so a body the caller never adds
    // does not leave the loader pointing at a freed node.
    void keep(engine::Node* body);

private:
    std::function<void()> m_playComplete;
    engine::Node* m_kept = nullptr;
};

class SpriteLoader : public DispObjectLoader {
public:
    static SpriteLoader* create(const std::string& file);
    bool init(const std::string& file) override;
    engine::Node* getBody() override;
    engine::Size getBodySize() override { return sizeOf(getBody()); }

protected:
    engine::Sprite* m_body = nullptr;
};

class SpriteSheetAnimationLoader : public SpriteLoader {
public:
    static SpriteSheetAnimationLoader* create(const std::string& file);
    static SpriteSheetAnimationLoader* create(const std::string& plistFile, const std::string& name, int a,
                                              int b);
    virtual bool initWithTarget(const std::string& plistFile, const std::string& name, int a, int b);
    void play(const std::string& prefix) override;

private:
    std::string m_name;
    int m_a = 0, m_b = 0;
};

class SpineLoader : public DispObjectLoader {
public:
    static SpineLoader* create(const std::string& file, float scale);
    static SpineLoader* createWithAtlas(const std::string& jsonFile, const std::string& atlasFile,
                                        float scale);
    // The body may outlive the loader (the scene holds it): its listener is taken back.
    ~SpineLoader() override;
    using DispObjectLoader::init;
    virtual bool init(const std::string& file, float scale);
    virtual bool initWithAtlas(const std::string& jsonFile, const std::string& atlasFile, float scale);
    void play(const std::string& name) override;
    void pause() override;
    engine::Node* getBody() override;
    engine::Size getBodySize() override { return sizeOf(getBody()); }
    // Slot colours take the components as plain numbers, not divided by 255.
    void setBodyColor(const engine::Color3B& colour);
    void handleAnimationEvent(engine::SkeletonAnimation* animation, int trackIndex, int eventType,
                              const void* event, int loopCount);

private:
    engine::SkeletonAnimation* m_body = nullptr;
};

class StudioAnimationLoader : public DispObjectLoader {
public:
    static StudioAnimationLoader* create(const std::string& file);
    static StudioAnimationLoader* createWithTarget(const std::string& file, const std::string& armatureName);
    bool init(const std::string& file) override;
    virtual bool initWithTarget(const std::string& file, const std::string& armatureName);
    void play(const std::string& name) override;
    engine::Node* getBody() override;
    engine::Size getBodySize() override { return sizeOf(getBody()); }
    engine::Armature* getNativeBody() const { return m_body; }

private:
    engine::Armature* m_body = nullptr;
};

class ParticleLoader : public DispObjectLoader {
public:
    static ParticleLoader* create(const std::string& file);
    bool init(const std::string& file) override;
    engine::Node* getBody() override;
    engine::Size getBodySize() override { return sizeOf(getBody()); }

private:
    engine::ParticleSystemQuad* m_body = nullptr;
};

class LWFLoader : public DispObjectLoader {
public:
    static LWFLoader* create(const std::string& file);
    bool init(const std::string& file) override;
    void play(const std::string& name) override;
    engine::Node* getBody() override;
    engine::Size getBodySize() override { return sizeOf(getBody()); }

private:
    engine::VectorAnimationNode* m_body = nullptr;
};

class SuperAnimationConverterLoader : public DispObjectLoader, public engine::SpriteAnimationListener {
public:
    static SuperAnimationConverterLoader* create(const std::string& file);
    ~SuperAnimationConverterLoader() override;
    bool init(const std::string& file) override;
    void play(const std::string& section) override;
    engine::Node* getBody() override;
    engine::Size getBodySize() override { return engine::Size::ZERO; }

private:
    engine::SpriteAnimationNode* m_body = nullptr;
};
