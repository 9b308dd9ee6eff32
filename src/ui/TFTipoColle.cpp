/*
 * Asks for the name of a new manifold and, when chooseType is set, a type chosen from the
 * catalog's loaded manifold types. The property inspector holds a "Nome" row and a "Tipo" row, the
 * second hidden without chooseType. Editing "Tipo" calls showType, which shows the type's picture
 * and warning text. accept keeps the dialog open while the trimmed name is empty.
 * manifoldTypePicture builds the picture path for both the choice icons and the large picture.
 */
#include "ui/TFTipoColle.h"

#include "app/Process.h"
#include "app/UserInterface.h"
#include "data/CatalogTexts.h"
#include "data/InMemoryCatalog.h"
#include "data/TDMPannNew.h"
#include "ui/Captions.h"
#include "ui/PropertyInspector.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace lumivara::ui {

// For example, code "C12" gives <program folder>images/<edition>/C12.jpg; an empty code or a
// missing file gives vuota.jpg in that same folder.
QString manifoldTypePicture(const QString& code) {
    const QString folder = QString::fromStdString(process().programFolderWithSep) + QStringLiteral("images/") +
                           QString::fromStdString(process().editionCode) + QStringLiteral("/");
    const QString picture = folder + code + QStringLiteral(".jpg");
    return !code.isEmpty() && QFileInfo::exists(picture) ? picture : folder + QStringLiteral("vuota.jpg");
}

TFTipoColle::TFTipoColle(bool chooseType, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TFTipoColle"));
    setWindowTitle(messageText(11111_msg));
    inspector_ = new PropertyInspector(QStringLiteral("dxInspector1"));
    inspector_->addCategory(QStringLiteral("collettore"), 11111_msg);
    // The name is limited to 50 characters.
    inspector_->addRow({.field = "Nome", .caption = 324_msg, .maxLength = 50});
    // When chooseType is false the row is hidden, and type() then returns an empty string.
    inspector_->addRow({.field = "Tipo", .caption = 889_msg, .kind = InspectorRow::Kind::Choice, .hidden = !chooseType});
    std::vector<InspectorChoice> types;
    const InMemoryCatalog& loaded = catalog();
    // Only the first loadedManifoldTypes entries of the catalog are offered.
    for (int i = 0; i < loaded.loadedManifoldTypes; ++i) {
        const TDati_tecnici_collettore& type = loaded.manifoldTypes[static_cast<std::size_t>(i)];
        const QString code = QString::fromStdString(type.c1);
        const QString name = QString::fromStdString(shownManifoldTypeName(type.c1, type.Nome));
        // Each choice is shown as "code – name", keeps the code as its value and uses the type's
        // picture as its icon.
        types.push_back({code + QStringLiteral(" – ") + name, code, QIcon(manifoldTypePicture(code))});
    }
    inspector_->setChoices(QStringLiteral("Tipo"), types);
    inspector_->retranslate();
    // Only edits of "Tipo" refresh the picture and the warning.
    connect(inspector_, &PropertyInspector::valueEdited, this, [this](const QString& field, const QVariant& value) {
        if (field == QStringLiteral("Tipo"))
            showType(value.toString());
    });

    warning_ = new QPlainTextEdit;
    warning_->setObjectName(QStringLiteral("Memo1"));
    warning_->setReadOnly(true);
    warning_->setMaximumHeight(70);
    picture_ = new QLabel;
    picture_->setObjectName(QStringLiteral("Image1"));
    picture_->setFixedSize(240, 170);
    picture_->setVisible(chooseType);

    auto* ok = new QPushButton(messageText(908_msg));
    ok->setObjectName(QStringLiteral("BitBtn1"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(messageText(1648_msg));
    cancel->setObjectName(QStringLiteral("BitBtn2"));
    connect(ok, &QPushButton::clicked, this, &TFTipoColle::accept);
    connect(cancel, &QPushButton::clicked, this, &TFTipoColle::reject);

    auto* top = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(inspector_);
    left->addWidget(warning_);
    top->addLayout(left, 1);
    top->addWidget(picture_, 0, Qt::AlignTop);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(buttons);
    // The first type is preselected, and showType is called here directly so the picture and
    // warning match it from the start.
    if (chooseType && !types.empty()) {
        inspector_->setValue(QStringLiteral("Tipo"), types.front().value);
        showType(types.front().value.toString());
    }
    // Without the type the inspector is a single row.
    inspector_->setFixedHeight(chooseType ? 90 : 52);
    warning_->setVisible(chooseType);
    resize(chooseType ? 680 : 380, chooseType ? 260 : 120);
}

// The name is trimmed, so a name of only blanks counts as empty in accept.
std::string TFTipoColle::name() const { return inspector_->value(QStringLiteral("Nome")).toString().trimmed().toStdString(); }

std::string TFTipoColle::type() const {
    return inspector_->isRowHidden(QStringLiteral("Tipo")) ? std::string()
                                                            : inspector_->value(QStringLiteral("Tipo")).toString().toStdString();
}

// Scales the picture to the 240 by 170 label while keeping its aspect ratio, and shows the warning
// that shownManifoldTypeWarning derives from the catalog's warning for the code.
void TFTipoColle::showType(const QString& code) {
    picture_->setPixmap(QPixmap(manifoldTypePicture(code)).scaled(picture_->size(), Qt::KeepAspectRatio,
                                                                  Qt::SmoothTransformation));
    const std::string type = code.toStdString();
    warning_->setPlainText(
        QString::fromStdString(shownManifoldTypeWarning(type, dataModule().catalog().manifoldTypeWarning(type))));
}

void TFTipoColle::accept() {
    // Shows message 1489 and leaves the dialog open.
    if (name().empty()) {
        showMessage(1489_msg);
        return;
    }
    QDialog::accept();
}

} // namespace lumivara::ui
