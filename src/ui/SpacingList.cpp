#include "ui/SpacingList.h"

#include "calc/SpacingChoices.h"
#include "data/InMemoryCatalog.h"

#include <QComboBox>

namespace lumivara::ui {

QComboBox* fixableSpacingList(const char* objectName, const std::string& systemCode, bool perimeter,
                              std::int64_t current) {
    auto* list = new QComboBox;
    list->setObjectName(QString::fromLatin1(objectName));
    list->setMinimumWidth(90);
    for (const SpacingChoice& choice : fixableSpacings(catalog(), systemCode, perimeter))
        list->addItem(QString::fromStdString(choice.label), choice.spacing);
    if (list->findData(static_cast<int>(current)) < 0)
        list->addItem(QString::number(current), static_cast<int>(current));
    list->setCurrentIndex(list->findData(static_cast<int>(current)));
    return list;
}

} // namespace lumivara::ui
