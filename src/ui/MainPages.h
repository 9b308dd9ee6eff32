#pragma once
// The nine pages of the main window's notebook, in their fixed order, with
// their inspectors, grids and captions. The window fills them from the
// project's records and reacts to their edits.

#include "ui/Captions.h"
#include "ui/PropertyInspector.h"
#include "ui/RecordGrid.h"
#include "ui/SupplyRunGrid.h"

#include <QStringList>
#include <QVariantMap>

#include <map>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTableWidget;
class QWidget;

namespace lumivara::ui {

enum Page { Vuota, DatiGen, Ambienti, Ambiente, Collettori, Collettore, Circuiti, Risultati, Tabellare_inizio };

struct MainPages {
    QStackedWidget* Notebook1 = nullptr;

    PropertyInspector* dxDBInspector6 = nullptr; // project header
    PropertyInspector* dxDBInspector7 = nullptr; // general data
    RecordGrid* dxDBTreeList2 = nullptr;         // rooms
    PropertyInspector* dxDBInspector4 = nullptr; // room
    QCheckBox* roomFixedSpacings = nullptr;      // page 3, "V_FX"
    QCheckBox* roomMixedSpacing = nullptr;       // page 3, "V_not_circ_separati"
    QLineEdit* dxDBEdit1 = nullptr;
    SupplyRunGrid* DBGrid5 = nullptr;            // default passages (its grid is "DBGrid5")
    RecordGrid* dxDBTreeList3 = nullptr;         // manifolds
    PropertyInspector* dxDBInspector5 = nullptr; // manifold
    std::map<QString, QLineEdit*> manifoldTotals;
    QWidget* Panel_listview = nullptr;
    RecordGrid* ListView1 = nullptr;             // circuits of the manifold
    PropertyInspector* dxDBInspector1 = nullptr; // circuit
    PropertyInspector* dxDBInspector2 = nullptr; // circuit's room
    QCheckBox* circuitFixedSpacings = nullptr;
    QCheckBox* circuitMixedSpacing = nullptr;
    QCheckBox* circuitFixedParameters = nullptr;
    QLineEdit* dxDBEdit2 = nullptr;
    SupplyRunGrid* DBGrid1 = nullptr;            // passages of the circuit (its grid is "DBGrid1")
    RecordGrid* dxDBTreeList5 = nullptr;         // results
    PropertyInspector* dxDBInspector3 = nullptr; // room results
    PropertyInspector* dxDBInspector8 = nullptr; // circuit results
    QRadioButton* newProjectChoice = nullptr;
    QRadioButton* openProjectChoice = nullptr;
    QRadioButton* recentProjectsChoice = nullptr;
    QPushButton* executeButton = nullptr;
    QTableWidget* StringGrid_ultimifile = nullptr;
    QLabel* resultsPending = nullptr;            // above the pages of results while they wait for a pass

    Captions captions;
    // The fields of each inspector, so that a record shown clears the rows it lacks.
    std::map<PropertyInspector*, QStringList> inspectorFields;

    // Creates the notebook and every page inside the parent.
    void create(QWidget* parent);
    void retranslate();
    // Shows the record's fields in the inspector; rows the record lacks go empty.
    void show(PropertyInspector* inspector, const QVariantMap& record);
    // Rows shown or hidden by edition code.
    void applyEdition(const std::string& editionCode);
};

} // namespace lumivara::ui
