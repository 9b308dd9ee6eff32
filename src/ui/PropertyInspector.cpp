/*
 * Implements a two-column tree of editable fields: captions on the left, one editor widget per row
 * on the right, with rows grouped under bold category items. addRow creates an editor that suits
 * the row's kind and keeps the stored value in its Entry. When an edit finishes, commitNumber,
 * commitDate or the inline handlers parse the text, check the range and redraw the editor from the
 * stored value, and they emit valueEdited only when the value really changed. Rows are found by
 * field name, and that name also marks the value editor inside any holder widget.
 */
#include "ui/PropertyInspector.h"

#include "app/Messages.h"
#include "app/Numbers.h"
#include "app/Process.h"
#include "ui/NumberDisplay.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QResizeEvent>
#include <QStyledItemDelegate>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <QToolButton>
#include <QWidgetAction>

#include <algorithm>

namespace lumivara::ui {

namespace {

// A null or missing value shows as an empty field rather than as zero.
QString numberText(const QVariant& value, int decimals) {
    if (!value.isValid() || value.isNull())
        return {};
    return displayNumber(value.toDouble(), decimals);
}

void paintWarning(QWidget* editor, const QString& text) {
    QPalette palette = editor->palette();
    // Empty text resets the colour to black, so a warning that goes away also loses its red.
    const QColor color = text.isEmpty() ? QColor(Qt::black) : QColor(Qt::red);
    palette.setColor(QPalette::Text, color);
    palette.setColor(QPalette::WindowText, color);
    editor->setPalette(palette);
    // A warning is read whole, however narrow the row.
    editor->setToolTip(text);
}

// Dates as the user's language writes them; stored as ISO text.
QString dateFormat() { return process().language == 4 ? QStringLiteral("dd.MM.yyyy") : QStringLiteral("dd/MM/yyyy"); }

// Accepts slashes, dots, ISO order or dashes in any language, trying the formats in turn. Text
// that matches none, such as a day past the month's end, gives an invalid date.
QDate readDate(const QString& text) {
    for (const char* format : {"d/M/yyyy", "d.M.yyyy", "yyyy-M-d", "d-M-yyyy"})
        if (QDate date = QDate::fromString(text, QString::fromLatin1(format)); date.isValid())
            return date;
    return {};
}

// A stored value may be a QDate or ISO text; anything else gives an invalid date, which the
// callers treat as no date.
QDate dateOf(const QVariant& value) {
    if (value.typeId() == QMetaType::QDate)
        return value.toDate();
    return QDate::fromString(value.toString(), Qt::ISODate);
}

// Captions wrap into further lines within the caption column, and warnings
// within the value column: the view measures rows without the columns'
// widths, so the delegate supplies them.
class CaptionDelegate : public QStyledItemDelegate {
public:
    explicit CaptionDelegate(QTreeWidget* view) : QStyledItemDelegate(view), view_(view) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize hint = QStyledItemDelegate::sizeHint(option, index);
        // A wrapped label in the value column asks for its height at the value column's width,
        // plus 4 pixels.
        if (auto* label = qobject_cast<QLabel*>(view_->indexWidget(index)); label && label->wordWrap())
            hint.setHeight(std::max(hint.height(), label->heightForWidth(view_->columnWidth(1)) + 4));
        // Only captions below a top-level item wrap; top-level rows such as the categories keep
        // the default height.
        if (index.column() != 0 || !index.parent().isValid())
            return hint;
        // This is the room left for the caption after two indentation steps and an 8-pixel margin:
        // a column of 200 with indentation 12 leaves 168.
        const int width = view_->columnWidth(0) - view_->indentation() * 2 - 8;
        if (width <= 0)
            return hint;
        // The 10000-pixel height only bounds the measuring rectangle, so the text wraps to the
        // given width and its full height comes back.
        const QRect text = option.fontMetrics.boundingRect(QRect(0, 0, width, 10000), Qt::TextWordWrap,
                                                            index.data().toString());
        hint.setHeight(std::max(hint.height(), text.height() + 6));
        return hint;
    }

private:
    QTreeWidget* view_;
};

} // namespace

PropertyInspector::PropertyInspector(const QString& objectName, QWidget* parent) : QTreeWidget(parent) {
    setObjectName(objectName);
    setColumnCount(2);
    setHeaderHidden(true);
    setRootIsDecorated(true);
    setIndentation(12);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    // fitCaptionColumn sizes the caption column, and the value column takes the rest.
    header()->setSectionResizeMode(0, QHeaderView::Interactive);
    header()->setStretchLastSection(true);
    setWordWrap(true);
    setTextElideMode(Qt::ElideNone);
    setItemDelegate(new CaptionDelegate(this));
    // There is no horizontal scrolling: long captions and warnings wrap instead, and the delegate
    // measures them.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The information tint every data view of the program shares.
    QPalette tinted = palette();
    tinted.setColor(QPalette::Base, QColor(0xFF, 0xFB, 0xF0));
    setPalette(tinted);
}

PropertyInspector::~PropertyInspector() {
    // The editors outlive the rows they refer to (the base class deletes
    // them), and one losing the focus then would finish its edit.
    for (QObject* child : findChildren<QObject*>())
        child->disconnect(this);
}

void PropertyInspector::resizeEvent(QResizeEvent* event) {
    QTreeWidget::resizeEvent(event);
    // A new width changes the cap on the caption column, so the column is fitted again.
    fitCaptionColumn();
}

// Sizes the caption column to the widest visible caption plus indentation and margin, capped at
// three fifths of the viewport. With a 500-pixel viewport, a 350-pixel caption asks for
// 350+24+12=386 and gets 300, and the longer captions wrap.
void PropertyInspector::fitCaptionColumn() {
    int needed = 0;
    const QFontMetrics metrics(font());
    for (const Entry& entry : entries_)
        if (!entry.item->isHidden())
            needed = std::max(needed, metrics.horizontalAdvance(entry.item->text(0)));
    needed += indentation() * 2 + 12;
    const int width = viewport()->width();
    setColumnWidth(0, std::min(needed, width * 3 / 5));
    // Rows are laid out again at once, because their wrapped heights depend on the new column
    // width.
    doItemsLayout();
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
    // A row joins the last category added; before any category exists, rows sit at top level.
    QTreeWidgetItem* parentItem = categories_.empty() ? invisibleRootItem() : categories_.back().item;
    Entry& entry = entries_.emplace_back();
    entry.row = row;
    entry.item = new QTreeWidgetItem(parentItem);
    // The entry is already in the list before its editor exists, because captionText looks it up
    // by field and the editor's handlers keep a reference to this entry.
    entry.editor = createEditor(entry);
    setItemWidget(entry.item, 1, entry.editor);
    entry.item->setHidden(row.hidden);
    parentItem->setExpanded(true);
    entry.item->setText(0, captionText(row.field));
    showValue(entry);
}

QWidget* PropertyInspector::createEditor(Entry& entry) {
    const InspectorRow& row = entry.row;
    QWidget* value = nullptr;
    switch (row.kind) {
    case InspectorRow::Kind::Text:
        // Only a warning text becomes a label; other text rows share the line editor with numbers.
        if (row.warning) {
            // A warning is read whole: it wraps into further lines.
            auto* label = new QLabel;
            label->setWordWrap(true);
            label->setTextInteractionFlags(Qt::TextSelectableByMouse);
            value = label;
            break;
        }
        [[fallthrough]];
    case InspectorRow::Kind::Number: {
        auto* edit = new QLineEdit;
        edit->setReadOnly(row.readOnly);
        edit->setFrame(false);
        edit->installEventFilter(this);
        if (row.maxLength > 0)
            edit->setMaxLength(row.maxLength);
        if (row.kind == InspectorRow::Kind::Number || row.alignRight)
            edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (row.kind == InspectorRow::Kind::Number) {
            connect(edit, &QLineEdit::editingFinished, this, [this, &entry] { commitNumber(entry); });
        } else {
            connect(edit, &QLineEdit::editingFinished, this, [this, &entry, edit] {
                // Leaving the field unchanged emits nothing, and a read-only field never emits.
                if (edit->isReadOnly() || edit->text() == entry.value.toString())
                    return;
                entry.value = edit->text();
                emit valueEdited(entry.row.field, entry.value);
            });
        }
        value = edit;
        break;
    }
    case InspectorRow::Kind::Date:
        value = createDateEditor(entry);
        break;
    case InspectorRow::Kind::Check: {
        auto* box = new QCheckBox;
        box->setEnabled(!row.readOnly);
        // toggled also fires when the code changes the box. showValue blocks it there, and this
        // comparison stops an echo of the stored value.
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
        // activated fires only when the user makes a choice, not when setChoices or showValue
        // change the index. The item's data, not its text, becomes the value.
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
    // The editor is named after the field unless it already has a name, so valueEditor can find it
    // directly or inside a holder.
    if (value->objectName().isEmpty())
        value->setObjectName(row.field);
    if (!row.hasButton)
        return value;

    // The holder stays unnamed, so valueEditor looks inside it for the field's editor instead of
    // returning the holder.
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

// A line for typing the date (empty: no date) beside a calendar to choose it.
QWidget* PropertyInspector::createDateEditor(Entry& entry) {
    // The holder's name carries a suffix, which leaves the field's own name to the line edit that
    // valueEditor and commitDate look for.
    auto* holder = new QWidget;
    holder->setObjectName(entry.row.field + QStringLiteral("Holder"));
    auto* layout = new QHBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* edit = new QLineEdit;
    edit->setObjectName(entry.row.field);
    edit->setFrame(false);
    edit->setReadOnly(entry.row.readOnly);
    edit->setClearButtonEnabled(!entry.row.readOnly);
    edit->setToolTip(QString::fromStdString(msg(83002_msg)));
    edit->installEventFilter(this);
    layout->addWidget(edit, 1);
    connect(edit, &QLineEdit::editingFinished, this, [this, &entry] { commitDate(entry); });
    // The clear button empties the line without finishing the edit.
    connect(edit, &QLineEdit::textEdited, this, [this, &entry](const QString& text) {
        if (text.isEmpty())
            commitDate(entry);
    });
    auto* button = new QToolButton;
    button->setObjectName(entry.row.field + QStringLiteral("Calendar"));
    button->setText(QStringLiteral("…"));
    // Hides the menu arrow so the button shows only its dots.
    button->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; width: 0; }"));
    button->setEnabled(!entry.row.readOnly);
    button->setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(button);
    auto* calendar = new QCalendarWidget;
    calendar->setObjectName(entry.row.field + QStringLiteral("Dates"));
    auto* action = new QWidgetAction(menu);
    action->setDefaultWidget(calendar);
    menu->addAction(action);
    button->setMenu(menu);
    // Each time it opens, the calendar starts at the stored date, or at today's date when none is
    // stored.
    connect(menu, &QMenu::aboutToShow, this, [&entry, calendar] {
        const QDate shown = dateOf(entry.value);
        calendar->setSelectedDate(shown.isValid() ? shown : QDate::currentDate());
    });
    connect(calendar, &QCalendarWidget::clicked, this, [this, &entry, edit, menu](const QDate& date) {
        // The picked date is written in the user's format and then read back through commitDate,
        // the same path that typed text takes.
        edit->setText(date.toString(dateFormat()));
        menu->close();
        commitDate(entry);
    });
    layout->addWidget(button);
    return holder;
}

QWidget* PropertyInspector::valueEditor(const Entry& entry) const {
    // Either the editor itself carries the field's name, or a child does (in date and button
    // holders); the result is null if neither does.
    return entry.editor->objectName() == entry.row.field ? entry.editor
                                                         : entry.editor->findChild<QWidget*>(entry.row.field);
}

void PropertyInspector::commitDate(Entry& entry) {
    auto* edit = qobject_cast<QLineEdit*>(valueEditor(entry));
    if (!edit || edit->isReadOnly())
        return;
    const QString text = edit->text().trimmed();
    const QDate stored = dateOf(entry.value);
    const QDate date = readDate(text);
    // Empty text means no date. Non-empty text that no format can read is refused: the stored
    // value is shown again and invalidNumber is emitted.
    if (!text.isEmpty() && !date.isValid()) {
        showValue(entry);
        emit invalidNumber(entry.row.field, text);
        return;
    }
    // An unchanged date emits nothing. This also catches clearing a date that is already empty,
    // since both sides are then invalid dates.
    if (date == stored)
        return;
    entry.value = date;
    showValue(entry);
    emit valueEdited(entry.row.field, date);
}

void PropertyInspector::commitNumber(Entry& entry) {
    auto* edit = qobject_cast<QLineEdit*>(valueEditor(entry));
    if (!edit || edit->isReadOnly())
        return;
    const QString text = edit->text().trimmed();
    // Comparing with the stored value's formatted text avoids parsing again when focus leaves an
    // untouched field, so the stored number is not replaced by its rounded display.
    if (text == numberText(entry.value, entry.row.decimals))
        return;
    double number = 0;
    try {
        number = readNumber(text.toStdString());
    } catch (const NumberFormatError&) {
        showValue(entry);
        emit invalidNumber(entry.row.field, text);
        return;
    }
    // A refused value never stays on screen as if it were stored.
    if (entry.row.range && !entry.row.range->contains(number)) {
        showValue(entry);
        // The range goes out with the signal, so the receiver can name the allowed bounds.
        emit outOfRange(entry.row.field, text, *entry.row.range);
        return;
    }
    // The number is stored as a double whatever the row's decimals; only the display rounds it.
    entry.value = number;
    showValue(entry);
    emit valueEdited(entry.row.field, number);
}

bool PropertyInspector::eventFilter(QObject* watched, QEvent* event) {
    // What is typed replaces the stored value: the editor selects it when it
    // takes the focus, and on a click while it still holds the stored value
    // (focused since the last value was confirmed). Selecting after the click
    // has placed the cursor; once something is typed, clicks move the cursor.
    auto* edit = qobject_cast<QLineEdit*>(watched);
    const bool startsValue =
        event->type() == QEvent::FocusIn ||
        (event->type() == QEvent::MouseButtonRelease && edit && edit->hasFocus() && !edit->isModified());
    if (edit && !edit->isReadOnly() && startsValue)
        QTimer::singleShot(0, edit, &QLineEdit::selectAll);
    return QTreeWidget::eventFilter(watched, event);
}

void PropertyInspector::showValue(Entry& entry) {
    QWidget* editor = valueEditor(entry);
    const QVariant& value = entry.value;
    if (entry.row.kind == InspectorRow::Kind::Date) {
        const QDate date = dateOf(value);
        // A date row's value editor is always the inner line edit named after the field, so this
        // cast holds.
        static_cast<QLineEdit*>(editor)->setText(date.isValid() ? date.toString(dateFormat()) : QString());
    } else if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
        // Numbers show with the row's decimals; other values show as their text.
        QString text = entry.row.kind == InspectorRow::Kind::Number ? numberText(value, entry.row.decimals)
                                                                    : value.toString();
        edit->setText(text);
        // Still in the editor (a refused value put back): the next typing replaces it.
        if (edit->hasFocus() && !edit->isReadOnly())
            edit->selectAll();
        else
            edit->setCursorPosition(0);
        // The whole text, however narrow the column.
        if (edit->isReadOnly() && !entry.refused)
            edit->setToolTip(text.trimmed());
        if (entry.row.warning)
            paintWarning(edit, text);
    } else if (auto* label = qobject_cast<QLabel*>(editor)) {
        const QString text = value.toString();
        label->setText(text);
        label->setToolTip(text.trimmed());
        paintWarning(label, text);
        scheduleDelayedItemsLayout(); // the row takes the lines the text needs
    } else if (auto* box = qobject_cast<QCheckBox*>(editor)) {
        // The signals are blocked so that setting the box does not come back as a user edit.
        QSignalBlocker block(box);
        box->setChecked(value.toBool());
    } else if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        // A value with no matching item gives index -1, which leaves the box empty.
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
    // One search serves both versions; the const version only reads the result.
    return const_cast<PropertyInspector*>(this)->find(field);
}

void PropertyInspector::setChoices(const QString& field, const std::vector<InspectorChoice>& choices) {
    Entry* entry = find(field);
    if (!entry)
        return;
    auto* combo = qobject_cast<QComboBox*>(valueEditor(*entry));
    if (!combo)
        return;
    // Clearing and refilling fire no activated signal, so no edit is reported, and showValue then
    // selects the stored value again among the new items.
    combo->clear();
    for (const auto& choice : choices)
        combo->addItem(choice.icon, choice.text, choice.value);
    showValue(*entry);
}

void PropertyInspector::setValue(const QString& field, const QVariant& value) {
    // The value is stored as given, with no checks and without emitting valueEdited.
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
    // An unknown field counts as hidden.
    return !entry || entry->item->isHidden();
}

QString PropertyInspector::captionText(const QString& field) const {
    const Entry* entry = find(field);
    if (!entry)
        return {};
    const InspectorRow& row = entry->row;
    // A caption number of 0 means the row's fixed text is used instead of a message.
    const QString caption = row.caption.number == 0 ? row.fixedCaption : QString::fromStdString(msg(row.caption));
    // A suffix takes the unit's place entirely. Without one, the caption "Area" with unit "m²"
    // gives "Area [m²]", but a caption that already holds "[" is left as it is.
    if (!row.captionSuffix.isEmpty())
        return caption + row.captionSuffix;
    if (row.unit.isEmpty() || caption.contains(QLatin1Char('[')))
        return caption;
    return caption + QStringLiteral(" [") + row.unit + QStringLiteral("]");
}

void PropertyInspector::markRefused(const QString& field, const QString& reason) {
    Entry* entry = find(field);
    if (!entry)
        return;
    entry->refused = true;
    // A marked row gets a pink editor and the reason as the tooltip on its caption and editor,
    // until clearRefusedMarks runs.
    entry->editor->setStyleSheet(QStringLiteral("background: #ffd7d7;"));
    entry->item->setToolTip(0, reason);
    entry->editor->setToolTip(reason);
}

void PropertyInspector::clearRefusedMarks() {
    for (Entry& entry : entries_)
        if (std::exchange(entry.refused, false)) {
            entry.editor->setStyleSheet({});
            entry.item->setToolTip(0, {});
            entry.editor->setToolTip({});
        }
}

bool PropertyInspector::isMarkedRefused(const QString& field) const {
    const Entry* entry = find(field);
    return entry && entry->refused;
}

// The captions come from messages, so they are read again and the column is refitted to their new
// lengths.
void PropertyInspector::retranslate() {
    for (auto& category : categories_)
        category.item->setText(0, QString::fromStdString(msg(category.caption)));
    for (auto& entry : entries_)
        entry.item->setText(0, captionText(entry.row.field));
    fitCaptionColumn();
}

} // namespace lumivara::ui
