#pragma once
// Reads skeleton files (docs/formats/skeleton.md) into skeleton data, resolving
// attachment regions in an atlas and scaling every length.
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Atlas;
class SkeletonData;

class SkeletonJson {
public:
    // atlas may be null: attachments then have no region.
    explicit SkeletonJson(std::shared_ptr<Atlas> atlas);

    // 0 stands for the default scale, 1.
    void setScale(float scale) { _scale = scale == 0.f ? 1.f : scale; }
    float getScale() const { return _scale; }

    // Null on failure, with the reason in getError() (and logged).
    std::shared_ptr<SkeletonData> readSkeletonDataFile(const std::string& path);
    std::shared_ptr<SkeletonData> readSkeletonData(const std::string& json);

    const std::string& getError() const { return _error; }
    // Problems that do not stop the load (a region the atlas lacks).
    const std::vector<std::string>& getWarnings() const { return _warnings; }

private:
    std::shared_ptr<SkeletonData> read(const std::string& json);

    std::shared_ptr<Atlas> _atlas;
    float _scale = 1.f;
    std::string _error;
    std::vector<std::string> _warnings;
};

} // namespace engine
