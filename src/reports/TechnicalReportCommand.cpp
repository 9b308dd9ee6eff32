#include "reports/TechnicalReportCommand.h"

#include "app/FileOps.h"
#include "app/Messages.h"
#include "app/Process.h"
#include "data/TDMPannNew.h"
#include "data/Tdati_file.h"
#include "reports/MaskDocument.h"
#include "reports/PrintTemplates.h"
#include "reports/TechnicalReport.h"
#include "reports/TechnicalReportLoader.h"
#include "reports/TemporaryFolder.h"
#include "rolls/ProjectRolls.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace lumivara {

namespace {

void assignRolls(TDMPannNew& project, const TechnicalReportData& data) {
    rolls::assignProjectRolls(project.connection(), [&](std::int64_t id) -> std::optional<rolls::CalculatedCircuit> {
        for (const ReportCircuit& c : data.circuits)
            if (c.id_circuito == id)
                return rolls::CalculatedCircuit{c.V_lungtot, c.Codicecollettore};
        return std::nullopt;
    });
}

} // namespace

// The run's own copies of the mask document and the opening document: the
// given cover stands as "INTL10.RTF" (the edition's own "INTL10.RTF" when it is
// missing, after message 1506). The suite's folder is shared by every run and
// may be read-only, so the copies go into the run's folder.
void prepareConversionFolder(const std::string& runFolder, const std::string& cover) {
    const std::string folder = TemplateFolder();
    const std::string opening = (fs::path(runFolder) / "INTL10.RTF").string();
    if (!copyFile(pathIgnoringCase(folder, cover), opening) && fileExists(pathIgnoringCase(folder, "INTL10.RTF")))
        copyFile(pathIgnoringCase(folder, "INTL10.RTF"), opening);
    copyFile(pathIgnoringCase(folder, kMaskDocumentName), (fs::path(runFolder) / kMaskDocumentName).string());
}

void startPrintSettings() {
    SetTemplateBaseFolder((fs::path(process().suiteRoot) / "WORD" / currentFile().editionCode).string() + "/");
    SetPrintLanguage(effectiveLanguage(process().language) + 1);
}

std::string technicalReportPath() {
    const Tdati_file& file = currentFile();
    return file.projectFolder + file.projectBaseName + "_RT.rtf";
}

bool runTechnicalReportCommand(const std::string& outputFile, const PrintoutConverter& convert) {
    TDMPannNew& project = dataModule();
    project.setRecalculationPending();
    project.calculation().recalculate({.chooseSupplyTemperature = false,
                                       .writeManifoldResults = true,
                                       .allowTreeRebuild = true,
                                       .rebuildTreeOnDeletion = false});
    const TechnicalReportData data = loadTechnicalReportData(project);
    assignRolls(project, data);

    startPrintSettings();
    const TemporaryFolder run;
    prepareConversionFolder(run.path(), "INT_REL.RTF");
    if (!PrintTechnicalReport(data, project.connection(), run.path()))
        return false;
    return convert(run.path(), run.path(), outputFile.empty() ? technicalReportPath() : outputFile);
}

} // namespace lumivara
