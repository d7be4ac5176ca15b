#pragma once
// The armature node of the studio animation runtime and its movement player:
// movements advance on frame time (the file's frames per second) and report
// start, complete (single play) and loop complete (every loop).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/ArmatureData.h"
#include "engine/scene/Node.h"

namespace engine {

class Armature;

enum class MovementEventType { START = 0, COMPLETE = 1, LOOP_COMPLETE = 2 };

struct ArmatureBone {
    const ArmatureBoneData* data = nullptr;
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

class ArmatureAnimation {
public:
    using MovementEventCallback =
        std::function<void(Armature*, MovementEventType, const std::string& movementID)>;

    explicit ArmatureAnimation(Armature* armature);

    // Plays the movement. durationTo (blend-in frames) and loop (0 no, 1 yes) take
    // the movement's stored values when negative. An unknown name changes nothing.
    void play(const std::string& movementName, int durationTo = -1, int loop = -1);
    void playWithIndex(int index, int durationTo = -1, int loop = -1);
    void stop();
    void pause() { _paused = true; }
    void resume() { _paused = false; }
    bool isPlaying() const { return _movement && !_complete && !_paused; }
    bool isPaused() const { return _paused; }
    bool isComplete() const { return _complete; }
    const std::string& getCurrentMovementID() const { return _movementId; }
    // Frame of the movement shown now (blend-in frames not counted).
    int getCurrentFrameIndex() const;
    bool getLoop() const { return _loop; }
    int getDurationTo() const { return _durationTo; }
    void setSpeedScale(float scale) { _speedScale = scale; }
    float getSpeedScale() const { return _speedScale; }
    int getMovementCount() const;
    void setMovementEventCallFunc(MovementEventCallback callback) { _callback = std::move(callback); }

    void update(float delta);

private:
    void fire(MovementEventType type);
    void pose();

    Armature* _armature;
    const MovementData* _movement = nullptr;
    std::string _movementId;
    bool _loop = false;
    int _durationTo = 0;
    double _position = 0; // frames since play, blend-in included
    bool _complete = false;
    bool _paused = false;
    float _speedScale = 1.f;
    std::vector<ArmatureBone> _blendFrom;
    MovementEventCallback _callback;
    std::vector<std::pair<MovementEventType, std::string>> _pending;
    bool _firing = false;
};

class Armature : public Node {
public:
    // Null when the data manager has no armature of that name.
    static Armature* create(const std::string& name);
    Armature();
    ~Armature() override;
    bool init(const std::string& name);

    ArmatureAnimation* getAnimation() const { return _animation.get(); }
    const ArmatureData& getArmatureData() const { return *_data; }
    const std::string& getArmatureName() const { return _data->name; }
    ArmatureBone* getBone(const std::string& boneName);
    std::vector<ArmatureBone>& getBones() { return _bones; }

    void update(float delta) override;
    const char* getTypeName() const override { return "Armature"; }
    void dumpProperties(DumpWriter& out) const override;

private:
    std::shared_ptr<const ArmatureData> _data;
    std::vector<ArmatureBone> _bones;
    std::unique_ptr<ArmatureAnimation> _animation;
};

} // namespace engine
