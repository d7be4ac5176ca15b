#pragma once
// Display objects built from files packed as a named group of a bound archive.
namespace engine {
class SkeletonAnimation;
}

class FileReadUtils {
public:
    static FileReadUtils* getInstance();
    // Drops the instance (tests, teardown); the next getInstance starts clean.
    static void destroyInstance();

    // A skeletal animation from the group's atlas and its skeleton file (read through
    // the file utilities); autoreleased, or null when the group or the atlas is missing.
    engine::SkeletonAnimation* createSkeletonAnimation(const char* groupName, const char* directory,
                                                       const char* skeletonFile, const char* atlasFile);

private:
    FileReadUtils() = default;
};
