#pragma once
// The timelines of one layout file, kept as the user object of the file's root.
// A timeline moves node properties between keyframes with easing and calls the
// bound selectors at its callback keyframes, on frame time, while the root is on
// the stage and not paused.
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Selectors.h"
#include "engine/base/Value.h"
#include "engine/scene/Node.h"

namespace engine {

class LayoutAnimationManagerDelegate;

enum class LayoutEasing {
    Instant,
    Linear,
    EaseIn,
    EaseOut,
    EaseInOut, // with a rate
    SineIn,
    SineOut,
    SineInOut,
    QuadIn,
    QuadOut,
    QuadInOut,
    CubicIn,
    CubicOut,
    CubicInOut,
    ExpoIn,
    ExpoOut,
    ExpoInOut,
    BackIn,
    BackOut,
    BackInOut,
    ElasticIn,
    ElasticOut,
    ElasticInOut, // with a period
    BounceIn,
    BounceOut,
    BounceInOut,
};

struct LayoutKeyframe {
    float time = 0.f;
    Value value;
    LayoutEasing easing = LayoutEasing::Linear; // of the segment that starts here
    float easingOption = 0.f;
};

// The node properties a timeline sets itself; anything else goes to a registered applier.
enum class LayoutTrackProperty : unsigned char {
    Other,
    Position,
    Scale,
    Skew,
    Color,
    Rotation,
    RotationX,
    RotationY,
    Opacity,
    Visible,
};

struct LayoutTrack {
    Node* node = nullptr;
    bool retained = false; // every node but the root is kept by its tracks
    std::string property;
    LayoutTrackProperty kind = LayoutTrackProperty::Other; // of property, set when the timeline is added
    std::vector<LayoutKeyframe> keyframes;                 // sorted by time
};

struct LayoutCallbackKeyframe {
    float time = 0.f;
    std::string selectorName;
    Ref* target = nullptr; // not retained: the owner or the document root
    SEL_CallFuncN selector = nullptr;
};

struct LayoutSequence {
    std::string name;
    float duration = 0.f;
    std::string next; // run when this one completes, if set
    std::vector<LayoutTrack> tracks;
    std::vector<LayoutCallbackKeyframe> callbacks; // sorted by time
};

class LayoutAnimationManager : public Ref, public NodeUserObjectListener {
public:
    static LayoutAnimationManager* create();
    LayoutAnimationManager();
    ~LayoutAnimationManager() override;

    void setRootNode(Node* root) { _rootNode = root; }
    Node* getRootNode() const { return _rootNode; }
    void addSequence(LayoutSequence sequence);
    const std::vector<LayoutSequence>& getSequences() const { return _sequences; }
    bool hasSequenceNamed(const std::string& name) const { return findSequence(name) != nullptr; }
    float getSequenceDuration(const std::string& name) const;
    void setAutoPlaySequenceName(const std::string& name) { _autoPlaySequence = name; }
    const std::string& getAutoPlaySequenceName() const { return _autoPlaySequence; }
    // The name of the controller the document's timelines answer to; kept, not acted on.
    void setDocumentControllerName(const std::string& name) { _documentControllerName = name; }
    const std::string& getDocumentControllerName() const { return _documentControllerName; }

    // Starts a timeline from its beginning; the values at time 0 apply at once. An
    // unknown name is logged and changes nothing.
    void runAnimationsForSequenceNamed(const char* name);
    // The same, first moving every animated property from where it is now to the
    // timeline's first value over the tween time.
    void runAnimationsForSequenceNamedTweenDuration(const char* name, float tweenDuration);
    // Null while no timeline runs.
    const char* getRunningSequenceName() const;
    // Stops the running timeline where it is, without completion.
    void stopAnimations();

    void setDelegate(LayoutAnimationManagerDelegate* delegate) { _delegate = delegate; }
    LayoutAnimationManagerDelegate* getDelegate() const { return _delegate; }
    // Called after the delegate when a timeline completes.
    void setAnimationCompletedCallback(std::function<void(const std::string& sequenceName)> callback) {
        _completedCallback = std::move(callback);
    }
    void setAnimationCompletedCallback(Ref* target, SEL_CallFunc selector);

    // Applies properties that no stock setter covers ("spriteFrame" and the like);
    // widget modules register theirs. Such properties change in steps, not tweened.
    using PropertyApplier = std::function<void(Node*, const Value&)>;
    static void setPropertyApplier(const std::string& property, PropertyApplier applier);

    // Time since the running timeline started (tween excluded).
    float getElapsed() const { return static_cast<float>(_elapsed); }

    void onUserObjectDetached(Node* node) override;

private:
    const LayoutSequence* findSequence(const std::string& name) const;
    int findSequenceIndex(const std::string& name) const;
    void start(int index, float tween);
    void tick(float dt);
    void applyAt(double time);
    void applyTrack(const LayoutTrack& track, double time);
    void applyVisibleTrack(std::size_t index, double time);
    void applyValue(Node* node, const LayoutTrack& track, const Value& value);
    // The value t of the way from a to b, as applyValue would set it.
    void applyBlend(Node* node, const LayoutTrack& track, const Value& a, const Value& b, float t);
    void fireCallbacks(double to);
    void complete();
    void ensureScheduled();

    Node* _rootNode = nullptr; // not retained: it holds us
    std::vector<LayoutSequence> _sequences;
    std::string _autoPlaySequence;
    std::string _documentControllerName;
    int _running = -1; // index into _sequences
    std::string _runningName;
    double _elapsed = 0;
    std::size_t _nextCallback = 0;
    double _tweenDuration = 0;
    double _tweenElapsed = 0;
    std::vector<Value> _tweenFrom; // per track of the running timeline
    // Per track of the running timeline: the last "visible" keyframe reached (-1 none yet).
    std::vector<long> _visibleKeyframe;
    std::uint64_t _runToken = 0;
    bool _scheduled = false;
    LayoutAnimationManagerDelegate* _delegate = nullptr;
    std::function<void(const std::string&)> _completedCallback;
};

// "position", "visible", ... → the property (Other for one without a stock setter).
LayoutTrackProperty layoutTrackPropertyFromName(const std::string& name);
// "linear", "cubicOut", ... → the easing (Linear for an unknown name).
LayoutEasing layoutEasingFromName(const std::string& name, bool* known = nullptr);
float applyLayoutEasing(LayoutEasing easing, float option, float t);

} // namespace engine
