/*
 * Equips a record class with loading and saving by one macro line: JSON objects and value maps go
 * in, a value map comes out. The work is done by the class's RecordSchema, which the members reach
 * through schema().
 */
#pragma once
// A record that no table load reads: the row operations of PELMORA_GAME_RECORD without
// setupFromFieldArray.
#include "Classes/zelklib/data/RecordSchema.h"

// Goes inside the body of R itself, since *this is handed to a RecordSchema<R>. schema() is only
// declared here, so a record whose setup or toValueMap is used needs R::schema() defined in a
// source file.
#define PELMORA_VALUE_RECORD(R)                                                                              \
    static const RecordSchema<R>& schema();                                                                  \
    void setup(const cJSON* object) {                                                                        \
        schema().setup(*this, object);                                                                       \
    }                                                                                                        \
    void setup(const engine::ValueMap& map) {                                                                \
        schema().setup(*this, map);                                                                          \
    }                                                                                                        \
    engine::ValueMap toValueMap() const {                                                                    \
        return schema().toValueMap(*this);                                                                   \
    }
