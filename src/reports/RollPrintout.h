#pragma once
// The roll window's printout: either the project's stored rolls (the roll
// pages of the technical report) or only the optimizer's last result, into
// the document "NO_WORK.rtf" of the project's folder.

#include "reports/TechnicalReportCommand.h"
#include "rolls/ListaRisorse.h"

#include <string>

namespace lumivara {

enum class RollPrintout { projectData, assignmentOnly };

// The records of the assignment alone, into the open print run: the rolls
// numbered from 1 in the order given, without pipe code; each circuit by its
// identifier and length.
void PrintRollAssignment(const rolls::ListaRisorse& rolls, const rolls::RollLengths& rollLengths);

// The document: `folder` + "NO_WORK.rtf".
std::string rollPrintoutPath(const std::string& folder);

// Prints and converts; project data need an open project. True when the
// document was written.
bool runRollPrintout(RollPrintout choice, const rolls::ListaRisorse& rolls, const rolls::RollLengths& rollLengths,
                     const std::string& outputFile, const PrintoutConverter& convert = ConvertPrintout);

} // namespace lumivara
