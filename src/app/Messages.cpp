#include "app/Messages.h"

#include "app/Process.h"
#include "data/Database.h"

namespace lumivara {

int effectiveLanguage(int languageCode) {
    return languageCode >= 0 && languageCode < kLanguageCount ? languageCode : 1;
}

void MessageCatalog::load(Database& programData) {
    texts_.clear();
    // Column order follows the language codes.
    Statement st = programData.prepare(
        "SELECT Wnumero, WItalian, WEnglish, WSpanish, WFrench, WGerman, WPortuguese FROM tabwm");
    while (st.step()) {
        auto& row = texts_[static_cast<int>(st.getInt(0))];
        for (int language = 0; language < kLanguageCount; ++language)
            row[static_cast<std::size_t>(language)] = st.getText(language + 1);
    }
}

void MessageCatalog::set(int number, int languageCode, std::string text) {
    texts_[number][static_cast<std::size_t>(effectiveLanguage(languageCode))] = std::move(text);
}

std::string MessageCatalog::text(MessageId id, int languageCode) const {
    auto it = texts_.find(id.number);
    if (it != texts_.end()) {
        const std::string& found = it->second[static_cast<std::size_t>(effectiveLanguage(languageCode))];
        if (!found.empty())
            return found;
    }
    return std::to_string(id.number);
}

MessageCatalog& messageCatalog() {
    static MessageCatalog catalog;
    return catalog;
}

std::string msg(MessageId id) { return messageCatalog().text(id, process().language); }

} // namespace lumivara
