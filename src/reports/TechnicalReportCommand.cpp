#include "reports/TechnicalReportCommand.h"

#include "app/Cancellation.h"
#include "app/FileOps.h"
#include "app/Messages.h"
#include "app/Process.h"
#include "app/UserInterface.h"
#include "data/TDMPannNew.h"
#include "data/Tdati_file.h"
#include "reports/MaskDocument.h"
#include "reports/PrintTemplates.h"
#include "reports/TechnicalReport.h"
#include "reports/TechnicalReportLoader.h"
#include "reports/TemporaryFolder.h"
#include "rolls/ProjectRolls.h"

#include <filesystem>
#include <unordered_map>

namespace fs = std::filesystem;

namespace lumivara {

namespace {

void assignRolls(TDMPannNew& project, const TechnicalReportData& data, const StepProgress& progress) {
    std::unordered_map<std::int64_t, const ReportCircuit*> byId;
    for (const ReportCircuit& c : data.circuits)
        byId.emplace(c.id_circuito, &c);
    rolls::assignProjectRolls(
        project.connection(),
        [&](std::int64_t id) -> std::optional<rolls::CalculatedCircuit> {
            auto found = byId.find(id);
            if (found == byId.end())
                return std::nullopt;
            return rolls::CalculatedCircuit{found->second->V_lungtot, found->second->Codicecollettore};
        },
        std::nullopt, progress);
}

// Calculation, rolls and the printout in the run's folder; the project's
// writes stay in the caller's transaction.
bool printReport(TDMPannNew& project, const std::string& runFolder) {
    reportProgress(98050_msg, 0);
    project.setRecalculationPending();
    project.calculation().recalculate({.chooseSupplyTemperature = false,
                                       .writeManifoldResults = true,
                                       .allowTreeRebuild = true,
                                       .rebuildTreeOnDeletion = false});
    reportProgress(98052_msg, 5);
    const TechnicalReportData data = loadTechnicalReportData(project);
    assignRolls(project, data, progressStep(98051_msg, 10, 85));

    reportProgress(98052_msg, 85);
    startPrintSettings();
    prepareConversionFolder(runFolder, "INT_REL.RTF");
    return PrintTechnicalReport(data, project.connection(), runFolder);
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
    const TemporaryFolder run;
    bool printed = false;
    // The calculation's write-back and the rolls are one change: a failure
    // or a cancel before the printout is done leaves the project as it was.
    try {
        Transaction change(project.connection());
        printed = printReport(project, run.path());
        change.commit();
    } catch (...) {
        // The calculation in memory belongs to the run that was undone.
        project.setRecalculationPending();
        throw;
    }
    if (!printed)
        return false;
    // Past the commit a cancel no longer undoes anything: the document is made.
    passPointOfNoReturn();
    userInterface().progress(msg(98053_msg), 90);
    return convert(run.path(), run.path(), outputFile.empty() ? technicalReportPath() : outputFile);
}

} // namespace lumivara
