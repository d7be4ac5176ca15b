#pragma once
// Display helpers shared by screens, parts and battle effects: parts that play once,
// the side-fade shader, blend and opacity over children, hit tests of points.
#include <functional>
#include <map>
#include <string>

#include "engine/math/Geometry.h"

class PartsBase;
namespace engine {
class ClippingNode;
class Label;
class Node;
class ParticleSystem;
class RenderTexture;
} // namespace engine

class DispUtils {
public:
    enum SideFadeType { kSideFadeLeft = 0, kSideFadeRight = 1, kSideFadeTop = 2, kSideFadeBottom = 3 };
    static constexpr const char* kSideFadeProgramKey =
        "pelmora::DispUtils::PositionTextureColor_noMVP_SideFade";
    static const std::map<int, std::string>& s_fntPathMap;

    // Inputs of an outlined gradient label, and (last two) what createOutlineLabelNode made.
    struct OutlineLabelParam {
        engine::Color4B textColor;
        engine::Color4B gradientStart;
        engine::Color4B gradientEnd;
        engine::Vec2 gradientVector;
        int fontSize = 0;
        int outlineSize = 0;
        engine::Label* outlineLabel = nullptr;        // not owned
        engine::ClippingNode* clippingNode = nullptr; // not owned
    };

    static PartsBase* PartsCreate(const char* path);
    static void PartsRemove(PartsBase* part);
    // Whether the part had the timeline and it now runs.
    static bool PartsRunSequenceNamed(PartsBase* part, const std::string& name);
    static engine::Node* PartsGetRootNode(PartsBase* part);
    static PartsBase* PartsLoadUI(engine::Node* parent, const char* path, const std::string& sequence,
                                  const std::function<void(PartsBase*)>& callback);
    static PartsBase* PartsLoadUI(engine::Node* parent, const char* path,
                                  const std::function<void(PartsBase*)>& callback);
    static PartsBase* PartsLoadUINotAutoRemove(engine::Node* parent, const char* path,
                                               const std::string& sequence);
    static void PartsApplyBatchNode(engine::ParticleSystem* system);

    static void applyBlendFuncWithChildren(engine::Node* node, const engine::BlendFunc& blend);
    static void setCascadeOpacityEnabled(engine::Node* node, bool enabled);
    static void removeNodeAction(engine::Node* node);
    static void hideNodeAction(engine::Node* node);
    static bool applySideFade(engine::Node* node, int side, float range, float margin);

    // Text with a white outline whose glyphs are filled with the param's gradient; null
    // on any failure (an empty text among them), the param's out fields then untouched.
    static engine::Node* createOutlineLabelNode(const std::string& text, const std::string& fontPath,
                                                OutlineLabelParam* param);
    static engine::Label* createOutlineLabel(const OutlineLabelParam* param, const std::string& text,
                                             const std::string& fontPath, bool outlined);
    static engine::RenderTexture* createRenderLabel(const OutlineLabelParam* param, engine::Label* label);
    static engine::RenderTexture* createGradientTexture(const OutlineLabelParam* param,
                                                        const engine::Size& size);

    static int pointSide(const engine::Vec2& p, const engine::Vec2& a, const engine::Vec2& b);
    static int pointInTriangle(const engine::Vec2& p, const engine::Vec2& a, const engine::Vec2& b,
                               const engine::Vec2& c);
    static int pointInRectangle(const engine::Vec2& p, const engine::Rect& rect);
    static bool isScroll(const engine::Vec2& start, const engine::Vec2& current, float threshold);
};
