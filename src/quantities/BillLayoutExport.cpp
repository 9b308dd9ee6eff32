// The bill into a copy of the layout database, the file page layouts read.
#include "app/FileOps.h"
#include "app/Process.h"
#include "app/UserInterface.h"
#include "quantities/BillExportLines.h"
#include "quantities/BillExports.h"
#include "quantities/WholeFileExport.h"

namespace lumivara::quantities {

namespace {

// The message of a missing or unusable template, as page layouts know it.
constexpr const char* kTemplateProblem = "Problem has occured!";

void fillLayout(const std::string& path, const std::vector<BillExportLine>& lines) {
    Database layout(path);
    Transaction change(layout);
    layout.exec("DELETE FROM Layout");
    auto insert = layout.prepare(
        "INSERT INTO Layout (Codigo, \"Descripciónbreve\", um, Cantidad, \"Elaboración\", Precio, \"Descripción\") "
        "VALUES (?, ?, ?, ?, ?, ?, ?)");
    for (const auto& line : lines) {
        insert.bind(1, line.Codice).bind(2, line.dbREVE).bind(3, line.um).bind(4, line.N).bind(5, line.conf);
        insert.bind(6, line.Prezzo).bind(7, line.Descrizione);
        insert.run();
        insert.reset();
    }
    change.commit();
}

} // namespace

std::string layoutTemplatePath() { return process().suiteRoot + "/Layout.db"; }

bool exportBillLayoutDatabase(Database& project, const std::string& path, const std::string& layoutTemplate) {
    const auto lines = billLinesToExport(project);
    if (!lines)
        return false;
    std::string bytes;
    if (!fileExists(layoutTemplate) || !readFile(layoutTemplate, bytes)) {
        userInterface().showMessageText(kTemplateProblem);
        return false;
    }
    WholeFileExport file(project, path);
    if (!file.write(bytes))
        return false;
    try {
        fillLayout(file.temporaryPath(), *lines);
    } catch (const DatabaseError&) {
        // The copy is no layout database (the template is damaged or foreign).
        userInterface().showMessageText(kTemplateProblem);
        return false;
    }
    return file.commit();
}

} // namespace lumivara::quantities
