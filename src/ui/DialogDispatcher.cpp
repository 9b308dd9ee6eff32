#include "ui/DialogDispatcher.h"

namespace lumivara::ui {

void DialogDispatcher::add(DialogNumber number, Factory create, Lifetime lifetime) {
    entries_[number] = Entry{std::move(create), lifetime, nullptr};
}

bool DialogDispatcher::show(DialogNumber number, QWidget* parent, const Presenter& present,
                            const std::function<void(QDialog&)>& readBack) {
    auto found = entries_.find(number);
    if (found == entries_.end())
        return false;
    Entry& entry = found->second;
    std::unique_ptr<QDialog> created;
    QDialog* dialog = entry.kept.get();
    if (!dialog) {
        created = entry.create(parent);
        dialog = created.get();
        if (!dialog) // the window has nothing to show now
            return false;
    }
    if (!dialog)
        return false; // nothing to open the window on

    dialog->setResult(QDialog::Rejected);
    present(*dialog);
    const bool accepted = dialog->result() == QDialog::Accepted;
    if (readBack)
        readBack(*dialog);
    if (entry.lifetime == Lifetime::Kept && created)
        entry.kept = std::move(created);
    return accepted;
}

} // namespace lumivara::ui
