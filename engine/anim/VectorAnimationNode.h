#pragma once
// The vector-animation player: a movie of frames at its own rate (docs/formats/
// vector-animation.md) that runs from creation while on the stage, raises its
// labels as events when it reaches them and "done" when a single play ends.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

struct VectorAnimationData {
    struct Key {
        float frame = 0, x = 0, y = 0, alpha = 1;
    };
    struct Object {
        std::string name;
        std::string image;
        std::vector<Key> keys;
    };
    struct Label {
        std::string name;
        int frame = 0;
    };
    float fps = 30;
    float width = 0, height = 0;
    int frames = 1;
    bool loop = false;
    std::vector<Label> labels;
    std::vector<Object> objects;
};

// Null with *error set when the text is not a vector-animation file.
std::shared_ptr<VectorAnimationData> parseVectorAnimation(const std::string& json, std::string* error);

class VectorAnimationNode : public Node {
public:
    using EventHandler = std::function<void(VectorAnimationNode* node, const std::string& eventName)>;
    static constexpr const char* kDoneEvent = "done";

    // Null when the file cannot be read.
    static VectorAnimationNode* create(const std::string& file);
    static bool isVectorAnimationNode(const Node* node);

    bool initWithFile(const std::string& file);

    // Returns a handle for removeEventHandler.
    int addEventHandler(const std::string& eventName, EventHandler handler);
    void removeEventHandler(int handle);
    std::size_t getEventHandlerCount() const { return _handlers.size(); }

    const VectorAnimationData& getData() const { return *_data; }
    const std::string& getFile() const { return _file; }
    int getCurrentFrame() const;
    bool isFinished() const { return _finished; }
    // Position and opacity of a movie object at the current frame; false when unknown.
    bool getObjectState(const std::string& name, float* x, float* y, float* alpha) const;

    void update(float delta) override;
    const char* getTypeName() const override { return "VectorAnimation"; }
    void dumpProperties(DumpWriter& out) const override;

private:
    void raise(const std::string& eventName);

    std::shared_ptr<VectorAnimationData> _data;
    std::string _file;
    double _position = 0; // frames played
    double _last = -1;    // below 0 before the first step, so a label on frame 0 fires
    bool _finished = false;
    struct Handler {
        int handle;
        std::string event;
        EventHandler fn;
    };
    std::vector<Handler> _handlers;
    int _nextHandle = 1;
};

} // namespace engine
