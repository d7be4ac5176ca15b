#pragma once
// Readers of the layout editor's JSON widget files, one per format generation. No file of
// either format ships here, so each builds only the root widget, named after its file; the
// document's widget tree is not read (README, "What it does not do here").
#include <string>

struct cJSON;

namespace engine {

class Widget;

class WidgetJsonReader {
public:
    // The last version number written in the older format.
    static constexpr int kLastOlderFormatVersion = 249;

    virtual ~WidgetJsonReader() = default;

    // The number a "version" text stands for: its decimal digits in order with the dots and
    // anything else between them left out ("2.5.0" is 250), saturated at INT_MAX; 0 when it
    // holds no digit.
    static int versionNumber(const std::string& version);
    // The generation that reads a document of this version number.
    static bool isNewerFormat(int versionNumber) { return versionNumber > kLastOlderFormatVersion; }

    // An autoreleased widget, or null (logged) when the document is not a JSON object.
    virtual Widget* widgetFromJsonDictionary(const cJSON* document, const std::string& directory,
                                             const std::string& fileName) = 0;
    virtual const char* formatName() const = 0;
};

class WidgetJsonReaderOlder : public WidgetJsonReader {
public:
    Widget* widgetFromJsonDictionary(const cJSON* document, const std::string& directory,
                                     const std::string& fileName) override;
    const char* formatName() const override { return "older"; }
};

class WidgetJsonReaderNewer : public WidgetJsonReader {
public:
    Widget* widgetFromJsonDictionary(const cJSON* document, const std::string& directory,
                                     const std::string& fileName) override;
    const char* formatName() const override { return "newer"; }
};

} // namespace engine
