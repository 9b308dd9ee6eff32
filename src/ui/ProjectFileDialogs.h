#pragma once
// What the project file dialogs list and append: project files are named
// after the edition code.

#include <QString>

namespace lumivara::ui {

struct ProjectFileFilter {
    QString filter;           // "<description> (*.CQV* *.cqv* …)"
    QString defaultSuffix;    // "CQVZ"
};

// Extensions that begin with the edition code's first three letters, in any
// letter case; the "OSTRAVIN" edition keeps its "KVW" files.
ProjectFileFilter projectFileFilter(const QString& editionCode, const QString& description);

// The projects folder of the suite root (created when missing), or of the
// user's data folder when the suite cannot be written. A folder without
// anything in it gets a copy of the suite's demo projects, so that the first
// "Open" has something to show.
QString projectsFolder();

} // namespace lumivara::ui
