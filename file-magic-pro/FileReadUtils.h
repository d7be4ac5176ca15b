#pragma once
// Display objects built from files packed as a named group of a bound archive.
namespace engine {
class SkeletonAnimation;
class Widget;
} // namespace engine

class FileReadUtils {
public:
    static FileReadUtils* getInstance();
    // Drops the instance (tests, teardown); the next getInstance starts clean.
    static void destroyInstance();

    // A skeletal animation from the group's atlas and its skeleton file (read through
    // the file utilities); autoreleased, or null when the group or the atlas is missing.
    engine::SkeletonAnimation* createSkeletonAnimation(const char* groupName, const char* directory,
                                                       const char* skeletonFile, const char* atlasFile);
    // A widget from the group's layout JSON of the editor, by the reader of its "version";
    // autoreleased, or null when the group or the file is missing (the current directory
    // and group name then stay set) or the file is no JSON object.
    engine::Widget* widgetFromJsonFile(const char* groupName, const char* directory, const char* fileName);

private:
    FileReadUtils() = default;
};
