#pragma once
// The alternatives of the bill: one row per rule group offered, its heading
// and a drop-down of the group's alternatives with the chosen one shown.
// A choice goes to the window, which hands it to the core.

#include "quantities/BillAlternatives.h"

#include <QGroupBox>

#include <functional>
#include <vector>

class QComboBox;
class QGridLayout;

namespace lumivara::ui {

class BillAlternativesPanel : public QGroupBox {
    Q_OBJECT
public:
    // `index` counts the group's alternatives from 0.
    using Choice = std::function<void(const quantities::AlternativeGroup& group, int index)>;
    static constexpr int kRowHeight = 42;

    explicit BillAlternativesPanel(QWidget* parent = nullptr);
    void setChoice(Choice choice) { choice_ = std::move(choice); }
    void setGroups(std::vector<quantities::AlternativeGroup> groups);
    // The drop-down of each group, in the order of the groups.
    const std::vector<QComboBox*>& choices() const { return boxes_; }

private:
    std::vector<quantities::AlternativeGroup> groups_;
    std::vector<QComboBox*> boxes_;
    QGridLayout* rows_ = nullptr;
    Choice choice_;
};

} // namespace lumivara::ui
