#pragma once
// Armature files (docs/formats/armature.md) and the data manager they are added
// to: armatures by name with their bones and movements.
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct ArmatureBoneData {
    std::string name;
    int parent = -1; // index of the parent bone, -1 for none
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

// A key of one bone in a movement, relative to the bone's setup pose.
struct ArmatureFrame {
    float frame = 0;
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

struct MovementData {
    std::string name;
    int frames = 0; // length in frames
    bool loop = false;
    int blendFrames = 0;                                  // frames of blending in from the previous pose
    std::map<int, std::vector<ArmatureFrame>> boneFrames; // by bone index
};

struct ArmatureData {
    std::string name;
    float fps = 30;
    std::vector<ArmatureBoneData> bones;
    std::vector<MovementData> movements; // in file order
    const MovementData* findMovement(const std::string& movementName) const;
    int findBone(const std::string& boneName) const;
};

// Parses an armature file; empty with *error set when it is malformed.
std::vector<std::shared_ptr<ArmatureData>> parseArmatureFile(const std::string& json, std::string* error);

class ArmatureDataManager {
public:
    static ArmatureDataManager* getInstance();
    static void destroyInstance();

    // Reads the file and registers its armatures by name (a later file's armature
    // replaces one of the same name). False, and nothing added, when it cannot be read.
    bool addArmatureFileInfo(const std::string& configFilePath);
    // Forgets the armatures that this file added.
    void removeArmatureFileInfo(const std::string& configFilePath);
    std::shared_ptr<const ArmatureData> getArmatureData(const std::string& name) const;
    std::size_t getArmatureCount() const { return _armatures.size(); }

private:
    std::map<std::string, std::shared_ptr<const ArmatureData>> _armatures;
    std::map<std::string, std::vector<std::string>> _namesByFile;
};

} // namespace engine
