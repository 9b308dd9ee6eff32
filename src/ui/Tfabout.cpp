#include "ui/Tfabout.h"

#include "ui/Captions.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

namespace lumivara::ui {

Tfabout::Tfabout(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Tfabout"));
    setWindowTitle(QStringLiteral("About"));
    auto* picture = new QLabel;
    picture->setPixmap(QApplication::style()->standardIcon(QStyle::SP_DesktopIcon).pixmap(48, 48));
    auto* name = new QLabel(QStringLiteral("Lumivara"));
    QFont large = name->font();
    large.setBold(true);
    large.setPointSizeF(large.pointSizeF() * 2);
    name->setFont(large);
    auto* product = new QLabel(messageText(2513_msg));
    product->setObjectName(QStringLiteral("ProductName"));
    auto* version = new QLabel(messageText(3416_msg));
    version->setObjectName(QStringLiteral("Version"));
    auto* notice = new QLabel(messageText(3417_msg));
    notice->setObjectName(QStringLiteral("Comments"));
    notice->setWordWrap(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    for (QWidget* widget : std::initializer_list<QWidget*>{picture, name, product, version, notice, buttons})
        layout->addWidget(widget);
}

} // namespace lumivara::ui
