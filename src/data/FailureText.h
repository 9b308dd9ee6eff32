#pragma once
// The text a front end shows for a command that ended with an exception. A
// database failure that lies in a file rather than in the command (the
// project is read-only, a file is damaged) names that file and says what to
// do, instead of SQLite's words and the statement.

#include <exception>
#include <string>

namespace lumivara {

std::string failureText(const std::exception& failure);

} // namespace lumivara
