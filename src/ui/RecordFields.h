#pragma once
// The window's edit buffers: the fields of a project record by column name,
// read into the widgets as QVariant and written back from an edit.

#include "data/ProjectRecords.h"

#include <QString>
#include <QVariant>

namespace lumivara::ui {

QVariant fieldValue(const ProjectHeader& record, const QString& field);
QVariant fieldValue(const GeneralData& record, const QString& field);
QVariant fieldValue(const Room& record, const QString& field);
QVariant fieldValue(const Manifold& record, const QString& field);
QVariant fieldValue(const Circuit& record, const QString& field);

// Sets the field from an edited value; false when the record has no such field.
bool setFieldValue(ProjectHeader& record, const QString& field, const QVariant& value);
bool setFieldValue(GeneralData& record, const QString& field, const QVariant& value);
bool setFieldValue(Room& record, const QString& field, const QVariant& value);
bool setFieldValue(Manifold& record, const QString& field, const QVariant& value);

} // namespace lumivara::ui
