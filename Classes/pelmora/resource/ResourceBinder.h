#pragma once
// What one owner bound and loaded for its lifetime, released together. Counting of
// shared archives and banks is done by the archive front and the sound front.
#include <cstdint>
#include <list>
#include <string>

struct CriAtomExAcbTag;
namespace testsupport {
struct TestAccess;
}

class ResourceBinder {
public:
    ResourceBinder() = default;
    virtual ~ResourceBinder();
    ResourceBinder(const ResourceBinder&) = delete;
    ResourceBinder& operator=(const ResourceBinder&) = delete;

    bool bindCpk(const std::string& path);
    void bindCpk(std::int64_t cardId);
    void bindHideoutCpk(const std::string& name);
    bool loadAcb(const std::string& cueSheetPath, const std::string& waveBankPath);
    void bindSound(std::int64_t cardId);
    void releaseAll();

    size_t getLoadedBankCount() const { return loadedBanks.size(); }

private:
    friend struct testsupport::TestAccess;
    std::list<std::string> boundArchives;
    std::list<CriAtomExAcbTag*> loadedBanks;
};
