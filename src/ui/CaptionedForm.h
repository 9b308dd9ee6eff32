#pragma once
// A form whose row labels are captions from the message catalog.

#include "ui/Captions.h"

#include <QFormLayout>
#include <QLabel>

namespace lumivara::ui {

// Adds `field` under a label that follows the language of `captions`.
inline void addCaptionedRow(QFormLayout& form, Captions& captions, MessageId caption, QWidget* field) {
    auto* label = new QLabel(field->parentWidget());
    captions.add(label, caption);
    form.addRow(label, field);
}

} // namespace lumivara::ui
