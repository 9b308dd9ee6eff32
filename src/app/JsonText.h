#pragma once
// JSON as text for output. Texts of a project may hold bytes that are not
// UTF-8 (a file written by another tool): such sequences come out as U+FFFD
// instead of stopping the whole output.

#include <string>

namespace lumivara {

template <class Json>
std::string jsonText(const Json& value, int indent = -1) {
    return value.dump(indent, ' ', false, Json::error_handler_t::replace);
}

} // namespace lumivara
