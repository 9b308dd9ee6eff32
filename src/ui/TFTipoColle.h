#pragma once
// The window "Scelta del tipo di collettore": the name of a new manifold and,
// where the edition lets the designer choose it before the calculation, its
// type with the type's picture and warning text.

#include <QDialog>

#include <string>

class QLabel;
class QPlainTextEdit;

namespace lumivara::ui {

class PropertyInspector;

class TFTipoColle : public QDialog {
    Q_OBJECT
public:
    // chooseType: the firm's "Scelta_collettore_prima"; without it only the name is asked.
    explicit TFTipoColle(bool chooseType, QWidget* parent = nullptr);

    std::string name() const;
    std::string type() const;   // "c1" of the chosen type, empty when none
    PropertyInspector* inspector() const { return inspector_; }
    QLabel* picture() const { return picture_; }
    QPlainTextEdit* warning() const { return warning_; }

    // OK: refused with message 1489 while the name is empty.
    void accept() override;

private:
    void showType(const QString& code);

    PropertyInspector* inspector_ = nullptr;
    QLabel* picture_ = nullptr;
    QPlainTextEdit* warning_ = nullptr;
};

// The picture of a manifold type: "images/<edition>/<code>.jpg" in the
// program folder, or "vuota.jpg" there when the type has none.
QString manifoldTypePicture(const QString& code);

} // namespace lumivara::ui
