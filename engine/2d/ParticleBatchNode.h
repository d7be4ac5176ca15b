#pragma once
// Draws the particle systems under it, all of one texture, in one batch.
#include <string>

#include "engine/scene/Node.h"

namespace engine {

class Texture2D;

class ParticleBatchNode : public Node {
public:
    static constexpr int DEFAULT_CAPACITY = 500;
    static ParticleBatchNode* create(const std::string& fileImage, int capacity = DEFAULT_CAPACITY);
    static ParticleBatchNode* createWithTexture(Texture2D* texture, int capacity = DEFAULT_CAPACITY);
    ParticleBatchNode();
    ~ParticleBatchNode() override;
    bool initWithTexture(Texture2D* texture, int capacity);

    // Only particle systems of the batch's texture join it.
    void addChild(Node* child, int localZOrder, int tag) override;
    void addChild(Node* child, int localZOrder, const std::string& name) override;
    using Node::addChild;
    void removeChild(Node* child, bool cleanup) override;

    Texture2D* getTexture() const { return _texture; }
    void setTexture(Texture2D* texture);
    void setBlendFunc(const BlendFunc& blend) { _blendFunc = blend; }
    const BlendFunc& getBlendFunc() const { return _blendFunc; }
    // Quads reserved: the total particles of the systems in it.
    int getQuadCount() const;
    int getCapacity() const { return _capacity; }

    const char* getTypeName() const override { return "ParticleBatchNode"; }
    void dumpProperties(DumpWriter& out) const override;

private:
    bool accepts(Node* child);
    Texture2D* _texture = nullptr; // retained
    BlendFunc _blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
    int _capacity = 0;
};

} // namespace engine
