#pragma once
// Shader programs by key: the stock ones under their stock names, and those the
// system adds under its own keys.
#include <string>
#include <unordered_map>

#include "engine/base/Ref.h"

namespace engine {

class GLProgram;

class GLProgramCache : public Ref {
public:
    static GLProgramCache* getInstance();
    static void destroyInstance();

    GLProgram* getGLProgram(const std::string& key) const;
    GLProgram* programForKey(const std::string& key) const { return getGLProgram(key); }
    // Keeps a reference to the program; replaces what the key held.
    void addGLProgram(GLProgram* program, const std::string& key);
    void removeGLProgram(const std::string& key);
    void reloadDefaultGLPrograms();
    std::size_t size() const { return _programs.size(); }

    // Stock vertex and fragment sources, for programs built on the standard stages.
    static const char* positionTextureColorNoMvpVert();
    static const char* positionTextureColorVert();
    static const char* positionTextureColorFrag();

private:
    GLProgramCache();
    ~GLProgramCache() override;
    void loadDefaultGLPrograms();
    std::unordered_map<std::string, GLProgram*> _programs; // retained
    // The last key found and its program: every new sprite asks for the same one. Cleared
    // whenever a key is added, replaced or removed.
    mutable std::string _lastKey;
    mutable GLProgram* _lastProgram = nullptr;
};

} // namespace engine
