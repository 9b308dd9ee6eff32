/*
 * Keeps translated texts in one map keyed by lower-cased table, column and key plus a language.
 * Each entry is tagged with the schema it came from, so a later load of that schema can drop
 * exactly those entries. load fills the map from a database's Traduzioni table, and set adds
 * entries by hand. text and shownText look up in the effective language and fall back to the
 * shipped text.
 */
#include "app/TranslatedTexts.h"

#include "app/Messages.h"
#include "app/Process.h"
#include "app/TextOps.h"
#include "data/Database.h"

#include <array>

namespace lumivara {

namespace {

// "Lingua" holds the two-letter code of the language.
int languageOfCode(const std::string& code) {
    static const std::array<const char*, kLanguageCount> codes{"it", "en", "es", "fr", "de", "pt"};
    for (std::size_t i = 0; i < codes.size(); ++i)
        if (lowerAscii(code) == codes[i])
            return static_cast<int>(i);
    // -1 for an unknown code; load skips such rows.
    return -1;
}

} // namespace

void TranslatedTexts::load(Database& db, const std::string& schema) {
    // Only this schema's entries go, and they go even when the new database has no Traduzioni
    // table.
    std::erase_if(texts_, [&](const auto& entry) { return entry.second.schema == schema; });
    if (!db.tableExists("Traduzioni", schema))
        return;
    Statement st = db.prepare("SELECT Tabella, Colonna, Chiave, Lingua, Testo FROM " + quoteIdentifier(schema) +
                              ".Traduzioni WHERE COALESCE(Testo, '') <> ''");
    while (st.step()) {
        const int language = languageOfCode(st.getText(3));
        // Keys are lower-cased on the way in, like the lookups; when two rows give the same key,
        // the later one wins.
        if (language >= 0)
            texts_[Key{lowerAscii(st.getText(0)), lowerAscii(st.getText(1)), lowerAscii(st.getText(2)), language}] = {
                st.getText(4), schema};
    }
}

void TranslatedTexts::set(std::string_view table, std::string_view column, std::string_view key, int languageCode,
                          std::string text) {
    // Tagged with an empty schema, so a load of "main" or any named schema leaves these entries in
    // place.
    texts_[Key{lowerAscii(table), lowerAscii(column), lowerAscii(key), effectiveLanguage(languageCode)}] = {
        std::move(text), {}};
}

std::string TranslatedTexts::text(std::string_view table, std::string_view column, std::string_view key,
                                  int languageCode, const std::string& shipped) const {
    const int language = effectiveLanguage(languageCode);
    if (texts_.empty())
        return shipped;
    const auto found = texts_.find(Key{lowerAscii(table), lowerAscii(column), lowerAscii(key), language});
    return found == texts_.end() ? shipped : found->second.text;
}

TranslatedTexts& translatedTexts() {
    static TranslatedTexts texts;
    return texts;
}

std::string shownText(std::string_view table, std::string_view column, std::string_view key,
                      const std::string& shipped) {
    return translatedTexts().text(table, column, key, process().language, shipped);
}

std::string shownText(std::string_view table, std::string_view column, const std::string& shipped) {
    // Example: shownText("T", "Label", "Open") looks up the key "open" and returns "Open" when no
    // translation is stored.
    return shownText(table, column, shipped, shipped);
}

} // namespace lumivara
