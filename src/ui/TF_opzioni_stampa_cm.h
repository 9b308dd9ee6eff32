#pragma once
// The print options of the bill of quantities: description kind, prices,
// whole-pack quantities, VAT, the project's discount and transport, and the
// technical sheets to append (through the attachments dialog). Which options
// appear follows the firm settings of the catalog.

#include "data/InMemoryCatalog.h"
#include "data/OfferHeader.h"
#include "reports/BillPrintOptions.h"

#include <QDialog>

#include <string>

class QCheckBox;
class QDateEdit;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QRadioButton;

namespace lumivara {
class Database;
class TDMPannNew;
struct ProjectHeader;
} // namespace lumivara

namespace lumivara::ui {

class TAllegatiRTF;

class TF_opzioni_stampa_cm : public QDialog {
    Q_OBJECT
public:
    TF_opzioni_stampa_cm(TDMPannNew& module, const FirmSettings& firm, Database& programData,
                         std::string attachmentFolder, QWidget* parent = nullptr);

    // The choice, valid once the dialog closed with OK.
    BillPrintOptions options() const;

    QRadioButton* shortAndLong() const { return shortAndLong_; }
    QRadioButton* shortOnly() const { return shortOnly_; }
    QCheckBox* prices() const { return prices_; }
    QCheckBox* executive() const { return executive_; }
    QCheckBox* vat() const { return vat_; }
    QCheckBox* attachments() const { return attachments_; }
    QCheckBox* rolls() const { return rolls_; }
    QDoubleSpinBox* discount() const { return discount_; }
    QDoubleSpinBox* transport() const { return transport_; }
    // The offer's fields as edited (stored in the project at OK).
    OfferHeader offer() const;

signals:
    // The attachments dialog is about to run (tests answer it from here).
    void attachmentsDialogShown(TAllegatiRTF* dialog);

private:
    void confirm();
    void storeHeaderAmount(double ProjectHeader::*field, double value);
    QGroupBox* offerGroup(const OfferHeader& offer);

    TDMPannNew& module_;
    Database& programData_;
    std::string attachmentFolder_;
    std::vector<std::string> chosenAttachments_;
    QRadioButton* shortAndLong_;
    QRadioButton* shortOnly_;
    QCheckBox* prices_;
    QCheckBox* executive_;
    QCheckBox* vat_;
    QCheckBox* attachments_;
    QCheckBox* rolls_;
    QDoubleSpinBox* discount_;
    QDoubleSpinBox* transport_;
    QPlainTextEdit* customerAddress_ = nullptr;
    QLineEdit* offerNumber_ = nullptr;
    QDateEdit* offerDate_ = nullptr;
    QSpinBox* validity_ = nullptr;
    QLineEdit* payment_ = nullptr;
    QPlainTextEdit* notes_ = nullptr;
};

} // namespace lumivara::ui
