#pragma once
// The about box: product, version and notice texts from the catalog.

#include <QDialog>

namespace lumivara::ui {

class Tfabout : public QDialog {
    Q_OBJECT
public:
    explicit Tfabout(QWidget* parent = nullptr);
};

} // namespace lumivara::ui
