#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/SaveStore.h"

struct sqlite3_stmt;

namespace gf {

// How a value sits in the save table: its type as a word in the type column, and the value as an
// integer (bool, int32, int64) or as text (lists "1011", dictionaries "3:4,5:-6"), so the sqlite3 shell
// shows every key readably.
std::string_view saveTypeName(SaveType type);

// Binds the text as parameter `index` without a copy: it must outlive the step.
void bindText(sqlite3_stmt* statement, int index, std::string_view text);

// Binds the value as parameter `index`; list and dictionary text is kept in `text` until the step.
void bindSaveValue(sqlite3_stmt* statement, int index, const SaveValue& value, std::string& text);

// The value of `column` read as the type named `type`, or nothing when it does not decode exactly.
std::optional<SaveValue> decodeSaveValue(std::string_view type, sqlite3_stmt* row, int column);

}  // namespace gf
