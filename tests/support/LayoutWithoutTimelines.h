#pragma once
// A copy of one layout file without some of its timelines, found before the original while the
// object lives: for the roads a layout that lacks a timeline takes (an older or damaged file).
#include <cjson/cJSON.h>

#include <string>
#include <vector>

#include "tests/support/EditedLayout.h"

namespace testsupport {

class LayoutWithoutTimelines : public EditedLayout {
public:
    // layout: "ccbi/parts/mission/CelebrationPopup" (no extension). ok() is false when the
    // layout cannot be read or has no timelines at all.
    LayoutWithoutTimelines(const std::string& layout, const std::vector<std::string>& timelines)
        : EditedLayout(layout, [timelines](cJSON* root) {
              cJSON* sequences = cJSON_GetObjectItem(root, "sequences");
              if (!sequences) return false;
              for (int i = cJSON_GetArraySize(sequences) - 1; i >= 0; --i) {
                  const cJSON* name = cJSON_GetObjectItem(cJSON_GetArrayItem(sequences, i), "name");
                  for (const std::string& dropped : timelines)
                      if (cJSON_IsString(name) && dropped == name->valuestring) {
                          cJSON_DeleteItemFromArray(sequences, i);
                          break;
                      }
              }
              return true;
          }) {}
};

} // namespace testsupport
