#include "data/CatalogAccess.h"

namespace lumivara {

namespace {

// Systems whose panel and pipe are not switched off, every building type's
// default system, and every system a room of the open project uses; sorted
// by description without regard to case.
const char* const systemFilterText =
    "SELECT S.CodPav, S.Descr"
    " FROM (AQVYArtpann AS P INNER JOIN AQVYSistema AS S ON P.cod_calcolo = S.Codpann)"
    " INNER JOIN AQVYArttubi AS T ON S.Codtubo = T.cod_calcolo"
    " WHERE (P.id IS NULL OR P.id <> 'FALS') AND (T.id IS NULL OR T.id <> 'FALS')"
    " UNION SELECT S.CodPav, S.Descr"
    " FROM AQVYSistema AS S INNER JOIN AqvyTipo_impianto AS B ON S.CodPav = B.defa_cod_pav"
    " UNION SELECT S.CodPav, S.Descr"
    " FROM AQVYSistema AS S INNER JOIN TXAmbienti AS A ON S.CodPav = A.tipoPav"
    " ORDER BY Descr COLLATE NOCASE";

} // namespace

void resetSystemFilter(Database& project) {
    // The working catalog is shared by every running instance, and another
    // one may be reading it for a while (a report): write only when the
    // stored query is not this one already, as it is after the first open.
    const auto stored = project.scalar(
        "SELECT count(*) = 1 AND min(Passo) = 1 AND min(Testo) = ? AND count(Parametri) = 0"
        " FROM catalog.AQVYQuery WHERE Nome = ?",
        {std::string(systemFilterText), std::string("QFiltraSistemi")});
    if (const auto* same = stored ? std::get_if<std::int64_t>(&*stored) : nullptr; same && *same == 1)
        return;
    Transaction transaction(project);
    project.exec("DELETE FROM catalog.AQVYQuery WHERE Nome = ?", {std::string("QFiltraSistemi")});
    project.exec("INSERT INTO catalog.AQVYQuery (Nome, Passo, Testo, Parametri) VALUES (?, 1, ?, NULL)",
                 {std::string("QFiltraSistemi"), std::string(systemFilterText)});
    transaction.commit();
}

} // namespace lumivara
