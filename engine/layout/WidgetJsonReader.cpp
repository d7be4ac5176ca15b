/*
 * Gets a comparable number out of a version text and builds the root widget for both format
 * generations, whose readers share one helper and differ only in the format name it logs.
 */
#include "engine/layout/WidgetJsonReader.h"

#include <cjson/cJSON.h>

#include <climits>

#include "engine/base/Log.h"
#include "engine/ui/Widget.h"

namespace engine {

int WidgetJsonReader::versionNumber(const std::string& version) {
    long long n = 0;
    for (char c : version) {
        if (c < '0' || c > '9') continue;
        n = n * 10 + (c - '0');
        // Stopping at the first value above INT_MAX also keeps n small enough that the next
        // multiplication cannot overflow long long.
        if (n > INT_MAX) return INT_MAX;
    }
    return static_cast<int>(n);
}

namespace {
Widget* rootWidget(const cJSON* document, const std::string& directory, const std::string& fileName,
                   const char* format) {
    // cJSON_IsObject is false for a null document too, so a failed parse ends here with the log
    // line.
    if (!cJSON_IsObject(document)) {
        log(LogLevel::Error, "WidgetJsonReader: %s%s is not a JSON object (%s format)", directory.c_str(),
            fileName.c_str(), format);
        return nullptr;
    }
    Widget* widget = Widget::create();
    if (widget) widget->setName(fileName);
    return widget;
}
} // namespace

Widget* WidgetJsonReaderOlder::widgetFromJsonDictionary(const cJSON* document, const std::string& directory,
                                                        const std::string& fileName) {
    return rootWidget(document, directory, fileName, formatName());
}

Widget* WidgetJsonReaderNewer::widgetFromJsonDictionary(const cJSON* document, const std::string& directory,
                                                        const std::string& fileName) {
    return rootWidget(document, directory, fileName, formatName());
}

} // namespace engine
