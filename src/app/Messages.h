#pragma once
// The message catalog ("tabwm" of the program-data database): six texts per
// number, looked up in the current language at every call.

#include "app/MessageId.h"

#include <array>
#include <string>
#include <unordered_map>

namespace lumivara {

class Database;

inline constexpr int kLanguageCount = 6;

// Language codes: 0 Italian, 1 English, 2 Spanish, 3 French, 4 German,
// 5 Portuguese. Any other code reads as English.
int effectiveLanguage(int languageCode);

class MessageCatalog {
public:
    void load(Database& programData);
    void set(int number, int languageCode, std::string text);
    // The text in that language; a missing row or an empty text gives the
    // number in decimal. There is no fallback to another language.
    std::string text(MessageId id, int languageCode) const;
    bool contains(int number) const { return texts_.count(number) != 0; }
    std::size_t size() const { return texts_.size(); }

private:
    std::unordered_map<int, std::array<std::string, kLanguageCount>> texts_;
};

MessageCatalog& messageCatalog();

// Text of a message in the process's current language.
std::string msg(MessageId id);

} // namespace lumivara
