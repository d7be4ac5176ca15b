#pragma once
// A node that draws the sprites under it with one texture in one batch.
#include <string>

#include "engine/renderer/GLNode.h"
#include "engine/scene/Node.h"

namespace engine {

class Sprite;
class Texture2D;

class SpriteBatchNode : public Node, public GLNode {
public:
    static constexpr int DEFAULT_CAPACITY = 29;
    static SpriteBatchNode* create(const std::string& fileImage, int capacity = DEFAULT_CAPACITY);
    static SpriteBatchNode* createWithTexture(Texture2D* texture, int capacity = DEFAULT_CAPACITY);

    SpriteBatchNode();
    ~SpriteBatchNode() override;
    bool initWithTexture(Texture2D* texture, int capacity);
    bool initWithFile(const std::string& fileImage, int capacity);

    // Only sprites of the batch's texture join it.
    void addChild(Node* child, int localZOrder, int tag) override;
    void addChild(Node* child, int localZOrder, const std::string& name) override;
    using Node::addChild;
    void removeChild(Node* child, bool cleanup) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;

    Texture2D* getTexture() const { return _texture; }
    void setTexture(Texture2D* texture);
    void setBlendFunc(const BlendFunc& blend) { _blendFunc = blend; }
    const BlendFunc& getBlendFunc() const { return _blendFunc; }
    // Room for quads; grows when more sprites join.
    std::size_t getCapacity() const { return _capacity; }

    void draw() override;
    const char* getTypeName() const override { return "SpriteBatchNode"; }
    void dumpProperties(DumpWriter& out) const override;

private:
    bool accepts(Node* child) const;
    Texture2D* _texture = nullptr; // retained
    BlendFunc _blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
    std::size_t _capacity = 0;
};

} // namespace engine
