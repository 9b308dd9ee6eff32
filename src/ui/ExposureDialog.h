#pragma once
// The exposure window (caption 4363): the archive's exposures with their
// type, increment and temperature; adds and deletes exposures, and adds
// increment rows to the project. OK or a double click chooses the current one.

#include "ui/Captions.h"
#include "ui/HeatLossChooser.h"

#include <QDialog>

#include <cstdint>
#include <optional>

class QComboBox;
class QLineEdit;
class QTreeWidget;

namespace lumivara {
class Database;
class HeatLossTable;
} // namespace lumivara

namespace lumivara::ui {

class ExposureDialog : public QDialog {
    Q_OBJECT
public:
    // The list's columns.
    enum Column { Description, Type, Increment, Temperature, ColumnCount };
    // Entries of the increment selector that are no increment row.
    static constexpr qlonglong kSeparator = -1, kAddIncrement = -2;

    // `project` holds TXincr_esp; `present` shows the input boxes.
    ExposureDialog(HeatLossTable& table, Database& project, double Temp_esterna, ChildPresenter present,
                   QWidget* parent = nullptr);

    void select(std::int64_t Codice);
    std::optional<std::int64_t> chosen() const;

    QTreeWidget* list() const { return list_; }
    QComboBox* incrementSelector() const { return increment_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Increment rows are numbered from 1; kNoIncrement leaves none chosen.
    static constexpr std::int64_t kNoIncrement = 0;
    void fillIncrements(std::int64_t current);
    std::int64_t chosenIncrement() const;
    void fillList(std::optional<std::int64_t> current);
    void incrementChosen(int index);
    void addIncrement();
    void addExposure();
    void deleteExposure();
    QString incrementText(double ID) const;

    HeatLossTable& table_;
    Database& project_;
    ChildPresenter present_;
    Captions captions_;
    QLineEdit* description_;
    QComboBox* type_;
    QComboBox* increment_;
    QLineEdit* temperature_;
    QTreeWidget* list_;
    int lastIncrementIndex_ = -1;
};

} // namespace lumivara::ui
