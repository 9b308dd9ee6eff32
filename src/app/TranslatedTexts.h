#pragma once
// Texts of catalog, archive and library rows in the user's language. Each
// database whose rows a user reads may carry a table "Traduzioni" (Tabella,
// Colonna, Chiave, Lingua, Testo): the text of one column of one row in one
// language. The row is named by its code (several key columns joined with
// "|"); a column without a code, such as a valve position's label, is named
// by its shipped text. The shipped text stays what the data and the
// calculation use, and is what is shown where no translation is given, so a
// catalog that has only its own language works as it is.

#include <map>
#include <string>
#include <string_view>
#include <tuple>

namespace lumivara {

class Database;

class TranslatedTexts {
public:
    // Loads the translations of `schema` (when it has the table) in place of
    // those an earlier load of the same schema gave: another catalog brings
    // its own texts, and none of the one before stays. Those of other
    // schemas (the program data's beside the catalog's) stay as they are.
    void load(Database& db, const std::string& schema = "main");
    void set(std::string_view table, std::string_view column, std::string_view key, int languageCode,
             std::string text);
    // The text of that column of that row in that language; `shipped` where
    // none is given.
    std::string text(std::string_view table, std::string_view column, std::string_view key, int languageCode,
                     const std::string& shipped) const;
    void clear() { texts_.clear(); }

private:
    // Table, column and key compare without regard to case, as the data does.
    using Key = std::tuple<std::string, std::string, std::string, int>;
    struct Text {
        std::string text, schema;
    };
    std::map<Key, Text> texts_;
};

TranslatedTexts& translatedTexts();

// The shown text of a row's column in the process's current language.
std::string shownText(std::string_view table, std::string_view column, std::string_view key,
                      const std::string& shipped);
// The same for a column named by its own shipped text.
std::string shownText(std::string_view table, std::string_view column, const std::string& shipped);

} // namespace lumivara
