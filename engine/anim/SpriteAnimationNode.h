#pragma once
// The converted sprite-animation package: animation files (docs/formats/
// sprite-animation.md) whose frames show sprite-sheet frames by name, played by
// section. A node reports to its listener when a section played once reaches its
// end and when a play passes a registered time event.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

struct SpriteAnimationData {
    struct Section {
        std::string name;
        int from = 0, to = 0; // frames, both included
    };
    float fps = 30;
    float width = 0, height = 0;
    std::string sheet;                            // the sprite sheet the frames come from
    std::vector<std::vector<std::string>> frames; // sprite-frame names shown, per frame
    std::vector<Section> sections;
    const Section* findSection(const std::string& name) const;
};

std::shared_ptr<SpriteAnimationData> parseSpriteAnimation(const std::string& json, std::string* error);

// What a node tells its owner; both notifications do nothing unless overridden.
class SpriteAnimationListener {
public:
    virtual ~SpriteAnimationListener() = default;
    virtual void onAnimSectionEnd(int animationId, const std::string& sectionName) {}
    virtual void onTimeEvent(int animationId, const std::string& sectionName, int eventId) {}
};

class SpriteAnimationNode : public Node {
public:
    // --- the package's file cache ---
    // Reads the file into the cache (again if already there); false when it cannot be read.
    static bool loadAnimFile(const std::string& fullPath);
    static void unloadAnimFile(const std::string& fullPath);
    static bool isAnimFileLoaded(const std::string& fullPath);
    // Whether the package can open the file.
    static bool isFileExist(const std::string& path);
    static void purgeCache();

    // The listener is not owned: its owner clears it (setListener(nullptr)) before it goes.
    // Null when the file cannot be read.
    static SpriteAnimationNode* create(const std::string& fullPath, int animationId,
                                       SpriteAnimationListener* listener);
    bool init(const std::string& fullPath, int animationId, SpriteAnimationListener* listener);

    void setListener(SpriteAnimationListener* listener) { _listener = listener; }
    int getAnimationId() const { return _id; }
    bool hasSection(const std::string& name) const { return _data->findSection(name) != nullptr; }
    // Starts the section from its first frame; false for an unknown name.
    bool playSection(const std::string& name, bool loop = false);
    void stopAnimation();
    void pauseAnimation() { _paused = true; }
    void resumeAnimation() { _paused = false; }
    bool isPlaying() const { return _section && !_paused && !_ended; }
    const std::string& getCurrentSectionName() const;
    // Frame of the file shown now (-1 before any play).
    int getCurrentFrame() const;
    // The sprite-frame names shown now.
    std::vector<std::string> getCurrentSprites() const;
    // Reports eventId when a play of the section reaches timeFactor (0..1) of its length.
    void registerTimeEvent(const std::string& sectionName, float timeFactor, int eventId);
    void removeAllTimeEvents() { _timeEvents.clear(); }
    void setSpeedFactor(float factor) { _speed = factor; }

    void update(float delta) override;
    const char* getTypeName() const override { return "SpriteAnimation"; }
    void dumpProperties(DumpWriter& out) const override;

private:
    std::shared_ptr<SpriteAnimationData> _data;
    std::string _file;
    int _id = 0;
    SpriteAnimationListener* _listener = nullptr;
    const SpriteAnimationData::Section* _section = nullptr;
    bool _loop = false;
    bool _paused = false;
    bool _ended = false;
    double _position = 0; // frames since the section started
    double _last = -1;
    float _speed = 1.f;
    struct TimeEvent {
        std::string section;
        float factor;
        int id;
    };
    std::vector<TimeEvent> _timeEvents;
};

} // namespace engine
