#include "ui/PropertyInspector.h"

#include "app/Messages.h"
#include "app/Numbers.h"
#include "ui/NumberDisplay.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QToolButton>

namespace lumivara::ui {

namespace {

QString numberText(const QVariant& value, int decimals) {
    if (!value.isValid() || value.isNull())
        return {};
    return displayNumber(value.toDouble(), decimals);
}

void paintWarning(QWidget* editor, const QString& text) {
    QPalette palette = editor->palette();
    palette.setColor(QPalette::Text, text.isEmpty() ? QColor(Qt::black) : QColor(Qt::red));
    editor->setPalette(palette);
    // A warning is read whole, however narrow the row.
    editor->setToolTip(text);
}

} // namespace

PropertyInspector::PropertyInspector(const QString& objectName, QWidget* parent) : QTreeWidget(parent) {
    setObjectName(objectName);
    setColumnCount(2);
    setHeaderHidden(true);
    setRootIsDecorated(true);
    setIndentation(12);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    header()->setStretchLastSection(true);
    // The information tint every data view of the program shares.
    QPalette tinted = palette();
    tinted.setColor(QPalette::Base, QColor(0xFF, 0xFB, 0xF0));
    setPalette(tinted);
}

void PropertyInspector::addCategory(const QString& key, MessageId caption) {
    auto* item = new QTreeWidgetItem(this);
    item->setFirstColumnSpanned(true);
    QFont bold = item->font(0);
    bold.setBold(true);
    item->setFont(0, bold);
    item->setExpanded(true);
    categories_.push_back({key, caption, item});
    item->setText(0, QString::fromStdString(msg(caption)));
}

void PropertyInspector::addRow(const InspectorRow& row) {
    QTreeWidgetItem* parentItem = categories_.empty() ? invisibleRootItem() : categories_.back().item;
    Entry& entry = entries_.emplace_back();
    entry.row = row;
    entry.item = new QTreeWidgetItem(parentItem);
    entry.editor = createEditor(entry);
    setItemWidget(entry.item, 1, entry.editor);
    entry.item->setHidden(row.hidden);
    if (!row.unit.isEmpty())
        entry.item->setToolTip(0, row.unit);
    parentItem->setExpanded(true);
    entry.item->setText(0, captionText(row.field));
    showValue(entry);
}

QWidget* PropertyInspector::createEditor(Entry& entry) {
    const InspectorRow& row = entry.row;
    QWidget* value = nullptr;
    switch (row.kind) {
    case InspectorRow::Kind::Text:
    case InspectorRow::Kind::Number: {
        auto* edit = new QLineEdit;
        edit->setReadOnly(row.readOnly);
        edit->setFrame(false);
        if (row.maxLength > 0)
            edit->setMaxLength(row.maxLength);
        if (row.kind == InspectorRow::Kind::Number) {
            edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            connect(edit, &QLineEdit::editingFinished, this, [this, &entry] { commitNumber(entry); });
        } else {
            connect(edit, &QLineEdit::editingFinished, this, [this, &entry, edit] {
                if (edit->isReadOnly() || edit->text() == entry.value.toString())
                    return;
                entry.value = edit->text();
                emit valueEdited(entry.row.field, entry.value);
            });
        }
        value = edit;
        break;
    }
    case InspectorRow::Kind::Date: {
        auto* edit = new QDateEdit;
        edit->setCalendarPopup(true);
        edit->setReadOnly(row.readOnly);
        edit->setFrame(false);
        connect(edit, &QDateEdit::dateChanged, this, [this, &entry](const QDate& date) {
            if (entry.value.toDate() == date)
                return;
            entry.value = date;
            emit valueEdited(entry.row.field, date);
        });
        value = edit;
        break;
    }
    case InspectorRow::Kind::Check: {
        auto* box = new QCheckBox;
        box->setEnabled(!row.readOnly);
        connect(box, &QCheckBox::toggled, this, [this, &entry](bool checked) {
            if (entry.value.toBool() == checked)
                return;
            entry.value = checked;
            emit valueEdited(entry.row.field, checked);
        });
        value = box;
        break;
    }
    case InspectorRow::Kind::Choice: {
        auto* combo = new QComboBox;
        combo->setEnabled(!row.readOnly);
        combo->setFrame(false);
        connect(combo, &QComboBox::activated, this, [this, &entry, combo](int index) {
            QVariant chosen = combo->itemData(index);
            if (chosen == entry.value)
                return;
            entry.value = chosen;
            emit valueEdited(entry.row.field, chosen);
        });
        value = combo;
        break;
    }
    }
    value->setObjectName(row.field);
    if (!row.hasButton)
        return value;

    auto* holder = new QWidget;
    auto* layout = new QHBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(value, 1);
    auto* button = new QToolButton;
    button->setObjectName(row.field + QStringLiteral("Button"));
    button->setText(QStringLiteral("…"));
    connect(button, &QToolButton::clicked, this, [this, &entry] { emit buttonClicked(entry.row.field); });
    layout->addWidget(button);
    return holder;
}

void PropertyInspector::commitNumber(Entry& entry) {
    auto* edit = entry.editor->findChild<QLineEdit*>(entry.row.field);
    if (!edit)
        edit = qobject_cast<QLineEdit*>(entry.editor);
    if (!edit || edit->isReadOnly())
        return;
    const QString text = edit->text().trimmed();
    if (text == numberText(entry.value, entry.row.decimals))
        return;
    try {
        double number = readNumber(text.toStdString());
        entry.value = number;
        showValue(entry);
        emit valueEdited(entry.row.field, number);
    } catch (const NumberFormatError&) {
        showValue(entry);
        emit invalidNumber(entry.row.field, text);
    }
}

void PropertyInspector::showValue(Entry& entry) {
    QWidget* editor = entry.editor->objectName() == entry.row.field
                          ? entry.editor
                          : entry.editor->findChild<QWidget*>(entry.row.field);
    const QVariant& value = entry.value;
    if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
        QString text = entry.row.kind == InspectorRow::Kind::Number ? numberText(value, entry.row.decimals)
                                                                    : value.toString();
        edit->setText(text);
        edit->setCursorPosition(0);
        if (entry.row.warning)
            paintWarning(edit, text);
    } else if (auto* date = qobject_cast<QDateEdit*>(editor)) {
        QSignalBlocker block(date);
        date->setDate(value.toDate().isValid() ? value.toDate() : QDate::currentDate());
    } else if (auto* box = qobject_cast<QCheckBox*>(editor)) {
        QSignalBlocker block(box);
        box->setChecked(value.toBool());
    } else if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        combo->setCurrentIndex(combo->findData(value));
    }
}

PropertyInspector::Entry* PropertyInspector::find(const QString& field) {
    for (auto& entry : entries_)
        if (entry.row.field == field)
            return &entry;
    return nullptr;
}

const PropertyInspector::Entry* PropertyInspector::find(const QString& field) const {
    return const_cast<PropertyInspector*>(this)->find(field);
}

void PropertyInspector::setChoices(const QString& field, const std::vector<InspectorChoice>& choices) {
    Entry* entry = find(field);
    if (!entry)
        return;
    auto* combo = entry->editor->objectName() == field ? qobject_cast<QComboBox*>(entry->editor)
                                                       : entry->editor->findChild<QComboBox*>(field);
    if (!combo)
        return;
    combo->clear();
    for (const auto& choice : choices)
        combo->addItem(choice.icon, choice.text, choice.value);
    showValue(*entry);
}

void PropertyInspector::setValue(const QString& field, const QVariant& value) {
    if (Entry* entry = find(field)) {
        entry->value = value;
        showValue(*entry);
    }
}

QVariant PropertyInspector::value(const QString& field) const {
    const Entry* entry = find(field);
    return entry ? entry->value : QVariant();
}

void PropertyInspector::setRowHidden(const QString& field, bool hidden) {
    if (Entry* entry = find(field)) {
        entry->row.hidden = hidden;
        entry->item->setHidden(hidden);
    }
}

bool PropertyInspector::isRowHidden(const QString& field) const {
    const Entry* entry = find(field);
    return !entry || entry->item->isHidden();
}

QString PropertyInspector::captionText(const QString& field) const {
    const Entry* entry = find(field);
    if (!entry)
        return {};
    if (entry->row.caption.number == 0)
        return entry->row.fixedCaption;
    return QString::fromStdString(msg(entry->row.caption));
}

void PropertyInspector::retranslate() {
    for (auto& category : categories_)
        category.item->setText(0, QString::fromStdString(msg(category.caption)));
    for (auto& entry : entries_)
        entry.item->setText(0, captionText(entry.row.field));
}

} // namespace lumivara::ui
