#pragma once
// Builds a node tree from a layout file (our JSON layout format, see
// docs/formats/layout.md): creates each node through the loader of its class,
// applies its properties, binds named members, selectors and custom properties to
// their targets, reads nested files and keeps the file's timelines in an animation
// manager stored as the user object of the file's root.
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Value.h"
#include "engine/layout/LayoutInterfaces.h"
#include "engine/math/Geometry.h"

struct cJSON;

namespace engine {

class LayoutAnimationManager;
class Node;
class NodeLoader;
class NodeLoaderLibrary;
class SpriteFrame;
class Texture2D;

class LayoutReader : public Ref {
public:
    explicit LayoutReader(NodeLoaderLibrary* library, LayoutMemberVariableAssigner* memberAssigner = nullptr,
                          LayoutSelectorResolver* selectorResolver = nullptr,
                          LayoutNodeLoaderListener* nodeLoaderListener = nullptr); // retains the library
    ~LayoutReader() override;

    // ".ccbi" is appended when the name lacks it. A parent size of 0 x 0 means the
    // window size. Null (logged) when the file is missing or unreadable.
    Node* readNodeGraphFromFile(const char* fileName, Ref* owner = nullptr,
                                const Size& parentSize = Size::ZERO);
    Node* readNodeGraphFromData(const std::string& bytes, Ref* owner, const Size& parentSize,
                                const std::string& fileNameForLog = "(data)");

    Ref* getOwner() const { return _owner; }
    NodeLoaderLibrary* getNodeLoaderLibrary() const { return _library; }
    // The animation manager of the file being read (the outermost one after a read).
    LayoutAnimationManager* getAnimationManager() const { return _animationManager; }
    const std::string& getCurrentFile() const { return _currentFile; }

    // Every file's bytes come through this hook (nested files too), so a layout
    // cache can serve them. Default: the engine's file utilities.
    using FileReader = std::function<bool(const std::string& fileName, std::string& bytes)>;
    static void setFileReader(FileReader reader);
    static bool readFileBytes(const std::string& fileName, std::string& bytes);
    static std::string withExtension(const std::string& fileName);
    // Told the name of every layout file about to be read, nested ones too (a tool's list of
    // the files a run opens); none by default.
    using ReadObserver = std::function<void(const std::string& fileName)>;
    static void setReadObserver(ReadObserver observer);
    // Told each node whose members are all offered: the root of every file, and at the end of
    // the outermost file its owner, when they take members. A member never offered is known
    // only here. One for the process; none by default.
    using MembersAssignedHook = void (*)(Ref* target);
    static void setMembersAssignedHook(MembersAssignedHook hook);

    // Widget modules teach the reader how to find sprite frames and textures.
    using SpriteFrameLookup = std::function<SpriteFrame*(const Value& spec)>;
    using TextureLookup = std::function<Texture2D*(const std::string& file)>;
    static void setSpriteFrameLookup(SpriteFrameLookup lookup);
    static void setTextureLookup(TextureLookup lookup);

    // --- used by loaders while reading ---
    Vec2 placePosition(const Vec2& value, const std::string& unit, Node* parent) const;
    Size placeSize(const Size& value, const std::string& unit, Node* parent) const;
    SpriteFrame* resolveSpriteFrame(const Value& spec) const;
    Texture2D* resolveTexture(const std::string& file) const;
    LayoutBlockData resolveBlock(const Value& spec);
    LayoutBlockControlData resolveBlockControl(const Value& spec);

    // A file's contents in the form reading walks, built once per parse (cached with it).
    struct PreparedDocument;
    struct PreparedNode;

private:
    struct FileState;
    Node* readParsedDocument(const PreparedDocument& doc, Ref* owner, const Size& parentSize,
                             const std::string& fileNameForLog);
    Node* readDocument(const PreparedDocument& doc, Ref* owner, const Size& parentSize);
    // z: where the node's own "z" is given back (0 when it has none).
    Node* readNode(const PreparedNode& prepared, Node* parent, FileState& state, int* z = nullptr);
    Node* readNestedFile(const PreparedNode& prepared, Node* parent, FileState& state);
    void applyNodeFields(const PreparedNode& prepared, Node* node, Node* parent, NodeLoader* loader,
                         FileState& state);
    void readSequences(const PreparedDocument& doc, FileState& state);
    Ref* targetOf(const std::string& which) const;
    bool assignMember(const std::string& target, const std::string& name, Node* node);

    NodeLoaderLibrary* _library = nullptr;
    LayoutMemberVariableAssigner* _memberAssigner = nullptr;
    LayoutSelectorResolver* _selectorResolver = nullptr;
    LayoutNodeLoaderListener* _nodeLoaderListener = nullptr;

    Ref* _owner = nullptr;
    Node* _documentRoot = nullptr;
    Size _rootParentSize;
    LayoutAnimationManager* _animationManager = nullptr;
    std::string _currentFile;
    std::vector<std::string> _fileStack; // files being read, to refuse a file that nests itself
};

// Converts parsed JSON into the engine's variant (numbers become doubles).
Value layoutJsonToValue(const cJSON* json);

} // namespace engine
