#pragma once
// A two-column inspector of one record: categories, captions looked up by
// message number, an editor per row (text, number, date, check box, picture
// list), read-only rows, ellipsis buttons and warning rows drawn in red.
// The pages of the main window and the dialogs build theirs from rows.

#include "app/MessageId.h"
#include "data/FieldRanges.h"

#include <QDate>
#include <QIcon>
#include <QTreeWidget>
#include <QVariant>

#include <deque>
#include <optional>
#include <vector>

class QTreeWidgetItem;
class QWidget;

namespace lumivara::ui {

struct InspectorChoice {
    QString text;
    QVariant value;
    QIcon icon;
};

struct InspectorRow {
    enum class Kind { Text, Number, Date, Check, Choice };

    QString field;          // record field; also the editor's object name
    MessageId caption;      // looked up at every translation
    QString fixedCaption;   // used when the caption has no message (number 0)
    Kind kind = Kind::Text;
    int decimals = 2;       // numbers: digits shown after the point
    QString unit;           // shown after the caption, " [unit]", unless the caption has one
    QString captionSuffix;  // in place of the unit after the caption, when set
    bool readOnly = false;
    bool hidden = false;
    bool hasButton = false; // an ellipsis button beside the value
    bool warning = false;   // the value is drawn in red whenever it is not empty
    bool alignRight = false; // numbers always; texts that read as numbers
    int maxLength = 0;      // texts: 0 for no limit
    std::optional<FieldRange> range; // numbers: a value outside is refused
};

class PropertyInspector : public QTreeWidget {
    Q_OBJECT
public:
    explicit PropertyInspector(const QString& objectName, QWidget* parent = nullptr);
    ~PropertyInspector() override;

    void addCategory(const QString& key, MessageId caption);
    // Adds a row to the last category added.
    void addRow(const InspectorRow& row);
    void setChoices(const QString& field, const std::vector<InspectorChoice>& choices);

    void setValue(const QString& field, const QVariant& value);
    QVariant value(const QString& field) const;
    void setRowHidden(const QString& field, bool hidden);
    bool isRowHidden(const QString& field) const;
    QString captionText(const QString& field) const;
    // Marks a row whose value the record's checks refused (red, the reason
    // as tooltip) until the marks are cleared.
    void markRefused(const QString& field, const QString& reason);
    void clearRefusedMarks();
    bool isMarkedRefused(const QString& field) const;

    // Captions and category titles in the current language.
    void retranslate();

signals:
    // A user changed a value; numbers arrive as double, dates as QDate.
    void valueEdited(const QString& field, const QVariant& value);
    void buttonClicked(const QString& field);
    // A number or date that cannot be read; the editor is set back to its value.
    void invalidNumber(const QString& field, const QString& text);
    // A number outside the row's range; the editor is set back to its value.
    void outOfRange(const QString& field, const QString& text, const FieldRange& range);

protected:
    // The captions take what they need up to 60 % of the width and wrap
    // beyond it; the values keep the rest.
    void resizeEvent(QResizeEvent* event) override;
    // Editors select their whole text when they take the focus, so typing
    // replaces the value.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Entry {
        InspectorRow row;
        QTreeWidgetItem* item = nullptr;
        QWidget* editor = nullptr;
        QVariant value;
        bool refused = false;
    };
    Entry* find(const QString& field);
    const Entry* find(const QString& field) const;
    QWidget* createEditor(Entry& entry);
    void showValue(Entry& entry);
    void commitNumber(Entry& entry);
    void commitDate(Entry& entry);
    QWidget* createDateEditor(Entry& entry);
    QWidget* valueEditor(const Entry& entry) const;
    void fitCaptionColumn();

    struct Category {
        QString key;
        MessageId caption;
        QTreeWidgetItem* item = nullptr;
    };
    std::vector<Category> categories_;
    std::deque<Entry> entries_; // stable addresses: editors refer to their entry
};

} // namespace lumivara::ui
