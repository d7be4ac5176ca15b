#pragma once
// Wraps the puzzle board (background, a middle layer and the pieces). It clips the board
// to its frame; while a displacement is set it also draws a copy of the board, captured
// offscreen, shifted pixel by pixel by a grey map, so the board seems to shatter or freeze.
// Masks keep chosen cells out of that copy.
#include <string>

#include "engine/scene/Node.h"

namespace engine {
class ClippingNode;
class GLProgramState;
class RenderTexture;
class Sprite;
class Texture2D;
} // namespace engine

namespace testsupport {
struct TestAccess;
}

class RenderEffectNode : public engine::Node {
public:
    static RenderEffectNode* create(int texNo, const std::string& stencilImagePath, float scale);
    ~RenderEffectNode() override;
    const char* getTypeName() const override { return "RenderEffectNode"; }

    // Takes the three nodes into the node's clip; they leave their old parents.
    void setNode(engine::Node* background, engine::Node* middle, engine::Node* pieces);
    void addMask(const engine::Vec2& position);
    void removeAllMask();
    void setDisplace(float d);
    float getDisplace() const { return _displace; }
    void applyIn(float duration, float distance);
    void applyOut(float duration, float distance);
    void setOrigPos(const engine::Vec2& position) { _origPos = position; }
    void reset();
    // One grey map serves every number.
    void setTexNo(int texNo);
    engine::Size getTextureSize() const;
    void setViewportOffset(const engine::Vec2& offset);
    void visit() override;

private:
    friend struct testsupport::TestAccess;

    bool initWithStencil(int texNo, const std::string& stencilImagePath, float scale);

    engine::Sprite* _maskHolder = nullptr;          // stencil of the inverted clip
    engine::ClippingNode* _invertedClip = nullptr;  // owned, outside the children
    engine::RenderTexture* _offscreen = nullptr;    // owned
    engine::GLProgramState* _shaderState = nullptr; // held by the offscreen sprite
    engine::Texture2D* _grayMap = nullptr;          // owned
    float _displace = 0;
    engine::Vec2 _origPos;
    std::string _stencilImagePath;
    float _scale = 1;
};
