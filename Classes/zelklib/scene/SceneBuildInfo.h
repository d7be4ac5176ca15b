#pragma once
// One screen change: the scene type to build and the screen's arguments.

// The arguments of one screen; each screen type has its own subclass with plain fields,
// created on the heap by whoever asks for the change.
class SceneParameter {
public:
    virtual ~SceneParameter() = default;
};

// A value: copying it copies the parameter pointer, it owns nothing.
class SceneBuildInfo {
public:
    SceneBuildInfo() = default;
    SceneBuildInfo(int type, SceneParameter* param) : sceneType(type), parameter(param) {}
    virtual ~SceneBuildInfo() = default;
    SceneBuildInfo(const SceneBuildInfo&) = default;
    SceneBuildInfo& operator=(const SceneBuildInfo&) = default;

    int sceneType = 0; // a PelmoraSceneType; 0 is no scene
    SceneParameter* parameter = nullptr;
};
