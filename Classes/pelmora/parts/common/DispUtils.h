#pragma once
// Display helpers shared by screens, parts and battle effects: parts that play once,
// the side-fade shader, blend and opacity over children, hit tests of points.
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/math/Geometry.h"

class PartsBase;
namespace engine {
class ClippingNode;
class Label;
class LayoutAnimationManager;
class LayoutAnimationManagerDelegate;
class Node;
class ParticleSystem;
class RenderTexture;
} // namespace engine

class DispUtils {
public:
    // Fixed int: a side outside the four is accepted and sets no band.
    enum SideFadeType : int { kSideFadeLeft = 0, kSideFadeRight = 1, kSideFadeTop = 2, kSideFadeBottom = 3 };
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

    // How the timeline that PartsRunSequenceOrEnd waits on gets going.
    enum class SequenceStart {
        kRun,        // it is run there
        kAutoPlayed, // the layout started it on its own: it is only looked for
        kAnyRunning, // whichever the layout started on its own: one must be running (name unused)
    };
    // Designated fields name every field before the last one given (std::nullopt for the default
    // end): the build refuses a gap.
    struct SequenceOrEnd {
        // What the part is told has ended when the timeline is missing; unset, the timeline's
        // name ("Default Timeline" for none). Set to nullptr, nullptr is told.
        std::optional<const char*> end;
        SequenceStart start = SequenceStart::kRun;
        const char* who = nullptr; // names the part in the log line; unset, its node name
    };
    // For a caller that goes on in the part's completedAnimationSequenceNamed. When the part has
    // the timeline it runs (see start) and this returns true. Otherwise a layout without it
    // (damaged or older) would never end it: that is logged and the end reaches the part once, on
    // the next frame, through an action of its own, so that a part freed or cleaned up before
    // then is not called.
    template <class Part>
    static bool PartsRunSequenceOrEnd(Part* part, const std::string& name, const SequenceOrEnd& how) {
        return PartsRunSequenceOrEnd(part, part, part ? part->getAnimationManager() : nullptr, name, how);
    }
    // An overload, not a default argument: a nested struct's member initializers cannot give a
    // default argument inside the class that holds it.
    template <class Part> static bool PartsRunSequenceOrEnd(Part* part, const std::string& name) {
        return PartsRunSequenceOrEnd(part, name, SequenceOrEnd{});
    }
    // The same for a node that is its own timelines' delegate; a null manager is looked for in
    // the node's user object.
    static bool PartsRunSequenceOrEnd(engine::Node* part, engine::LayoutAnimationManagerDelegate* delegate,
                                      engine::LayoutAnimationManager* manager, const std::string& name,
                                      const SequenceOrEnd& how);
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
    static bool applySideFade(engine::Node* node, SideFadeType side, float range, float margin);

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
