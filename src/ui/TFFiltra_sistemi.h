#pragma once
// Which panels and pipes the firm uses: ticking them in the working catalog
// decides which systems are offered, in this project and in later ones. A
// double-click on a system hands its code back.

#include <QDialog>

#include <optional>
#include <string>

class QButtonGroup;
class QComboBox;
class QListWidget;
class QListWidgetItem;
class QRadioButton;
class QTableWidget;

namespace lumivara::ui {

class TFFiltra_sistemi : public QDialog {
    Q_OBJECT
public:
    explicit TFFiltra_sistemi(QWidget* parent = nullptr);

    // The system chosen by double-click; empty when none was.
    const QString& chosenSystem() const { return codpav_; }

    QListWidget* panelList() const { return panels_; }
    QListWidget* pipeList() const { return pipes_; }
    QComboBox* categoryBox() const { return categories_; }
    QTableWidget* systemGrid() const { return systems_; }
    QRadioButton* sortByPipe() const { return byPipe_; }
    // "Aggiorna": the systems of the ticked panels and pipes.
    void refreshSystems();

private:
    std::optional<std::string> chosenCategory() const;
    void fillPanels();
    void fillPipes();
    void ticked(QListWidgetItem* item, bool panel);

    QListWidget* panels_;
    QListWidget* pipes_;
    QComboBox* categories_;
    QTableWidget* systems_;
    QRadioButton* byPanel_;
    QRadioButton* byPipe_;
    QString codpav_;
    bool filling_ = false;
};

} // namespace lumivara::ui
