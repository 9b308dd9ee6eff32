#pragma once
// The room dialog: description, surfaces, height, air changes and, with
// "manual calculation", the power or the flux density. "Nuovo" opens it
// empty; the room edit opens it in edit mode filled from the room.

#include <QDialog>

#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QWidget;

namespace lumivara::ui {

// What the dialog hands back after OK.
struct RoomEntry {
    QString description;
    double SupT = 0, Suppan = 0, SupMarg = 0, altezza = 0;
    double airChanges = 0, airFlow = 0; // 1/h, m³/h
    bool manual = false;
    double power = 0, density = 0;      // W, W/m²
    bool densityFixed = false;
};

class TInseriscoAmbienti : public QDialog {
    Q_OBJECT
public:
    explicit TInseriscoAmbienti(QWidget* parent = nullptr);

    // Prepares a new room (edit mode off) or the edit of a stored one.
    void startNew();
    void startEdit(const RoomEntry& room);
    RoomEntry entry() const;

    // Shows the description list editor; replaced by tests so that it does not block.
    std::function<void(QDialog&)> presentChild = [](QDialog& dialog) { dialog.exec(); };

    // "Esegui": the checks in order; the first failure is shown and the dialog stays open.
    void execute();
    void chooseDescription(int index);
    void fillDescriptions();

    QComboBox* dxPickDescrizioni = nullptr;
    QDoubleSpinBox* dxAltezza = nullptr;
    QDoubleSpinBox* dxSupT = nullptr;
    QDoubleSpinBox* dxSuppan = nullptr;
    QDoubleSpinBox* dxSupmarg = nullptr;
    QDoubleSpinBox* dxVentilazioneVH = nullptr;
    QDoubleSpinBox* dxVentilazione = nullptr;
    QCheckBox* dxCalcManuale = nullptr;
    QCheckBox* dxCheckPotenza = nullptr;
    QDoubleSpinBox* dxPotenza = nullptr;
    QCheckBox* dxCheckDensita = nullptr;
    QDoubleSpinBox* dxDensita = nullptr;

private:
    std::optional<QString> firstFailure() const;
    void recompute();
    void totalSurfaceChanged();
    void fixPower(bool densityFixed);

    QWidget* powerPanel_ = nullptr;
    bool editMode_ = false;
    bool recomputing_ = false;
    QString lastDescription_;
    // The edited room's air flow, kept exactly until height, surface or air changes change.
    std::optional<double> storedAirFlow_;
};

} // namespace lumivara::ui
